/*
 * Paints the main window's time-of-day controls from Station::Daylight, and passes each click on
 * them to the station's decision functions before painting again. PaintForcingBox and PaintOptions
 * change a control only where it differs from the state. They block its signals while they do, so
 * painting never runs a click handler again. Each handler reads the control's new state and passes
 * it, with RvrCallsOf(station), to TickForcingBox, ChooseTimeOfDayByHand or ChooseLights.
 * ShowDaylightOutcome then paints and, when the outcome asks, opens Form4 modally.
 */
#include "station/window/daylight_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "station/model/lights_stage.h"
#include "station/model/station.h"
#include "station/processing/mor_rvr.h"
#include "station/window/form1.h"
#include "station/window/form4.h"

namespace ostrel {

namespace {

// isHidden() equal to `shown` means the visibility is wrong; for example, a hidden box that should
// show is made visible, and one already right is left alone.
void PaintForcingBox(QCheckBox* box, bool ticked, bool shown) {
  const QSignalBlocker quiet(box);
  if (box->isChecked() != ticked) box->setChecked(ticked);
  if (box->isHidden() == shown) box->setVisible(shown);
}

template <class Options>
void PaintOptions(Options& options, const ManualTimeOfDayOptions& state) {
  // Lower and Upper are both included, and at() reads Usable by the same index, so Usable needs at
  // least Upper + 1 entries.
  for (int i = Options::Lower; i <= Options::Upper; ++i) {
    QRadioButton* option = options(i);
    const QSignalBlocker quiet(option);
    const bool usable = state.Usable.at(static_cast<size_t>(i));
    if (option->isEnabled() != usable) option->setEnabled(usable);
    // Only the chosen option is ticked here; a Chosen outside Lower..Upper ticks nothing and
    // leaves the present tick as it is.
    if (i == state.Chosen && !option->isChecked()) option->setChecked(true);
  }
}

}  // namespace

void PaintDaylightControls(const Station& station, Form1& form) {
  const TimeOfDayState& d = station.Daylight;
  // An empty caption leaves the label's last text in place.
  if (!d.TimeOfDayCaption.isEmpty() && form.lTOD->text() != d.TimeOfDayCaption) form.lTOD->setText(d.TimeOfDayCaption);
  PaintForcingBox(form.cbSumerki, d.TwilightForced, d.TwilightBoxShown);
  PaintForcingBox(form.cbYarkiyDen, d.BrightDayForced, d.BrightDayBoxShown);
  PaintOptions(form.OptionDay_Night, d.OldManualOptions);
  PaintOptions(form.OptionDay_Nightnew, d.NewManualOptions);
  // Only the list of the RVR method in force is painted; the other list keeps its index.
  QComboBox* lights = station.Settings.RvrOldMethod ? form.ComboOgni : form.ComboOgniNew;
  const QSignalBlocker quiet(lights);
  if (lights->currentIndex() != d.LightsStage) lights->setCurrentIndex(d.LightsStage);
}

void ShowDaylightOutcome(Station& station, Form1& form, const DaylightOutcome& outcome) {
  PaintDaylightControls(station, form);
  if (outcome.ManualMorAgain) Form4::ShowModal(station, form);
}

void ForcingBoxClicked(Station& station, Form1& form, ForcingBox box) {
  const QCheckBox* self = box == ForcingBox::Twilight ? form.cbSumerki : form.cbYarkiyDen;
  // By the time the click arrives, Qt has already toggled the box, so isChecked() gives the
  // observer's new choice.
  TickForcingBox(station, box, self->isChecked(), RvrCallsOf(station));
  PaintDaylightControls(station, form);
}

void ManualTimeOfDayClicked(Station& station, Form1& form, int index, bool oldMethod) {
  ShowDaylightOutcome(station, form,
                      ChooseTimeOfDayByHand(station, static_cast<int16_t>(index), oldMethod, RvrCallsOf(station)));
}

void LightsListClicked(Station& station, Form1& form, bool oldMethod) {
  const QComboBox* list = oldMethod ? form.ComboOgni : form.ComboOgniNew;
  ShowDaylightOutcome(station, form, ChooseLights(station, oldMethod, list->currentIndex(), RvrCallsOf(station)));
}

}  // namespace ostrel
