#include "station/processing/day_files.h"

#include <QFile>

#include "platform/codepage.h"
#include "station/model/archive_folders.h"
#include "station/model/station.h"

namespace ostrel {

bool AppendDayFileLine(Station& station, const QDateTime& day, const QString& name, const QString& line) {
  const QString path = station.Folders.FsPath(DayFolder(station.Settings.ArchiveRoot, day.date()) + name);
  const QByteArray bytes = zv::ToCp1251(line + QStringLiteral("\r\n"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
    WriteTrace(station, path + QStringLiteral(": ") + file.errorString());
    return false;
  }
  const qint64 before = file.size();
  if (file.write(bytes) == bytes.size() && file.flush()) return true;
  const QString error = file.errorString();
  file.resize(before);  // no part of a line stays behind
  file.close();
  WriteTrace(station, path + QStringLiteral(": ") + error);
  return false;
}

}  // namespace ostrel
