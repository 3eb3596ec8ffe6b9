/*
 * Builds the archive's month and day folder paths as text and creates them on disk through
 * zv::ProgramFolders. MonthFolder and DayFolder only concatenate, so the root must already end
 * with a separator. MakeDayDir creates the month folder before the day folder inside it.
 */
#include "station/model/archive_folders.h"

#include "platform/paths.h"

namespace ostrel {

namespace {

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

QString MonthFolder(const QString& archiveRoot, const QDate& day) {
  // The year is padded to four digits and the month to two, so year 987, month 3 under root R
  // gives "R0987_03\".
  return archiveRoot + QString::number(day.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('_') +
         TwoDigits(day.month()) + QLatin1Char('\\');
}

QString DayFolder(const QString& archiveRoot, const QDate& day) {
  return MonthFolder(archiveRoot, day) + DayName(day) + QLatin1Char('\\');
}

// The day comes before the month: day 5 of month 11 gives "05_11".
QString DayName(const QDate& day) { return TwoDigits(day.day()) + QLatin1Char('_') + TwoDigits(day.month()); }

bool MakeDayDir(const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& day) {
  const QString month = MonthFolder(archiveRoot, day.date());
  // The month folder comes first because the day folder lives inside it; a folder already present
  // is not made again.
  if (!folders.PathExists(month) && !folders.MakeFolders(month)) return false;
  const QString dayFolder = DayFolder(archiveRoot, day.date());
  if (!folders.PathExists(dayFolder) && !folders.MakeFolders(dayFolder)) return false;
  return true;
}

}  // namespace ostrel
