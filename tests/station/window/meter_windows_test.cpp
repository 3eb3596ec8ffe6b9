// The wind and cloud-base meter dialogs and service windows as windows, and
// the value panel of the main window that opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "platform/palette.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/main_window_controls.h"
#include "station/window/form2.h"
#include "station/window/form3.h"
#include "station/window/form8.h"
#include "station/window/form9.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// A station with the demo's wind and cloud-base meters at end 1 and point 0:
// МАРК-60 main and М63 reserve, ЛВВХ main and ДВО reserve, the main ones in
// use and answering.
struct MeterStation {
  // Fills both slots of wind end 1 and of cloud point 0; the tests read slot 1 at index 0 of
  // WindMeters and of CloudMeters. The poll periods, 3 for wind and 60 and 30 for the cloud
  // meters, are what the request buttons copy into PollCounter.
  MeterStation() {
    ResetCurrentValues(station.CurrentValues);
    for (int slot = 1; slot <= 2; ++slot) {
      MeterRecord& w = station.Meters.WindMeters[static_cast<size_t>(WindIndex(1, slot))];
      w.MeterType = slot == 1 ? kMark60 : kM63;
      w.MeterName = slot == 1 ? QStringLiteral("Ветер 1 Основной.") : QStringLiteral("Ветер 1 Резервный.");
      w.LinkOk = true;
      w.PollPeriod = 3;
      MeterRecord& c = station.Meters.CloudMeters[static_cast<size_t>(MorIndex(0, slot))];
      c.ParamName = QStringLiteral("ВНГО ОПН");
      c.MeterType = slot == 1 ? kLvvh : kDvo;
      c.MeterName = slot == 1 ? QStringLiteral("ВНГО ОПН Основной.") : QStringLiteral("ВНГО ОПН Резервный.");
      c.LinkOk = true;
      c.PollPeriod = slot == 1 ? 60 : 30;
    }
    // Element 0 holds the chosen slot: 1 is the main meter, 2 the reserve and 0 all off, as the
    // tests read it after the choice is applied.
    station.Meters.ActiveWindMeter = {1, 0};
    station.Meters.ActiveCloudMeter = {1, 0, 0};
    // The course 250 appears in the journal line written when the wind meters are switched off.
    station.Settings.RunwayCourse = 250;
  }
  QStringList Journal() const { return testing_support::UnwrittenJournal(station); }
  testing_support::StationFixture fixture;
  Station& station = *fixture.station;
};

QColor ForeColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

TEST(Form2Window, ActivationShowsTheMeterInUseAndEnterSwitchesItOff) {
  MeterStation m;
  // Index 1 picks wind end 1, whose main meter names the caption.
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  Form2 form(m.station);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // While shown, Form2 is the WindControl sink that the decoders write into; closing it clears the
  // entry.
  EXPECT_EQ(m.station.MeterWindowSinks.WindControl, &form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Управление измерителем - Ветер 1 Основной."));
  EXPECT_TRUE(form.Option1(1)->isChecked());
  EXPECT_EQ(form.Option1(1)->text(), QStringLiteral("Основной (МАРК 60)"));
  EXPECT_EQ(form.Option1(2)->text(), QStringLiteral("Резервный (M - 63)"));
  EXPECT_EQ(form.LabelW->text(), QStringLiteral("Измеритель исправен"));
  // The working meter's state is written in palette colour 2.
  EXPECT_EQ(ForeColour(form.LabelW), zv::PaletteColour(2));
  EXPECT_TRUE(form.Frame3->isVisible());
  EXPECT_FALSE(form.Frame2->isVisible());
  EXPECT_TRUE(form.Option1Selected(1));

  // The decoders write into it; "Запрос" empties the frame and asks the meter.
  form.SetLbSpeed(QStringLiteral("5.2"));
  EXPECT_EQ(form.lbSpeed->text(), QStringLiteral("5.2"));
  // cmMARK empties lbSpeed and sets the main wind meter's PollCounter to its PollPeriod, 3.
  form.cmMARK->click();
  EXPECT_TRUE(form.lbSpeed->text().isEmpty());
  EXPECT_EQ(m.station.Meters.WindMeters[0].PollCounter, 3);

  // Another choice hides the state at once; "Ввод" applies it.
  form.Option1(0)->click();
  EXPECT_FALSE(form.LabelW->isVisible());
  EXPECT_FALSE(form.Frame3->isVisible());
  // Command1 applies the choice: ActiveWindMeter[0] goes to 0, one journal line names course 250,
  // and the sink is cleared.
  form.Command1->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(m.station.Meters.ActiveWindMeter[0], 0);
  EXPECT_EQ(m.Journal(), QStringList{QStringLiteral("Оператор отключил все измерители ветра рабочего старта 250")});
  EXPECT_EQ(m.station.MeterWindowSinks.WindControl, nullptr);
}

TEST(Form8Window, ActivationShowsBothSidesAndTheHeaterButtonsQueueAndJournal) {
  MeterStation m;
  m.station.MeterWindowSinks.MeterDialogIndex = 1;
  Form8 form(m.station);
  // Showing Form8 puts both meters on service, with one journal line each, and registers it as
  // WindService.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(m.station.MeterWindowSinks.WindService, &form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Сервисное обслужевание измерителей ветра № 1"));
  // Each side's frame is titled with its slot and meter type.
  EXPECT_EQ(form.Frame3(1)->title(), QStringLiteral("Основной (МАРК 60)"));
  EXPECT_EQ(form.Frame3(2)->title(), QStringLiteral("Резервный (M - 63)"));
  EXPECT_EQ(form.Label2(3)->text(), QStringLiteral("Скорость"));
  EXPECT_EQ(form.Label2(5)->text(), QStringLiteral("Геркон"));
  EXPECT_TRUE(form.Frame4->isVisible());
  EXPECT_FALSE(form.Frame2->isVisible());

  // The setters are how decoders fill the service window; each writes the given text, and a colour
  // where one is passed.
  form.SetMarkPodogrevNC(1, QStringLiteral("Выкл. НЧ подогрев"));
  form.SetLabel6(3, QStringLiteral("Ток обогрева ВЧ: флюгер - норма"), QColor(0, 0, 255));
  form.SetLabel7(2, QStringLiteral("Измеритель неисправен"), zv::PaletteColour(4));
  form.SetLDiv2(1, QStringLiteral("250.0"));
  EXPECT_EQ(form.Label6(3)->text(), QStringLiteral("Ток обогрева ВЧ: флюгер - норма"));
  EXPECT_EQ(form.Label7(2)->text(), QStringLiteral("Измеритель неисправен"));
  EXPECT_EQ(form.lDiv2(1)->text(), QStringLiteral("250.0"));
  // The heater button journals its action at once; Command1_2 empties lDiv2(1) as a request does.
  form.MarkPodogrevNC->click();
  form.Command1_2->click();
  EXPECT_TRUE(form.lDiv2(1)->text().isEmpty());
  // Rejecting ends service for both meters in the order it began and resets MeterDialogIndex to 0.
  form.reject();
  EXPECT_EQ(m.station.MeterWindowSinks.WindService, nullptr);
  EXPECT_EQ(m.station.MeterWindowSinks.MeterDialogIndex, 0);
  EXPECT_EQ(m.Journal(), (QStringList{QStringLiteral("Измеритель Ветер 1 Основной. на сервисном обслуживании"),
                                      QStringLiteral("Измеритель Ветер 1 Резервный. на сервисном обслуживании"),
                                      QStringLiteral("Оператор выключил НЧ подогрев на основном измерителе Ветер 1 Основной."),
                                      QStringLiteral("Сервисное обслуживание измерителя Ветер 1 Основной. закончено "),
                                      QStringLiteral("Сервисное обслуживание измерителя Ветер 1 Резервный. закончено ")}));
}

TEST(Form3Window, ActivationShowsTheLvvhFrameAndTheReserveIsChosen) {
  MeterStation m;
  m.station.MeterWindowSinks.MeterDialogIndex = 0;
  Form3 form(m.station);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(m.station.MeterWindowSinks.CloudControl, &form);
  // The caption takes the cloud meter's ParamName, here for point 0.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Управление измерителем - ВНГО ОПН"));
  EXPECT_EQ(form.Option1(1)->text(), QStringLiteral("Основной (ЛВВХ)"));
  EXPECT_EQ(form.Option1(2)->text(), QStringLiteral("Резервный (ДВО)"));
  EXPECT_TRUE(form.Option1(1)->isChecked());
  EXPECT_EQ(form.LabelW->text(), QStringLiteral("Измеритель исправен"));
  // The ЛВВХ main meter shows Frame1; FramePromin is kept for the other type.
  EXPECT_TRUE(form.Frame1->isVisible());
  EXPECT_FALSE(form.Frame2->isVisible());
  EXPECT_FALSE(form.FramePromin->isVisible());
  EXPECT_EQ(form.lb_2s->text(), QStringLiteral("Нет"));

  form.SetLabel5(QStringLiteral("450"));
  form.SetLb_2s(QStringLiteral("1200"));
  // Command1(1) is the request: Label5 empties, and the main cloud meter's PollCounter becomes its
  // PollPeriod, 60.
  form.Command1(1)->click();
  EXPECT_TRUE(form.Label5->text().isEmpty());
  EXPECT_EQ(form.lb_2s->text(), QStringLiteral("1200"));  // kept until the answer
  EXPECT_EQ(m.station.Meters.CloudMeters[0].PollCounter, 60);

  form.Option1(2)->click();
  EXPECT_FALSE(form.LabelW->isVisible());
  EXPECT_FALSE(form.Frame1->isVisible());
  // CommandV applies the reserve: ActiveCloudMeter[0] becomes 2, and the journal names the reserve
  // meter.
  form.CommandV->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(m.station.Meters.ActiveCloudMeter[0], 2);
  EXPECT_EQ(m.Journal(), QStringList{QStringLiteral("Оператор включил резервный измеритель ВНГО ОПН Резервный.")});
  EXPECT_EQ(m.station.MeterWindowSinks.CloudControl, nullptr);
}

TEST(Form3Window, TheProminFramesRequestAsksTheMeterAsTheOthersDo) {
  MeterStation m;
  // Changing the main meter's type before the dialog is built is enough to show FramePromin and
  // change the option's caption.
  m.station.Meters.CloudMeters[0].MeterType = kPelengOrPromin;
  Form3 form(m.station);
  form.show();
  ASSERT_TRUE(form.FramePromin->isVisible());
  EXPECT_EQ(form.Option1(1)->text(), QStringLiteral("Основной (ПРОМИНЬ)"));
  form.SetLPromVNGO(QStringLiteral("610"));
  form.bPromZapros->click();
  EXPECT_TRUE(form.LPromVNGO->text().isEmpty());
  EXPECT_EQ(m.station.Meters.CloudMeters[0].PollCounter, 60);
  // CommandQ closes without applying, so the main meter stays chosen.
  form.CommandQ->click();
  EXPECT_EQ(m.station.Meters.ActiveCloudMeter[0], 1);
}

TEST(Form9Window, ActivationClearsTheStateAndTheReservesStateCanBeChosen) {
  MeterStation m;
  m.station.MeterWindowSinks.MeterDialogIndex = 0;
  Form9 form(m.station);
  form.SetText(7, QStringLiteral("В норме"));  // left from before: cleared on activation
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Activation registers Form9 as the CloudService sink and picks the main meter's state frame,
  // frLVVXStatus for its ЛВВХ.
  EXPECT_EQ(m.station.MeterWindowSinks.CloudService, &form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ВНГО ОПН(сервис)"));
  EXPECT_EQ(form.FrameOsn->title(), QStringLiteral("Основной (ЛВВХ)"));
  EXPECT_EQ(form.FrameRes->title(), QStringLiteral("Резервный (ДВО)"));
  EXPECT_TRUE(form.Text(7)->text().isEmpty());
  EXPECT_TRUE(form.frLVVXStatus->isVisible());
  EXPECT_FALSE(form.frProminStatus->isVisible());
  EXPECT_TRUE(form.OptionSelected(1));
  EXPECT_FALSE(form.OptionSelected(2));

  // These are values that choosing the reserve must clear.
  form.SetLDiv(5, QStringLiteral("Есть"));
  form.SetText(3, QStringLiteral("Чистое"));
  // The reserve's state: the ДВО has none to show; its fields are cleared
  // and it is asked.
  form.Option2->click();
  EXPECT_FALSE(form.OptionSelected(1));
  EXPECT_FALSE(form.frLVVXStatus->isVisible());
  EXPECT_FALSE(form.frProminStatus->isVisible());
  EXPECT_TRUE(form.lDiv(5)->text().isEmpty());
  // Choosing the reserve asks it: its PollCounter gets the reserve's PollPeriod, 30.
  EXPECT_EQ(m.station.Meters.CloudMeters[static_cast<size_t>(MorIndex(0, 2))].PollCounter, 30);
  form.reject();
  EXPECT_EQ(m.station.MeterWindowSinks.CloudService, nullptr);
  // Ending service adds a journal line with a trailing space after the parameter name.
  EXPECT_EQ(m.Journal().last(), QStringLiteral("Сервисное обслуживание измерителя ВНГО ОПН закончено "));
}

// Every modal window opened while `act` runs: its control name and caption;
// each is closed at once.
QStringList OpenedBy(const std::function<void()>& act) {
  // A zero-interval timer fires on each pass of whatever event loop is running, including the loop
  // of a modal dialog that act opens. Each dialog is therefore caught while act is blocked in it,
  // and rejected so act can go on. processEvents gives one more pass when act opened nothing, and
  // the timer stops when it is destroyed on return. The modal widget is cast to QDialog.
  QStringList opened;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&opened] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      opened << w->objectName() + QLatin1Char(' ') + w->windowTitle();
      static_cast<QDialog*>(w)->reject();
    }
  });
  watch.start();
  act();
  QCoreApplication::processEvents();
  return opened;
}

TEST(ValuePanelWindow, ClicksAndShiftPressesOpenOneWindowEach) {
  MeterStation m;
  Form1 form(m.station);
  const testing_support::MainWindowControls controls(form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QString dialog = QStringLiteral("Form2 Управление измерителем - Ветер 1 Основной.");
  const QString service = QStringLiteral("Form8 Сервисное обслужевание измерителей ветра № 1");

  // Both wind labels of end 1 open the same Form2.
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_Fsr2m(1), Qt::LeftButton); }), QStringList{dialog});
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_Vsr2m(1), Qt::LeftButton); }), QStringList{dialog});
  // A Shift click: the service window on the press, nothing on the click.
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_Fsr2m(1), Qt::LeftButton, Qt::ShiftModifier); }),
            QStringList{service});
  // The right button with Shift does the same on the speed label.
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_Vsr2m(1), Qt::RightButton, Qt::ShiftModifier); }),
            QStringList{service});
  // Ctrl with Shift opens neither window.
  EXPECT_TRUE(OpenedBy([&] {
                QTest::mouseClick(controls.L_Fsr2m(1), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
              }).isEmpty());

  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_NGO(0), Qt::LeftButton); }),
            QStringList{QStringLiteral("Form3 Управление измерителем - ВНГО ОПН")});
  // A right click without Shift opens nothing on the cloud label.
  EXPECT_TRUE(OpenedBy([&] { QTest::mouseClick(controls.L_NGO(0), Qt::RightButton); }).isEmpty());
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_NGO(0), Qt::RightButton, Qt::ShiftModifier); }),
            QStringList{QStringLiteral("Form9 ВНГО ОПН(сервис)")});

  // MOR: Ctrl+Shift opens nothing and leaves the index; the click serves
  // point 1, the Shift press point 0.
  for (int point = 0; point <= 1; ++point) {
    // Names the main MOR meters of points 0 and 1, so the captions show which point each label
    // serves.
    m.station.Meters.MorMeters[static_cast<size_t>(MorIndex(point, 1))].ParamName = QStringLiteral("МДВ %1").arg(point);
  }
  m.station.MeterWindowSinks.MeterDialogIndex = 0;
  EXPECT_TRUE(OpenedBy([&] {
                QTest::mouseClick(controls.L_MDV(1), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
              }).isEmpty());
  EXPECT_EQ(m.station.MeterWindowSinks.MeterDialogIndex, 0);
  // L_MDV(1) serves point 1: Form4 is captioned with МДВ 1.
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_MDV(1), Qt::LeftButton); }),
            QStringList{QStringLiteral("Form4 Управление измерителем - МДВ 1")});
  // With Shift the middle button also opens the service window, here Form7 for point 0.
  EXPECT_EQ(OpenedBy([&] { QTest::mouseClick(controls.L_MDV(0), Qt::MiddleButton, Qt::ShiftModifier); }),
            QStringList{QStringLiteral("Form7 МДВ 0 (сервис)")});
}

TEST(ValuePanelWindow, TheReportGroupsOpenTheirEntryDialogs) {
  MeterStation m;
  Form1 form(m.station);
  const testing_support::MainWindowControls controls(form);
  // Each dialog opens modally (seen here through the hook), the weather
  // keypad in the mode its label gives.
  QStringList opened;
  // Each dialog opened modally passes through this hook, which records its object name and
  // caption.
  form.Host().ModalWindowHook = [&opened](QDialog& dialog) { opened << dialog.objectName() + " " + dialog.windowTitle(); };
  // With clear sky entered, L_HNDL(2) opens nothing, so six clicks give five dialogs.
  m.station.Reports.SkyClearEntered = true;
  QTest::mouseClick(controls.L_HNDL(0), Qt::LeftButton);
  QTest::mouseClick(controls.L_HNDL(2), Qt::LeftButton);  // not while the sky is clear
  QTest::mouseClick(controls.L_HNDL(3), Qt::LeftButton);
  QTest::mouseClick(controls.L_HNDL(4), Qt::LeftButton);
  QTest::mouseClick(controls.l_RE, Qt::LeftButton);
  QTest::mouseClick(controls.L_SDVIG_Vetra, Qt::LeftButton);
  // The weather keypad frmatmj serves both L_HNDL(3) and l_RE, captioned WW and ReWW for its mode.
  EXPECT_EQ(opened, (QStringList{QString::fromUtf16(u"FrmOblN Ввод данных о количестве и форме облаков"),
                                 QStringLiteral("frmatmj WW"), QString::fromUtf16(u"FrmVVall Ввод состояния ВПП"),
                                 QStringLiteral("frmatmj ReWW"), QString::fromUtf16(u"FrmSdvV Ввод группы <Сдвиг ветра> ")}));
}

}  // namespace
