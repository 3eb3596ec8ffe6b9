#pragma once
// The daily trace file "test.csv": one line for every step of the main cycle,
// in the day folder of the cycle's time:
//   ArchiveRoot & "YYYY_MM\DD_MM\test.csv"
// A line is the clock time at the moment of writing as "hh:mm:ss", a blank,
// the text and CR LF, in cp1251. There is no switch: the trace is always on.
//
// The cycle writes several lines every 20-ms tick, so the file of the day is
// kept open and every line goes out with one unbuffered write (nothing waits
// in a buffer of ours: a crash loses no line that was written). The file is
// opened again when the day (or the archive folder) changes, and when the
// file has been removed or renamed behind our back: once a second the writer
// checks that the open file is still the one of that name. A line goes out
// whole or not at all (file_writing.h): a piece of a line written before a
// failure (a full disk) is cut off again, and a torn end found when the file
// is opened is cut off before the first line, so every line of the file
// starts with its time. A line that cannot be written is lost (the file is
// closed, the next line opens it again); every write is reported to the
// station's FileHealth as "test.csv".
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>

#include "platform/paths.h"

namespace zv {
class Clock;
}

namespace ostrel {

class FileHealth;

// The Windows path of the trace file of the day of `nowTime`; `archiveRoot`
// ends with "\".
QString TraceFilePath(const QString& archiveRoot, const QDateTime& nowTime);

class TraceFile {
 public:
  // `folders` map the trace's Windows path when it is opened; `files` (the
  // station's) make and are told the writes (write(2), unreported, without).
  explicit TraceFile(zv::ProgramFolders folders, FileHealth* files = nullptr);
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Appends one line: the time of `clock` now, a blank, `text`, CR LF, to the
  // trace of the day of `nowTime` under `archiveRoot`.
  void WriteTrace(const zv::Clock& clock, const QString& archiveRoot, const QDateTime& nowTime, const QString& text);

  // Closes the open file (the next line opens it again).
  void Close();
  // True while a trace file is open.
  bool IsOpen() const;

 private:
  bool OpenFor(const QString& archiveRoot, const QDate& day);
  bool StillInPlace();

  bool Failed(int osError);

  const zv::ProgramFolders folders_;
  FileHealth* const files_;
  std::unique_ptr<QFile> file_;
  QString root_;               // ArchiveRoot of the open file
  QDate day_;                  // day of the open file
  QString fsPath_;             // its path on this file system
  quint64 inode_ = 0;          // identity of the open file, to notice a removal
  qint64 checkedSecond_ = -1;  // second (of the clock) of the last check
  qint64 stampSecond_ = -1;    // second of the cached time text
  QByteArray stamp_;           // "hh:mm:ss "
};

}  // namespace ostrel
