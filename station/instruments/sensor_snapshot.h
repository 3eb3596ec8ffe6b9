#pragma once
// The snapshot file "sensor.dat" in the working folder: the current values
// of the synoptic runway end as one record of 136 bytes (SensorSnapshot,
// station/model/sensor_snapshot_record.h), rewritten at seconds 58 and 59
// of every minute for an outside reader. The file is written whole under
// another name and renamed into place, so a reader always finds it, always
// 136 bytes long.
#include <QByteArray>
#include <QString>

namespace ostrel {

class Station;
struct SensorSnapshot;

// Refreshes the snapshot record from the current values and writes it.
// Nothing is told when the file cannot be written.
void WriteSensorDat(Station& station);

// The refresh of the record alone: the wind, cloud base and MOR of the
// meters in use at the synoptic runway end (wind fields -1000 without a
// wind meter in use), temperature, humidity, pressure and soil every time.
void RefreshSensorSnapshot(const Station& station, SensorSnapshot& snapshot);

// Puts `bytes` in place as the file at the file-system path `fsPath`
// through a file beside it and a rename: a reader sees the old file or the
// new one, never none or a part. True when it is in place.
bool ReplaceFileWhole(const QString& fsPath, const QByteArray& bytes);

}  // namespace ostrel
