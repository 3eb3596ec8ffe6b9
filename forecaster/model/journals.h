#pragma once
// The day files of the forecaster's workstation and their writers. Under
// ArchiveRoot each day has its folder "YYYY_MM\DD_MM\" holding:
//
// | file            | what                                                                  |
// |-----------------|-----------------------------------------------------------------------|
// | GURDD_MM.GUR    | telegram journal: "hh:mm:ss text=" CR LF per entry, plain cp1251; the |
// |                 | reports received and the TRENDs sent (an entry may hold line breaks)  |
// | NETDD_MM.NET    | link journal: "hh:mm:ss text" CR LF, scrambled (link_journal.h)       |
// | DopInf.Dat      | the observer's additional information: "hh:mm:ss text" CR LF, cp1251 |
//
// Every line is appended whole (platform/file_writing.h). The telegram
// journal and the additional information are written in the event that
// brings them; a line that cannot be written is reported to the caller.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

#include "platform/file_writing.h"

namespace prenta {

class ForecasterWorkstation;
struct DayFiles;
struct WorkstationSettings;

inline constexpr char kAdditionalInfoFileName[] = "DopInf.Dat";

// ArchiveRoot & "YYYY_MM\" & "DD_MM\" of a day.
QString DayFolder(const WorkstationSettings& settings, const QDate& day);
// The journals of a day.
DayFiles DayFilesFor(const WorkstationSettings& settings, const QDate& day);

// The month and day folders of a day, each made when it does not exist.
// The folder that could not be made and the system's reason.
struct FolderFault {
  QString Folder;  // the Windows path
  QString Reason;
};
std::optional<FolderFault> MakeDayFolders(const ForecasterWorkstation& workstation, const QDate& day);

// "hh:mm:ss" & text & CR LF: a line of the link journal.
QString LinkJournalLine(const QDateTime& time, const QString& text);
// Queues a line (time, text and CR LF as LinkJournalLine makes it) for
// today's link journal and writes what waits.
void WriteLinkJournal(ForecasterWorkstation& workstation, const QString& line);

// Appends "hh:mm:ss text=" CR LF to today's telegram journal; false when
// it could not be written.
bool AppendTelegramJournal(const ForecasterWorkstation& workstation, const QString& text,
                           const zv::WriteCall& write = zv::SystemWriteCall());

// Appends "hh:mm:ss text" CR LF (" Дополнительная информация удалена" for
// an empty text) to DopInf.Dat of the day of LastTickTime (so a line that
// comes after midnight before the first tick of the new day goes to the day
// before); false when it could not be written.
bool AppendAdditionalInfo(const ForecasterWorkstation& workstation, const QString& text,
                          const zv::WriteCall& write = zv::SystemWriteCall());

}  // namespace prenta
