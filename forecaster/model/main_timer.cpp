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
  const QDate day = workstation.LastTickTime.date();
  if (!workstation.PrevTickTime.isValid() || workstation.PrevTickTime.date() != day) {
    out.NewDay = true;
    if (const auto fault = MakeDayFolders(workstation, day)) {
      out.Faults << QStringLiteral("the day folder %1 cannot be made: %2").arg(fault->Folder, fault->Reason);
    }
    workstation.Files = DayFilesFor(workstation.Settings, day);
  }
  workstation.PrevTickTime = workstation.LastTickTime;
  workstation.LinkLines.Flush();
  workstation.Display.DaTime = DateTimeCaption(workstation.Clock.Now());
  return out;
}

}  // namespace prenta
