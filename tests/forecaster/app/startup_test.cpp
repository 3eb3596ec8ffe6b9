// The wiring of the forecaster's workstation: the start-up timer runs the
// start-up once; a frame on the line is decoded, answered and painted in
// its receive event with its voice files; the QNH blink hides the title
// and shows it again with a beep five times, then stops; "ВыXод" writes
// the last journal line and ends with code 0.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forecaster/app/startup.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/main_timer.h"
#include "forecaster/window/form1.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "tests/support/forecaster_fixture.h"
#include "tests/support/recording_sound.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    f.WriteSettings(testing_support::kDemoForecasterSettings);
    run.OnEnd = [this](int code) { ended = code; };
  }
  testing_support::ForecasterFixture f;
  prenta::Form1 form{*f.workstation};
  prenta::PcClockFollower pcClock{false};
  testing_support::RecordingPlayer player;
  zv::VoicePlayer voice{player, f.folders};
  testing_support::RecordingBeeper beeper;
  prenta::WorkstationRun run{*f.workstation, form, f.notices, pcClock, voice, beeper};
  std::optional<int> ended;
};

TEST_F(Run, StartupTimerRunsTheStartupOnce) {
  run.Main();
  EXPECT_TRUE(run.StartupTimer().isActive());
  EXPECT_TRUE(run.StartupTimer().isSingleShot());
  EXPECT_EQ(run.StartupTimer().interval(), 400);
  run.FormRecl_Timer1();
  run.FormRecl_Timer1();
  EXPECT_FALSE(run.StartupTimer().isActive());
  EXPECT_FALSE(ended);
  EXPECT_EQ(f.LinkJournal().count(Q("Начали работу с системой.")), 1);
  EXPECT_TRUE(run.Timer1().isActive());
  EXPECT_EQ(form.TextFiltr->text(), Q("ZQDM"));
  EXPECT_EQ(form.DaTime->text(), Q(" 10.12.2026  12:00:00"));
}

TEST_F(Run, StartupThatFailsEndsWithCodeOne) {
  f.WriteSettings("[PARAMAIR]\r\nKurs1=125\r\n");
  run.Main();
  run.FormRecl_Timer1();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(f.notices.texts.size(), 1);
}

// Mended: the system's request to end (SIGTERM) during a notice that stops
// the start-up ended the program with code 0, "success", for a program that
// never started. It ends with the notice's code; during a notice that does
// not stop it, with 0 and nothing made; before the start-up, at once.
TEST_F(Run, AskedToEndDuringAStartUpNoticeEndsWithTheNoticesCode) {
  const struct {
    const char* settings;
    const char* endDuring;
    int exitCode;
  } cases[] = {
      {"[PARAMAIR]\r\nKurs1=125\r\n", " Не определен код аэродрома", 1},
      {"[PARAMAIR]\r\nNameAp=ZQDM\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\nM_Deviac=10\r\n",
       " Не определен рабочий каталог", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endDuring);
    testing_support::ForecasterFixture g;
    prenta::Form1 window{*g.workstation};
    prenta::WorkstationRun started{*g.workstation, window, g.notices, pcClock, voice, beeper};
    std::optional<int> code;
    started.OnEnd = [&code](int c) { code = c; };
    g.notices.OnShow = [&](const QString& text) {
      if (text.startsWith(Q(c.endDuring))) started.RequestEnd();
    };
    g.WriteSettings(c.settings);
    started.Main();
    started.FormRecl_Timer1();
    EXPECT_EQ(code, c.exitCode);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QFileInfo::exists(g.Path(QStringLiteral("BASE"))));
  }

  // Before the start-up ran: the end at once, and the start-up never runs.
  run.Main();
  run.RequestEnd();
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(run.StartupTimer().isActive());
  run.FormRecl_Timer1();
  EXPECT_TRUE(f.notices.texts.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
}

TEST_F(Run, FrameAnsweredPaintedAndTheQnhBlinks) {
  ASSERT_TRUE(run.StartUp().Running);
  zv::ObserverDataBody body = testing_support::ForecasterBody();
  body.MetReportBlock = Q("MET REPORT ZQDM 101200Z=");
  ASSERT_TRUE(f.line->FarWrite(zv::WriteObserverDataFrame(body)) > 0);
  for (int i = 0; i < 5 && form.Lisva[4]->text().isEmpty(); ++i) QCoreApplication::processEvents();
  EXPECT_EQ(form.Lisva[4]->text(), Q("150°"));
  EXPECT_EQ(f.line->FarRead(), QByteArray::fromHex("FFFFFFFFFF5B4F4B3B5D8DFFFFFF"));
  EXPECT_EQ(player.Names(), QStringList{Q("GetRegularTel.wav")});

  // The first QNH is no change; a change of its whole hPa blinks the title
  // five times.
  EXPECT_FALSE(run.Timer3().isActive());
  body.Field(zv::ObserverDataField::QnhHpa) = Q("1012.4");
  body.Field(zv::ObserverDataField::QnhMm) = Q("759.4");
  f.clock.AdvanceSeconds(15);
  ASSERT_TRUE(f.line->FarWrite(zv::WriteObserverDataFrame(body)) > 0);
  for (int i = 0; i < 5 && !run.Timer3().isActive(); ++i) QCoreApplication::processEvents();
  ASSERT_TRUE(run.Timer3().isActive());
  const uint32_t own = f.workstation->Display.QnhTitleColor;
  run.OnTimer3();
  EXPECT_EQ(f.workstation->Display.QnhTitleColor, prenta::kValueAreaBackColor);
  for (int i = 0; i < 9; ++i) run.OnTimer3();
  EXPECT_EQ(f.workstation->Display.QnhTitleColor, own);
  EXPECT_EQ(beeper.beeps, 5);
  EXPECT_FALSE(run.Timer3().isActive());
}

TEST_F(Run, ExitWritesTheLastLineAndEndsWithZero) {
  ASSERT_TRUE(run.StartUp().Running);
  form.Command1->click();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(f.LinkJournal().endsWith(Q("12:00:00 Закончили работу с системой.\r\n")));
}

// Mended: at x10 the 1-s timer saw one second of the clock in ten. It runs a
// second of the program's clock apart, as the clock runs faster.
TEST(RunOnAFastClock, MainTimerAtTheIntervalOfTheProgramsClock) {
  testing_support::ForecasterFixture f;
  qint64 real = 0;
  zv::SimulatedClock fast(zv::WallTime(2026, 12, 10, 2, 30, 0), 10.0, [&real] { return real; });
  prenta::ForecasterWorkstation workstation(fast, f.folders);
  prenta::Form1 form{workstation};
  prenta::PcClockFollower pcClock{false};
  testing_support::RecordingPlayer player;
  zv::VoicePlayer voice{player, f.folders};
  testing_support::RecordingBeeper beeper;
  prenta::WorkstationRun run{workstation, form, f.notices, pcClock, voice, beeper};
  EXPECT_EQ(run.Timer1().interval(), 100);
  prenta::WorkstationRun atRealSpeed{*f.workstation, form, f.notices, pcClock, voice, beeper};
  EXPECT_EQ(atRealSpeed.Timer1().interval(), prenta::kTimer1IntervalMs);
}

}  // namespace
