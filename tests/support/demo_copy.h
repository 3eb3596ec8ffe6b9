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

// Copies every file of demo/ (subfolders included) into `folder`. False when
// a file cannot be copied.
inline bool CopyDemoStation(const QString& folder) {
  const QDir demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo"));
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

}  // namespace testing_support
