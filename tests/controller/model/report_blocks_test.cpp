// The report blocks of the tower: what each block does to the boxes, which
// voice files are asked for and which lines go to the telegram log, through
// the decoder with frames made by the common writer, and the reader's
// treatment of an unknown tag and of a ";" inside a value.
#include "controller/model/report_blocks.h"

#include <gtest/gtest.h>

#include "common/link/observer_data_frame.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

class Blocks {
 public:
  Blocks() : d(*f.display) { d.TickTime = f.clock.Now(); }
  kestan::FrameEffects Decode(const zv::ObserverDataBody& body) {
    f.clock.Advance(15000);
    return kestan::OnReceive(d, BracketedFrame(body));
  }
  const kestan::ReportBoxes& R() const { return d.Screen.Reports; }

  ControllerFixture f;
  kestan::ControllerDisplay& d;
};

zv::ObserverDataBody Body(const QString& mp, const QString& mpr = {}, const QString& sn = {}) {
  zv::ObserverDataBody b = ControllerBody();
  b.MetReportBlock = mp;
  b.SpecialReasonBlock = mpr;
  b.AdditionalInfoBlock = sn;
  return b;
}

const QString kMetReport = QStringLiteral("MET REPORT ZQDM 101200Z WIND RWY 12 150/4MPS VIS 2500M=");
const QString kSpecial = QStringLiteral("SPECIAL ZQDM 101210Z WIND RWY 12 150/4MPS VIS 800M=");

TEST(ReportBlocks, FirstFrameIsNewForAllFourBlocksAndTheSameReportLaterIsSilent) {
  Blocks t;
  const zv::ObserverDataBody body = Body(kMetReport);
  const kestan::FrameEffects first = t.Decode(body);
  ASSERT_TRUE(first.Decoded);
  EXPECT_EQ(first.Sounds, QStringList({"GetMetRep.wav", "KillDopInfo.wav"}));
  EXPECT_EQ(first.TeleLines,
            QStringList({body.MetarBlock, kMetReport, Q("Дополнительная информация удалена")}));
  EXPECT_EQ(t.R().Mentar, kMetReport);
  EXPECT_EQ(t.R().Metar, body.MetarBlock);
  EXPECT_TRUE(t.R().MetarPopupMade);
  EXPECT_EQ(t.R().MentarPoints, 18);
  EXPECT_EQ(t.R().Messa, QString());
  EXPECT_EQ(t.R().MessaBackColor, kestan::kMessaInfoBlue);
  EXPECT_TRUE(t.d.Screen.MessaVisible);

  // The same MET REPORT (and METAR, and no additional information) again:
  // nothing spoken, nothing recorded.
  const kestan::FrameEffects second = t.Decode(body);
  EXPECT_TRUE(second.Sounds.isEmpty());
  EXPECT_TRUE(second.TeleLines.isEmpty());

  // A report that comes back after another one counts again.
  t.Decode(Body(kSpecial));
  EXPECT_EQ(t.Decode(body).Sounds, QStringList({"GetMetRep.wav"}));
}

TEST(ReportBlocks, NewSpecialSpeaksItsReasonsInTableOrderAndChangedReasonsAloneAreSilent) {
  Blocks t;
  t.Decode(Body(kMetReport));
  const QString reasons = Q("Уменьшение МДВ, Увеличение порывов, Уменьшение RVR");
  const kestan::FrameEffects special = t.Decode(Body(kSpecial, reasons));
  EXPECT_EQ(special.Sounds, QStringList({"GetSpecial.wav", "prUmenshRVR.wav", "prUmenshMDV.wav"}));
  EXPECT_EQ(special.TeleLines, QStringList({kSpecial}));
  EXPECT_EQ(t.R().Prichina, reasons);

  // The reasons change, the SPECIAL stays: shown, not spoken.
  const QString other = Q("По требованию наблюдателя");
  const kestan::FrameEffects changed = t.Decode(Body(kSpecial, other));
  EXPECT_TRUE(changed.Sounds.isEmpty());
  EXPECT_EQ(t.R().Prichina, other);
}

TEST(ReportBlocks, EveryReasonPhraseHasItsVoiceFile) {
  for (const kestan::ReasonPhrase& reason : kestan::kReasonPhrases) {
    kestan::TowerScreen screen = kestan::DesignTowerScreen();
    const kestan::BlockEffects out = kestan::HandleReportBlocks(
        screen, {{"MP", kSpecial}, {"MPR", QStringLiteral("x ") + QString::fromUtf16(reason.Phrase)}});
    // "Увеличение скорости ветра" is also part of no other phrase; the
    // crosswind phrases contain no plain-wind phrase either.
    EXPECT_EQ(out.Sounds, QStringList({"GetSpecial.wav", reason.VoiceFile})) << reason.VoiceFile;
  }
}

TEST(ReportBlocks, LongTextsTakeTheSmallerFont) {
  const struct {
    const char* tag;
    int length;
    double points;
  } cases[] = {{"MP", 620, 18}, {"MP", 621, 12}, {"SN", 90, 14}, {"SN", 91, 12}};
  for (const auto& c : cases) {
    kestan::TowerScreen screen = kestan::DesignTowerScreen();
    kestan::HandleReportBlocks(screen, {{c.tag, QString(c.length, u'A')}});
    const double points = QLatin1StringView(c.tag) == QLatin1StringView("MP") ? screen.Reports.MentarPoints
                                                                              : screen.Reports.MessaPoints;
    EXPECT_EQ(points, c.points) << c.tag << " " << c.length;
  }
}

TEST(ReportBlocks, AdditionalInformationArrivesAndIsWithdrawn) {
  kestan::TowerScreen screen = kestan::DesignTowerScreen();
  screen.MessaVisible = false;
  const QString info = Q("Гроза в районе аэродрома");
  kestan::BlockEffects out = kestan::HandleReportBlocks(screen, {{"SN", info}});
  EXPECT_EQ(out.Sounds, QStringList({"GetDopInfo.wav"}));
  EXPECT_EQ(out.TeleLines, QStringList({Q("Доп. инф. - ") + info}));
  EXPECT_EQ(screen.Reports.Messa, info);
  EXPECT_TRUE(screen.MessaVisible);

  // The same text again: silent; withdrawn: dark blue, empty, recorded.
  EXPECT_TRUE(kestan::HandleReportBlocks(screen, {{"SN", info}}).Sounds.isEmpty());
  out = kestan::HandleReportBlocks(screen, {{"SN", {}}});
  EXPECT_EQ(out.Sounds, QStringList({"KillDopInfo.wav"}));
  EXPECT_EQ(out.TeleLines, QStringList({Q("Дополнительная информация удалена")}));
  EXPECT_EQ(screen.Reports.Messa, QString());
  EXPECT_EQ(screen.Reports.MessaBackColor, kestan::kMessaInfoBlue);
  // Still none: nothing more.
  EXPECT_TRUE(kestan::HandleReportBlocks(screen, {{"SN", {}}}).Sounds.isEmpty());
}

// A text the observer's frame had to cut comes with the cut mark and is
// shown as it came; cut at another place it is the same text, shown but not
// announced or logged again. A cut to the mark alone is no withdrawal.
TEST(ReportBlocks, ACutTextIsShownMarkedAndItsOtherCutsAreNoNewOnes) {
  kestan::TowerScreen screen = kestan::DesignTowerScreen();
  const QString info = Q("ВПП 12 ледяной накат, коэффициент сцепления 0,30, обработка реагентом");
  const QString cut = Q("ВПП 12 ледяной накат, коэффициент [...]");
  kestan::BlockEffects out = kestan::HandleReportBlocks(screen, {{"MP", kSpecial}, {"SN", cut}});
  EXPECT_EQ(out.Sounds, QStringList({"GetSpecial.wav", "GetDopInfo.wav"}));
  EXPECT_EQ(out.TeleLines, QStringList({kSpecial, Q("Доп. инф. - ") + cut}));
  EXPECT_EQ(screen.Reports.Messa, cut);
  const struct {
    const char* what;
    QString sn;
    bool announced;
  } cases[] = {
      {"cut shorter", Q("ВПП 12 ледяной накат, [...]"), false},
      {"whole again", info, false},
      {"cut again", cut, false},
      {"cut to its mark alone: no withdrawal, no new information", Q("[...]"), false},
      {"another information, cut", Q("Гроза в районе аэродрома [...]"), true},
  };
  for (const auto& c : cases) {
    out = kestan::HandleReportBlocks(screen, {{"MP", kSpecial}, {"SN", c.sn}});
    EXPECT_EQ(screen.Reports.Messa, c.sn) << c.what;
    EXPECT_EQ(out.Sounds, c.announced ? QStringList({"GetDopInfo.wav"}) : QStringList()) << c.what;
    EXPECT_EQ(out.TeleLines.size(), c.announced ? 1 : 0) << c.what;
  }
  // A MET REPORT given way last: the same report cut otherwise is silent.
  const QString longReport = kMetReport.chopped(1) + Q(" RMK ") + QString(40, u'R') + Q(" ") + QString(40, u'S');
  kestan::HandleReportBlocks(screen, {{"MP", longReport}});
  out = kestan::HandleReportBlocks(screen, {{"MP", longReport.left(longReport.lastIndexOf(u' ')) + Q(" [...]")}});
  EXPECT_TRUE(out.Sounds.isEmpty());
  EXPECT_TRUE(out.TeleLines.isEmpty());
  EXPECT_TRUE(screen.Reports.Mentar.endsWith(Q("[...]")));
}

// Mended: the additional information (or the MET REPORT) cut to the mark
// alone was logged ("Доп. инф. - [...]") and announced as new, and the
// unchanged whole text again when room returned. Only a text the observer
// changed is new: the mark alone is a cut of the text the tower has, the
// whole text after it is the text last shown whole, a text changed while
// cut to the mark is new. The first frame after start bringing the mark
// alone shows it and tells of the text when it comes.
TEST(ReportBlocks, CutToTheMarkAloneAndWholeAgainIsNoNewText) {
  const QString info = Q("Гроза в районе аэродрома, град");
  const QString changed = Q("Гроза прекратилась");
  const QString mark = Q("[...]");
  const struct {
    const char* what;
    QString mp, sn;
    QStringList sounds, tele;
  } cases[] = {
      {"the information cut to its mark", kMetReport, mark, {}, {}},
      {"whole again", kMetReport, info, {}, {}},
      {"both cut to their marks", mark, mark, {}, {}},
      {"both whole again", kMetReport, info, {}, {}},
      {"cut to the mark again", kMetReport, mark, {}, {}},
      {"changed while cut to the mark", kMetReport, changed, {"GetDopInfo.wav"}, {Q("Доп. инф. - ") + changed}},
      {"the MET REPORT cut to its mark", mark, changed, {}, {}},
      {"a SPECIAL after it", kSpecial, changed, {"GetSpecial.wav"}, {kSpecial}},
      {"the information cut to its mark once more", kSpecial, mark, {}, {}},
      {"withdrawn while cut to its mark", kSpecial, {}, {"KillDopInfo.wav"}, {Q("Дополнительная информация удалена")}},
  };
  Blocks t;
  ASSERT_EQ(t.Decode(Body(kMetReport, {}, info)).Sounds, QStringList({"GetMetRep.wav", "GetDopInfo.wav"}));
  for (const auto& c : cases) {
    const kestan::FrameEffects e = t.Decode(Body(c.mp, {}, c.sn));
    EXPECT_EQ(e.Sounds, c.sounds) << c.what;
    EXPECT_EQ(e.TeleLines, c.tele) << c.what;
    EXPECT_EQ(t.R().Mentar, c.mp) << c.what;
    EXPECT_EQ(t.R().Messa, c.sn) << c.what;
  }

  // The first frame after start with the information cut to its mark.
  Blocks u;
  kestan::FrameEffects e = u.Decode(Body(kMetReport, {}, mark));
  EXPECT_EQ(e.Sounds, QStringList({"GetMetRep.wav"}));
  EXPECT_EQ(e.TeleLines, QStringList({ControllerBody().MetarBlock, kMetReport}));
  EXPECT_EQ(u.R().Messa, mark);
  EXPECT_EQ(u.R().MessaBackColor, kestan::kMessaInfoBlue);
  e = u.Decode(Body(kMetReport, {}, info));
  EXPECT_EQ(e.Sounds, QStringList({"GetDopInfo.wav"}));
  EXPECT_EQ(e.TeleLines, QStringList({Q("Доп. инф. - ") + info}));
}

TEST(ReportBlocks, UnknownTagLosesTheBlocksBehindItAndASemicolonCutsAValue) {
  // Kept as the observer's and forecaster's readers do it: an unknown tag
  // takes no value, so what stands behind it reads as further unknown tags.
  const auto read = [](const char* text) {
    return zv::ReadLinkItems(QByteArray(text), {"MR", "MP", "MPR", "SN"}).Items;
  };
  kestan::TowerScreen screen = kestan::DesignTowerScreen();
  const kestan::BlockEffects lost = kestan::HandleReportBlocks(screen, read("XX:a;MP:MET REPORT;MPR:r;SN:i;"));
  EXPECT_TRUE(lost.Sounds.isEmpty());
  EXPECT_EQ(screen.Reports.Mentar, kestan::MentarDesignText());

  kestan::HandleReportBlocks(screen, read("MP:MET REPORT A;B;SN:i;"));
  EXPECT_EQ(screen.Reports.Mentar, QStringLiteral("MET REPORT A"));
  EXPECT_EQ(screen.Reports.Messa, kestan::MessaDesignText());
}

}  // namespace
