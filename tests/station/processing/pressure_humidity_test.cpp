#include "station/processing/pressure_humidity.h"

#include <QFile>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/palette.h"
#include "station/model/synop_meter_sink.h"
#include "station/processing/samples.h"
#include "station/model/value_texts.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// (Heigh_Bar - height of the threshold) x 0.034164.
float Term(double barometer, double threshold) { return float((barometer - threshold) * 0.034164); }

TEST(PressureValuesOf, QfeAtEachThresholdAndQnhOfTheEndInUse) {
  const std::array<float, 3> k = {0, Term(200, 190), Term(200, 210)};
  PressureValues v = PressureValuesOf(1000.0F, 15.0F, k, 0, 190);
  EXPECT_NEAR(v.QfeHpa1, 1001.19, 0.005);
  EXPECT_NEAR(v.QnhHpa, 1024.00, 0.005);
  EXPECT_LT(v.QfeHpa2, 1000);  // the higher threshold
  // No temperature: the column of air at 20 °C.
  v = PressureValuesOf(1000.0F, -1000.0F, k, 0, 190);
  EXPECT_FLOAT_EQ(v.QfeHpa1, float((1 + double(k[1]) / 293.15) * 1000));
  // Runway end 2 in use: its own QFE and height.
  const PressureValues v2 = PressureValuesOf(1000.0F, 15.0F, k, 1, 210);
  EXPECT_EQ(v2.QfeHpa2, PressureValuesOf(1000.0F, 15.0F, k, 0, 190).QfeHpa2);
  EXPECT_NEAR(v2.QnhHpa, v.QnhHpa, 0.1);  // one sea level from either threshold
  // A threshold at the barometer's height: QFE is the station pressure.
  const PressureValues v0 = PressureValuesOf(995.5F, 15.0F, {0, 0, 0}, 0, 200);
  EXPECT_EQ(v0.QfeHpa1, 995.5F);
  EXPECT_EQ(v0.QfeHpa2, 995.5F);
  EXPECT_GT(v0.QnhHpa, 1019);
}

TEST(PressureCaptions, HectopascalsWithMillimetres) {
  // The millimetres from the hPa before rounding: 1013.15 hPa shows as
  // 1013.2, its 759.92 mm as 759.9 (1013.2 hPa would give 760.0).
  EXPECT_EQ(QnhCaption(1013.15F), QStringLiteral("1013.2 гПа (759.9мм)"));
  EXPECT_EQ(QnhCaption(1013.2F), QStringLiteral("1013.2 гПа (760.0мм)"));
  EXPECT_EQ(QnhCaption(1024.0F), QStringLiteral("1024.0 гПа (768.1мм)"));
  EXPECT_EQ(QfeCaption(745.26F), QStringLiteral("745.3 гПа (559.0мм)"));
  EXPECT_EQ(QfeCaption(1001.1856F), QStringLiteral("1001.2 гПа (751.0мм)"));
  EXPECT_EQ(PressureCaption(998.04F), QStringLiteral("998.0"));
  EXPECT_EQ(TemperatureCaption(-0.04F), QStringLiteral("-0.0"));
  EXPECT_EQ(HumidityCaption(7), QStringLiteral("7"));
}

TEST(HumidityPercent, ClampedRoundedToOneDecimalThenHalvesToEven) {
  const std::pair<float, int16_t> cases[] = {{104, 100}, {3, 5}, {54.5F, 54}, {55.5F, 56}, {54.46F, 54},
                                             {54.96F, 55}, {100, 100}, {5, 5}};
  for (const auto& [in, out] : cases) EXPECT_EQ(HumidityPercent(in), out) << in;
}

TEST(DewPoint, MagnusInverseAndVapour) {
  const auto dp = DewPointOf(20.0F, 50);
  ASSERT_TRUE(dp);
  EXPECT_NEAR(*dp, 9.26, 0.005);
  EXPECT_EQ(TemperatureCaption(*dp), QStringLiteral("9.3"));
  const float e = VapourPressure(*dp);
  EXPECT_NEAR(e, 11.67, 0.005);
  // The absolute humidity in air of 20 °C (not at the dew point).
  EXPECT_NEAR(AbsoluteHumidity(e, 20.0F), 8.64, 0.005);
  EXPECT_NEAR(*DewPointOf(15.0F, 100), 15.0F, 1e-4);
  // No dew point where the formula has none.
  EXPECT_FALSE(DewPointOf(-241.3F, 50));
  EXPECT_FALSE(DewPointOf(-300.0F, 50));
}

class PressureHumidityTest : public ::testing::Test {
 protected:
  PressureHumidityTest() {
    Station& s = S();
    ResetCurrentValues(s.CurrentValues);
    s.MainIniPath = f.Path(QStringLiteral("Velk2_N.ini"));
    s.Settings.BarometerElevation = 200;
    s.Settings.ThresholdElevations = {0, Term(200, 190), Term(200, 210)};
    WriteIni("[VELK_ALL]\r\nHeigh_Bar=200\r\nHeigh1=190\r\nHeigh2=210\r\n");
    s.Minute.VapourNote = QStringLiteral(" ПР.E=11.50");
  }
  Station& S() { return *f.station; }
  void WriteIni(const char* text) {
    QFile file(f.Path(QStringLiteral("Velk2_N.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  testing_support::StationFixture f;
};

TEST_F(PressureHumidityTest, PressureWithTemperatureAndCaptionsWhenShown) {
  ComputeHumidityValues(S(), 0, 15.0F, false);
  ComputePressureValues(S(), 1000.0F, true);
  const CurrentValuesRecord& cv = S().CurrentValues;
  EXPECT_EQ(cv.StationPressure, 1000.0F);
  EXPECT_NEAR(cv.QfeHpa1, 1001.19, 0.005);
  EXPECT_NEAR(cv.QnhHpa, 1024.00, 0.005);
  EXPECT_EQ(S().Labels.L_QFE(1).Caption, QStringLiteral("1001.2 гПа (751.0мм)"));
  EXPECT_EQ(S().Labels.L_QNH.Caption, QStringLiteral("1024.0 гПа (768.1мм)"));
  EXPECT_EQ(S().Labels.L_BAR.Caption, QStringLiteral("1000.0"));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(S().Labels));
  EXPECT_EQ(S().Labels.Shown.Qnh, 1024.0);
  EXPECT_EQ(S().Labels.L_BAR.Fore, zv::PaletteColour(11));
  EXPECT_EQ(S().FreshnessCounters[FreshPressure], 30);

  // From the poll (not shown): the captions wait for the display refresh.
  ComputePressureValues(S(), 990.0F, false);
  EXPECT_EQ(S().Labels.L_BAR.Caption, QStringLiteral("1000.0"));
  EXPECT_EQ(S().CurrentValues.StationPressure, 990.0F);
}

TEST_F(PressureHumidityTest, QnhReadsTheThresholdHeightOfTheEndInUseAsTheFileIsNow) {
  ComputeHumidityValues(S(), 0, 15.0F, false);
  ComputePressureValues(S(), 1000.0F, false);
  const float qnh190 = S().CurrentValues.QnhHpa;
  // The QNH follows a change of runway end only with the next pressure.
  S().RunwayEnd.CourseIndex = 1;
  EXPECT_EQ(S().CurrentValues.QnhHpa, qnh190);
  ComputePressureValues(S(), 1000.0F, false);
  const PressureValues end2 = PressureValuesOf(1000.0F, 15.0F, S().Settings.ThresholdElevations, 1, 210);
  EXPECT_EQ(S().CurrentValues.QnhHpa, end2.QnhHpa);
  // The file changed: its key now; a missing key counts as the barometer's
  // height.
  WriteIni("[VELK_ALL]\r\nHeigh_Bar=200\r\nHeigh1=190\r\n");
  ComputePressureValues(S(), 1000.0F, false);
  EXPECT_EQ(S().CurrentValues.QnhHpa,
            PressureValuesOf(1000.0F, 15.0F, S().Settings.ThresholdElevations, 1, 200).QnhHpa);
}

// Mended: a threshold height written as no number while the station runs
// ("1x9") was read as its leading digits and the QNH went out wrong without a
// word. The height in use stays, the observer is told once, and a good value
// written later is taken. (Each write changes the file's size: the file is
// read again when its size or time changes.)
TEST_F(PressureHumidityTest, AThresholdHeightThatIsNoNumberKeepsTheHeightInUseWithANotice) {
  ComputeHumidityValues(S(), 0, 15.0F, false);
  ComputePressureValues(S(), 1000.0F, false);
  const float qnh190 = S().CurrentValues.QnhHpa;
  WriteIni("[VELK_ALL]\r\nHeigh_Bar=200\r\nHeigh1=1x90\r\nHeigh2=210\r\n");
  ComputePressureValues(S(), 1000.0F, false);
  ComputePressureValues(S(), 1000.0F, false);
  EXPECT_EQ(S().CurrentValues.QnhHpa, qnh190);
  ASSERT_EQ(f.dialogs.Texts().size(), 1);
  EXPECT_EQ(f.dialogs.Texts().front(), ThresholdHeightKeptNotice(QStringLiteral("Heigh1"), QStringLiteral("1x90"), 190));
  EXPECT_TRUE(f.dialogs.Texts().front().contains(QStringLiteral("Heigh1=1x90")));
  EXPECT_TRUE(f.dialogs.Texts().front().contains(QStringLiteral("190 м")));
  WriteIni("[VELK_ALL]\r\nHeigh_Bar=200\r\nHeigh1=180\r\nHeigh2=210\r\n");
  ComputePressureValues(S(), 1000.0F, false);
  EXPECT_EQ(S().CurrentValues.QnhHpa,
            PressureValuesOf(1000.0F, 15.0F, S().Settings.ThresholdElevations, 0, 180).QnhHpa);
  EXPECT_EQ(f.dialogs.Texts().size(), 1);
}

TEST_F(PressureHumidityTest, HumidityAndTemperatureGiveTheDewPointAndItsTooltip) {
  // Humidity without a temperature: stored, no dew point, tooltips empty.
  S().Labels.L_TROSY.ToolTip = QStringLiteral("old");
  ComputeHumidityValues(S(), 1, 104.0F, false);
  EXPECT_EQ(S().CurrentValues.RelHumidity, 100);
  EXPECT_EQ(S().PressureHumidity.DialogHumidity, 100.0F);
  EXPECT_EQ(S().CurrentValues.DewPoint, -1000.0F);
  EXPECT_EQ(S().Labels.L_TROSY.ToolTip, QString());
  EXPECT_EQ(S().Labels.LabZ(20).ToolTip, QString());
  EXPECT_EQ(S().Labels.L_ITV(1).Caption, QString());  // not shown

  ComputeHumidityValues(S(), 1, 50.0F, true);
  EXPECT_EQ(S().Labels.L_ITV(1).Caption, QStringLiteral("50"));
  ComputeHumidityValues(S(), 0, 20.04F, false);
  EXPECT_EQ(S().CurrentValues.AirTemperature, 20.0F);
  EXPECT_NEAR(S().CurrentValues.DewPoint, 9.26, 0.005);
  EXPECT_EQ(S().Labels.L_TROSY.Caption, QStringLiteral("9.3"));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(S().Labels));
  EXPECT_EQ(S().Labels.L_ITV(0).Caption, QString());  // the temperature was not shown
  const QString tip = QStringLiteral("E=11.67  A=8.64 ПР.E=11.50");
  EXPECT_EQ(S().Labels.L_TROSY.ToolTip, tip);
  EXPECT_EQ(S().Labels.LabZ(20).ToolTip, tip);
  EXPECT_EQ(S().FreshnessCounters[FreshTemperature], 30);
  EXPECT_EQ(S().FreshnessCounters[FreshHumidity], 30);
  EXPECT_EQ(S().Labels.L_ITV(0).Fore, zv::PaletteColour(11));

  ComputeHumidityValues(S(), 0, -3.25F, true);
  EXPECT_EQ(S().Labels.L_ITV(0).Caption, QStringLiteral("-3.3"));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(S().Labels));
  EXPECT_EQ(S().CurrentValues.AirTemperature, -3.3F);
}

TEST_F(PressureHumidityTest, PrecipitationAddsToTheHourAndShowsInTheOpenDialog) {
  struct Sink : SynopMeterSink {
    void ShowHourPrecipitation(const QString& text) override { shown << text; }
    QStringList shown;
  } sink;
  S().FreshnessCounters[FreshHumidity] = 3;
  ComputeHumidityValues(S(), 2, 0.4F, false);
  EXPECT_FLOAT_EQ(S().HourRecords.HourPrecipitation, 0.4F);
  EXPECT_EQ(S().FreshnessCounters[FreshHumidity], 30);
  EXPECT_EQ(S().Labels.L_ITV(1).Fore, zv::PaletteColour(11));
  S().MeterWindowSinks.Synop = &sink;
  ComputeHumidityValues(S(), 2, 1.25F, true);
  EXPECT_EQ(sink.shown, QStringList{QStringLiteral("1.7")});
}

}  // namespace
