// The soil temperature sensors: their frames and limits, and the driver's
// two polls against simulated sensors on an in-memory line.
#include <gtest/gtest.h>

#include <QDir>

#include "station/instruments/soil/soil_answer.h"
#include "station/instruments/soil_sensors.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using namespace ostrel;
using meteo_test::MeteoLine;

// Each case runs one frame through the format A or format B reader. Only frames read as kRaw also
// have their number checked, and every good frame in the table carries the same value, 100. Every
// format-B case expects FrameOk true, even the faulty ones, while each faulty format-A case
// expects it false.
TEST(SoilFrame, FormatsAAndB) {
  using K = SoilFrameReading;
  // One frame, the reader it goes to, the kind that reader must report and the FrameOk flag it
  // must set.
  struct Case {
    const char* frame;
    bool formatA;
    K::Kind kind;
    bool frameOk;
  } cases[] = {
      {"\\0001661147<8000079\r", true, K::kRaw, true},
      {"\\0001661147<8000078\r", true, K::kBad, false},   // checksum
      {"\\00016612?7<800007?\r", true, K::kBad, false},   // not a value frame
      {"\\00016611????????8<\r", true, K::kBad, false},   // no value
      {":010442C80000F1\r", false, K::kRaw, true},
      {":010442C80000F2\r", false, K::kBad, true},        // checksum
      {":0104FFFFFFFFFF\r", false, K::kBad, true},        // no value
      {":0104G2C8000033\r", false, K::kFrameFault, true}, // the marker is no hexadecimal byte
      {":00", false, K::kFrameFault, true},  // too short for its marker
  };
  for (const Case& c : cases) {
    // formatA picks ReadSoilFrameA; every other case goes to ReadSoilFrameB.
    const SoilFrameReading r = c.formatA ? ReadSoilFrameA(c.frame) : ReadSoilFrameB(c.frame);
    EXPECT_EQ(r.kind, c.kind) << c.frame;
    EXPECT_EQ(r.FrameOk, c.frameOk) << c.frame;
    if (r.kind == K::kRaw) {
      EXPECT_FLOAT_EQ(r.Raw, 100.0F) << c.frame;
    }
  }
}

// Both ends of the range, -50 and 100, are accepted, and a hundredth beyond either end is refused.
TEST(SoilFrame, TheTemperatureLimitsAreIncluded) {
  EXPECT_TRUE(SoilTemperatureAccepted(-50.0F));
  EXPECT_TRUE(SoilTemperatureAccepted(100.0F));
  EXPECT_TRUE(SoilTemperatureAccepted(0.0F));
  EXPECT_FALSE(SoilTemperatureAccepted(-50.01F));
  EXPECT_FALSE(SoilTemperatureAccepted(100.01F));
}

// Sensors 1 (3.25 °C), 2 (1.8 °C) and 3 (-2.5 °C), Pt100s, on one line.
class SoilPoll : public ::testing::Test {
 protected:
  // A typeItv of 0 picks the older answer and format, and any other value picks the newer ones, so
  // the simulated sensors and the driver use the same frames. Each KOM file is written before the
  // line starts, because Load reads it afterwards. extra is appended to the scenario for further
  // meter sections.
  void Start(int typeItv = 0, const QString& extra = {}) {
    st.Settings.TypeItv = static_cast<int16_t>(typeItv);
    const QString answer = typeItv == 0 ? meteo_test::OlderValueAnswer() : meteo_test::NewerValueAnswer();
    const QString format = typeItv == 0 ? QStringLiteral("older") : QStringLiteral("newer");
    QString scenario;
    // Index 0 stays empty because the sensors are numbered 1 to 3, as are the SoilState arrays
    // filled below.
    const char* temperatures[] = {"", "3.25", "1.8", "-2.5"};
    for (int i = 1; i <= 3; ++i) {
      line.WriteKom(QStringLiteral("Datch%1.KOM").arg(i),
                    meteo_test::KomFile(33, QStringLiteral("\\0001S%1¶").arg(i), answer));
      // Each section names its own KOM file, which ties simulated meter S<i> to Datch<i>.KOM.
      scenario += QStringLiteral("[meter S%1]\nprotocol = Datch%1.KOM\ntype = soil\nformat = %2\ntemperature = %3\n"
                                 "delay = 30\n")
                      .arg(i)
                      .arg(format, QLatin1String(temperatures[i]));
    }
    QString error;
    // A fatal failure here returns from Start only, not from the test that called it.
    ASSERT_TRUE(line.Start(scenario + extra, &error)) << error.toStdString();
    SoilState& soil = st.Soil;
    // The sensors are switched on, given coefficients and enabled only after the line has started.
    soil.SoilSensorsOn = true;
    for (int i = 1; i <= 3; ++i) {
      const auto k = static_cast<size_t>(i);
      soil.SoilA[k] = 3.9083e-3F;
      soil.SoilB[k] = -5.775e-7F;
      soil.SoilC[k] = -4.183e-12F;
      soil.SoilR0[k] = 100;
      // The complex handle comes from loading the sensor's KOM file, and 0 means the load failed.
      soil.SoilSensorComplex[k] = line.Load(QStringLiteral("Datch%1.KOM").arg(i));
      ASSERT_NE(soil.SoilSensorComplex[k], 0);
      soil.SoilSensorEnabled[k] = true;
    }
  }
  void Tick(int seconds) {
    // Each simulated second runs OprosPochvaFirstDatch once, so Tick(n) is n polls.
    line.Seconds(seconds, [this] { OprosPochvaFirstDatch(st); });
  }
  // Up to the tick after the first requests (tick 61).
  void FirstValues() { Tick(62); }
  QStringList Trace() const {
    // Without the flush, the trace lines of the last second would be missing from the file read
    // next.
    st.Trace.Flush();  // the lines of the last second
    return line.DayFile(QStringLiteral("test.csv"));
  }
  int TraceCount(const QString& text) const {
    int n = 0;
    // Matching on the end of each line skips whatever the trace puts before the text.
    for (const QString& l : Trace()) n += l.endsWith(text) ? 1 : 0;
    return n;
  }

  MeteoLine line;
  // A reference into line, so it must stay declared after line.
  Station& st = line.st;
};

// The timeline is: no request through tick 60, the first request to sensors 1 and 2 on tick 61,
// their values on tick 62 and the next request on tick 122. This poll never asks sensor 3.
TEST_F(SoilPoll, SensorsOneAndTwoAreAskedEverySixtyFirstTickAndWriteTheirDayFiles) {
  Start();
  Tick(60);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S1")), 0);
  Tick(1);  // tick 61
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S1")), 1);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S2")), 1);
  // Until its answer is read, the sensor shows dashes.
  EXPECT_EQ(st.Screen.Soil.PochDatch[1], QStringLiteral("---"));
  Tick(1);
  const SoilState& soil = st.Soil;
  const SoilPageLooks& page = st.Screen.Soil;
  EXPECT_EQ(page.PochDatch[1], QStringLiteral("3.25"));
  EXPECT_FLOAT_EQ(soil.SoilValue[1], 3.25F);
  // Values are shown with two decimals, so 1.8 becomes "1.80".
  EXPECT_EQ(page.PochDatch[2], QStringLiteral("1.80"));
  EXPECT_FLOAT_EQ(soil.SoilValue[2], 1.8F);
  // The first value starts the extremes: the same number three times.
  EXPECT_EQ(line.DayFile(QStringLiteral("Tg0.DAT")), QStringList{QStringLiteral("09:01:02 3.25 3.25 3.25")});
  // Sensor 2's file has two numbers after the time, while sensor 1's Tg0.DAT has three.
  EXPECT_EQ(line.DayFile(QStringLiteral("Ta2.DAT")), QStringList{QStringLiteral("09:01:02 1.80 1.80")});
  EXPECT_EQ(TraceCount(QStringLiteral(";;;OprosPochvaFirstDatch Tg0.DAT ok")), 1);
  EXPECT_EQ(TraceCount(QStringLiteral(";;;OprosPochvaFirstDatch Tg2.DAT ok")), 1);
  // Norm exit is traced once per tick, and 62 ticks have run so far.
  EXPECT_EQ(TraceCount(QStringLiteral(";;;OprosPochvaFirstDatch Norm exit")), 62);

  // Sensor 1 warms up: the maximum follows, the minimum stays.
  QString error;
  // The new temperature is only seen at the next request, 61 ticks later.
  ASSERT_TRUE(line.simulator->Set(QStringLiteral("S1"), QStringLiteral("temperature"), QStringLiteral("4.1"), &error));
  Tick(61);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S1")), 2);  // tick 122
  EXPECT_EQ(page.PochDatchMax, QStringLiteral("4.10"));
  EXPECT_EQ(page.PochDatchMin, QStringLiteral("3.25"));
  // The new line carries 4.10 twice and the kept 3.25 once.
  EXPECT_EQ(line.DayFile(QStringLiteral("Tg0.DAT")).last(), QStringLiteral("09:02:03 4.10 3.25 4.10"));
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S3")), 0);  // the others are the minute's
}

// 200 ticks hold requests on ticks 61, 122 and 183. Enabled sensor 1 is asked three times, and
// disabled sensor 2 is never asked and keeps its dashes.
TEST_F(SoilPoll, SensorsNotInUseAreNeverAsked) {
  Start();
  st.Soil.SoilSensorEnabled[2] = false;
  Tick(200);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S1")), 3);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S2")), 0);
  EXPECT_EQ(st.Screen.Soil.PochDatch[2], QStringLiteral("---"));
}

// A zero A coefficient is refused once the answer is in. The sensor is disabled, its value is set
// to -1000 and one dialog is shown. It is not asked again on tick 122, while sensor 2 carries on.
TEST_F(SoilPoll, WrongCoefficientsSwitchTheSensorOffAndTellTheObserver) {
  Start();
  st.Soil.SoilA[1] = 0;
  FirstValues();
  EXPECT_FALSE(st.Soil.SoilSensorEnabled[1]);
  EXPECT_EQ(st.Screen.Soil.PochDatch[1], QStringLiteral("---"));
  EXPECT_EQ(st.Soil.SoilValue[1], -1000.0F);
  EXPECT_EQ(line.fixture.dialogs.Texts(),
            QStringList{QStringLiteral(
                "Для датчика почвы №1 записанны неверные коэффициенты. Датчик исключается из конфигурации.")});
  EXPECT_EQ(st.Screen.Soil.PochDatch[2], QStringLiteral("1.80"));  // the other sensor goes on
  Tick(61);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S1")), 1);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S2")), 2);
}

TEST_F(SoilPoll, AFaultWritingTg0DatKeepsSensorTwosReadingOfTheTick) {
  Start();
  // A folder where the file should be: the line cannot be written.
  QDir().mkpath(st.Folders.FsPath(DayFolder(st.Settings.ArchiveRoot, st.Times.NowTime.date()) + "Tg0.DAT"));
  FirstValues();
  EXPECT_EQ(st.Screen.Soil.PochDatch[1], QStringLiteral("3.25"));
  EXPECT_EQ(st.Screen.Soil.PochDatch[2], QStringLiteral("1.80"));
  EXPECT_FLOAT_EQ(st.Soil.SoilValue[2], 1.8F);
  EXPECT_EQ(line.DayFile(QStringLiteral("Ta2.DAT")), QStringList{QStringLiteral("09:01:02 1.80 1.80")});
  EXPECT_EQ(TraceCount(QStringLiteral(";;;OprosPochvaFirstDatch ERR exit")), 1);
  // Sensor 2 is still read, shown and written on the failing tick, and that tick ends through the
  // ERR exit.
  EXPECT_EQ(st.Soil.SoilRequestTicks, 0);  // the tick with the fault leaves the request count alone
}

// A missing value and a bad checksum both give dashes and -1000. They leave the maximum, the day
// file, the status colour and the journal untouched.
TEST_F(SoilPoll, BadAnswersShowDashesWithoutAMessage) {
  Start();
  QString error;
  ASSERT_TRUE(line.simulator->Set(QStringLiteral("S1"), QStringLiteral("fault"), QStringLiteral("novalue"), &error));
  ASSERT_TRUE(line.simulator->Set(QStringLiteral("S2"), QStringLiteral("fault"), QStringLiteral("checksum"), &error));
  FirstValues();
  EXPECT_EQ(st.Screen.Soil.PochDatch[1], QStringLiteral("---"));
  EXPECT_EQ(st.Screen.Soil.PochDatch[2], QStringLiteral("---"));
  EXPECT_EQ(st.Soil.SoilValue[1], -1000.0F);
  EXPECT_EQ(st.Soil.Tg0Max, -1000.0F);
  EXPECT_TRUE(line.DayFile(QStringLiteral("Tg0.DAT")).isEmpty());
  EXPECT_EQ(st.Services.StatusColour(), -1);
  EXPECT_TRUE(line.Journal().isEmpty());
}

// The first call sends the request, the next reads the answer and sends none, and the third asks
// again, so sensor 3 shows a new value every second minute. This poll never asks sensor 1.
TEST_F(SoilPoll, TheOtherSensorsShowANewValueEverySecondMinute) {
  Start();
  // One minute: a single call of the poll, then 59 seconds that run nothing.
  auto pass = [this] {
    line.Second([this] { OprosPochvaDatchAll(st); });
    line.Seconds(59, [] {});
  };
  pass();  // no command: a request
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S3")), 1);
  EXPECT_EQ(st.Screen.Soil.PochDatch[3], QStringLiteral("---"));
  pass();  // its answer, no request
  EXPECT_EQ(st.Screen.Soil.PochDatch[3], QStringLiteral("-2.50"));
  EXPECT_FLOAT_EQ(st.Soil.SoilValue[3], -2.5F);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S3")), 1);
  pass();
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S3")), 2);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("S1")), 0);
}

TEST_F(SoilPoll, AFrameThatCannotBeReadIsReportedAsAFrameFault) {
  // Format B; sensor 4 answers a frame whose bytes add up but whose marker
  // is no hexadecimal byte.
  line.WriteKom(QStringLiteral("Datch4.KOM"), meteo_test::KomFile(33, QStringLiteral("\\0001S4¶"),
                                                                  meteo_test::NewerValueAnswer()));
  // Start(1) picks the newer format. The extra section fixes sensor 4's answer to the one frame,
  // and sensor 4 is set up by hand after Start because Start covers sensors 1 to 3 only.
  Start(1, QStringLiteral("[meter S4]\nprotocol = Datch4.KOM\nanswer.0.0 = \":0104G2C8000033\\r\"\n"));
  st.Soil.SoilSensorComplex[4] = line.Load(QStringLiteral("Datch4.KOM"));
  st.Soil.SoilSensorEnabled[4] = true;
  st.Soil.SoilA[4] = 3.9083e-3F;
  st.Soil.SoilR0[4] = 100;
  // The first call sends the request, and the second reads the bad frame.
  for (int i = 0; i < 2; ++i) line.Second([this] { OprosPochvaDatchAll(st); });
  const QString text = QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ИТВ!!!!");
  // The frame fault goes to the journal and the status line, in colour 14, with the checksum text
  // and without a beep.
  EXPECT_EQ(line.Journal(), QStringList{text});
  EXPECT_EQ(st.Services.StatusText(), QStringLiteral("09:00:02  ") + text);
  EXPECT_EQ(st.Services.StatusColour(), 14);
  EXPECT_EQ(line.fixture.beeper.beeps, 0);
  EXPECT_EQ(st.Screen.Soil.PochDatch[4], QStringLiteral("---"));
  EXPECT_EQ(st.Screen.Soil.PochDatch[3], QStringLiteral("-2.50"));  // format B of the simulated sensor
}

}  // namespace
