#include "station/model/operator_journal.h"

#include <QFile>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/scramble.h"
#include "station/model/archive_folders.h"
#include "station/model/file_health.h"
#include "station/model/file_writing.h"

namespace ostrel {

namespace {

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

void OperatorJournal::WriteJournal(const QString& text) {
  // A record is one line ended by "=": neither a line break nor an "=" of
  // the text may end it early (the reader would split it in two), so each
  // becomes a blank; so do the Unicode line and paragraph separators, which
  // the code page would turn into "?".
  QString copy = text;
  for (QChar& c : copy) {
    const char16_t u = c.unicode();
    if (u == 13 || u == 10 || u == u'=' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029) {
      c = QLatin1Char(' ');
    }
  }
  const QTime t = clock_.Now().time();
  journalLine_ += TwoDigits(t.hour()) + QLatin1Char(':') + TwoDigits(t.minute()) + QLatin1Char(':') +
                  TwoDigits(t.second()) + QLatin1Char(' ') + copy + QLatin1Char('=');
  WriteKept();
}

void OperatorJournal::WriteKept() {
  if (journalPath_.isEmpty() || journalLine_.isEmpty()) return;
  // Records end with "=", stored scrambled.
  constexpr char kRecordEnd = static_cast<char>('=' ^ zv::kJournalXor);
  const WriteOutcome outcome =
      AppendWholeToFile(folders_.FsPath(journalPath_), zv::Scrambled(zv::ToCp1251(journalLine_), zv::kJournalXor),
                        files_ ? files_->Write : SystemWriteCall(), kRecordEnd);
  if (outcome.Ok()) journalLine_.clear();
  if (!files_) return;
  // Reported last: the report may write a record of its own (a nested call).
  const QString name = journalPath_.mid(journalPath_.lastIndexOf(QLatin1Char('\\')) + 1);
  if (!outcome.Ok()) {
    failingName_ = name;
    files_->Failed(name, outcome.OsError);
    return;
  }
  if (!failingName_.isEmpty() && failingName_ != name) {
    // The day changed during the outage: it ends with the new day's file.
    const QString old = failingName_;
    files_->Written(old);
    if (files_->Failing(old)) return;
    failingName_.clear();
  }
  files_->Written(name);
  if (!files_->Failing(name)) failingName_.clear();
}

QString JournalPathFor(const QString& archiveRoot, const QDate& day) {
  return DayFolder(archiveRoot, day) + QStringLiteral("GUR") + DayName(day) + QStringLiteral(".GUR");
}

QStringList JournalRecords(const QByteArray& stored) {
  const QString text = zv::FromCp1251(zv::Scrambled(stored, zv::kJournalXor));
  QStringList records;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('=')) {
      records << text.mid(start, i + 1 - start);
      start = i + 1;
    }
  }
  return records;
}

QStringList ReadJournal(const QString& fsPath) {
  QFile f(fsPath);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return JournalRecords(f.readAll());
}

}  // namespace ostrel
