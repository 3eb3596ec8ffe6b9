/*
 * Builds the opening groups of a SYNOP and the values frame for its term. ComposeSynop writes the
 * header from the term time and station index. When the day database has a row at the term, it
 * adds the cloud-height code h and the visibility code VV from that row and fills the frame's MOR
 * and cloud-base captions; without a row it writes "///". Value codes are matched by switching on
 * the value cast to int, before any numeric test.
 */
#include "station/reports/synop.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

// Shown in every box of the values frame that has no value.
const QString kNoSynopValue = QStringLiteral("----");

// The values frame's cloud base (L_Synop 10).
QString SynopCloudCaption(float height) {
  switch (static_cast<int>(height)) {
    case zv::NoData: return kNoSynopValue;
    case zv::CloudAbove1000: return QStringLiteral(">1000");
    case zv::CloudAbove2000: return QStringLiteral(">2000");
    case zv::CloudAbove7500: return QStringLiteral(">7500");
    case zv::CloudBelowMin: return QStringLiteral("M50");
    // A value at or below NoData that is not one of the listed codes also shows as no value.
    default: return height <= zv::NoData ? kNoSynopValue : zv::FormatSingle(height, u"####");
  }
}

// The values frame's MOR (L_Synop 9).
QString SynopMorCaption(float mor) {
  switch (static_cast<int>(mor)) {
    case zv::NoData: return kNoSynopValue;
    case zv::MorBelowMinMor:
    case zv::ManualMorBelowRvrMin: return QStringLiteral("0");
    case zv::MorAboveMax: return QStringLiteral(">6000");
    default: return mor <= zv::NoData ? kNoSynopValue : zv::FormatSingle(mor, u"####");
  }
}

QString TwoDigits(int code) { return zv::FormatNumber(code, u"00"); }

// The code of a MOR in metres (no value code), rounded down to a step.
QString VisibilityStep(double m) {
  // Example: 3450 m gives "34", 5500 m "50", 12000 m 50 + 12 = "62", 40000 m 81 + 1 = "82"; beyond
  // 70 km always "89".
  if (m < 100) return QStringLiteral("00");
  if (m <= 5000) return TwoDigits(static_cast<int>(std::floor(m / 100)));
  if (m < 6000) return QStringLiteral("50");
  if (m <= 30000) return TwoDigits(50 + static_cast<int>(std::floor(m / 1000)));
  if (m < 35000) return QStringLiteral("80");
  if (m <= 70000) return TwoDigits(81 + static_cast<int>(std::floor((m - 35000) / 5000)));
  return QStringLiteral("89");
}

}  // namespace

QString SynopCloudHeightCode(float height) {
  switch (static_cast<int>(height)) {
    case zv::NoData: return QStringLiteral("/");
    case zv::CloudBelowMin: return QStringLiteral("0");
    case zv::CloudAbove1000: return QStringLiteral("6");
    case zv::CloudAbove2000: return QStringLiteral("8");
    case zv::CloudAbove7500: return QStringLiteral("9");
    default: break;
  }
  if (height <= -1000) return QStringLiteral("/");  // any other code: no value
  static constexpr float kLimits[] = {50, 100, 200, 300, 600, 1000, 1500, 2000, 2500};
  int h = 0;
  for (const float limit : kLimits) {
    // Counts the limits the height reaches, so a height on a limit goes up a class: 250 m reaches
    // 50, 100 and 200, giving "3"; 2500 m or more gives "9".
    if (height >= limit) ++h;
  }
  return QString::number(h);
}

QString SynopVisibilityCode(float mor, float maxMor) {
  // -1005 (below the operator's limit, "////M") cannot be stated, as in the
  // METAR; a manual MOR below the RVR limit and one reported as 0 are low.
  switch (static_cast<int>(mor)) {
    case zv::ManualMorBelowRvrMin:
    case zv::MorReportedZero: return QStringLiteral("00");
    // Above the meter's range the maximum MOR is coded instead, or 6000 m ("56") when no positive
    // maximum is given.
    case zv::MorAboveMax: return VisibilityStep(maxMor > 0 ? maxMor : 6000);
    case zv::Mor10KmOrMore: return QStringLiteral("60");
    default: break;
  }
  if (mor < 0) return QStringLiteral("//");  // no data, not observed or another code
  return VisibilityStep(mor);
}

SynopComposition ComposeSynop(const SynopInputs& in) {
  const QDateTime term = SynopTerm(in.Time);
  SynopComposition out;
  out.TermCaption = QStringLiteral("Срок ") + zv::FormatTime(term, u"HHч.NNмин DD.MM.YYг");
  std::array<QString, 14> values;
  // Only indices 9 (MOR) and 10 (cloud base) are ever replaced; the others stay "----".
  values.fill(kNoSynopValue);

  QString text = QStringLiteral("AAXX ") + zv::FormatTime(term, u"DDHH") + QStringLiteral("1 ") + in.StationIndex +
                 QStringLiteral(" 42");
  if (!in.TermRow) {
    text += QStringLiteral("///");
  } else {
    const SynopTermRow& row = *in.TermRow;
    values[10] = SynopCloudCaption(row.CloudBase);
    values[9] = SynopMorCaption(row.Mor);
    text += SynopCloudHeightCode(row.CloudBase) + SynopVisibilityCode(row.Mor, in.MaxMor);
  }
  out.TextSynop = text;
  out.L_Synop = values;
  return out;
}

}  // namespace ostrel
