/*
 * Drives the cloud entry form's three layers: amount lists, cloud forms, heights and which
 * controls are shown or enabled. SetCloudAmount is the hub, and its choices cascade downward. A
 * first-layer amount of no layers or vertical visibility disables and resets the upper layers, and
 * a layer 2 of none resets and disables layer 3. LoadCloudEntryForm fills the form from the
 * snapshot that CloudEntryStartOf takes, while CloudEntryInputsOf gathers station values for the
 * form's later decisions. After every setter runs, each layer's Code is rebuilt as amount text
 * followed by form text.
 */
#include "station/model/cloud_entry_form.h"

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"

namespace ostrel {

namespace {

// The setters ignore any layer number other than 1 to 3.
bool ValidLayer(int layer) { return layer >= 1 && layer <= 3; }

// Amount text A and form text F give Code "AF"; with no form, Code is the amount text alone.
void RebuildCode(CloudLayerForm& l) { l.Code = l.AmountText + l.FormText; }

// The form list of a layer set to "нет".
void NoForm(CloudLayerForm& l) {
  l.Form = 0;
  l.FormText.clear();
  RebuildCode(l);
}

// The first position of layer `layer`'s list (from `first` on) whose text
// agrees with `code` in the first three characters; -1 for none.
int PositionOf(int layer, const QString& code, int first) {
  // Only the first three characters are compared, so a code longer than its list entry still
  // matches. The first match from `first` on wins.
  const QString head = code.left(3);
  for (int p = first; p < CloudAmountCount(layer); ++p) {
    if (CloudAmountText(layer, p).left(3) == head) return p;
  }
  return -1;
}

// The text of a kept upper-layer height: a plain number.
QString PlainNumber(float height) { return zv::CStrSingle(height); }

}  // namespace

int CloudAmountCount(int layer) {
  // Layer 1 has its own list; layers 2 and 3, and any other number, share the upper list.
  return layer == 1 ? static_cast<int>(kFirstLayerAmounts.size()) : static_cast<int>(kUpperLayerAmounts.size());
}

QString CloudAmountText(int layer, int position) {
  // An out-of-range position, including -1, gives an empty text.
  if (position < 0 || position >= CloudAmountCount(layer)) return {};
  return QString::fromUtf16(layer == 1 ? kFirstLayerAmounts[static_cast<std::size_t>(position)]
                                       : kUpperLayerAmounts[static_cast<std::size_t>(position)]);
}

void SetCloudAmount(CloudEntryForm& form, int layer, int position) {
  // Position -1 is accepted and leaves the amount with an empty text.
  if (!ValidLayer(layer) || position < -1 || position >= CloudAmountCount(layer)) return;
  CloudLayerForm& l = form.Layer(layer);
  l.Amount = position;
  l.AmountText = CloudAmountText(layer, position);
  if (layer == 1) {
    const bool noLayers = position >= 0 && position <= 2;  // SKC, NSC, NSD
    const bool verticalVisibility = position == 7;         // VV
    // Both the no-layer amounts and VV hide layer 1's form and height label, clear its form,
    // disable frames 2 and 3, and reset layer 2 to none.
    if (noLayers || verticalVisibility) {
      l.FormShown = false;
      l.HeightLabelShown = false;
      NoForm(l);
      form.Layer(2).FrameEnabled = false;
      form.Layer(3).FrameEnabled = false;
      // The recursion goes one level deep: layer 2 at position 0 resets layer 3, and that call
      // stops there.
      SetCloudAmount(form, 2, 0);
      // Only the no-layer amounts also turn manual height off and hide the height; VV leaves
      // manual height enabled.
      if (noLayers) {
        form.ManualHeight = false;
        form.ManualHeightEnabled = false;
        l.HeightShown = false;
      } else {
        form.ManualHeightEnabled = true;
      }
    } else {
      // Any other first-layer amount, including -1, enables manual height, shows the form list and
      // opens layer 2's frame. Layer 3's frame is left as it was.
      form.ManualHeightEnabled = true;
      l.FormShown = true;
      form.Layer(2).FrameEnabled = true;
    }
  } else {
    // For upper layers, position 0 means none: the form and amount text are cleared, and the form,
    // height label and height are hidden.
    const bool none = position == 0;
    if (none) {
      NoForm(l);
      l.AmountText.clear();
      if (layer == 2) {
        // A layer 2 of none also resets layer 3 and disables its frame; any other layer 2 amount
        // enables that frame.
        SetCloudAmount(form, 3, 0);
        form.Layer(3).FrameEnabled = false;
      }
    } else if (layer == 2) {
      form.Layer(3).FrameEnabled = true;
    }
    l.FormShown = !none;
    l.HeightLabelShown = !none;
    l.HeightShown = !none;
  }
  // Code is rebuilt last so it matches whichever branch ran; an upper layer set to none gets an
  // empty Code.
  RebuildCode(l);
}

void SetCloudForm(CloudEntryForm& form, int layer, int position) {
  if (!ValidLayer(layer) || position < 0 || position >= static_cast<int>(kCloudForms.size())) return;
  CloudLayerForm& l = form.Layer(layer);
  l.Form = position;
  // Position 0 is the no-form entry and gives an empty text; the amount part of Code is kept.
  l.FormText = position == 0 ? QString() : QString::fromUtf16(kCloudForms[static_cast<std::size_t>(position)]);
  RebuildCode(l);
}

void SetManualHeight(CloudEntryForm& form, bool ticked) {
  form.ManualHeight = ticked;
  form.Layer(1).HeightLabelShown = ticked;
  form.Layer(1).HeightShown = ticked;
}

QString MeterHeightText(int16_t value) {
  // Band codes become their limits: above 1000, 2000 and 7500 give those figures, below minimum
  // and no data give "0", and any other value gives its plain number, so 450 gives "450".
  switch (value) {
    case zv::CloudAbove1000:
      return QStringLiteral("1000");
    case zv::CloudAbove2000:
      return QStringLiteral("2000");
    case zv::CloudAbove7500:
      return QStringLiteral("7500");
    case zv::CloudBelowMin:
    case zv::NoData:
      return QStringLiteral("0");
    default:
      return QString::number(value);
  }
}

CloudEntryStart CloudEntryStartOf(const Station& station) {
  CloudEntryStart s;
  const CurrentValuesRecord& v = station.CurrentValues;
  s.CloudAmount1 = v.CloudAmount1.ToString();
  for (int i = 0; i < 2; ++i) {
    s.CloudAmountUpper[static_cast<std::size_t>(i)] = v.CloudAmountUpper[static_cast<std::size_t>(i)].ToString();
    s.CloudHeightUpper[static_cast<std::size_t>(i)] = v.CloudHeightUpper[static_cast<std::size_t>(i)];
  }
  s.ManualCloudMode = station.RunwayEnd.ManualCloudMode;
  // Course index 1 uses point 2; any other value uses point 1.
  const int point = station.RunwayEnd.CourseIndex == 1 ? 2 : 1;
  s.ManualHeightCaption = station.Labels.Ngo_Ruch(point).Caption;
  // With an answering cloud meter in use, that meter's sample is the starting height; otherwise
  // the active end's cloud base is used.
  if (IsActiveCloudMeterOk(station.Meters, point)) {
    // ActiveCloudMeter is indexed by the point number itself, not by point - 1.
    const int meter = station.Meters.ActiveCloudMeter[static_cast<std::size_t>(point)];
    s.MeterCloudBase = v.CloudSample[static_cast<std::size_t>(PointMeterIndex(point, meter))];
  } else {
    s.MeterCloudBase = station.Cloud.ActiveEndCloudBase;
  }
  s.CloudFormIndex = station.Reports.CloudFormIndex;
  return s;
}

CloudEntryForm LoadCloudEntryForm(const CloudEntryStart& start) {
  CloudEntryForm form;
  // Every layer's form and Code are cleared before anything else is set.
  for (int layer = 1; layer <= 3; ++layer) SetCloudForm(form, layer, 0);
  // The meter height is the default; manual mode below replaces it with the manual caption.
  form.Layer(1).Height = MeterHeightText(start.MeterCloudBase);

  QString s = start.CloudAmount1.trimmed();
  // An empty stored amount is read as SKC, and SKC disables manual height.
  if (s.isEmpty()) s = QStringLiteral("SKC");
  if (s == u"SKC") form.ManualHeightEnabled = false;
  form.Layer(1).Code = s;

  if (start.ManualCloudMode) {
    form.Layer(1).Height = start.ManualHeightCaption;
    SetManualHeight(form, true);
  } else {
    SetManualHeight(form, false);
    // Without manual mode, the form list and the upper frames start off; the SetCloudAmount calls
    // below may enable them again.
    form.Layer(1).FormShown = false;
    form.Layer(2).FrameEnabled = false;
    form.Layer(3).FrameEnabled = false;
  }

  // If the stored code matches no list entry, layer 1 stays as set above, with Code holding the
  // stored text.
  const int first = PositionOf(1, s, 0);
  if (first >= 0) SetCloudAmount(form, 1, first);
  for (int layer = 2; layer <= 3; ++layer) {
    // Each upper layer is first reset to none and then matched from position 1, so stored text
    // never matches the none entry. Layer 2 reads CloudAmountUpper[0] and layer 3 reads
    // CloudAmountUpper[1].
    SetCloudAmount(form, layer, 0);
    const int p = PositionOf(layer, start.CloudAmountUpper[static_cast<std::size_t>(layer - 2)].trimmed(), 1);
    if (p >= 0) SetCloudAmount(form, layer, p);
  }
  // Upper heights are written as plain numbers: index 1 goes to layer 3 and index 0 to layer 2.
  form.Layer(3).Height = PlainNumber(start.CloudHeightUpper[1]);
  form.Layer(2).Height = PlainNumber(start.CloudHeightUpper[0]);
  // InitialAmount records the amounts as loaded; setting the forms next does not change Amount.
  for (CloudLayerForm& l : form.Layers) l.InitialAmount = l.Amount;
  for (int layer = 1; layer <= 3; ++layer) {
    // The stored forms are applied last, after the amount setters may have cleared them, so Code
    // becomes amount plus stored form. An out-of-range index is ignored.
    SetCloudForm(form, layer, start.CloudFormIndex[static_cast<std::size_t>(layer - 1)]);
  }
  return form;
}

CloudEntryInputs CloudEntryInputsOf(const Station& station) {
  CloudEntryInputs in;
  in.NowTime = station.Times.NowTime;
  // CourseIndex is 1 or 0 and the point is CourseIndex + 1, the same point choice that
  // CloudEntryStartOf makes.
  in.CourseIndex = station.RunwayEnd.CourseIndex == 1 ? 1 : 0;
  const int point = in.CourseIndex + 1;
  in.ManualCloudMode = station.RunwayEnd.ManualCloudMode;
  in.SkyClearAlarm = station.Cloud.SkyClearAlarm;
  in.ActiveCloudMeter = station.Meters.ActiveCloudMeter[static_cast<std::size_t>(point)];
  in.MeterCloudBase = CloudBaseCodeInUse(station.CurrentValues, station.Meters.ActiveCloudMeter, false, in.CourseIndex);
  for (int i = 0; i < 3; ++i) in.L_HNDL[static_cast<std::size_t>(i)] = station.Labels.L_HNDL(i);
  in.Ngo_Ruch = station.Labels.Ngo_Ruch(point);
  in.L_NGO = station.Labels.L_NGO(point);
  // Only the cloud-base row of the SPECI bands and of the panel texts is passed.
  in.CloudBaseBand = station.Reports.SpeciBands[SpeciCloudBaseRow];
  in.SpeciCloudBaseThresholds = station.Reports.SpeciCloudBaseThresholds;
  in.TextPB = station.ReportArea.Panel.TextPB[SpeciCloudBaseRow];
  in.TextPG = station.ReportArea.Panel.TextPG[SpeciCloudBaseRow];
  return in;
}

}  // namespace ostrel
