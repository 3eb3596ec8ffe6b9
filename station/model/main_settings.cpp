#include "station/model/main_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <vector>

#include "common/settings_notice.h"
#include "platform/commwork.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/tod.h"
#include "platform/tty.h"
#include "station/model/operator_dialogs.h"

namespace ostrel {

namespace {

using zv::SettingKind;
using zv::SettingsNotice;
using zv::TwoLineNotice;

const QString kVelkAll = QStringLiteral("VELK_ALL");
const QString kOgni = QStringLiteral("Ogni");
const QString kSvyaz = QStringLiteral("VEKL_Svyaz");
const QString kPorts = QStringLiteral("Ports");
// The file's name as the notices spell it.
const QString kMainFileName = QStringLiteral("velk2_n.INI");

const QString kManualTimeOfDay =
    QStringLiteral("Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!");
const QString kImpossible = QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!");
const QString kPortBusy = QStringLiteral("Он или не существует, или занят другой задачей");

// Makes the archive folder when it does not exist: one level, its parent must
// exist. A drive root counts as existing (as a drive does), so the folder
// that stands for the drive is made when needed.
bool MakeArchiveFolder(const zv::ProgramFolders& folders, const QString& windowsFolder) {
  QString fs = folders.FsPath(windowsFolder);
  while (fs.size() > 1 && fs.endsWith(QLatin1Char('/'))) fs.chop(1);
  if (QFileInfo(fs).isDir()) return true;
  static const QRegularExpression driveChild(QStringLiteral("^(?:([A-Za-z]):)?[\\\\/][^\\\\/]+[\\\\/]*$"));
  const auto m = driveChild.match(windowsFolder);
  if (m.hasMatch() && !windowsFolder.startsWith(QLatin1Char('/'))) {
    const QString letter = m.captured(1);
    QDir().mkpath(folders.DriveFolder(letter.isEmpty() ? QLatin1Char('c') : letter[0]));
  }
  return QDir().mkdir(fs) && QFileInfo(fs).isDir();
}

// Opens "COM" & number into `handle` and sets it to 1200 baud, no parity, 8
// data bits, one stop bit. A line that cannot be used leaves the handle 0
// and gives its notice, which names the port, the device it leads to, what
// the line is for (`purpose`) and the system's reason (a port whose settings
// were refused stays held, its handle dropped).
zv::SettingResponse OpenLine(SettingsLineCalls& lines, int32_t& handle, const QString& number, int32_t flag,
                             const QString& purpose, const QString& notSet) {
  const QString port = QStringLiteral("COM") + number;
  const auto told = [&](const QString& what, const QString& second) {
    const zv::PortFault fault = lines.LastPortFault();
    return zv::WithNotice(TwoLineNotice(
        what + zv::WithDevice(port, fault) + u' ' + purpose + QStringLiteral(": ") + fault.reason, second));
  };
  handle = lines.OpenComm(port);
  if (handle == 0) return told(QStringLiteral("Невозможно открыть порт "), kPortBusy);
  if (lines.SetState(handle, 1200, 0, 8, 0, flag) == 0) {
    handle = 0;
    return told(QStringLiteral("Невозможно установить параметры порта "), notSet);
  }
  return {};
}

class CommWorkLines : public SettingsLineCalls {
 public:
  explicit CommWorkLines(zv::CommWork& comm) : comm_(comm) {}
  int32_t OpenComm(const QString& name) override { return comm_._cmOpenComm(name); }
  int32_t SetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                   int32_t flag) override {
    return comm_._cmSetState(handle, baud, parity, bits, stops, flag);
  }
  zv::PortFault LastPortFault() const override { return comm_.LastPortFault(); }

 private:
  zv::CommWork& comm_;
};

// The reciprocal course: 0..179 gives course + 180, 180..359 course - 180
// (the quotient truncated toward zero, as the workstation has always done).
int32_t Reciprocal(int32_t course) { return course + 180 - 360 * (course / 180); }

// What the functions of the table share while the file is read.
struct Reading {
  MainSettings& s;
  MainSettingsResult& result;
  const MainSettingsContext& where;
  const zv::Profile& profile;
  zv::TimeOfDayLibrary& tod;
  SettingsLineCalls& lines;
  zv::ComPortMap& ports;
  std::array<bool, 2> edgeLights{};  // Kurs1Bok, Kurs2Bok were given
  bool todNamed = false;             // NameTOD was given: a calculator was asked for
  int32_t todDay = 0;                // the faulty entry of the time-of-day table
  int32_t todMonth = 0;
};

// The keys of Velk2_N.ini in the order they are read, with their notices.
std::vector<zv::SettingEntry> MainSettingsTable(Reading& x) {
  MainSettings& s = x.s;
  MainSettingsResult& r = x.result;
  const QString atBarometer = QStringLiteral("По умолчанию эта величина равна высоте установки барометра");
  // Both notices name ИВНГО-1, as the operators have always read them.
  const QString sensorMissing = QStringLiteral(" Не определено превышение места установки ИВНГО-1 над ОПН !!!");
  const QString zeroByDefault = QStringLiteral("По умолчанию эта величина равна 0");
  const auto thresholdElevation = [&s](const zv::SettingValue& v) {
    return zv::CSng((double(s.BarometerElevation) - v.number) * 0.034164);
  };

  return {
      // Site identity.
      {.section = kVelkAll, .key = "NameAp", .kind = SettingKind::Text, .target = zv::Into(s.AerodromeCode),
       .missing = zv::EndAfter(SettingsNotice(
           QStringLiteral(" Не определен код аэродрома или нет файла velk2_n.INI !!!"),
           QStringLiteral("Укажите параметр NameAp=ZQWX в секции VELK_ALL в файле velk2_n.INI"), kImpossible))},
      {.section = kVelkAll, .key = "NameMeteo", .kind = SettingKind::Text, .target = zv::Into(s.StationIndex),
       .accept = zv::NotBlank()},
      {.section = kVelkAll, .key = "Kurs1", .kind = SettingKind::Integer, .target = zv::Into(s.RunwayCourse),
       .missing = zv::EndAfter(SettingsNotice(
           QStringLiteral(" Не определен курс ВПП или нет файла velk2_n.INI !!!"),
           QStringLiteral("Укажите параметр Kurs1=NNN в секции VELK_ALL в файле velk2_n.INI"), kImpossible))},
      // The synoptic runway end: 1 the end of Kurs1, 2 the reciprocal end.
      {.section = kVelkAll, .key = "Kurs_Synop", .kind = SettingKind::Long,
       .target = zv::Into(s.SynopCourse).Preset(1).As([&s](const zv::SettingValue& v) -> int16_t {
         return v.integer == s.RunwayCourse ? 1 : 2;
       }),
       .accept = zv::Rule([&s](const zv::SettingValue& v) {
         return v.integer == s.RunwayCourse || v.integer == Reciprocal(s.RunwayCourse);
       }),
       .rejected = zv::EndAfter(
           TwoLineNotice(QStringLiteral(" Неверно введен СИНОПТИЧЕСКИЙ курс ВПП!!!"),
                         QStringLiteral("Работа пограммы с неверным СИНОПТИЧЕСКИМ курсом НЕВОЗМОЖНА!")))},

      // Heights.
      {.section = kVelkAll, .key = "Heigh_Offic", .kind = SettingKind::Integer,
       .target = zv::Into(s.AerodromeElevation),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не задана официальная высота аэродрома над уровнем моря !!!"),
           QStringLiteral("Укажите параметр Heigh_Offic=NNN в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("По умолчанию эта величина равна 200м")))},
      // The barometer stands at the aerodrome's height unless the file says otherwise.
      zv::Step([&s] { s.BarometerElevation = s.AerodromeElevation; }),
      {.section = kVelkAll, .key = "Heigh_Bar", .kind = SettingKind::Integer,
       .target = zv::Into(s.BarometerElevation),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не задана высота установки барометра над уровнем моря !!!"),
           QStringLiteral("Укажите параметр Heigh_BAR=NNN в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("По умолчанию эта величина равна официальной высоте аэродрома")))},
      {.section = kVelkAll, .key = "Write_DAT_Files", .kind = SettingKind::Flag, .target = zv::Into(s.WriteDatFiles)},
      // The daily bound of each raw-frame log (a setting of this system's own,
      // absent from older files: a line flooded with noise must not fill the
      // disk).
      {.section = kVelkAll, .key = "DAT_Limit_KB", .kind = SettingKind::Long,
       .target = zv::Into(s.RawLogLimitKb).Preset(kDefaultRawLogLimitKb), .accept = zv::Range(64, 1048576)},
      {.section = kVelkAll, .key = "PlayBeep", .kind = SettingKind::Flag, .target = zv::Into(s.BeepsOnly)},
      {.section = kVelkAll, .key = "Heigh1", .kind = SettingKind::Long,
       .target = zv::Into(s.ThresholdElevations[1]).As(thresholdElevation),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определена высота 1-го раб.старта над уровнем моря !!!"),
           QStringLiteral("Укажите параметр Heigh1=NNN в секции VELK_ALL в файле velk2_n.INI"), atBarometer))},
      {.section = kVelkAll, .key = "Heigh2", .kind = SettingKind::Long,
       .target = zv::Into(s.ThresholdElevations[2]).As(thresholdElevation),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определена высота 2-го раб.старта над уровнем моря !!!"),
           QStringLiteral("Укажите параметр Heigh2=NNN в секции VELK_ALL в файле velk2_n.INI"), atBarometer))},
      {.section = kVelkAll, .key = "DH_IVO1", .kind = SettingKind::Integer,
       .target = zv::Into(s.CloudSensorHeights[1]),
       .missing = zv::WithNotice(SettingsNotice(
           sensorMissing, QStringLiteral("Укажите параметр DH_IVO1=NNN в секции VELK_ALL в файле velk2_n.INI"),
           zeroByDefault))},
      {.section = kVelkAll, .key = "DH_IVO2", .kind = SettingKind::Integer,
       .target = zv::Into(s.CloudSensorHeights[2]),
       .missing = zv::WithNotice(SettingsNotice(
           sensorMissing, QStringLiteral("Укажите параметр DH_IVO2=NNN в секции VELK_ALL в файле velk2_n.INI"),
           zeroByDefault))},
      {.section = kVelkAll, .key = "M_Deviac", .kind = SettingKind::Integer, .target = zv::Into(s.MagneticDeviation),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определена девиация (в угл.град) магнитного компаса (-)=поправка к западу"),
           QStringLiteral("Укажите параметр M_Deviac=NNN в секции VELK_ALL в файле velk2_n.INI"), zeroByDefault))},

      // Measuring limits.
      {.section = kVelkAll, .key = "MinValWind", .kind = SettingKind::Number, .target = zv::Into(s.MinWindSpeed),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определена минимальная измеряемая скорость ветра !!!"),
           QStringLiteral("Укажите параметр MinValWind=N.N в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("По умолчанию минимальная измеряемая скорость ветра =1м/с")))},
      {.section = kVelkAll, .key = "MaxValMDV", .kind = SettingKind::Long, .target = zv::Into(s.MaxMor).Preset(6000),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определена максмальная измеряемая величина МДВ"),
           QStringLiteral("Укажите параметр MaxValMDV в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("По умолчанию эта величина равна 6000 м")))},
      // The lower MOR limit starts at 250 whatever the file holds; the MOR
      // poll and the operator change it later.
      zv::Step([&s, &r] {
        s.MinMor = 250.0F;
        r.SnapshotMinMor = 250;
      }),
      {.section = kVelkAll, .key = "MinValMDV_R", .kind = SettingKind::Long,
       .target = zv::Into(s.MinMorForRvr).Preset(50)},
      {.section = kVelkAll, .key = "MinValNGO", .kind = SettingKind::Long,
       .target = zv::Into(s.MinCloudBase).Preset(10),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определена минимальная измеряемая величина высоты НГО"),
           QStringLiteral("Укажите параметр MinValNGO=NNN в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("По умолчанию эта величина равна 10м")))},

      // Runway lights: both edge-light intensities choose the new RVR
      // method; the centre-line intensity of an end is read (default 0) only
      // after its edge-light intensity.
      {.section = kOgni, .key = "Kurs1Bok", .kind = SettingKind::Long, .target = zv::Into(s.EdgeLightIntensity[0]),
       .apply = [&x] { x.edgeLights[0] = true; }, .otherwise = [&s] { s.RvrOldMethod = true; }},
      {.section = kOgni, .key = "Kurs1OS", .kind = SettingKind::Long, .profileDefault = 0,
       .when = [&x] { return x.edgeLights[0]; }, .target = zv::Into(s.CentrelineLightIntensity[0])},
      {.section = kOgni, .key = "Kurs2Bok", .kind = SettingKind::Long, .target = zv::Into(s.EdgeLightIntensity[1]),
       .apply = [&x] { x.edgeLights[1] = true; }, .otherwise = [&s] { s.RvrOldMethod = true; }},
      {.section = kOgni, .key = "Kurs2OS", .kind = SettingKind::Long, .profileDefault = 0,
       .when = [&x] { return x.edgeLights[1]; }, .target = zv::Into(s.CentrelineLightIntensity[1])},

      // Radar folder and dispatch of telegrams.
      {.section = kSvyaz, .key = "MRLTelDirectory", .kind = SettingKind::Text,
       .target = zv::Into(s.RadarFolder).Preset({}), .otherwise = [&r] { r.RadarButtonOff = true; }},
      {.section = kSvyaz, .key = "VidPosilkiSvodki", .kind = SettingKind::Long,
       .target = zv::Into(s.DispatchMode).Preset(1), .accept = zv::Range(1, 4)},
      zv::Step([&x] { x.s.ProgramFolder = x.where.ProgramFolder + QLatin1Char('\\'); },
               [&s] { return s.DispatchMode > 1; }),
      {.section = kSvyaz, .key = "ZEFRA_Path", .kind = SettingKind::Text, .when = [&s] { return s.DispatchMode == 2; },
       .missing = zv::EndAfter(
           SettingsNotice(QStringLiteral("                                    Не определен  каталог ЗЕФРА"),
                          QStringLiteral("Укажите параметр ZEFRA_Path=путь в секции VEKL_Svyaz в файле velk2_n.INI"),
                          QStringLiteral("                    Дальнейшие выполнение программы невозможно!!!")),
           zv::SettingBox::MessageBox)},

      // Folders.
      {.section = kVelkAll, .key = "PathWork", .kind = SettingKind::Text, .target = zv::Into(s.WorkFolder),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определен рабочий каталог или нет файла velk2_n.INI !!!"),
           QStringLiteral("Укажите параметр PathWork=путь в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("Без этого рабочим каталогом будет текущая директория")))},
      // Every archive, the journal included, lives under this folder: the
      // start-up makes it once every check has passed (MakeArchiveRoot).
      {.section = kVelkAll, .key = "PathArh", .kind = SettingKind::Text, .target = zv::Into(s.ArchiveRoot),
       .missing = zv::WithNotice(SettingsNotice(
           QStringLiteral(" Не определен каталог для архивов или нет файла velk2_n.ini !!!"),
           QStringLiteral("Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini"),
           QStringLiteral("Без этого архивным каталогом будет ..\\BASE в текущей директории")))},

      // Time-of-day calculator; with the old RVR method also the lights
      // stage chosen at night; then what became of the calculator.
      {.section = kVelkAll, .key = "NameTOD", .kind = SettingKind::Text,
       .missing = zv::WithNotice(TwoLineNotice(
           QStringLiteral("Не определен параметр \"NameTOD\"=Имя файла  в секции VELK_ALL в файле velk2_n.INI"),
           kManualTimeOfDay)),
       .apply =
           [&x](const zv::SettingValue& v) {
             x.todNamed = true;
             x.s.TimeOfDayCalc = x.tod.CreateTimeOfDayCalc(x.where.Folders.FsPath(x.s.WorkFolder + v.text), x.todDay, x.todMonth);
           }},
      {.section = kVelkAll, .key = "DefaultOgni", .kind = SettingKind::Integer,
       .when = [&x] { return x.todNamed && x.s.RvrOldMethod; }, .target = zv::Into(s.DefaultLightsStage).Preset(1),
       .missing = zv::WithNotice(TwoLineNotice(
           QStringLiteral("Не определен параметр \"DefaultOgni\"=  в секции VELK_ALL в файле velk2_n.INI"),
           QStringLiteral("По умолчанию установлены огни \"ОВИ 4-я ступень\"")))},
      zv::Step(
          [&x]() -> zv::SettingResponse {
            if (x.s.TimeOfDayCalc == zv::TodTableNotFound) {
              return zv::WithNotice(TwoLineNotice(
                  QStringLiteral(
                      "Не найден файл указанный параметром \"NameTOD\"  в секции VELK_ALL в файле velk2_n.INI"),
                  kManualTimeOfDay));
            }
            if (x.s.TimeOfDayCalc == zv::TodTableFaulty) {
              return zv::WithNotice(
                  TwoLineNotice(QStringLiteral("Ошибка в таблице определения День-Сумерки-Ночь: Месяц %1 День%2.")
                                    .arg(x.todMonth)
                                    .arg(x.todDay),
                                kManualTimeOfDay));
            }
            x.result.HideManualTimeOfDay = true;
            return {};
          },
          [&x] { return x.todNamed; }),

      // Threshold file: page 3 of SSTab1 is available only with one.
      {.section = kVelkAll, .key = "Special_P", .kind = SettingKind::Text,
       .target = zv::Into(s.SpecialThresholdFile).Preset({}), .apply = [&r] { r.SpecialTableTabAvailable = true; }},

      // Serial lines; the [Ports] section says which device each COM number is.
      zv::Step([&x] {
        for (const QString& key : x.profile.SectionKeys(kPorts)) x.ports.Take(key, x.profile.GetString(kPorts, key));
      }),
      {.section = kVelkAll, .key = "PortPDSinopt", .kind = SettingKind::Long,
       .apply =
           [&x](const zv::SettingValue& v) {
             return OpenLine(x.lines, x.s.LinkPort, v.text, 0, QStringLiteral("для связи с ПД и АРМ синоптика"),
                             QStringLiteral("Связь с ПД и АРМ синоптика установлена не будет"));
           }},
      {.section = kVelkAll, .key = "PortTlgrf", .kind = SettingKind::Long,
       .apply =
           [&x](const zv::SettingValue& v) {
             return OpenLine(x.lines, x.s.CommStationPort, v.text, x.s.DispatchMode == 4 ? 1 : 0,
                             QStringLiteral("для связи с ПЭВМ телеграфной связи"),
                             QStringLiteral("Связь с ПЭВМ телеграфной связи установлена не будет"));
           }},

      // Protocol of the temperature and humidity meter: 1 only when the value is 1.
      {.section = kVelkAll, .key = "Type_ITV", .kind = SettingKind::Long, .target = zv::Into(s.TypeItv).Preset(0),
       .accept = zv::OneOf({1})},
  };
}

}  // namespace

bool MakeArchiveRoot(const zv::ProgramFolders& folders, const MainSettings& s, OperatorDialogs& dialogs) {
  if (MakeArchiveFolder(folders, s.ArchiveRoot)) return true;
  // Without it the station cannot keep its records, so it does not start.
  dialogs.ShowMessage(SettingsNotice(
      QStringLiteral(" Невозможно создать каталог для архивов ") + s.ArchiveRoot + QStringLiteral(" !!!"),
      QStringLiteral("Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini"), kImpossible));
  return false;
}

zv::SettingsNoticeSink SettingsNoticesTo(OperatorDialogs& dialogs) {
  return [&dialogs](zv::SettingBox box, const QString& text) {
    if (box == zv::SettingBox::MessageBox) {
      dialogs.ShowMessageBox(text);
    } else {
      dialogs.ShowMessage(text);
    }
  };
}

MainSettingsResult ReadMainSettings(MainSettings& settings, const MainSettingsContext& where,
                                    OperatorDialogs& dialogs, zv::TimeOfDayLibrary& tod, zv::CommWork& comm,
                                    zv::ComPortMap& ports) {
  CommWorkLines lines(comm);
  return ReadMainSettings(settings, where, dialogs, tod, lines, ports);
}

MainSettingsResult ReadMainSettings(MainSettings& s, const MainSettingsContext& where, OperatorDialogs& dialogs,
                                    zv::TimeOfDayLibrary& tod, SettingsLineCalls& lines, zv::ComPortMap& ports) {
  MainSettingsResult result;
  const zv::Profile profile = zv::Profile::Load(where.SettingsFile);

  // Presets.
  s.WorkFolder = where.CurrentFolder + QLatin1Char('\\');
  s.OutBoxFolder = where.CurrentFolder + QLatin1Char('\\');
  s.ArchiveRoot = where.CurrentFolder + QStringLiteral("\\BASE\\");
  s.AerodromeCode = QStringLiteral("ZQ99");
  s.StationIndex = QStringLiteral("99000");
  s.AerodromeElevation = 200;
  s.BarometerElevation = 200;
  s.CloudSensorHeights = {0, 0, 0};
  s.ThresholdElevations = {0, 0, 0};
  s.MagneticDeviation = 0;
  s.LinkPort = 0;
  s.CommStationPort = 0;

  Reading reading{s, result, where, profile, tod, lines, ports};
  const std::vector<zv::SettingEntry> table = MainSettingsTable(reading);
  result.EndProgram = zv::ReadSettings(profile, table, SettingsNoticesTo(dialogs), kMainFileName) == zv::SettingsEnd::EndProgram;
  return result;
}

}  // namespace ostrel
