/*
 * Turns one day's stored operator journal into the journal view and its file.
 * FilteredJournalRecords unscrambles and decodes the stored bytes, cuts them into records at each
 * "=" and keeps those the filter matches. ReadJournalView reads the journal file, rewrites the
 * view file with the kept lines and hands the same lines back. ReadJournalViewFile reads that file
 * back for the print. JournalViewPathOf picks the journal path and may move JournalViewDate to
 * today, so it runs before the read.
 */
#include "station/display/journal_view.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/scramble.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Each word matches as a substring anywhere in the record, without regard to case, so "speci"
// inside other text also keeps the record.
const std::array<QString, 4> kTelegramWords = {QStringLiteral("METAR"), QStringLiteral("SPECI"),
                                               QStringLiteral("AAXX"), QStringLiteral("MET REPORT")};
const std::array<QString, 3> kFaultWords = {QStringLiteral("Потеряна"), QStringLiteral("Восстановлена"),
                                            QStringLiteral("Неисправность")};

// Returns at the first word found; false when none of the words occurs.
template <size_t N>
bool ContainsAny(const QString& record, const std::array<QString, N>& words) {
  for (const QString& w : words) {
    if (record.contains(w, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

bool JournalFilterKeeps(JournalFilter filter, const QString& record) {
  switch (filter) {
    case JournalFilter::All: return true;
    case JournalFilter::Telegrams: return ContainsAny(record, kTelegramWords);
    case JournalFilter::Faults: return ContainsAny(record, kFaultWords);
  }
  // A value outside the three enumerators keeps every record.
  return true;
}

QString JournalTitle(JournalFilter filter, const QDateTime& date) {
  // For a value outside the enumerators the prefix stays empty and the title is the date alone.
  QString prefix;
  switch (filter) {
    case JournalFilter::All: prefix = QStringLiteral("Журнал работы за "); break;
    case JournalFilter::Telegrams: prefix = QStringLiteral("Метеосообщения за "); break;
    case JournalFilter::Faults: prefix = QStringLiteral("Неисправности за "); break;
  }
  return prefix + zv::FormatTime(zv::FromOleDate(zv::ToOleDate(date) + 0.01), u"DD.MM.YYYYг.");
}

// Each record runs from just after the previous "=" through the next one, inclusive, so line
// breaks between records belong to the following record. Bytes after the last "=" are never taken:
// "a=b=c" gives "a=" and "b=". Empty input gives an empty list.
QStringList FilteredJournalRecords(const QByteArray& stored, JournalFilter filter) {
  const QString text = zv::FromCp1251(zv::Scrambled(stored, zv::kJournalXor));
  QStringList kept;
  qsizetype start = 0;
  for (qsizetype i = text.indexOf(QLatin1Char('=')); i >= 0; i = text.indexOf(QLatin1Char('='), start)) {
    QString record = text.mid(start, i + 1 - start);
    start = i + 1;
    if (JournalFilterKeeps(filter, record)) kept.push_back(std::move(record));
  }
  return kept;
}

QByteArray JournalViewFileBytes(const QStringList& lines) {
  QString text;
  qsizetype size = 0;
  // Reserves room for every line plus its two-character CR LF.
  for (const QString& l : lines) size += l.size() + 2;
  text.reserve(size);
  for (const QString& l : lines) {
    text += l;
    text += QLatin1String("\r\n");
  }
  return zv::ToCp1251(text);
}

QStringList JournalViewFileLines(const QByteArray& bytes) {
  QString text = zv::FromCp1251(bytes);
  // Drops one trailing CR LF before splitting, so "a\r\nb\r\n" gives "a" and "b", and an empty
  // file gives no lines rather than one empty line.
  if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
  if (text.isEmpty()) return {};
  return text.split(QLatin1String("\r\n"));
}

// The folder and the name are joined without a separator.
QString JournalViewFilePath(const Station& station) { return station.Settings.WorkFolder + QStringLiteral("111"); }

QString MissingJournalNotice() {
  return QStringLiteral("Нет журнала работы системы за указанную дату") + LineBreak +
         QStringLiteral("Будет выводиться журнал за текущие сутки");
}

// Existence is tested on the file-system form of the path, but the Windows form is returned. The
// fallback path of today's journal is not tested; ReadJournalView shows it as an empty view when
// it does not exist yet.
QString JournalViewPathOf(Station& station) {
  const QString path = JournalPathFor(station.Settings.ArchiveRoot, station.Times.JournalViewDate.date());
  if (QFileInfo::exists(station.Folders.FsPath(path))) return path;
  station.Dialogs.ShowMessage(MissingJournalNotice());
  station.Times.JournalViewDate = QDateTime(station.Times.NowTime.date(), QTime(0, 0), Qt::UTC);
  return station.Journal.JournalPath();
}

// On an open or read failure of the journal, FailedFile is set and the view file is left as it
// was. A missing journal file gives empty bytes, so the view file is rewritten empty.
JournalViewRead ReadJournalView(const QString& journalFsPath, const QString& viewFsPath, JournalFilter filter,
                                const WriteCall& write) {
  JournalViewRead read;
  QByteArray stored;
  QFile journal(journalFsPath);
  // Today's journal before its first record: an empty view.
  if (QFileInfo::exists(journalFsPath)) {
    if (!journal.open(QIODevice::ReadOnly)) {
      read.FailedFile = journalFsPath;
      return read;
    }
    stored = journal.readAll();
    // readAll gives no failure of its own; the device's error is checked afterwards so that
    // partial bytes are not shown.
    if (journal.error() != QFileDevice::NoError) {
      read.FailedFile = journalFsPath;
      return read;
    }
  }
  QStringList lines = FilteredJournalRecords(stored, filter);
  // The view file is written before the lines are handed back, so the print, which reads that
  // file, shows the same records as the screen.
  if (!RewriteWholeFile(viewFsPath, JournalViewFileBytes(lines), write).Ok()) {
    read.FailedFile = viewFsPath;
    return read;
  }
  read.Ok = true;
  read.Lines = std::move(lines);
  return read;
}

std::optional<QStringList> ReadJournalViewFile(const QString& viewFsPath) {
  QFile file(viewFsPath);
  // Any open or read error gives nullopt; an empty file gives an empty list.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return JournalViewFileLines(bytes);
}

QString FileNotOpenedNotice(const QString& fsPath, const QString& consequence) {
  return QStringLiteral("Не удалось открыть файл ") + fsPath + LineBreak + consequence;
}

}  // namespace ostrel
