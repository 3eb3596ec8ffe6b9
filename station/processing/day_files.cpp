#include "station/processing/day_files.h"

#include "platform/codepage.h"
#include "station/model/archive_folders.h"
#include "station/model/station.h"

namespace ostrel {

bool AppendDayFileLine(Station& station, const QDateTime& day, const QString& name, const QString& line) {
  const QString path = station.Folders.FsPath(DayFolder(station.Settings.ArchiveRoot, day.date()) + name);
  // Whole or not at all; a failure is reported to the station's file health.
  return station.Files.AppendLine(path, zv::ToCp1251(line + QStringLiteral("\r\n")), name);
}

}  // namespace ostrel
