/*
 * Reads the PARAMAIR section of the settings profile into the workstation's settings and builds
 * the exact notice texts its checks show. ReadSettings first sets fallback folders from the
 * program's home folder, then reads the keys in a fixed order, showing a notice through the
 * dialogs for each missing key. A missing aerodrome code or deviation, or an integer key whose
 * read carries a form notice, makes it return false, and the start-up then ends. MakeArchiveRoot
 * is separate: the start-up calls it only after the settings and the port have passed, so a failed
 * read leaves no folder behind.
 */
#include "forecaster/model/forecaster_settings.h"

#include <optional>

#include "common/link/observer_data_frame.h"
#include "common/settings_notice.h"
#include "forecaster/model/forecaster_dialogs.h"
#include "forecaster/model/forecaster_workstation.h"
#include "platform/paths.h"
#include "platform/settings_reader.h"

namespace prenta {

namespace {

// The section name as a QString, shared by every key read and every notice built here.
const QString kSection = QString::fromLatin1(kSettingsSection);

// The second line of each missing-key notice: the key with a sample value, the section and the
// settings file.
QString Hint(const QString& keyAndValue) {
  return QStringLiteral("Укажите параметр ") + keyAndValue + QStringLiteral(" в секции PARAMAIR в файле VELK2_S.ini");
}

// An integer key: missing (or -1), a 16-bit value, or a value the program
// cannot take: no whole number, or beyond 16 bits (`Fault`, its notice).
struct IntegerKey {
  std::optional<int16_t> Value;
  QString Fault;
};

// Value is set only when the read reports Present, and Fault is whatever zv::SettingFormNotice
// gives for the read. ReadSettings treats an empty Fault as a key it can take and a missing Value
// as a missing key.
IntegerKey ReadInteger(const zv::Profile& profile, const char* key) {
  IntegerKey out;
  const zv::SettingEntry entry{.section = kSection, .key = QString::fromLatin1(key), .kind = zv::SettingKind::Integer};
  const zv::SettingRead read = zv::ReadSettingKey(profile, entry);
  out.Fault = zv::SettingFormNotice(entry, read, QString::fromLatin1(kSettingsFileName));
  if (read.state == zv::SettingState::Present) out.Value = static_cast<int16_t>(read.value.integer);
  return out;
}

// An empty result counts as a missing key in ReadSettings.
QString ReadText(const zv::Profile& profile, const char* key) {
  return profile.GetString(kSection, QString::fromLatin1(key));
}

}  // namespace

QString NoAerodromeNotice() {
  return zv::SettingsNotice(QStringLiteral(" Не определен код аэродрома или нет файла VELK2_S.ini !!!"),
                            Hint(QStringLiteral("NameAp=NNNN")), QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!"));
}

QString NoWorkFolderNotice() {
  return zv::SettingsNotice(QStringLiteral(" Не определен рабочий каталог или нет файла VELK2_S.ini !!!"),
                            Hint(QStringLiteral("PathWork=путь")),
                            QStringLiteral("Без этого рабочим каталогом будет текущая директория"));
}

QString NoArchiveFolderNotice() {
  return zv::SettingsNotice(QStringLiteral(" Не определен каталог для архивов или нет файла VELK2_S.ini !!!"),
                            Hint(QStringLiteral("PathArh=путь")),
                            QStringLiteral("Без этого архивным каталогом будет ..\\BASE в текущей директории"));
}

QString NoCourseNotice() {
  return zv::SettingsNotice(QStringLiteral(" Не определен курс ВПП или нет файла VELK2_S.ini !!!"),
                            Hint(QStringLiteral("Kurs1=NNN")),
                            QStringLiteral("Без этого рабочими курсами ВПП будут: 45 и 225 градусов"));
}

// Built by plain concatenation rather than zv::SettingsNotice, unlike the other notices here.
QString NoDeviationNotice() {
  // "M_Devic" is how the forecasters have always read the hint.
  return QStringLiteral("Укажите магнитную девиацию для Вашего аэродрома в ini-файле, ") +
         QStringLiteral("          например M_Devic=8,") +
         QStringLiteral("         без этого параметра программа работать не будет!  ");
}

QString ArchiveFolderNotice(const QString& folder, const QString& reason) {
  return zv::SettingsNotice(
      QStringLiteral(" Невозможно создать каталог для архивов ") + folder + QStringLiteral(": ") + reason,
      Hint(QStringLiteral("PathArh=путь")), QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!"));
}

// Shapes an out-of-range notice like those ReadInteger returns, by handing SettingFormNotice a
// read in the OutOfRange state that carries the written text.
QString OverflowNotice(const QString& key, const QString& value) {
  const zv::SettingEntry entry{.section = kSection, .key = key, .kind = zv::SettingKind::Integer};
  return zv::SettingFormNotice(entry, {.state = zv::SettingState::OutOfRange, .written = value},
                               QString::fromLatin1(kSettingsFileName));
}

// The fixed Windows path of the settings file, mapped through the program folders.
QString SettingsFilePath(const ForecasterWorkstation& workstation) {
  return workstation.Folders.FsPath(QString::fromLatin1(kSettingsWindowsPath));
}

bool ReadSettings(ForecasterWorkstation& workstation, const zv::Profile& profile, ForecasterDialogs& dialogs) {
  WorkstationSettings& s = workstation.Settings;
  const QString current = workstation.Folders.Home;
  // Fallbacks set before any key is read. With home "/x", WorkFolder is "/x\" and ArchiveRoot
  // "/x\BASE\". A key that is present replaces its fallback as written, with no separator added.
  s.WorkFolder = current + QLatin1Char('\\');
  s.ArchiveRoot = current + QStringLiteral("\\BASE\\");

  s.AerodromeCode = ReadText(profile, "NameAp");
  // The aerodrome code is checked first. Without it no other key is read and the caller ends the
  // program.
  if (s.AerodromeCode.isEmpty()) {
    dialogs.ShowMessage(NoAerodromeNotice());
    return false;
  }
  if (const QString work = ReadText(profile, "PathWork"); !work.isEmpty()) {
    s.WorkFolder = work;
  } else {
    // A missing work folder or archive root only shows a notice; the fallback stays.
    dialogs.ShowMessage(NoWorkFolderNotice());
  }
  if (const QString archive = ReadText(profile, "PathArh"); !archive.isEmpty()) {
    s.ArchiveRoot = archive;
  } else {
    dialogs.ShowMessage(NoArchiveFolderNotice());
  }

  // An integer key that is no whole number, or beyond 16 bits: the notice
  // names it and the program ends.
  const auto overflow = [&dialogs](const char*, const IntegerKey& read) {
    // Shows Fault and reports true when the read was malformed. The key-name parameter is not
    // used.
    if (!read.Fault.isEmpty()) dialogs.ShowMessage(read.Fault);
    return !read.Fault.isEmpty();
  };
  const IntegerKey course = ReadInteger(profile, "Kurs1");
  if (overflow("Kurs1", course)) return false;
  // A missing course shows a notice, and 45 is used in its place.
  if (!course.Value) dialogs.ShowMessage(NoCourseNotice());
  // The course as the observer writes it (1 to 360, north as 360, 485 as
  // 125), so that its course field compares equal for the same runway end.
  s.PrimaryCourse = static_cast<int16_t>(zv::ObserverCourse(course.Value.value_or(45)));
  // The course shown as in use starts as the primary course.
  workstation.Link.ShownCourseInUse = s.PrimaryCourse;

  const IntegerKey port = ReadInteger(profile, "ComPortSv");
  if (overflow("ComPortSv", port)) return false;
  // A missing port takes 2, with no notice.
  s.LinkPortNumber = port.Value.value_or(2);

  s.Button = ReadText(profile, "Button");

  const IntegerKey deviation = ReadInteger(profile, "M_Deviac");
  if (overflow("M_Deviac", deviation)) return false;
  // Unlike a missing course, a missing deviation ends the program.
  if (!deviation.Value) {
    dialogs.ShowMessage(NoDeviationNotice());
    return false;
  }
  s.MagneticDeclination = *deviation.Value;

  // The port map: COMn of the [Ports] section.
  const QString ports = QStringLiteral("Ports");
  for (const QString& key : profile.SectionKeys(ports)) workstation.Ports.Take(key, profile.GetString(ports, key));
  return true;
}

bool MakeArchiveRoot(const ForecasterWorkstation& workstation, ForecasterDialogs& dialogs) {
  const QString& root = workstation.Settings.ArchiveRoot;
  // MakeOneFolder gives a reason only when the folder cannot be made. The notice then names the
  // root and that reason.
  if (const auto reason = zv::MakeOneFolder(workstation.Folders, root)) {
    dialogs.ShowMessage(ArchiveFolderNotice(root, *reason));
    return false;
  }
  return true;
}

}  // namespace prenta
