/*
 * Turns a station pressure sample into QFE at both thresholds and QNH for the runway end in use,
 * and turns temperature, humidity and precipitation samples into stored and shown values.
 * ComputePressureValues gets the threshold height from ThresholdHeight. That function re-reads the
 * main settings file only when its existence, size or modification time changes, and caches the
 * heights in HeightKeys. ComputeHumidityValues keeps AirTemperature and RelHumidity in
 * CurrentValues; once both exist it derives the dew point, vapour pressure and absolute humidity.
 * Freshness counters and foreground colours mark every arrival, and the captions are written only
 * when `show` is set.
 */
#include "station/processing/pressure_humidity.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "platform/profile.h"
#include "platform/settings_reader.h"
#include "station/model/station.h"
#include "station/model/shown_numbers.h"
#include "station/model/synop_meter_sink.h"
#include "station/processing/samples.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// The standard atmosphere: sea-level pressure and temperature, lapse rate,
// gravity and the gas constant of dry air.
constexpr double kP0 = 1013.25;
// Together with kP0, these give the exponent g/(L·R), about 5.256, used in PressureValuesOf.
constexpr double kT0 = 288.15;
constexpr double kLapse = 0.0065;
constexpr double kGravity = 9.80665;
constexpr double kDryAir = 287.05287;

// Magnus formula over water.
constexpr double kMagnusA = 17.5043;
// Used both for the dew point and for the vapour pressure.
constexpr double kMagnusB = 241.2;

}  // namespace

PressureValues PressureValuesOf(float p, float tv, const std::array<float, 3>& k, int courseIndex,
                                double thresholdHeight) {
  PressureValues out;
  const auto qfe = [&](int end) {
    // Any temperature not above the no-data code counts as 20 °C. Only indexes 1 and 2 of `k` are
    // read.
    const double kelvin = tv > zv::NoData ? double(tv) + 273.15 : 293.15;
    // For example, p 1000, k 3 and 15 °C give 1000 × (1 + 3/288.15), about 1010.41 hPa.
    return zv::CSng((1 + double(k[end]) / kelvin) * p);
  };
  out.QfeHpa1 = qfe(1);
  out.QfeHpa2 = qfe(2);
  const float exponent = zv::CSng(kGravity / (kLapse * kDryAir));
  const float qfeInUse = courseIndex == 1 ? out.QfeHpa2 : out.QfeHpa1;
  // The pressure altitude of the threshold, then the QNH at sea level.
  const float hp = zv::CSng(kT0 * (std::pow(qfeInUse / kP0, 1.0 / exponent) - 1) / -kLapse);
  // Lowers that altitude by the threshold height. For example, pressure altitude 0 and height 100
  // m give about 1025.3 hPa.
  out.QnhHpa = zv::CSng(kP0 * std::pow(1 - kLapse * (hp - thresholdHeight) / kT0, double(exponent)));
  return out;
}

// Rounds by formatting with one decimal and parsing the text back.
float OneDecimal(float value) { return zv::CSng(zv::Val(zv::FormatSingle(value, u"##0.0"))); }

int16_t HumidityPercent(float humidity) {
  // For example, 3 becomes 5, and 67.46 becomes 67.5 and then 68.
  const float clamped = std::clamp(humidity, 5.0F, 100.0F);
  return zv::CInt(OneDecimal(clamped));
}

std::optional<float> DewPointOf(float tv, int16_t humidity) {
  // The negated test also rejects NaN, and a humidity of 0 or less has no logarithm.
  if (!(double(tv) + kMagnusB > 0) || humidity <= 0) return std::nullopt;
  const float q = zv::CSng(std::log(humidity * 0.01) / kMagnusA + tv / (tv + kMagnusB));
  // A q of 1 or more would make the denominator 0 or negative. For example, 20 °C and 50 % give q
  // of about 0.0370 and a dew point of about 9.3 °C.
  if (!(q < 1)) return std::nullopt;
  return zv::CSng(kMagnusB * q / (1 - q));
}

float VapourPressure(float dewPoint) {
  return zv::CSng(6.1121 * std::exp(kMagnusA * dewPoint / (dewPoint + kMagnusB)));
}

float AbsoluteHumidity(float vapourPressure, float tv) {
  return zv::CSng(vapourPressure / (tv + 272.881) * 0.2167 * 1000);
}

QString ThresholdHeightKeptNotice(const QString& key, const QString& value, int32_t kept) {
  return QStringLiteral(" Значение параметра ") + key + QLatin1Char('=') + value +
         QStringLiteral(" не является целым числом !!!\r\rУкажите параметр ") + key +
         QStringLiteral("=NNN в секции VELK_ALL в файле velk2_n.INI\rQNH и QFE вычисляются по прежней высоте (") +
         (kept == -1 ? QStringLiteral("высота барометра") : QString::number(kept) + QStringLiteral(" м")) +
         QLatin1Char(')');
}

double ThresholdHeight(Station& station, int end) {
  ThresholdHeightKeys& keys = station.PressureHumidity.HeightKeys;
  const QFileInfo file(station.MainIniPath);
  const bool exists = file.exists();
  const qint64 size = exists ? file.size() : -1;
  const qint64 modified = exists ? file.lastModified().toMSecsSinceEpoch() : 0;
  // Any change in the file's existence, size or modification time re-reads every key. Otherwise
  // the cached heights are used without touching the file.
  if (!keys.Read || keys.FileExists != exists || keys.FileSize != size || keys.FileModifiedMs != modified) {
    const zv::Profile profile = zv::Profile::Load(station.MainIniPath);
    for (std::size_t i = 0; i < keys.Heights.size(); ++i) {
      zv::SettingEntry entry;
      entry.section = QStringLiteral("VELK_ALL");
      entry.key = QStringLiteral("Heigh%1").arg(i + 1);
      entry.kind = zv::SettingKind::Long;
      const zv::SettingRead read = zv::ReadSettingKey(profile, entry);
      if (read.state == zv::SettingState::NotANumber || read.state == zv::SettingState::OutOfRange) {
        // A typo written into the file while the station runs: the height in
        // use stays, and the observer is told once for this state of the file.
        const int32_t kept = keys.Read ? keys.Heights[i] : -1;
        // The notice appears once per file state, because the stamps saved below stop a re-read
        // until the file changes again.
        station.Dialogs.ShowMessage(ThresholdHeightKeptNotice(entry.key, read.written, kept));
        keys.Heights[i] = kept;
        continue;
      }
      // A missing key gives -1.
      keys.Heights[i] = read.state == zv::SettingState::Present ? read.value.integer : -1;
    }
    keys.Read = true;
    keys.FileExists = exists;
    keys.FileSize = size;
    keys.FileModifiedMs = modified;
  }
  // End 2 reads Heigh2, and any other end reads Heigh1.
  const int32_t h = keys.Heights[end == 2 ? 1 : 0];
  return h == -1 ? double(station.Settings.BarometerElevation) : double(h);
}

void ComputePressureValues(Station& station, float pressure, bool show) {
  CurrentValuesRecord& cv = station.CurrentValues;
  MainWindowLabels& labels = station.Labels;
  MarkFresh(station.FreshnessCounters, FreshPressure);
  labels.L_BAR.Fore = zv::PaletteColour(11);  // a value has just arrived
  cv.StationPressure = pressure;
  // Index 1 selects QfeHpa2 in PressureValuesOf, and `courseIndex + 1` asks for the threshold
  // height of the same end.
  const int courseIndex = station.RunwayEnd.CourseIndex == 1 ? 1 : 0;
  const PressureValues v = PressureValuesOf(pressure, cv.AirTemperature, station.Settings.ThresholdElevations,
                                            courseIndex, ThresholdHeight(station, courseIndex + 1));
  cv.QfeHpa1 = v.QfeHpa1;
  cv.QfeHpa2 = v.QfeHpa2;
  cv.QnhHpa = v.QnhHpa;
  if (show) {
    labels.L_BAR.Caption = PressureCaption(cv.StationPressure);
    ShowQnh(labels, cv.QnhHpa);
    ShowQfe(labels, 1, cv.QfeHpa1);
    ShowQfe(labels, 2, cv.QfeHpa2);
  }
}

void ComputeHumidityValues(Station& station, int16_t channel, float value, bool show) {
  CurrentValuesRecord& cv = station.CurrentValues;
  MainWindowLabels& labels = station.Labels;
  if (channel == 0) {
    // Channel 0 marks the temperature as fresh, and every other channel, precipitation included,
    // marks the humidity.
    MarkFresh(station.FreshnessCounters, FreshTemperature);
    labels.L_ITV(0).Fore = zv::PaletteColour(11);
  } else {
    MarkFresh(station.FreshnessCounters, FreshHumidity);
    labels.L_ITV(1).Fore = zv::PaletteColour(11);
  }
  switch (channel) {
    case 2: {
      float& hour = station.HourRecords.HourPrecipitation;
      // Precipitation adds to the hour's total and touches no other CurrentValues field.
      hour = zv::CSng(double(hour) + value);
      if (SynopMeterSink* sink = station.MeterWindowSinks.Synop) {
        sink->ShowHourPrecipitation(zv::FormatSingle(hour, u"0.0"));
      }
      break;
    }
    case 1:
      cv.RelHumidity = HumidityPercent(value);
      // The dialog keeps one decimal, while RelHumidity keeps the whole number.
      station.PressureHumidity.DialogHumidity = OneDecimal(std::clamp(value, 5.0F, 100.0F));
      break;
    case 0:
      if (show) ShowTemperature(labels, value);
      // The caption shows the raw value, and the stored temperature has one decimal.
      cv.AirTemperature = OneDecimal(value);
      break;
    default:
      break;
  }
  // Until a positive humidity has been stored, no dew point or tooltip is derived.
  if (cv.RelHumidity <= 0) return;
  if (show) labels.L_ITV(1).Caption = HumidityCaption(cv.RelHumidity);
  if (cv.AirTemperature != zv::NoData) {
    // With no dew point from the formula, the previous DewPoint stays.
    if (const auto dewPoint = DewPointOf(cv.AirTemperature, cv.RelHumidity)) {
      cv.DewPoint = *dewPoint;
      ShowDewPoint(labels, cv.DewPoint);
    }
  }
  QString tip;
  // The tooltip uses the latest dew point. An empty tip clears both tooltips.
  if (cv.DewPoint != zv::NoData) {
    const float e = VapourPressure(cv.DewPoint);
    const float a = AbsoluteHumidity(e, cv.AirTemperature);
    tip = QStringLiteral("E=") + zv::FormatSingle(e, u"##0.00") + QStringLiteral("  A=") +
          zv::FormatSingle(a, u"##0.00") + station.Minute.VapourNote;
  }
  labels.LabZ(20).ToolTip = tip;
  labels.L_TROSY.ToolTip = tip;
}

}  // namespace ostrel
