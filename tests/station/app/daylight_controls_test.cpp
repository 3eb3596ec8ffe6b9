// The main window's time-of-day, lights and runway-end controls on a started
// demo workstation: the cascades of controls moved by code, their journal
// lines in order, the refusals, the night lights dialog of a start at night,
// the hot keys, the keyboard layouts and the core commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <optional>

#include "platform/database.h"
#include "platform/memory_line.h"
#include "platform/palette.h"
#include "station/app/link_exchange.h"
#include "station/app/main_cycle.h"
#include "station/model/core_commands.h"
#include "station/window/form_osn_znach.h"
#include "station/window/frm_choose_ogni.h"
#include "station/window/keyboard_keys.h"
#include "tests/support/cycle_station.h"
#include "tests/support/demo_link_port.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using zv::WallTime;

using testing_support::Q;

// The journal of the day without times, from record `from` on.
QStringList Lines(const CycleStation& w, int from = 0) {
  QStringList out;
  for (const QString& r : w.Journal(w.clock.Now())) out << r.mid(9).chopped(1);
  return out.mid(from);
}

// The demo station by day (new RVR method, with a calculator).
struct Day : CycleStation {
  Day() : CycleStation(WallTime(2026, 12, 10, 9, 15, 0)) { EXPECT_TRUE(Start()); }
  int Mark() const { return static_cast<int>(Lines(*this).size()); }
};

TEST(DaylightControls, ForcingTwilightWhileBrightDayIsForced) {
  Day w;
  ostrel::Form1& f = *w.form;
  ASSERT_FALSE(f.cbYarkiyDen->isHidden());
  f.cbYarkiyDen->setChecked(true);
  EXPECT_EQ(w.station->Daylight.TimeOfDay, 3);
  const int from = w.Mark();
  f.cbSumerki->setChecked(true);
  EXPECT_FALSE(f.cbYarkiyDen->isChecked());
  EXPECT_EQ(Lines(w, from), (QStringList{Q("Оператор отменил принудительную установку времени суток - ЯРКИЙ ДЕНЬ"),
                                         Q("Автоматически установлено время суток - СУМЕРКИ"),
                                         Q("Оператор принудительно установил время суток - СУМЕРКИ")}));
  EXPECT_EQ(f.lTOD->text(), Q("Время суток определено автоматически: СУМЕРКИ"));
  EXPECT_FALSE(w.station->Daylight.DayThresholdsInUse);
  // The calculator's day answers are held off by the ticked box.
  w.RunSeconds(3);
  EXPECT_EQ(w.station->Daylight.TimeOfDay, 1);
  // Twilight from the calculator clears the box with its cancel line; the
  // time of day is twilight already.
  const int next = w.Mark();
  ostrel::ApplyTimeOfDayAnswer(*w.station, f, zv::TodEveningTwilight);
  EXPECT_EQ(Lines(w, next), QStringList{Q("Оператор отменил принудительную установку времени суток - СУМЕРКИ")});
  EXPECT_TRUE(f.cbSumerki->isHidden());
}

TEST(DaylightControls, DayAnswersEverySecondGiveOneLinePerChange) {
  Day w;
  const int from = w.Mark();
  w.RunSeconds(5);
  EXPECT_EQ(w.Mark(), from);
  ostrel::ApplyTimeOfDayAnswer(*w.station, *w.form, zv::TodMorningTwilight);
  w.RunSeconds(5);  // day again, once
  EXPECT_EQ(Lines(w, from), (QStringList{Q("Автоматически установлено время суток - СУМЕРКИ"),
                                         Q("Автоматически установлено время суток - ДЕНЬ")}));
}

// With a calculator: "ОМИ" by day and lights off at night are refused, the
// list goes back to the stage in force, nothing else changes.
TEST(DaylightControls, LightsRefusedByDayAndAtNight) {
  Day w;
  ostrel::Station& s = *w.station;
  ostrel::Form1& f = *w.form;
  s.Settings.RvrOldMethod = true;
  s.Reports.SpeciRvrThresholds = {99999, 800, -1};
  f.ComboOgni->setCurrentIndex(2);
  EXPECT_EQ(s.Daylight.LightsStage, 2);
  int from = w.Mark();
  f.ComboOgni->setCurrentIndex(7);
  EXPECT_EQ(f.ComboOgni->currentIndex(), 2);
  EXPECT_EQ(s.Daylight.LightsStage, 2);
  EXPECT_EQ(w.Mark(), from);

  ostrel::ApplyTimeOfDayAnswer(s, f, zv::TodNight);
  s.TenMinute.Rvr10m = 700;
  s.Reports.SpeciBands[ostrel::SpeciRvrRow].WorseThreshold = 1;
  s.Labels.LabelToscRVR.Caption = QStringLiteral("RVR 700");
  from = w.Mark();
  f.ComboOgni->setCurrentIndex(0);
  EXPECT_EQ(f.ComboOgni->currentIndex(), 2);
  EXPECT_EQ(s.Daylight.LightsStage, 2);
  EXPECT_EQ(w.Mark(), from);
  // A refused choice changes nothing: bands and ten-minute RVR stay.
  EXPECT_EQ(s.TenMinute.Rvr10m, 700);
  EXPECT_EQ(s.Reports.SpeciBands[ostrel::SpeciRvrRow].WorseThreshold, 1);
  EXPECT_EQ(s.Labels.LabelToscRVR.Caption, QStringLiteral("RVR 700"));
  // Switched off by day, they go back to their thresholds.
  ostrel::ApplyTimeOfDayAnswer(s, f, zv::TodDay);
  f.ComboOgni->setCurrentIndex(0);
  EXPECT_EQ(s.Daylight.LightsStage, 0);
  EXPECT_EQ(s.Reports.SpeciBands[ostrel::SpeciRvrRow].WorseThreshold, 800);
  EXPECT_EQ(s.TenMinute.Rvr10m, -1000);
  EXPECT_EQ(f.LabelToscRVR->text(), Q("Нет данных RVR"));
  EXPECT_EQ(Lines(w).last(), Q("Огни на ВПП установлены в режим Выключены"));
}

// Without a calculator the lone "ОМИ" forces night through the manual
// options; lights off returns to day.
TEST(DaylightControls, LoneLowIntensityLightsForceNightWithoutCalculator) {
  Day w;
  ostrel::Station& s = *w.station;
  ostrel::Form1& f = *w.form;
  s.Settings.RvrOldMethod = true;
  s.Settings.TimeOfDayCalc = 0;
  const int from = w.Mark();
  f.ComboOgni->setCurrentIndex(7);
  EXPECT_TRUE(f.OptionDay_Night(2)->isChecked());
  EXPECT_TRUE(f.OptionDay_Night(2)->isEnabled());
  EXPECT_FALSE(f.OptionDay_Night(0)->isEnabled());
  EXPECT_FALSE(f.OptionDay_Night(1)->isEnabled());
  EXPECT_EQ(s.Daylight.TimeOfDay, 2);
  EXPECT_EQ(Lines(w, from), (QStringList{Q("Установлено время суток - НОЧЬ"), Q("Установлено время суток - НОЧЬ"),
                                         Q("Огни на ВПП установлены в режим ОМИ")}));
  f.ComboOgni->setCurrentIndex(0);
  EXPECT_TRUE(f.OptionDay_Night(0)->isChecked());
  EXPECT_TRUE(f.OptionDay_Night(1)->isEnabled());
  EXPECT_FALSE(f.OptionDay_Night(2)->isEnabled());
  EXPECT_EQ(s.Daylight.TimeOfDay, 0);
  EXPECT_TRUE(s.Daylight.DayThresholdsInUse);
  EXPECT_EQ(Lines(w).last(), Q("Огни на ВПП установлены в режим Выключены"));
}

TEST(DaylightControls, NewMethodLightsOffKeepBrightDay) {
  Day w;
  ostrel::Form1& f = *w.form;
  f.OptionDay_Nightnew(3)->setChecked(true);
  f.ComboOgniNew->setCurrentIndex(2);
  f.ComboOgniNew->setCurrentIndex(0);
  EXPECT_TRUE(f.OptionDay_Nightnew(3)->isChecked());
  EXPECT_EQ(w.station->Daylight.TimeOfDay, 3);
  EXPECT_FALSE(f.OptionDay_Nightnew(2)->isEnabled());
}

// A start at 23:00 in December: the night lights dialog, modal, answered
// with "100%" once the start is over; then the lights are in the journal,
// after the night.
TEST(DaylightControls, StartAtNightAsksForTheLights) {
  CycleStation w(WallTime(2026, 12, 10, 23, 0, 0));
  w.answerModal = nullptr;  // the real modal dialog
  ASSERT_TRUE(w.Start());
  auto* d = qobject_cast<ostrel::frmChooseOgni*>(QApplication::activeModalWidget());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), Q("Выбор Огней"));
  EXPECT_EQ(d->ComboOgniNew->currentIndex(), 0);  // "10%" preselected
  d->ComboOgniNew->setCurrentIndex(2);
  d->Command1->click();
  EXPECT_EQ(w.form->ComboOgniNew->currentIndex(), 3);
  EXPECT_EQ(w.station->Daylight.LightsStage, 3);
  EXPECT_EQ(w.station->Daylight.TimeOfDay, 2);
  EXPECT_EQ(Lines(w), (QStringList{Q("Начали работу с системой"), Q("Автоматически установлено время суток - НОЧЬ"),
                                   Q("Огни на ВПП установлены в режим 100%")}));
}

// An unattended restart at night: the lights question left open holds
// nothing. The start is over at once; the main cycle records its 15-s rows
// and sends its frames, the lights off, until the observer answers.
TEST(DaylightControls, AnUnansweredLightsQuestionHoldsNothing) {
  const QDateTime start = WallTime(2026, 12, 10, 2, 30, 0);
  CycleStation w(start, CycleStation::Meters::None);
  ASSERT_TRUE(testing_support::AddLinkPort(w.dir.path()));
  const std::shared_ptr<zv::MemoryLine> line = zv::MemoryLine::Create();
  w.station->Ports.Attach(u"COM41", line);
  w.answerModal = nullptr;  // the real dialog, left open
  bool started = false;
  bool heldTheStart = false;
  QTimer::singleShot(0, [&] {
    // Only a dialog that holds the start runs this before the start is over.
    if (started) return;
    heldTheStart = true;
    if (QWidget* d = QApplication::activeModalWidget()) d->close();
  });
  ASSERT_TRUE(w.Start());
  started = true;
  EXPECT_FALSE(heldTheStart);
  auto* d = qobject_cast<ostrel::frmChooseOgni*>(QApplication::activeModalWidget());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(w.station->Daylight.TimeOfDay, 2);
  EXPECT_EQ(w.station->Daylight.LightsStage, 0);

  w.RunSeconds(60);
  EXPECT_EQ(QApplication::activeModalWidget(), d);
  EXPECT_EQ(w.station->Daylight.LightsStage, 0);
  zv::Database db;
  ASSERT_TRUE(db.Open(w.DayFolder(start) + QStringLiteral("/vekl2.mdb"), zv::Database::OpenMode::ReadOnly));
  const auto rows = db.Query(QStringLiteral("SELECT count(DISTINCT Vremya) FROM OsnZnacheniya"));
  ASSERT_TRUE(rows.has_value() && rows->rows.size() == 1);
  EXPECT_EQ(rows->rows.front().value(0).toInt(), 4);
  EXPECT_EQ(line->FarRead().count("{<"), 4);

  // Answered at last: the lights as chosen on the main window.
  d->Command1->click();
  EXPECT_EQ(w.station->Daylight.LightsStage, 1);
  EXPECT_EQ(Lines(w).last(), Q("Огни на ВПП установлены в режим 10%"));
  EXPECT_TRUE(w.station->Minute.MetarTermWindow);  // 02:31
  EXPECT_FALSE(w.station->Minute.SpeciWatch);
}

// A start in the term window at night whose lights question is answered
// after minute 2: the workstation watches for SPECI from its first minute,
// as a start at that minute would; answered in time, it is in the window.
TEST(DaylightControls, TheMinuteStateIsTakenWhenTheLightsAreChosen) {
  const struct {
    int answeredAfterSeconds;
    bool speciWatch;
  } cases[] = {{20, false}, {170, true}};
  for (const auto& c : cases) {
    CycleStation w(WallTime(2026, 12, 10, 3, 1, 20), CycleStation::Meters::None);
    w.answerModal = [&w, &c](QDialog& dialog) {
      w.clock.AdvanceSeconds(c.answeredAfterSeconds);
      static_cast<ostrel::frmChooseOgni&>(dialog).Command1->click();
    };
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.station->Minute.SpeciWatch, c.speciWatch) << c.answeredAfterSeconds;
    EXPECT_EQ(w.station->Minute.MetarTermWindow, !c.speciWatch) << c.answeredAfterSeconds;
  }
}

TEST(DaylightControls, NightDialogOfTheOldMethodAndClosedWithoutChoice) {
  {
    CycleStation w(WallTime(2026, 12, 10, 23, 0, 0));
    w.answerModal = [](QDialog& dialog) {
      auto& d = static_cast<ostrel::frmChooseOgni&>(dialog);
      d.ComboOgni->setCurrentIndex(6);  // "     ОМИ"
      d.Command1->click();
    };
    // Without the light intensities the old RVR method is in force.
    QFile ini(w.Path(QStringLiteral("Velk2_N.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray text = ini.readAll();
    ini.close();
    text.replace("Kurs1Bok=10000", "").replace("Kurs2Bok=10000", "");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text);
    ini.close();
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(w.station->Settings.RvrOldMethod);
    EXPECT_EQ(w.form->ComboOgni->currentIndex(), 7);
    EXPECT_EQ(w.station->Daylight.LightsStage, 7);
  }
  {
    CycleStation w(WallTime(2026, 12, 10, 23, 0, 0));
    w.answerModal = [](QDialog& dialog) { dialog.reject(); };
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.station->Daylight.LightsStage, 0);
    EXPECT_EQ(w.station->Daylight.TimeOfDay, 2);
  }
}

TEST(DaylightControls, RunwayEndSwitchJournalsAndRewritesTheRunwayState) {
  Day w;
  ostrel::Station& s = *w.station;
  ostrel::Form1& f = *w.form;
  EXPECT_EQ(f.FrameV(0)->title(), Q("Рабочий курс 13"));
  s.Labels.L_HNDL(4).Caption = QStringLiteral("R13/290050");
  s.Labels.L_SDVIG_Vetra.Caption = QStringLiteral("WS RWY13");
  const int from = w.Mark();
  f.OptionKurs(1)->setChecked(true);
  EXPECT_EQ(Lines(w, from), QStringList{Q("Установлен рабочий старт ВПП - 31")});
  EXPECT_EQ(f.L_HNDL(4)->text(), QStringLiteral("R31/290050"));
  // The wind shear keeps the end it was reported for.
  EXPECT_EQ(f.L_SDVIG_Vetra->text(), QStringLiteral("WS RWY13"));
  EXPECT_EQ(f.FrameV(1)->title(), Q("Рабочий курс 31"));
  EXPECT_EQ(f.FrameV(0)->title(), QString());
  EXPECT_EQ(f.FrameV(1)->palette().color(QPalette::Window), zv::ColourFromBgr(101));
  EXPECT_EQ(f.FrameV(0)->palette().color(QPalette::Window), zv::ColourFromBgr(16384));
  f.OptionKurs(0)->setChecked(true);
  EXPECT_EQ(Lines(w, from).size(), 2);
}

TEST(DaylightControls, ClearButtonEmptiesTheLinkLostStatusLine) {
  Day w;
  ostrel::ForecasterLinkLost(*w.station);
  ASSERT_FALSE(w.form->LabelMSG->text().isEmpty());
  for (int i = 0; i < 2; ++i) {
    w.form->CommClsMsg->click();
    EXPECT_EQ(w.form->LabelMSG->text(), QString());
    EXPECT_EQ(w.form->LabelMSG->palette().color(QPalette::Window), zv::ColourFromBgr(0x4000));
  }
  EXPECT_EQ(w.station->Services.StatusText(), QString());
}

TEST(DaylightControls, HotKeysShowTheValuesOfEitherEnd) {
  Day w;
  ostrel::Station& s = *w.station;
  s.Labels.L_RVR(1).Caption = QStringLiteral("550");
  s.Labels.L_RVR(2).Caption = QStringLiteral("600");
  w.form->OptionKurs(1)->setChecked(true);  // end 2 in use
  const std::array<int16_t, 3> mor{900, 700, 800};
  for (int point = 0; point <= 2; ++point) {
    s.CurrentValues.Mor[ostrel::MorIndex(point, s.Meters.ActiveMorMeter[static_cast<size_t>(point)])] =
        mor[static_cast<size_t>(point)];
  }
  QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
  QCoreApplication::sendEvent(w.form->Messa, &f11);
  ASSERT_NE(w.form->OsnZnach, nullptr);
  EXPECT_TRUE(w.form->OsnZnach->isVisible());
  EXPECT_EQ(w.form->OsnZnach->Frame2->title(), Q("Текущие данные (противоположный курс)"));
  EXPECT_EQ(w.form->OsnZnach->RVR1m->text(), QStringLiteral("550"));
  EXPECT_EQ(w.form->OsnZnach->MDV1m->text(), QStringLiteral("700"));  // the lowest of the points
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QCoreApplication::sendEvent(w.form.get(), &f10);
  EXPECT_EQ(w.form->OsnZnach->Frame2->title(), Q("Текущие данные (РАБОЧИЙ КУРС)"));
  EXPECT_EQ(w.form->OsnZnach->RVR1m->text(), QStringLiteral("600"));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier);
  QCoreApplication::sendEvent(w.form->OsnZnach, &up);
  EXPECT_TRUE(w.form->OsnZnach->HidePending());
  w.form->OsnZnach->KeyReleased();
  EXPECT_FALSE(w.form->OsnZnach->isVisible());
}

// An X server repeats a held key as a release and a press; Qt marks the pair
// as a repeat only when it has read both, and makes every key event of the
// window system in the same place. The window stays while the key is held
// and goes once it stays released; each new press is seen, even in the
// memory of the last key.
TEST(DaylightControls, HotKeyHeldKeepsTheQuickLookAndEveryPressIsSeen) {
  Day w;
  ostrel::Form1& f = *w.form;
  std::optional<QKeyEvent> key;  // one place for every key event, as the window system's
  auto send = [&](QWidget* to, QEvent::Type type) {
    key.emplace(type, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &*key);
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    send(f.Messa, QEvent::KeyPress);
    ASSERT_NE(f.OsnZnach, nullptr);
    ASSERT_TRUE(f.OsnZnach->isVisible());
    // A repeat not taken for one: the release waits, the press after it
    // keeps the window.
    send(f.OsnZnach, QEvent::KeyRelease);
    EXPECT_TRUE(f.OsnZnach->isVisible());
    EXPECT_TRUE(f.OsnZnach->HidePending());
    send(f.OsnZnach, QEvent::KeyPress);
    EXPECT_FALSE(f.OsnZnach->HidePending());
    // Released for good: the window hides when the wait ends.
    send(f.OsnZnach, QEvent::KeyRelease);
    ASSERT_TRUE(f.OsnZnach->HidePending());
    f.OsnZnach->KeyReleased();
    EXPECT_FALSE(f.OsnZnach->isVisible());
    EXPECT_FALSE(f.OsnZnach->HidePending());
  }
  // The quick look stands over the middle of the main window.
  EXPECT_TRUE(f.frameGeometry().contains(f.OsnZnach->geometry().center()));
}

TEST(DaylightControls, ShiftAltAndShiftCtrlChooseTheNextLayout) {
  Day w;
  ostrel::Form1& f = *w.form;
  auto kept = std::make_unique<zv::KeptKeyboardLayouts>(
      QStringList{QStringLiteral("us"), QStringLiteral("de"), QStringLiteral("ru")});
  zv::KeptKeyboardLayouts* layouts = kept.get();
  f.SetKeyboardLayouts(std::move(kept));
  f.CBlingvo_DropDown();
  ASSERT_EQ(f.CBlingvo->count(), 2);
  EXPECT_EQ(f.CBlingvo->itemText(1), QStringLiteral("Ru"));
  EXPECT_EQ(layouts->Active(), 1);
  // Alt released while Shift is held: the next layout.
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
  QCoreApplication::sendEvent(f.Messa, &altUp);
  EXPECT_EQ(f.CBlingvo->currentIndex(), 1);
  EXPECT_EQ(layouts->Active(), 3);
  QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
  QCoreApplication::sendEvent(&f, &ctrlUp);
  EXPECT_EQ(f.CBlingvo->currentIndex(), 0);  // after the last, the first
  EXPECT_EQ(layouts->Active(), 1);
  // Shift released first: nothing switches.
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier | Qt::AltModifier);
  QKeyEvent altAlone(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(&f, &shiftUp);
  QCoreApplication::sendEvent(&f, &altAlone);
  EXPECT_EQ(f.CBlingvo->currentIndex(), 0);
  // Choosing in the list while the additional information is open holds it
  // back until the next key release.
  f.Messa->setReadOnly(false);
  f.CBlingvo->setCurrentIndex(1);
  EXPECT_TRUE(w.station->Keyboard.KeyboardLayoutChosen);
  QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::sendEvent(&f, &aUp);
  EXPECT_FALSE(w.station->Keyboard.KeyboardLayoutChosen);
  EXPECT_EQ(layouts->Active(), 3);
}

TEST(DaylightControls, CoreCommandsOfTheMainWindow) {
  Day w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  f.Text1->setText(QStringLiteral("300,5"));
  f.Command9->click();
  EXPECT_EQ(s.Settings.MinMor, 300.0F);
  EXPECT_EQ(f.Text1->text(), QStringLiteral("300,5"));  // not rewritten
  // The soil request is usable again once its round is over (its page may
  // be out of use: the button's own state counts).
  const auto ownEnabled = [](const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); };
  f.Command6_Click();
  EXPECT_FALSE(ownEnabled(f.Command6));
  EXPECT_TRUE(f.PochvaDatchTimer->isActive());
  f.PochvaDatchTimer_Timer();
  EXPECT_TRUE(ownEnabled(f.Command6));
  EXPECT_FALSE(f.PochvaDatchTimer->isActive());
  // The chart's page shows the choices with the courses.
  f.SSTab1->setCurrentIndex(ostrel::Form1::kPageCloudChart);
  EXPECT_EQ(f.OptViborIzm(1)->text(), Q("Высота НГО курс 125"));
  EXPECT_EQ(f.OptViborIzm(2)->text(), Q("Высота НГО курс 305"));
  ostrel::DisableSendSvodka(s);
  EXPECT_FALSE(ownEnabled(f.SendSvodka));
  ostrel::EnableSendSvodka(s);
  EXPECT_TRUE(ownEnabled(f.SendSvodka));
}

}  // namespace
