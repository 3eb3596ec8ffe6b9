#pragma once
// The raw-frame logs: when the setting Write_DAT_Files is on, the decoders
// record the answer frames they receive, one line each, in a file of the day
// folder per instrument type ("hh:mm:ss " n "M"|"R" " " frame CR LF, the
// time of the program clock at the moment of writing). A line that cannot
// be written waits in its log's pending lines and goes out with the next
// line of the same log, each with its own time. While the day folder cannot
// be written the pending lines are bounded: beyond kMaxPendingLines the
// oldest are dropped, and the trace says so once per outage.
//
// A log grows at most DailyLimitBytes a day (the setting DAT_Limit_KB): a
// line flooded with noise must not fill the disk. The line that would pass
// the bound is not written, nor any after it that day; the journal says so
// once, with the log's name. The ПЕЛЕНГ line's logs (Peleng1.DAT ...) are
// bounded the same way (Admit, Wrote).
//
// Every line is appended whole or not at all, through the station's
// FileHealth, which is told how every write went.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

#include "platform/paths.h"

namespace zv {
class Clock;
}

namespace ostrel {

class FileHealth;

// The logs and their files in the day folder.
enum class RawLog { Lvvh, Dvo, Promin, Mark60, M63, Fi1, Vv1 };
inline constexpr int kRawLogCount = 7;
// "LVVH.DAT", "DVO.DAT", "PROMIN.DAT", "Mark60.DAT", "M63.DAT", "FI.DAT", "VV1.DAT".
QString RawLogFileName(RawLog log);

class RawFrameLogs {
 public:
  // Lines a log keeps while its file cannot be written (about an hour of a
  // meter polled every second).
  static constexpr int kMaxPendingLines = 3600;

  // Where the logs write and what they read the time from; the station
  // attaches its own at construction.
  struct Place {
    const zv::Clock* Clock = nullptr;
    const zv::ProgramFolders* Folders = nullptr;
    const QString* ArchiveRoot = nullptr;  // the day folder is under it
    const QDateTime* NowTime = nullptr;    // the main cycle's time: which day folder
    std::function<void(const QString&)> Trace;
    std::function<void(const QString&)> Journal;  // the operator journal
  };
  void Attach(Place place) { place_ = std::move(place); }

  // Appends the line of `frame` of the meter at place `n` (point or course)
  // and `slot` to `log`, when WriteDatFiles is on; nothing otherwise.
  void Log(RawLog log, const QString& frame, int n, int slot);
  // The ФИ-1 line: the MOR as text and the start of the answer frame.
  void LogFi1Frames(const QString& text1, const QString& text2, int n, int slot) {
    Log(RawLog::Fi1, text1 + QLatin1Char(' ') + text2, n, slot);
  }

  // Whether the raw-frame logs are written at all (Write_DAT_Files); set by
  // start-up once the settings are read.
  bool WriteDatFiles = false;
  // The most bytes a log's file takes in a day (DAT_Limit_KB); set by
  // start-up.
  qint64 DailyLimitBytes = qint64{10240} * 1024;

  // True when `bytes` more may go into the log file `name` (at `fsPath`) of
  // today's day folder; false, with the journal line the first time, once
  // its bound for the day is reached. Wrote counts what went in.
  bool Admit(const QString& name, const QString& fsPath, qint64 bytes);
  void Wrote(const QString& name, qint64 bytes);

  // Where the lines are written whole and their writes reported (the
  // station's; docs/file-writing.md). Without it the lines are appended whole
  // without a report.
  FileHealth* Files = nullptr;

  // The lines of each log still waiting for a successful write (cp1251,
  // each ending with CR LF), oldest first.
  std::array<QList<QByteArray>, kRawLogCount> RawLogPending;

 private:
  // The file-system path of `name` in the day folder; empty when unattached.
  QString DayFile(const QString& name) const;
  QDateTime Now() const;

  // What a log file holds today, and whether its bound has been reached.
  struct DayBudget {
    QDate Day;
    qint64 Bytes = 0;
    bool Full = false;
  };
  QDate Today() const;

  Place place_;
  std::array<bool, kRawLogCount> dropping_{};  // the drop of old lines has been traced
  QHash<QString, DayBudget> budgets_;
};

}  // namespace ostrel
