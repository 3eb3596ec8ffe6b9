#include "station/window/daylight_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <array>

#include "station/model/meter_links.h"
#include "station/model/lights_stage.h"
#include "station/model/station.h"
#include "station/processing/mor_rvr.h"
#include "station/processing/rvr.h"
#include "station/reports/criteria_thresholds.h"
#include "station/window/criteria_bands.h"
#include "station/window/form1.h"
#include "station/window/form4.h"
#include "station/window/value_display.h"

namespace ostrel {

namespace {

// One more level of a handler group for the life of the object; false when
// the group already runs kMaxCascade deep.
class Cascade {
 public:
  explicit Cascade(int& depth) : depth_(depth), ok_(depth < kMaxCascade) {
    if (ok_) ++depth_;
  }
  ~Cascade() {
    if (ok_) --depth_;
  }
  Cascade(const Cascade&) = delete;
  Cascade& operator=(const Cascade&) = delete;
  explicit operator bool() const { return ok_; }

 private:
  int& depth_;
  bool ok_;
};

std::array<bool, 3> MorMetersAnswering(const Station& s) {
  return {IsActiveMorMeterOk(s.Meters, 0), IsActiveMorMeterOk(s.Meters, 1), IsActiveMorMeterOk(s.Meters, 2)};
}

// The day, twilight and night options of the method in force.
std::array<QRadioButton*, 3> DayTwilightNight(Form1& f, bool oldMethod) {
  if (oldMethod) return {f.OptionDay_Night(0), f.OptionDay_Night(1), f.OptionDay_Night(2)};
  return {f.OptionDay_Nightnew(0), f.OptionDay_Nightnew(1), f.OptionDay_Nightnew(2)};
}

// The manual options follow the lights: lights on allow every time of day;
// the lone low-intensity lights force night; lights off forbid night.
// Selecting an option runs the manual switch.
void AdjustManualOptions(Station& s, Form1& f, bool oldMethod, int item) {
  const std::array<QRadioButton*, 3> o = DayTwilightNight(f, oldMethod);
  QRadioButton* day = o[0];
  QRadioButton* twilight = o[1];
  QRadioButton* night = o[2];
  if (oldMethod && item == kLoneLowIntensityLights) {
    night->setEnabled(true);
    night->setChecked(true);
    day->setEnabled(false);
    twilight->setEnabled(false);
    LightsForceNight(s);
  } else if (item == 0) {
    night->setEnabled(false);
    if (!day->isEnabled()) {
      day->setChecked(true);
      twilight->setEnabled(true);
      day->setEnabled(true);
      s.Daylight.DayThresholdsInUse = true;
    }
    if (night->isChecked()) day->setChecked(true);
  } else {
    for (QRadioButton* b : o) b->setEnabled(true);
  }
}

}  // namespace

RvrCalls RvrCallsOf(Station& station) {
  return {[&station](float mor) { return RvrFromMor(station, mor); },
          [&station](int16_t point, int16_t slot, float mor) { StoreMorAndRvr(station, point, slot, mor); },
          [&station](float mor) { ShowRvr(station, mor); }};
}

void SetTimeOfDay(Station& station, Form1& form, int16_t newTimeOfDay) {
  const TimeOfDayChange change = SetTimeOfDay(station, newTimeOfDay, RvrCallsOf(station));
  if (!change.Changed) return;
  if (change.Caption) form.lTOD->setText(*change.Caption);
  ComputeMetReportCriteriaBands(station);
  ShowMetReportCriteriaBands(station, form);
  PaintValueCaptions(station, form);
}

void ForcingBoxClicked(Station& station, Form1& form, ForcingBox box) {
  const Cascade level(form.Cascade.Forcing);
  if (!level) return;
  const bool twilight = box == ForcingBox::Twilight;
  QCheckBox* self = twilight ? form.cbSumerki : form.cbYarkiyDen;
  QCheckBox* other = twilight ? form.cbYarkiyDen : form.cbSumerki;
  if (!self->isChecked()) {
    station.Journal.WriteJournal(ForcingJournalLine(box, false));
    return;
  }
  other->setChecked(false);  // its handler writes its cancel line when it was checked
  SetTimeOfDay(station, form, twilight ? kTwilight : kBrightDay);
  station.Journal.WriteJournal(ForcingJournalLine(box, true));
}

void ManualTimeOfDayClicked(Station& station, Form1& form, int index, bool oldMethod) {
  const Cascade level(form.Cascade.Manual);
  if (!level) return;
  SetTimeOfDayByHand(station, static_cast<int16_t>(index), oldMethod, RvrCallsOf(station));
  ComputeMetReportCriteriaBands(station);
  ShowMetReportCriteriaBands(station, form);
  PaintValueCaptions(station, form);
  if (station.RunwayEnd.ManualMorMode) Form4::ShowModal(station, form);
}

void LightsListClicked(Station& station, Form1& form, bool oldMethod) {
  const Cascade level(form.Cascade.Lights);
  if (!level) return;
  QComboBox* list = oldMethod ? form.ComboOgni : form.ComboOgniNew;
  const int chosen = list->currentIndex();
  if (chosen < 0) return;
  const RvrCalls rvr = RvrCallsOf(station);
  int16_t& stage = station.Daylight.LightsStage;
  const bool refused = LightsChoiceRefused(station, oldMethod, chosen);
  // A refused choice changes nothing: the bands and the ten-minute RVR are
  // reset only when the lights really go off.
  if (chosen == 0 && !refused) {
    ResetRvrBandsForLightsOff(station);
    ShowMetarCriteriaBands(station, form);
    ShowMetReportCriteriaBands(station, form);
  }
  // Back to the stage in force: the handler runs again for it.
  if (refused) list->setCurrentIndex(stage);
  const int item = list->currentIndex();
  if (item != stage) {
    stage = static_cast<int16_t>(item);
    AdjustManualOptions(station, form, oldMethod, item);
    RefreshForLights(station, oldMethod, item, MorMetersAnswering(station), rvr);
  }
  ShowManualMorAgain(station, rvr);
  PaintValueCaptions(station, form);
}

}  // namespace ostrel
