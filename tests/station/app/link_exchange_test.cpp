// The data link of a started demo workstation: its frames go out on the line
// joiner (in-process, on in-memory lines, on the station's manual clock) at
// seconds 0, 15, 30 and 45, the scripted forecaster answers each, its TREND
// reaches the TREND boxes once, and a silent forecaster is lost once and
// restored by its next answer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/link/observer_data_frame.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "sim/line/line_joiner.h"
#include "sim/line/link_messages.h"
#include "sim/line/scripted_forecaster.h"
#include "station/model/value_texts.h"
#include "station/window/form1.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/demo_link_port.h"
#include "tests/support/utf8.h"

namespace {

using End = sim::LineJoiner::End;
using testing_support::AddLinkPort;
using testing_support::CycleStation;
using testing_support::WindowCycleStation;
using testing_support::Q;
using zv::WallTime;

// The demo workstation with its link port on the line joiner's Ostrel end,
// the scripted forecaster on Prenta's end and the test listening on Kestan's.
struct LinkedDemo : WindowCycleStation {
  LinkedDemo(const QDateTime& start, const char* script, Meters meters = Meters::None)
      : WindowCycleStation(start, meters) {
    ok = AddLinkPort(dir.path()) && ok;
    joiner->SetMonitorSink([this](const QString& line) { monitor << line; });
    station->Ports.Attach(u"COM41", joiner->Line(End::kOstrel));
    forecaster = std::make_unique<sim::ScriptedForecaster>(
        joiner->Line(End::kPrenta)->PortEnd(), *sim::ParseForecasterScript(QString::fromUtf8(script), nullptr), clock);
    EXPECT_TRUE(kestan->Open());
    EXPECT_TRUE(Start());
    EXPECT_EQ(station->Settings.LinkPort != 0, true);
  }
  // The line's work between two ticks.
  void PumpLine() {
    for (bool moved = true; moved;) {
      const bool answered = forecaster->Pump();
      moved = joiner->Pump() || answered;
    }
    char buf[4096];
    for (int64_t n; (n = kestan->Read(buf, sizeof buf)) > 0;) {
      for (const QByteArray& frame : cutter.Take(QByteArrayView(buf, static_cast<qsizetype>(n)))) {
        const zv::ObserverDataReading r = zv::ReadObserverDataFrame(frame);
        EXPECT_TRUE(r.Good());
        heard.push_back(r.Body);
      }
    }
  }
  void RunTo(const QDateTime& time) { RunUntil(time, [this] { PumpLine(); }); }
  int JournalCount(const QString& text) const {
    int n = 0;
    for (const QString& r : Journal(clock.Now())) n += r.contains(text) ? 1 : 0;
    return n;
  }

  zv::ManualSteadyClock steady;
  std::unique_ptr<sim::LineJoiner> joiner = sim::LineJoiner::CreateInMemory(clock, steady);
  std::unique_ptr<sim::ScriptedForecaster> forecaster;
  std::unique_ptr<zv::SerialLine> kestan = joiner->Line(End::kKestan)->PortEnd();
  sim::MessageCutter cutter{sim::MessageCutter::Kind::kFrame};
  std::vector<zv::ObserverDataBody> heard;  // the frames Kestan's end received
  QStringList monitor;
};

TEST(LinkExchange, FramesAtTheQuarterMinutesEachAnsweredAndTheTrendTakenOnce) {
  LinkedDemo w(WallTime(2026, 12, 10, 9, 28, 50),
               R"(trend = 05:00 "BECMG FM0600 0300 FG" "TREND BECMG FM0600 VIS 300M FG")",
               WindowCycleStation::Meters::Simulated);
  using F = zv::ObserverDataField;
  // The sky as the start leaves it, "SKC" on the screen, goes without a
  // cloud base; then the observer enters an overcast sky, whose cloud bases
  // the frames carry.
  w.RunTo(WallTime(2026, 12, 10, 9, 29, 1));
  w.PumpLine();
  ASSERT_FALSE(w.heard.empty());
  EXPECT_EQ(w.heard.back().Field(F::CloudMain), QStringLiteral("SKC   "));
  EXPECT_EQ(w.heard.back().Field(F::CloudBase1), QString());
  w.station->CurrentValues.CloudAmount1 = QStringLiteral("OVC");
  w.station->Labels.L_HNDL(0).Caption = ostrel::FirstCloudLayerCaption(QStringLiteral("OVC"));
  w.RunTo(WallTime(2026, 12, 10, 9, 31, 0));
  w.PumpLine();
  // 09:29:00 .. 09:31:00, every 15 s, each answered.
  ASSERT_EQ(w.heard.size(), 9U);
  for (std::size_t i = 0; i < w.heard.size(); ++i) {
    EXPECT_EQ(w.heard[i].Field(zv::ObserverDataField::ObservationTime),
              zv::FormatTime(WallTime(2026, 12, 10, 9, 29, 0).addSecs(15 * static_cast<int>(i)), u"dd.mm.yyyy hh:nn:ss"));
  }
  EXPECT_EQ(w.forecaster->Replies(), 9);
  EXPECT_EQ(w.monitor.size(), 18);
  EXPECT_EQ(w.monitor.filter(QStringLiteral("checksum good")).size(), 18);

  // The last frame carries what the window shows.
  const zv::ObserverDataBody& last = w.heard.back();
  const testing_support::MainWindowControls f = w.Controls();
  EXPECT_FALSE(last.Field(F::WindMean1).isEmpty());
  EXPECT_EQ(last.Field(F::WindMean1), f.L_Vsr2m(1)->text());
  EXPECT_EQ(last.Field(F::WindMean2), f.L_Vsr2m(2)->text());
  EXPECT_EQ(last.Field(F::MorMid), f.L_MDV(0)->text());
  EXPECT_EQ(last.Field(F::CloudMain), f.L_HNDL(0)->text());
  EXPECT_FALSE(last.Field(F::CloudBase1).isEmpty());
  EXPECT_EQ(last.Field(F::CloudBase1), f.Ngo_Ruch(1)->text());
  EXPECT_EQ(last.Field(F::AirTemp), f.L_ITV(0)->text());
  EXPECT_TRUE(f.L_QNH->text().startsWith(last.Field(F::QnhHpa))) << f.L_QNH->text().toStdString();

  // The reply to the first frame (RF and the pair) was read at 09:29:15.
  EXPECT_EQ(f.TextTrend->toPlainText(), QStringLiteral("BECMG FM0600 0300 FG"));
  EXPECT_EQ(f.LabelTREND->text(), QStringLiteral("Принят TREND 09:29"));
  EXPECT_EQ(w.station->ReportArea.TextTrendMetrep, QStringLiteral("TREND BECMG FM0600 VIS 300M FG"));
  EXPECT_EQ(w.JournalCount(Q("Принят тренд METAR от синоптика: BECMG FM0600 0300 FG")), 1);
  EXPECT_EQ(w.JournalCount(Q("Принят тренд METREP от синоптика: TREND BECMG FM0600 VIS 300M FG")), 1);
  EXPECT_EQ(w.player.Names().count(QStringLiteral("trend.wav")) +
                w.station->Services.SoundQueue().count(QStringLiteral("trend.wav")),
            2);
  EXPECT_TRUE(w.station->Reports.ForecasterLinkUp);
  EXPECT_EQ(w.JournalCount(Q("Потеряна связь с АРМ синоптика")), 0);
}

TEST(LinkExchange, SilentForecasterIsLostOnceAndRestoredByItsNextAnswer) {
  LinkedDemo w(WallTime(2026, 12, 10, 9, 28, 50), "");
  w.forecaster->SetSilent(true);
  w.RunTo(WallTime(2026, 12, 10, 9, 29, 50));
  EXPECT_TRUE(w.station->Reports.ForecasterLinkUp);
  w.RunTo(WallTime(2026, 12, 10, 9, 29, 51));  // 61 s without an answer
  EXPECT_FALSE(w.station->Reports.ForecasterLinkUp);
  EXPECT_EQ(w.Controls().LabelMSG->text(), Q("09:29:51 - Потеряна связь с АРМ синоптика"));
  EXPECT_EQ(w.Controls().LabelMSG->palette().color(QPalette::Window), zv::PaletteColour(12));
  w.RunTo(WallTime(2026, 12, 10, 9, 33, 0));
  w.PumpLine();
  EXPECT_EQ(w.JournalCount(Q("*** Потеряна связь с АРМ синоптика ***")), 1);
  EXPECT_EQ(w.heard.size(), 17U);  // the frames go on

  // Answering again from the frame of 09:33:15 on: its reply is read at 09:33:30.
  w.forecaster->SetSilent(false);
  w.RunTo(WallTime(2026, 12, 10, 9, 33, 29));
  EXPECT_FALSE(w.station->Reports.ForecasterLinkUp);
  w.RunTo(WallTime(2026, 12, 10, 9, 33, 30));
  EXPECT_TRUE(w.station->Reports.ForecasterLinkUp);
  EXPECT_EQ(w.JournalCount(Q("*** Восстановлена связь с АРМ синоптика ***")), 1);
  EXPECT_EQ(w.Controls().LabelMSG->text(), Q("09:33:30 - Восстановлена связь с АРМ синоптика"));
  EXPECT_EQ(w.Controls().LabelMSG->palette().color(QPalette::Window), zv::PaletteColour(7));
  EXPECT_EQ(w.JournalCount(Q("*** Потеряна связь с АРМ синоптика ***")), 1);
}

}  // namespace

namespace {

// What the send buttons hand to the link reaches the next frame: the METAR
// with the MET REPORT along, then a SPECIAL alone with its reasons; a METAR
// box without a METAR sends nothing and the frames keep the last METAR.
TEST(LinkExchange, SentReportsReachTheNextFrames) {
  LinkedDemo w(WallTime(2026, 12, 10, 9, 29, 50), "");
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  w.RunTo(WallTime(2026, 12, 10, 9, 30, 2));
  const QString metar = f.txtMetar->toPlainText();
  const QString metReport = f.txtMetRep->toPlainText();
  ASSERT_TRUE(metar.startsWith(QStringLiteral("METAR ZQDM 100930Z")));
  f.cmSendMETAR->click();
  EXPECT_TRUE(s.Link.MetReportSentFlag);
  w.RunTo(WallTime(2026, 12, 10, 9, 30, 15));
  w.PumpLine();
  ASSERT_FALSE(w.heard.empty());
  EXPECT_EQ(w.heard.back().MetarBlock, metar);
  EXPECT_EQ(w.heard.back().MetReportBlock, metReport);
  EXPECT_FALSE(s.Link.MetReportSentFlag);  // read by the exchange

  w.RunTo(WallTime(2026, 12, 10, 9, 33, 5));
  const QString special = QStringLiteral("SPECIAL ZQDM 100933Z WIND RWY 24 TDZ 270/12MPS");
  f.txtMetRep->setReadOnly(false);
  f.txtMetRep->setPlainText(special);
  s.ReportArea.lbSPLmotiv = Q("Усиление ветра");
  f.cmSendMETREP->setEnabled(true);
  f.cmSendMETREP->click();
  EXPECT_TRUE(f.LabelMSG->text().endsWith(Q("Сообщение SPECIAL отправлено в 09:33")));
  w.RunTo(WallTime(2026, 12, 10, 9, 33, 15));
  w.PumpLine();
  EXPECT_EQ(w.heard.back().MetReportBlock, special);
  EXPECT_EQ(w.heard.back().SpecialReasonBlock, Q("Усиление ветра"));
  EXPECT_EQ(w.heard.back().MetarBlock, metar);
  EXPECT_FALSE(s.Link.MetReportSentFlag);

  f.txtMetar->setReadOnly(false);
  f.txtMetar->setPlainText(QStringLiteral("ZQDM 100933Z 27012MPS"));
  f.cmSendMETAR->click();
  EXPECT_FALSE(s.Link.MetReportSentFlag);
  w.RunTo(WallTime(2026, 12, 10, 9, 33, 30));
  w.PumpLine();
  EXPECT_EQ(w.heard.back().MetarBlock, metar);
  EXPECT_EQ(w.heard.back().MetReportBlock, special);
}

}  // namespace
