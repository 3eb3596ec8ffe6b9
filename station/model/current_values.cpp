#include "station/model/current_values.h"

#include "common/value_codes.h"

namespace ostrel {

void ResetCurrentValues(CurrentValuesRecord& values) {
  constexpr int16_t kNoData = zv::NoData;
  constexpr float kNoDataSingle = zv::NoData;
  values.WindMax2m.fill(kNoDataSingle);
  values.CrossMean2m.fill(kNoDataSingle);
  values.WindSpeed2m.fill(kNoDataSingle);
  values.WindDir2m.fill(kNoData);
  // Nor are the 1-minute mean (the ten-minute wind averages the 15-s
  // records' ones) and the 2-minute cloud base (the reports' cloud height):
  // missing until their first computation, never a calm or a base at 0 m.
  values.WindSpeed1m.fill(kNoDataSingle);
  values.WindDir1m.fill(kNoDataSingle);
  values.CloudBase.fill(kNoData);
  values.Mor.fill(kNoData);
  values.Rvr.fill(kNoData);
  values.CloudSample.fill(kNoData);
  values.ManualMor = kNoData;
  values.ManualRvr = kNoData;
  values.StationPressure = kNoDataSingle;
  values.QfeHpa1 = kNoDataSingle;
  values.QfeHpa2 = kNoDataSingle;
  values.QnhHpa = kNoDataSingle;
  values.AirTemperature = kNoDataSingle;
  values.DewPoint = kNoDataSingle;
  values.RelHumidity = kNoData;
  values.WeatherCode = QString();  // all blanks
}

int MinuteSlotOf(const QDateTime& time) {
  const QTime t = time.time();
  return (t.hour() % 3) * 60 + t.minute();
}

}  // namespace ostrel
