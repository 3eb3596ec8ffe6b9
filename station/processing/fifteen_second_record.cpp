#include "station/processing/fifteen_second_record.h"

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/station.h"
#include "station/processing/day_files.h"

namespace ostrel {

namespace {

// The value as the column keeps it: written with `pattern`, read back.
double Rounded(float value, const char16_t* pattern) { return zv::Val(zv::FormatSingle(value, pattern)); }

constexpr const char16_t* kWindPattern = u"000#.##";

// A configured meter whose link has been declared lost.
bool Lost(const MeterRecord& meter) { return meter.MeterType != kNoMeter && !meter.LinkOk; }

// The wind row of a lost meter: no data in every value. The loss clears the
// two-minute values and empties the captions of the wind it showed (its
// along-runway extreme too); the one-minute mean and the along-runway
// components would stand at the last values the meter gave for as long as it
// is lost, and the ten-minute wind (which reads the one-minute means of the
// records) would take them for measurements.
void NoWindData(VeterZnacheniyaRow& r) {
  r.Vsr1m = r.Fsr1m = r.Vsr2m = r.Vmax2m = r.vp2m = r.vpmax2m = r.vprod2m = r.vprodmax2m = zv::NoData;
  r.Fsr2m = zv::NoData;
}

}  // namespace

FifteenSecondRows MakeFifteenSecondRows(const CurrentValuesRecord& v, const MeterTables& meters, int courseIndex) {
  FifteenSecondRows rows;
  int n = 0;
  for (int end = 1; end <= 2; ++end) {
    for (int meter = 1; meter <= 2; ++meter, ++n) {
      const int i = EndMeterIndex(end, meter);
      VeterZnacheniyaRow& r = rows.Wind[static_cast<size_t>(n)];
      r.Kurs = end;
      r.MainRes = meter;
      r.Vsr1m = Rounded(v.WindSpeed1m[i], kWindPattern);
      r.Fsr1m = zv::Val(zv::CStrSingle(v.WindDir1m[i]));
      r.Vsr2m = Rounded(v.WindSpeed2m[i], kWindPattern);
      r.Fsr2m = v.WindDir2m[i];
      r.Vmax2m = Rounded(v.WindMax2m[i], kWindPattern);
      r.vp2m = Rounded(v.CrossMean2m[i], kWindPattern);
      r.vpmax2m = Rounded(v.CrossMax2m[i], kWindPattern);
      r.vprod2m = Rounded(v.AlongMean2m[i], kWindPattern);
      r.vprodmax2m = Rounded(v.AlongMax2m[i], kWindPattern);
      r.IsActive = meters.ActiveWindMeter[static_cast<size_t>(end - 1)] == meter ? 1 : 0;
      if (Lost(meters.WindMeters[static_cast<size_t>(WindIndex(end, meter))])) NoWindData(r);
    }
  }
  n = 0;
  for (int point = 0; point <= 2; ++point) {
    for (int meter = 1; meter <= 2; ++meter, ++n) {
      const int i = PointMeterIndex(point, meter);
      NgoMdvRvrRow& r = rows.CloudMorRvr[static_cast<size_t>(n)];
      r.Kurs = point;
      r.MainRes = meter;
      // The 2-minute cloud base is kept per runway end: points 1 and 2 are
      // the two ends; the main observation point has none.
      r.NGO = point == 0 ? zv::NoData : v.CloudBase[EndMeterIndex(point, meter)];
      r.MDV = v.Mor[i];
      r.RVR = v.Rvr[i];
      r.IsActiveNGO = meters.ActiveCloudMeter[static_cast<size_t>(point)] == meter ? 1 : 0;
      r.IsActiveMDV = meters.ActiveMorMeter[static_cast<size_t>(point)] == meter ? 1 : 0;
    }
  }
  OsnZnacheniyaRow& m = rows.Main;
  m.NGO_Ruch = v.ManualCloudBase[courseIndex == 1 ? 1 : 0];
  m.MDV_Ruch = v.ManualMor;
  m.RVR_Ruch = v.ManualRvr;
  m.Tv = Rounded(v.AirTemperature, u"####0.0");
  m.Vv = v.RelHumidity;
  m.PAtm = Rounded(v.StationPressure, u"##000.0");
  m.QFE1 = Rounded(v.QfeHpa1, u"##000.0");
  m.QFE2 = Rounded(v.QfeHpa2, u"##000.0");
  m.QNH = Rounded(v.QnhHpa, u"##000.0");
  m.DPC = Rounded(v.DewPoint, u"####0.0");
  m.KodObl = v.CloudAmount1.ToString();
  m.yavl = v.WeatherCode.ToString();
  m.Obl2 = v.CloudAmountUpper[UpperLayerIndex(2)].ToString();
  m.Obl3 = v.CloudAmountUpper[UpperLayerIndex(3)].ToString();
  m.NGO2 = Rounded(v.CloudHeightUpper[UpperLayerIndex(2)], u"####0");
  m.NGO3 = Rounded(v.CloudHeightUpper[UpperLayerIndex(3)], u"####0");
  // The workstation has no manual wind entry: the manual wind columns keep
  // the no-data value.
  m.V_Ruch = m.F_Ruch = m.Vmax_Ruch = m.vp_Ruch = m.vprod_Ruch = zv::NoData;
  return rows;
}

void InsertData15SecToDB(Station& station) { InsertData15SecToDB(station, station.Times.NowTime); }

void InsertData15SecToDB(Station& station, const QDateTime& stamp) {
  const FifteenSecondRows rows =
      MakeFifteenSecondRows(station.CurrentValues, station.Meters, station.RunwayEnd.CourseIndex);
  if (station.Database == nullptr) {
    WriteTrace(station, QStringLiteral("the daily database is not open"));
  } else if (!station.Database->InsertRecordRows(stamp, rows.Wind, rows.CloudMorRvr, rows.Main)) {
    WriteTrace(station, station.Database->LastError());
  }
  const int16_t light = station.CurrentValues.SingleLightDistance;
  if (!station.Settings.RvrOldMethod && light != 0) {
    AppendDayFileLine(station, stamp, QStringLiteral("Ogon.DAT"),
                      zv::FormatTime(stamp, u"hh:mm:ss") + QLatin1Char(' ') + zv::CStrNumber(light));
  }
}

}  // namespace ostrel
