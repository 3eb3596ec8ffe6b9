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
