#pragma once
// The operator journal: one file per day in the day's archive folder, in
// which the station and the observer record what they did.
//
// A record is the time "hh:mm:ss", a blank, the text (carriage returns and
// line feeds turned into blanks) and "=" as terminator, with no line end.
// Each character is its cp1251 byte XORed with zv::kJournalXor. The file is
// opened, appended to and closed at every write. A write that fails (folder
// missing, file locked, disk full) keeps the record in JournalLine and
// reports nothing; the next write that succeeds writes the kept records
// first, in order and with the times of their composition.
#include <QDate>
#include <QString>

#include <utility>
#include <QStringList>

#include "platform/paths.h"

namespace zv {
class Clock;
}

namespace ostrel {

class OperatorJournal {
 public:
  // `folders` map the journal's Windows path when it is written.
  OperatorJournal(const zv::Clock& clock, zv::ProgramFolders folders)
      : clock_(clock), folders_(std::move(folders)) {}

  // The Windows path of the current day's journal file; set at start-up and
  // at each day change.
  const QString& JournalPath() const { return journalPath_; }
  void SetJournalPath(const QString& windowsPath) { journalPath_ = windowsPath; }

  // The records composed and not yet written (empty after a good write).
  const QString& JournalLine() const { return journalLine_; }

  // Appends one record with the time of the call.
  void WriteJournal(const QString& text);

 private:
  const zv::Clock& clock_;
  const zv::ProgramFolders folders_;
  QString journalPath_;
  QString journalLine_;
};

// ArchiveRoot & "YYYY_MM\DD_MM\GURDD_MM.GUR"; `archiveRoot` ends with "\".
QString JournalPathFor(const QString& archiveRoot, const QDate& day);

// The records of a journal file, each ending with "=". The text after the
// last "=" is an incomplete record and is left out. A missing file has none.
// `fsPath` is a path of this file system.
QStringList ReadJournal(const QString& fsPath);

// The records of journal bytes as stored (scrambled).
QStringList JournalRecords(const QByteArray& stored);

}  // namespace ostrel
