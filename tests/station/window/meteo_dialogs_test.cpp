// The meter dialogs Form5 and Form6 as windows, the main window's hooks that
// open them, and the soil page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "station/model/current_values.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/main_window_controls.h"
#include "station/window/form5.h"
#include "station/window/form6.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// Resets the current values and sets channels 0 to 2 of ItvMeters to their names, an ITV main slot
// with no reserve, the main slot in use, the link up and a poll period of 60. Members are built
// before the body runs, so station already refers to the fixture's station here.
struct Meteo {
  Meteo() {
    ResetCurrentValues(station.CurrentValues);
    const QString names[] = {QStringLiteral("Температура воздуха"), QStringLiteral("Отн.влажность воздуха"),
                             QStringLiteral("Количество осадков")};
    for (int c = 0; c <= 2; ++c) {
      ItvMeterRecord& rec = station.Meters.ItvMeters[static_cast<size_t>(c)];
      rec.ParamName = names[c];
      // kNoMeter in the second slot is why Form5 shows Option1(2) disabled.
      rec.MeterType = {kItv, kNoMeter};
      rec.ActiveSlot = 1;
      rec.LinkOk = true;
      rec.PollPeriod = 60;
    }
  }
  testing_support::StationFixture fixture;
  Station& station = *fixture.station;
};

TEST(Form5Window, AnAbcTemperatureIsRefusedAndANumberTakenWhileTheDialogServesItsChannel) {
  Meteo m;
  // MeterDialogIndex chooses the channel the dialog serves, here 0 for air temperature.
  m.station.MeterWindowSinks.MeterDialogIndex = 0;
  Form5 form(m.station, nullptr);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // While shown, the dialog is registered in MeterWindowSinks.Pressure for the decoders to write
  // into; hiding it clears the entry.
  EXPECT_EQ(m.station.MeterWindowSinks.Pressure, &form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Управление измерителем - Температура воздуха"));
  EXPECT_TRUE(form.Option1(1)->isChecked());
  EXPECT_FALSE(form.Option1(2)->isEnabled());
  EXPECT_EQ(form.Option1(1)->text(), QStringLiteral("Основной (ИТВ)"));
  EXPECT_TRUE(form.Frame2->isVisible());
  EXPECT_FALSE(form.Frame1->isVisible());

  // The decoders write into it.
  form.SetLbT(QStringLiteral("12.34"));
  EXPECT_EQ(form.lbT->text(), QStringLiteral("12.34"));
  QTest::mouseClick(form.Label2, Qt::LeftButton);
  EXPECT_TRUE(form.Frame3->isVisible());

  // "Все отключены" and a text that is no number: the value refused, the
  // dialog stays, the choice applied.
  form.Option1(0)->setChecked(true);
  EXPECT_TRUE(form.Frame1->isVisible());
  EXPECT_FALSE(form.Frame2->isVisible());
  form.Text1->setText(QStringLiteral("abc"));
  form.CommandV->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(m.fixture.dialogs.Texts(),
            QStringList{QStringLiteral("Вводимый параметр вне границ допустимого диапазона значений")});
  // The choice of no meter is already applied even though the value was refused: ActiveSlot went
  // from 1 to 0.
  EXPECT_EQ(m.station.Meters.ItvMeters[0].ActiveSlot, 0);

  form.Text1->setText(QStringLiteral("-12.5"));
  form.CommandV->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // Accepted as typed; the channel stays switched off.
  EXPECT_FLOAT_EQ(m.station.CurrentValues.AirTemperature, -12.5F);
  EXPECT_EQ(m.station.Meters.ItvMeters[0].ActiveSlot, 0);
  EXPECT_EQ(m.station.MeterWindowSinks.Pressure, nullptr);  // only while it is shown
}

TEST(Form5Window, RequestEmptiesTheHumidityUntilTheNextValue) {
  Meteo m;
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  m.station.PressureHumidity.DialogHumidity = 55.5F;
  Form5 form(m.station, nullptr);
  form.show();
  EXPECT_EQ(form.lbH->text(), QStringLiteral("55.5"));
  // The request empties lbH and loads PollCounter with the channel's PollPeriod, 60, so the meter
  // is asked again.
  form.Command1->click();
  EXPECT_TRUE(form.lbH->text().isEmpty());
  EXPECT_EQ(m.station.Meters.ItvMeters[1].PollCounter, 60);
  // CommandQ closes without applying, as Rejected.
  form.CommandQ->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// Form6 registers itself in MeterWindowSinks.Synop while shown, and shows the hour's precipitation
// in lb3.
TEST(Form6Window, ANegativePrecipitationIsRefusedAndTheHoursSumShown) {
  Meteo m;
  m.station.Meters.ItvMeters[2].LinkOk = false;  // the manual frame is shown
  m.station.HourRecords.HourPrecipitation = 0.4F;
  Form6 form(m.station, nullptr);
  form.show();
  EXPECT_EQ(m.station.MeterWindowSinks.Synop, &form);
  EXPECT_EQ(form.lb3->text(), QStringLiteral("0.4"));
  ASSERT_TRUE(form.Frame1->isVisible());
  form.Text1->setText(QStringLiteral("-3"));
  form.CommandV->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(m.fixture.dialogs.Texts(),
            QStringList{QStringLiteral("Вводимый параметр вне границ допустимого диапазона значений")});
  EXPECT_FLOAT_EQ(m.station.HourRecords.HourPrecipitation, 0.4F);

  form.Text1->setText(QStringLiteral("2.5"));
  form.CommandV->click();
  EXPECT_FALSE(form.isVisible());
  // An accepted amount is added to the hour's sum, not put in its place: 0.4 + 2.5 = 2.9.
  EXPECT_FLOAT_EQ(m.station.HourRecords.HourPrecipitation, 2.9F);
  EXPECT_EQ(m.station.MeterWindowSinks.Synop, nullptr);
}

TEST(Form1Hooks, TheValueLabelsOpenTheMeterDialogsOfTheirChannels) {
  Meteo m;
  // BaroMeter gives L_BAR's dialog its caption, while the ITV channels give the others theirs.
  m.station.Meters.BaroMeter.ParamName = QStringLiteral("Давление");
  Form1 form(m.station);
  const testing_support::MainWindowControls controls(form);
  form.show();
  struct Case {
    QWidget* label;
    int index;
    QString opened;
  } cases[] = {
      {controls.L_ITV(0), 0, QStringLiteral("Form5 Управление измерителем - Температура воздуха")},
      {controls.L_ITV(1), 1, QStringLiteral("Form5 Управление измерителем - Отн.влажность воздуха")},
      {controls.L_BAR, 2, QStringLiteral("Form5 Управление измерителем - Давление")},
      {controls.L_Synop(12), 2, QStringLiteral("Form6 Управление измерителем - Количество осадков")},
      {controls.L_Synop(13), 2, QStringLiteral("Form6 Управление измерителем - Количество осадков")},
  };
  for (const Case& c : cases) {
    QString opened;
    // Each click opens a modal dialog whose exec loop runs this zero-delay single shot; it records
    // the object name and caption, then rejects the dialog so the click returns.
    QTimer::singleShot(0, [&opened] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        opened = w->objectName() + QLatin1Char(' ') + w->windowTitle();
        static_cast<QDialog*>(w)->reject();
      }
    });
    QTest::mouseClick(c.label, Qt::LeftButton);
    EXPECT_EQ(opened, c.opened);
    // L_BAR and the SYNOP labels 12 and 13 all leave index 2, and the ITV labels leave their own
    // channel.
    EXPECT_EQ(m.station.MeterWindowSinks.MeterDialogIndex, c.index);
  }
  // Other SYNOP labels open nothing.
  bool openedOther = false;
  // With no modal loop, the single shot runs only in the processEvents below, after the click has
  // returned.
  QTimer::singleShot(0, [&openedOther] { openedOther = QApplication::activeModalWidget() != nullptr; });
  QTest::mouseClick(controls.L_Synop(3), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(openedOther);
  EXPECT_EQ(controls.L_Synop(12)->text(), QStringLiteral("----"));
}

TEST(SoilPage, TheSoilTextsArePaintedIntoTheirBoxes) {
  Meteo m;
  Form1 form(m.station);
  const testing_support::MainWindowControls controls(form);
  // Before any Paint, the soil captions and --- placeholders are those the window was built with.
  EXPECT_EQ(controls.Label5(1)->text(), QStringLiteral("Tg0"));
  EXPECT_EQ(controls.Label5(13)->text(), QStringLiteral("Tg320"));
  EXPECT_EQ(controls.PochDatch(7)->text(), QStringLiteral("---"));
  m.station.Screen.Soil.PochDatch[1] = QStringLiteral("3.25");
  m.station.Screen.Soil.PochDatchMax = QStringLiteral("4.10");
  m.station.Screen.Soil.PochDatchMin2cm = QStringLiteral("-0.50");
  // Paint copies each soil string into its box; PochDatchMin, left unset, keeps ---.
  form.Paint(m.station.Screen);
  EXPECT_EQ(controls.PochDatch(1)->text(), QStringLiteral("3.25"));
  EXPECT_EQ(controls.PochDatchMax->text(), QStringLiteral("4.10"));
  EXPECT_EQ(controls.PochDatchMin2cm->text(), QStringLiteral("-0.50"));
  EXPECT_EQ(controls.PochDatchMin->text(), QStringLiteral("---"));
  // "Запрос": one more pass, then the button is off for the rest of the run.
  controls.Command6->click();
  EXPECT_FALSE(controls.Command6->isEnabled());
}

}  // namespace
