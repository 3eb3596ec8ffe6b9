#include "station/display/value_captions.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// The units as the readers of the captions expect them: the mean speed ends
// in a Cyrillic es (U+0441), the other speeds in a Latin c.
constexpr char16_t kMeanSpeedUnit[] = u" \u043C/\u0441";
constexpr char16_t kSpeedUnit[] = u" \u043C/c";
constexpr char16_t kDegree[] = u"\u00B0";
constexpr char16_t kFromLeft[] = u" \u043C/c \u0421\u043B\u0435\u0432\u0430";     // " м/c Слева"
constexpr char16_t kFromRight[] = u" \u043C/c \u0421\u043F\u0440\u0430\u0432\u0430";  // " м/c Справа"

// Colour of the 2-minute cloud base (pale cyan).
const QColor kPaleCyan(128, 255, 255);


bool IsSlot(int slot) { return slot == 1 || slot == 2; }

QString Number(int value) { return QString::number(value); }

// The caption of a cloud code, or an empty text for a height.
QString CloudCodeText(int16_t value, float minCloudBase) {
  switch (value) {
    case zv::CloudAbove1000: return QStringLiteral(">1000");
    case zv::CloudBelowMin: return QLatin1Char('<') + zv::CStrSingle(minCloudBase);
    case zv::CloudAbove2000: return QStringLiteral(">2000");
    case zv::CloudAbove7500: return QStringLiteral(">7500");
    default: return {};
  }
}

}  // namespace

// ---- Caption texts ----

QString WindSpeedCaption(float speed) { return zv::FormatSingle(speed, u"#0.0") + QString::fromUtf16(kMeanSpeedUnit); }

QString DirectionCaption(int degrees) { return zv::FormatNumber(degrees, u"000") + QString::fromUtf16(kDegree); }

bool IsVariableSector(int dirMax, int dirMin) { return (dirMax - dirMin + 360) % 360 > 180; }

QString SpeedCaption(float speed) { return zv::FormatSingle(speed, u"#0.0") + QString::fromUtf16(kSpeedUnit); }

QString CrosswindCaption(float crosswind) {
  if (crosswind > 0) return zv::FormatSingle(crosswind, u"#0.0") + QString::fromUtf16(kFromLeft);
  // 0 - x rather than -x: a crosswind of exactly 0 is "0.0", never "-0.0".
  return zv::FormatSingle(0.0F - crosswind, u"#0.0") + QString::fromUtf16(kFromRight);
}

QString CloudBaseCaption(int16_t value, float minCloudBase) {
  QString code = CloudCodeText(value, minCloudBase);
  return code.isEmpty() ? Number(value) : code;
}

QString CloudBase2MinCaption(int16_t value, float minCloudBase) {
  if (value == zv::NoData) return {};
  return CloudBaseCaption(value, minCloudBase);
}

QString MorCaption(int16_t mor, float minMorForRvr, float maxMor) {
  switch (mor) {
    case zv::NoData: return {};
    case zv::MorReportedZero: return QStringLiteral("0");
    case zv::ManualMorBelowRvrMin: return QLatin1Char('M') + zv::CStrSingle(minMorForRvr);
    case zv::MorBelowMinMor: return QStringLiteral("////M");
    case zv::MorAboveMax: return QLatin1Char('>') + zv::CStrSingle(maxMor);
    default: return Number(mor);
  }
}

QString RvrCaption(int16_t rvr) {
  switch (rvr) {
    case zv::NoData: return {};
    case zv::RvrBelow200: return QStringLiteral("BLW 200");
    case zv::RvrBelow50: return QStringLiteral("BLW 50");
    case zv::RvrNotDeterminable: return QStringLiteral("////M");
    default: break;
  }
  if (rvr > zv::RvrAboveCodeLimit) return Number(rvr);
  return QLatin1Char('>') + Number(-rvr);
}

QString QnhTag(float qnh) {
  if (qnh == static_cast<float>(zv::NoData)) return Number(zv::NoData);
  return zv::CStrNumber(std::trunc(zv::Val(zv::FormatSingle(qnh, u"###0.0"))));
}

bool QnhChangeAlarm(const QString& oldTag, const QString& newTag, float qnh) {
  if (newTag == oldTag) return false;
  return !oldTag.isEmpty() && oldTag != Number(zv::NoData) && qnh != static_cast<float>(zv::NoData);
}

// ---- Lowest MOR of the points ----

int16_t LowestPointMor(const CurrentValuesRecord& values, const MeterTables& meters) {
  int min = zv::Mor10KmOrMore;
  for (int point = 0; point <= 2; ++point) {
    const int m = meters.ActiveMorMeter[static_cast<std::size_t>(point)];
    if (!IsSlot(m)) continue;
    const int v = values.Mor[static_cast<std::size_t>(PointMeterIndex(point, m))];
    if (v == zv::ManualMorBelowRvrMin || v == zv::MorBelowMinMor) return zv::MorBelowMinMor;
    if (v == zv::MorAboveMax) {
      if (min >= zv::LowestMorAbove6000 + 1) min = zv::LowestMorAbove6000;
    } else if (v != zv::NoData && v < min) {
      min = v;
    }
  }
  return static_cast<int16_t>(min);
}

QString LowestPointMorText(const CurrentValuesRecord& values, const MeterTables& meters, float minMor,
                           float minMorForRvr) {
  int min = zv::Mor10KmOrMore;
  for (int point = 0; point <= 2; ++point) {
    const int m = meters.ActiveMorMeter[static_cast<std::size_t>(point)];
    if (!IsSlot(m)) continue;
    const int v = values.Mor[static_cast<std::size_t>(PointMeterIndex(point, m))];
    if (v == zv::NoData || v == 0) continue;
    if (v == zv::MorBelowMinMor) return QLatin1Char('M') + zv::CStrSingle(minMor);
    if (v == zv::MorAboveMax) {
      if (min >= zv::LowestMorAbove6000 + 1) min = zv::LowestMorAbove6000;
    } else if (v < min) {
      min = v;
    }
  }
  if (min == zv::LowestMorAbove6000) return QStringLiteral(">6000");
  if (min == zv::Mor10KmOrMore) return {};
  if (min < 0) return MorCaption(static_cast<int16_t>(min), minMorForRvr, zv::LowestMorAbove6000 - 1);
  return Number(min);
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
  if (!IsActiveWindMeterOk(station.Meters, end)) return;
  const int m = station.Meters.ActiveWindMeter[static_cast<std::size_t>(end - 1)];
  const CurrentValuesRecord& v = station.CurrentValues;
  const auto i = static_cast<std::size_t>(EndMeterIndex(end, m));
  if (v.WindSpeed2m[i] == static_cast<float>(zv::NoData)) return;
  MainWindowLabels& l = station.Labels;
  l.L_Vsr2m(end).Caption = WindSpeedCaption(v.WindSpeed2m[i]);
  l.L_Fsr2m(end).Caption = DirectionCaption(v.WindDir2m[i]);
  const int dirMax = v.WindDirMax2m[i];
  const int dirMin = v.WindDirMin2m[i];
  if (dirMax != dirMin) {
    l.L_FMax2m(end).Caption = DirectionCaption(dirMax);
    l.L_FMin2m(end).Caption = DirectionCaption(dirMin);
  } else {
    l.L_FMax2m(end).Caption.clear();
    l.L_FMin2m(end).Caption.clear();
  }
  if (IsVariableSector(dirMax, dirMin)) l.L_Fsr2m(end).Caption = QStringLiteral("VRB");
  l.L_VMax2m(end).Caption = SpeedCaption(v.WindMax2m[i]);
  l.L_VPMax2m(end).Caption = CrosswindCaption(v.CrossMax2m[i]);
  l.L_VMaxProd(end).Caption = SpeedCaption(v.AlongMax2m[i]);
}

void ShowCloudBaseValues(Station& station, int point) {
  if (!IsActiveCloudMeterOk(station.Meters, point)) return;
  const int m = station.Meters.ActiveCloudMeter[static_cast<std::size_t>(point)];
  const int16_t v = station.CurrentValues.CloudSample[static_cast<std::size_t>(PointMeterIndex(point, m))];
  if (v == zv::NoData) return;
  station.Labels.L_NGO(point).Caption = CloudBaseCaption(v, station.Settings.MinCloudBase);
}

void ShowCloudBase2Min(Station& station) {
  const bool manual = station.RunwayEnd.ManualCloudMode;
  const int courseIndex = station.RunwayEnd.CourseIndex;
  for (int end = 1; end <= 2; ++end) {
    // In manual cloud mode the end in use keeps the manual cloud base.
    if (manual && courseIndex == end - 1) continue;
    const int m = station.Meters.ActiveCloudMeter[static_cast<std::size_t>(end)];
    if (!IsSlot(m)) continue;
    LabelState& l = station.Labels.Ngo_Ruch(end);
    l.Fore = kPaleCyan;
    l.Caption = CloudBase2MinCaption(station.CurrentValues.CloudBase[static_cast<std::size_t>(EndMeterIndex(end, m))],
                                     station.Settings.MinCloudBase);
  }
}

void ShowMorRvrValues(Station& station, int point) {
  CurrentValuesRecord& values = station.CurrentValues;
  const bool showRvr = LowestPointMor(values, station.Meters) < 1500;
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
    l.L_RVR(point).Caption = RvrCaption(values.Rvr[i]);
  } else {
    l.L_RVR(point).Caption.clear();
    values.Rvr[i] = static_cast<int16_t>(zv::NoData);
  }
}

void ShowPressureValues(Station& station) {
  const CurrentValuesRecord& v = station.CurrentValues;
  MainWindowLabels& l = station.Labels;
  constexpr auto kNone = static_cast<float>(zv::NoData);
  if (v.StationPressure != kNone) l.L_BAR.Caption = PressureCaption(v.StationPressure);
  if (v.QnhHpa != kNone) l.L_QNH.Caption = QnhCaption(v.QnhHpa);
  if (v.QfeHpa1 != kNone) l.L_QFE(1).Caption = QfeCaption(v.QfeHpa1);
  if (v.QfeHpa2 != kNone) l.L_QFE(2).Caption = QfeCaption(v.QfeHpa2);

  const QString tag = QnhTag(v.QnhHpa);
  if (tag == l.L_QNH_Tag) return;
  if (QnhChangeAlarm(l.L_QNH_Tag, tag, v.QnhHpa)) {
    station.Alarms.StartQnhBlink = true;
    station.Services.PlaySound(QStringLiteral("izmQNH.wav"));
  }
  l.L_QNH_Tag = tag;
}

void ShowTemperatureHumidity(Station& station) {
  const CurrentValuesRecord& v = station.CurrentValues;
  MainWindowLabels& l = station.Labels;
  constexpr auto kNone = static_cast<float>(zv::NoData);
  if (v.AirTemperature != kNone) l.L_ITV(0).Caption = TemperatureCaption(v.AirTemperature);
  if (v.RelHumidity != zv::NoData) l.L_ITV(1).Caption = zv::FormatNumber(v.RelHumidity, u"##0");
  if (v.DewPoint != kNone) l.L_TROSY.Caption = TemperatureCaption(v.DewPoint);
}

QString LowestPointMorText(const Station& station) {
  return LowestPointMorText(station.CurrentValues, station.Meters, station.Settings.MinMor,
                            station.Settings.MinMorForRvr);
}

void MarkWindManual(Station&, int16_t) {
  // Filled when the value display is built.
}

void MarkWindSensor(Station&, int16_t) {
  // Filled when the value display is built.
}

}  // namespace ostrel
