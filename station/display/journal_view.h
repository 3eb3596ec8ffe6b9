#pragma once
// The journal view of the main window ("Журнал"): the operator journal of
// one day (JournalViewDate), unscrambled, cut into records at each "=", the
// records the chosen filter keeps written as plain lines to the view file
// "111" in the working folder (cp1251, CR LF after each line) and shown.
// The journal print prints that file, so the printout is the view.
//
// Filters (the options Optgurn), tested anywhere in the record, its time
// included, without regard to letter case:
//   0 "Все записи"                 "Журнал работы за "   every record
//   1 "Только телеграммы"          "Метеосообщения за "  METAR, SPECI, AAXX, MET REPORT
//   2 "Сообщения о неисправностях" "Неисправности за "   Потеряна, Восстановлена, Неисправность
// A record not closed yet (bytes after the last "=") is not shown.
//
// A day without a journal file is told ("Нет журнала работы системы за
// указанную дату" / "Будет выводиться журнал за текущие сутки") and today's
// journal is shown instead, JournalViewDate moved to today. Today's journal
// not written yet shows an empty view. A file that exists but cannot be
// opened, and a view file that cannot be written, are reported to the
// caller, which tries again a few times and then tells the observer.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "station/model/file_writing.h"

namespace ostrel {

class Station;

enum class JournalFilter { All = 0, Telegrams = 1, Faults = 2 };

bool JournalFilterKeeps(JournalFilter filter, const QString& record);

// The filter's title prefix & (date + 0.01 day) as "DD.MM.YYYYг.".
QString JournalTitle(JournalFilter filter, const QDateTime& date);

// The records of a journal's stored (scrambled) bytes that `filter` keeps,
// each with its closing "=".
QStringList FilteredJournalRecords(const QByteArray& stored, JournalFilter filter);

// The view file's bytes: each line in cp1251 followed by CR LF.
QByteArray JournalViewFileBytes(const QStringList& lines);
// The lines of a view file's bytes.
QStringList JournalViewFileLines(const QByteArray& bytes);

// The Windows path of the view file: WorkFolder & "111".
QString JournalViewFilePath(const Station& station);

QString MissingJournalNotice();

// Steps of the view that are done once: the journal file of
// JournalViewDate (Windows path); when there is none, the notice and
// today's journal, JournalViewDate moved to today's midnight.
QString JournalViewPathOf(Station& station);

// One try at reading the journal and writing the view file.
struct JournalViewRead {
  bool Ok = false;
  QStringList Lines;   // the records kept, when Ok
  QString FailedFile;  // the file-system path that could not be opened or written
};
JournalViewRead ReadJournalView(const QString& journalFsPath, const QString& viewFsPath, JournalFilter filter,
                                const WriteCall& write);

// The lines of the view file for the print; nothing when it cannot be read.
std::optional<QStringList> ReadJournalViewFile(const QString& viewFsPath);

// The notice after the last try: "Не удалось открыть файл " & path & what
// was not done.
QString FileNotOpenedNotice(const QString& fsPath, const QString& consequence);

}  // namespace ostrel
