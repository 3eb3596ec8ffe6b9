/*
 * Journal entries are turned into their final bytes when queued, kept in a deque and written front
 * first. Flush stops at the first open or append failure and leaves that entry at the front, so
 * every later entry waits behind it. The text logs skip the queue and are written at once.
 */
#include "controller/model/work_journal.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/scramble.h"

namespace kestan {

QByteArray JournalEntryBytes(const QString& text) { return zv::Scrambled(zv::ToCp1251(text), zv::kJournalXor); }

bool WorkJournal::Write(const QString& windowsPath, const QString& text) {
  waiting_.push_back({windowsPath, JournalEntryBytes(text)});
  return Flush();
}

bool WorkJournal::Flush() {
  while (!waiting_.empty()) {
    // The reference stays valid because the entry is popped only after its bytes are written.
    const Entry& entry = waiting_.front();
    const QByteArray name = QFile::encodeName(display_.Folders.FsPath(entry.Path));
    int fd = -1;
    do {
      // The open is retried when a signal interrupts it; any other failure ends the flush.
      fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      error_ = zv::OsErrorText(errno);
      return false;
    }
    // The journal has no terminator: the entry is appended whole, a piece
    // of it cut off again on a failure.
    const zv::WriteOutcome outcome = zv::AppendWhole(fd, entry.Bytes, write_);
    ::close(fd);
    // The descriptor is closed before the outcome is checked, so a failed append does not leak it.
    if (!outcome.Ok()) {
      error_ = zv::OsErrorText(outcome.OsError);
      return false;
    }
    waiting_.pop_front();
  }
  return true;
}

bool AppendTextLog(const ControllerDisplay& display, const QString& name, const QString& text,
                   const zv::WriteCall& write) {
  const QByteArray line =
      zv::ToCp1251(zv::FormatTime(display.Clock.Now(), u"hh:mm:ss") + QLatin1Char(' ') + text + QStringLiteral("\r\n"));
  // The line's time comes from the clock, but its day folder comes from TickTime, so the two can
  // name different days.
  const QString path = display.Folders.FsPath(DayFilePath(display, display.TickTime, name));
  return zv::AppendWholeToFile(path, line, write).Ok();
}

QString JournalFaultText(const QString& fsPath, const QString& reason) {
  return QStringLiteral("the work journal ") + fsPath + QStringLiteral(" cannot be written (") + reason +
         QStringLiteral("); its entries wait in memory and are written, oldest first, at the next attempt");
}

}  // namespace kestan
