/*
 * Writes link journal lines through one first-in-first-out queue. Write turns the text into cp1251
 * bytes XORed with kJournalXor, queues them with their path and calls Flush. Flush appends entries
 * front first and stops at the first failure, keeping that entry for the next attempt.
 */
#include "forecaster/model/link_journal.h"

#include "platform/codepage.h"
#include "platform/scramble.h"

namespace prenta {

namespace {

// A scrambled line ends with the scrambled line feed.
constexpr char kScrambledLineEnd = static_cast<char>(zv::kLineEnd ^ zv::kJournalXor);

}  // namespace

QByteArray LinkJournalBytes(const QString& text) { return zv::Scrambled(zv::ToCp1251(text), zv::kJournalXor); }

bool LinkJournal::Write(const QString& windowsPath, const QString& text) {
  waiting_.push_back({windowsPath, LinkJournalBytes(text)});
  return Flush();
}

bool LinkJournal::Flush() {
  while (!waiting_.empty()) {
    const Entry& entry = waiting_.front();
    const zv::WriteOutcome outcome =
        zv::AppendWholeToFile(folders_.FsPath(entry.Path), entry.Bytes, write_, kScrambledLineEnd);
    if (!outcome.Ok()) {
      // The system's reason is kept for LastError, and the entry stays at the front.
      error_ = zv::OsErrorText(outcome.OsError);
      return false;
    }
    waiting_.pop_front();
  }
  return true;
}

}  // namespace prenta
