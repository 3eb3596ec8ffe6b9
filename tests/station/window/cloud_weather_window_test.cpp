// The clouds dialog FrmOblN and the weather keypad frmatmj on a station,
// offscreen: what an accepted entry changes (codes, captions, flags, the
// observer's height through ShowCloudBase, the bands shown again, the
// journal), a refused entry changing nothing with the dialog left open,
// "Отмена", the keypad's first key replacing the group, its two modes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/notice_text.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/frm_atmj.h"
#include "station/window/frm_obl_n.h"
#include "tests/station/window/form1_window.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;
using testing_support::UnwrittenJournal;

// Puts the station into a known starting state that an accepted entry must visibly change: sky
// clear with its alarm raised, a red back colour on L_HNDL(0) and "480" on Ngo_Ruch(1). The hook
// counts how often the criteria bands are shown again, so a test can tell one refresh on accept
// from none on refusal.
struct EntryWindow : window_testing::Window {
  EntryWindow() {
    station.Times.NowTime = fixture.clock.Now();
    station.Settings.MinCloudBase = 30;
    station.CurrentValues.CloudAmount1 = QStringLiteral("SKC");
    station.Reports.SkyClearEntered = true;
    station.Cloud.SkyClearAlarm = true;
    station.Labels.L_HNDL(0).Back = QColor(255, 0, 0);
    station.Labels.Ngo_Ruch(1).Caption = QStringLiteral("480");
    station.Hooks.ShowMetReportCriteriaBands = [this] { ++bandsShown; };
  }
  // The notices the dialogs raised so far, oldest first, as the fixture's dialog stub collected
  // them.
  QStringList Notices() const { return fixture.dialogs.Texts(); }
  int bandsShown = 0;
};

// Qt emits activated only on user interaction, not on setCurrentIndex, so the signal is emitted
// here by hand to run the same slots a real choice would.
void Pick(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  emit list->activated(position);
}

// Opened on "SKC", the first layer shows that code with the manual-height box and its frame
// disabled; choosing an amount enables them.
TEST(CloudsWindow, AnEntryWithTheObserversHeightReachesTheStation) {
  EntryWindow w;
  FrmOblN dialog(w.station, &w.form);
  EXPECT_EQ(dialog.windowTitle(), Q("Ввод данных о количестве и форме облаков"));
  EXPECT_EQ(dialog.eKod(1)->text(), QStringLiteral("SKC"));
  EXPECT_FALSE(dialog.Check1->isEnabled());
  EXPECT_FALSE(dialog.Frame1(1)->isEnabled());

  Pick(dialog.cbObl(1), 5);  // BKN
  Pick(dialog.cbOblForm(1), 1);
  // Amount and form lists combine into one code, so choosing index 5 and then form 1 gives
  // "BKNCB".
  EXPECT_EQ(dialog.eKod(1)->text(), QStringLiteral("BKNCB"));
  EXPECT_TRUE(dialog.Check1->isEnabled());
  dialog.Check1->click();
  EXPECT_FALSE(dialog.eVis(1)->isHidden());
  dialog.eVis(1)->setText(QStringLiteral("455"));
  Pick(dialog.cbObl(2), 3);  // BKN
  dialog.eVis(2)->setText(QStringLiteral("1250"));
  // The heights typed are not kept as typed: 455 is stored as 450 for the first layer and 1250 as
  // 1200 for the second, while the journal records 455 and the stored " 1200".
  dialog.Command1->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  Station& s = w.station;
  // Stored codes come back space-padded ("BKNCB ", "BKN   "), so they are compared through
  // ToString.
  EXPECT_EQ(s.CurrentValues.CloudAmount1.ToString(), QStringLiteral("BKNCB "));
  EXPECT_EQ(s.CurrentValues.CloudAmountUpper[0].ToString(), QStringLiteral("BKN   "));
  EXPECT_EQ(s.CurrentValues.CloudHeightUpper[0], 1200.0F);
  EXPECT_EQ(s.Labels.L_HNDL(0).Caption, QStringLiteral("BKNCB "));
  EXPECT_EQ(s.Labels.L_HNDL(0).Back, QColor(0, 255, 255));
  EXPECT_EQ(s.Labels.L_HNDL(1).Caption, QStringLiteral("  1200  BKN"));
  EXPECT_EQ(s.Labels.Ngo_Ruch(1).Caption, QStringLiteral("450"));
  EXPECT_EQ(s.CurrentValues.ManualCloudBase, (std::array<int16_t, 2>{450, 0}));
  EXPECT_TRUE(s.RunwayEnd.ManualCloudMode);
  EXPECT_FALSE(s.Reports.SkyClearEntered);
  EXPECT_TRUE(s.Reports.CeilingPresent);
  EXPECT_FALSE(s.Cloud.SkyClearAlarm);
  // Accepting clears the sky-clear alarm and stamps its acknowledgement with the station's current
  // time set in EntryWindow.
  EXPECT_EQ(s.Cloud.SkyClearAlarmAckTime, s.Times.NowTime);
  EXPECT_EQ(s.FreshnessCounters[FreshManualClouds], 30);
  EXPECT_EQ(s.FreshnessCounters[FreshCloudBase], 30);
  EXPECT_EQ(w.bandsShown, 1);
  EXPECT_EQ(UnwrittenJournal(s), (QStringList{Q("Оператор ввел код облачности 1-го слоя равным BKNCB"),
                                              Q("Оператор ввел высоту НГО 1-го слоя равной 455"),
                                              Q("Оператор ввел код облачности 2-го слоя равным BKN"),
                                              Q("Оператор ввел высоту НГО 2-го слоя равной  1200")}));

  // Opened again it shows what was kept; a code typed by hand comes back as
  // the lists give it.
  FrmOblN again(w.station, &w.form);
  // The reopened dialog reads back the rounded heights, not the typed ones, and keeps the
  // manual-height box ticked.
  EXPECT_EQ(again.eKod(1)->text(), QStringLiteral("BKNCB"));
  EXPECT_TRUE(again.Check1->isChecked());
  EXPECT_EQ(again.eVis(1)->text(), QStringLiteral("450"));
  EXPECT_EQ(again.eVis(2)->text(), QStringLiteral("1200"));
  // A lowercase code typed straight into the field is upper-cased for the caption ("BKNTCU"). The
  // next dialog still shows only "BKN" for that layer, because it rebuilds the field from the
  // amount and form lists.
  again.eKod(2)->setText(QStringLiteral("bkntcu"));
  again.Command1->click();
  EXPECT_EQ(s.Labels.L_HNDL(1).Caption, QStringLiteral("  1200  BKNTCU"));
  FrmOblN third(w.station, &w.form);
  EXPECT_EQ(third.eKod(2)->text(), QStringLiteral("BKN"));
}

// "9OO" uses the letter O, so the second height is not a number. The refusal must leave values,
// labels, flags, the band counter and the journal exactly as they were, with the dialog still
// shown.
TEST(CloudsWindow, ARefusedEntryChangesNothingAndCancelToo) {
  EntryWindow w;
  Station& s = w.station;
  const CurrentValuesRecord values = s.CurrentValues;
  const MainWindowLabels labels = s.Labels;
  FrmOblN dialog(w.station, &w.form);
  // The dialog is shown so that isVisible can prove a refusal does not close it.
  dialog.show();
  Pick(dialog.cbObl(1), 6);  // OVC
  dialog.Check1->click();
  dialog.eVis(1)->setText(QStringLiteral("300"));
  Pick(dialog.cbObl(2), 1);
  dialog.eVis(2)->setText(QStringLiteral("9OO"));
  dialog.Command1->click();
  ASSERT_EQ(w.Notices().size(), 1);
  EXPECT_EQ(w.Notices()[0], Q("Высота облаков 2-го слоя должна быть числом метров: 9OO"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(s.CurrentValues, values);
  EXPECT_EQ(s.Labels, labels);
  EXPECT_FALSE(s.RunwayEnd.ManualCloudMode);
  EXPECT_TRUE(s.Reports.SkyClearEntered);
  EXPECT_TRUE(s.Cloud.SkyClearAlarm);
  EXPECT_EQ(w.bandsShown, 0);
  EXPECT_TRUE(UnwrittenJournal(s).isEmpty());
  // The missing height is told first.
  dialog.eVis(1)->clear();
  dialog.Command1->click();
  EXPECT_EQ(w.Notices().last(), Q("Необходимо ввести высоту облаков"));
  EXPECT_EQ(s.CurrentValues, values);

  // Command2 closes with Rejected and leaves the station as it was before the dialog opened.
  dialog.Command2->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(s.CurrentValues, values);
  EXPECT_EQ(s.Labels, labels);
  EXPECT_TRUE(UnwrittenJournal(s).isEmpty());
}

// A layer below the one under it: the observer's first-layer height typed,
// then the 2-minute cloud base of the meter in use at the end in use while
// he types none. Refused with its notice, the entry kept for correction.
TEST(CloudsWindow, ALayerBelowTheLayerUnderItIsRefused) {
  EntryWindow w;
  Station& s = w.station;
  // Meter 1 is made the one in use at end 1, and its cloud base of 600 goes into the slot that
  // EndMeterIndex(1, 1) picks.
  s.Meters.ActiveCloudMeter[1] = 1;
  s.CurrentValues.CloudBase[static_cast<std::size_t>(EndMeterIndex(1, 1))] = 600;
  const CurrentValuesRecord values = s.CurrentValues;
  const MainWindowLabels labels = s.Labels;
  FrmOblN dialog(w.station, &w.form);
  dialog.show();
  Pick(dialog.cbObl(1), 3);  // FEW
  dialog.Check1->click();
  dialog.eVis(1)->setText(QStringLiteral("900"));
  Pick(dialog.cbObl(2), 2);  // SCT
  dialog.eVis(2)->setText(QStringLiteral("300"));
  dialog.Command1->click();
  const QString layersFromBelow =
      QString(zv::LineBreak) + Q("Слои облаков вводятся снизу вверх: первый слой самый нижний, каждый следующий не "
                                 "ниже предыдущего.") +
      zv::LineBreak + Q("Облачность не принята, введенные слои остаются в окне для исправления.");
  // The notice names both layers with their heights in metres and ends with a fixed explanation,
  // joined with line breaks.
  EXPECT_EQ(w.Notices().value(0), Q("Высота облаков 2-го слоя (300 м) ниже высоты 1-го слоя (900 м).") + layersFromBelow);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.eVis(2)->text(), QStringLiteral("300"));
  EXPECT_EQ(dialog.eKod(2)->text(), QStringLiteral("SCT"));
  EXPECT_EQ(s.CurrentValues, values);
  EXPECT_EQ(s.Labels, labels);
  EXPECT_TRUE(UnwrittenJournal(s).isEmpty());

  // The meter's height stands when the box is not ticked.
  dialog.Check1->click();
  dialog.Command1->click();
  EXPECT_EQ(w.Notices().value(1), Q("Высота облаков 2-го слоя (300 м) ниже высоты 1-го слоя (600 м).") + layersFromBelow);
  EXPECT_EQ(s.CurrentValues, values);

  // From the lowest up it is taken.
  dialog.eVis(2)->setText(QStringLiteral("600"));
  dialog.Command1->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.CurrentValues.CloudHeightUpper[0], 600.0F);
}

// A first entry in manual mode stores 700; the dialog then reopens showing it.
TEST(CloudsWindow, LeavingManualModeEmptiesTheObserversHeight) {
  EntryWindow w;
  Station& s = w.station;
  s.Meters.ActiveCloudMeter[1] = 1;
  {
    FrmOblN dialog(w.station, &w.form);
    Pick(dialog.cbObl(1), 3);  // FEW
    dialog.Check1->click();
    dialog.eVis(1)->setText(QStringLiteral("700"));
    dialog.Command1->click();
  }
  EXPECT_EQ(s.CurrentValues.ManualCloudBase[0], 700);
  FrmOblN dialog(w.station, &w.form);
  EXPECT_EQ(dialog.eVis(1)->text(), QStringLiteral("700"));
  // Unticking hides the height field. On accept, manual mode ends, the stored height becomes
  // -1000, Ngo_Ruch(1) is emptied with its colours reset, and the ceiling flag drops.
  dialog.Check1->click();
  EXPECT_TRUE(dialog.eVis(1)->isHidden());
  dialog.Command1->click();
  EXPECT_FALSE(s.RunwayEnd.ManualCloudMode);
  EXPECT_EQ(s.CurrentValues.ManualCloudBase[0], -1000);
  EXPECT_EQ(s.Labels.Ngo_Ruch(1).Caption, QString());
  EXPECT_EQ(s.Labels.Ngo_Ruch(1).Back, QColor(0, 64, 0));
  EXPECT_EQ(s.Labels.Ngo_Ruch(1).Fore, QColor(128, 255, 255));
  EXPECT_FALSE(s.Reports.CeilingPresent);
}

// CloudEntryStartOf takes the 2-minute sample of meter 2 at end 1 while that meter's link is up
// (-1002 here). With the link down it falls back to ActiveEndCloudBase (610).
TEST(CloudsWindow, StartsFromTheMetersHeight) {
  EntryWindow w;
  Station& s = w.station;
  s.Meters.ActiveCloudMeter[1] = 2;
  s.Meters.CloudMeters[static_cast<std::size_t>(MorIndex(1, 2))].LinkOk = true;
  s.CurrentValues.CloudSample[static_cast<std::size_t>(PointMeterIndex(1, 2))] = -1002;
  s.Cloud.ActiveEndCloudBase = 610;
  EXPECT_EQ(CloudEntryStartOf(s).MeterCloudBase, -1002);
  s.Meters.CloudMeters[static_cast<std::size_t>(MorIndex(1, 2))].LinkOk = false;
  EXPECT_EQ(CloudEntryStartOf(s).MeterCloudBase, 610);
  // CourseIndex 1 switches the manual-height caption from Ngo_Ruch(1) to Ngo_Ruch(2).
  s.RunwayEnd.CourseIndex = 1;
  s.Labels.Ngo_Ruch(2).Caption = QStringLiteral("220");
  EXPECT_EQ(CloudEntryStartOf(s).ManualHeightCaption, QStringLiteral("220"));
}

TEST(WeatherKeypadWindow, PresentWeatherOpensSelectedAndTheFirstKeyReplacesIt) {
  EntryWindow w;
  Station& s = w.station;
  s.CurrentValues.WeatherCode = QStringLiteral("RA");
  // MeterDialogIndex 1 opens the present-weather mode: titled "WW", with intensity keys shown and
  // the current group selected.
  s.MeterWindowSinks.MeterDialogIndex = 1;
  frmatmj keypad(s, &w.form);
  keypad.show();
  EXPECT_EQ(keypad.windowTitle(), QStringLiteral("WW"));
  EXPECT_FALSE(keypad.Button(5)->isHidden());
  EXPECT_EQ(keypad.Text1->selectedText(), QStringLiteral("RA"));
  EXPECT_EQ(keypad.Button(29)->toolTip(), Q("С умеренным ливневым дождем"));
  // Because "RA" opens selected, the first key replaces it instead of appending, giving "+SN"
  // rather than "RA+SN".
  keypad.Button(5)->click();  // "+"
  keypad.Button(9)->click();  // "SN"
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("+SN"));
  keypad.Probel->click();
  keypad.Button(22)->click();  // "BR"
  keypad.Command1->click();
  EXPECT_EQ(keypad.result(), QDialog::Accepted);
  // The accepted group is stored and shown padded with spaces to the width seen here, marked with
  // the manual back colour, refreshed in the counter and journaled.
  EXPECT_EQ(s.CurrentValues.WeatherCode.ToString(), QStringLiteral("+SN BR            "));
  EXPECT_EQ(s.Labels.L_HNDL(3).Caption, QStringLiteral("+SN BR            "));
  EXPECT_EQ(s.Labels.L_HNDL(3).Back, QColor(0, 255, 255));
  EXPECT_EQ(s.FreshnessCounters[FreshManualWeather], 30);
  EXPECT_EQ(UnwrittenJournal(s), QStringList{Q("Оператор вручную ввел код явлений погоды равным +SN BR            ")});

  // Backspace right after opening deletes the whole group.
  frmatmj again(s, &w.form);
  again.show();
  // The selection made on opening also makes Backspace remove the whole group rather than one
  // character.
  again.Back->click();
  EXPECT_EQ(again.Text1->text(), QString());
}

TEST(WeatherKeypadWindow, AnUnknownGroupStaysInTheKeypadAndRecentWeatherHasNoIntensity) {
  EntryWindow w;
  Station& s = w.station;
  s.MeterWindowSinks.MeterDialogIndex = 1;
  s.CurrentValues.WeatherCode = QStringLiteral("BR");
  const CurrentValuesRecord values = s.CurrentValues;
  const MainWindowLabels labels = s.Labels;
  {
    frmatmj keypad(s, &w.form);
    keypad.show();
    // "FOG" is not a known group, so the keypad stays open with the text kept and the station
    // unchanged.
    keypad.Text1->setText(QStringLiteral("FOG"));
    keypad.Command1->click();
    EXPECT_TRUE(keypad.isVisible());
    EXPECT_EQ(keypad.Text1->text(), QStringLiteral("FOG"));
    EXPECT_TRUE(w.Notices().value(0).startsWith(Q("Код явлений погоды не принят: FOG")));
    EXPECT_EQ(s.CurrentValues, values);
    EXPECT_EQ(s.Labels, labels);
    EXPECT_TRUE(UnwrittenJournal(s).isEmpty());
  }

  // MeterDialogIndex 2 switches to recent weather ("ReWW"). Intensity keys 5 and 6 are hidden, and
  // the field opens from the l_RE caption without selection.
  s.MeterWindowSinks.MeterDialogIndex = 2;
  s.Labels.l_RE.Caption = QStringLiteral("RA");
  frmatmj keypad(s, &w.form);
  keypad.show();
  EXPECT_EQ(keypad.windowTitle(), QStringLiteral("ReWW"));
  EXPECT_TRUE(keypad.Button(5)->isHidden());
  EXPECT_TRUE(keypad.Button(6)->isHidden());
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("RA"));
  EXPECT_FALSE(keypad.Text1->hasSelectedText());
  // Lowercase input is upper-cased. In this mode only the l_RE caption changes: the
  // present-weather code stays as it was and nothing is journaled.
  keypad.Text1->setText(QStringLiteral("tsra"));
  keypad.Command1->click();
  EXPECT_EQ(s.Labels.l_RE.Caption, QStringLiteral("TSRA"));
  EXPECT_EQ(s.CurrentValues.WeatherCode.ToString(), values.WeatherCode.ToString());
  EXPECT_TRUE(UnwrittenJournal(s).isEmpty());
}

}  // namespace
