#include "station/instruments/sensor_snapshot.h"


#include "platform/numtext.h"
#include "station/model/station.h"

namespace ostrel {

void RefreshSensorSnapshot(const Station& st, SensorSnapshot& s) {
  const MeterTables& m = st.Meters;
  const CurrentValuesRecord& v = st.CurrentValues;
  const int end = st.Settings.SynopCourse;
  // The synoptic runway end is 1 or 2; a value beyond them refreshes only
  // what belongs to no end.
  const bool endKnown = end == 1 || end == 2;
  const int16_t wind = endKnown ? m.ActiveWindMeter[static_cast<size_t>(end - 1)] : 0;
  if (wind == 1 || wind == 2) {
    const auto i = static_cast<size_t>(EndMeterIndex(end, wind));
    s.WindDir2m = v.WindDir2m[i];
    s.WindSpeed2m = v.WindSpeed2m[i];
    s.WindMax2m = v.WindMax2m[i];
    s.WindUnitDir2m = zv::CInt(v.WindUnitDir2m[i]);
    s.WindScalarSpeed2m = v.WindScalarSpeed2m[i];
  } else {
    s.WindDir2m = -1000;
    s.WindSpeed2m = -1000;
    s.WindMax2m = -1000;
  }
  const int16_t cloud = endKnown ? m.ActiveCloudMeter[static_cast<size_t>(end)] : 0;
  if (cloud == 1 || cloud == 2) s.CloudBase = v.CloudBase[static_cast<size_t>(EndMeterIndex(end, cloud))];
  const int16_t mor = endKnown ? m.ActiveMorMeter[static_cast<size_t>(end)] : 0;
  if (mor == 1 || mor == 2) s.Mor = v.Mor[static_cast<size_t>(PointMeterIndex(end, mor))];
  s.RelHumidity = v.RelHumidity;
  s.AirTemperature = v.AirTemperature;
  const SoilState& soil = st.Soil;
  s.SoilValue2 = soil.SoilValue[2];
  s.Ta2Min = soil.Ta2Min;
  s.SoilValue1 = soil.SoilValue[1];
  s.Tg0Max = soil.Tg0Max;
  s.Tg0Min = soil.Tg0Min;
  s.MaxMor = zv::CInt(st.Settings.MaxMor);
  for (int i = 3; i <= 13; ++i) s.SoilValues3To13[static_cast<size_t>(i - 3)] = soil.SoilValue[static_cast<size_t>(i)];
  s.StationPressure = v.StationPressure;
}

void WriteSensorDat(Station& station) {
  RefreshSensorSnapshot(station, station.Snapshot);
  // The name is found without regard to case: an existing "SENSOR.DAT" is
  // the one replaced.
  const QString path = station.Folders.FsPath(station.Settings.WorkFolder + QStringLiteral("sensor.dat"));
  // Written whole under another name and renamed into place, so an outside
  // reader never finds the file missing or short.
  station.Files.ReplaceFile(path, SensorSnapshotBytes(station.Snapshot), QStringLiteral("sensor.dat"));
}

}  // namespace ostrel
