#include "controller/model/work_settings.h"

#include <vector>

#include "common/link/observer_data_frame.h"
#include "common/settings_notice.h"
#include "controller/model/controller_dialogs.h"
#include "controller/model/controller_display.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/settings_reader.h"

namespace kestan {

namespace {

using zv::SettingKind;

const QString kSection = QString::fromLatin1(kSettingsSection);

zv::SettingsNoticeSink NoticesTo(ControllerDialogs& dialogs) {
  return [&dialogs](zv::SettingBox, const QString& text) { dialogs.ShowMessage(text); };
}

// A 16-bit key read alone: its value, or nothing when it is missing (or does
// not fit 16 bits).
std::optional<int16_t> ReadInteger(const zv::Profile& profile, const char* key, int profileDefault = -1) {
  zv::SettingEntry entry{.section = kSection, .key = QString::fromLatin1(key), .kind = SettingKind::Integer,
                         .profileDefault = profileDefault};
  const auto value = zv::ReadSettingValue(profile, entry);
  if (!value) return std::nullopt;
  return static_cast<int16_t>(value->integer);
}

// A course caption over the runway picture: "мк125", north "мк360".
QString CourseCaption(int course) { return QStringLiteral("мк") + zv::ObserverCourseText(course); }

// The courses of runway end 1 and of its reciprocal end, read as the
// observer writes a course (1 to 360, north as 360), whatever whole number
// Kurs1 holds: Kurs1=485 is the end 125 the observer reports in use, not an
// end of its own that no frame names.
int EndOneCourse(const WorkSettings& s) { return zv::ObserverCourse(s.Kurs1); }
int EndTwoCourse(const WorkSettings& s) { return zv::ObserverCourse(s.Kurs1 + 180); }

}  // namespace

QString NoWorkFolderNotice() {
  return zv::SettingsNotice(QStringLiteral(" Не определен рабочий каталог или нет файла VELK2_d.ini !!!"),
                            QStringLiteral("Укажите параметр PathWork=путь в секции PARAMAIR в файле VELK2_d.ini"),
                            QStringLiteral("Без этого рабочим каталогом будет текущая директория"));
}

QString NoArchiveFolderNotice() {
  return zv::SettingsNotice(QStringLiteral(" Не определен каталог для архивов или нет файла VELK2_d.ini !!!"),
                            QStringLiteral("Укажите параметр PathArh=путь в секции PARAMAIR в файле VELK2_d.ini"),
                            QStringLiteral("Без этого архивным каталогом будет ..\\BASE в текущей директории"));
}

QString NoDeviationNotice() {
  // "M_Devic" is how the controllers have always read the hint.
  return QStringLiteral("Укажите магнитную девиацию для Вашего аэродрома в ini-файле, ") +
         QStringLiteral("          например M_Devic=8,") +
         QStringLiteral("         без этого параметра программа работать не будет!  ");
}

QString PositionNotice() {
  return QStringLiteral("Не правильно указано расположение диспетчера, или нет файла VELK2_d.ini ") +
         QStringLiteral("Укажите параметр Position = в секции PARAMAIR в файле VELK2_d.ini. ") +
         QStringLiteral("Position = 0 вдоль наблюдателя, 1 - напротив. ") + QStringLiteral("По умолчанию Position = 0");
}

std::optional<QString> MakeFolder(const ControllerDisplay& display, const QString& windowsFolder) {
  return zv::MakeOneFolder(display.Folders, windowsFolder);
}

bool ReadWorkSettings(ControllerDisplay& display, const zv::Profile& profile, ControllerDialogs& dialogs) {
  WorkSettings& s = display.Settings;
  const QString current = display.Folders.Home;
  s.WorkFolder = current + QLatin1Char('\\');
  s.ArchiveRoot = current + QStringLiteral("\\BASE\\");
  const std::vector<zv::SettingEntry> table = {
      {.section = kSection, .key = "PathWork", .kind = SettingKind::Text, .target = zv::Into(s.WorkFolder),
       .missing = zv::WithNotice(NoWorkFolderNotice())},
      {.section = kSection, .key = "OdnaMinuta", .kind = SettingKind::Integer, .profileDefault = 0,
       .target = zv::Into(s.MinuteFramesOnly).Preset(0)},
      {.section = kSection, .key = "PlayBeep", .kind = SettingKind::Integer, .profileDefault = 0,
       .target = zv::Into(s.BeepMode).Preset(false)},
      {.section = kSection, .key = "PathArh", .kind = SettingKind::Text, .target = zv::Into(s.ArchiveRoot),
       .missing = zv::WithNotice(NoArchiveFolderNotice())},
      // The keys read later in the start-up (and the optional rows at every
      // activation) must be whole numbers of 16 bits, so that the program
      // never starts on a value read as its leading digits or as 0.
      {.section = kSection, .key = "M_Deviac", .kind = SettingKind::Integer},
      {.section = kSection, .key = "Kurs1", .kind = SettingKind::Integer, .profileDefault = 250},
      {.section = kSection, .key = "ComPortSv", .kind = SettingKind::Integer},
      {.section = kSection, .key = "Position", .kind = SettingKind::Integer, .profileDefault = 250},
      {.section = kSection, .key = "VklBokVeter", .kind = SettingKind::Integer},
      {.section = kSection, .key = "VklProdVeter", .kind = SettingKind::Integer},
  };
  return zv::ReadSettings(profile, table, NoticesTo(dialogs), QStringLiteral("VELK2_d.ini")) !=
         zv::SettingsEnd::EndProgram;
}

bool ReadDeviation(ControllerDisplay& display, const zv::Profile& profile, ControllerDialogs& dialogs) {
  const auto value = ReadInteger(profile, "M_Deviac");
  if (!value) {
    dialogs.ShowMessage(NoDeviationNotice());
    return false;
  }
  display.Settings.M_Deviac = *value;
  return true;
}

void ReadRunwayCourse(ControllerDisplay& display, const zv::Profile& profile) {
  display.Settings.Kurs1 = ReadInteger(profile, "Kurs1", 250).value_or(250);
  display.Screen.Dire1.Text = CourseCaption(EndOneCourse(display.Settings));
  display.Screen.Dire2.Text = CourseCaption(EndTwoCourse(display.Settings));
}

void ReadPortNumber(ControllerDisplay& display, const zv::Profile& profile) {
  display.Settings.ComPortSv = ReadInteger(profile, "ComPortSv").value_or(2);
}

void ReadPosition(ControllerDisplay& display, const zv::Profile& profile, ControllerDialogs& dialogs) {
  // A negative Position is as much out of range as one of 2 or more.
  const auto value = ReadInteger(profile, "Position", 250);
  if (!value || *value < 0 || *value > 1) {
    dialogs.ShowMessage(PositionNotice());
    display.Settings.PositionFlag = 0;
    return;
  }
  display.Settings.PositionFlag = static_cast<uint8_t>(*value);
}

QString CourseLabel(int course) { return zv::ObserverCourseText(course); }

void LayOutForPosition(ControllerDisplay& display) {
  WorkSettings& s = display.Settings;
  TowerScreen& screen = display.Screen;
  const bool mirrored = s.PositionFlag == 1;
  // Every course of the screen, and the left course the frames' course in
  // use is compared with and the archive files, comes from these two.
  const int left = mirrored ? EndTwoCourse(s) : EndOneCourse(s);
  const int right = mirrored ? EndOneCourse(s) : EndTwoCourse(s);
  screen.Dire1.Text = CourseCaption(left);
  screen.Dire2.Text = CourseCaption(right);
  // The roses take a strip of north as 0.
  screen.Winder1().StripDir = static_cast<float>(left % 360);
  screen.Winder2().StripDir = static_cast<float>(right % 360);
  screen.Winder1().CourseLabel = CourseLabel(left);
  screen.Winder2().CourseLabel = CourseLabel(right);
  s.LeftCourse = static_cast<int16_t>(left);
  display.Link.CourseInUseNow = s.LeftCourse;
}

void ShowOptionalRows(TowerScreen& screen, const zv::Profile& profile) {
  if (ReadInteger(profile, "VklBokVeter").value_or(-1) > 0) {
    screen.LabZVisible[16] = screen.LabZVisible[17] = true;
    screen.Lisva(kLeftFrame.CrossWind).Visible = screen.Lisva(kRightFrame.CrossWind).Visible = true;
  }
  if (ReadInteger(profile, "VklProdVeter").value_or(-1) > 0) {
    screen.LabZVisible[7] = screen.LabZVisible[8] = true;
    screen.Lisva(kLeftFrame.AlongWind).Visible = screen.Lisva(kRightFrame.AlongWind).Visible = true;
  }
}

std::optional<FolderFault> MakeDayFolders(const ControllerDisplay& display, const QDate& day) {
  const QDateTime at(day, QTime(0, 0), Qt::UTC);
  const QString month = display.Settings.ArchiveRoot + zv::FormatTime(at, u"YYYY_MM") + QLatin1Char('\\');
  if (const auto reason = MakeFolder(display, month)) return FolderFault{month, *reason};
  const QString dayFolder = month + zv::FormatTime(at, u"DD_MM") + QLatin1Char('\\');
  if (const auto reason = MakeFolder(display, dayFolder)) return FolderFault{dayFolder, *reason};
  return std::nullopt;
}

}  // namespace kestan
