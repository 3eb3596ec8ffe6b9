#pragma once
// The archive folder scheme: under ArchiveRoot (which ends with "\") one
// folder per month "YYYY_MM" and in it one folder per day "DD_MM"; every
// file of a day lives in its day folder, the month file in its month folder.
// Paths are Windows paths, as the settings give the root; the program's
// folders (zv::ProgramFolders) map them when a file is opened.
#include <QDateTime>
#include <QString>

#include "platform/paths.h"

namespace ostrel {

// ArchiveRoot & "YYYY_MM\" of the month of `day`.
QString MonthFolder(const QString& archiveRoot, const QDate& day);
// ArchiveRoot & "YYYY_MM\DD_MM\" of `day`.
QString DayFolder(const QString& archiveRoot, const QDate& day);
// "DD_MM" of `day`, as the day's file names carry it.
QString DayName(const QDate& day);

// Makes the month folder and the day folder of `day` where they are missing;
// existing folders are left as they are. False when a folder cannot be made.
bool MakeDayDir(const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& day);

}  // namespace ostrel
