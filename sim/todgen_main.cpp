// zorvek-todgen: writes the time-of-day table of a place.
//
//   zorvek-todgen LATITUDE LONGITUDE UTC_OFFSET_HOURS [OUTPUT_FILE]
//
// Latitude north and longitude east are positive, in decimal degrees with
// "." (55.60 37.27); the offset is that of the local clock the table is read
// with (0 when the PC clock runs on UTC). Without OUTPUT_FILE the table goes
// to standard output.
#include "platform/tod_table.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

bool ReadNumber(const char* text, double low, double high, double& out) {
  bool ok = false;
  out = QString::fromLocal8Bit(text).trimmed().toDouble(&ok);  // always "." whatever the locale
  return ok && out >= low && out <= high;
}

int Usage() {
  std::fprintf(stderr,
               "usage: zorvek-todgen LATITUDE LONGITUDE UTC_OFFSET_HOURS [OUTPUT_FILE]\n"
               "  latitude -90..90 (north positive), longitude -180..180 (east positive),\n"
               "  offset -14..14 hours, decimal point \".\"\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return Usage();
  double latitude = 0;
  double longitude = 0;
  double offset = 0;
  if (!ReadNumber(argv[1], -90, 90, latitude) || !ReadNumber(argv[2], -180, 180, longitude) ||
      !ReadNumber(argv[3], -14, 14, offset)) {
    return Usage();
  }
  const QByteArray text = zv::MakeTimeOfDayTableText(latitude, longitude, offset).toUtf8();
  if (argc == 4) {
    // A table that did not reach its reader whole (a full disk, a closed
    // pipe) is a failure, not a success.
    const bool written = std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout) ==
                         static_cast<size_t>(text.size());
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "zorvek-todgen: cannot write the table to standard output\n");
      return 1;
    }
    return 0;
  }
  const QString path = QString::fromLocal8Bit(argv[4]);
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    // A device or a pipe is written as it is: a file put in its place (as
    // an ordinary file is replaced) would take the device's name.
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly) || device.write(text) != text.size() || !device.flush()) {
      std::fprintf(stderr, "zorvek-todgen: cannot write %s: %s\n", argv[4], device.errorString().toLocal8Bit().constData());
      return 1;
    }
    return 0;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    std::fprintf(stderr, "zorvek-todgen: cannot write %s: %s\n", argv[4], file.errorString().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
