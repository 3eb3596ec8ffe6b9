// The decoder of the forecaster's workstation: captions as received, the
// roses, the QNH blink, the clock, the runway end in use, the blocks with
// their journal lines and sounds, frames that are abandoned, and the reply
// written in the same event.
#include <gtest/gtest.h>

#include "common/link/forecaster_reply.h"
#include "common/link/listener_line.h"
#include "common/link/receive_buffer.h"
#include "tests/support/link_cases.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/main_timer.h"
#include "support/forecaster_fixture.h"

namespace {

using testing_support::ForecasterBody;
using testing_support::ForecasterFixture;
using testing_support::ForecasterFrame;
using F = zv::ObserverDataField;

const QByteArray kEmptyReply = QByteArray::fromHex("FFFFFFFFFF5B4F4B3B5D8DFFFFFF");

class Decoder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start().Running); }
  prenta::FrameEffects Decode(const zv::ObserverDataBody& body) {
    return prenta::OnReceive(*f.workstation, ForecasterFrame(body));
  }
  prenta::MainDisplay& D() { return f.workstation->Display; }
  ForecasterFixture f;
};

// Every caption shows its field as received, with "°", "%" and the pressure
// units added; the link comes up with its journal line and green status.
TEST_F(Decoder, CaptionsAsReceived) {
  zv::ObserverDataBody b = ForecasterBody();
  b.Field(F::QfeHpa2) = QStringLiteral("-1000.0");
  const prenta::FrameEffects e = Decode(b);
  ASSERT_TRUE(e.Decoded);
  const prenta::MainDisplay& d = D();
  const std::pair<int, const char*> captions[] = {
      {4, "150°"}, {5, "4.0 м/с"}, {6, "9.0 м/c"}, {1, "130°"}, {2, "190°"}, {8, "3.0 м/c Справа"},
      {0, "-2.0 м/c"}, {13, "330°"}, {14, "5.0 м/с"}, {15, "10.0 м/c"}, {10, ""}, {11, ""}, {17, "2.0 м/c Слева"},
      {3, "1.0 м/c"},
      {18, "450"}, {21, "480"}, {19, ""}, {24, "2500"}, {26, "3000"}, {28, "2800"}, {25, "1200"}, {27, ""},
      {29, "1100"}, {38, "R12/290155"}, {34, "-2.4°"}, {36, "87%"}, {35, "-4.5°"},
      {30, "1013.2 гПа (760.0 мм)"}, {32, "0998.5 гПа (748.9 мм)"}, {39, ""}};
  for (const auto& [i, text] : captions) EXPECT_EQ(d.Lisva[static_cast<std::size_t>(i)], QString::fromUtf8(text)) << i;
  EXPECT_EQ(d.L_KNGO[0], QStringLiteral("BKN   "));
  EXPECT_EQ(d.L_KNGO[1], QStringLiteral("  600  OVC"));
  EXPECT_EQ(d.CABOK, QStringLiteral("BR                "));
  EXPECT_TRUE(f.workstation->Link.ObserverLinkUp);
  EXPECT_EQ(d.LabelMSG.Text, QStringLiteral("Установлена cвязь c АРМ наблюдателя, отображаются текущие данные."));
  EXPECT_EQ(d.LabelMSG.BackColor, prenta::kLightGreen);
  EXPECT_TRUE(f.LinkJournal().endsWith(
      QStringLiteral("12:00:00 Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.\r\n")));
  // A second frame writes no second link line.
  f.clock.AdvanceSeconds(15);
  Decode(ForecasterBody(QStringLiteral("10.12.2026 12:00:15")));
  EXPECT_EQ(f.LinkJournal().count(u"Установлена"), 1);
  // Empty temperature fields give the signs alone.
  b.Field(F::AirTemp).clear();
  b.Field(F::Humidity).clear();
  Decode(b);
  EXPECT_EQ(d.Lisva[34], QStringLiteral("°"));
  EXPECT_EQ(d.Lisva[36], QStringLiteral("%"));
}

// The roses: both shown, wind and sector from the captions, the point
// direction 10 x round((dir - declination) / 10 + 0.01).
TEST_F(Decoder, RoseWindAndPointDirection) {
  Decode(ForecasterBody());
  const prenta::RoseView& left = D().Roses[0];
  EXPECT_TRUE(left.Visible);
  EXPECT_FLOAT_EQ(left.WindDir, 150);
  EXPECT_FLOAT_EQ(left.WindMin, 129);
  EXPECT_FLOAT_EQ(left.WindMax, 191);
  EXPECT_FLOAT_EQ(left.PoinDir, 140);  // declination 10
  const prenta::RoseView& right = D().Roses[1];
  EXPECT_TRUE(right.Visible);
  EXPECT_FLOAT_EQ(right.WindMin, -1);  // empty sector fields
  EXPECT_FLOAT_EQ(right.WindMax, 1);

  const struct {
    double dir;
    int declination;
    float point;
  } points[] = {{45, 0, 50}, {44, 0, 40}, {0, 0, 0}, {355, 10, 350}, {150, 10, 140}, {5, 10, 0}};
  for (const auto& p : points) EXPECT_FLOAT_EQ(prenta::PointDirection(p.dir, p.declination), p.point) << p.dir;

  zv::ObserverDataBody vrb = ForecasterBody();
  vrb.Field(F::WindDir1) = QStringLiteral("VRB");
  vrb.Field(F::WindDir2).clear();
  Decode(vrb);
  EXPECT_FLOAT_EQ(D().Roses[0].WindDir, 0);
  EXPECT_FLOAT_EQ(D().Roses[1].WindDir, 0);
  EXPECT_EQ(D().Lisva[4], QStringLiteral("VRB"));
}

// The QNH blink: the whole hPa before the caption's first blank against the
// received hPa cut; never after an empty caption.
TEST_F(Decoder, QnhBlink) {
  EXPECT_TRUE(prenta::QnhChanged(QStringLiteral("9999 гПа"), QStringLiteral("1013.2")));
  EXPECT_FALSE(prenta::QnhChanged(QStringLiteral("999.2 гПа (749.5 мм)"), QStringLiteral("999.8")));
  EXPECT_TRUE(prenta::QnhChanged(QStringLiteral("998.9 гПа (749.3 мм)"), QStringLiteral("999.1")));
  EXPECT_FALSE(prenta::QnhChanged(QString(), QStringLiteral("1013.2")));

  const auto frame = [this](const char* qnh) {
    zv::ObserverDataBody b = ForecasterBody();
    b.Field(F::QnhHpa) = QString::fromLatin1(qnh);
    b.Field(F::QnhMm) = QStringLiteral("749.5");
    return Decode(b).QnhBlink;
  };
  EXPECT_EQ(D().Lisva[30], QString());  // no QNH before the first frame
  EXPECT_FALSE(frame("999.2"));          // so the first one is no change
  EXPECT_EQ(D().Lisva[30], QStringLiteral("999.2 гПа (749.5 мм)"));
  EXPECT_FALSE(frame("999.8"));
  EXPECT_FALSE(frame("-1000.0"));  // no QNH: the caption empties
  EXPECT_EQ(D().Lisva[30], QString());
  EXPECT_FALSE(frame("998.9"));  // after an empty caption
  EXPECT_TRUE(frame("999.1"));
}

// A first frame without QNH starts no blink.
TEST_F(Decoder, FirstFrameWithoutQnh) {
  zv::ObserverDataBody b = ForecasterBody();
  b.Field(F::QnhHpa) = QStringLiteral("-1000.0");
  EXPECT_FALSE(Decode(b).QnhBlink);
}

// The clock: 3 s off stays, 4 s off is set to the stamp + 2 s; the whole
// date and time are set, so a stamp before midnight seen after it never
// leaves the clock a day behind. A clock stepped forward is no silence.
TEST(DecoderClock, Rule) {
  const QDateTime now = zv::WallTime(2026, 12, 10, 12, 0, 0);
  EXPECT_FALSE(prenta::ClockTarget(zv::WallTime(2026, 12, 10, 12, 0, 3), now));
  EXPECT_FALSE(prenta::ClockTarget(zv::WallTime(2026, 12, 10, 11, 59, 57), now));
  EXPECT_EQ(prenta::ClockTarget(zv::WallTime(2026, 12, 10, 12, 0, 4), now), zv::WallTime(2026, 12, 10, 12, 0, 6));
  EXPECT_EQ(prenta::ClockTarget(zv::WallTime(2026, 12, 10, 11, 59, 56), now), zv::WallTime(2026, 12, 10, 11, 59, 58));
  EXPECT_EQ(prenta::ClockTarget(zv::WallTime(2026, 12, 10, 23, 59, 59), zv::WallTime(2026, 12, 10, 23, 59, 50)),
            zv::WallTime(2026, 12, 11, 0, 0, 1));
  EXPECT_EQ(prenta::ClockTarget(zv::WallTime(2026, 12, 11, 12, 0, 0), now), zv::WallTime(2026, 12, 11, 12, 0, 2));
}

TEST_F(Decoder, ClockSetByTheFrameAndSilenceMeasuredAfterTheStep) {
  const prenta::FrameEffects kept = Decode(ForecasterBody(QStringLiteral("10.12.2026 12:00:03")));
  EXPECT_FALSE(kept.ClockSetTo);
  EXPECT_EQ(f.clock.Now(), zv::WallTime(2026, 12, 10, 12, 0, 0));
  const prenta::FrameEffects set = Decode(ForecasterBody(QStringLiteral("10.12.2026 12:10:00")));
  ASSERT_TRUE(set.ClockSetTo);
  EXPECT_EQ(f.clock.Now(), zv::WallTime(2026, 12, 10, 12, 10, 2));
  EXPECT_EQ(f.workstation->Link.LastReceptionTime, zv::WallTime(2026, 12, 10, 12, 10, 2));
  EXPECT_TRUE(ForecasterFrame(ForecasterBody()).size() > 0);
  EXPECT_FALSE(zv::ReadObservationTime(QStringLiteral("10.12.2026")));
  EXPECT_FALSE(zv::ReadObservationTime(QStringLiteral("32.12.2026 12:00:00")));
}

// The runway end in use follows the course field, compared as text.
TEST_F(Decoder, CourseInUseSwapsFramesAndRoses) {
  zv::ObserverDataBody b = ForecasterBody();
  b.Field(F::RunwayCourseInUse) = QStringLiteral("305");
  Decode(b);
  const prenta::MainDisplay& d = D();
  EXPECT_EQ(f.workstation->Link.ShownCourseInUse, 305);
  EXPECT_EQ(d.Frame2.Caption, QStringLiteral("Рабочий курс"));
  EXPECT_EQ(d.Frame2.BackColor, prenta::kInUseBackColor);
  EXPECT_EQ(d.Frame1.Caption, QString());
  EXPECT_EQ(d.Frame1.BackColor, prenta::kOtherBackColor);
  EXPECT_EQ(d.Roses[1].BackColor, prenta::kInUseBackColor);
  EXPECT_FALSE(d.Dire1.Visible);
  EXPECT_TRUE(d.Dire2.Visible);
  const prenta::MainDisplay swapped = d;
  Decode(b);
  EXPECT_EQ(D().Frame1, swapped.Frame1);
  EXPECT_EQ(D().Roses[0].BackColor, swapped.Roses[0].BackColor);
  b.Field(F::RunwayCourseInUse) = QStringLiteral("125");
  Decode(b);
  EXPECT_EQ(D().Frame1.Caption, QStringLiteral("Рабочий курс"));
  EXPECT_TRUE(D().Dire1.Visible);
  EXPECT_FALSE(D().Dire2.Visible);

  // A changed course that is no number abandons the frame: no reply.
  b.Field(F::RunwayCourseInUse) = QStringLiteral("1x5");
  const prenta::FrameEffects bad = Decode(b);
  EXPECT_TRUE(bad.Failed);
  EXPECT_TRUE(bad.Reply.isEmpty());

}

// A north runway end configured as 0 is "360", as the observer writes it:
// shown so and compared so, the dark-red frame on the end in use.
TEST(DecoderCourse, NorthIs360) {
  struct Case {
    const char* kurs1;
    const char* dire1;
    const char* dire2;
    std::vector<std::pair<const char*, int>> frames;  // course received, end in use
  } const cases[] = {
      {"0", "360", "180", {{"360", 1}, {"180", 2}, {"360", 1}}},
      {"360", "360", "180", {{"360", 1}, {"180", 2}}},
      {"180", "180", "360", {{"360", 2}, {"180", 1}, {"360", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kurs1);
    ForecasterFixture north;
    const std::string settings = std::string("[PARAMAIR]\r\nNameAp=ZQDM\r\nPathArh=.\\BASE\\\r\nKurs1=") + c.kurs1 +
                                 "\r\nComPortSv=2\r\nM_Deviac=0\r\n";
    ASSERT_TRUE(north.Start(settings.c_str()).Running);
    const prenta::MainDisplay& d = north.workstation->Display;
    EXPECT_EQ(d.Dire1.Text, QString::fromLatin1(c.dire1));
    EXPECT_EQ(d.Dire2.Text, QString::fromLatin1(c.dire2));
    for (const auto& [course, end] : c.frames) {
      SCOPED_TRACE(course);
      zv::ObserverDataBody n = ForecasterBody();
      n.Field(F::RunwayCourseInUse) = QString::fromLatin1(course);
      EXPECT_TRUE(prenta::OnReceive(*north.workstation, ForecasterFrame(n)).Decoded);
      EXPECT_EQ(d.Dire1.Visible, end == 1);
      EXPECT_EQ(d.Dire2.Visible, end == 2);
      EXPECT_EQ((end == 1 ? d.Frame1 : d.Frame2).Caption, QStringLiteral("Рабочий курс"));
      EXPECT_EQ((end == 1 ? d.Frame1 : d.Frame2).BackColor, prenta::kInUseBackColor);
      EXPECT_EQ(d.Roses[end - 1].BackColor, prenta::kInUseBackColor);
    }
  }
}

// The blocks: a new METAR and MET REPORT each once in the journal with the
// time label, a SPECIAL's and a regular report's sound, the additional
// information with its file, sound and withdrawal; the reasons unused.
TEST_F(Decoder, Blocks) {
  zv::ObserverDataBody b = ForecasterBody();
  b.MetReportBlock = QStringLiteral("SPECIAL ZQDM 101200Z WIND RWY 12 TDZ 150/4MPS=");
  b.SpecialReasonBlock = QStringLiteral("Уменьшение МДВ");
  b.AdditionalInfoBlock = QStringLiteral("Гололед на ВПП");
  f.clock.AdvanceSeconds(37);
  b.Field(F::ObservationTime) = QStringLiteral("10.12.2026 12:00:37");
  prenta::FrameEffects e = Decode(b);
  EXPECT_EQ(e.Sounds, (QStringList{QStringLiteral("GetSpecialTel.wav"), QStringLiteral("GetDopInfo.wav")}));
  EXPECT_EQ(D().Mentar, b.MetarBlock);
  EXPECT_EQ(D().LabelTimeMetar, QStringLiteral("Телеграмма получена от наблюдателя в 12:00"));
  EXPECT_EQ(D().LabelTimeMetrep, QStringLiteral("Телеграмма получена от наблюдателя в 12:00"));
  EXPECT_EQ(D().LabelTimeSoob, QStringLiteral("Информация получена от наблюдателя в 12:00"));
  EXPECT_TRUE(D().MessaVisible);
  EXPECT_EQ(f.TelegramJournal(), QStringLiteral("12:00:37 ") + b.MetarBlock + QStringLiteral("=\r\n12:00:37 ") +
                                     b.MetReportBlock + QStringLiteral("=\r\n"));
  EXPECT_EQ(zv::FromCp1251(f.DayFile(QStringLiteral("DopInf.Dat"))), QStringLiteral("12:00:37 Гололед на ВПП\r\n"));

  // The same texts again: nothing new.
  e = Decode(b);
  EXPECT_TRUE(e.Sounds.isEmpty());
  EXPECT_EQ(f.TelegramJournal().count(u"=\r\n"), 2);

  // A regular report, the information withdrawn.
  b.MetReportBlock = QStringLiteral("MET REPORT ZQDM 101230Z=");
  b.AdditionalInfoBlock.clear();
  e = Decode(b);
  EXPECT_EQ(e.Sounds, (QStringList{QStringLiteral("GetRegularTel.wav"), QStringLiteral("KillDopInfo.wav")}));
  EXPECT_EQ(D().LabelTimeSoob, QStringLiteral("Информация удалена в 12:00"));
  EXPECT_TRUE(zv::FromCp1251(f.DayFile(QStringLiteral("DopInf.Dat")))
                  .endsWith(QStringLiteral("12:00:37 Дополнительная информация удалена\r\n")));
}

// A text the observer's frame had to cut is shown and filed as it came,
// marked; the same text cut at another place is no new one: shown, neither
// journalled, filed nor announced again.
TEST_F(Decoder, ATextCutAtAnotherPlaceIsNoNewOne) {
  zv::ObserverDataBody b = ForecasterBody();
  b.MetReportBlock = QStringLiteral("SPECIAL ZQDM 101200Z WIND RWY 12 TDZ 150/4MPS RMK AAAA BBBB [...]");
  b.AdditionalInfoBlock = QStringLiteral("ВПП 12 ледяной накат, коэффициент [...]");
  Decode(b);
  EXPECT_TRUE(f.TelegramJournal().endsWith(QStringLiteral(" RMK AAAA BBBB [...]=\r\n")));
  const QString journal = f.TelegramJournal();
  const QByteArray infoFile = f.DayFile(QStringLiteral("DopInf.Dat"));
  b.MetReportBlock = QStringLiteral("SPECIAL ZQDM 101200Z WIND RWY 12 TDZ 150/4MPS RMK AAAA [...]");
  b.AdditionalInfoBlock = QStringLiteral("ВПП 12 ледяной накат, коэффициент сцепления 0,30");
  const prenta::FrameEffects e = Decode(b);
  EXPECT_TRUE(e.Sounds.isEmpty());
  EXPECT_EQ(D().Metrep, b.MetReportBlock);
  EXPECT_EQ(D().Messa, b.AdditionalInfoBlock);
  EXPECT_EQ(f.TelegramJournal(), journal);
  EXPECT_EQ(f.DayFile(QStringLiteral("DopInf.Dat")), infoFile);
}

// Mended: the additional information (or the MET REPORT) cut to the mark
// alone was filed in DopInf.Dat ("[...]"), journalled and announced as new,
// and the unchanged whole text again when room returned. Only a text the
// observer changed is new; the mark alone is shown as it came.
TEST_F(Decoder, CutToTheMarkAloneAndWholeAgainIsNoNewText) {
  const QString report = QStringLiteral("MET REPORT ZQDM 101200Z WIND RWY 12 TDZ 150/4MPS=");
  const QString info = QStringLiteral("Гроза в районе аэродрома, град");
  const QString mark = QStringLiteral("[...]");
  zv::ObserverDataBody b = ForecasterBody();
  // The first frame with the information cut to its mark: shown, not filed
  // or announced until something of it comes.
  b.MetReportBlock = report;
  b.AdditionalInfoBlock = mark;
  EXPECT_EQ(Decode(b).Sounds, QStringList{QStringLiteral("GetRegularTel.wav")});
  EXPECT_EQ(D().Messa, mark);
  EXPECT_TRUE(f.DayFile(QStringLiteral("DopInf.Dat")).isEmpty());
  b.AdditionalInfoBlock = info;
  EXPECT_EQ(Decode(b).Sounds, QStringList{QStringLiteral("GetDopInfo.wav")});
  const QString journal = f.TelegramJournal();
  const QByteArray infoFile = f.DayFile(QStringLiteral("DopInf.Dat"));
  EXPECT_EQ(zv::FromCp1251(infoFile), QStringLiteral("12:00:00 ") + info + QStringLiteral("\r\n"));
  const struct {
    QString mp, sn;
  } same[] = {{report, mark}, {report, info}, {mark, mark}, {report, info}, {mark, info}, {report, mark}};
  for (const auto& c : same) {
    b.MetReportBlock = c.mp;
    b.AdditionalInfoBlock = c.sn;
    EXPECT_TRUE(Decode(b).Sounds.isEmpty()) << c.mp.toStdString() << " | " << c.sn.toStdString();
    EXPECT_EQ(D().Metrep, c.mp);
    EXPECT_EQ(D().Messa, c.sn);
    EXPECT_EQ(f.TelegramJournal(), journal);
    EXPECT_EQ(f.DayFile(QStringLiteral("DopInf.Dat")), infoFile);
  }
  // Changed while cut to its mark: new.
  b.AdditionalInfoBlock = QStringLiteral("Гроза прекратилась");
  EXPECT_EQ(Decode(b).Sounds, QStringList{QStringLiteral("GetDopInfo.wav")});
  EXPECT_TRUE(zv::FromCp1251(f.DayFile(QStringLiteral("DopInf.Dat"))).endsWith(QStringLiteral(" Гроза прекратилась\r\n")));
  b.MetReportBlock = mark;
  EXPECT_TRUE(Decode(b).Sounds.isEmpty());
  b.MetReportBlock = QStringLiteral("SPECIAL ZQDM 101210Z WIND RWY 12 TDZ 150/9MPS=");
  EXPECT_EQ(Decode(b).Sounds, QStringList{QStringLiteral("GetSpecialTel.wav")});
  EXPECT_TRUE(f.TelegramJournal().endsWith(b.MetReportBlock + QStringLiteral("=\r\n")));
}

// An empty SN block while Messa is empty only shows Messa.
TEST_F(Decoder, EmptyInformationWhileNoneShown) {
  const prenta::FrameEffects e = Decode(ForecasterBody());
  EXPECT_TRUE(D().MessaVisible);
  EXPECT_TRUE(e.Sounds.isEmpty());
  EXPECT_TRUE(f.DayFile(QStringLiteral("DopInf.Dat")).isEmpty());
}

// Information arriving after midnight before the first tick of the new day
// goes into the day before's file (kept as the workstation has it).
TEST(DecoderDayFiles, InformationBeforeTheFirstTickOfTheDay) {
  ForecasterFixture f(zv::WallTime(2026, 12, 10, 23, 59, 59));
  ASSERT_TRUE(f.Start().Running);
  prenta::OnTimer1(*f.workstation);
  f.clock.AdvanceSeconds(2);
  zv::ObserverDataBody b = ForecasterBody(QStringLiteral("11.12.2026 00:00:01"));
  b.AdditionalInfoBlock = QStringLiteral("Туман");
  prenta::OnReceive(*f.workstation, ForecasterFrame(b));
  EXPECT_EQ(zv::FromCp1251(f.DayFile(QStringLiteral("DopInf.Dat"))), QStringLiteral("00:00:01 Туман\r\n"));
  prenta::OnTimer1(*f.workstation);
  EXPECT_EQ(f.workstation->Files.TelegramJournalPath, QStringLiteral(".\\BASE\\2026_12\\11_12\\GUR11_12.GUR"));
}

// Abandoned frames get no reply: fewer than 38 fields, a first field that
// is no time, a block without its ";"; nothing of them is shown.
TEST_F(Decoder, AbandonedFramesGetNoReply) {
  const QByteArray good = zv::WriteObserverDataBody(ForecasterBody());
  const qsizetype fieldsEnd = good.indexOf("MR:");
  QByteArray shortBody = good.left(fieldsEnd);
  shortBody.chop(1);
  shortBody = shortBody.left(shortBody.lastIndexOf(';') + 1);  // 37 fields
  const QByteArray noTime = "x" + good;
  QByteArray unended = good;
  unended.chop(1);  // the SN block without its ";"
  for (const QByteArray& body : {shortBody, noTime, unended}) {
    ForecasterFixture g;
    ASSERT_TRUE(g.Start().Running);
    const QByteArray frame = zv::FrameOfBody(body).mid(zv::kFrameFillBefore);
    const prenta::FrameEffects e = prenta::OnReceive(*g.workstation, frame.left(frame.indexOf(">}") + 2));
    EXPECT_TRUE(e.Failed);
    EXPECT_TRUE(e.Reply.isEmpty());
    EXPECT_EQ(g.line->FarRead(), QByteArray());
    // The link notice stays.
    EXPECT_TRUE(g.workstation->Link.ObserverLinkUp);
    EXPECT_TRUE(g.workstation->Display.Lisva[5].isEmpty());
  }
}

// A run of `length` bytes lost from the frame as it goes on the line, the
// first such run from `from` on (a line index) that holds `semicolons` of
// the ";" and whose bytes sum to 0 modulo 256: the checksum still holds.
QByteArray LoseRunUnseenByTheChecksum(const QByteArray& line, qsizetype from, int semicolons) {
  for (qsizetype at = from; at < line.size(); ++at) {
    for (qsizetype length = 1; length < 60 && at + length < line.size() - 4; ++length) {
      const QByteArray run = line.mid(at, length);
      if (run.count(';') == semicolons && zv::ByteSum(run) == 0 && !run.contains('>') && !run.contains('{')) {
        return line.left(at) + line.mid(at + length);
      }
    }
  }
  ADD_FAILURE() << "no such run";
  return line;
}

// The end of an earlier frame lost (from some body byte on) with the frame
// `b` right behind, where b's checksum would hold for the spliced body (the
// bytes in front of b's body sum to 0 modulo 256): once cut from the first
// "{<" to the first ">}", now from the last "{<" before it.
QByteArray SpliceUnseenByTheChecksum(const QByteArray& b) {
  const qsizetype bodyAt = zv::kFrameFillBefore + 2;
  for (int second = 0; second < 60; ++second) {
    const QByteArray a =
        zv::WriteObserverDataFrame(ForecasterBody(QStringLiteral("10.12.2026 11:59:%1").arg(second, 2, 10, QLatin1Char('0'))));
    for (qsizetype keep = 40; keep < a.size() - bodyAt - 5; ++keep) {
      const QByteArray head = a.left(bodyAt + keep);
      if (zv::ByteSum(head.mid(bodyAt) + b.left(bodyAt)) == 0) return head + b;
    }
  }
  ADD_FAILURE() << "no such splice";
  return b;
}

// Mended: a frame a bad line had cut, whose one-byte checksum held by
// chance, was shown and stored with its fields moved (the gusts, a sector or
// a course in the place of the mean wind), or with the start of one frame
// and the rest of the next. Such frames, as they come from the line, are
// refused whole: nothing shown, stored or answered, the clock untouched,
// no sign of the link; the link journal notes the first of the burst. The
// end of a frame lost no longer takes the next whole frame with it.
TEST_F(Decoder, FramesCutOrSplicedByABadLineAreRefusedWhole) {
  ASSERT_TRUE(prenta::OnComm(*f.workstation, zv::WriteObserverDataFrame(ForecasterBody())).at(0).Decoded);
  f.line->FarRead();
  const zv::ObserverDataBody next =
      testing_support::OtherValuesBody(ForecasterBody(QStringLiteral("10.12.2026 12:00:15")));
  const QByteArray b = zv::WriteObserverDataFrame(next);
  const qsizetype blocks = b.indexOf("MR:");
  struct Case {
    const char* what;
    QByteArray line;
  } cases[] = {
      {"a run with one \";\" lost from the fields", LoseRunUnseenByTheChecksum(b, b.indexOf(';') + 1, 1)},
      {"a run with two \";\" lost from the fields", LoseRunUnseenByTheChecksum(b, b.indexOf(';') + 1, 2)},
      {"a run with a block's \";\" lost", LoseRunUnseenByTheChecksum(b, blocks, 1)},
      {"noise behind the last block", b.left(b.indexOf(">}") - 1) + "\x80\x80" + b.mid(b.indexOf(">}") - 1)},
  };
  const prenta::MainDisplay shown = D();
  const prenta::ReceivedValuesRecord stored = f.workstation->Archives.ReceivedValues;
  const QDateTime now = f.clock.Now();
  const QDateTime received = f.workstation->Link.LastReceptionTime;
  for (const Case& c : cases) {
    f.clock.AdvanceSeconds(1);
    const auto e = prenta::OnComm(*f.workstation, c.line);
    ASSERT_EQ(e.size(), 1U) << c.what << ": the checksum held";
    EXPECT_TRUE(e[0].Refused && e[0].Failed && !e[0].Decoded) << c.what;
    EXPECT_TRUE(e[0].Reply.isEmpty()) << c.what;
    EXPECT_EQ(f.line->FarRead(), QByteArray()) << c.what;
    EXPECT_TRUE(D() == shown) << c.what;
    EXPECT_TRUE(f.workstation->Archives.ReceivedValues == stored) << c.what;
    EXPECT_EQ(f.workstation->Link.LastReceptionTime, received) << c.what;
  }
  EXPECT_EQ(f.clock.Now(), now.addSecs(4)) << "the clock untouched";
  EXPECT_EQ(f.LinkJournal().count(u"Отклонен кадр АРМ наблюдателя: "), 1) << "once per burst";
  // The end of a frame lost and the next run into it: the next is taken whole.
  const auto spliced = prenta::OnComm(*f.workstation, SpliceUnseenByTheChecksum(b));
  ASSERT_EQ(spliced.size(), 1U);
  ASSERT_TRUE(spliced[0].Decoded);
  EXPECT_EQ(D().Lisva[5], QStringLiteral("6.0 м/с"));
  EXPECT_FLOAT_EQ(f.workstation->Archives.ReceivedValues.WindMean1, 6.0F);
  EXPECT_EQ(f.LinkJournal().count(u"Отклонено кадров АРМ наблюдателя подряд: 4"), 1);
}

// Every row of the line's table: the whole frames decoded and answered, in
// order; nothing of a refused one shown, stored or answered.
TEST(DecoderLine, TableOfTheLine) {
  for (const testing_support::LinkCase& c : testing_support::FrameCases()) {
    ForecasterFixture g;
    ASSERT_TRUE(g.Start().Running);
    const prenta::MainDisplay shown = g.workstation->Display;
    const auto effects = prenta::OnComm(*g.workstation, c.line);
    int decoded = 0;
    int refused = 0;
    for (const prenta::FrameEffects& e : effects) {
      decoded += e.Decoded ? 1 : 0;
      refused += e.Refused ? 1 : 0;
      EXPECT_EQ(e.Reply.isEmpty(), !e.Decoded) << c.what;
    }
    EXPECT_EQ(decoded, static_cast<int>(c.taken.size())) << c.what;
    EXPECT_EQ(refused, c.refused) << c.what;
    EXPECT_EQ(g.line->FarRead(), kEmptyReply.repeated(static_cast<qsizetype>(c.taken.size()))) << c.what;
    EXPECT_EQ(g.LinkJournal().count(u"Отклонен кадр АРМ наблюдателя: "), c.refused > 0 ? 1 : 0) << c.what;
    if (c.taken.empty()) {
      EXPECT_TRUE(g.workstation->Display == shown) << c.what;
      EXPECT_FALSE(g.workstation->Link.ObserverLinkUp) << c.what;
    }
  }
}

// The receive path: frames in pieces, the reply on the line in the same
// event, a frame as long as its 15-s slot (1800 bytes with the fill)
// accepted and answered, noise and a bad checksum answered by nothing (a
// frame longer than its slot is refused: the line's table).
TEST_F(Decoder, ReceivePathAnswersEveryGoodFrame) {
  const QByteArray line = zv::WriteObserverDataFrame(ForecasterBody());
  const qsizetype end = line.indexOf(">}") + 1;  // the "}" brings the frame
  for (qsizetype i = 0; i < end; i += 7) {
    EXPECT_TRUE(prenta::OnComm(*f.workstation, line.mid(i, std::min<qsizetype>(7, end - i))).empty()) << i;
  }
  const auto e = prenta::OnComm(*f.workstation, line.mid(end));
  ASSERT_EQ(e.size(), 1U);
  EXPECT_TRUE(e[0].Decoded);
  EXPECT_EQ(f.line->FarRead(), kEmptyReply);

  zv::ObserverDataBody big = ForecasterBody();
  big.MetReportBlock = QString(1200, QLatin1Char('M'));
  big.AdditionalInfoBlock.clear();
  big.AdditionalInfoBlock = QString(zv::kFrameSlotBytes - zv::FrameLineBytes(zv::WriteObserverDataBody(big).size()),
                                    QLatin1Char('I'));
  const QByteArray bigLine = zv::WriteObserverDataFrame(big);
  ASSERT_EQ(bigLine.size(), zv::kFrameSlotBytes);
  std::vector<prenta::FrameEffects> got;
  for (qsizetype i = 0; i < bigLine.size(); i += 120) {
    for (prenta::FrameEffects& one : prenta::OnComm(*f.workstation, bigLine.mid(i, 120))) got.push_back(std::move(one));
  }
  ASSERT_EQ(got.size(), 1U);
  EXPECT_TRUE(got[0].Decoded);
  EXPECT_EQ(D().Metrep, big.MetReportBlock);
  EXPECT_EQ(f.line->FarRead(), kEmptyReply);
  EXPECT_EQ(f.workstation->ReceiveBuffer.Limit(), 3000);

  QByteArray bad = line;
  bad[bad.indexOf(">}") - 1] = static_cast<char>(bad[bad.indexOf(">}") - 1] + 1);
  EXPECT_TRUE(prenta::OnComm(*f.workstation, bad).empty());
  EXPECT_EQ(f.line->FarRead(), QByteArray());
}

}  // namespace
