// The БАР1 pressure meter: its frames, and its poll against the simulated
// meter on an in-memory line.
#include <gtest/gtest.h>

#include "station/instruments/bar1/bar1.h"
#include "station/instruments/itv_poll.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using namespace ostrel;
using meteo_test::MeteoLine;

// The cases pin both limits: 650.0 and 1100.0 are good, while 649.99 and 1100.01 are doubtful.
// Lowercase hex digits read the same as uppercase ones. A truncated frame is doubtful with
// pressure 0, and an empty frame is invalid.
TEST(Bar1Frame, PressureStatusAndTheDoubtfulLimits) {
  struct Case {
    const char* frame;
    BaroReading::Kind kind;
    float pressure;
  } cases[] = {
      {"#00186A0\r", BaroReading::kGood, 1000.0F},
      {"#000FDE7\r", BaroReading::kDoubtful, 649.99F},  // just below 650
      {"#000FDE8\r", BaroReading::kGood, 650.0F},
      {"#001ADB0\r", BaroReading::kGood, 1100.0F},
      {"#001ADB1\r", BaroReading::kDoubtful, 1100.01F},
      {"#00186a0\r", BaroReading::kGood, 1000.0F},
      {"#10186A0\r", BaroReading::kInvalid, 1000.0F},  // the meter says the reading is not valid
      {"#0", BaroReading::kDoubtful, 0.0F},
      {"", BaroReading::kInvalid, 0.0F},
  };
  for (const Case& c : cases) {
    const BaroReading r = ReadBaroFrame(c.frame);
    EXPECT_EQ(r.kind, c.kind) << c.frame;
    EXPECT_FLOAT_EQ(r.Pressure, c.pressure) << c.frame;
  }
}

// A БАР1 pressure meter on the simulated line, polled every 30 seconds. Its protocol file is
// written in SetUp from pause1_, so a derived fixture must set pause1_ before SetUp runs.
class Bar1Poll : public ::testing::Test {
 protected:
  void SetUp() override {
    line.WriteKom(QStringLiteral("BAR_M.KOM"), meteo_test::KomFile(31, QStringLiteral("P?¶"),
                                                                  QStringLiteral("#XXXXXXX¶"), pause1_));
    QString error;
    // The simulator starts with pressure 1000.4, which the first poll is expected to hand over.
    ASSERT_TRUE(line.Start(QStringLiteral("[meter BAR]\nprotocol = BAR_M.KOM\ntype = bar1\ndelay = 60\npressure = "
                                          "1000.4\n"),
                           &error))
        << error.toStdString();
    ItvMeterRecord& bar = st.Meters.BaroMeter;
    bar.ParamName = QStringLiteral("Давление на ОПН");
    bar.MeterType[0] = kBar1;
    bar.Complex[0] = line.Load(QStringLiteral("BAR_M.KOM"));
    ASSERT_NE(bar.Complex[0], 0);
    bar.ActiveSlot = 1;
    bar.LinkOk = true;
    bar.PollPeriod = 30;
    // The counter is already at the period, so the first pass of PollBaroMeters sends a request.
    bar.PollCounter = 30;  // ask at once
  }
  // Advances the line by `seconds` of simulated time, running PollBaroMeters along the way.
  void Poll(int seconds) {
    line.Seconds(seconds, [this] { PollBaroMeters(st); });
  }
  void Set(const char* key, const char* value) {
    QString error;
    ASSERT_TRUE(line.simulator->Set(QStringLiteral("BAR"), QLatin1String(key), QLatin1String(value), &error));
  }

  int pause1_ = 500;
  MeteoLine line;
  Station& st = line.st;
};

// The first request goes out at once. A changed pressure stays unseen for 29 more seconds and
// arrives with the second request, two seconds later.
TEST_F(Bar1Poll, APressureReachesTheProcessingEveryPollPeriod) {
  Poll(2);
  EXPECT_FLOAT_EQ(st.CurrentValues.StationPressure, 1000.4F);
  EXPECT_NE(st.CurrentValues.QnhHpa, 0.0F);
  Set("pressure", "1002.5");
  Poll(29);
  EXPECT_FLOAT_EQ(st.CurrentValues.StationPressure, 1000.4F);  // not asked yet
  Poll(2);
  EXPECT_FLOAT_EQ(st.CurrentValues.StationPressure, 1002.5F);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("BAR")), 2);
  EXPECT_TRUE(st.Meters.BaroMeter.LinkOk);
}

// A doubtful answer is re-asked at once, so four of them lose the meter within six seconds, with
// status colour 14, no beeps and an opaque label. A good answer afterwards restores the link,
// journals the restoration, and clears the opacity.
TEST_F(Bar1Poll, ADoubtfulPressureIsToldAsAFaultOfTheReadingsAndItsReturnAsTheirRestoration) {
  Set("pressure", "640");
  Poll(6);  // a doubtful answer is asked again at once: four of them lose the meter
  EXPECT_FALSE(st.Meters.BaroMeter.LinkOk);
  EXPECT_EQ(st.CurrentValues.StationPressure, -1000.0F);  // never handed over
  EXPECT_TRUE(st.Services.StatusText().endsWith(QStringLiteral(" Сбой в показаниях измерителя Давление на ОПН")));
  EXPECT_EQ(st.Services.StatusColour(), 14);
  EXPECT_EQ(line.fixture.beeper.beeps, 0);
  EXPECT_TRUE(st.Labels.L_BAR.Opaque);

  Set("pressure", "1001");
  Poll(32);
  EXPECT_TRUE(st.Meters.BaroMeter.LinkOk);
  EXPECT_FLOAT_EQ(st.CurrentValues.StationPressure, 1001.0F);
  EXPECT_EQ(line.Journal(),
            (QStringList{QStringLiteral(" Сбой в показаниях измерителя: Давление на ОПН"),
                         QStringLiteral(" Восстановлены показания измерителя: Давление на ОПН")}));
  EXPECT_FALSE(st.Labels.L_BAR.Opaque);
}

// An invalid-status reading is reported with two beeps. A silent meter is then lost without adding
// to that count.
TEST_F(Bar1Poll, ASilentMeterIsLostWithoutBeepsAndAnInvalidReadingIsToldWithThem) {
  Set("fault", "status 1");
  Poll(2);
  EXPECT_EQ(st.Services.StatusText(), QStringLiteral("Текущие показания барометра недостоверны"));
  EXPECT_EQ(line.fixture.beeper.beeps, 2);

  Set("fault", "silent");
  Poll(40);
  EXPECT_FALSE(st.Meters.BaroMeter.LinkOk);
  EXPECT_TRUE(st.Services.StatusText().endsWith(QStringLiteral(" Потеряна связь с измерителем Давление на ОПН")));
  EXPECT_EQ(line.fixture.beeper.beeps, 2);  // the pressure meter's loss has no beeps
  EXPECT_EQ(line.Journal(), QStringList{QStringLiteral(" Потеряна связь с измерителем: Давление на ОПН")});
}

// The constructor runs before SetUp, so the protocol file is written with the ten-minute pause.
class Bar1HungExchange : public Bar1Poll {
 protected:
  Bar1HungExchange() { pause1_ = 600000; }  // a frame that waits ten minutes for its answer
};

// The first request is still under way at 30 seconds, is dismissed there, and counts as one bad
// answer. The meter keeps its link until four such dismissals have passed.
TEST_F(Bar1HungExchange, IsDismissedAtTheNextRequestTimeAndCountsAsABadAnswer) {
  Set("fault", "silent");
  Poll(1);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("BAR")), 1);
  // A poll period after the request the exchange, still under way, is
  // dismissed and asked again; four of them lose the meter.
  Poll(30);
  EXPECT_TRUE(st.Meters.BaroMeter.LinkOk);
  Poll(4 * 30 + 2);
  EXPECT_FALSE(st.Meters.BaroMeter.LinkOk);
  EXPECT_EQ(line.Journal(), QStringList{QStringLiteral(" Потеряна связь с измерителем: Давление на ОПН")});
}

}  // namespace
