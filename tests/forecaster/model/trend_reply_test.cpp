// The reply and "Передать TREND": the empty reply, "RF;" once per press,
// two presses between frames, one box filled, the button inert without the
// link or text, the journal lines, and texts the reply cannot carry.
#include <gtest/gtest.h>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "common/notice_text.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/trend_reply.h"
#include "support/forecaster_fixture.h"

namespace {

using testing_support::ForecasterBody;
using testing_support::ForecasterFixture;
using testing_support::ForecasterFrame;

QByteArray Reply(const char* bracketed) {
  QByteArray text = QByteArray(bracketed);
  return QByteArray(5, '\xFF') + text + zv::ReplyChecksum(text) + QByteArray(3, '\xFF');
}

class TrendButton : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start().Running); }
  // One frame decoded (without a METAR: the telegram journal keeps only the
  // button's lines); the reply as it went on the line.
  QByteArray Frame() {
    zv::ObserverDataBody body = ForecasterBody();
    body.MetarBlock.clear();
    const prenta::FrameEffects e = prenta::OnReceive(*f.workstation, ForecasterFrame(body));
    EXPECT_TRUE(e.Decoded);
    const QByteArray onLine = f.line->FarRead();
    EXPECT_EQ(onLine, e.Reply);
    return onLine;
  }
  prenta::TrendPress Press(const QString& metar, const QString& metReport) {
    f.workstation->Display.Trend.TextTrend = metar;
    f.workstation->Display.Trend.TextTrendMetrep = metReport;
    return prenta::PressTrendButton(*f.workstation);
  }
  ForecasterFixture f;
};

TEST_F(TrendButton, RepliesBeforeAndAfterPresses) {
  EXPECT_EQ(Frame(), QByteArray::fromHex("FFFFFFFFFF5B4F4B3B5D8DFFFFFF"));
  EXPECT_EQ(Reply("[OK;RF;]").at(13), '\x60');

  // A press sends both blocks with "RF;" once, then the pair without it.
  f.clock.AdvanceSeconds(5 * 60 + 7);
  ASSERT_TRUE(Press(QStringLiteral("  BECMG FM1230 0800 FG  "), QStringLiteral(" TREND BECMG FM1230 VIS 800M FG ")).Armed);
  const prenta::TrendBoxes& boxes = f.workstation->Display.Trend;
  EXPECT_EQ(boxes.TextTrend, QStringLiteral("BECMG FM1230 0800 FG"));
  EXPECT_EQ(boxes.TextTrendMetrep, QStringLiteral(" TREND BECMG FM1230 VIS 800M FG "));
  EXPECT_EQ(boxes.LabelTimeTrend, QStringLiteral("Текст TREND для METAR уточнен и отослан наблюдателю в 12.05"));
  EXPECT_EQ(boxes.LabelTimeTrendMetrep, QStringLiteral("Текст TREND для MET REPORT уточнен и отослан в 12.05"));
  EXPECT_TRUE(boxes.Confirmed);
  EXPECT_EQ(f.workstation->Display.LabelMSG, (prenta::StatusLine{QString(), prenta::kLightGrey}));
  EXPECT_EQ(f.TelegramJournal(), QStringLiteral("12:05:07 Отправлен TREND для METAR: BECMG FM1230 0800 FG=\r\n"
                                                "12:05:07 Отправлен TREND для MET REPORT: TREND BECMG FM1230 VIS 800M FG=\r\n"));
  EXPECT_EQ(Frame(), Reply("[OK;RF;TM:BECMG FM1230 0800 FG;TMR:TREND BECMG FM1230 VIS 800M FG;]"));
  EXPECT_EQ(Frame(), Reply("[OK;TM:BECMG FM1230 0800 FG;TMR:TREND BECMG FM1230 VIS 800M FG;]"));

  // Two presses between frames: "RF;" once, with the texts of the second.
  ASSERT_TRUE(Press(QStringLiteral("NOSIG"), QStringLiteral("TREND NOSIG")).Armed);
  ASSERT_TRUE(Press(QStringLiteral("TEMPO 0800 BR"), QString()).Armed);
  EXPECT_EQ(Frame(), Reply("[OK;RF;TM:TEMPO 0800 BR;TMR:;]"));
  EXPECT_EQ(Frame(), Reply("[OK;TM:TEMPO 0800 BR;TMR:;]"));
}

// Only blanks in TextTrend: "RF;" without blocks once, then "OK;" alone.
TEST_F(TrendButton, BlanksOnly) {
  Frame();
  ASSERT_TRUE(Press(QStringLiteral("   "), QString()).Armed);
  EXPECT_EQ(Frame(), Reply("[OK;RF;]"));
  EXPECT_EQ(Frame(), Reply("[OK;]"));
}

// Inert without the link or without text: nothing shown, nothing armed.
TEST_F(TrendButton, InertWithoutLinkOrText) {
  const prenta::MainDisplay before = f.workstation->Display;
  EXPECT_FALSE(Press(QStringLiteral("NOSIG"), QStringLiteral("TREND NOSIG")).Armed);  // no frame yet
  EXPECT_FALSE(f.workstation->Trend.TrendRefreshPending);
  EXPECT_EQ(f.workstation->Display.LabelMSG, before.LabelMSG);
  Frame();
  EXPECT_FALSE(Press(QString(), QString()).Armed);
  EXPECT_EQ(Frame(), Reply("[OK;]"));
  f.workstation->Link.ObserverLinkUp = false;  // the watchdog declared the link lost
  EXPECT_FALSE(Press(QStringLiteral("NOSIG"), QString()).Armed);
  EXPECT_TRUE(f.TelegramJournal().isEmpty());
}

// A TREND holding ";", "[", "]" or a character cp1251 lacks would break the
// reply: refused with a notice naming it, nothing armed or journalled.
TEST_F(TrendButton, RefusesTextsTheReplyCannotCarry) {
  Frame();
  const struct {
    const char* metar;
    const char* metReport;
    const char* character;
    bool inMetReport;
  } cases[] = {
      {"NOSIG;", "TREND NOSIG", ";", false},
      {"NOSIG", "TREND NOSIG RMK [X]", "[", true},
      {"BECMG]", "", "]", false},
      {"NOSIG", "TREND NOSIG RMK ≈", "≈", true},
      {"NOSIG 😀", "", "\xF0\x9F\x98\x80", false},
  };
  for (const auto& c : cases) {
    const prenta::TrendPress press = Press(QString::fromUtf8(c.metar), QString::fromUtf8(c.metReport));
    EXPECT_FALSE(press.Armed) << c.metar;
    QString shown = QString::fromUtf8(c.character);
    if (shown.size() > 1) shown = shown.left(1);
    EXPECT_EQ(press.Notice, prenta::ForbiddenTrendNotice(shown[0], c.inMetReport)) << c.metar;
    EXPECT_TRUE(press.Notice.contains(QStringLiteral("TREND для ") + QString::fromLatin1(c.inMetReport ? "MET REPORT" : "METAR")));
  }
  EXPECT_FALSE(f.workstation->Trend.TrendRefreshPending);
  EXPECT_FALSE(f.workstation->Display.Trend.Confirmed);
  EXPECT_TRUE(f.TelegramJournal().isEmpty());
  EXPECT_EQ(Frame(), Reply("[OK;]"));
  // Russian letters and "?" are carried.
  EXPECT_FALSE(prenta::ForbiddenTrendCharacter(QStringLiteral("TREND NOSIG RMK ОБЛ? ё")));
  EXPECT_TRUE(Press(QStringLiteral("NOSIG"), QStringLiteral("TREND NOSIG RMK ГРОЗА")).Armed);
  const QByteArray reply = Frame();
  EXPECT_TRUE(zv::ReadForecasterReply(reply)->Refresh);
}

// Mended: a TREND of any length was confirmed and sent ("уточнен и
// отослан", a green status) in replies the observer refused. A text past the
// TREND limit is refused with a notice naming the limit and its length: the
// boxes keep their texts for correction, nothing is armed, sent or
// journalled, the titles do not say sent; a pair at the limit is sent.
TEST_F(TrendButton, RefusesATrendPastTheLimit) {
  Frame();
  const int limit = static_cast<int>(zv::kTrendTextLimit);
  const QString atLimit = QStringLiteral("TEMPO ") + QString(limit - 6, u'A');
  const QString over = QStringLiteral("TREND TEMPO ") + QString(limit - 11, u'B');
  const prenta::TrendBoxes before = f.workstation->Display.Trend;
  for (const bool metReport : {false, true}) {
    const prenta::TrendPress press = metReport ? Press(QStringLiteral("  ") + atLimit, over) : Press(atLimit + u'A', atLimit);
    EXPECT_FALSE(press.Armed);
    EXPECT_EQ(press.Notice, QStringLiteral("Текст TREND для %1 длиннее 250 знаков (251).")
                                    .arg(metReport ? QStringLiteral("MET REPORT") : QStringLiteral("METAR")) +
                                zv::LineBreak + QStringLiteral("Сократите его и нажмите \"Передать TREND\" снова") +
                                zv::LineBreak + QStringLiteral("TREND наблюдателю не передан"));
    const prenta::TrendBoxes& boxes = f.workstation->Display.Trend;
    EXPECT_EQ(boxes.TextTrendMetrep, metReport ? over : atLimit);
    EXPECT_EQ(boxes.LabelTimeTrend, before.LabelTimeTrend);
    EXPECT_FALSE(boxes.Confirmed);
  }
  EXPECT_FALSE(f.workstation->Trend.TrendRefreshPending);
  EXPECT_TRUE(f.TelegramJournal().isEmpty());
  EXPECT_EQ(Frame(), Reply("[OK;]"));
  // Blanks around a text are not counted: the reply carries it trimmed.
  ASSERT_TRUE(Press(QStringLiteral("  ") + atLimit + QStringLiteral("  "), atLimit).Armed);
  const auto reply = zv::ReadForecasterReply(Frame());
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->Items.size(), 2U);
  EXPECT_EQ(reply->Items[0].Value, atLimit);
}

// New texts in the boxes (a keypad, the template, the enlarged window,
// typing) take back the "уточнен и отослан" titles and the grey look until
// the next press; the same texts again change nothing.
TEST_F(TrendButton, NewTextsClearTheSentLook) {
  Frame();
  ASSERT_TRUE(Press(QStringLiteral("NOSIG"), QStringLiteral("TREND NOSIG")).Armed);
  prenta::TrendBoxes& boxes = f.workstation->Display.Trend;
  const prenta::TrendBoxes sent = boxes;
  struct Case {
    const char* metar;
    const char* metReport;
    bool cleared;
  } const cases[] = {
      {"NOSIG", "TREND NOSIG", false},
      {"TEMPO", "TREND TEMPO", true},
      {"NOSIG", "TREND NOSIG RMK WS WRNG", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metReport);
    boxes = sent;
    EXPECT_EQ(prenta::ChangeTrendTexts(boxes, QString::fromUtf8(c.metar), QString::fromUtf8(c.metReport)), c.cleared);
    EXPECT_EQ(boxes.TextTrendMetrep, QString::fromUtf8(c.metReport));
    EXPECT_EQ(boxes.Confirmed, !c.cleared);
    EXPECT_EQ(boxes.LabelTimeTrend, c.cleared ? QStringLiteral("Текст TREND  для  METAR") : sent.LabelTimeTrend);
    EXPECT_EQ(boxes.LabelTimeTrendMetrep,
              c.cleared ? QStringLiteral("Текст TREND  для  MET REPORT") : sent.LabelTimeTrendMetrep);
  }
  // The observer keeps the pair last sent until the next press.
  EXPECT_EQ(f.workstation->Trend.Reply.ConfirmedMetarTrend, QStringLiteral("NOSIG"));
  ASSERT_TRUE(prenta::PressTrendButton(*f.workstation).Armed);
  EXPECT_TRUE(boxes.Confirmed);
  EXPECT_TRUE(boxes.LabelTimeTrend.contains(QStringLiteral("уточнен и отослан")));
}

}  // namespace
