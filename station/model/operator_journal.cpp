#include "station/model/operator_journal.h"

#include "station/model/archive_folders.h"

#include <QFile>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/scramble.h"

namespace ostrel {

namespace {

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Appends `bytes` to the file; on any failure the file is cut back to the
// length it had, so it never ends in part of a record.
bool AppendAll(const QString& fsPath, const QByteArray& bytes) {
  QFile f(fsPath);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
  const qint64 before = f.size();
  const qint64 written = f.write(bytes);
  if (written == bytes.size()) {
    f.close();
    return true;
  }
  if (written > 0 || f.size() > before) f.resize(before);
  f.close();
  return false;
}

}  // namespace

void OperatorJournal::WriteJournal(const QString& text) {
  QString copy = text;
  copy.replace(QChar(13), QLatin1Char(' '));
  copy.replace(QChar(10), QLatin1Char(' '));
  const QTime t = clock_.Now().time();
  journalLine_ += TwoDigits(t.hour()) + QLatin1Char(':') + TwoDigits(t.minute()) + QLatin1Char(':') +
                  TwoDigits(t.second()) + QLatin1Char(' ') + copy + QLatin1Char('=');

  if (journalPath_.isEmpty()) return;
  if (AppendAll(folders_.FsPath(journalPath_), zv::Scrambled(zv::ToCp1251(journalLine_), zv::kJournalXor))) {
    journalLine_.clear();
  }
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
