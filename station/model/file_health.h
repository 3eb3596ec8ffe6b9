#pragma once
// The one place where the station's files report how their writes went, and
// where it is decided what the observer is told about a file that cannot be
// written (a full disk, a write-protected folder, a failing disk).
//
// Every writer reports each write of its file by the file's name: Written()
// when it went out whole, Failed() with the system's error number when it did
// not (the writer has left nothing half written: file_writing.h). For each
// file an outage begins with its first failed write and ends with a good
// write once no write of it has failed for kSteadySeconds (a disk at the
// edge of full takes some writes and refuses others; the observer is not
// told of every turn). The observer is told:
// - at the beginning, on the status line (light red; two beeps when no
//   other file is failing already):
//     "hh:mm:ss Нарушена запись в файл test.csv: нет места на диске"
//   and, for the day database (its records are lost while it cannot be
//   written), once in a notice as well, opened after the pass of the main
//   cycle (ShowDueNotice), never inside a write; the notice holds nothing
//   (operator_dialogs.h): the cycle goes on while it is open;
// - at the end, on the status line (light green, no beep):
//     "hh:mm:ss Восстановлена запись в файл test.csv";
// - in the operator journal, records of both: "Нарушена запись в файл
//   test.csv: нет места на диске" at the beginning and "Восстановлена запись
//   в файл test.csv (нарушена с 14:05:07)" at the end. The journal keeps a
//   record it cannot write and writes it with the time it was made as soon
//   as it can write again, so it holds the outage even when it was the
//   journal itself that could not be written.
//
// The writers also write through Write: the system's write(2), which a test
// replaces to make writes fail as a full disk would.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <deque>
#include <vector>

#include "station/model/file_writing.h"

namespace zv {
class Clock;
}

namespace ostrel {

class OperatorDialogs;
class OperatorJournal;
class OperatorServices;

// Seconds without a failed write of a file before a good write of it ends
// its outage.
inline constexpr int kSteadySeconds = 30;

// The reason of a failed write as the observer reads it: "нет места на
// диске" (ENOSPC, EDQUOT, EFBIG), "нет доступа" (EACCES, EPERM, EROFS), "нет
// папки" (ENOENT, ENOTDIR), "файл занят" (EBUSY, ETXTBSY, EAGAIN), "ошибка
// ввода-вывода" (any other); empty for 0 (no reason known).
QString WriteFailureReason(int osError);

class FileHealth {
 public:
  // `dialogs` take the notice, `services` the status line, `journal` the
  // records.
  FileHealth(const zv::Clock& clock, OperatorDialogs& dialogs, OperatorServices& services, OperatorJournal& journal);
  FileHealth(const FileHealth&) = delete;
  FileHealth& operator=(const FileHealth&) = delete;

  // ---- Reports ----
  // A write of the file `name` went out whole.
  void Written(const QString& name) {
    if (!outages_.empty()) WrittenWhileFailing(name);
  }
  // A write (or the open before it) of the file `name` failed with the
  // system's error number `osError` (0: not known). `recordsLost`: the
  // observations themselves are lost while it lasts (the day database); the
  // observer then gets a notice too.
  void Failed(const QString& name, int osError, bool recordsLost = false);
  // Written() or Failed() as `outcome` says.
  void Report(const QString& name, WriteOutcome outcome, bool recordsLost = false) {
    if (outcome.Ok()) Written(name);
    else Failed(name, outcome.OsError, recordsLost);
  }

  // ---- Writing and reporting in one call ----
  // The line files (raw-frame logs, day files): appends `line` (whole lines
  // ending with "\n") to the file at `fsPath`, whole or not at all
  // (AppendWholeToFile), and reports it under `name`. True when written.
  bool AppendLine(const QString& fsPath, QByteArrayView line, const QString& name);
  // Small files rewritten whole (sensor.dat): RewriteWholeFile, reported.
  bool RewriteFile(const QString& fsPath, QByteArrayView bytes, const QString& name);
  // Files put in place whole (the month file): ReplaceWhole, reported.
  bool ReplaceFile(const QString& fsPath, QByteArrayView bytes, const QString& name);

  // The write every writer makes (write(2)); tests replace it.
  WriteCall Write = SystemWrite;

  // ---- State ----
  bool Failing(const QString& name) const { return Find(name) != nullptr; }
  bool AnyFailing() const { return !outages_.empty(); }
  // The names of the files failing now, in the order their outages began.
  std::vector<QString> FailingFiles() const;

  // Shows the notice that is due (a day database that cannot be written),
  // once; the main cycle calls it after each pass.
  void ShowDueNotice();
  bool NoticeDue() const { return !notice_.isEmpty(); }

 private:
  struct Outage {
    QString Name;
    QDateTime Since;        // the first failed write
    QDateTime LastFailure;  // the latest failed write
    int OsError = 0;
  };
  // What the observer is told; applied in order, one at a time (a journal
  // write made here reports to this object again).
  struct Event {
    bool Began = false;
    bool Beep = false;
    QString Name;
    int OsError = 0;
    QDateTime Since;
  };

  void WrittenWhileFailing(const QString& name);
  const Outage* Find(const QString& name) const;
  void Tell();

  const zv::Clock& clock_;
  OperatorDialogs& dialogs_;
  OperatorServices& services_;
  OperatorJournal& journal_;
  std::vector<Outage> outages_;
  std::deque<Event> events_;
  bool telling_ = false;
  QString notice_;
};

}  // namespace ostrel
