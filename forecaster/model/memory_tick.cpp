#include "forecaster/model/memory_tick.h"

#include "platform/numtext.h"

#include <QFile>

namespace prenta {

namespace {

// The hour, term and month steps of a new hour.
void NewHourSteps(ForecasterArchives& a, const zv::ProgramFolders& folders, const QDateTime& prev,
                  const QDateTime& now, bool newDay, bool newMonth, ArchiveReport& report) {
  a.MonthHourSlot = MonthHourSlotOf(prev);
  WriteHourRecord(a, folders, report);
  a.MonthHourSlot = MonthHourSlotOf(now);
  if (now.time().hour() % 3 == 0 || newDay) {
    WriteTermArchive(a, folders, report);
    // Named by the term's start, the name the archive graph reads back.
    a.TermArchivePath = TermFilePath(a.ArchiveRoot, TermStartOf(now));
  }
  if (newMonth) {
    a.PrevHourFilePath = a.HourFilePath;
    a.PrevMonthHours = a.MonthHours;
    a.HourFilePath = MonthFilePath(a.ArchiveRoot, now);
    if (!folders.PathExists(a.HourFilePath)) CreateMonthTable(a, folders, now, report);
    a.MonthHours = BlankMonthTable();
    QFile file(folders.FsPath(a.HourFilePath));
    if (file.open(QIODevice::ReadOnly)) {
      MonthFileContents month = ReadMonthFile(file.readAll());
      a.MonthHours = std::move(month.Hours);
      if (!month.Whole) report.Add(ArchiveDamagedText(a.HourFilePath));
    }
    a.MonthHourSlot = MonthHourSlotOf(now);
  }
}

}  // namespace

uint32_t ConsoleColourBgr(int colour) {
  switch (colour) {
    case kConsoleGreen:
      return 0x00FF00;
    case kConsoleRed:
      return 0x0000FF;
    case kConsoleYellow:
      return 0x00FFFF;
    default:
      return 0xC0C0C0;
  }
}

void StoreReceivedValues(ForecasterArchives& archives, const ReceivedValuesRecord& values) {
  archives.ReceivedValues = values;
  archives.ValuesFresh = true;
}

QString LinkLossStatusText(const QDateTime& lastFrame) {
  // The "c" of "cвязь" and the word "c" are Latin letters, as the journals
  // have always had them.
  return zv::FormatTime(lastFrame, u"hh:mm:ss") + QStringLiteral(" Потеряна cвязь c АРМ наблюдателя,") +
         QStringLiteral(" отображаются последние данные");
}

QString LinkLossJournalText(const QDateTime& lastFrame) { return LinkLossStatusText(lastFrame) + QLatin1Char('.'); }

MemoryTickEffects TickMemory(ForecasterArchives& a, const zv::ProgramFolders& folders, const QDateTime& prevTick,
                             const QDateTime& now, QDateTime& lastReceptionTime, bool& observerLinkUp) {
  MemoryTickEffects out;
  const QDateTime prev = prevTick.isValid() ? prevTick : now;
  const QDate day = now.date();
  const QDate prevDay = prev.date();
  out.NewMonth = day.month() != prevDay.month() || day.year() != prevDay.year();
  out.NewDay = day.day() != prevDay.day() || out.NewMonth;
  out.NewMinute = now.time().minute() != prev.time().minute() || out.NewDay;
  ArchiveReport report;
  if (out.NewMinute) {
    RetryPendingWrites(a, folders);
    const int minute = now.time().minute();
    if ((minute == 25 || minute == 55) && observerLinkUp) {
      out.PlayWav = QString::fromUtf16(kReminderWav);
      out.Beeps += kStatusBeeps;
      out.Status = StatusChange{kConsoleYellow, QStringLiteral("Уточните текущий TREND")};
      out.ShowTelegramsTab = true;
    }
    out.NewHour = now.time().hour() != prev.time().hour() || out.NewDay;
    if (out.NewHour) {
      NewHourSteps(a, folders, prev, now, out.NewDay, out.NewMonth, report);
      out.RedrawLiveDayGraph = true;
    }
    a.TermMinuteSlot = TermMinuteSlotOf(now);
    ReceivedValuesRecord minuteValues = a.ReceivedValues;
    // No frame since the start or the loss: the minute is a gap, not the
    // last values again.
    if (!a.ValuesFresh) minuteValues = ReceivedValuesRecord{};
    a.TermMinutes[static_cast<std::size_t>(a.TermMinuteSlot)] = minuteValues;
    // On disk at once: a program killed later keeps this minute.
    WriteTermMinute(a, folders, report);
    out.RedrawLiveTermGraph = true;
  }
  // The archives' faults, told once (the archives keep the once).
  if (!report.StatusTexts.isEmpty()) out.Status = StatusChange{kConsoleRed, report.StatusTexts.join(QLatin1Char(' '))};

  // Any silence above a minute is a loss, however late the tick that sees it.
  if (lastReceptionTime.isValid() && lastReceptionTime.msecsTo(now) > kLinkSilenceMs) {
    out.LinkLost = true;
    out.Beeps += kStatusBeeps;
    out.Status = StatusChange{kConsoleRed, LinkLossStatusText(lastReceptionTime)};
    observerLinkUp = false;
    out.LinkJournalLine = LinkLossJournalText(lastReceptionTime);
    lastReceptionTime = QDateTime();
    a.ValuesFresh = false;
    out.ReopenPort = true;
  }
  return out;
}

}  // namespace prenta
