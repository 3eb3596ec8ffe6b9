/*
 * Builds what the archive viewer shows from the display's state. For one hour it gives the seconds
 * grid's columns, title and rows, read from the in-memory hour, a pending hour file or the file on
 * disk. For one day it gives the work journal, unscrambled, cut into lines and copied to a
 * plain-text view file. It also gives the hour and day steps with their limits, and the journal's
 * printout as items, wrapped lines and pages. SecondsViewHour and JournalViewDay on the display
 * are the shared state: the step, calendar and opening functions set them, and the table and
 * journal functions read them.
 */
#include "controller/model/archive_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "common/notice_text.h"
#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "platform/codepage.h"
#include "platform/file_writing.h"
#include "platform/numtext.h"
#include "platform/scramble.h"

namespace kestan {

namespace {

using F = ArchiveField;

// Tries for a file the viewer cannot open or write.
constexpr int kViewerFileTries = 3;

// Grid column -> the member it shows; Count for the hidden empty columns
// (column 0, the time, is not a member).
constexpr std::array<ArchiveField, kSecondsGridColumns> kColumnFields{
    F::Count,       F::CourseInUse,  F::WindDir1,     F::WindMean1,    F::WindMax1,   F::Count,
    F::CrossWind1,  F::Count,        F::AlongWind1,   F::WindDir2,     F::WindMean2,  F::WindMax2,
    F::Count,       F::CrossWind2,   F::Count,        F::AlongWind2,   F::MorLeft,    F::MorMiddle,
    F::MorRight,    F::RvrLeft,      F::RvrMiddle,    F::RvrRight,     F::Weather,    F::CloudMain,
    F::CloudBase1,  F::Count,        F::CloudBase2,   F::LayerText2,   F::LayerBase2, F::LayerText3,
    F::LayerBase3,  F::Temperature,  F::DewPoint,     F::Humidity,     F::Qnh,        F::Qfe1,
    F::Qfe2,        F::SectorStart1, F::SectorEnd1,   F::SectorStart2, F::SectorEnd2,
};

// Formats the course in tens of degrees with two digits: course 250 gives 25.0 and so " 25";
// course 0 gives " 00", which is shown as " 36" instead.
QString Designator(int course) {
  const QString d = QLatin1Char(' ') + zv::FormatNumber(course / 10.0, u"00");
  return d == QStringLiteral(" 00") ? QStringLiteral(" 36") : d;
}

QString TwoLines(const QString& first, const QString& second) { return first + zv::LineBreak + second; }

// Midnight of the day as a UTC date-time, so chosen or stepped days compare with TickTime and the
// span start as times.
QDateTime AtMidnight(const QDate& day) { return QDateTime(day, QTime(0, 0), Qt::UTC); }

// 00:00 of the first day of the month before today's.
QDateTime ArchiveSpanStart(const ControllerDisplay& display) {
  // Today comes from the program clock, not from TickTime: on 15 March the span starts at 00:00 of
  // 1 February, and in January addMonths reaches back to 1 December of the year before.
  const QDate today = display.Clock.Now().date();
  return AtMidnight(QDate(today.year(), today.month(), 1).addMonths(-1));
}

// The hour (tab 0) or the day (tab 1) on show becomes `to`.
ViewChange PutOnShow(ControllerDisplay& display, ViewerTab tab, const QDateTime& to) {
  if (tab == ViewerTab::SecondsTable) {
    display.SecondsViewHour = to;
  } else {
    display.JournalViewDay = to.date();
  }
  // Moving always succeeds here; the callers check the limits first, and the empty notice means
  // nothing is shown.
  return {true, {}};
}

}  // namespace

QString LeftDesignator(int leftCourse) { return Designator(leftCourse); }
// The reciprocal course: LeftCourse 250 gives (250 + 180) % 360 = 70 and so " 07".
QString RightDesignator(int leftCourse) { return Designator((leftCourse + 180) % 360); }

// The entries follow the column order of kColumnFields; the hidden columns (width 0) are those
// that have no member there, so the two lists change together.
std::vector<SecondsGridColumn> SecondsGridColumns(int leftCourse) {
  const QString p = LeftDesignator(leftCourse);
  const QString q = RightDesignator(leftCourse);
  const QString mid = QStringLiteral("сер");
  const QString layer2 = QStringLiteral("Слой 2");
  const QString layer3 = QStringLiteral("Слой 3");
  const auto two = TwoLines;
  return {
      {QString(), 700},
      {QStringLiteral("Курс"), 500},
      {two(QStringLiteral("ddd"), p), 500},
      {two(QStringLiteral("ff"), p), 500},
      {two(QStringLiteral("ffm"), p), 500},
      {two(QStringLiteral("cv"), p), 0},
      {two(QStringLiteral("cvm"), p), 500},
      {QString(), 0},
      {two(QStringLiteral("vvm"), p), 550},
      {two(QStringLiteral("ddd"), q), 500},
      {two(QStringLiteral("ff"), q), 500},
      {two(QStringLiteral("ffm"), q), 500},
      {two(QStringLiteral("cv"), q), 0},
      {two(QStringLiteral("cvm"), q), 500},
      {QString(), 0},
      {two(QStringLiteral("vvm"), q), 550},
      {two(QStringLiteral("МДВ"), p), 700},
      {two(QStringLiteral("МДВ"), mid), 800},
      {two(QStringLiteral("МДВ"), q), 700},
      {two(QStringLiteral("RVR"), p), 800},
      {two(QStringLiteral("RVR"), mid), 800},
      {two(QStringLiteral("RVR"), q), 800},
      {QStringLiteral("Явления"), 2000},
      {QStringLiteral("Облака"), 800},
      {two(QStringLiteral("ВНГО"), p), 700},
      {QString(), 0},
      {two(QStringLiteral("ВНГО"), q), 700},
      {two(QStringLiteral("Облака"), layer2), 700},
      {two(QStringLiteral("ВНГО"), layer2), 700},
      {two(QStringLiteral("Облака"), layer3), 700},
      {two(QStringLiteral("ВНГО"), layer3), 700},
      {QStringLiteral("T°C"), 700},
      {two(QStringLiteral("Td"), QStringLiteral("°C")), 700},
      {QStringLiteral("f%"), 700},
      {QStringLiteral("QNH"), 700},
      {two(QStringLiteral("QFE"), p), 700},
      {two(QStringLiteral("QFE"), q), 700},
      {two(QStringLiteral("Sec_нач"), p), -1},
      {two(QStringLiteral("Sec_кон"), p), -1},
      {two(QStringLiteral("Sec_нач"), q), -1},
      {two(QStringLiteral("Sec_кон"), q), -1},
  };
}

// Example: an hour starting at 23:00 gives "с 23час по 00час" followed by the date of 23:00, the
// starting hour's day.
QString SecondsTableTitle(const QDateTime& hour) {
  // "велечин" as it has always been spelt on this title.
  return QStringLiteral("Значение метеорологических велечин с ") + zv::FormatTime(hour, u"HHчас") +
         QStringLiteral(" по ") + zv::FormatTime(hour.addSecs(3600), u"HHчас ") + zv::FormatTime(hour, u"DD.MM.YYYY");
}

// Both tabs are reset together, so the table shows the hour of TickTime and the journal its day.
void OpenArchiveViewOnNow(ControllerDisplay& display) {
  display.SecondsViewHour = HourStartOf(display.TickTime);
  display.JournalViewDay = display.TickTime.date();
}

SecondsTable SecondsTableOf(const ControllerDisplay& display) {
  SecondsTable out;
  const QDateTime hour = display.SecondsViewHour;
  out.Title = SecondsTableTitle(hour);
  const HourArchive& archive = display.Archive;
  // The hour the archive holds in memory (a frame may move it on just before
  // the tick does).
  out.CurrentHour = (archive.HourStart.isValid() ? archive.HourStart : HourStartOf(display.TickTime)) == hour;
  // Slots after ArchiveSlot stay default records, the blank rows of the rest of the hour; a
  // negative ArchiveSlot copies none.
  if (out.CurrentHour) {
    // From memory, up to the slot filed last.
    for (int i = 0; i < kArchiveSlotsPerHour && i <= archive.ArchiveSlot; ++i) {
      out.Records[static_cast<std::size_t>(i)] = archive.LiveHourTable[static_cast<std::size_t>(i)];
    }
    return out;
  }
  // A past hour still waiting for its file (a full disk) is in memory.
  const QString windowsPath = HourArchivePathFor(display, hour);
  for (const PendingHourFile& waiting : archive.PendingHours) {
    if (waiting.Path.compare(windowsPath, Qt::CaseInsensitive) != 0) continue;
    out.Records = ReadHourFile(waiting.Bytes).Records;
    return out;
  }
  // Otherwise the hour is read from disk, its path first turned into this file system's form.
  const QString path = display.Folders.FsPath(windowsPath);
  const HourFileLoad load = LoadHourFile(path);
  // A missing file gives no notice: all 240 rows stay blank.
  if (!load.Exists) return out;
  if (!load.Read) {
    out.Notice = QStringLiteral("Не удалось открыть файл архива ") + QDir::toNativeSeparators(path) +
                 QStringLiteral(": ") + load.Error + zv::LineBreak + QStringLiteral("Строки этого часа показаны пустыми");
    return out;
  }
  out.Records = load.Reading.Records;
  // A partly readable file keeps the records it yielded; RecordsRead says how many of the 240 were
  // whole.
  if (!load.Reading.Whole) {
    out.Notice = QStringLiteral("Файл архива ") + QDir::toNativeSeparators(path) +
                 QStringLiteral(" повреждён: целых записей в нём %1 из 240").arg(load.Reading.RecordsRead) +
                 zv::LineBreak + QStringLiteral("Недостающие записи показаны пустыми строками");
  }
  return out;
}

std::array<QString, kSecondsGridColumns> SecondsGridRow(const QDateTime& hour, int row,
                                                        const SecondsArchiveRecord& record) {
  std::array<QString, kSecondsGridColumns> cells;
  // Row r shows hour + (r - 1) × 15 s, so row 1 reads HH:00:00, row 5 HH:01:00 and row 240
  // HH:59:45.
  cells[0] = zv::FormatTime(hour.addSecs(qint64{row - 1} * 15), u"HH:NN:SS");
  for (int column = 1; column < kSecondsGridColumns; ++column) {
    const ArchiveField field = kColumnFields[static_cast<std::size_t>(column)];
    // Hidden columns have no member and keep empty strings.
    if (field == ArchiveField::Count) continue;
    QString text = record.Field(field);
    // Blank records hold zero characters; removing them makes the cell look empty.
    text.remove(QChar(0));
    cells[static_cast<std::size_t>(column)] = text;
  }
  return cells;
}

QStringList WorkJournalLines(QByteArrayView scrambled) {
  QStringList lines;
  // The bytes are unscrambled with the journal's key first, and only then decoded from code page
  // 1251.
  const QString text = zv::FromCp1251(zv::Scrambled(scrambled.toByteArray(), zv::kJournalXor));
  qsizetype start = 0;
  // Each line ends at and includes its ".", so "A. B." gives "A." and " B." with the leading blank
  // kept; text after the last "." never becomes a line.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('.')) continue;
    lines << text.mid(start, i + 1 - start);
    start = i + 1;
  }
  return lines;
}

QString JournalViewTitle(const QDate& day) {
  return QStringLiteral("Журнал работы за ") + zv::FormatTime(AtMidnight(day), u"DD.MM.YYYYг.");
}

QString JournalTextFilePath(const ControllerDisplay& display) {
  return QDir(display.Folders.Home).filePath(QStringLiteral("111"));
}

JournalShowing ShowWorkJournal(ControllerDisplay& display) {
  JournalShowing out;
  QString windowsPath = JournalPathFor(display, display.JournalViewDay);
  // When the chosen day has no file, the view falls back to today's journal path and moves
  // JournalViewDay to TickTime's day, so the title and later steps follow that fallback.
  if (!QFileInfo::exists(display.Folders.FsPath(windowsPath))) {
    out.MissingDayNotice = QStringLiteral("Нет журнала работы системы за указанную дату") + zv::LineBreak +
                           QStringLiteral("Будет выводиться журнал за текущие сутки");
    windowsPath = display.JournalPath;
    display.JournalViewDay = display.TickTime.date();
  }
  out.Title = JournalViewTitle(display.JournalViewDay);
  const QString path = display.Folders.FsPath(windowsPath);
  QByteArray bytes;
  // A journal that does not exist at all gives no bytes and so no lines, yet Shown is set and an
  // empty view file is written.
  if (QFileInfo::exists(path)) {
    QString error;
    const auto read = ReadFileTrying(path, kViewerFileTries, -1, error);
    // A read that still fails after the tries leaves Shown false and writes no view file.
    if (!read) {
      out.Failure = QStringLiteral("Не удалось открыть файл ") + QDir::toNativeSeparators(path) +
                    QStringLiteral(": ") + error + zv::LineBreak + QStringLiteral("Журнал не выведен");
      return out;
    }
    bytes = *read;
  }
  out.Lines = WorkJournalLines(bytes);
  out.Shown = true;

  // The view file: the lines as shown, plain text.
  QByteArray text;
  // The view file holds the same lines encoded back to code page 1251, each ended by CR LF.
  for (const QString& line : out.Lines) text += zv::ToCp1251(line) + "\r\n";
  const QString viewFile = JournalTextFilePath(display);
  zv::WriteOutcome written;
  // The whole file is rewritten on each try, up to kViewerFileTries times; a last failure is told
  // through Failure while the lines are still shown.
  for (int attempt = 0; attempt < kViewerFileTries; ++attempt) {
    written = zv::RewriteWholeFile(viewFile, text, zv::SystemWriteCall());
    if (written.Ok()) break;
  }
  if (!written.Ok()) {
    out.Failure = QStringLiteral("Не удалось записать файл ") + QDir::toNativeSeparators(viewFile) +
                  QStringLiteral(": ") + zv::OsErrorText(written.OsError);
  }
  return out;
}

ViewChange StepArchiveView(ControllerDisplay& display, ViewerTab tab, bool forward) {
  // The table steps one hour; the journal steps one day, compared at that day's midnight.
  const QDateTime to = tab == ViewerTab::SecondsTable
                           ? display.SecondsViewHour.addSecs(forward ? 3600 : -3600)
                           : AtMidnight(display.JournalViewDay.addDays(forward ? 1 : -1));
  // The back step tests only the lower limit, the forward step the upper.
  if (!forward && to < ArchiveSpanStart(display)) return {false, QString::fromUtf16(kArchiveSpanNotice)};
  // Example: with SecondsViewHour 10:00 and TickTime 10:30, a forward step gives 11:00, later than
  // TickTime, and is refused; a day forward from today lands on tomorrow's midnight and is refused
  // too.
  if (forward && to > display.TickTime) return {false, QString::fromUtf16(kStepFutureNotice)};
  return PutOnShow(display, tab, to);
}

// Unlike a step, a chosen day is checked against both limits; on the table tab it shows the hour
// from 00:00 of that day.
ViewChange ChooseArchiveViewDay(ControllerDisplay& display, ViewerTab tab, const QDate& day) {
  const QDateTime to = AtMidnight(day);
  if (to < ArchiveSpanStart(display)) return {false, QString::fromUtf16(kArchiveSpanNotice)};
  if (to > display.TickTime) return {false, QString::fromUtf16(kCalendarFutureNotice)};
  return PutOnShow(display, tab, to);
}

QString PrintSubheading() { return QString(42, QLatin1Char(' ')) + QStringLiteral("АРМ диспетчера аэродрома"); }

// Empty pieces, such as the one after a trailing comma, stay as empty items, and trailing blanks
// are not trimmed.
QStringList JournalPrintItems(const QStringList& lines) {
  QStringList items;
  for (const QString& line : lines) {
    for (const QString& piece : line.split(QLatin1Char(','))) {
      qsizetype lead = 0;
      while (lead < piece.size() && piece[lead] == QLatin1Char(' ')) ++lead;
      items << piece.mid(lead);
    }
  }
  return items;
}

QStringList PrintedItemLines(const QString& item) {
  // Only items of 90 characters or more are cut, and the part after the cut is not cut again,
  // however long it is.
  if (item.size() < kPrintBreakAt) return {item};
  // The last blank at or before position 90 (counted from 1).
  const qsizetype blank = item.lastIndexOf(QLatin1Char(' '), kPrintBreakAt - 1);
  // The search runs back from index 89 and the found blank stays at the end of the first line: a
  // blank at index 80 gives a first line of 81 characters.
  const qsizetype cut = blank >= 0 ? blank + 1 : kPrintBreakAt;
  return {item.left(cut), QString(15, QLatin1Char(' ')) + item.mid(cut)};
}

std::vector<JournalPrintPage> LayoutWorkJournalPrint(const QStringList& viewLines) {
  const QStringList items = JournalPrintItems(viewLines);
  std::vector<JournalPrintPage> pages;
  qsizetype next = 0;
  int page = 1;
  while (page != 0) {
    JournalPrintPage out;
    out.Number = page;
    // left counts the lines still free on this page.
    int left = page == 1 ? kPrintLinesFirstPage : kPrintLinesLaterPages;
    while (next < items.size()) {
      const QStringList lines = PrintedItemLines(items[next++]);
      out.Lines << lines;
      // A two-line item on the last free line drives left to -1, so a page can hold one line more
      // than its limit.
      left -= static_cast<int>(lines.size());
      if (left < 1) break;  // a new page
    }
    // Each pass stores one page, even an empty one: an empty journal gives page 1 alone, and a
    // page left at 0 or below when the items run out is followed by a page with no lines.
    pages.push_back(std::move(out));
    // Lines left: the journal ended on this page.
    page = left > 0 ? 0 : page + 1;
  }
  return pages;
}

}  // namespace kestan
