#include "controller/model/clock_tick.h"

#include "controller/model/controller_display.h"
#include "controller/model/hour_archive.h"
#include "controller/model/work_settings.h"
#include "platform/numtext.h"

namespace kestan {

namespace {

// The quarter-minute a time lies in (its count since the epoch).
qint64 QuarterMinute(const QDateTime& t) { return t.toSecsSinceEpoch() / 15; }

// Makes the folders and reopens the port that an earlier tick could not;
// each fault is reported once, when it first appears.
void RetryPending(ControllerDisplay& display, const QDateTime& now, TickEffects& out) {
  TickState& state = display.Tick;
  if (state.FoldersPending) {
    if (const auto fault = MakeDayFolders(display, now.date())) {
      if (!state.FolderFaultReported) {
        out.NewFaults << QStringLiteral("the archive folder %1 cannot be made: %2").arg(fault->Folder, fault->Reason);
        state.FolderFaultReported = true;
      }
    } else {
      state.FoldersPending = false;
      state.FolderFaultReported = false;
    }
  }
  if (state.PortPending) {
    if (display.Commer.Reopen()) {
      state.PortPending = false;
      state.PortFaultReported = false;
    } else if (!state.PortFaultReported) {
      out.NewFaults << QStringLiteral("the observer's line %1 (%2) cannot be opened again: %3")
                           .arg(display.Commer.PortName(), display.Commer.Device(), display.Commer.LastError());
      state.PortFaultReported = true;
    }
  }
}

// Archive records still waiting for their file: tried again while retries
// are left; the first failure reported once, until a write goes through.
// The journal tells once that the hour's records cannot be written, and
// again once they are.
void RetryArchive(ControllerDisplay& display, const QDateTime& now, TickEffects& out) {
  TickState& state = display.Tick;
  HourArchive& archive = display.Archive;
  const auto written = [&] {
    state.ArchiveFaultReported = false;
    if (archive.FaultJournalled) display.Journal(ArchiveWrittenEntry(now, archive.HourStart));
    archive.FaultJournalled = false;
  };
  if (archive.Unwritten.none()) {
    written();
    return;
  }
  if (state.ArchiveRetriesLeft > 0) {
    --state.ArchiveRetriesLeft;
    if (WriteUnwrittenRecords(display)) {
      written();
      return;
    }
  }
  if (!state.ArchiveFaultReported) {
    out.NewFaults << QStringLiteral("the hour archive cannot be written (%1); its records wait in memory for the "
                                    "next frame")
                         .arg(archive.LastError);
    state.ArchiveFaultReported = true;
  }
  if (!archive.FaultJournalled) {
    display.Journal(ArchiveNotWrittenEntry(now, archive.HourStart));
    archive.FaultJournalled = true;
  }
}

// Past hours whose file could not be written when they ended: the journal
// tells of each once; every quarter-minute each is tried whole again, and
// the journal tells of it once written.
void RetryPendingHours(ControllerDisplay& display, const QDateTime& now, bool newQuarter) {
  HourArchive& archive = display.Archive;
  for (PendingHourFile& hour : archive.PendingHours) {
    if (hour.Journalled) continue;
    display.Journal(ArchiveNotWrittenEntry(now, hour.HourStart));
    hour.Journalled = true;
  }
  if (!newQuarter || archive.PendingHours.empty()) return;
  for (const PendingHourFile& hour : WritePendingHours(display)) {
    display.Journal(ArchiveWrittenEntry(now, hour.HourStart));
  }
}

}  // namespace

QString DayFilePath(const ControllerDisplay& display, const QDateTime& time, const QString& name) {
  return display.Settings.ArchiveRoot + zv::FormatTime(time, u"YYYY_MM") + QLatin1Char('\\') +
         zv::FormatTime(time, u"DD_MM") + QLatin1Char('\\') + name;
}

QString JournalPathFor(const ControllerDisplay& display, const QDate& day) {
  const QDateTime at(day, QTime(0, 0), Qt::UTC);
  return DayFilePath(display, at, QStringLiteral("NET") + zv::FormatTime(at, u"DD_MM") + QStringLiteral(".NET"));
}

QString LinkLossNotice(const QDateTime& lastFrame) {
  return QStringLiteral("Связь потеряна в ") + zv::FormatTime(lastFrame, u"hh:mm:ss") +
         QStringLiteral(" Отображаются последние полученные данные");
}

QString LinkLossEntry(const QDateTime& lastFrame) {
  return zv::FormatTime(lastFrame, u"hh:mm:ss") + QStringLiteral(" Потеряна cвязь c АРМ наблюдателя,") +
         QStringLiteral(" отображаются последние данные.");
}

QString NewDayEntry(const QDateTime& now) {
  // No final ".": kept, the journal viewer runs it on into the next entry.
  return zv::FormatTime(now, u"hh:mm:ss") + QStringLiteral(" Начат новый суточный журнал. Система продолжает работать");
}

TickEffects OnTimer1(ControllerDisplay& display) {
  TickEffects out;
  const QDateTime now = display.Clock.Now();
  display.TickTime = now;
  const QDateTime& prev = display.PrevTickTime;
  // Two ticks in one second: the second one does nothing.
  if (prev.isValid() && now.toSecsSinceEpoch() == prev.toSecsSinceEpoch()) {
    return out;
  }
  out.NewSecond = true;
  TowerScreen& screen = display.Screen;
  screen.DaTime = QLatin1Char(' ') + zv::FormatTime(now, u"DD.MM.YYYY hh:mm:ss");

  const bool dayChanged = !prev.isValid() || now.date() != prev.date();
  const bool monthChanged =
      !prev.isValid() || now.date().month() != prev.date().month() || now.date().year() != prev.date().year();
  if (dayChanged) {
    display.Tick.FoldersPending = true;
    display.JournalPath = JournalPathFor(display, now.date());
  }
  if (monthChanged) display.Tick.FoldersPending = true;
  RetryPending(display, now, out);

  // The link supervision: more than 70 s since the last good frame.
  ObserverLinkState& link = display.Link;
  if (link.LastReceiveTime.isValid() && link.LastReceiveTime.msecsTo(now) > kLinkSilenceMs) {
    const QDateTime last = link.LastReceiveTime;
    screen.Reports.MessaBackColor = kMessaLossRed;
    screen.Reports.Messa = LinkLossNotice(last);
    screen.Reports.MessaKnown = screen.Reports.Messa;
    screen.MessaVisible = true;
    out.Beeps = kLossBeeps;
    display.Journal(LinkLossEntry(last));
    // Down before the port is opened again: a frame read at the reopening
    // brings the link back.
    link.LastReceiveTime = QDateTime();
    out.LinkLost = true;
    display.Commer.Close();
    display.Tick.PortPending = true;
    display.Tick.PortFaultReported = false;
    RetryPending(display, now, out);
  }

  // The hour archive moves on to the new hour (the day change is one too),
  // unless a frame of the new hour has already moved it there.
  if (prev.isValid() && (dayChanged || now.time().hour() != prev.time().hour()) &&
      HourStartOf(now) != display.Archive.HourStart) {
    // A day folder that cannot be made is reported as such already.
    const auto fault = OpenHourArchive(display, now);
    if (fault && !display.Tick.FoldersPending) out.NewFaults << *fault;
    display.Tick.ArchiveRetriesLeft = 0;
  }
  RetryArchive(display, now, out);
  RetryPendingHours(display, now, !prev.isValid() || QuarterMinute(now) != QuarterMinute(prev));

  // The day change opens the new day's journal.
  if (dayChanged && prev.isValid()) {
    display.JournalPath = JournalPathFor(display, now.date());
    display.Journal(NewDayEntry(now));
    out.DayChanged = true;
  }

  // The stamp of the slot whose frame is expected next: at 0, 15, 30 and 45
  // s, and also when a late tick skipped that second (a quarter-minute has
  // begun since the previous tick).
  if (now.time().second() % 15 == 0 || !prev.isValid() || QuarterMinute(now) != QuarterMinute(prev)) {
    const QTime t = now.time();
    display.SlotStamp = zv::FormatTime(QDateTime(now.date(), QTime(t.hour(), t.minute(), t.second() / 15 * 15), Qt::UTC),
                                       u"hh:mm:ss");
    out.Stamped = true;
  }
  display.PrevTickTime = now;
  return out;
}

}  // namespace kestan
