#include "station/reports/met_report_groups.h"

#include <QStringList>

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/value_helpers.h"
#include "station/reports/cloud_layers.h"
#include "station/reports/report_text.h"

namespace ostrel {

namespace {

bool IsMeterInUse(int16_t meter) { return meter == 1 || meter == 2; }

// ---- Wind ----

// What the wind part of one runway end is built from.
struct EndWind {
  float Speed = 0;      // S: the 2-minute mean speed shown
  int Direction = 0;    // D: the 2-minute mean direction shown, magnetic, 5..364
  float MinSpeed = 0;   // the report wind statistics
  float MaxSpeed = 0;
  int LeftEdge = 0;     // magnetic, 5..364
  int RightEdge = 0;
  int SectorWidth = 0;  // W, 0 below 60
  float Gust = 0;       // G: MaxSpeed - Speed, 0 below 4.5
};

// The thresholds of the wind part, single precision as the speeds are.
constexpr float kCalmBelow = 1.2F;
constexpr float kSlowVariableUpTo = 2.0F;
constexpr float kGustFrom = 4.5F;
constexpr int kVariableSectorFrom = 60;
constexpr int kVariableFrom = 180;

// A direction brought into 5..364, so that its tens read 010..360.
int FoldDirection(int degrees) {
  int d = degrees % 360;
  if (d < 5) d += 360;
  return d;
}

// A sector edge of the statistics: above 360 one turn less, below 5 one turn more.
int FoldEdge(int degrees) {
  int d = degrees;
  if (d > 360) d -= 360;
  if (d < 5) d += 360;
  return d;
}

EndWind EndWindOf(const ReportInputs& in, int end) {
  const size_t e = static_cast<size_t>(end - 1);
  const ReportWindInputs& stats = in.ReportWind[e];
  EndWind w;
  w.Speed = zv::CSng(in.Labels.Shown.MeanSpeed[e].value_or(0));
  w.Direction = FoldDirection(zv::CInt(in.Labels.Shown.MeanDirection[e].value_or(0) - in.MagneticDeviation));
  w.MinSpeed = stats.ReportSpeedMin;
  w.MaxSpeed = stats.ReportSpeedMax;
  w.LeftEdge = FoldEdge(stats.ReportDirLeft);
  w.RightEdge = FoldEdge(stats.ReportDirRight);
  w.SectorWidth = stats.ReportDirRange;
  w.Gust = w.MaxSpeed - w.Speed;
  if (w.Gust < kGustFrom) w.Gust = 0;
  return w;
}

// "270/": a direction of 5..364 to the nearest ten.
QString DirectionPiece(int degrees) {
  return zv::FormatNumber(std::floor((degrees + 5) / 10.0) * 10, u"000") + QLatin1Char('/');
}

QString SpeedPiece(float speed) { return zv::FormatSingle(speed, u"0") + QStringLiteral("MPS "); }

QString MaxMinPiece(const EndWind& w) {
  return QStringLiteral("MAX") + zv::FormatSingle(w.MaxSpeed, u"00") + QStringLiteral(" MNM") +
         zv::FormatSingle(w.MinSpeed, u"00") + QLatin1Char(' ');
}

QString EndWindPart(const EndWind& w) {
  const bool gust = w.Gust > 0;
  const QString edges = DirectionPiece(w.LeftEdge) + QStringLiteral(" AND ") + DirectionPiece(w.RightEdge);
  if (w.Speed < kCalmBelow) return QStringLiteral("CALM ");
  if (!gust && w.SectorWidth == 0) return DirectionPiece(w.Direction) + SpeedPiece(w.Speed);
  if (w.SectorWidth >= kVariableFrom) {
    return QStringLiteral("VRB") + SpeedPiece(w.Speed) + (gust ? QLatin1Char(' ') + MaxMinPiece(w) : QString());
  }
  if (w.SectorWidth >= kVariableSectorFrom && w.Speed <= kSlowVariableUpTo) {
    return QStringLiteral("VRB BTN ") + edges + SpeedPiece(w.Speed) + (gust ? MaxMinPiece(w) : QString());
  }
  if (w.SectorWidth >= kVariableSectorFrom) {
    return DirectionPiece(w.Direction) + SpeedPiece(w.Speed) + QStringLiteral("VRB BTN ") + edges +
           QLatin1Char(' ') + (gust ? QLatin1Char(' ') + MaxMinPiece(w) : QString());
  }
  return DirectionPiece(w.Direction) + SpeedPiece(w.Speed) + MaxMinPiece(w);
}

// ---- Visibility ----

// A point's MOR as the visibility group takes it: the meter in use, or none.
int16_t PointMor(const ReportInputs& in, int point) {
  const int16_t meter = in.ActiveMorMeter[static_cast<size_t>(point)];
  if (!IsMeterInUse(meter)) return zv::NoData;
  return in.Values.Mor[static_cast<size_t>(PointMeterIndex(point, meter))];
}

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

// ---- Cloud ----

bool EndsCloudGroup(QStringView amount) {
  return EqualsNoCase(amount, u"NSC") || EqualsNoCase(amount, u"SKC") || EqualsNoCase(amount, u"NSD");
}

// A height rounded down to 30 m, as a plain whole number.
QString ThirtyMetres(double height) { return zv::CStrNumber(std::floor(height / 30) * 30); }

// A layer's amount and, after a blank, its form ("BKN CB "), also from a
// code as the clouds dialog writes it ("BKNCB").
QString AmountPiece(const QString& code) {
  const QString form = TrimBlanks(QStringView(code).mid(3));
  return TrimBlanks(QStringView(code).left(3)) + (form.isEmpty() ? QString() : QLatin1Char(' ') + form) +
         QLatin1Char(' ');
}

// The first layer's height, by its cloud-base code: "0M " below the meter's
// range; "////M " without a 2-minute cloud base or above the range (the
// observer's amount with its height missing, as the METAR says it); up to
// 150 m the metres, above them rounded down to 30 m.
QString FirstLayerHeightPiece(int height) {
  if (height == zv::CloudBelowMin) return QStringLiteral("0M ");
  if (height == zv::NoData || IsCloudAboveRange(height)) return QStringLiteral("////M ");
  if (height > 150) return ThirtyMetres(height) + QStringLiteral("M ");
  return zv::CStrNumber(height) + QStringLiteral("M ");
}

// ---- Temperature ----

// "12" or "MS02": whole degrees with at least two digits; below zero the
// size of (t + 0.01), so that halves go to the warmer side.
QString DegreesPiece(double t) {
  if (t < 0) return QStringLiteral("MS") + zv::FormatNumber(std::fabs(t + 0.01), u"00");
  return zv::FormatNumber(t, u"00");
}

// "1013HPA ": the whole hectopascal of a pressure shown.
QString PressurePiece(double hpa) { return zv::FormatNumber(std::trunc(hpa), u"0000") + QStringLiteral("HPA "); }

}  // namespace

int EndInUse(const ReportInputs& in) { return in.CourseIndex + 1; }

int OtherEnd(const ReportInputs& in) { return in.CourseIndex == 0 ? 2 : 1; }

// ---- Wind ----

void AppendMetReportWind(const ReportInputs& in, MetReportDraft& draft) {
  QString& text = draft.Text;
  const int end = EndInUse(in);
  const int other = OtherEnd(in);

  text += QStringLiteral("WIND RWY ") + in.CourseDesignator + QStringLiteral(" TDZ ");
  const EndWind w = EndWindOf(in, end);
  draft.ReportGust[static_cast<size_t>(end - 1)] = w.Gust;
  text += EndWindPart(w);

  // The reference holds the wind the group states at the touchdown zone; a
  // wind it cannot state ("/////MPS") is no reference (-1000).
  ReportReference& ref = draft.Reference;
  const ShownNumbers& shown = in.Labels.Shown;
  if (shown.MeanSpeed[static_cast<size_t>(end - 1)]) {
    ref.MeanSpeed = w.Speed;
    ref.MaxSpeed = w.MaxSpeed;
    if (shown.MeanDirection[static_cast<size_t>(end - 1)]) ref.Direction = static_cast<int16_t>(w.Direction);
  }
  const int16_t meter = in.ActiveWindMeter[static_cast<size_t>(end - 1)];
  ref.CrosswindMax = IsMeterInUse(meter) ? in.Values.CrossMax2m[static_cast<size_t>(EndMeterIndex(end, meter))]
                                         : static_cast<float>(zv::NoData);

  if (!shown.MeanSpeed[static_cast<size_t>(end - 1)]) {
    text = ReplaceNoCase(text, u" TDZ CALM", u" TDZ /////MPS");
  }

  text += QStringLiteral("END ");
  const EndWind o = EndWindOf(in, other);
  draft.ReportGust[static_cast<size_t>(other - 1)] = o.Gust;
  text += EndWindPart(o);
  // A calm is said only from a measured wind: without a meter, or with no
  // 2-minute wind shown (too few samples since a start or a gap), the wind
  // is missing.
  if (!in.WindMeterOk[static_cast<size_t>(other - 1)] || !in.Labels.Shown.MeanSpeed[static_cast<size_t>(other - 1)]) {
    text = ReplaceNoCase(text, u" END CALM", u" END /////MPS");
  }
}

// ---- Visibility ----

QString PointVisibilityText(int16_t v, float minMor) {
  switch (v) {
    case zv::NoData: return QStringLiteral("////M");
    case zv::MorAboveMax:
    case zv::Mor10KmOrMore: return QStringLiteral("10KM");
    case zv::MorBelowMinMor:
    case zv::ManualMorBelowRvrMin:
    case zv::MorReportedZero: return minMor == 20.0F || minMor == 50.0F ? QStringLiteral("0M") : QStringLiteral("////M");
    default: break;
  }
  if (v >= 5000) return zv::CStrNumber(v / 1000.0) + QStringLiteral("KM");
  return zv::CStrNumber(v) + QLatin1Char('M');
}

bool AppendMetReportVisibility(const ReportInputs& in, MetReportDraft& draft) {
  QString& text = draft.Text;
  if (EqualsNoCase(TrimFixedText(in.Values.WeatherCode.ToString()), u"CAVOK")) {
    text += QStringLiteral("CAVOK ");
    // CAVOK states a visibility of 10 km or more (the field's -1000 would
    // be a missing one).
    draft.Reference.Visibility = static_cast<int16_t>(zv::Mor10KmOrMore);
    return true;
  }
  text += QStringLiteral("VIS ");

  const int tdz = EndInUse(in);  // the touchdown point is the point of the end in use
  const int far = OtherEnd(in);
  std::array<int16_t, 3> point{zv::NoData, zv::NoData, zv::NoData};
  bool pointsDue = false;
  bool rvrDue = false;
  if (in.ManualMorMode) {
    const int16_t m = in.Values.ManualMor;
    if (m == zv::ManualNotAvailable) {
      pointsDue = rvrDue = true;
    } else {
      point[static_cast<size_t>(tdz)] = m;
      pointsDue = InRange(m, 0, 800) || m == zv::ManualMorBelowRvrMin;
      rvrDue = InRange(m, 0, 2000) || m == zv::ManualMorBelowRvrMin;
    }
  } else {
    for (int p = 0; p <= 2; ++p) {
      const int16_t v = PointMor(in, p);
      point[static_cast<size_t>(p)] = v;
      const bool zero = v == zv::MorBelowMinMor || v == zv::MorReportedZero;
      if (v == zv::NoData || zero || InRange(v, 0, 800)) pointsDue = true;
      if (zero || InRange(v, 0, 1499)) rvrDue = true;
    }
  }
  draft.RvrDue = rvrDue;

  ReportReference& ref = draft.Reference;
  ref.Visibility = zv::CInt(LowestMorForReport(in.Values, in.ActiveMorMeter, in.ManualMorMode, in.MaxMor));
  ref.RunwayVisibility = RunwayVisibilityInUse(in.Values, in.ActiveMorMeter, in.ManualMorMode, in.CourseIndex);

  if (pointsDue) text += QStringLiteral("RWY ") + in.CourseDesignator + QStringLiteral(" TDZ ");
  text += PointVisibilityText(point[static_cast<size_t>(tdz)], in.MinMor) + QLatin1Char(' ');
  if (pointsDue) {
    text += QStringLiteral("MID ") + PointVisibilityText(point[0], in.MinMor) + QLatin1Char(' ') +
            QStringLiteral("END ") + PointVisibilityText(point[static_cast<size_t>(far)], in.MinMor) +
            QLatin1Char(' ');
  }
  return false;
}

// ---- RVR ----

QString PointRvrText(const ShownRvr& rvr) {
  const QString metres = QString::number(rvr.Metres);
  switch (rvr.Is) {
    case ShownRvr::Form::None: return QStringLiteral("NOT ");
    case ShownRvr::Form::Below: return QStringLiteral("BLW ") + metres + QStringLiteral("M ");
    case ShownRvr::Form::Above: return QStringLiteral("ABV ") + metres + QStringLiteral("M ");
    case ShownRvr::Form::BelowLimit: return QLatin1Char('M') + metres + QStringLiteral("M ");
    case ShownRvr::Form::NotKnown: return QStringLiteral("////M ");
    case ShownRvr::Form::Metres: break;
  }
  return metres + QStringLiteral("M ");
}

void AppendMetReportRvr(const ReportInputs& in, MetReportDraft& draft) {
  const int tdz = EndInUse(in);
  const int far = OtherEnd(in);
  if (in.LightsStage > 0 && draft.RvrDue) {
    QString& text = draft.Text;
    text += QStringLiteral("RVR ");
    const std::array<ShownRvr, 3>& shown = in.Labels.Shown.PointRvr;
    text += QStringLiteral("RWY ") + in.CourseDesignator + QLatin1Char(' ') + QStringLiteral("TDZ ") +
            PointRvrText(shown[static_cast<size_t>(tdz)]) + QStringLiteral("MID ") + PointRvrText(shown[0]) +
            QStringLiteral("END ") + PointRvrText(shown[static_cast<size_t>(far)]);
    text = ReplaceNoCase(text, u"TDZ NOT ", u"");
    text = ReplaceNoCase(text, u"MID NOT ", u"MID ////M ");
    text = ReplaceNoCase(text, u"END NOT ", u"END ////M ");
  }
  const int16_t meter = in.ActiveMorMeter[static_cast<size_t>(tdz)];
  draft.Reference.Rvr = IsMeterInUse(meter) && !in.ManualMorMode
                            ? in.Values.Rvr[static_cast<size_t>(PointMeterIndex(tdz, meter))]
                            : in.Values.ManualRvr;
}

// ---- Present weather ----

void AppendMetReportWeather(const ReportInputs& in, MetReportDraft& draft) {
  const QString code = TrimFixedText(in.Values.WeatherCode.ToString());
  if (code.isEmpty()) return;
  const QStringList words = code.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, 3);
  for (const QString& word : words) {
    QString written;
    if (word.startsWith(QLatin1Char('-'))) {
      written = QStringLiteral("FBL ") + word.mid(1);
    } else if (word.startsWith(QLatin1Char('+'))) {
      written = QStringLiteral("HVY ") + word.mid(1);
    } else {
      const QStringView first = QStringView(word).left(2);
      static const char16_t* const kModerate[] = {u"SH", u"SN", u"RA", u"TS", u"SS", u"DS", u"GS"};
      bool moderate = false;
      for (const char16_t* m : kModerate) moderate = moderate || EqualsNoCase(first, m);
      written = moderate ? QStringLiteral("MOD ") + word : word;
    }
    if (!EqualsNoCase(written, u"VCTS")) draft.Text += written + QLatin1Char(' ');
  }
}

// ---- Cloud ----

void AppendMetReportCloud(const ReportInputs& in, MetReportDraft& draft) {
  const int height = CloudBaseCodeInUse(in.Values, in.ActiveCloudMeter, in.ManualCloudMode, in.CourseIndex);
  const float base = CloudBaseInUse(in.Values, in.ActiveCloudMeter, in.ManualCloudMode, in.CourseIndex);

  ReportReference& ref = draft.Reference;
  ref.CloudBase = zv::CInt(base);
  ref.CeilingFlag = in.CeilingPresent ? -1 : 0;

  // The first layer's code as the clouds dialog stored it ("SKC" from the
  // start); without one the report has no cloud group, as the METAR.
  const QString amount = TrimFixedText(in.Values.CloudAmount1.ToString());
  if (amount.isEmpty()) return;
  QString& text = draft.Text;
  text += QStringLiteral("CLD ");
  if (EndsCloudGroup(amount)) {
    text += AmountPiece(amount);
    return;
  }

  // The layers 2 and 3 as stored, all from the lowest up.
  std::vector<ReportCloudLayer> layers{{1, amount, base}};
  for (int layer = 2; layer <= 3; ++layer) {
    const size_t i = static_cast<size_t>(UpperLayerIndex(layer));
    layers.push_back({layer, TrimFixedText(in.Values.CloudAmountUpper[i].ToString()), in.Values.CloudHeightUpper[i]});
  }
  for (const ReportCloudLayer& layer : CloudLayersInOrder(std::move(layers))) {
    if (layer.Layer != 1) {
      text += AmountPiece(layer.Code) + ThirtyMetres(layer.Height) + QStringLiteral("M ");
    } else if (EqualsNoCase(amount, u"VV")) {
      text += QStringLiteral("OBSC VER VIS ") + FirstLayerHeightPiece(height);
    } else {
      text += AmountPiece(amount) + FirstLayerHeightPiece(height);
    }
  }
}

// ---- Temperature and dew point ----

void AppendMetReportTemperature(const ReportInputs& in, MetReportDraft& draft) {
  const ShownNumbers& shown = in.Labels.Shown;
  if (shown.Temperature) draft.Text += QStringLiteral(" T") + DegreesPiece(*shown.Temperature) + QLatin1Char(' ');
  if (shown.DewPoint) draft.Text += QStringLiteral("DP") + DegreesPiece(*shown.DewPoint) + QLatin1Char(' ');
}

// ---- QNH and QFE ----

void AppendMetReportPressure(const ReportInputs& in, MetReportDraft& draft) {
  const ShownNumbers& shown = in.Labels.Shown;
  if (shown.Qnh) draft.Text += QStringLiteral("QNH ") + PressurePiece(*shown.Qnh);
  const ShownNumber& qfe = shown.Qfe[static_cast<size_t>(EndInUse(in) - 1)];
  if (qfe) draft.Text += QStringLiteral("QFE ") + PressurePiece(*qfe);
}

// ---- Additional information and recent weather ----

void AppendMetReportAdditionalInfo(const ReportInputs& in, MetReportDraft& draft) {
  const QString& info = in.ReportArea.MessaSvodka;
  if (!info.isEmpty()) draft.Text += info + QLatin1Char(' ');
}

void AppendMetReportRecentWeather(const ReportInputs& in, MetReportDraft& draft) {
  const QString& recent = in.RecentWeather;
  if (!recent.isEmpty()) draft.Text += QStringLiteral("RE") + recent + QLatin1Char(' ');
}

}  // namespace ostrel
