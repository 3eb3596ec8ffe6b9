/*
 * Writes the captions that the reports and criteria read, each together with the number it shows.
 * Every Show/Clear function builds the text with a value_texts caption function and the number
 * with its matching Shown* helper, then stores both through WriteShown or WriteRvr, so the two
 * change in one step. Per-end labels take end 1..2 and store their number at slot end - 1, while
 * point RVR labels take point 0..2 directly. Clearing writes an empty caption with nullopt, or a
 * default ShownRvr.
 */
#include "station/model/shown_numbers.h"

#include "common/value_codes.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// at() throws for a point outside 0..2 instead of writing past the array.
ShownRvr& ShownOfPoint(MainWindowLabels& labels, int point) {
  return labels.Shown.PointRvr.at(static_cast<std::size_t>(point));
}

void WriteRvr(MainWindowLabels& labels, int point, QString caption, ShownRvr shown) {
  labels.L_RVR(point).Caption = std::move(caption);
  ShownOfPoint(labels, point) = shown;
}

// What the caption of a code below the lights' range shows: "BLW 200", "BLW 50".
ShownRvr BelowLights(int code) { return {ShownRvr::Form::Below, code == zv::RvrBelow200 ? 200 : 50}; }

// Maps end 1..2 to slot 0..1; end 0 wraps to a huge size_t and at() throws.
ShownNumber& ShownOfEnd(std::array<ShownNumber, 2>& perEnd, int end) { return perEnd.at(static_cast<std::size_t>(end - 1)); }

void WriteShown(LabelState& label, ShownNumber& shown, QString caption, ShownNumber number) {
  label.Caption = std::move(caption);
  shown = number;
}

}  // namespace

// ---- The 2-minute wind ----

void ShowMeanSpeed(MainWindowLabels& labels, int end, float speed) {
  // Meter speeds use WindSpeedCaption and ShownWindSpeed, while the manual speed below uses
  // SpeedCaption and ShownSpeed, so the two sources keep their own caption forms.
  WriteShown(labels.L_Vsr2m(end), ShownOfEnd(labels.Shown.MeanSpeed, end), WindSpeedCaption(speed), ShownWindSpeed(speed));
}

void ShowManualMeanSpeed(MainWindowLabels& labels, int end, double speed) {
  WriteShown(labels.L_Vsr2m(end), ShownOfEnd(labels.Shown.MeanSpeed, end), SpeedCaption(speed), ShownSpeed(speed));
}

void ClearMeanSpeed(MainWindowLabels& labels, int end) {
  WriteShown(labels.L_Vsr2m(end), ShownOfEnd(labels.Shown.MeanSpeed, end), {}, std::nullopt);
}

void ShowMeanDirection(MainWindowLabels& labels, int end, int degrees) {
  WriteShown(labels.L_Fsr2m(end), ShownOfEnd(labels.Shown.MeanDirection, end), DirectionCaption(degrees), ShownDirection(degrees));
}

void ShowManualMeanDirection(MainWindowLabels& labels, int end, double degrees) {
  WriteShown(labels.L_Fsr2m(end), ShownOfEnd(labels.Shown.MeanDirection, end), DirectionCaption(degrees), ShownDirection(degrees));
}

void ShowVariableDirection(MainWindowLabels& labels, int end) {
  // "VRB" stores no number, so readers of MeanDirection find none while the direction is variable.
  WriteShown(labels.L_Fsr2m(end), ShownOfEnd(labels.Shown.MeanDirection, end), VariableDirectionCaption(), std::nullopt);
}

void ClearMeanDirection(MainWindowLabels& labels, int end) {
  WriteShown(labels.L_Fsr2m(end), ShownOfEnd(labels.Shown.MeanDirection, end), {}, std::nullopt);
}

// ---- The ten-minute values ----

void ShowTenMinuteWind(MainWindowLabels& labels, float direction, float speed, float gust) {
  ShownNumbers& s = labels.Shown;
  WriteShown(labels.L_Fsr10m, s.Direction10m, DirectionCaption(direction), ShownDirection(direction));
  WriteShown(labels.L_Vsr10m, s.Speed10m, Speed10mCaption(speed), ShownSpeed10m(speed));
  WriteShown(labels.L_VMax10m, s.Gust10m, Speed10mCaption(gust), ShownSpeed10m(gust));
}

void ClearTenMinuteWind(MainWindowLabels& labels) {
  ShownNumbers& s = labels.Shown;
  WriteShown(labels.L_Fsr10m, s.Direction10m, {}, std::nullopt);
  WriteShown(labels.L_Vsr10m, s.Speed10m, {}, std::nullopt);
  WriteShown(labels.L_VMax10m, s.Gust10m, {}, std::nullopt);
}

void ShowRvr10m(MainWindowLabels& labels, double rvr) {
  // The plain and "above" forms of L_RVRS store nullopt; only the below, lowest and manual forms
  // leave a number in RvrBelow10m.
  WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, Rvr10mCaption(rvr), std::nullopt);
}

void ShowRvr10mAbove(MainWindowLabels& labels, double rvr) {
  WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, Rvr10mAboveCaption(rvr), std::nullopt);
}

void ShowRvr10mBelow(MainWindowLabels& labels, int rvrCode) {
  WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, Rvr10mBelowCaption(rvrCode), ShownRvr10mBelow(rvrCode));
}

void ShowRvr10mBelowLowest(MainWindowLabels& labels, double rvr) {
  WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, Rvr10mBelowLowestCaption(rvr), ShownRvr10mBelowLowest(rvr));
}

void ShowManualRvr10m(MainWindowLabels& labels, int16_t manualRvr) {
  WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, ManualRvr10mCaption(manualRvr), ShownManualRvr10mBelow(manualRvr));
}

void ShowManualRvr10mBelowLimit(MainWindowLabels& labels, int16_t manualRvr) {
  WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, ManualRvr10mBelowLimitCaption(manualRvr),
        ShownManualRvr10mBelowLimit(manualRvr));
}

void ClearRvr10m(MainWindowLabels& labels) { WriteShown(labels.L_RVRS, labels.Shown.RvrBelow10m, {}, std::nullopt); }

void ShowRvrChange(MainWindowLabels& labels, int change) {
  WriteShown(labels.L_DRVR, labels.Shown.RvrChange10m, RvrChangeCaption(change), ShownRvrChange(change));
}

void ShowNoRvrChange(MainWindowLabels& labels) {
  // The no-RVR caption shows text but clears the number, unlike ShowRvrChange.
  WriteShown(labels.L_DRVR, labels.Shown.RvrChange10m, NoRvrChangeCaption(), std::nullopt);
}

void ClearRvrChange(MainWindowLabels& labels) { WriteShown(labels.L_DRVR, labels.Shown.RvrChange10m, {}, std::nullopt); }

// ---- The RVR of each point ----

void ShowPointRvr(MainWindowLabels& labels, int point, int16_t rvr) {
  // A default ShownRvr is left for NoData, so the caption from RvrCaption comes with no form or
  // metres.
  ShownRvr shown;
  switch (rvr) {
    case zv::NoData: break;
    case zv::RvrBelow200:
    case zv::RvrBelow50: shown = BelowLights(rvr); break;
    case zv::RvrNotDeterminable: shown = {ShownRvr::Form::NotKnown, 0}; break;
    default:
      // A value above RvrAboveCodeLimit is metres; one at or below it is a negated distance, so
      // the Above form stores -rvr as a positive number.
      shown = rvr > zv::RvrAboveCodeLimit ? ShownRvr{ShownRvr::Form::Metres, rvr} : ShownRvr{ShownRvr::Form::Above, -rvr};
      break;
  }
  WriteRvr(labels, point, RvrCaption(rvr), shown);
}

void ShowManualPointRvr(MainWindowLabels& labels, int point, int rvr) {
  ShownRvr shown;
  switch (rvr) {
    case zv::NoData: break;
    case zv::RvrBelow200:
    case zv::RvrBelow50: shown = BelowLights(rvr); break;
    // The manual path uses ManualNotAvailable where the meter path uses RvrNotDeterminable, and
    // its default is always metres, with no Above form.
    case zv::ManualNotAvailable: shown = {ShownRvr::Form::NotKnown, 0}; break;
    default: shown = {ShownRvr::Form::Metres, rvr}; break;
  }
  WriteRvr(labels, point, ManualRvrCaption(rvr), shown);
}

void ShowPointRvrBelowLimit(MainWindowLabels& labels, int point, int rvr) {
  // The rvr is stored as given, with the BelowLimit form that RefreshManualRvr uses under
  // MinMorForRvr.
  WriteRvr(labels, point, RvrBelowLimitCaption(rvr), {ShownRvr::Form::BelowLimit, rvr});
}

void ClearPointRvr(MainWindowLabels& labels, int point) { WriteRvr(labels, point, {}, {}); }

// Copies out the caption and number that RestorePointRvr writes back unchanged, so a kept manual
// RVR returns with the same caption and number.
void KeepPointRvr(const MainWindowLabels& labels, int point, QString& caption, ShownRvr& shown) {
  caption = labels.L_RVR(point).Caption;
  shown = labels.Shown.PointRvr.at(static_cast<std::size_t>(point));
}

void RestorePointRvr(MainWindowLabels& labels, int point, const QString& caption, const ShownRvr& shown) {
  WriteRvr(labels, point, caption, shown);
}

// ---- The further cloud layers ----

void ShowUpperCloudLayer(LabelState& label, ShownCloudLayer& shown, double height, const QString& code) {
  // Writes into the label and ShownCloudLayer that the caller passes, not into labels.Shown, so
  // the cloud entry holds them until the station takes them.
  label.Caption = UpperCloudLayerCaption(height, code);
  shown = {ShownUpperCloudLayerHeight(height), code};
}

void ClearUpperCloudLayer(LabelState& label, ShownCloudLayer& shown) {
  label.Caption.clear();
  shown = {};
}

// ---- Pressure, temperature and dew point ----

void ShowQnh(MainWindowLabels& labels, float hpa) {
  WriteShown(labels.L_QNH, labels.Shown.Qnh, QnhCaption(hpa), ShownQnh(hpa));
}

// QFE is per end, using slot end - 1, while QNH above has a single label.
void ShowQfe(MainWindowLabels& labels, int end, float hpa) {
  WriteShown(labels.L_QFE(end), ShownOfEnd(labels.Shown.Qfe, end), QfeCaption(hpa), ShownQfe(hpa));
}

void ShowTemperature(MainWindowLabels& labels, float celsius) {
  // Temperature and dew point share TemperatureCaption and ShownTemperature, differing only in the
  // label and the number they write.
  WriteShown(labels.L_ITV(0), labels.Shown.Temperature, TemperatureCaption(celsius), ShownTemperature(celsius));
}

void ShowDewPoint(MainWindowLabels& labels, float celsius) {
  WriteShown(labels.L_TROSY, labels.Shown.DewPoint, TemperatureCaption(celsius), ShownTemperature(celsius));
}

}  // namespace ostrel
