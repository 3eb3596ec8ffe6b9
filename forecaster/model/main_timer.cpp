/*
 * Runs one tick of the workstation's one-second timer. It stamps LastTickTime and lets TickMemory
 * do the archive steps and the link watchdog. When the date changes it makes the new day's folders
 * and picks that day's files. It then puts the status line, link-journal line and port reopening
 * into the workstation. PrevTickTime must still hold the old tick while TickMemory and the day
 * check run, so it moves on only afterwards.
 */
#include "forecaster/model/main_timer.h"

#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/journals.h"
#include "platform/numtext.h"

namespace prenta {

QString DateTimeCaption(const QDateTime& now) {
  return QLatin1Char(' ') + zv::FormatTime(now, u"dd.mm.yyyy  hh:mm:ss");
}

TickEffects OnTimer1(ForecasterWorkstation& workstation) {
  TickEffects out;
  workstation.LastTickTime = workstation.Clock.Now();
  ObserverLink& link = workstation.Link;
  out.Memory = TickMemory(workstation.Archives, workstation.Folders, workstation.PrevTickTime,
                          workstation.LastTickTime, link.LastReceptionTime, link.ObserverLinkUp);
  const QDate day = workstation.LastTickTime.date();
  // An invalid PrevTickTime on the first tick counts as a new day, so the day's folders and files
  // are set up at once.
  if (!workstation.PrevTickTime.isValid() || workstation.PrevTickTime.date() != day) {
    out.NewDay = true;
    if (const auto fault = MakeDayFolders(workstation, day)) {
      out.Faults << QStringLiteral("the day folder %1 cannot be made: %2").arg(fault->Folder, fault->Reason);
    }
    workstation.Files = DayFilesFor(workstation.Settings, day);
  }
  workstation.PrevTickTime = workstation.LastTickTime;
  if (const auto& status = out.Memory.Status) {
    workstation.Display.LabelMSG = {status->Text, ConsoleColourBgr(status->Colour)};
  }
  if (out.Memory.LinkLost) {
    // LinkJournalLine carries no line end, so one is added here.
    WriteLinkJournal(workstation, out.Memory.LinkJournalLine + QStringLiteral("\r\n"));
    if (!workstation.Commer.Reopen()) {
      out.Faults << QStringLiteral("the observer's line %1 (%2) cannot be opened again: %3")
                        .arg(workstation.Commer.PortName(), workstation.Commer.Device(), workstation.Commer.LastError());
    }
  }
  workstation.LinkLines.Flush();
  // The clock is read again, so the caption shows the time after this tick's work and not
  // LastTickTime.
  workstation.Display.DaTime = DateTimeCaption(workstation.Clock.Now());
  return out;
}

}  // namespace prenta
