/*
 * Formats pressures, temperature and humidity into caption text, and turns the cloud-base and
 * manual-RVR codes into their fixed texts. QNH and QFE add a millimetres-of-mercury figure after
 * the hPa.
 */
#include "station/processing/value_texts.h"

#include "common/value_codes.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

// One hectopascal in millimetres of mercury.
constexpr double kMmHgPerHpa = 0.75006;

}  // namespace

QString PressureCaption(float hpa) { return zv::FormatSingle(hpa, u"###0.0"); }

QString QnhCaption(float hpa) {
  // The float itself is converted, so the millimetres may differ from those of the shown digits:
  // 1013.24 hPa shows 1013.2 but converts 1013.24 × 0.75006.
  return zv::FormatSingle(hpa, u"###0.0") + QStringLiteral(" гПа (") +
         zv::FormatNumber(double(hpa) * kMmHgPerHpa, u"###0.0") + QStringLiteral("мм)");
}

QString QfeCaption(float hpa) {
  const QString shown = zv::FormatSingle(hpa, u"###0.0");
  // Parsing the formatted text back keeps the millimetres tied to the digits on screen: 745.3 ×
  // 0.75006 = 558.99, shown as 559.0.
  return shown + QStringLiteral(" гПа (") + zv::FormatNumber(zv::Val(shown) * kMmHgPerHpa, u"###0.0") +
         QStringLiteral("мм)");
}

QString TemperatureCaption(float celsius) { return zv::FormatSingle(celsius, u"##0.0"); }

QString HumidityCaption(int16_t percent) { return zv::FormatNumber(percent, u"##0"); }

QString SpecialCodeText(int16_t value, float minCloudBase) {
  switch (value) {
    case zv::CloudAbove1000:
      return QStringLiteral(">1000");
    case zv::CloudBelowMin:
      // The minimum is formatted by CStrSingle, so its decimals follow that conversion.
      return QStringLiteral("<") + zv::CStrSingle(minCloudBase);
    case zv::CloudAbove2000:
      return QStringLiteral(">2000");
    case zv::CloudAbove7500:
      return QStringLiteral(">7500");
    case zv::NoData:
      // No data leaves the caption blank rather than showing the code.
      return {};
    default:
      // Ordinary heights, and any code not listed, fall through to the plain number.
      return zv::CStrNumber(value);
  }
}

QString ManualRvrTenMinuteText(int16_t manualRvr) {
  switch (manualRvr) {
    case zv::NoData:
    case zv::ManualNotAvailable:
      // Both codes blank the caption, so a missing value and a manual value that is not available
      // look the same.
      return {};
    case 0:
      return QStringLiteral("M50");
    case zv::RvrBelow200:
      return QStringLiteral("M200");
    case zv::RvrAbove2000:
      return QStringLiteral(">2000");
    default:
      return zv::CStrNumber(manualRvr);
  }
}

}  // namespace ostrel
