/*
 * Names and writes the day files under ArchiveRoot. DayFolder and DayFilesFor build Windows-style
 * paths "YYYY_MM\DD_MM\" from the day's UTC midnight, and MakeDayFolders creates the month folder,
 * then the day folder. Each writer stamps a line with the clock's "hh:mm:ss", encodes it and
 * appends it whole. The telegram journal goes to today's path in workstation.Files, the additional
 * information to the day of LastTickTime, and link lines to workstation.LinkLines.
 */
#include "forecaster/model/journals.h"

#include "forecaster/model/forecaster_workstation.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace prenta {

namespace {

// UTC midnight, so formatting yields the day's own date parts.
QDateTime AtMidnight(const QDate& day) { return QDateTime(day, QTime(0, 0), Qt::UTC); }

QString LongTime(const QDateTime& time) { return zv::FormatTime(time, u"hh:mm:ss"); }

}  // namespace

QString DayFolder(const WorkstationSettings& settings, const QDate& day) {
  const QDateTime at = AtMidnight(day);
  // The separators are backslashes; callers pass these paths through Folders.FsPath before opening
  // a file.
  return settings.ArchiveRoot + zv::FormatTime(at, u"YYYY_MM") + QLatin1Char('\\') + zv::FormatTime(at, u"DD_MM") +
         QLatin1Char('\\');
}

DayFiles DayFilesFor(const WorkstationSettings& settings, const QDate& day) {
  const QString folder = DayFolder(settings, day);
  const QString dd_mm = zv::FormatTime(AtMidnight(day), u"DD_MM");
  return {folder + QStringLiteral("GUR") + dd_mm + QStringLiteral(".GUR"),
          folder + QStringLiteral("NET") + dd_mm + QStringLiteral(".NET")};
}

std::optional<FolderFault> MakeDayFolders(const ForecasterWorkstation& workstation, const QDate& day) {
  const QString month = workstation.Settings.ArchiveRoot + zv::FormatTime(AtMidnight(day), u"YYYY_MM") +
                        QLatin1Char('\\');
  // The month folder comes first because the day folder lies inside it. The first failure stops
  // the work and names its folder, so after a month failure the day folder is not tried.
  if (const auto reason = zv::MakeOneFolder(workstation.Folders, month)) return FolderFault{month, *reason};
  const QString dayFolder = DayFolder(workstation.Settings, day);
  if (const auto reason = zv::MakeOneFolder(workstation.Folders, dayFolder)) return FolderFault{dayFolder, *reason};
  return std::nullopt;
}

QString LinkJournalLine(const QDateTime& time, const QString& text) {
  // No blank is put between the time and the text.
  return LongTime(time) + text + QStringLiteral("\r\n");
}

void WriteLinkJournal(ForecasterWorkstation& workstation, const QString& line) {
  workstation.LinkLines.Write(workstation.Files.LinkJournalPath, line);
}

bool AppendTelegramJournal(const ForecasterWorkstation& workstation, const QString& text,
                           const zv::WriteCall& write) {
  // The "=" closes the entry for TelegramJournalEntries, so text holding commas or line breaks
  // reads back as one entry.
  const QByteArray line = zv::ToCp1251(LongTime(workstation.Clock.Now()) + QLatin1Char(' ') + text +
                                       QStringLiteral("=\r\n"));
  const QString path = workstation.Folders.FsPath(workstation.Files.TelegramJournalPath);
  return zv::AppendWholeToFile(path, line, write).Ok();
}

bool AppendAdditionalInfo(const ForecasterWorkstation& workstation, const QString& text,
                          const zv::WriteCall& write) {
  // An empty text records the deletion; any other text gets one leading blank after the time.
  const QString shown = text.isEmpty() ? QStringLiteral(" Дополнительная информация удалена") : QLatin1Char(' ') + text;
  const QByteArray line = zv::ToCp1251(LongTime(workstation.Clock.Now()) + shown + QStringLiteral("\r\n"));
  // The file's day comes from LastTickTime when it is valid, while the stamped time is always the
  // clock's.
  const QDate day = workstation.LastTickTime.isValid() ? workstation.LastTickTime.date() : workstation.Clock.Now().date();
  const QString path = workstation.Folders.FsPath(DayFolder(workstation.Settings, day) +
                                                  QLatin1String(kAdditionalInfoFileName));
  return zv::AppendWholeToFile(path, line, write).Ok();
}

}  // namespace prenta
