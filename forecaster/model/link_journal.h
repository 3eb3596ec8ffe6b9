#pragma once
// The link journal of the forecaster's workstation (NETDD_MM.NET in the day
// folder): lines "hh:mm:ss text" CR LF in code page 1251, every byte XORed
// with the journal constant (platform/scramble.h), the same as the
// controller's work journal. The XOR is the format the readers expect, not
// a protection.
//
// Lines go out in the order written: one queue, each line appended whole to
// its own day's file (a torn end an earlier failure left is cut off first).
// A line whose file cannot be written waits, with everything written after
// it, for the next write or Flush (the main timer flushes every second):
// none is lost and the program never waits for the file.
#include <QByteArray>
#include <QString>

#include <deque>

#include "platform/file_writing.h"
#include "platform/paths.h"

namespace prenta {

// The bytes of one journal line: cp1251 ("?" for what it cannot hold), each
// XORed with the journal constant.
QByteArray LinkJournalBytes(const QString& text);

class LinkJournal {
 public:
  explicit LinkJournal(const zv::ProgramFolders& folders, zv::WriteCall write = zv::SystemWriteCall())
      : folders_(folders), write_(std::move(write)) {}

  // Queues the line for the journal file `windowsPath` and writes what
  // waits, oldest first. True when nothing waits any more.
  bool Write(const QString& windowsPath, const QString& text);
  // Writes the waiting lines, oldest first, up to the first that fails.
  bool Flush();
  std::size_t Waiting() const { return waiting_.size(); }
  // The system's reason of the last failure.
  const QString& LastError() const { return error_; }
  void SetWriteCall(zv::WriteCall write) { write_ = std::move(write); }

 private:
  struct Entry {
    QString Path;
    QByteArray Bytes;
  };
  const zv::ProgramFolders& folders_;
  zv::WriteCall write_;
  std::deque<Entry> waiting_;
  QString error_;
};

}  // namespace prenta
