#pragma once
// What the archive viewer "База." shows, as plain functions over the
// display: the seconds table of one hour (tab 0, "Таблицы 1час"), the work
// journal of one day (tab 1, "Журнал"), the steps and the calendar with
// their limits, and the journal's printout as pages of lines. The window
// (controller/window/f_view.h) paints what they return.
//
// - The table: 240 rows, one a quarter-minute slot of SecondsViewHour, and
//   41 columns (column 0 the slot's time, 1..40 members of the record, the
//   headings with the runway designators P of LeftCourse and Q of the
//   reciprocal). A past hour comes from its file; the hour the archive holds
//   (that of TickTime, or of the last frame when it moved on first) from
//   LiveHourTable up to ArchiveSlot, blank after it.
// - The journal: the day's journal unscrambled and cut after every "."
//   (an entry without a final "." runs on into the next; what follows the
//   last "." is not shown), written to the view file "111" in the program's
//   current folder (plain text, CR LF) and shown.
// - Steps of an hour or a day, and dates picked in the calendar, stay within
//   the current and the previous month (counted from today) and never pass
//   TickTime.
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "controller/model/hour_archive.h"

namespace kestan {

class ControllerDisplay;

// The tabs, and the index of the buttons of each.
enum class ViewerTab : int { SecondsTable = 0, Journal = 1 };

inline constexpr int kSecondsGridRows = 241;  // the heading row and 240 slots
inline constexpr int kSecondsGridColumns = 41;

// ---- The seconds table ----

struct SecondsGridColumn {
  QString Heading;     // one line, or two joined by a carriage return
  int WidthTwips = 0;  // 0: hidden; -1: the grid's default width
};
// The runway designators of the headings: " 25" for LeftCourse 250, " 07"
// for the reciprocal; " 00" reads " 36".
QString LeftDesignator(int leftCourse);
QString RightDesignator(int leftCourse);
// The 41 columns for `leftCourse` (SetupSecondsGrid).
std::vector<SecondsGridColumn> SecondsGridColumns(int leftCourse);

// "Значение метеорологических велечин с HHчас по HHчас DD.MM.YYYY".
QString SecondsTableTitle(const QDateTime& hour);

// The hour on show: its 240 records and, when its file could not be read
// whole, the notice that says so (the rows it lacks are blank).
struct SecondsTable {
  QString Title;
  std::array<SecondsArchiveRecord, kArchiveSlotsPerHour> Records;  // ViewerHourTable
  bool CurrentHour = false;
  QString Notice;
};
// FillSecondsGrid's data for SecondsViewHour.
SecondsTable SecondsTableOf(const ControllerDisplay& display);
// The texts of row r (1..240) of the grid: column 0 the slot's time, 1..40
// the record's members (the hidden columns empty). Zero characters of a
// blank record show as nothing.
std::array<QString, kSecondsGridColumns> SecondsGridRow(const QDateTime& hour, int row,
                                                        const SecondsArchiveRecord& record);

// ---- The journal ----

// The journal's view lines: its bytes unscrambled and cut after each ".".
QStringList WorkJournalLines(QByteArrayView scrambled);
// "Журнал работы за DD.MM.YYYYг."
QString JournalViewTitle(const QDate& day);
// The view file "111" in the program's current folder (a path of this file
// system).
QString JournalTextFilePath(const ControllerDisplay& display);

struct JournalShowing {
  bool Shown = false;  // false: nothing could be read (Failure says why)
  QString Title;
  QStringList Lines;
  QString MissingDayNotice;  // the day had no journal: today's is shown
  QString Failure;           // the notice of a file that could not be read or written
};
// ShowWorkJournal for JournalViewDay (moved to today when that day has no
// journal); writes the view file. A journal that cannot be read, or a view
// file that cannot be written, is tried a few times, then told.
JournalShowing ShowWorkJournal(ControllerDisplay& display);

// ---- Steps and the calendar ----

inline constexpr char16_t kArchiveSpanNotice[] = u"Архив хранит данные только текущего и прошедшего месяца";
inline constexpr char16_t kStepFutureNotice[] = u"Вы хотите вывести данные за срок который ещё не наступил";
inline constexpr char16_t kCalendarFutureNotice[] = u"Вы хотите вывести данные за срок, который еще не наступил";

struct ViewChange {
  bool Changed = false;  // the hour or the day moved: the tab is filled again
  QString Notice;        // refused: the notice to show
};
// The viewer opens on the hour and the day of TickTime, whatever an earlier
// opening stepped to.
void OpenArchiveViewOnNow(ControllerDisplay& display);
// ComChasMin (forward false) and ComChasPlus (forward true) of a tab.
ViewChange StepArchiveView(ControllerDisplay& display, ViewerTab tab, bool forward);
// A day chosen in the calendar on a tab: the hour from 00:00 of it, or its
// journal.
ViewChange ChooseArchiveViewDay(ControllerDisplay& display, ViewerTab tab, const QDate& day);

// ---- The journal's printout ----

inline constexpr int kPrintLinesFirstPage = 53;
inline constexpr int kPrintLinesLaterPages = 58;
inline constexpr int kPrintBreakAt = 90;
inline constexpr char16_t kPrintHeading[] = u"Система ЗОРВЕК";
// 42 blanks before the words, as the heading has always been printed.
QString PrintSubheading();
inline constexpr char16_t kPrintFailedNotice[] = u"Журнал на принтер не выведен.\rВозможно принтер не включен";

// The items of the view lines: each line cut at its commas, leading blanks
// of each item dropped.
QStringList JournalPrintItems(const QStringList& lines);
// The printed lines of an item: itself, or for 90 characters or more its
// part up to the last blank at or before position 90 and, after 15 blanks,
// the rest (cut at 90 when no blank lies there).
QStringList PrintedItemLines(const QString& item);

struct JournalPrintPage {
  int Number = 1;
  QStringList Lines;  // the items' lines, after the page's "Стр n" heading
};
// The pages of the printout: 53 lines on page 1, 58 on later pages. A
// journal that fills its last page exactly is followed by a page with the
// page heading only, as it has always been printed.
std::vector<JournalPrintPage> LayoutWorkJournalPrint(const QStringList& viewLines);

}  // namespace kestan
