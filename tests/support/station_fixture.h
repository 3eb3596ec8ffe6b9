#pragma once
// The one station of the tests: an ostrel::Station in a temporary program
// folder of its own, on a manual clock, with recording dialogs, sound player
// and beeper. Nothing changes the process's current folder: the station's
// folders (zv::ProgramFolders) map every path it uses. With `demo` the
// folder first gets a copy of the demo station's files.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

#include "platform/clock.h"
#include "platform/paths.h"
#include "station/model/station.h"
#include "tests/support/demo_copy.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/qstring_print.h"
#include "tests/support/recording_sound.h"

namespace testing_support {

// The journal records a station has composed and not written yet (every
// record, while its journal has no path, as in a fresh fixture), without
// their times.
inline QStringList UnwrittenJournal(const ostrel::Station& station) {
  QStringList records;
  for (const QString& r : station.Journal.JournalLine().split(u'=', Qt::SkipEmptyParts)) records << r.mid(9);
  return records;
}

class StationFixture {
 public:
  enum Files { Empty, Demo };
  // Where the program folder lies: in memory where the system has a memory
  // file system (see FolderTemplate), or on the disk of the temporary folder
  // (what a benchmark of the disk's writes needs).
  enum Storage { Memory, Disk };
  explicit StationFixture(const QDateTime& start = zv::WallTime(2026, 12, 10, 9, 0, 0), Files files = Empty,
                          Storage storage = Memory)
      : dir(FolderTemplate(storage)), clock(start) {
    ok = dir.isValid() && (files == Empty || CopyDemoStation(dir.path()));
    NewStation();
  }
  // A new station on the same folder and clock (a restart of the program);
  // the old one is gone first.
  void NewStation() {
    station.reset();
    station = std::make_unique<ostrel::Station>(clock, dialogs, player, beeper, zv::FoldersIn(dir.path()));
  }
  StationFixture(const StationFixture&) = delete;
  StationFixture& operator=(const StationFixture&) = delete;

  // A file-system path in the program folder.
  QString Path(const QString& relative) const { return dir.filePath(relative); }

  // The program folder lies in memory where the system has a memory file
  // system (/dev/shm): the day database's synchronous commits then do not
  // wait for a disk, and a simulated day stays a matter of seconds.
  static QString FolderTemplate(Storage storage) {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const bool memory = storage == Memory && shm.isDir() && shm.isWritable();
    return (memory ? shm.filePath() : QDir::tempPath()) + QStringLiteral("/zorvek-test-XXXXXX");
  }
  QTemporaryDir dir;
  zv::ManualClock clock;
  RecordingDialogs dialogs;
  RecordingPlayer player;
  RecordingBeeper beeper;
  std::unique_ptr<ostrel::Station> station;
  bool ok = false;
};

}  // namespace testing_support
