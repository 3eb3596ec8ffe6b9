/*
 * Turns numbers and value codes into the caption strings of the main window and, for captions the
 * reports read back, into the number each caption shows. Each Shown... function formats with the
 * same function and pattern as its caption and parses that text back through zv::Val, so the
 * number carries exactly the caption's rounding. Value codes are handled first, mostly in a
 * switch, and what is left is formatted as a plain number. The unit strings differ in a Latin c or
 * a Cyrillic es, and the readers of the captions compare those exact characters.
 */
#include "station/model/value_texts.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/fixed_text.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

// One hectopascal in millimetres of mercury.
constexpr double kMmHgPerHpa = 0.75006;

// The units as the readers of the captions expect them: the mean speed ends
// in a Cyrillic es (U+0441), the other speeds of a meter in a Latin c.
constexpr char16_t kMeanSpeedUnit[] = u" \u043C/\u0441";
// A Latin c follows the Cyrillic em, unlike kMeanSpeedUnit.
constexpr char16_t kSpeedUnit[] = u" \u043C/c";
// No leading blank, and a Cyrillic es.
constexpr char16_t kTenMinuteSpeedUnit[] = u"\u043C/\u0441";
constexpr char16_t kDegree[] = u"\u00B0";
constexpr char16_t kFromLeft[] = u" \u043C/c \u0421\u043B\u0435\u0432\u0430";     // " м/c Слева"
constexpr char16_t kFromRight[] = u" \u043C/c \u0421\u043F\u0440\u0430\u0432\u0430";  // " м/c Справа"
constexpr char16_t kManualFromLeft[] = u" \u043C/\u0441 \u0421\u043B\u0435\u0432\u0430";     // " м/с Слева"
constexpr char16_t kManualFromRight[] = u" \u043C/\u0441 \u0421\u043F\u0440\u0430\u0432\u0430";  // " м/с Справа"

// A manual value the observer could not observe.
constexpr char16_t kNotObserved[] = u"////";
// An RVR below what the lights let be measured.
constexpr char16_t kBelow200[] = u"BLW 200";
constexpr char16_t kBelow50[] = u"BLW 50";

// A plain decimal with no padding, used where a value falls through the codes.
QString Number(int value) { return QString::number(value); }

// "<" & the minimum: a cloud base below what the meter measures.
QString BelowMinimum(float minCloudBase) { return QLatin1Char('<') + zv::CStrSingle(minCloudBase); }

// Shared by WindSpeedCaption and ShownWindSpeed, so the caption and its number round alike.
QString MeanSpeedText(float speed) { return zv::FormatSingle(speed, u"#0.0"); }

}  // namespace

// ---- Wind ----

QString WindSpeedCaption(float speed) { return MeanSpeedText(speed) + QString::fromUtf16(kMeanSpeedUnit); }

// Parses the caption's own text back, so the result carries the caption's rounding.
double ShownWindSpeed(float speed) { return zv::Val(MeanSpeedText(speed)); }

QString SpeedCaption(float speed) { return zv::FormatSingle(speed, u"#0.0") + QString::fromUtf16(kSpeedUnit); }

QString SpeedCaption(double speed) { return zv::FormatNumber(speed, u"#0.0") + QString::fromUtf16(kSpeedUnit); }

// Only the Double caption has a companion; it rounds as SpeedCaption(double) does.
double ShownSpeed(double speed) { return zv::Val(zv::FormatNumber(speed, u"#0.0")); }

QString CrosswindCaption(float crosswind) {
  // Only positive values are from the left; exactly 0 falls to the right-hand branch.
  if (crosswind > 0) return zv::FormatSingle(crosswind, u"#0.0") + QString::fromUtf16(kFromLeft);
  // 0 - x rather than -x: a crosswind of exactly 0 is "0.0", never "-0.0".
  return zv::FormatSingle(0.0F - crosswind, u"#0.0") + QString::fromUtf16(kFromRight);
}

QString ManualCrosswindCaption(double crosswind) {
  // The size is formatted and the side is chosen by the sign: 0 and negatives read from the right,
  // as in CrosswindCaption, but the unit has a Cyrillic es.
  return zv::FormatNumber(std::fabs(crosswind), u"##0.0") +
         QString::fromUtf16(crosswind > 0 ? kManualFromLeft : kManualFromRight);
}

QString DirectionCaption(int degrees) { return zv::FormatNumber(degrees, u"000") + QString::fromUtf16(kDegree); }

QString DirectionCaption(float degrees) { return zv::FormatSingle(degrees, u"000") + QString::fromUtf16(kDegree); }

QString DirectionCaption(double degrees) { return zv::FormatNumber(degrees, u"000") + QString::fromUtf16(kDegree); }

// Each Shown overload formats with the same function and pattern as its caption overload of the
// same type.
double ShownDirection(int degrees) { return zv::Val(zv::FormatNumber(degrees, u"000")); }

double ShownDirection(float degrees) { return zv::Val(zv::FormatSingle(degrees, u"000")); }

double ShownDirection(double degrees) { return zv::Val(zv::FormatNumber(degrees, u"000")); }

QString VariableDirectionCaption() { return QStringLiteral("VRB"); }

// Adding 360 before Mod keeps the left operand non-negative for edges 0..359. Example: dirMin 10
// and dirMax 200 give 190, which is variable; dirMin 200 and dirMax 10 give 170, which is not.
bool IsVariableSector(int dirMax, int dirMin) { return (dirMax - dirMin + 360) % 360 > 180; }

QString RunwayEndCourseText(int runwayCourse, int end) {
  // Mod, then adding 360 and Mod again, keeps the result in 0..359 even for a negative sum.
  // Example: end 2 of 250 gives 430 Mod 360 = 70, shown as "070".
  const int course = (((end - 1) * 180 + runwayCourse) % 360 + 360) % 360;
  return zv::FormatNumber(course, u"000");
}

QString Speed10mCaption(float speed) {
  return zv::FormatSingle(speed, u"##0.0") + QString::fromUtf16(kTenMinuteSpeedUnit);
}

double ShownSpeed10m(float speed) { return zv::Val(zv::FormatSingle(speed, u"##0.0")); }

QString WindPeriodCaption(int minutes) { return QString::number(minutes) + QStringLiteral(" мин"); }

QString DirectionSpanCaption(int degrees) { return zv::FormatNumber(degrees, u"##0") + QString::fromUtf16(kDegree); }

// ---- Cloud base ----

QString CloudBaseCaption(int16_t value, float minCloudBase) {
  // Each cloud code gets its own text; every other value, NoData included, prints as its number.
  switch (value) {
    case zv::CloudAbove1000: return QStringLiteral(">1000");
    case zv::CloudBelowMin: return BelowMinimum(minCloudBase);
    case zv::CloudAbove2000: return QStringLiteral(">2000");
    case zv::CloudAbove7500: return QStringLiteral(">7500");
    default: return Number(value);
  }
}

QString CloudBase2MinCaption(int16_t value, float minCloudBase) {
  // Differs from CloudBaseCaption only in blanking NoData before the switch.
  if (value == zv::NoData) return {};
  return CloudBaseCaption(value, minCloudBase);
}

QString ManualCloudBaseCaption(int16_t value, float minCloudBase) {
  // Only CloudBelowMin is spelt out; every other value, codes too, goes through "####0".
  if (value == zv::CloudBelowMin) return BelowMinimum(minCloudBase);
  return zv::FormatNumber(value, u"####0");
}

// FixedText<6> gives the fixed 6-character field.
QString FirstCloudLayerCaption(const QString& code) { return zv::FixedText<6>(code).ToString(); }

QString UpperCloudLayerCaption(double height, const QString& code) {
  return QLatin1Char(' ') + zv::Str(height) + QStringLiteral("  ") + code;
}

// Parses the height back from the same zv::Str text that UpperCloudLayerCaption writes.
double ShownUpperCloudLayerHeight(double height) { return zv::Val(zv::Str(height)); }

// ---- Present weather ----

QString PresentWeatherCaption(const QString& code) { return zv::FixedText<18>(code).ToString(); }

// ---- MOR and RVR ----

QString MorCaption(int16_t mor, float minMorForRvr, float maxMor) {
  switch (mor) {
    case zv::NoData: return {};
    case zv::MorReportedZero: return QStringLiteral("0");
    case zv::ManualMorBelowRvrMin: return QLatin1Char('M') + zv::CStrSingle(minMorForRvr);
    case zv::MorBelowMinMor: return QStringLiteral("////M");
    // The maxMor passed in is shown; 6000 gives ">6000".
    case zv::MorAboveMax: return QLatin1Char('>') + zv::CStrSingle(maxMor);
    default: return Number(mor);
  }
}

QString ManualMorCaption(float mor) {
  // mor is a float, so the codes are compared after conversion to float.
  if (mor == static_cast<float>(zv::NoData)) return {};
  if (mor == static_cast<float>(zv::ManualNotAvailable)) return QString::fromUtf16(kNotObserved);
  return zv::CStrSingle(mor);
}

QString RvrCaption(int16_t rvr) {
  switch (rvr) {
    case zv::NoData: return {};
    case zv::RvrBelow200: return QString::fromUtf16(kBelow200);
    case zv::RvrBelow50: return QString::fromUtf16(kBelow50);
    case zv::RvrNotDeterminable: return QStringLiteral("////M");
    default: break;
  }
  // Values above RvrAboveCodeLimit print as they are; at or below it the value holds a negated
  // distance, so -2200 gives ">2200".
  if (rvr > zv::RvrAboveCodeLimit) return Number(rvr);
  return QLatin1Char('>') + Number(-rvr);
}

QString ManualRvrCaption(int rvr) {
  switch (rvr) {
    case zv::NoData: return {};
    case zv::RvrBelow200: return QString::fromUtf16(kBelow200);
    case zv::RvrBelow50: return QString::fromUtf16(kBelow50);
    case zv::ManualNotAvailable: return QString::fromUtf16(kNotObserved);
    // Any other value, code or not, prints through CStrNumber.
    default: return zv::CStrNumber(rvr);
  }
}

QString RvrBelowLimitCaption(int rvr) { return QLatin1Char('M') + Number(rvr); }

QString Mor10mCaption(float mor) {
  if (mor == static_cast<float>(zv::NoData)) return {};
  // The text is fixed at ">6000" whatever the meter's maximum is.
  if (mor == static_cast<float>(zv::MorAboveMax)) return QStringLiteral(">6000");
  if (mor == static_cast<float>(zv::MorBelowMinMor) || mor == static_cast<float>(zv::MorReportedZero)) {
    // Both the below-minimum code and the reported-zero code show zero through zv::Str.
    return zv::Str(0);
  }
  return zv::CStrSingle(mor);
}

// Any negative value, codes included, gives an empty caption.
QString MorReadingCaption(float mor) { return mor >= 0 ? zv::FormatSingle(mor, u"#0000") : QString(); }

QString Rvr10mCaption(double rvr) { return zv::FormatNumber(rvr, u"###0"); }

QString Rvr10mAboveCaption(double rvr) { return QLatin1Char('>') + zv::CStrNumber(rvr); }

QString Rvr10mBelowCaption(int rvrCode) {
  // Only RvrBelow200 gives "M200"; every other value, 0 included, gives "M50".
  return rvrCode == zv::RvrBelow200 ? QStringLiteral("M200") : QStringLiteral("M50");
}

double ShownRvr10mBelow(int rvrCode) { return rvrCode == zv::RvrBelow200 ? 200 : 50; }

QString Rvr10mBelowLowestCaption(double rvr) { return QLatin1Char('M') + zv::FormatNumber(rvr, u"###0"); }

double ShownRvr10mBelowLowest(double rvr) { return zv::Val(zv::FormatNumber(rvr, u"###0")); }

QString ManualMor10mCaption(int16_t manualMor) {
  if (manualMor == zv::ManualNotAvailable) return QString::fromUtf16(kNotObserved);
  if (manualMor == zv::NoData) return {};
  return zv::CStrNumber(manualMor);
}

QString ManualRvr10mCaption(int16_t manualRvr) {
  switch (manualRvr) {
    case zv::NoData:
    case zv::ManualNotAvailable:
      return {};
    // 0 goes to Rvr10mBelowCaption, which shows "M50" because 0 is not RvrBelow200.
    case 0:
    case zv::RvrBelow200:
      return Rvr10mBelowCaption(manualRvr);
    case zv::RvrAbove2000:
      return QStringLiteral(">2000");
    default:
      return zv::CStrNumber(manualRvr);
  }
}

std::optional<double> ShownManualRvr10mBelow(int16_t manualRvr) {
  // Matches the "M" cases of ManualRvr10mCaption: 0 gives 50 and RvrBelow200 gives 200.
  if (manualRvr == 0 || manualRvr == zv::RvrBelow200) return ShownRvr10mBelow(manualRvr);
  return std::nullopt;
}

QString ManualRvr10mBelowLimitCaption(int16_t manualRvr) {
  // Unlike ManualRvr10mCaption, 0 gives an empty caption here; only a positive RVR or RvrBelow200
  // gets an "M".
  if (manualRvr > 0) return QLatin1Char('M') + zv::CStrNumber(manualRvr);
  if (manualRvr == zv::RvrBelow200) return Rvr10mBelowCaption(manualRvr);
  return {};
}

std::optional<double> ShownManualRvr10mBelowLimit(int16_t manualRvr) {
  // Mirrors the caption case by case; a positive RVR is itself the shown number.
  if (manualRvr > 0) return manualRvr;
  if (manualRvr == zv::RvrBelow200) return ShownRvr10mBelow(manualRvr);
  return std::nullopt;
}

QString RvrChangeCaption(int change) {
  // The thresholds are ±50: 49 and -49 give " - нет", 50 gives "ув.50", -60 gives "ум.60".
  if (change >= 50) return QStringLiteral("ув.") + zv::FormatNumber(change, u"##0");
  if (change <= -50) return QStringLiteral("ум.") + zv::FormatNumber(-change, u"##0");
  return QStringLiteral(" - нет");
}

std::optional<double> ShownRvrChange(int change) {
  // Returns the signed change exactly when the caption shows one.
  if (change >= 50 || change <= -50) return change;
  return std::nullopt;
}

QString NoRvrChangeCaption() { return QStringLiteral(" "); }

QString NoRvr10mCaption() { return QStringLiteral("Нет данных RVR"); }

QString RvrPeriodCaption(int minutes) {
  return QStringLiteral("RVR за ") + QString::number(minutes) + QStringLiteral(" мин");
}

QString RvrLastMinuteCaption() { return QStringLiteral("RVR предш.минуты"); }

// ---- Pressure, temperature, humidity ----

QString PressureCaption(float hpa) { return zv::FormatSingle(hpa, u"###0.0"); }

QString QnhCaption(float hpa) {
  // The millimetres come from the unrounded hPa, so they can differ in the last decimal from the
  // shown hPa converted.
  return zv::FormatSingle(hpa, u"###0.0") + QStringLiteral(" гПа (") +
         zv::FormatNumber(double(hpa) * kMmHgPerHpa, u"###0.0") + QStringLiteral("мм)");
}

double ShownQnh(float hpa) { return zv::Val(zv::FormatSingle(hpa, u"###0.0")); }

QString QfeCaption(float hpa) {
  const QString shown = zv::FormatSingle(hpa, u"###0.0");
  // The millimetres come from the shown text parsed back: 745.26 shows "745.3", and 745.3 ×
  // 0.75006 ≈ 559.02 gives "559.0".
  return shown + QStringLiteral(" гПа (") + zv::FormatNumber(zv::Val(shown) * kMmHgPerHpa, u"###0.0") +
         QStringLiteral("мм)");
}

double ShownQfe(float hpa) { return zv::Val(zv::FormatSingle(hpa, u"###0.0")); }

QString QnhTag(float qnh) {
  // Without QNH, the tag is the NoData code itself as text.
  if (qnh == static_cast<float>(zv::NoData)) return Number(zv::NoData);
  // The value is rounded to one decimal first, then truncated: 1013.96 becomes "1014.0", and so
  // 1014.
  return zv::CStrNumber(std::trunc(zv::Val(zv::FormatSingle(qnh, u"###0.0"))));
}

QString TemperatureCaption(float celsius) { return zv::FormatSingle(celsius, u"##0.0"); }

// Parses the caption back, so the number has one decimal as shown.
double ShownTemperature(float celsius) { return zv::Val(TemperatureCaption(celsius)); }

// A whole percent without padding.
QString HumidityCaption(int16_t percent) { return zv::FormatNumber(percent, u"##0"); }

}  // namespace ostrel
