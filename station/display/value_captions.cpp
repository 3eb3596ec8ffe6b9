/*
 * Turns the current values into the main window's label captions. OtobrInfo calls the per-place
 * writers in a fixed order. Each writer picks the meter in use of its place from the meter tables
 * and leaves its labels as they are when that meter is not working or has no value. The caption
 * texts come from the value-text forms; the writers only choose which form goes on which label.
 * The pressure writer also acts beyond the labels: a changed whole-hectopascal QNH tag sets the
 * blink flag and plays a sound.
 */
#include "station/display/value_captions.h"

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/meter_links.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_helpers.h"
#include "station/model/value_label_looks.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Colour of the 2-minute cloud base (pale cyan).
const QColor kPaleCyan(128, 255, 255);

bool IsSlot(int slot) { return slot == 1 || slot == 2; }

}  // namespace

bool QnhChangeAlarm(const QString& oldTag, const QString& newTag, float qnh) {
  // Only a real change counts. An empty old tag (after start), an old tag equal to the no-data
  // number's text (after a refresh without QNH), or no QNH now all give no alarm.
  if (newTag == oldTag) return false;
  return !oldTag.isEmpty() && oldTag != QString::number(zv::NoData) && qnh != static_cast<float>(zv::NoData);
}

// ---- Lowest MOR of the points ----

QString LowestPointMorText(const CurrentValuesRecord& values, const MeterTables& meters, float minMor,
                           float minMorForRvr) {
  // Starts above every real MOR, so any usable value lowers it; if it is still this at the end, no
  // point gave a value and the text is empty.
  int min = zv::Mor10KmOrMore;
  for (int point = 0; point <= 2; ++point) {
    const int m = meters.ActiveMorMeter[static_cast<std::size_t>(point)];
    if (!IsSlot(m)) continue;
    const int v = values.Mor[static_cast<std::size_t>(PointMeterIndex(point, m))];
    if (v == zv::NoData || v == 0) continue;
    // A MOR below the minimum at any point settles the answer at once, whatever the other points
    // hold.
    if (v == zv::MorBelowMinMor) return QLatin1Char('M') + zv::CStrSingle(minMor);
    if (v == zv::MorAboveMax) {
      // Above-maximum lowers min to the above-6000 code only while min still lies above that code,
      // so a real value already seen is kept.
      if (min >= zv::LowestMorAbove6000 + 1) min = zv::LowestMorAbove6000;
    } else if (v < min) {
      min = v;
    }
  }
  if (min == zv::LowestMorAbove6000) return QStringLiteral(">6000");
  if (min == zv::Mor10KmOrMore) return {};
  // Any other negative code goes to the MOR caption, with a maximum just below the above-6000
  // code.
  if (min < 0) return MorCaption(static_cast<int16_t>(min), minMorForRvr, zv::LowestMorAbove6000 - 1);
  return QString::number(min);
}

// ---- The caption writers ----

void OtobrInfo(Station& station) {
  ShowWindValues(station, 1);
  ShowWindValues(station, 2);
  for (int point = 0; point <= 2; ++point) ShowCloudBaseValues(station, point);
  ShowCloudBase2Min(station);
  for (int point = 0; point <= 2; ++point) ShowMorRvrValues(station, point);
  ShowPressureValues(station);
  ShowTemperatureHumidity(station);
}

void ShowWindValues(Station& station, int end) {
  // Nothing changes while the wind meter in use for this end is not working.
  if (!IsActiveWindMeterOk(station.Meters, end)) return;
  const int m = station.Meters.ActiveWindMeter[static_cast<std::size_t>(end - 1)];
  const CurrentValuesRecord& v = station.CurrentValues;
  // End and meter together select the slot in the current-value arrays.
  const auto i = static_cast<std::size_t>(EndMeterIndex(end, m));
  MainWindowLabels& l = station.Labels;
  if (v.WindSpeed2m[i] == static_cast<float>(zv::NoData)) {
    // No 2-minute wind (too few samples since a start or a gap): no caption
    // of an earlier one stays for the reports to read, unless the observer's
    // manual wind stands for the end.
    if (!HasManualWindLook(l, end)) ClearWind2MinLabels(l, end);
    return;
  }
  ShowMeanSpeed(l, end, v.WindSpeed2m[i]);
  const int dirMax = v.WindDirMax2m[i];
  const int dirMin = v.WindDirMin2m[i];
  // A variable sector replaces the mean direction with the variable form; the extreme directions
  // below are still written whenever they differ.
  if (IsVariableSector(dirMax, dirMin)) {
    ShowVariableDirection(l, end);
  } else {
    ShowMeanDirection(l, end, v.WindDir2m[i]);
  }
  // Equal extremes mean there is no spread, so both extreme captions are emptied rather than
  // showing the same direction twice.
  if (dirMax != dirMin) {
    l.L_FMax2m(end).Caption = DirectionCaption(dirMax);
    l.L_FMin2m(end).Caption = DirectionCaption(dirMin);
  } else {
    l.L_FMax2m(end).Caption.clear();
    l.L_FMin2m(end).Caption.clear();
  }
  l.L_VMax2m(end).Caption = SpeedCaption(v.WindMax2m[i]);
  l.L_VPMax2m(end).Caption = CrosswindCaption(v.CrossMax2m[i]);
  l.L_VMaxProd(end).Caption = SpeedCaption(v.AlongMax2m[i]);
}

void ShowCloudBaseValues(Station& station, int point) {
  if (!IsActiveCloudMeterOk(station.Meters, point)) return;
  const int m = station.Meters.ActiveCloudMeter[static_cast<std::size_t>(point)];
  const int16_t v = station.CurrentValues.CloudSample[static_cast<std::size_t>(PointMeterIndex(point, m))];
  // A no-data sample keeps the previous caption, unlike the 2-minute wind, which clears its
  // labels.
  if (v == zv::NoData) return;
  station.Labels.L_NGO(point).Caption = CloudBaseCaption(v, station.Settings.MinCloudBase);
}

void ShowCloudBase2Min(Station& station) {
  const bool manual = station.RunwayEnd.ManualCloudMode;
  const int courseIndex = station.RunwayEnd.CourseIndex;
  for (int end = 1; end <= 2; ++end) {
    // In manual cloud mode the end in use keeps the manual cloud base.
    if (manual && courseIndex == end - 1) continue;
    // The point-indexed meter table is read at index end, so runway ends 1 and 2 take the meters
    // of points 1 and 2.
    const int m = station.Meters.ActiveCloudMeter[static_cast<std::size_t>(end)];
    if (!IsSlot(m)) continue;
    LabelState& l = station.Labels.Ngo_Ruch(end);
    // The colour is written again on every refresh of a non-skipped end, not only when the caption
    // changes.
    l.Fore = kPaleCyan;
    l.Caption = CloudBase2MinCaption(station.CurrentValues.CloudBase[static_cast<std::size_t>(EndMeterIndex(end, m))],
                                     station.Settings.MinCloudBase);
  }
}

void ShowMorRvrValues(Station& station, int point) {
  const CurrentValuesRecord& values = station.CurrentValues;
  // The RVR test covers all three points and is made before the manual-mode exit, so every point
  // follows the same decision. For example, a lowest MOR of 1400 shows RVR at each point, while
  // 1500 clears it.
  const bool showRvr = LowestPointMor(values, station.Meters.ActiveMorMeter) < 1500;
  if (station.RunwayEnd.ManualMorMode) return;
  // A point without a MOR meter in use has no meter to read: its captions
  // stay as they are, as for a wind or cloud-base place without a meter.
  const int m = station.Meters.ActiveMorMeter[static_cast<std::size_t>(point)];
  if (!IsSlot(m)) return;
  const auto i = static_cast<std::size_t>(PointMeterIndex(point, m));
  const MainSettings& s = station.Settings;
  MainWindowLabels& l = station.Labels;
  l.L_MDV(point).Caption = MorCaption(values.Mor[i], s.MinMorForRvr, s.MaxMor);
  if (showRvr) {
    ShowPointRvr(l, point, values.Rvr[i]);
  } else {
    ClearPointRvr(l, point);
  }
}

void ShowPressureValues(Station& station) {
  const CurrentValuesRecord& v = station.CurrentValues;
  MainWindowLabels& l = station.Labels;
  constexpr auto kNone = static_cast<float>(zv::NoData);
  // Each value is written only when present, so a missing value keeps its last caption.
  if (v.StationPressure != kNone) l.L_BAR.Caption = PressureCaption(v.StationPressure);
  if (v.QnhHpa != kNone) ShowQnh(l, v.QnhHpa);
  if (v.QfeHpa1 != kNone) ShowQfe(l, 1, v.QfeHpa1);
  if (v.QfeHpa2 != kNone) ShowQfe(l, 2, v.QfeHpa2);

  // The tag is stored even when there is no QNH; the next refresh compares against that stored
  // tag.
  const QString tag = QnhTag(v.QnhHpa);
  // An unchanged tag leaves the blink flag and the sound untouched.
  if (tag == l.L_QNH_Tag) return;
  if (QnhChangeAlarm(l.L_QNH_Tag, tag, v.QnhHpa)) {
    // This writer only sets the blink flag and never clears it.
    station.Screen.Alarms.QnhBlinkOn = true;
    station.Services.PlaySound(QStringLiteral("izmQNH.wav"));
  }
  l.L_QNH_Tag = tag;
}

void ShowTemperatureHumidity(Station& station) {
  const CurrentValuesRecord& v = station.CurrentValues;
  MainWindowLabels& l = station.Labels;
  constexpr auto kNone = static_cast<float>(zv::NoData);
  if (v.AirTemperature != kNone) ShowTemperature(l, v.AirTemperature);
  if (v.RelHumidity != zv::NoData) l.L_ITV(1).Caption = HumidityCaption(v.RelHumidity);
  if (v.DewPoint != kNone) ShowDewPoint(l, v.DewPoint);
}

// The same text, with both minima taken from the station settings.
QString LowestPointMorText(const Station& station) {
  const MainSettings& s = station.Settings;
  return LowestPointMorText(station.CurrentValues, station.Meters, s.MinMor, s.MinMorForRvr);
}

}  // namespace ostrel
