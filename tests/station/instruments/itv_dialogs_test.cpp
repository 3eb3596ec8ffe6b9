// What the meter dialogs of the pressure, temperature, humidity and
// precipitation channels show and do, without windows.
#include <gtest/gtest.h>

#include "platform/palette.h"
#include "station/instruments/itv_dialogs.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using namespace ostrel;
using meteo_test::MeteoLine;

// ManualNumber takes the whole text or nothing. Blanks around it are allowed, but "1 2" and
// "12abc" are refused, unlike the lenient frame reader.
TEST(ItvDialogChecks, ManualNumbersAndTheirRanges) {
  struct Number {
    const char* text;
    std::optional<float> value;
  } numbers[] = {
      {"12.5", 12.5F}, {" -3 ", -3.0F}, {"+7", 7.0F}, {".5", 0.5F}, {"1e2", 100.0F}, {"20.", 20.0F},
      {"abc", {}},     {"12abc", {}},   {"", {}},     {"  ", {}},   {"1 2", {}},     {"-", {}},
  };
  for (const Number& n : numbers) EXPECT_EQ(ManualNumber(QString::fromUtf8(n.text)), n.value) << n.text;

  // Bounds are inclusive: temperature −40..50, humidity 5..100, pressure 650..1100. Precipitation
  // runs from 0 up to but not including 500.
  struct Range {
    ItvDialogChannel channel;
    float value;
    bool accepted;
  } ranges[] = {
      {kDialogTemperature, -40, true},    {kDialogTemperature, 50, true},     {kDialogTemperature, -40.1F, false},
      {kDialogTemperature, 50.1F, false}, {kDialogHumidity, 5, true},         {kDialogHumidity, 100, true},
      {kDialogHumidity, 4.99F, false},    {kDialogHumidity, 100.1F, false},   {kDialogPressure, 650, true},
      {kDialogPressure, 1100, true},      {kDialogPressure, 649.9F, false},   {kDialogPressure, 1100.1F, false},
      {kDialogPrecipitation, 0, true},    {kDialogPrecipitation, 499.9F, true}, {kDialogPrecipitation, 500, false},
      {kDialogPrecipitation, -3, false},  {kDialogPrecipitation, -0.1F, false},
  };
  for (const Range& r : ranges) EXPECT_EQ(ManualValueInRange(r.channel, r.value), r.accepted) << r.channel << " " << r.value;
}

TEST(ItvDialogChecks, JournalLines) {
  EXPECT_EQ(ManualValueJournal(kDialogTemperature, 20.5F),
            QStringLiteral("Оператор вручную ввел значение температуры равное 20.5"));
  // Humidity and pressure are written as whole numbers (64.5 gives 65, 998.6 gives 999);
  // temperature and precipitation keep their decimal.
  EXPECT_EQ(ManualValueJournal(kDialogHumidity, 64.5F), QStringLiteral("Оператор вручную ввел значение влажности равное 65%"));
  EXPECT_EQ(ManualValueJournal(kDialogPressure, 998.6F), QStringLiteral("Оператор вручную ввел значение давления равное 999 Гпа"));
  EXPECT_EQ(ManualValueJournal(kDialogPrecipitation, 2.5F),
            QStringLiteral("Оператор вручную ввел значение количества осадков за час равное 2.5 мм"));
  // Choice 1 is the main meter, 2 the reserve and 0 all meters off.
  EXPECT_EQ(MeterChoiceJournal(1, QStringLiteral("Т")), QStringLiteral("Оператор включил основной измеритель Т"));
  EXPECT_EQ(MeterChoiceJournal(2, QStringLiteral("Т")), QStringLiteral("Оператор включил резервный измеритель Т"));
  EXPECT_EQ(MeterChoiceJournal(0, QStringLiteral("Т")), QStringLiteral("Оператор отключил все измерители Т"));
}

// Each of the three ИТВ channels has kItv in slot 1 and kImitator in slot 2; pressure has kBar1 in
// slot 1 and no reserve.
class ItvDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString names[] = {QStringLiteral("Температура воздуха"), QStringLiteral("Отн.влажность воздуха"),
                             QStringLiteral("Количество осадков")};
    for (int c = 0; c <= 2; ++c) {
      ItvMeterRecord& rec = st.Meters.ItvMeters[static_cast<size_t>(c)];
      rec.ParamName = names[c];
      rec.MeterType = {kItv, kImitator};
      rec.ActiveSlot = 1;
      rec.LinkOk = true;
      rec.PollPeriod = 60;
    }
    ItvMeterRecord& bar = st.Meters.BaroMeter;
    bar.ParamName = QStringLiteral("Давление");
    bar.MeterType = {kBar1, kNoMeter};
    bar.ActiveSlot = 1;
    bar.LinkOk = true;
    bar.PollPeriod = 30;
  }
  DialogOutcome Enter(ItvDialogChannel channel, int16_t selected, const char* text, bool manual = true) {
    // The opening slot is the record's current ActiveSlot, so an entry counts as a change of meter
    // only when selected differs from it.
    const int16_t opening = DialogRecord(st, channel).ActiveSlot;
    return ApplyDialogEntry(st, {channel, selected, opening, manual, QString::fromUtf8(text)});
  }
  QStringList Notices() const { return line.fixture.dialogs.Texts(); }

  MeteoLine line;
  Station& st = line.st;
};

// Selected 1 equals the opening slot, so each refusal leaves the meter choice untouched. An empty
// text and "abc" get the same out-of-range notice as a value outside its range.
TEST_F(ItvDialog, ATextThatIsNoNumberOrANegativePrecipitationIsRefusedAndChangesNoValue) {
  struct Case {
    ItvDialogChannel channel;
    const char* text;
  } cases[] = {{kDialogTemperature, "abc"}, {kDialogPrecipitation, "-3"}, {kDialogHumidity, "4.9"},
               {kDialogPressure, "1100.5"}, {kDialogPrecipitation, "500"}, {kDialogTemperature, ""}};
  for (const Case& c : cases) {
    line.fixture.dialogs.shown.clear();
    EXPECT_EQ(Enter(c.channel, 1, c.text), DialogOutcome::StayOpen) << c.text;
    EXPECT_EQ(Notices(), QStringList{QString::fromUtf16(kValueOutOfRange)}) << c.text;
    EXPECT_EQ(DialogRecord(st, c.channel).ActiveSlot, 1) << c.text;
    EXPECT_TRUE(DialogRecord(st, c.channel).LinkOk) << c.text;
  }
  // −1000 is the value a fresh station holds, so an unchanged −1000 shows that no refused text was
  // stored.
  EXPECT_EQ(st.CurrentValues.AirTemperature, -1000.0F);
  EXPECT_EQ(st.HourRecords.HourPrecipitation, 0.0F);
  EXPECT_TRUE(line.Journal().isEmpty());
}

TEST_F(ItvDialog, ARefusedValueKeepsTheMeterChoiceMadeWithIt) {
  // Out of range: the value is refused, the choice of "all off" applied.
  EXPECT_EQ(Enter(kDialogPressure, 0, "1200"), DialogOutcome::StayOpen);
  EXPECT_EQ(Notices(), QStringList{QString::fromUtf16(kValueOutOfRange)});
  const ItvMeterRecord& p = st.Meters.BaroMeter;
  EXPECT_EQ(p.ActiveSlot, 0);
  EXPECT_FALSE(p.LinkOk);
  EXPECT_EQ(p.ErrorCounter, 4);
  EXPECT_EQ(st.CurrentValues.StationPressure, -1000.0F);
  EXPECT_EQ(line.Journal(), QStringList{QStringLiteral("Оператор отключил все измерители Давление")});
  // A comma: told, the dialog stays open, the choice applied all the same.
  EXPECT_EQ(Enter(kDialogTemperature, 0, "12,5"), DialogOutcome::StayOpen);
  EXPECT_EQ(Notices().size(), 2);
  EXPECT_TRUE(Notices().back().startsWith(QStringLiteral("В системе разделителем")));
  EXPECT_EQ(st.Meters.ItvMeters[0].ActiveSlot, 0);
  EXPECT_EQ(st.CurrentValues.AirTemperature, -1000.0F);
}

TEST_F(ItvDialog, AllOffAndAManualTemperature) {
  EXPECT_EQ(Enter(kDialogTemperature, 0, "20.5"), DialogOutcome::Close);
  const ItvMeterRecord& t = st.Meters.ItvMeters[0];
  EXPECT_EQ(t.ActiveSlot, 0);
  EXPECT_FALSE(t.LinkOk);
  EXPECT_EQ(t.ErrorCounter, 4);
  EXPECT_FLOAT_EQ(st.CurrentValues.AirTemperature, 20.5F);
  // The stored manual temperature is rounded to a whole number, with a half going to the even
  // neighbour: 20.5 gives 20 and 21.5 gives 22. The current value keeps 20.5.
  EXPECT_EQ(st.Manual.ManualTemperature, 20.0F);  // halves to the even neighbour
  EXPECT_EQ(st.Labels.L_ITV(0).Caption, QStringLiteral("20.5"));
  EXPECT_TRUE(st.Labels.L_ITV(0).Opaque);
  EXPECT_EQ(st.Labels.L_ITV(0).Back, zv::PaletteColour(11));
  EXPECT_EQ(st.Labels.L_ITV(0).Fore, zv::PaletteColour(0));
  EXPECT_EQ(line.Journal(), (QStringList{QStringLiteral("Оператор отключил все измерители Температура воздуха"),
                                          QStringLiteral("Оператор вручную ввел значение температуры равное 20.5")}));
  // The opening slot is now already 0, so only the value line is journaled, bringing the count to
  // 3.
  EXPECT_EQ(Enter(kDialogTemperature, 0, "21.5"), DialogOutcome::Close);
  EXPECT_EQ(st.Manual.ManualTemperature, 22.0F);
  EXPECT_EQ(line.Journal().size(), 3);  // the same choice again writes no line
}

TEST_F(ItvDialog, SwitchingToTheReserveAsksForAMeasurementAtOnce) {
  ItvMeterRecord& h = st.Meters.ItvMeters[1];
  h.LinkOk = false;
  h.ErrorCounter = 5;
  // A meter choice without a manual value takes no text and still closes the dialog.
  EXPECT_EQ(Enter(kDialogHumidity, 2, "", false), DialogOutcome::Close);
  EXPECT_EQ(h.ActiveSlot, 2);
  EXPECT_TRUE(h.LinkOk);
  EXPECT_EQ(h.ErrorCounter, 0);
  // PollCounter is set equal to PollPeriod (60) so that the next poll measures at once.
  EXPECT_EQ(h.PollCounter, h.PollPeriod);
  EXPECT_FALSE(st.Labels.L_ITV(1).Opaque);
  EXPECT_EQ(st.Labels.L_ITV(1).Fore, zv::PaletteColour(11));
  EXPECT_EQ(line.Journal(), QStringList{QStringLiteral("Оператор включил резервный измеритель Отн.влажность воздуха")});
}

TEST_F(ItvDialog, ManualValuesOfEveryChannel) {
  EXPECT_EQ(Enter(kDialogHumidity, 0, "100"), DialogOutcome::Close);
  EXPECT_EQ(st.CurrentValues.RelHumidity, 100);
  EXPECT_EQ(st.Manual.ManualHumidity, 100.0F);
  EXPECT_EQ(Enter(kDialogPressure, 0, "650"), DialogOutcome::Close);
  EXPECT_FLOAT_EQ(st.CurrentValues.StationPressure, 650.0F);
  EXPECT_EQ(st.Manual.ManualPressure, 650.0F);
  EXPECT_EQ(st.Labels.L_BAR.Caption, QStringLiteral("650.0"));
  EXPECT_EQ(Enter(kDialogPrecipitation, 0, "2.5"), DialogOutcome::Close);
  EXPECT_EQ(Enter(kDialogPrecipitation, 0, "0.7"), DialogOutcome::Close);
  // Manual precipitation adds to the hour: 2.5 + 0.7 = 3.2, while ManualPrecipitation keeps only
  // the last entry, 0.7.
  EXPECT_FLOAT_EQ(st.HourRecords.HourPrecipitation, 3.2F);
  EXPECT_FLOAT_EQ(st.Manual.ManualPrecipitation, 0.7F);
}

TEST_F(ItvDialog, WhatTheDialogsShowWhenTheyOpen) {
  st.CurrentValues.AirTemperature = 12.3F;
  st.CurrentValues.RelHumidity = 64;
  st.PressureHumidity.DialogHumidity = 64.4F;
  // Text1 shows the current value with one decimal ("12.3") and LbT with two ("12.30"). LbH comes
  // from DialogHumidity (64.4), not from RelHumidity (64).
  const ItvDialogView t = DialogView(st, kDialogTemperature);
  EXPECT_EQ(t.Caption, QStringLiteral("Управление измерителем - Температура воздуха"));
  EXPECT_EQ(t.Text1, QStringLiteral("12.3"));
  EXPECT_EQ(t.LbT, QStringLiteral("12.30"));
  EXPECT_EQ(t.LbH, QStringLiteral("64.4"));
  EXPECT_TRUE(t.Frame2Visible);
  EXPECT_FALSE(t.Frame1Visible);
  EXPECT_EQ(t.LabelWText, QStringLiteral("Измеритель исправен"));
  EXPECT_EQ(t.LabelWFore, zv::PaletteColour(2));
  EXPECT_EQ(t.OptionCaption[1], QStringLiteral("Основной (ИТВ)"));
  EXPECT_EQ(t.OptionCaption[2], QStringLiteral("Резервный (имитатор)"));
  EXPECT_EQ(t.SelectedOption, 1);

  // The humidity dialog shows the air temperature in its temperature label.
  const ItvDialogView h = DialogView(st, kDialogHumidity);
  EXPECT_EQ(h.Text1, QStringLiteral("64"));
  EXPECT_EQ(h.LbT, QStringLiteral("12.30"));

  // The pressure dialog with a working meter: both frames hidden; a reserve
  // without a meter cannot be chosen.
  const ItvDialogView p = DialogView(st, kDialogPressure);
  EXPECT_FALSE(p.Frame1Visible);
  EXPECT_FALSE(p.Frame2Visible);
  // The untouched station pressure is shown with one decimal as "1000.0".
  EXPECT_EQ(p.Text1, QStringLiteral("1000.0"));
  EXPECT_EQ(p.OptionCaption[1], QStringLiteral("Основной (БАР1)"));
  EXPECT_FALSE(p.OptionEnabled[2]);

  // A lost meter: the manual frame, the red state.
  st.Meters.ItvMeters[2].LinkOk = false;
  st.Meters.ItvMeters[2].ActiveSlot = 2;
  st.Meters.ItvMeters[2].MeterType = {kItv, kNoMeter};
  st.HourRecords.HourPrecipitation = 1.25F;
  const ItvDialogView r = DialogView(st, kDialogPrecipitation);
  EXPECT_TRUE(r.Frame1Visible);
  EXPECT_EQ(r.LabelWText, QStringLiteral("Измеритель неисправен"));
  EXPECT_EQ(r.LabelWFore, zv::PaletteColour(4));
  EXPECT_EQ(r.SelectedOption, -1);  // the slot in use has no meter: no option stays selected
  // The hour's 1.25 mm is shown with one decimal, as "1.3".
  EXPECT_EQ(r.Lb3, QStringLiteral("1.3"));
}

TEST_F(ItvDialog, OptionsShowAndHideTheFrames) {
  // Option 0 shows Frame1 and hides Frame2 for temperature. Option 1 hides both frames in the
  // pairs tried. For pressure, option 2 with {true, true} leaves Frame2 visible.
  EXPECT_EQ(FramesAfterOption(kDialogTemperature, 0, {false, true}).Frame1Visible, true);
  EXPECT_EQ(FramesAfterOption(kDialogTemperature, 0, {false, true}).Frame2Visible, false);
  EXPECT_EQ(FramesAfterOption(kDialogTemperature, 1, {true, false}).Frame1Visible, false);
  EXPECT_EQ(FramesAfterOption(kDialogTemperature, 1, {true, true}).Frame2Visible, false);
  EXPECT_EQ(FramesAfterOption(kDialogPressure, 2, {true, true}).Frame2Visible, true);
  // Asking for a measurement sets the humidity record's PollCounter to its PollPeriod, 60.
  RequestMeasurement(st, kDialogHumidity);
  EXPECT_EQ(st.Meters.ItvMeters[1].PollCounter, 60);
}

}  // namespace
