/*
 * Builds what the cloud-base meter dialog and the cloud-base service window show, and carries out
 * their clicks, as free functions over a Station. The view functions read the point's two meter
 * records and the point's active-meter slot. The action functions change those records' poll
 * counters, error counters and link flags, write the journal, and raise the change notice. A
 * measurement is asked by loading a record's PollCounter with its PollPeriod, so the poll tick
 * picks the meter up. Every entry point checks the point first, because both the record lookup and
 * ActiveCloudMeter are indexed by it.
 */
#include "station/instruments/cloud_dialogs.h"

#include "common/value_codes.h"
#include "station/instruments/itv_dialogs.h"
#include "station/instruments/meter_poll.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Only points 0, 1 and 2 pass. Every public function checks this before it indexes
// ActiveCloudMeter or the cloud meter records.
bool IsPoint(int point) { return point >= 0 && point <= 2; }

// The mutable and const overloads give actions and views the same slot-to-record lookup through
// MorIndex.
MeterRecord& CloudRecord(Station& st, int point, int slot) {
  return st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, slot))];
}
const MeterRecord& CloudRecord(const Station& st, int point, int slot) {
  return st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, slot))];
}
// Returns a reference, so that ApplyCloudMeterChoice can assign the slot in use in place.
int16_t& ActiveCloud(Station& st, int point) { return st.Meters.ActiveCloudMeter[static_cast<size_t>(point)]; }
int16_t ActiveCloud(const Station& st, int point) { return st.Meters.ActiveCloudMeter[static_cast<size_t>(point)]; }

}  // namespace

// Any type not matched here gives an empty string. CloudServiceWindowView reads that as no meter
// in the slot.
QString CloudTypeName(int16_t type) {
  if (IsImitator(type)) return QStringLiteral("имитатор");
  if (type == kLvvh) return QStringLiteral("ЛВВХ");
  if (type == kPelengOrPromin) return QStringLiteral("ПРОМИНЬ");
  if (type == kDvo) return QStringLiteral("ДВО");
  return {};
}

// ---- The cloud-base meter dialog ----

CloudDialogView CloudMeterDialogView(const Station& st, int16_t point) {
  CloudDialogView v;
  // An invalid point returns the default view: no caption, slot 0, frame None.
  if (!IsPoint(point)) return v;
  v.SelectedSlot = ActiveCloud(st, point);
  v.LabelWVisible = v.SelectedSlot != 0;
  // The state line is filled even with no meter in use, but LabelWVisible hides it then.
  const MeterStateLine state = MeterStateLineFor(IsActiveCloudMeterOk(st.Meters, point));
  v.LabelWText = state.Text;
  v.LabelWFore = state.Fore;
  // The caption always uses the main meter's ParamName, whichever slot is in use.
  v.Caption = QStringLiteral("Управление измерителем - ") + CloudRecord(st, point, 1).ParamName;
  // The frame is picked only for a meter slot. An imitator or an unlisted type falls to default
  // and keeps Frame None.
  if (IsMeterSlot(v.SelectedSlot)) {
    switch (CloudRecord(st, point, v.SelectedSlot).MeterType) {
      case kDvo:
        v.Frame = CloudValueFrame::Dvo;
        break;
      case kLvvh:
        v.Frame = CloudValueFrame::Lvvh;
        break;
      case kPelengOrPromin:
        v.Frame = CloudValueFrame::Promin;
        break;
      default:
        break;
    }
  }
  // Both slots' type names are offered whatever is selected, so the observer can switch meters.
  v.Choices = MeterChoicesFor(
      {CloudTypeName(CloudRecord(st, point, 1).MeterType), CloudTypeName(CloudRecord(st, point, 2).MeterType)},
      v.SelectedSlot);
  return v;
}

void RequestCloudMeasurement(Station& st, int16_t point, int16_t slot) {
  // An invalid point or slot does nothing. Otherwise the record is armed with its full period for
  // the next poll tick.
  if (!IsPoint(point) || !IsMeterSlot(slot)) return;
  MeterRecord& r = CloudRecord(st, point, slot);
  r.PollCounter = r.PollPeriod;
}

bool ApplyCloudMeterChoice(Station& st, int16_t point, int16_t selected) {
  // An invalid point, or -1 (none ticked), or anything beyond 2 is refused with false and leaves
  // everything unchanged.
  if (!IsPoint(point) || selected < 0 || selected > 2) return false;
  const int16_t was = ActiveCloud(st, point);
  // Choosing the meter already in use neither journals nor raises the change notice.
  if (selected == was) return false;
  // L_NGO is emptied before either branch, so both a switch-off and a switch to another meter
  // clear it.
  st.Labels.L_NGO(point).Caption.clear();
  if (selected == 0) {
    // With no meter chosen, the journal is written with slot 0 and the main meter's ParamName.
    st.Journal.WriteJournal(MeterChoiceJournal(0, CloudRecord(st, point, 1).ParamName));
    if (IsMeterSlot(was)) {
      MeterRecord& lost = CloudRecord(st, point, was);
      lost.LinkOk = false;
      lost.ErrorCounter = 4;
    }
    ActiveCloud(st, point) = 0;
    // Only points 1 and 2 have their per-end cloud base cleared here; point 0 skips this step.
    if (point == 1 || point == 2) {
      for (int slot = 1; slot <= 2; ++slot) {
        st.CurrentValues.CloudBase[static_cast<size_t>(EndMeterIndex(point, slot))] = zv::NoData;
      }
      // Example: with CourseIndex 0 and manual mode on, point 1 keeps its Ngo_Ruch caption and
      // point 2 loses it.
      const bool manualHere = st.RunwayEnd.ManualCloudMode && point == st.RunwayEnd.CourseIndex + 1;
      if (!manualHere) st.Labels.Ngo_Ruch(point).Caption.clear();
    }
  } else {
    st.Journal.WriteJournal(MeterChoiceJournal(selected, CloudRecord(st, point, selected).MeterName));
    // The change time is stamped before the slot is switched and the meter is marked restored.
    st.Cloud.CloudMeterChangeTime = st.Clock.Now();
    ActiveCloud(st, point) = selected;
    MarkCloudMeterRestored(st, point, selected);
    MeterRecord& chosen = CloudRecord(st, point, selected);
    chosen.PollCounter = chosen.PollPeriod;  // the next tick asks it
  }
  // Reached only when the meter in use actually changed, in either branch.
  st.Changes.Changed(ValueGroup::ValueLabels);
  return true;
}

// ---- The cloud-base meters' service window ----

CloudStatePanels StatePanelsFor(int16_t type, CloudStatePanels now) {
  // ЛВВХ shows its item panel only, ПРОМИНЬ its heater panel only, and ДВО shows neither. Any
  // other type keeps `now`.
  switch (type) {
    case kLvvh:
      return {true, false};
    case kDvo:
      return {false, false};
    case kPelengOrPromin:
      return {false, true};
    default:
      return now;
  }
}

CloudServiceView CloudServiceWindowView(const Station& st, int16_t point) {
  CloudServiceView v;
  // Every side starts with the no-meter caption, so an invalid point or an unnamed type keeps it.
  for (CloudServiceSide& side : v.Sides) side.FrameCaption = QString::fromUtf16(kNoMeterFrameCaption);
  if (!IsPoint(point)) return v;
  v.Caption = CloudRecord(st, point, 1).ParamName + QStringLiteral("(сервис)");
  for (int slot = 1; slot <= 2; ++slot) {
    CloudServiceSide& side = v.Sides[static_cast<size_t>(slot - 1)];
    const int16_t type = CloudRecord(st, point, slot).MeterType;
    const QString typeName = CloudTypeName(type);
    // A slot without a usable type gets its state option hidden and its request button disabled.
    if (typeName.isEmpty()) {
      side.OptionVisible = false;
      side.RequestEnabled = false;
      continue;
    }
    side.FrameCaption = SlotCaption(slot, typeName);
  }
  // The main meter's state is shown first; the reserve's type changes the
  // panels only when its option is chosen.
  v.Panels = StatePanelsFor(CloudRecord(st, point, 1).MeterType, CloudStatePanels{});
  return v;
}

CloudServiceView OpenCloudService(Station& st, int16_t point) {
  // For an invalid point nothing is journalled or armed, but the default view is still returned.
  if (IsPoint(point)) {
    for (int slot = 1; slot <= 2; ++slot) {
      // Both slots are journalled by MeterName, even a slot whose type has no name.
      st.Journal.WriteJournal(ServiceStartJournal(CloudRecord(st, point, slot).MeterName));
    }
    for (int slot = 1; slot <= 2; ++slot) {
      MeterRecord& r = CloudRecord(st, point, slot);
      r.PollCounter = r.PollPeriod;
    }
  }
  return CloudServiceWindowView(st, point);
}

void RequestCloudServiceMeasurement(Station& st, int16_t point, int16_t slot) {
  if (!IsPoint(point) || !IsMeterSlot(slot)) return;
  MeterRecord& r = CloudRecord(st, point, slot);
  r.PollCounter = r.PollPeriod;
  // Unlike RequestCloudMeasurement, this also clears the error count and sets the link on.
  r.ErrorCounter = 0;
  r.LinkOk = true;
}

void CloseCloudService(Station& st, int16_t point) {
  if (!IsPoint(point)) return;
  // Only the main meter's ParamName is journalled, once, although opening the window journalled
  // both meters.
  st.Journal.WriteJournal(ServiceEndJournal(CloudRecord(st, point, 1).ParamName));
}

}  // namespace ostrel
