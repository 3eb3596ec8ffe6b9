#pragma once
// The daily trace file "test.csv": one line for every step of the main cycle,
// in the day folder of the cycle's time:
//   ArchiveRoot & "YYYY_MM\DD_MM\test.csv"
// A line is the clock time at the moment of writing as "hh:mm:ss", a blank,
// the text and CR LF, in cp1251. There is no switch: the trace is always on.
//
// The cycle writes several lines every 20-ms tick, so the file of the day is
// kept open, and the lines are written in batches: the lines of one second of
// the clock wait in memory and go out together, with one write, when the
// first line of a later second comes (or when Flush is called: the exit, a
// reader that needs them now). So the trace costs one write a second instead
// of dozens; a crash loses at most the last second's lines. The file is opened
// again when the day (or the archive folder) changes, and when the file has
// been removed or renamed behind our back: at each write the writer checks
// that the open file is still the one of that name. A batch goes out whole or
// not at all (file_writing.h): a piece written before a failure (a full disk)
// is cut off again, and a torn end found when the file is opened is cut off
// before the first batch, so every line of the file starts with its time. A
// batch that cannot be written is lost (the file is closed, the next batch
// opens it again); every write is reported to the station's FileHealth as
// "test.csv".
//
// The trace of a finished day is compressed (trace_archive.h): when the
// trace of a day is opened and the day before still has a plain "test.csv"
// (the day that just ended, or one a stopped program left), that file becomes
// "test.csv.gz", in a thread of its own; its outcome is reported to
// FileHealth as "test.csv.gz" at the next write.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

#include "platform/paths.h"
#include "station/model/trace_archive.h"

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
  // Writes the lines that wait (unreported: the station is going) and stops
  // a compression under way (its day is compressed at the next start).
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Adds one line: the time of `clock` now, a blank, `text`, CR LF, for the
  // trace of the day of `nowTime` under `archiveRoot`. The lines of an
  // earlier second that wait are written first.
  void WriteTrace(const zv::Clock& clock, const QString& archiveRoot, const QDateTime& nowTime, const QString& text);
  // Writes the lines that wait now.
  void Flush();

  // Writes the lines that wait and closes the open file (the next line
  // opens it again).
  void Close();
  // True while a trace file is open.
  bool IsOpen() const;
  // Waits for a compression under way and reports its outcome (the exit,
  // tests).
  void WaitForCompression();

 private:
  // Most bytes kept waiting: a second's lines are a few kilobytes.
  static constexpr qsizetype kMaxWaitingBytes = 256 * 1024;

  bool OpenFor(const QString& archiveRoot, const QDate& day);
  void CloseFile();
  bool StillInPlace();
  bool Write(const QByteArray& bytes, bool report);
  // Compresses the plain trace of the day before `day`, when there is one.
  void CompressDayBefore(const QString& archiveRoot, const QDate& day);
  void ReportCompression(std::optional<WriteOutcome> outcome);

  bool Failed(int osError);

  const zv::ProgramFolders folders_;
  FileHealth* const files_;
  std::unique_ptr<QFile> file_;
  QString root_;               // ArchiveRoot of the open file
  QDate day_;                  // day of the open file
  QString fsPath_;             // its path on this file system
  quint64 inode_ = 0;          // identity of the open file, to notice a removal
  qint64 stampSecond_ = -1;    // second of the cached time text
  QByteArray stamp_;           // "hh:mm:ss "
  // The lines waiting: their second, and the trace they belong to.
  QByteArray waiting_;
  qint64 waitingSecond_ = -1;
  QString waitingRoot_;
  QDate waitingDay_;
  TraceCompressor compressor_;
};

}  // namespace ostrel
