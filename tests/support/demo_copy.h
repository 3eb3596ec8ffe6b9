#pragma once
// The demo station's files (demo/ of the repository) copied into a folder, so
// a test starts a station with the demo's settings, protocol files and
// tables, as ./run does.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testing_support {

// Copies every file of demo/ (subfolders included) into `folder`, and makes
// the radar folder MRL\ the demo's settings name, as ./run does (its radar
// system writes there). False when a file cannot be copied.
inline bool CopyDemoStation(const QString& folder) {
  const QDir demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo"));
  QDir().mkpath(QDir(folder).filePath(QStringLiteral("MRL")));
  QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
  bool ok = true;
  while (it.hasNext()) {
    const QString from = it.next();
    const QString to = QDir(folder).filePath(demo.relativeFilePath(from));
    QDir().mkpath(QFileInfo(to).path());
    QFile::remove(to);
    ok = QFile::copy(from, to) && ok;
  }
  return ok;
}

// Takes the meters out of the demo station copied into `folder`: every meter
// section of its Velk2_N.ini becomes empty, but for the MOR point 2, which
// must name one (a built-in imitator, which no poll reads). For tests that put
// values into the station themselves.
inline bool RemoveDemoMeters(const QString& folder) {
  QFile f(QDir(folder).filePath(QStringLiteral("Velk2_N.ini")));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = f.readAll().split('\n');
  f.close();
  QByteArray out;
  bool inMeter = false;
  for (const QByteArray& raw : lines) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) {
      inMeter = line.toUpper().startsWith("[DATCHIK_");
      if (inMeter) continue;
    }
    if (inMeter) continue;
    out += raw + '\n';
  }
  if (out.endsWith('\n')) out.chop(1);
  out += "\r\n[DATCHIK_MDV2]\r\nKolizmerit=1\r\nIstochnik_dannih1=Imit\r\n";
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(out) == out.size();
}

}  // namespace testing_support
