#pragma once
// The work journal and the text logs of the controller's display.
//
// The work journal (NETDD_MM.NET in the day folder) is a flat run of bytes:
// each entry is its text ("hh:mm:ss" and a message) in code page 1251, every
// byte XORed with the journal constant (platform/scramble.h), no line ends.
// The XOR is the format the readers expect, not a protection. Entries go out
// in the order written: one queue, each entry appended whole to its own
// day's file. An entry whose file cannot be opened waits, with everything
// written after it, for the next attempt (the program retries on a timer a
// few times, then with the next entry): none is lost silently and the
// display never waits for the file.
//
// The text logs "Log.DAT" (frames the decoder failed on) and "Tele.DAT"
// (reports and additional information received) in the day folder of the
// latest tick: lines "hh:mm:ss text" CR LF in code page 1251, each appended
// whole; a line that cannot be written is lost (the next one tries afresh).
#include <QByteArray>
#include <QString>

#include <deque>

#include "platform/file_writing.h"

namespace kestan {

class ControllerDisplay;

inline constexpr char kErrorLogName[] = "Log.DAT";
inline constexpr char kTelegramLogName[] = "Tele.DAT";

// The bytes of one journal entry: cp1251 ("?" for what it cannot hold),
// each XORed with the journal constant.
QByteArray JournalEntryBytes(const QString& text);

class WorkJournal {
 public:
  explicit WorkJournal(const ControllerDisplay& display, zv::WriteCall write = zv::SystemWriteCall())
      : display_(display), write_(std::move(write)) {}

  // Queues the entry for the journal file `windowsPath` and writes what
  // waits, oldest first. True when nothing waits any more.
  bool Write(const QString& windowsPath, const QString& text);
  // Writes the waiting entries, oldest first, up to the first that fails.
  bool Flush();
  std::size_t Waiting() const { return waiting_.size(); }
  // The system's reason of the last failure.
  const QString& LastError() const { return error_; }

 private:
  struct Entry {
    QString Path;
    QByteArray Bytes;
  };
  const ControllerDisplay& display_;
  zv::WriteCall write_;
  std::deque<Entry> waiting_;
  QString error_;
};

// What the program tells on its error output when the journal file cannot
// be written: the file, the system's reason and what becomes of the entries.
QString JournalFaultText(const QString& fsPath, const QString& reason);

// Appends "hh:mm:ss text" CR LF to the text log `name` of the day folder of
// TickTime; false when the line was lost.
bool AppendTextLog(const ControllerDisplay& display, const QString& name, const QString& text,
                   const zv::WriteCall& write = zv::SystemWriteCall());

}  // namespace kestan
