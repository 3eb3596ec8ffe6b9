#include "station/model/main_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>
#include <optional>

#include "common/notice_text.h"
#include "platform/commwork.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/tod.h"
#include "platform/tty.h"
#include "station/model/operator_dialogs.h"

namespace ostrel {

namespace {

using zv::LineBreak;

const QString kVelkAll = QStringLiteral("VELK_ALL");
const QString kOgni = QStringLiteral("Ogni");
const QString kSvyaz = QStringLiteral("VEKL_Svyaz");
const QString kPorts = QStringLiteral("Ports");

// A notice of three lines with an empty line after the first.
QString Notice3(const QString& first, const QString& second, const QString& third) {
  return first + LineBreak + LineBreak + second + LineBreak + third;
}
QString Notice2(const QString& first, const QString& second) { return first + LineBreak + second; }

const QString kManualTimeOfDay =
    QStringLiteral("Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!");
const QString kImpossible = QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!");
const QString kPortBusy = QStringLiteral("Он или не существует, или занят другой задачей");

// The keys of the file, with the reading rules of the private-profile calls:
// an integer key of -1 and an empty text key count as missing.
class Keys {
 public:
  explicit Keys(const zv::Profile& profile) : p_(profile) {}

  std::optional<QString> Text(const QString& section, const char* key) const {
    const QString v = p_.GetString(section, QString::fromLatin1(key));
    if (v.isEmpty()) return std::nullopt;
    return v;
  }
  // A Long key.
  std::optional<int32_t> Long(const QString& section, const char* key) const {
    const int v = p_.GetInt(section, QString::fromLatin1(key), -1);
    if (v == -1) return std::nullopt;
    return v;
  }
  // A key that becomes an Integer. A value beyond 16 bits cannot be one: it
  // counts as missing, so the key's notice tells the operator to mend it
  // instead of a wrapped number standing in its place.
  std::optional<int16_t> Integer(const QString& section, const char* key) const {
    const auto v = Long(section, key);
    if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int16_t>(*v);
  }
  int32_t LongOr(const QString& section, const char* key, int32_t defaultValue) const {
    return p_.GetInt(section, QString::fromLatin1(key), defaultValue);
  }

 private:
  const zv::Profile& p_;
};

// Makes the archive folder when it does not exist: one level, its parent must
// exist. A drive root counts as existing (as it does on the original
// platform), so the folder that stands for the drive is made when needed.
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

// Opens "COM" & number and sets it to 1200 baud, no parity, 8 data bits, one
// stop bit. Returns the handle, 0 after a notice when it cannot be used (a
// port whose settings were refused stays held, its handle dropped).
int32_t OpenLine(SettingsLineCalls& lines, OperatorDialogs& dialogs, int32_t number, int32_t flag,
                 const QString& openFailed, const QString& setFailed) {
  const QString digits = QString::number(number);
  const int32_t handle = lines.OpenComm(QStringLiteral("COM") + digits);
  if (handle == 0) {
    dialogs.ShowNotice(openFailed.arg(digits));
    return 0;
  }
  if (lines.SetState(handle, 1200, 0, 8, 0, flag) == 0) {
    dialogs.ShowNotice(setFailed.arg(digits));
    return 0;
  }
  return handle;
}

class CommWorkLines : public SettingsLineCalls {
 public:
  explicit CommWorkLines(zv::CommWork& comm) : comm_(comm) {}
  int32_t OpenComm(const QString& name) override { return comm_._cmOpenComm(name); }
  int32_t SetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                   int32_t flag) override {
    return comm_._cmSetState(handle, baud, parity, bits, stops, flag);
  }

 private:
  zv::CommWork& comm_;
};

}  // namespace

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
  const Keys keys(profile);
  auto end = [&result](auto show) {
    show();
    result.EndProgram = true;
    return result;
  };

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

  // Site identity.
  if (const auto v = keys.Text(kVelkAll, "NameAp")) {
    s.AerodromeCode = *v;
  } else {
    return end([&] {
      dialogs.ShowNotice(Notice3(
          QStringLiteral(" Не определен код аэродрома или нет файла velk2_n.INI !!!"),
          QStringLiteral("Укажите параметр NameAp=ZQWX в секции VELK_ALL в файле velk2_n.INI"), kImpossible));
    });
  }
  if (const auto v = keys.Text(kVelkAll, "NameMeteo"); v && !v->trimmed().isEmpty()) s.StationIndex = *v;

  if (const auto v = keys.Integer(kVelkAll, "Kurs1")) {
    s.RunwayCourse = *v;
  } else {
    return end([&] {
      dialogs.ShowNotice(Notice3(
          QStringLiteral(" Не определен курс ВПП или нет файла velk2_n.INI !!!"),
          QStringLiteral("Укажите параметр Kurs1=NNN в секции VELK_ALL в файле velk2_n.INI"), kImpossible));
    });
  }
  {
    const auto synop = keys.Long(kVelkAll, "Kurs_Synop");
    const int32_t course = s.RunwayCourse;
    const int32_t reciprocal = course + 180 - 360 * (course / 180);
    if (!synop || *synop == course) {
      s.SynopCourse = 1;
    } else if (*synop == reciprocal) {
      s.SynopCourse = 2;
    } else {
      return end([&] {
        dialogs.ShowNotice(Notice2(QStringLiteral(" Неверно введен СИНОПТИЧЕСКИЙ курс ВПП!!!"),
                                   QStringLiteral("Работа пограммы с неверным СИНОПТИЧЕСКИМ курсом НЕВОЗМОЖНА!")));
      });
    }
  }

  // Heights.
  if (const auto v = keys.Integer(kVelkAll, "Heigh_Offic")) {
    s.AerodromeElevation = *v;
  } else {
    dialogs.ShowNotice(Notice3(
        QStringLiteral(" Не задана официальная высота аэродрома над уровнем моря !!!"),
        QStringLiteral("Укажите параметр Heigh_Offic=NNN в секции VELK_ALL в файле velk2_n.INI"),
        QStringLiteral("По умолчанию эта величина равна 200м")));
  }
  s.BarometerElevation = s.AerodromeElevation;
  if (const auto v = keys.Integer(kVelkAll, "Heigh_Bar")) {
    s.BarometerElevation = *v;
  } else {
    dialogs.ShowNotice(Notice3(
        QStringLiteral(" Не задана высота установки барометра над уровнем моря !!!"),
        QStringLiteral("Укажите параметр Heigh_BAR=NNN в секции VELK_ALL в файле velk2_n.INI"),
        QStringLiteral("По умолчанию эта величина равна официальной высоте аэродрома")));
  }
  if (const auto v = keys.Long(kVelkAll, "Write_DAT_Files")) s.WriteDatFiles = *v != 0;
  if (const auto v = keys.Long(kVelkAll, "PlayBeep")) s.BeepsOnly = *v != 0;

  const QString atBarometer = QStringLiteral("По умолчанию эта величина равна высоте установки барометра");
  const struct {
    const char* key;
    QString missing;
    QString hint;
  } thresholds[] = {
      {"Heigh1", QStringLiteral(" Не определена высота 1-го раб.старта над уровнем моря !!!"),
       QStringLiteral("Укажите параметр Heigh1=NNN в секции VELK_ALL в файле velk2_n.INI")},
      {"Heigh2", QStringLiteral(" Не определена высота 2-го раб.старта над уровнем моря !!!"),
       QStringLiteral("Укажите параметр Heigh2=NNN в секции VELK_ALL в файле velk2_n.INI")},
  };
  for (int runwayEnd = 1; runwayEnd <= 2; ++runwayEnd) {
    const auto& t = thresholds[runwayEnd - 1];
    if (const auto v = keys.Long(kVelkAll, t.key)) {
      s.ThresholdElevations[runwayEnd] = zv::CSng((double(s.BarometerElevation) - double(*v)) * 0.034164);
    } else {
      dialogs.ShowNotice(Notice3(t.missing, t.hint, atBarometer));
    }
  }
  // Both notices name ИВНГО-1, as the operators have always read them.
  const QString sensorMissing = QStringLiteral(" Не определено превышение места установки ИВНГО-1 над ОПН !!!");
  const QString zeroByDefault = QStringLiteral("По умолчанию эта величина равна 0");
  const struct {
    const char* key;
    QString hint;
  } sensors[] = {
      {"DH_IVO1", QStringLiteral("Укажите параметр DH_IVO1=NNN в секции VELK_ALL в файле velk2_n.INI")},
      {"DH_IVO2", QStringLiteral("Укажите параметр DH_IVO2=NNN в секции VELK_ALL в файле velk2_n.INI")},
  };
  for (int point = 1; point <= 2; ++point) {
    if (const auto v = keys.Integer(kVelkAll, sensors[point - 1].key)) {
      s.CloudSensorHeights[point] = *v;
    } else {
      dialogs.ShowNotice(Notice3(sensorMissing, sensors[point - 1].hint, zeroByDefault));
    }
  }
  if (const auto v = keys.Integer(kVelkAll, "M_Deviac")) {
    s.MagneticDeviation = *v;
  } else {
    dialogs.ShowNotice(Notice3(
        QStringLiteral(" Не определена девиация (в угл.град) магнитного компаса (-)=поправка к западу"),
        QStringLiteral("Укажите параметр M_Deviac=NNN в секции VELK_ALL в файле velk2_n.INI"), zeroByDefault));
  }

  // Measuring limits.
  if (const auto v = keys.Text(kVelkAll, "MinValWind")) {
    s.MinWindSpeed = zv::CSng(zv::Val(*v));
  } else {
    dialogs.ShowNotice(Notice3(
        QStringLiteral(" Не определена минимальная измеряемая скорость ветра !!!"),
        QStringLiteral("Укажите параметр MinValWind=N.N в секции VELK_ALL в файле velk2_n.INI"),
        QStringLiteral("По умолчанию минимальная измеряемая скорость ветра =1м/с")));
  }
  s.MaxMor = 6000.0F;
  if (const auto v = keys.Long(kVelkAll, "MaxValMDV")) {
    s.MaxMor = float(*v);
  } else {
    dialogs.ShowNotice(Notice3(QStringLiteral(" Не определена максмальная измеряемая величина МДВ"),
                               QStringLiteral("Укажите параметр MaxValMDV в секции VELK_ALL в файле velk2_n.INI"),
                               QStringLiteral("По умолчанию эта величина равна 6000 м")));
  }
  s.MinMor = 250.0F;
  result.SnapshotMinMor = 250;
  s.MinMorForRvr = 50.0F;
  if (const auto v = keys.Long(kVelkAll, "MinValMDV_R")) s.MinMorForRvr = float(*v);
  s.MinCloudBase = 10.0F;
  if (const auto v = keys.Long(kVelkAll, "MinValNGO")) {
    s.MinCloudBase = float(*v);
  } else {
    dialogs.ShowNotice(Notice3(QStringLiteral(" Не определена минимальная измеряемая величина высоты НГО"),
                               QStringLiteral("Укажите параметр MinValNGO=NNN в секции VELK_ALL в файле velk2_n.INI"),
                               QStringLiteral("По умолчанию эта величина равна 10м")));
  }

  // Runway lights: both edge-light intensities choose the new RVR method.
  for (int e = 0; e < 2; ++e) {
    if (const auto v = keys.Long(kOgni, e == 0 ? "Kurs1Bok" : "Kurs2Bok")) {
      s.EdgeLightIntensity[e] = float(*v);
      s.CentrelineLightIntensity[e] = float(keys.LongOr(kOgni, e == 0 ? "Kurs1OS" : "Kurs2OS", 0));
    } else {
      s.RvrOldMethod = true;
    }
  }

  // Radar folder and dispatch of telegrams.
  if (const auto v = keys.Text(kSvyaz, "MRLTelDirectory")) {
    s.RadarFolder = *v;
  } else {
    s.RadarFolder.clear();
    result.RadarButtonOff = true;
  }
  s.DispatchMode = 1;
  if (const auto v = keys.Long(kSvyaz, "VidPosilkiSvodki"); v && *v >= 1 && *v <= 4) {
    s.DispatchMode = static_cast<int16_t>(*v);
  }
  if (s.DispatchMode > 1) s.ProgramFolder = where.ProgramFolder + QLatin1Char('\\');
  if (s.DispatchMode == 2 && !keys.Text(kSvyaz, "ZEFRA_Path")) {
    return end([&] {
      dialogs.ShowMessageBox(Notice3(
          QStringLiteral("                                    Не определен  каталог ЗЕФРА"),
          QStringLiteral("Укажите параметр ZEFRA_Path=путь в секции VEKL_Svyaz в файле velk2_n.INI"),
          QStringLiteral("                    Дальнейшие выполнение программы невозможно!!!")));
    });
  }

  // Folders.
  if (const auto v = keys.Text(kVelkAll, "PathWork")) {
    s.WorkFolder = *v;
  } else {
    dialogs.ShowNotice(Notice3(
        QStringLiteral(" Не определен рабочий каталог или нет файла velk2_n.INI !!!"),
        QStringLiteral("Укажите параметр PathWork=путь в секции VELK_ALL в файле velk2_n.INI"),
        QStringLiteral("Без этого рабочим каталогом будет текущая директория")));
  }
  if (const auto v = keys.Text(kVelkAll, "PathArh")) {
    s.ArchiveRoot = *v;
    // Every archive, the journal included, lives under this folder: without
    // it the station cannot keep its records, so it does not start.
    if (!MakeArchiveFolder(where.Folders, s.ArchiveRoot)) {
      return end([&] {
        dialogs.ShowNotice(Notice3(
            QStringLiteral(" Невозможно создать каталог для архивов ") + s.ArchiveRoot + QStringLiteral(" !!!"),
            QStringLiteral("Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini"), kImpossible));
      });
    }
  } else {
    dialogs.ShowNotice(Notice3(
        QStringLiteral(" Не определен каталог для архивов или нет файла velk2_n.ini !!!"),
        QStringLiteral("Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini"),
        QStringLiteral("Без этого архивным каталогом будет ..\\BASE в текущей директории")));
  }

  // Time-of-day calculator.
  if (const auto v = keys.Text(kVelkAll, "NameTOD")) {
    int32_t day = 0;
    int32_t month = 0;
    s.TimeOfDayCalc = tod.CreateTimeOfDayCalc(where.Folders.FsPath(s.WorkFolder + *v), day, month);
    if (s.RvrOldMethod) {
      s.DefaultLightsStage = 1;
      if (const auto stage = keys.Integer(kVelkAll, "DefaultOgni")) {
        s.DefaultLightsStage = *stage;
      } else {
        dialogs.ShowNotice(Notice2(
            QStringLiteral("Не определен параметр \"DefaultOgni\"=  в секции VELK_ALL в файле velk2_n.INI"),
            QStringLiteral("По умолчанию установлены огни \"ОВИ 4-я ступень\"")));
      }
    }
    if (s.TimeOfDayCalc == zv::TodTableNotFound) {
      dialogs.ShowNotice(Notice2(
          QStringLiteral("Не найден файл указанный параметром \"NameTOD\"  в секции VELK_ALL в файле velk2_n.INI"),
          kManualTimeOfDay));
    } else if (s.TimeOfDayCalc == zv::TodTableFaulty) {
      dialogs.ShowNotice(Notice2(QStringLiteral("Ошибка в таблице определения День-Сумерки-Ночь: Месяц %1 День%2.")
                                     .arg(month)
                                     .arg(day),
                                 kManualTimeOfDay));
    } else {
      result.HideManualTimeOfDay = true;
    }
  } else {
    dialogs.ShowNotice(Notice2(
        QStringLiteral("Не определен параметр \"NameTOD\"=Имя файла  в секции VELK_ALL в файле velk2_n.INI"),
        kManualTimeOfDay));
  }

  // Threshold file.
  if (const auto v = keys.Text(kVelkAll, "Special_P")) {
    s.SpecialThresholdFile = *v;
    result.SpecialTableTabAvailable = true;
  } else {
    s.SpecialThresholdFile.clear();
    result.SpecialTableTabAvailable = false;
  }

  // Serial lines; the [Ports] section says which device each COM number is.
  for (const QString& key : profile.SectionKeys(kPorts)) ports.Take(key, profile.GetString(kPorts, key));
  if (const auto v = keys.Long(kVelkAll, "PortPDSinopt")) {
    s.LinkPort = OpenLine(lines, dialogs, *v, 0,
                          Notice2(QStringLiteral("Невозможно открыть порт COM%1 для связи с ПД и АРМ синоптика."), kPortBusy),
                          Notice2(QStringLiteral("Невозможно установить параметры порта COM%1 для связи с ПД и АРМ синоптика."),
                                  QStringLiteral("Связь с ПД и АРМ синоптика установлена не будет")));
  }
  if (const auto v = keys.Long(kVelkAll, "PortTlgrf")) {
    s.CommStationPort =
        OpenLine(lines, dialogs, *v, s.DispatchMode == 4 ? 1 : 0,
                 Notice2(QStringLiteral("Невозможно открыть порт COM%1 для связи с ПЭВМ телеграфной связи"), kPortBusy),
                 Notice2(QStringLiteral("Невозможно установить параметры порта COM%1 для связи с ПЭВМ телеграфной связи."),
                         QStringLiteral("Связь с ПЭВМ телеграфной связи установлена не будет")));
  }

  // Protocol of the temperature and humidity meter.
  s.TypeItv = 0;
  if (keys.Long(kVelkAll, "Type_ITV") == 1) s.TypeItv = 1;
  return result;
}

}  // namespace ostrel
