#include "station/reports/metar_groups.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/value_helpers.h"
#include "station/reports/cloud_layers.h"
#include "station/reports/report_text.h"
#include "station/reports/runway_state.h"
#include "station/reports/wind_shear.h"

namespace ostrel {

namespace {

// The thresholds of the wind group, single precision as the speeds are.
constexpr float kMetarCalmBelow = 1.0F;
constexpr float kMetarSlowBelow = 2.0F;
constexpr float kMetarGustFrom = 5.0F;
constexpr int kMetarVariableSectorFrom = 60;
constexpr int kMetarVariableFrom = 180;

// The RVR the group writes with "P", and the value the range ends at.
constexpr int kRvrTop = 2000;
constexpr int kRvrBelow = 1500;  // a visibility below this brings the RVR group

// A whole number with at least as many digits as the pattern has zeros.
QString MetarDigits(double value, QStringView pattern) { return zv::FormatNumber(value, pattern); }

// "360" in place of "000": the code form names north 360.
QString TensOfDegrees(int tens) {
  const int d = ((tens % 360) + 360) % 360;
  return d == 0 ? QStringLiteral("360") : MetarDigits(d, u"000");
}

// x rounded down to a ten.
int FloorTens(int x) { return static_cast<int>(std::floor(x / 10.0)) * 10; }

// A sector edge turned true and moved by 5 so that its tens round it: one
// turn less when it is above 360.
int SectorEdge(int magnetic, int deviation) {
  int x = magnetic + deviation + 5;
  if (x > 360) x -= 360;
  return x;
}

// The RVR value of the code form for a ten-minute value or a value code:
// "P2000" above the range, "M0200" / "M0050" below what the lights let be
// measured, "////" when there is none; a code never as its digits.
QString RvrValueText(int rvr) {
  if (rvr > kRvrTop || zv::IsRvrAboveCode(rvr) || rvr == zv::RvrAbove2000) return QStringLiteral("P2000");
  if (rvr == zv::RvrBelow200) return QStringLiteral("M0200");
  if (rvr == zv::RvrBelow50) return QStringLiteral("M0050");
  if (rvr <= 0) return QStringLiteral("////");
  return MetarDigits(rvr, u"0000");
}

// The three-character height code of a cloud height in metres: steps of 30 m
// below 3000, of 300 m (still in units of 30 m) below 30000, "999" above.
QString MetarHeightCode(double h) {
  if (h < 3000) return MetarDigits(std::floor(h / 30), u"000");
  if (h < 30000) return MetarDigits(std::floor(h / 300), u"00") + QLatin1Char('0');
  return QStringLiteral("999");
}

QString LayerGroup(const QString& code, double height) {
  return TrimBlanks(QStringView(code).left(3)) + MetarHeightCode(height) + TrimBlanks(QStringView(code).mid(3)) +
         QLatin1Char(' ');
}

// "12", "M02": whole degrees; below zero the size of (t + 0.01), so that a
// negative half goes towards zero.
QString MetarDegrees(double t) {
  if (t >= 0) return MetarDigits(t, u"00");
  return QLatin1Char('M') + MetarDigits(-(t + 0.01), u"00");
}

}  // namespace

// ---- Wind ----

void AppendMetarWind(const ReportInputs& in, MetarDraft& draft) {
  const ShownNumbers& l = in.Labels.Shown;
  const float v = zv::CSng(l.Speed10m.value_or(0));
  const double d = l.Direction10m.value_or(0);
  const float g = zv::CSng(l.Gust10m.value_or(0));
  const bool gust = g - v >= kMetarGustFrom;

  const ReportWindInputs& stats = in.ReportWind[static_cast<size_t>(in.CourseIndex == 0 ? 0 : 1)];
  const int right = SectorEdge(stats.ReportDirRight, in.MagneticDeviation);
  const int left = SectorEdge(stats.ReportDirLeft, in.MagneticDeviation);
  const int width = ((right - left + 360) % 360 + 360) % 360;

  // The reference holds what the group states; a wind it cannot state
  // ("/////MPS") is no reference (-1000), never a calm of 0 m/s from north.
  ReportReference& ref = draft.Reference;
  if (l.Speed10m) {
    ref.MeanSpeed = v;
    ref.MaxSpeed = gust ? g : v;
  }
  if (l.Direction10m) ref.Direction = static_cast<int16_t>(((zv::CInt(d) % 360) + 360) % 360);

  QString& text = draft.Text;
  if (!l.Speed10m && !l.Direction10m && !l.Gust10m) {
    text += QStringLiteral("/////MPS ");
    return;
  }
  if (v < kMetarCalmBelow) {
    text += QStringLiteral("00000MPS ");
  } else {
    const bool variable = width >= kMetarVariableFrom || (width >= kMetarVariableSectorFrom && v < kMetarSlowBelow);
    text += variable ? QStringLiteral("VRB") : TensOfDegrees(static_cast<int>(std::floor((d + 5) / 10)) * 10);
    text += MetarDigits(v, u"#00");
    if (gust) text += QLatin1Char('G') + MetarDigits(g, u"#00");
    text += QStringLiteral("MPS ");
  }
  if (width >= kMetarVariableSectorFrom && v >= kMetarSlowBelow && !ContainsNoCase(text, u"VRB")) {
    text += TensOfDegrees(FloorTens(left)) + QLatin1Char('V') + TensOfDegrees(FloorTens(right)) + QLatin1Char(' ');
  }
}

// ---- Visibility ----

bool AppendMetarVisibility(const ReportInputs& in, MetarDraft& draft) {
  QString& text = draft.Text;
  draft.RvrDue = false;
  if (EqualsNoCase(TrimFixedText(in.Values.WeatherCode.ToString()), u"CAVOK")) {
    text += QStringLiteral("CAVOK ");
    // CAVOK states a visibility of 10 km or more: a reference, unlike the
    // missing visibility that the field's -1000 stands for.
    draft.Reference.Visibility = static_cast<int16_t>(zv::Mor10KmOrMore);
    return true;
  }
  const int vv = in.Mor10m;
  if (vv == zv::ManualNotAvailable) {
    text += QStringLiteral("//// ");
    return false;
  }
  ReportReference& ref = draft.Reference;
  ref.Visibility = static_cast<int16_t>(vv);
  ref.RunwayVisibility = RunwayVisibilityInUse(in.Values, in.ActiveMorMeter, in.ManualMorMode, in.CourseIndex);

  // No data and a visibility the meters could not state are missing ("////"),
  // never a false 0 m, and bring no RVR group of their own.
  int carried = vv;
  switch (vv) {
    case zv::NoData:
    case zv::MorBelowMinMor:
      text += QStringLiteral("//// ");
      return false;
    case zv::ManualMorBelowRvrMin:
    case zv::MorReportedZero:
      text += QStringLiteral("0000 ");
      carried = 0;
      break;
    case zv::MorAboveMax:
      text += QStringLiteral("9999 ");
      carried = 9999;
      break;
    default:
      text += MetarDigits(vv, u"0000") + QLatin1Char(' ');
      break;
  }
  draft.RvrDue = carried < kRvrBelow && in.LightsStage > 0;
  return false;
}

// ---- RVR ----

void AppendMetarRvr(const ReportInputs& in, MetarDraft& draft) {
  if (!draft.RvrDue) return;
  const ShownNumbers& l = in.Labels.Shown;
  const double change = l.RvrChange10m.value_or(0);
  const double t = std::fabs(change);

  QString& text = draft.Text;
  text += QLatin1Char('R') + in.CourseDesignator + QLatin1Char('/');

  bool below = false;
  bool above = false;
  int rv = in.Rvr10m;
  if (l.RvrBelow10m) {
    below = true;
    rv = static_cast<int>(*l.RvrBelow10m);
  } else if (rv > kRvrTop || zv::IsRvrAboveCode(rv) || rv == zv::RvrAbove2000) {
    above = true;
    rv = kRvrTop;
  } else if (rv == zv::RvrBelow200 || rv == zv::RvrBelow50) {
    // A code below the range that the caption does not show as "M".
    below = true;
    rv = rv == zv::RvrBelow200 ? 200 : 50;
  }
  draft.Reference.Rvr = static_cast<int16_t>(below && rv == 200 ? zv::RvrBelow200 : rv);

  // A missing RVR is "////" alone: no tendency claims a change or none, and
  // the reference has none either.
  if (rv <= 0) {
    draft.Reference.Rvr = static_cast<int16_t>(zv::NoData);
    text += QStringLiteral("//// ");
    return;
  }
  if (below) {
    text += QLatin1Char('M') + MetarDigits(rv, u"0000");
  } else if (above) {
    text += QLatin1Char('P') + MetarDigits(rv, u"0000");
  } else if (t < 100) {
    text += MetarDigits(rv, u"0000");
  } else {
    const int low = in.RvrRange10m[0];
    const int high = in.RvrRange10m[1];
    const bool highKnown = (high > 0 && high <= kRvrTop) || high > kRvrTop || zv::IsRvrAboveCode(high) ||
                           high == zv::RvrAbove2000;
    if (low > 0 && low <= kRvrTop && highKnown) {
      text += RvrValueText(low) + QLatin1Char('V') + RvrValueText(high);
    } else {
      // An end of the period's range that is itself a code: the value alone.
      text += MetarDigits(rv, u"0000");
    }
  }
  if (t < 50) {
    text += QLatin1Char('N');
  } else {
    text += change > 0 ? QLatin1Char('U') : QLatin1Char('D');
  }
  text += QLatin1Char(' ');
}

// ---- Present weather ----

void AppendMetarWeather(const ReportInputs& in, MetarDraft& draft) {
  const QString code = TrimFixedText(in.Values.WeatherCode.ToString());
  if (!code.isEmpty()) draft.Text += code + QLatin1Char(' ');
}

// ---- Cloud ----

void AppendMetarCloud(const ReportInputs& in, MetarDraft& draft) {
  const QString c = TrimFixedText(in.Values.CloudAmount1.ToString());
  if (c.isEmpty()) return;
  QString& text = draft.Text;
  if (EqualsNoCase(c, u"NSC") || EqualsNoCase(c, u"SKC") || EqualsNoCase(c, u"NSD")) {
    text += TrimBlanks(QStringView(c).left(3)) + QLatin1Char(' ');
    return;
  }
  const double h1 = CloudBaseInUse(in.Values, in.ActiveCloudMeter, in.ManualCloudMode, in.CourseIndex);
  // No height, also none within the meter's range: the amount with "///"
  // (the lower edge of the range is no height of the cloud).
  const int16_t code = CloudBaseCodeInUse(in.Values, in.ActiveCloudMeter, in.ManualCloudMode, in.CourseIndex);
  const bool unknown = h1 == 1 || h1 == zv::NoData || IsCloudAboveRange(code);
  draft.Reference.CloudBase = zv::CInt(h1);
  draft.Reference.CeilingFlag = in.CeilingPresent ? -1 : 0;

  // The layers 2 and 3 as L_HNDL(1), (2) show them, all from the lowest up.
  const std::array<ShownCloudLayer, 2>& upper = in.Labels.Shown.UpperCloud;
  for (const ReportCloudLayer& layer : CloudLayersInOrder({{1, c, h1},
                                                           {2, TrimBlanks(upper[0].Code), upper[0].Height},
                                                           {3, TrimBlanks(upper[1].Code), upper[1].Height}})) {
    if (layer.Layer != 1) {
      text += LayerGroup(layer.Code, layer.Height);
      continue;
    }
    text += TrimBlanks(QStringView(c).left(3)) + (unknown ? QStringLiteral("///") : MetarHeightCode(h1)) +
            TrimBlanks(QStringView(c).mid(3)) + QLatin1Char(' ');
  }
}

// ---- Temperature and dew point ----

void AppendMetarTemperature(const ReportInputs& in, MetarDraft& draft) {
  const float t = in.Values.AirTemperature;
  if (!(t > zv::NoData) || in.Values.RelHumidity <= 0) return;
  // A dew point the window does not show leaves the group out: "/00" would
  // state a dew point of 0 degrees that was never measured.
  const ShownNumber& td = in.Labels.Shown.DewPoint;
  if (!td) return;
  const double dew = *td;
  draft.Text += MetarDegrees(t) + QLatin1Char('/') + MetarDegrees(dew) + QLatin1Char(' ');
}

// ---- QNH ----

void AppendMetarQnh(const ReportInputs& in, MetarDraft& draft) {
  const double q = in.Labels.Shown.Qnh.value_or(0);
  if (q > 900) draft.Text += QLatin1Char('Q') + MetarDigits(std::floor(q), u"0000") + QLatin1Char(' ');
}

// ---- Supplementary groups ----

void AppendMetarRecentWeather(const ReportInputs& in, MetarDraft& draft) {
  const QString& recent = in.RecentWeather;
  if (!recent.isEmpty()) draft.Text += QStringLiteral("RE") + recent + QLatin1Char(' ');
}

void AppendMetarWindShear(const ReportInputs& in, MetarDraft& draft) {
  const QString shear = WindShearGroup(in.WindShearFlags, in.RunwayCourse);
  if (!shear.isEmpty()) draft.Text += shear + QLatin1Char(' ');
}

void AppendMetarRunwayState(const ReportInputs& in, MetarDraft& draft) {
  draft.Text += RunwayStateGroup(TrimFixedText(in.Values.RunwayStateCode.ToString()), in.CourseDesignator) +
                QLatin1Char(' ');
}

}  // namespace ostrel
