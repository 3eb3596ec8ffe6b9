// The ФИ-1 decoder: its frames and calibrations as a table, the switch
// answers it drops, what it shows and the frames it refuses, through the
// exchange engine on an in-memory line.
#include "station/instruments/fi1/fi1.h"

#include <gtest/gtest.h>

#include <cmath>

#include "station/instruments/meter_types.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

// leftJustified pads the frame with blanks to 32 characters and does not cut longer text, so ""
// becomes 32 blanks.
QByteArray Blank(QByteArray frame) { return frame.leftJustified(32, ' '); }

TEST(Fi1Frames, TransmittanceBaseAndMor) {
  // −599.1464547 / ln 0.5 is the MOR for a transmittance of 0.5 on the long base, ≈ 864.39
  // (checked at the end); the short base gives a fifth of it.
  const float longHalf = static_cast<float>(-599.1464547 / std::log(0.5));
  struct Case {
    const char* what;
    const char* frame0;
    const char* frame1;
    // The transmittance is a1·t² + b1·t; in the quadratic case t = 1 gives 0.25 + 0.25 = 0.5.
    // Result 2 is a value, 3 is a bad answer.
    float a1, b1;  // transmittance calibration (C1 0)
    int16_t result;
    float tau, base, mor;
    bool computed;
  } cases[] = {
      {"half on the long base", "T0.5\r", "B0\r", 0, 1, 2, 0.5F, 0, longHalf, true},
      {"half on the short base", "T0.5\r", "B5\r", 0, 1, 2, 0.5F, 5, longHalf / 5, true},
      {"base value 3 is the long base", "T0.5\r", "B3\r", 0, 1, 2, 0.5F, 0, longHalf, true},
      {"base value above 3 is the short base", "T0.5\r", "B3.0001\r", 0, 1, 2, 0.5F, 5, longHalf / 5, true},
      {"clear air", "T1\r", "B0\r", 0, 1, 2, 1, 0, 9999, false},
      {"above one", "T1.2\r", "B5\r", 0, 1, 2, 1.2F, 5, 9999, false},
      {"opaque", "T0\r", "B0\r", 0, 1, 2, 0, 0, 1.0E-07F, false},
      {"below zero", "T-0.1\r", "B0\r", 0, 1, 2, -0.1F, 0, 1.0E-07F, false},
      {"a quadratic calibration", "T1\r", "B0\r", 0.25F, 0.25F, 2, 0.5F, 0, longHalf, true},
      {"blanks skipped", "T 0. 5\r", "B 5\r", 0, 1, 2, 0.5F, 5, longHalf / 5, true},
      {"an empty transmittance frame", "T\r", "B0\r", 0, 1, 3, 0, 0, 0, false},
      {"no answer at all", "", "", 0, 1, 3, 0, 0, 0, false},
      {"an empty base frame", "T0.5\r", "", 0, 1, 3, 0, 0, 0, false},
      {"garbled", "T?,5\r", "B0\r", 0, 1, 3, 0, 0, 0, false},
      {"beyond a Single", "T1e39\r", "B0\r", 0, 1, 3, 0, 0, 0, false},
      {"a calibration beyond a Single", "T1e20\r", "B0\r", 1, 0, 3, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ostrel::MeterRecord r;
    r.CoefA1 = c.a1;
    r.CoefB1 = c.b1;
    const ostrel::Fi1Answer a = ostrel::DecodeFi1Frames(Blank(c.frame0), Blank(c.frame1), r);
    EXPECT_EQ(a.Result, c.result);
    // For a bad answer only the result code is checked; the other fields are not compared.
    if (c.result != 2) continue;
    EXPECT_FLOAT_EQ(a.Transmittance, c.tau);
    EXPECT_FLOAT_EQ(a.BaseFlag, c.base);
    EXPECT_FLOAT_EQ(a.Mor, c.mor);
    EXPECT_EQ(a.MorComputed, c.computed);
  }
  EXPECT_NEAR(longHalf, 864.39, 0.005);
}

// In the fixture, meter F answers command 0 with a transmittance frame and a base frame, and
// answers each of command 1's six frames with "*OK*".
class Fi1Test : public testing_support::MeterTickTest {
 protected:
  void SetUp() override {
    QString scenario = QStringLiteral(
        "[meter F]\nprotocol = MDV1M.KOM\nanswer.0.0 = \"T0.500000\\r\"\nanswer.0.1 = \"B0\\r\"\n");
    for (int f = 0; f < 6; ++f) scenario += QStringLiteral("answer.1.%1 = \"*OK*\"\n").arg(f);
    Start(scenario, QStringLiteral("MDV1M.KOM"));
    record.MeterName = QStringLiteral("МДВ 125 Основной.");
  }
  // This replaces one of command 0's answer frames in the running simulator, so the next
  // measurement reads the new text.
  void Answer(int frame, const QString& text) {
    QString error;
    ASSERT_TRUE(simulator->Set("F", QStringLiteral("answer.0.%1").arg(frame), text, &error)) << error.toStdString();
  }
  testing_support::RecordingMorWindows windows;
};

TEST_F(Fi1Test, AGoodAnswerGivesMorAndBaseAndMarksTheMorFresh) {
  // The freshness counter starts at 3 so that a good answer can be seen to raise it to 30.
  station().FreshnessCounters[ostrel::FreshMor] = 3;
  EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 2);
  EXPECT_NEAR(out.Value1, 864.39, 0.005);
  EXPECT_FLOAT_EQ(out.Value2, 0);
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(station().FreshnessCounters[ostrel::FreshMor], 30);
  EXPECT_TRUE(Journal().isEmpty());
  EXPECT_TRUE(statusLine.texts.isEmpty());
  // The Mor group's entry for kFi1 in the meter-type table must point at this decoder.
  EXPECT_EQ(ostrel::FindMeterType(ostrel::MeterGroup::Mor, ostrel::kFi1)->Decode, &ostrel::DecodeFi1Answer);
}

TEST_F(Fi1Test, AnAnswerWithoutItsNumbersIsABadAnswerNeverAValue) {
  station().FreshnessCounters[ostrel::FreshMor] = 3;
  // A value of −1 set beforehand shows that no bad answer writes Value1.
  out.Value1 = -1;
  for (const char* frame0 : {"\"T\\r\"", "\"T  \\r\"", "\"T-\\r\""}) {
    Answer(0, QString::fromLatin1(frame0));
    EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 3);
    EXPECT_EQ(State(), 0);
  }
  EXPECT_FLOAT_EQ(out.Value1, -1);
  EXPECT_EQ(station().FreshnessCounters[ostrel::FreshMor], 3);
  EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(Fi1Test, SwitchAnswersAndFailuresAreDroppedAndTheNextRequestLookedAt) {
  Request(ostrel::kCommandMorSwitch, 2);
  // A measurement (command 0) is queued behind the switch, so the next tick after the switch finds
  // a request to decode.
  devices->_dvAddRequest(record.Complex, 0, 0);
  // The switch answer is dropped; the measurement behind it is under way.
  EXPECT_EQ(Tick(ostrel::DecodeFi1Answer), 1);
  // This waits for up to five seconds until the state leaves 1, that is, until the measurement's
  // exchange has finished.
  pumps.RunUntil([&] { return State() != 1; }, std::chrono::seconds(5));
  EXPECT_EQ(Tick(ostrel::DecodeFi1Answer), 2);
  // The switch command sent the frames of its mask.
  QStringList sent;
  for (const auto& r : simulator->Requests())
    if (r.command == 1) sent << QString::fromLatin1(r.bytes.trimmed());
  EXPECT_EQ(sent, (QStringList{"M0", "R1", "M2"}));

  // With the meter silent, the switch gets no answer and returns 0, and the following measurement
  // returns 3.
  simulator->SetMode("F", sim::Mode::kSilent);
  Request(ostrel::kCommandMorSwitch, 0);
  EXPECT_EQ(Tick(ostrel::DecodeFi1Answer), 0);  // a failed switch is no bad answer
  Request(0);
  EXPECT_EQ(Tick(ostrel::DecodeFi1Answer), 3);
  EXPECT_EQ(State(), 0);
}

TEST_F(Fi1Test, TheControlWindowShowsTheMeterInUseTheServiceWindowBoth) {
  station().MeterWindowSinks.MeterDialogIndex = 1;
  // One recorder serves both windows, so the control window's calls and the service window's calls
  // arrive in one list, control first.
  station().MeterWindowSinks.MorControl = &windows;
  station().MeterWindowSinks.MorService = &windows;
  EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 2);
  EXPECT_EQ(windows.calls,
            (QStringList{"Label2 50.", "lDiv(0) 50.", "lind(1) Измеритель исправен #008000", "Label4 864.39",
                         "Label3 ОД", "lDiv(1) 864.39", "lDiv(2) ОД", "lind(1) Измеритель исправен #008000"}));
  // The reserve meter while the main one is in use: the service window only.
  windows.calls.clear();
  slot = 2;
  // With the short base the MOR is 864.39 / 5 ≈ 172.88, and the reserve writes lDiv(3) to lDiv(5)
  // where the main meter wrote lDiv(0) to lDiv(2).
  Answer(1, "\"B5\\r\"");
  EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 2);
  EXPECT_EQ(windows.calls, (QStringList{"lDiv(3) 50.", "lind(2) Измеритель исправен #008000", "lDiv(4) 172.88",
                                        "lDiv(5) ОБ", "lind(2) Измеритель исправен #008000"}));
  // Another point: nothing.
  windows.calls.clear();
  // With place 0 the answer is still decoded, but neither window is told.
  place = 0;
  Measure(ostrel::DecodeFi1Answer);
  EXPECT_TRUE(windows.calls.isEmpty());
}

}  // namespace
