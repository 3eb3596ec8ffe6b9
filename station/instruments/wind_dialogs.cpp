/*
 * Builds what the wind meter dialog and the wind service window show from the station's wind meter
 * records, and carries out their buttons on the station. The view builders read an end's records
 * through WindRecord and the meter in use through ActiveWind. The actions set poll counters, queue
 * heater commands to a meter's complex, write journal lines and raise the ValueLabels notice. Most
 * entry points do nothing for an end other than 1 or 2, since ActiveWind indexes ActiveWindMeter
 * by end - 1. OpenWindService and CloseWindService pair up: both journal both slots, and only the
 * close clears MeterDialogIndex.
 */
#include "station/instruments/wind_dialogs.h"

#include "common/value_codes.h"
#include "platform/devices.h"
#include "station/instruments/meter_poll.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"
#include "station/model/value_label_looks.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// Both overloads index WindMeters by WindIndex(end, slot) and check nothing themselves, so callers
// test the end with IsEnd and the slot with IsMeterSlot first.
MeterRecord& WindRecord(Station& st, int end, int slot) {
  return st.Meters.WindMeters[static_cast<size_t>(WindIndex(end, slot))];
}
const MeterRecord& WindRecord(const Station& st, int end, int slot) {
  return st.Meters.WindMeters[static_cast<size_t>(WindIndex(end, slot))];
}
// The slot in use at the end (0 none, 1 main, 2 reserve) is stored at index end - 1, so end 1
// reads element 0.
int16_t& ActiveWind(Station& st, int end) { return st.Meters.ActiveWindMeter[static_cast<size_t>(end - 1)]; }
int16_t ActiveWind(const Station& st, int end) { return st.Meters.ActiveWindMeter[static_cast<size_t>(end - 1)]; }

// These are the only runway ends these windows serve; the public functions return early or give
// default views for any other value.
bool IsEnd(int end) { return end == 1 || end == 2; }

// "основном" / "резервном" in the heater lines.
QString SlotWhere(int slot) { return slot == 1 ? QStringLiteral("основном") : QStringLiteral("резервном"); }

// While the manual wind stands for the end's meters (its look on L_Fsr2m), a
// wind meter window that closes drops the 2-minute direction of the meter in
// use, when `meterCounts` (the service window: only an answering meter).
void DropDirectionUnderManualWind(Station& st, int end, bool meterCounts) {
  const int16_t active = ActiveWind(st, end);
  // All three conditions must hold: the manual-wind look on the end, a slot 1 or 2 in use, and the
  // caller's condition. Only that one meter's direction is cleared; its speeds and the other
  // meter's values stay.
  if (!HasManualWindLook(st.Labels, end) || !IsMeterSlot(active) || !meterCounts) return;
  // EndMeterIndex(end, active) picks the meter's place in the 2-minute arrays, the same indexing
  // that ResetCourseWindValues uses.
  st.CurrentValues.WindDir2m[static_cast<size_t>(EndMeterIndex(end, active))] = zv::NoData;
}

}  // namespace

// The imitator test comes first, so an imitator type is named as one before the МАРК 60 and M - 63
// codes are checked. Any other type gives an empty name, which WindServiceWindowView treats as no
// meter.
QString WindTypeName(int16_t type) {
  if (IsImitator(type)) return QStringLiteral("имитатор");
  if (type == kMark60) return QStringLiteral("МАРК 60");
  if (type == kM63) return QStringLiteral("M - 63");
  return {};
}

// ---- The wind meter dialog ----

WindDialogView WindMeterDialogView(const Station& st, int16_t end) {
  WindDialogView v;
  // An end outside 1..2 gets an empty view with SlotAtOpen 0.
  if (!IsEnd(end)) return v;
  // SlotAtOpen goes back to ApplyWindMeterChoice, which compares the ticked choice against it to
  // decide whether anything changed.
  v.SlotAtOpen = ActiveWind(st, end);
  // The caption always names the main meter (slot 1), whichever meter is in use.
  v.Caption = QStringLiteral("Управление измерителем - ") + WindRecord(st, end, 1).MeterName;
  // With no meter in use, the state label stays empty and Frame stays None.
  if (IsMeterSlot(v.SlotAtOpen)) {
    const MeterRecord& r = WindRecord(st, end, v.SlotAtOpen);
    const MeterStateLine state = MeterStateLineFor(r.LinkOk);
    v.LabelWText = state.Text;
    v.LabelWFore = state.Fore;
    // Frame is set only for a meter whose link is up. A lost link or another meter type leaves it
    // None.
    if (r.LinkOk && r.MeterType == kM63) v.Frame = WindValueFrame::M63;
    if (r.LinkOk && r.MeterType == kMark60) v.Frame = WindValueFrame::Mark60;
  }
  // Both slots' type names feed the choices, with an empty name for an unusable type, together
  // with the slot in use at opening.
  v.Choices = MeterChoicesFor({WindTypeName(WindRecord(st, end, 1).MeterType), WindTypeName(WindRecord(st, end, 2).MeterType)},
                              v.SlotAtOpen);
  return v;
}

void RequestWindMeasurement(Station& st, int16_t end, int16_t slot) {
  if (!IsEnd(end) || !IsMeterSlot(slot)) return;
  MeterRecord& r = WindRecord(st, end, slot);
  // Setting the counter to its period makes the meter due at the next poll tick. The error count
  // and link state are left alone, unlike in RequestWindServiceMeasurement.
  r.PollCounter = r.PollPeriod;
}

QString WindMeterChoiceJournal(int16_t slot, const QString& courseText) {
  // Any slot other than 1 or 2 gives the all-off line. For example, slot 2 with course text "070"
  // gives the reserve-meter line ending in "старта 070".
  if (slot == 1) return QStringLiteral("Оператор включил основной измеритель ветра рабочего старта ") + courseText;
  if (slot == 2) return QStringLiteral("Оператор включил резервный измеритель ветра рабочего старта ") + courseText;
  return QStringLiteral("Оператор отключил все измерители ветра рабочего старта ") + courseText;
}

bool ApplyWindMeterChoice(Station& st, int16_t end, int16_t slotAtOpen, int16_t selected) {
  // Returns false without touching anything for a bad end, an unchanged choice, or a selection
  // outside 0..2. The -1 of "nothing ticked" falls under the last check.
  if (!IsEnd(end) || selected == slotAtOpen || selected < 0 || selected > 2) return false;
  ActiveWind(st, end) = selected;
  const QString course = RunwayEndCourseText(st.Settings.RunwayCourse, end);
  // With all meters off, the rose is hidden and both meters' 2-minute values are cleared, so
  // nothing old is shown for the end.
  if (selected == 0) {
    st.Journal.WriteJournal(WindMeterChoiceJournal(0, course));
    st.Screen.Roses.Winder1(end).Visible = false;
    ClearWindLabels(st.Labels, end);
    ResetCourseWindValues(st.CurrentValues, end);
  } else {
    // A newly chosen meter also starts from emptied captions before MarkWindMeterRestored handles
    // the chosen slot.
    ClearWindLabels(st.Labels, end);
    st.Journal.WriteJournal(WindMeterChoiceJournal(selected, course));
    MarkWindMeterRestored(st, end, selected);
  }
  // One ValueLabels notice covers both branches.
  st.Changes.Changed(ValueGroup::ValueLabels);
  return true;
}

void ResetCourseWindValues(CurrentValuesRecord& cv, int end) {
  // Both meters of the end are cleared, not only the one in use.
  for (int slot = 1; slot <= 2; ++slot) {
    const auto i = static_cast<size_t>(EndMeterIndex(end, slot));
    // The six float 2-minute values are reset through pointers in one loop; WindDir2m is set
    // separately after it.
    for (float* v : {&cv.WindMax2m[i], &cv.CrossMax2m[i], &cv.CrossMean2m[i], &cv.AlongMax2m[i], &cv.AlongMean2m[i],
                     &cv.WindSpeed2m[i]}) {
      *v = zv::NoData;
    }
    cv.WindDir2m[i] = zv::NoData;
  }
}

void CloseWindMeterDialog(Station& st, int16_t end) {
  if (!IsEnd(end)) return;
  // The dialog always passes true. Unlike the service window, it does not require the meter in use
  // to answer before the direction is dropped.
  DropDirectionUnderManualWind(st, end, true);
}

// ---- The wind meters' service window ----

WindServiceView WindServiceWindowView(const Station& st, int16_t end) {
  WindServiceView v;
  // The caption is built even for an invalid end, with that number appended: end 2 gives "... №
  // 2".
  v.Caption = QStringLiteral("Сервисное обслужевание измерителей ветра") + QStringLiteral(" №") + QLatin1Char(' ') +
              QString::number(end);
  for (int slot = 1; slot <= 2; ++slot) {
    // The side index is slot - 1. Each side starts with the no-meter caption and default titles,
    // which stay as they are for an invalid end.
    WindServiceSide& side = v.Sides[static_cast<size_t>(slot - 1)];
    side.FrameCaption = QString::fromUtf16(kNoMeterFrameCaption);
    side.Titles = {QStringLiteral("Кадр"), QStringLiteral("Скорость"), QStringLiteral("Направление")};
    // The continue skips only the type-dependent part, so both sides still get their defaults.
    if (!IsEnd(end)) continue;
    const int16_t type = WindRecord(st, end, slot).MeterType;
    const QString typeName = WindTypeName(type);
    // An empty type name keeps the no-meter caption, so an unknown type shows as absent.
    if (!typeName.isEmpty()) side.FrameCaption = SlotCaption(slot, typeName);
    if (type == kMark60) side.StateFrameVisible = true;
    // For the M-63, the titles start with speed and the third field is Геркон; other types keep
    // Кадр, Скорость, Направление.
    if (type == kM63) side.Titles = {QStringLiteral("Скорость"), QStringLiteral("Направление"), QStringLiteral("Геркон")};
  }
  return v;
}

WindServiceView OpenWindService(Station& st, int16_t end) {
  if (IsEnd(end)) {
    // Both lines, also for a reserve that is not there: the journal shows
    // that the end's meters were serviced.
    for (int slot = 1; slot <= 2; ++slot) {
      st.Journal.WriteJournal(ServiceStartJournal(WindRecord(st, end, slot).MeterName));
    }
  }
  // The view is returned even for an invalid end; that end gets the no-meter sides and no journal
  // lines.
  return WindServiceWindowView(st, end);
}

void RequestWindServiceMeasurement(Station& st, int16_t end, int16_t slot) {
  if (!IsEnd(end) || !IsMeterSlot(slot)) return;
  MeterRecord& r = WindRecord(st, end, slot);
  // Beyond making the meter due, this path also zeroes ErrorCounter and sets LinkOk, so the poll
  // treats the meter as answering until it fails again.
  r.PollCounter = r.PollPeriod;
  r.ErrorCounter = 0;
  r.LinkOk = true;
}

HeaterAction HeaterButtonAction(const Station& st, int16_t end, int16_t slot, WindHeater heater,
                                const QString& caption) {
  HeaterAction a;
  if (!IsEnd(end) || !IsMeterSlot(slot)) return a;
  const QString& name = WindRecord(st, end, slot).MeterName;
  // For example, slot 1 with meter name N gives "основном измерителе N", which is appended to the
  // journal verbs below.
  const QString where = SlotWhere(slot) + QStringLiteral(" измерителе ") + name;
  // Only the exact "on" caption turns a heater on. Any other caption, including an empty one, is
  // taken as off, so the button acts on what it currently reads.
  if (heater == WindHeater::HighFrequency) {
    if (caption == QStringLiteral("Вкл. ВЧ подогрев")) {
      a.Commands = {kCommandHfHeaterOn};
      a.Journal = QStringLiteral("Оператор включил подогрев на ") + where;
    } else {
      a.Commands = {kCommandHfHeaterOff};
      a.Journal = QStringLiteral("Оператор выключил подогрев на ") + where;
    }
  } else if (caption == QStringLiteral("Вкл. НЧ подогрев")) {
    a.Commands = {kCommandLfHeaterOn};
    a.Journal = QStringLiteral("Оператор включил НЧ подогрев на ") + where;
  } else {
    // The meter's protocol file decides what command 3 after 5 does.
    a.Commands = {kCommandLfHeaterOff, kCommandHfHeaterOff};
    a.Journal = QStringLiteral("Оператор выключил НЧ подогрев на ") + where;
  }
  return a;
}

void PressHeaterButton(Station& st, int16_t end, int16_t slot, WindHeater heater, const QString& caption) {
  const HeaterAction a = HeaterButtonAction(st, end, slot, heater, caption);
  // An empty journal line means HeaterButtonAction rejected the end or the slot, so nothing is
  // queued or journalled.
  if (a.Journal.isEmpty()) return;
  const int32_t complex = WindRecord(st, end, slot).Complex;
  // Commands are queued only when there is a complex and a device layer, but the journal line is
  // written either way.
  if (complex != 0 && st.Devices) {
    // Commands go out in list order with parameter 0; for the low-frequency off, that is command 5
    // and then 3.
    for (const int32_t command : a.Commands) st.Devices->_dvAddRequest(complex, command, 0);
  }
  st.Journal.WriteJournal(a.Journal);
}

void CloseWindService(Station& st, int16_t end) {
  if (IsEnd(end)) {
    // The service window passes whether the meter in use answers, so a meter that is not answering
    // keeps its direction.
    DropDirectionUnderManualWind(st, end, IsActiveWindMeterOk(st.Meters, end));
    // The rose comes back only for a wind somebody measures: an end switched
    // all off (or whose meter in use is lost) keeps it hidden.
    if (IsActiveWindMeterOk(st.Meters, end)) st.Screen.Roses.Winder1(end).Visible = true;
    // Both slots are journalled, matching the two start lines that OpenWindService wrote.
    for (int slot = 1; slot <= 2; ++slot) {
      st.Journal.WriteJournal(ServiceEndJournal(WindRecord(st, end, slot).MeterName));
    }
    st.Changes.Changed(ValueGroup::ValueLabels);
  }
  // This is reset even for an invalid end, so the window is released whatever end it was opened
  // with.
  st.MeterWindowSinks.MeterDialogIndex = 0;
}

}  // namespace ostrel
