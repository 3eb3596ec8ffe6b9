#pragma once
// The operator journal: one file per day in the day's archive folder, in
// which the station and the observer record what they did.
//
// A record is the time "hh:mm:ss", a blank, the text and "=" as terminator,
// with no line end. Whatever in the text would end the record or break its
// line (carriage returns, line feeds and the other line breaks, and "=")
// is turned into a blank: a record is always one record.
// Each character is its cp1251 byte XORed with zv::kJournalXor. The file is
// opened, appended to and closed at every write, and a write goes out whole
// or not at all (file_writing.h): a piece of a record never stays, and a
// torn end (a crash in the middle of a write) is cut off before the next. A
// write that fails (folder missing, file locked, disk full) keeps the record
// in JournalLine; the next write that succeeds writes the kept records
// first, in order and with the times of their composition. Each write is
// reported to the station's FileHealth by the journal file's name.
#include <QDate>
#include <QString>

#include <QStringList>

#include <utility>

#include "platform/paths.h"

namespace zv {
class Clock;
}

namespace ostrel {

class FileHealth;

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

  // Appends one record with the time of the call. Without a journal path
  // (before the start-up names the day's journal) the record is kept.
  void WriteJournal(const QString& text);
  // Writes the records kept, when there are any and a path is set.
  void WriteKept();

  // Where the writes are made and reported (the station's); without one
  // the journal writes with write(2) and reports nothing.
  void ReportWritesTo(FileHealth* files) { files_ = files; }

 private:
  const zv::Clock& clock_;
  const zv::ProgramFolders folders_;
  QString journalPath_;
  QString journalLine_;
  FileHealth* files_ = nullptr;
  QString failingName_;  // the file name of a write that failed (until written)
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
