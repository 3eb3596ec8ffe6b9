#include "station/reports/cloud_entry.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "common/notice_text.h"
#include "platform/numtext.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

const QColor kEnteredBack(0, 255, 255);
const QColor kMeterHeightText(128, 255, 255);
const QColor kMeterHeightBack(0, 64, 0);
const QColor kEnteredText(0, 0, 0);

constexpr float kFirstLayerHeightCap = 30000;
constexpr double kLayerHeightLimit = 32767;

QString LayerText(const char16_t* pattern, int layer) { return QString::fromUtf16(pattern).arg(layer); }

bool IsNoLayerAmount(const QString& amount) {
  return amount == u"SKC" || amount == u"NSC" || amount == u"NSD";
}

// The first layer's height as the reports will take it: the observer's own
// (capped and kept to 10 m below), else the meter's 2-minute cloud base when
// it is a height (below the meter's range it is 0 m); none when the meter
// gives no height.
std::optional<float> FirstLayerHeightKept(const CloudEntryForm& form, const CloudEntryInputs& in) {
  if (form.ManualHeight) {
    return FirstLayerHeight(std::min(zv::Val(form.Layer(1).Height.trimmed()), double(kFirstLayerHeightCap)));
  }
  if (in.MeterCloudBase == zv::CloudBelowMin) return 0.0F;
  if (in.MeterCloudBase >= 0) return float(in.MeterCloudBase);
  return std::nullopt;
}

// The first refusal of the entry, checked before anything changes; empty
// when it is taken. The missing first-layer height is told first.
QString Refusal(const CloudEntryForm& form, const CloudEntryInputs& in) {
  const QString first = TidyCloudCode(form.Layer(1).Code);
  const bool manualHeight = first != u"SKC" && form.ManualHeight;
  const QString height1 = form.Layer(1).Height.trimmed();
  if (manualHeight && zv::Val(height1) == 0) return QString::fromUtf16(kCloudHeightMissing);
  if (manualHeight && !IsHeightNumber(height1)) return LayerText(kCloudHeightNotNumber, 1) + height1;
  // Below 10 m the height kept would be 0 m or less: "BKN000", "CLD BKN 0M".
  if (manualHeight && FirstLayerHeight(zv::Val(height1)) <= 0) return LayerText(kCloudHeightTooLow, 1) + height1;
  if (!IsCloudCode(first, 1)) {
    return LayerText(kCloudCodeRefused, 1) + first + zv::LineBreak + QString::fromUtf16(kCloudCodeForms);
  }
  const bool alone = IsNoLayerAmount(first) || first == u"VV";
  // The layer under the next one: its number and its height as kept, when
  // that is known.
  const std::optional<float> firstHeight = alone ? std::nullopt : FirstLayerHeightKept(form, in);
  int under = 1;
  bool underKnown = firstHeight.has_value();
  float underHeight = firstHeight.value_or(0);
  for (int layer = 2; layer <= 3; ++layer) {
    const CloudLayerForm& l = form.Layer(layer);
    const QString code = TidyCloudCode(l.Code);
    if (code.isEmpty()) continue;
    if (alone) {
      return LayerText(kCloudCodeRefused, layer) + code + zv::LineBreak + QString::fromUtf16(kCloudLayerAlone);
    }
    if (!IsCloudCode(code, layer)) {
      return LayerText(kCloudCodeRefused, layer) + code + zv::LineBreak + QString::fromUtf16(kUpperCloudCodeForms);
    }
    const QString height = l.Height.trimmed();
    if (!IsHeightNumber(height)) return LayerText(kCloudHeightNotNumber, layer) + height;
    if (zv::Val(height) < 0) return LayerText(kCloudHeightNegative, layer) + height;
    if (UpperLayerHeight(zv::Val(height)) > kLayerHeightLimit) return LayerText(kCloudHeightTooLarge, layer) + height;
    const float kept = UpperLayerHeight(zv::Val(height));
    if (underKnown && kept < underHeight) return CloudLayerBelowNotice(layer, kept, under, underHeight);
    under = layer;
    underKnown = true;
    underHeight = kept;
  }
  return {};
}

// Layer 2 or 3 from its boxes into the result, as the accept's steps for
// the further layers have it.
void AcceptUpperLayer(const CloudEntryForm& form, int layer, CloudEntryAccept& out) {
  const CloudLayerForm& l = form.Layer(layer);
  const auto i = static_cast<std::size_t>(layer - 2);
  LabelState& caption = out.L_HNDL[static_cast<std::size_t>(layer - 1)];
  ShownCloudLayer& shown = out.UpperCloud[i];
  const QString code = TidyCloudCode(l.Code);
  const bool second = layer == 2;
  if (code.isEmpty()) {
    ClearUpperCloudLayer(caption, shown);
    out.CloudAmountUpper[i].clear();
    out.CloudHeightUpper[i] = 0;
    if (second) {
      out.CloudAmountUpper[1].clear();
      out.CloudHeightUpper[1] = 0;
    }
    if (l.Amount != l.InitialAmount) {
      out.Messages.Journal(second ? QStringLiteral("Оператор ввел отсутствие облаков второго слоя")
                                  : QStringLiteral("Оператор ввел отсутствие облаков третьего слоя"));
    }
    return;
  }
  float height = UpperLayerHeight(zv::Val(l.Height.trimmed()));
  if (!second) height = zv::CInt(height);  // the record's field of layer 3 is an Integer
  ShowUpperCloudLayer(caption, shown, height, code);
  out.CloudAmountUpper[i] = code;
  out.CloudHeightUpper[i] = height;
  const QString n = QString::number(layer);
  out.Messages.Journal(QStringLiteral("Оператор ввел код облачности %1-го слоя равным ").arg(n) + code);
  out.Messages.Journal(QStringLiteral("Оператор ввел высоту НГО %1-го слоя равной ").arg(n) + zv::Str(height));
}

}  // namespace

QString TidyCloudCode(const QString& code) { return code.trimmed().toUpper(); }

QString CloudLayerBelowNotice(int layer, float height, int under, float underHeight) {
  return QString::fromUtf16(kCloudLayerBelow)
             .arg(layer)
             .arg(zv::CStrNumber(height))
             .arg(under)
             .arg(zv::CStrNumber(underHeight)) +
         zv::LineBreak + QString::fromUtf16(kCloudLayersFromBelow) + zv::LineBreak +
         QString::fromUtf16(kCloudLayersNotTaken);
}

bool IsCloudCode(const QString& code, int layer) {
  static const QRegularExpression kFirst(QStringLiteral("^(SKC|NSC|NSD|VV|(FEW|SCT|BKN|OVC)(CB|TCU)?)$"));
  static const QRegularExpression kUpper(QStringLiteral("^((FEW|SCT|BKN|OVC)(CB|TCU)?)?$"));
  return (layer == 1 ? kFirst : kUpper).match(code).hasMatch();
}

bool IsHeightNumber(const QString& text) {
  static const QRegularExpression kNumber(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
  return kNumber.match(text.trimmed()).hasMatch();
}

float FirstLayerHeight(double reading) { return zv::CSng(std::floor(reading / 10) * 10); }

float UpperLayerHeight(double reading) {
  float h = zv::CSng(std::floor(reading / 10) * 10);
  if (h < 50) h = 50;
  if (h > 999) h = zv::CSng(std::floor(double(h) / 100) * 100);
  return h;
}

CloudEntryAccept AcceptCloudEntry(const CloudEntryForm& form, const CloudEntryInputs& in) {
  CloudEntryAccept out;
  out.Notice = Refusal(form, in);
  if (!out.Notice.isEmpty()) return out;
  out.Accepted = true;

  out.ManualCloudMode = in.ManualCloudMode;
  out.Ngo_Ruch = in.Ngo_Ruch;
  out.L_HNDL = in.L_HNDL;
  out.L_NGO = in.L_NGO;
  out.CloudBaseBand = in.CloudBaseBand;
  out.TextPB = in.TextPB;
  out.TextPG = in.TextPG;

  // The sky-clear alarm acknowledged.
  out.AcknowledgeAlarm = in.SkyClearAlarm;

  // The manual mode: a meter takes the first layer's height back when the
  // box is cleared.
  const bool ticked = form.ManualHeight;
  if (!ticked && in.ManualCloudMode) {
    if (in.ActiveCloudMeter != 0) out.Ngo_Ruch.Fore = kMeterHeightText;
    out.ManualCloudMode = false;
    out.ManualModeEnded = true;
    out.Ngo_Ruch.Back = kMeterHeightBack;
    out.Ngo_Ruch.Caption.clear();
  } else if (ticked) {
    out.ManualCloudMode = true;
  }

  QString height1 = form.Layer(1).Height.trimmed();
  if (zv::Val(height1) > kFirstLayerHeightCap) height1 = zv::CStrNumber(kFirstLayerHeightCap);

  // The first layer.
  out.Fresh.push_back(FreshManualClouds);
  LabelState& first = out.L_HNDL[0];
  first.Back = kEnteredBack;
  first.Fore = kEnteredText;
  out.CloudAmount1 = TidyCloudCode(form.Layer(1).Code);
  out.Messages.Journal(QStringLiteral("Оператор ввел код облачности 1-го слоя равным ") + out.CloudAmount1);
  first.Caption = FirstCloudLayerCaption(out.CloudAmount1);

  // The ceiling, and the SPECI cloud-base boxes of the thresholds it meets
  // among the first three of the list (those there are).
  // The amount decides, not the form: FEW and SCT with CB or TCU form no
  // ceiling either.
  const QString& code = out.CloudAmount1;
  const QString amount = code.endsWith(u"CB") ? code.chopped(2) : code.endsWith(u"TCU") ? code.chopped(3) : code;
  out.CeilingPresent = !IsNoLayerAmount(amount) && amount != u"FEW" && amount != u"SCT";
  if (out.CeilingPresent) {
    const std::vector<int32_t>& list = in.SpeciCloudBaseThresholds;
    const std::size_t last = list.size() >= 2 ? std::min<std::size_t>(3, list.size() - 2) : 0;
    for (std::size_t p = 1; p <= last; ++p) {
      const auto threshold = static_cast<float>(list[p]);
      if (out.CloudBaseBand.WorseThreshold == threshold) out.TextPB.Text = QString::number(list[p]);
      if (out.CloudBaseBand.BetterThreshold == threshold) out.TextPG.Text = QString::number(list[p]);
      out.CloudBaseBand.ImproveCount = 9;
    }
  }

  // The first layer's height, or the sky reported clear.
  const bool skyClear = code == u"SKC";
  out.SkyClearEntered = skyClear;
  if (!skyClear && ticked) {
    out.Fresh.push_back(FreshCloudBase);
    out.Ngo_Ruch.Back = kEnteredBack;
    out.Ngo_Ruch.Fore = kEnteredText;
    out.Messages.Journal(QStringLiteral("Оператор ввел высоту НГО 1-го слоя равной ") + height1);
    out.ManualHeight = FirstLayerHeight(zv::Val(height1));
  }
  if (skyClear) {
    out.L_NGO.Opaque = false;
    ClearUpperCloudLayer(out.L_HNDL[1], out.UpperCloud[0]);
    ClearUpperCloudLayer(out.L_HNDL[2], out.UpperCloud[1]);
  }

  // Layers 2 and 3 (with the sky clear their boxes are empty).
  AcceptUpperLayer(form, 2, out);
  AcceptUpperLayer(form, 3, out);

  for (int layer = 1; layer <= 3; ++layer) {
    const int f = form.Layer(layer).Form;
    out.CloudFormIndex[static_cast<std::size_t>(layer - 1)] = static_cast<int16_t>(f < 0 ? 0 : f);
  }
  return out;
}

}  // namespace ostrel
