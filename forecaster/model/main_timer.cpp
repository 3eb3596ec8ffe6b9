#include "forecaster/model/main_timer.h"

#include "platform/numtext.h"

#include <QFile>

namespace prenta {

namespace {

// The status line tells of archive faults once (the archives keep the once).
void ShowArchiveReport(const ArchiveReport& report, StatusLine& status, TickEffects& out) {
  if (report.StatusTexts.isEmpty()) return;
  ShowStatus(status, kColourRed, false, report.StatusTexts.join(QLatin1Char(' ')));
  out.StatusChanged = true;
}

// The hour, term, day and month steps of a new hour.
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
  if (newDay) {
    MakeDayFolders(folders, a.ArchiveRoot, now);
    a.TelegramJournalPath = TelegramJournalPathOf(a.ArchiveRoot, now);
    a.LinkJournalPath = LinkJournalPathOf(a.ArchiveRoot, now);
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

unsigned ConsoleColourRgb(int colour) {
  switch (colour) {
    case kColourGreen:
      return 0x00FF00;
    case kColourRed:
      return 0xFF0000;
    case kColourYellow:
      return 0xFFFF00;
    default:
      return 0xC0C0C0;
  }
}

int ShowStatus(StatusLine& status, int colour, bool beep, const QString& text) {
  status.Colour = colour;
  status.Text = text;
  return beep ? kStatusBeeps : 0;
}

void NoteFrameAccepted(MainTimerState& timer, ForecasterArchives& archives, const QDateTime& now,
                       const ReceivedValuesRecord& values) {
  timer.LastReceptionTime = now;
  timer.ObserverLinkUp = true;
  archives.ReceivedValues = values;
  archives.ValuesFresh = true;
}

QString LinkLossStatusText(const QDateTime& lastFrame) {
  // The "c" of "cвязь" and the word "c" are Latin letters, as the journals
  // have always had them.
  return zv::FormatTime(lastFrame, u"hh:mm:ss") + QStringLiteral(" Потеряна cвязь c АРМ наблюдателя,") +
         QStringLiteral(" отображаются последние данные");
}

QString LinkLossJournalLine(const QDateTime& lastFrame) {
  return LinkLossStatusText(lastFrame) + QStringLiteral(".\r\n");
}

TickEffects OnTimer1(MainTimerState& timer, ForecasterArchives& a, StatusLine& status,
                     const zv::ProgramFolders& folders, const QDateTime& now) {
  TickEffects out;
  timer.LastTickTime = now;
  const QDateTime prev = timer.PrevTickTime.isValid() ? timer.PrevTickTime : now;
  const QDate day = now.date();
  const QDate prevDay = prev.date();
  out.NewMonth = day.month() != prevDay.month() || day.year() != prevDay.year();
  out.NewDay = day.day() != prevDay.day() || out.NewMonth;
  out.NewMinute = now.time().minute() != prev.time().minute() || out.NewDay;
  ArchiveReport report;
  if (out.NewMinute) {
    RetryPendingWrites(a, folders);
    const int minute = now.time().minute();
    if ((minute == 25 || minute == 55) && timer.ObserverLinkUp) {
      out.PlayWav = QString::fromUtf16(kReminderWav);
      out.Beeps += ShowStatus(status, kColourYellow, true, QStringLiteral("Уточните текущий TREND"));
      out.StatusChanged = true;
      out.ShowTelegramsTab = true;
    }
    out.NewHour = now.time().hour() != prev.time().hour() || out.NewDay;
    if (out.NewHour) {
      NewHourSteps(a, folders, prev, now, out.NewDay, out.NewMonth, report);
      out.RedrawLiveDayGraph = true;
    }
    a.TermMinuteSlot = TermMinuteSlotOf(now);
    ReceivedValuesRecord minute_values = a.ReceivedValues;
    // No frame since the start or the loss: the minute is a gap, not the
    // last values again.
    if (!a.ValuesFresh) minute_values.QfeHpa1 = 0;
    a.TermMinutes[static_cast<std::size_t>(a.TermMinuteSlot)] = minute_values;
    out.RedrawLiveTermGraph = true;
  }
  timer.PrevTickTime = now;
  ShowArchiveReport(report, status, out);

  // Any silence above a minute is a loss, however late the tick that sees it.
  if (timer.LastReceptionTime.isValid() && timer.LastReceptionTime.msecsTo(now) > kLinkSilenceMs) {
    out.LinkLost = true;
    out.Beeps += kStatusBeeps;
    status.Colour = kColourRed;
    status.Text = LinkLossStatusText(timer.LastReceptionTime);
    out.StatusChanged = true;
    timer.ObserverLinkUp = false;
    out.LinkJournalLine = LinkLossJournalLine(timer.LastReceptionTime);
    timer.LastReceptionTime = QDateTime();
    a.ValuesFresh = false;
    out.ReopenPort = true;
  }
  out.DaTime = QLatin1Char(' ') + zv::FormatTime(now, u"dd.mm.yyyy  hh:mm:ss");
  return out;
}

}  // namespace prenta
