// The М63 decoder: its frames and calibrations as a table, the reed switch,
// the exchange step and what it shows, through the exchange engine on an
// in-memory line.
#include "station/instruments/m63/m63.h"

#include <gtest/gtest.h>

#include "station/instruments/meter_types.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

// DecodeM63Frames is handed 32-byte buffers. The frame's CR stays in place and the rest is NUL.
QByteArray Pad(QByteArray frame) { return frame.leftJustified(32, '\0'); }

// Each row sets up the calibration and reed-switch state of one MeterRecord and decodes the three
// frames. The result is 2 for a sample, 0 when the reed switch has just turned and no sample is
// taken, and 3 for a bad answer.
TEST(M63Frames, CalibrationReedSwitchAndCalm) {
  struct Case {
    const char* what;
    const char* speed;      // frame 0
    const char* direction;  // frame 1
    const char* reed;       // frame 2
    // Direction becomes a2·x² + b2·x + c2. The quadratic row gives 1·100 + 2·10 + 3 = 123 from raw
    // 10. The negative row gives −10.4 from raw 0, which folds to 349.6 and rounds to 350.
    float a2, b2, c2;       // direction calibration
    // The meter's bit here is 8, which M63ReedBit(1, 1) returns below. With that bit set in both
    // the reed frame and the mask, LastStatus 8 means the switch already stood turned, so the
    // direction is turned by 180 (200 to 20, shown as 380). LastStatus 0 means it has just turned.
    uint8_t mask, last;     // StatusMask, LastStatus
    int16_t result;
    // Directions are rounded to whole degrees, halves to even (200.5 to 200, 201.5 to 202), and
    // kept in 1..360, so 359.6 becomes 360. The shown direction keeps the unrounded value. In the
    // calm row, speed 0.50 gives a sample of 0, 0 while 123 is still shown.
    float outSpeed, outDirection, shownDirection;
    bool halfRange;
  } cases[] = {
      {"plain", "#5.00\r", "#123.0\r", "#SW:00\r", 0, 1, 0, 8, 0, 2, 5, 123, 123, false},
      {"turned by the reed switch", "#5.00\r", "#200.0\r", "#SW:08\r", 0, 1, 0, 8, 8, 2, 5, 20, 380, true},
      {"another meter's bit does not turn", "#5.00\r", "#20.0\r", "#SW:07\r", 0, 1, 0, 15, 0, 2, 5, 20, 20, false},
      {"a mask without the meter's bit never turns", "#5.00\r", "#20.0\r", "#SW:08\r", 0, 1, 0, 4, 8, 2, 5, 20, 20,
       false},
      {"the reed switch turned: no sample", "#5.00\r", "#20.0\r", "#SW:0F\r", 0, 1, 0, 8, 0, 0, 5, 200, 200, true},
      {"a negative calibration folds into 1..360", "#5.00\r", "#0\r", "#SW:00\r", 0, 1, -10.4F, 0, 0, 2, 5, 350,
       -10.4F, false},
      {"-360 is north", "#5.00\r", "#0\r", "#SW:00\r", 0, 1, -360, 0, 0, 2, 5, 360, -360, false},
      {"whole degrees, halves to even", "#5.00\r", "#200.5\r", "#SW:00\r", 0, 1, 0, 0, 0, 2, 5, 200, 200.5F, false},
      {"whole degrees, halves to even up", "#5.00\r", "#201.5\r", "#SW:00\r", 0, 1, 0, 0, 0, 2, 5, 202, 201.5F,
       false},
      {"359.6 is north", "#5.00\r", "#359.6\r", "#SW:00\r", 0, 1, 0, 0, 0, 2, 5, 360, 359.6F, false},
      {"a quadratic calibration", "#5.00\r", "#10\r", "#SW:00\r", 1, 2, 3, 0, 0, 2, 5, 123, 123, false},
      {"calm", "#0.50\r", "#123\r", "#SW:00\r", 0, 1, 0, 0, 0, 2, 0, 0, 123, false},
      {"blanks skipped, lower-case hex", "# 5 .00\r", "# 1 23\r", "#SW: f\r", 0, 1, 0, 0, 8, 2, 5, 123, 123, false},
      {"an empty speed frame", "#\r", "#123\r", "#SW:00\r", 0, 1, 0, 0, 0, 3, 0, 0, 0, false},
      {"an empty direction frame", "#5\r", "", "#SW:00\r", 0, 1, 0, 0, 0, 3, 0, 0, 0, false},
      {"no reed-switch digits", "#5\r", "#123\r", "#SW:\r", 0, 1, 0, 0, 0, 3, 0, 0, 0, false},
      {"garbled", "#x5\r", "#123\r", "#SW:00\r", 0, 1, 0, 0, 0, 3, 0, 0, 0, false},
      {"beyond a Single", "#5\r", "#1e39\r", "#SW:00\r", 0, 1, 0, 0, 0, 3, 0, 0, 0, false},
      {"a calibration beyond a Single", "#5\r", "#1e20\r", "#SW:00\r", 1, 0, 0, 0, 0, 3, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ostrel::MeterRecord r;
    r.CoefA2 = c.a2;
    r.CoefB2 = c.b2;
    r.CoefC2 = c.c2;
    r.StatusMask = c.mask;
    r.LastStatus = c.last;
    const ostrel::M63Answer a = ostrel::DecodeM63Frames(Pad(c.speed), Pad(c.direction), Pad(c.reed), r, 1, 1, 1.0F);
    EXPECT_EQ(a.Result, c.result);
    // A bad answer sets no values worth checking, so only the result is compared.
    if (c.result == 3) continue;
    EXPECT_FLOAT_EQ(a.Speed, c.outSpeed);
    EXPECT_FLOAT_EQ(a.Direction, c.outDirection);
    EXPECT_FLOAT_EQ(a.ShownDirection, c.shownDirection);
    EXPECT_EQ(a.HalfRange, c.halfRange);
    // ReedTurned is set exactly when the result is 0.
    EXPECT_EQ(a.ReedTurned, c.result == 0);
  }
  // The reed-switch bits of the four meters.
  EXPECT_EQ(ostrel::M63ReedBit(1, 1), 8);
  // The four meters take one bit each of the reed nibble: 8, 4, 2 and 1 for (1,1), (1,2), (2,1)
  // and (2,2). A first number of 3 gets no bit.
  EXPECT_EQ(ostrel::M63ReedBit(1, 2), 4);
  EXPECT_EQ(ostrel::M63ReedBit(2, 1), 2);
  EXPECT_EQ(ostrel::M63ReedBit(2, 2), 1);
  EXPECT_EQ(ostrel::M63ReedBit(3, 1), 0);
}

// Runs DecodeM63Answer through the exchange engine against a simulated WIND2M.KOM meter answering
// speed 52.00, direction 20.0 and reed state 02. Place 2 with StatusMask 2 makes bit 2 of that
// state the watched bit.
class M63Test : public testing_support::MeterTickTest {
 protected:
  void SetUp() override {
    Start(QStringLiteral("[meter W]\nprotocol = WIND2M.KOM\n"
                         "answer.0.0 = \"#52.00\\r\"\nanswer.0.1 = \"#20.0\\r\"\nanswer.0.2 = \"#SW:02\\r\"\n"),
          QStringLiteral("WIND2M.KOM"));
    place = 2;
    record.MeterName = QStringLiteral("Ветер 305 Основной.");
    record.CoefB1 = 0.1F;  // the raw speed is in tenths
    record.StatusMask = 2;
    station().Settings.MinWindSpeed = 1.0F;
  }
  testing_support::RecordingWindWindows windows;
};

// Two polls of the same answer. The first sees bit 2 newly set against LastStatus 0, so it drops
// the sample, stores the state and sets PollCounter to kM63ReedTurnPollCounter. The second finds
// the state unchanged and gives a sample turned by 180.
TEST_F(M63Test, TheReedSwitchTurnDropsASampleAndPutsOffTheNextRequest) {
  // LastStatus is 0 at start: the first answer with the meter's bit set turns.
  record.PollCounter = 2;
  EXPECT_EQ(Measure(ostrel::DecodeM63Answer), 0);
  EXPECT_EQ(record.PollCounter, ostrel::kM63ReedTurnPollCounter);
  EXPECT_EQ(record.LastStatus, 2);
  EXPECT_EQ(State(), 0);  // dismissed
  // The same state again: the sample, turned by 180.
  EXPECT_EQ(Measure(ostrel::DecodeM63Answer), 2);
  // 52.00 × CoefB1 0.1 = 5.2, and the direction is 20 + 180 = 200.
  EXPECT_FLOAT_EQ(out.Value1, 5.2F);
  EXPECT_FLOAT_EQ(out.Value2, 200);
  EXPECT_EQ(record.PollCounter, ostrel::kM63ReedTurnPollCounter);  // not touched
  EXPECT_TRUE(Journal().isEmpty());
  // The meter type table must hand this decoder to the poll for the М63.
  EXPECT_EQ(ostrel::FindMeterType(ostrel::MeterGroup::Wind, ostrel::kM63)->Decode, &ostrel::DecodeM63Answer);
}

// The service window of course 2 and the control window on slot 2 get the range, speed and
// direction: "0 - 180" while the meter is turned. The second answer, with mask 0, is not turned,
// so the range is "0 - 360". Its speed 5.55 × 0.1 = 0.555 is shown as 0.56 but is below
// MinWindSpeed 1.0, so the sample is calm at 0, 0.
TEST_F(M63Test, WindowsOfItsCourseShowSpeedRangeAndDirection) {
  record.LastStatus = 2;
  station().MeterWindowSinks.MeterDialogIndex = 2;
  station().MeterWindowSinks.WindControl = &windows;
  station().MeterWindowSinks.WindService = &windows;
  windows.selectedSlot = 2;  // the control window shows the М63 whichever meter is chosen
  EXPECT_EQ(Measure(ostrel::DecodeM63Answer), 2);
  EXPECT_EQ(windows.calls, (QStringList{"Label3 0 - 180", "Label2 5.2", "Label4 200.0", "lDiv(2) 0 - 180",
                                        "lDiv(0) 5.2", "lDiv(1) 200.0", "Label7(1) Измеритель исправен #008000"}));
  windows.calls.clear();
  // With slot 2 the service values go to lDiv2 and Label7(2) rather than lDiv and Label7(1).
  slot = 2;
  record.StatusMask = 0;
  record.LastStatus = 0;  // the reserve meter's bit (1) is clear in "02"
  QString error;
  ASSERT_TRUE(simulator->Set("W", "answer.0.0", "\"#5.55\\r\"", &error));
  EXPECT_EQ(Measure(ostrel::DecodeM63Answer), 2);
  EXPECT_EQ(windows.calls, (QStringList{"Label3 0 - 360", "Label2 0.56", "Label4 20.0", "lDiv2(2) 0 - 360",
                                        "lDiv2(0) 0.56", "lDiv2(1) 20.0", "Label7(2) Измеритель исправен #008000"}));
  EXPECT_FLOAT_EQ(out.Value1, 0);  // calm
  EXPECT_FLOAT_EQ(out.Value2, 0);
  // Another course's windows see nothing.
  windows.calls.clear();
  // Place 1 is not the dialog's course 2, and slot 1 is not the control window's chosen slot 2, so
  // no window is written.
  place = 1;
  slot = 1;
  Measure(ostrel::DecodeM63Answer);
  EXPECT_TRUE(windows.calls.isEmpty());
}

// The meter is silent. Command 0 fails and is dismissed. Command 2 fails too but is queued again
// with its parameter, so once the line runs the engine reports 2 and 5 as the performed command.
TEST_F(M63Test, FailedCommandsAboveZeroAreAskedAgain) {
  simulator->SetMode("W", sim::Mode::kSilent);
  Request(0);
  EXPECT_EQ(Tick(ostrel::DecodeM63Answer), 3);
  EXPECT_EQ(State(), 0);
  Request(2, 5);  // the М63's protocol has no command 2: it fails at once
  EXPECT_EQ(Tick(ostrel::DecodeM63Answer), 3);
  int32_t command = -1, parameter = 0;
  // Pumps the line until the queued exchange is no longer under way (state 1), for at most five
  // seconds of pumped time.
  pumps.RunUntil([&] { return State() != 1; }, std::chrono::seconds(5));
  devices->_dvGetPerformedCommand(record.Complex, command, parameter);
  EXPECT_EQ(command, 2);
  EXPECT_EQ(parameter, 5);
}

// A direction frame with no digits is a bad answer: the result is 3 and the exchange is dismissed.
// LastStatus keeps 2, because no reed state is stored from this answer.
TEST_F(M63Test, AFrameWithoutItsNumberIsABadAnswer) {
  record.LastStatus = 2;
  QString error;
  ASSERT_TRUE(simulator->Set("W", "answer.0.1", "\"#\\r\"", &error));
  EXPECT_EQ(Measure(ostrel::DecodeM63Answer), 3);
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(record.LastStatus, 2);
}

}  // namespace
