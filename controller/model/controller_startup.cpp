#include "controller/model/controller_startup.h"

#include <QTime>

#include "common/link/listener_line.h"
#include "common/settings_notice.h"
#include "controller/model/controller_dialogs.h"
#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/hour_archive.h"
#include "controller/model/work_settings.h"
#include "platform/numtext.h"
#include "platform/profile.h"

namespace kestan {

namespace {

QString Stamped(const QDateTime& now, const QString& text) { return zv::FormatTime(now, u"hh:mm:ss") + text; }

}  // namespace

QString SettingsFilePath(const ControllerDisplay& display) {
  return display.Folders.FsPath(display.Folders.Home + QLatin1Char('\\') + QLatin1String(kSettingsFileName));
}

QString PortNotice(int port, const QString& device, const QString& reason) {
  return zv::SettingsNotice(
      QStringLiteral(" Невозможно открыть порт COM%1 (%2) для связи с АРМ наблюдателя: %3").arg(port).arg(device, reason),
      QStringLiteral("Укажите параметр ComPortSv=N в секции PARAMAIR в файле VELK2_d.ini"),
      QStringLiteral("Без этого работа программы невозможна!"));
}

StartResult StartController(ControllerDisplay& display, ControllerDialogs& dialogs,
                            const std::function<void()>& startClock) {
  // The settings file.
  display.MainIniPath = SettingsFilePath(display);
  const zv::Profile profile = zv::Profile::Load(display.MainIniPath);

  // The times the clock, the archive and its viewer start from.
  const QDateTime now = display.Clock.Now();
  display.TickTime = display.PrevTickTime = now;
  display.SecondsViewHour = QDateTime(now.date(), QTime(now.time().hour(), 0), Qt::UTC);
  display.JournalViewDay = now.date();

  // Every check that can stop the program comes first, so that a program
  // that does not start leaves no folder, file or journal line behind.
  // The work settings (every number key of the file a whole number).
  if (!ReadWorkSettings(display, profile, dialogs)) return {false, 1, {}};
  // Asked to end during a notice of the settings: nothing made yet.
  if (display.StopRequested) return {false, 0, {}};
  // Numbers are read and written with "." whatever the locale
  // (platform/numtext.h): the decimal separator needs no setting here.

  // Without the magnetic deviation the directions would be wrong.
  if (!ReadDeviation(display, profile, dialogs)) return {false, 1, {}};
  // The runway course.
  ReadRunwayCourse(display, profile);

  // The port of the observer's line, COMn through the [Ports] section.
  const QString ports = QStringLiteral("Ports");
  for (const QString& key : profile.SectionKeys(ports)) display.Ports.Take(key, profile.GetString(ports, key));
  ReadPortNumber(display, profile);
  const int port = display.Settings.ComPortSv;
  if (!display.Commer.Open(QStringLiteral("COM%1").arg(port), zv::ListenerLineSettings())) {
    dialogs.ShowMessage(PortNotice(port, display.Commer.Device(), display.Commer.LastError()));
    return {false, 1, {}};
  }

  // The archive folder and today's month and day folders of the archive and
  // journal.
  const auto cannotMake = [&](const QString& what, const QString& folder, const QString& reason) -> StartResult {
    display.Commer.Close();
    dialogs.ShowMessage(zv::SettingsNotice(what + folder + QStringLiteral(": ") + reason,
                                           QStringLiteral("Укажите параметр PathArh=путь в секции PARAMAIR в файле VELK2_d.ini"),
                                           QStringLiteral("Без этого работа программы невозможна!")));
    return {false, 1, {}};
  };
  if (const auto reason = MakeFolder(display, display.Settings.ArchiveRoot)) {
    return cannotMake(QStringLiteral(" Невозможно создать каталог для архивов "), display.Settings.ArchiveRoot, *reason);
  }
  if (const auto fault = MakeDayFolders(display, now.date())) {
    return cannotMake(QStringLiteral(" Невозможно создать каталог архива "), fault->Folder, fault->Reason);
  }
  // The current hour of the archive, from its file or blank.
  const QString archiveFault = OpenHourArchive(display, now).value_or(QString());
  // The clock runs from here on, also while a notice below waits.
  if (startClock) startClock();

  // The first journal line, in today's journal.
  display.JournalPath = JournalPathFor(display, display.Clock.Now().date());
  display.Journal(Stamped(display.Clock.Now(), QStringLiteral(" Начали работу с системой.")));

  // The controller's side and the screen laid out for it.
  ReadPosition(display, profile, dialogs);
  LayOutForPosition(display);
  return {true, 0, archiveFault};
}

void ActivateController(ControllerDisplay& display) {
  ShowOptionalRows(display.Screen, zv::Profile::Load(SettingsFilePath(display)));
}

void ToggleRightFrame(ControllerDisplay& display) {
  display.RightFrameShown = !display.RightFrameShown;
  display.Screen.Frame2Visible = display.RightFrameShown;
}

void ExitController(ControllerDisplay& display) {
  // Ended before the start-up named today's journal (during a notice of the
  // settings, the archive or the port): there is no journal to write to yet.
  if (!display.JournalPath.isEmpty()) {
    display.Journal(Stamped(display.Clock.Now(), QStringLiteral(" Закончили работу с системой.")));
  }
  display.Commer.Close();
}

}  // namespace kestan
