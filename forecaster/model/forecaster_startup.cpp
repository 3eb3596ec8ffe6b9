#include "forecaster/model/forecaster_startup.h"

#include "common/link/listener_line.h"
#include "common/link/observer_data_frame.h"
#include "common/settings_notice.h"
#include "forecaster/model/forecaster_dialogs.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/journals.h"
#include "forecaster/model/memory_tick.h"
#include "platform/numtext.h"
#include "platform/profile.h"

namespace prenta {

QString PortNotice(int port, const QString& device, const QString& reason) {
  return zv::SettingsNotice(QStringLiteral(" Неверно определен или занят порт связи COM%1 (%2) с АРМ наблюдателя: %3")
                                .arg(port)
                                .arg(device, reason),
                            QStringLiteral("Укажите параметр ComPortSv=N в секции PARAMAIR в файле VELK2_S.ini"),
                            QStringLiteral("Работа програмы НЕВОЗМОЖНА"));
}

StartResult StartSystem(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs) {
  // Every check that can stop the program comes first, so that a program
  // that does not start leaves no folder, file or journal line behind: the
  // settings (every number key a whole number), then the port.
  workstation.Settings.LinkPortNumber = 2;
  workstation.SettingsPath = SettingsFilePath(workstation);
  if (!ReadSettings(workstation, zv::Profile::Load(workstation.SettingsPath), dialogs)) return {false, 1};
  // Asked to end during a notice of the settings: nothing made yet.
  if (workstation.StopRequested) return {false, 0};
  if (!OpenObserversLine(workstation, dialogs)) return {false, 1};

  // The archive folder, the day's folders and journals.
  const auto cannotGoOn = [&workstation] {
    workstation.Commer.Close();
    return StartResult{false, 1};
  };
  if (!MakeArchiveRoot(workstation, dialogs)) return cannotGoOn();
  const QDateTime now = workstation.Clock.Now();
  if (const auto fault = MakeDayFolders(workstation, now.date())) {
    dialogs.ShowMessage(zv::SettingsNotice(
        QStringLiteral(" Невозможно создать каталог архива ") + fault->Folder + QStringLiteral(": ") + fault->Reason,
        QStringLiteral("Укажите параметр PathArh=путь в секции PARAMAIR в файле VELK2_S.ini"),
        QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!")));
    return cannotGoOn();
  }
  workstation.Files = DayFilesFor(workstation.Settings, now.date());

  // The clock of the main timer, the day of the journal view, the graph's
  // period and parameter.
  workstation.LastTickTime = workstation.PrevTickTime = now;
  workstation.Views.JournalViewDate = now;
  workstation.Graph.GraphDate = now;
  workstation.Graph.GraphParameter = 0;
  LoadMainWindow(workstation);
  return {true, 0};
}

bool OpenObserversLine(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs) {
  const QString port = QStringLiteral("COM%1").arg(workstation.Settings.LinkPortNumber);
  if (workstation.Commer.Open(port, zv::ListenerLineSettings())) return true;
  dialogs.ShowMessage(
      PortNotice(workstation.Settings.LinkPortNumber, workstation.Commer.Device(), workstation.Commer.LastError()));
  return false;
}

void LoadMainWindow(ForecasterWorkstation& workstation) {
  // Numbers are read and written with "." whatever the locale
  // (platform/numtext.h): the decimal separator needs no setting here.
  WriteLinkJournal(workstation,
                   LinkJournalLine(workstation.Clock.Now(), QStringLiteral(" Начали работу с системой.")));

  // The month tables and the minutes of the running term; a damaged file is
  // read in part and said on the status line.
  ForecasterArchives& archives = workstation.Archives;
  archives.ArchiveRoot = workstation.Settings.ArchiveRoot;
  ArchiveReport report;
  LoadArchivesAtStart(archives, workstation.Folders, workstation.LastTickTime, report);
  MainDisplay& d = workstation.Display;
  if (!report.StatusTexts.isEmpty()) {
    d.LabelMSG = {report.StatusTexts.join(QLatin1Char(' ')), ConsoleColourBgr(kConsoleRed)};
  }
  d.Winder1().Visible = d.Winder2().Visible = false;
  for (int i = 18; i <= 29; ++i) d.Lisva[i].clear();
  const int course = workstation.Settings.PrimaryCourse;
  d.Dire1.Text = zv::ObserverCourseText(course);
  d.Dire2.Text = zv::ObserverCourseText(course + 180);
  // The roses draw the runway strip in true directions.
  const int declination = workstation.Settings.MagneticDeclination;
  d.Winder1().StripDir = static_cast<float>(((declination + course + 360) % 360 + 360) % 360);
  d.Winder2().StripDir = static_cast<float>(((declination + course + 540) % 360 + 360) % 360);
}

void ExitWorkstation(ForecasterWorkstation& workstation) {
  // The minutes from the running one on hold an earlier term's: no record,
  // so the term file shows nothing after the exit.
  MarkMinutesAfterExit(workstation.Archives);
  WriteLinkJournal(workstation,
                   LinkJournalLine(workstation.Clock.Now(), QStringLiteral(" Закончили работу с системой.")));
  ArchiveReport report;
  WriteTermArchive(workstation.Archives, workstation.Folders, report);
  WriteHourRecord(workstation.Archives, workstation.Folders, report);
}

}  // namespace prenta
