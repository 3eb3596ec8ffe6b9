/*
 * Tests ReadMainSettings, which turns the settings ini into MainSettings and a MainSettingsResult,
 * and checks which notice each missing or faulty key shows and whether the program must end. The
 * fixture holds a complete file with every value away from its preset, kept in the Ini class. Each
 * test applies Change entries to a copy and writes it in code page 1251. Read then gives every
 * reading a fresh set of dialogs, time-of-day library, port map and serial work, so cases run in a
 * loop share nothing. Notices are compared as text through Show. The archive folder is made only
 * afterwards, by MakeArchiveRoot.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>


#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/commwork.h"
#include "platform/tod.h"
#include "platform/tod_table.h"
#include "platform/memory_line.h"
#include "platform/tty.h"
#include "station/model/main_settings.h"
#include "support/recording_dialogs.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::MainSettings;
using ostrel::MainSettingsResult;
using testing_support::RecordingDialogs;
using Shown = RecordingDialogs::Shown;

using testing_support::Q;

// The notices as the operator sees them: lines joined by character 13, three-
// line notices with an empty line after the first.
const QString CR(QChar(13));
// The first line, an empty line (two CRs), then the second and third lines joined by one CR.
QString T3(const char* a, const char* b, const char* c) { return Q(a) + CR + CR + Q(b) + CR + Q(c); }
// Two lines joined by a single CR, with no empty line between them.
QString T2(const QString& a, const char* b) { return a + CR + Q(b); }
// The second line shared by N17, N19 and N20: each of these leaves the day, twilight and night
// switching to the operator.
const char* const kManual = "Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!";

// The expected notices are kept exactly as shown, leading blanks included, since they are compared
// character for character.
const QString N1 = T3(" Не определен код аэродрома или нет файла velk2_n.INI !!!",
                      "Укажите параметр NameAp=ZQWX в секции VELK_ALL в файле velk2_n.INI",
                      "Без этого работа системы НЕВОЗМОЖНА!");
const QString N2 = T3(" Не определен курс ВПП или нет файла velk2_n.INI !!!",
                      "Укажите параметр Kurs1=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "Без этого работа системы НЕВОЗМОЖНА!");
const QString N3 = T2(Q(" Неверно введен СИНОПТИЧЕСКИЙ курс ВПП!!!"),
                      "Работа пограммы с неверным СИНОПТИЧЕСКИМ курсом НЕВОЗМОЖНА!");
const QString N4 = T3(" Не задана официальная высота аэродрома над уровнем моря !!!",
                      "Укажите параметр Heigh_Offic=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "По умолчанию эта величина равна 200м");
const QString N5 = T3(" Не задана высота установки барометра над уровнем моря !!!",
                      "Укажите параметр Heigh_BAR=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "По умолчанию эта величина равна официальной высоте аэродрома");
const QString N6 = T3(" Не определена высота 1-го раб.старта над уровнем моря !!!",
                      "Укажите параметр Heigh1=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "По умолчанию эта величина равна высоте установки барометра");
const QString N7 = T3(" Не определена высота 2-го раб.старта над уровнем моря !!!",
                      "Укажите параметр Heigh2=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "По умолчанию эта величина равна высоте установки барометра");
const QString N8 = T3(" Не определено превышение места установки ИВНГО-1 над ОПН !!!",
                      "Укажите параметр DH_IVO1=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "По умолчанию эта величина равна 0");
// The first line is the same as N8's; only the key named on the second line tells the two apart.
const QString N9 = T3(" Не определено превышение места установки ИВНГО-1 над ОПН !!!",
                      "Укажите параметр DH_IVO2=NNN в секции VELK_ALL в файле velk2_n.INI",
                      "По умолчанию эта величина равна 0");
const QString N10 = T3(" Не определена девиация (в угл.град) магнитного компаса (-)=поправка к западу",
                       "Укажите параметр M_Deviac=NNN в секции VELK_ALL в файле velk2_n.INI",
                       "По умолчанию эта величина равна 0");
const QString N11 = T3(" Не определена минимальная измеряемая скорость ветра !!!",
                       "Укажите параметр MinValWind=N.N в секции VELK_ALL в файле velk2_n.INI",
                       "По умолчанию минимальная измеряемая скорость ветра =1м/с");
const QString N12 = T3(" Не определена максмальная измеряемая величина МДВ",
                       "Укажите параметр MaxValMDV в секции VELK_ALL в файле velk2_n.INI",
                       "По умолчанию эта величина равна 6000 м");
const QString N13 = T3(" Не определена минимальная измеряемая величина высоты НГО",
                       "Укажите параметр MinValNGO=NNN в секции VELK_ALL в файле velk2_n.INI",
                       "По умолчанию эта величина равна 10м");
// The only notice expected as a message box; the cases prefix it with BOX.
const QString N14 = T3("                                    Не определен  каталог ЗЕФРА",
                       "Укажите параметр ZEFRA_Path=путь в секции VEKL_Svyaz в файле velk2_n.INI",
                       "                    Дальнейшие выполнение программы невозможно!!!");
const QString N15 = T3(" Не определен рабочий каталог или нет файла velk2_n.INI !!!",
                       "Укажите параметр PathWork=путь в секции VELK_ALL в файле velk2_n.INI",
                       "Без этого рабочим каталогом будет текущая директория");
const QString N16 = T3(" Не определен каталог для архивов или нет файла velk2_n.ini !!!",
                       "Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini",
                       "Без этого архивным каталогом будет ..\\BASE в текущей директории");
const QString N17 =
    T2(Q("Не определен параметр \"NameTOD\"=Имя файла  в секции VELK_ALL в файле velk2_n.INI"), kManual);
const QString N18 = T2(Q("Не определен параметр \"DefaultOgni\"=  в секции VELK_ALL в файле velk2_n.INI"),
                       "По умолчанию установлены огни \"ОВИ 4-я ступень\"");
const QString N19 =
    T2(Q("Не найден файл указанный параметром \"NameTOD\"  в секции VELK_ALL в файле velk2_n.INI"), kManual);
// The month and day name the table line that fails. The fixture's faulty table has 15.03 replaced
// by 16.03, so the case expects month 3, day 15.
QString N20(const char* month, const char* day) {
  return T2(Q("Ошибка в таблице определения День-Сумерки-Ночь: Месяц ") + Q(month) + Q(" День") + Q(day) + Q("."),
            kManual);
}
// The port notices name the port, the device it leads to and the system's
// reason.
QString N21(const char* n, const QString& device, const char* reason) {
  // N21 and N23 are failed opens of the link port and the telegraph port; N22 and N24 are refused
  // line settings on ports that did open.
  return T2(Q("Невозможно открыть порт COM") + Q(n) + Q(" (") + device + Q(") для связи с ПД и АРМ синоптика: ") +
                Q(reason),
            "Он или не существует, или занят другой задачей");
}
QString N22(const char* n, const QString& device, const char* reason) {
  return T2(Q("Невозможно установить параметры порта COM") + Q(n) + Q(" (") + device +
                Q(") для связи с ПД и АРМ синоптика: ") + Q(reason),
            "Связь с ПД и АРМ синоптика установлена не будет");
}
QString N23(const char* n, const QString& device, const char* reason) {
  return T2(Q("Невозможно открыть порт COM") + Q(n) + Q(" (") + device + Q(") для связи с ПЭВМ телеграфной связи: ") +
                Q(reason),
            "Он или не существует, или занят другой задачей");
}
QString N24(const char* n, const QString& device, const char* reason) {
  return T2(Q("Невозможно установить параметры порта COM") + Q(n) + Q(" (") + device +
                Q(") для связи с ПЭВМ телеграфной связи: ") + Q(reason),
            "Связь с ПЭВМ телеграфной связи установлена не будет");
}
// The system's text for a device path that does not exist, which is what the COM7 entry in [Ports]
// points to.
const char* const kNoSuchFile = "No such file or directory";

// Notices as readable text for failure output: line breaks shown as "<CR>".
std::string Show(const QStringList& notices) {
  QString out;
  // Replacing CR with a visible marker makes a mismatch readable; comparing two Show results still
  // compares every notice and their order.
  for (const QString& n : notices) out += QString(n).replace(CR, QStringLiteral("<CR>")) + QStringLiteral("\n");
  return out.toStdString();
}

// An ini file as sections of ordered key lines; a key set to nullopt is left out.
class Ini {
 public:
  // Sections and keys are matched exactly, case included. A missing key is added at the end of its
  // section and a missing section at the end of the file. A nullopt value removes a present key
  // and does nothing otherwise.
  void Set(const QString& section, const QString& key, std::optional<QString> value) {
    for (auto& [name, lines] : sections_) {
      if (name != section) continue;
      for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->first != key) continue;
        if (value) {
          it->second = *value;
        } else {
          // The loop returns right after erasing, so the invalidated iterator is never used again.
          lines.erase(it);
        }
        return;
      }
      if (value) lines.emplace_back(key, *value);
      return;
    }
    if (value) sections_.push_back({section, {{key, *value}}});
  }
  QString Text() const {
    QString out;
    for (const auto& [name, lines] : sections_) {
      // Lines end in CR LF.
      out += QLatin1Char('[') + name + QStringLiteral("]\r\n");
      for (const auto& [k, v] : lines) out += k + QLatin1Char('=') + v + QStringLiteral("\r\n");
    }
    return out;
  }

 private:
  // Vectors rather than maps keep sections and keys in the order they were set, and the file is
  // written in that order.
  std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> sections_;
};

// One change to the complete settings file: section, key, new value (nullopt: key left out).
struct Change {
  const char* section;
  const char* key;
  // A nullopt value means the key is left out of the file, not set to an empty value.
  std::optional<const char*> value;
};
// Reads as "key left out" in the case tables.
constexpr std::nullopt_t Gone = std::nullopt;

class MainSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // saved_ is the start folder, prog_ holds the settings file, and cur_ is the current folder,
    // with work/izmerit below it.
    saved_ = dir_.filePath(QStringLiteral("start"));  // where the program was started
    prog_ = dir_.filePath(QStringLiteral("prog"));
    cur_ = dir_.filePath(QStringLiteral("cur"));
    ASSERT_TRUE(QDir().mkpath(prog_));
    ASSERT_TRUE(QDir().mkpath(cur_ + QStringLiteral("/work/izmerit")));

    // Kazan: a real table for the work folder and the current folder, and a
    // copy whose 15 March line carries the wrong date.
    const QByteArray table = zv::MakeTimeOfDayTableText(55.6, 49.3, 3).toUtf8();
    WriteFile(cur_ + QStringLiteral("/work/tod.txt"), table);
    WriteFile(cur_ + QStringLiteral("/tod.txt"), table);
    QByteArray bad = table;
    // Makes sure a 15.03 line exists, so the replacement below really breaks the copy; otherwise
    // the N20 case would read a sound table.
    ASSERT_TRUE(bad.contains("\n15.03 "));
    bad.replace("\n15.03 ", "\n16.03 ");
    WriteFile(cur_ + QStringLiteral("/work/bad_tod.txt"), bad);

    // A complete file: nothing missing, every value away from its preset.
    for (const auto& [section, key, value] : std::vector<std::tuple<const char*, const char*, QString>>{
             {"VELK_ALL", "NameAp", QStringLiteral("UWKD")},
             {"VELK_ALL", "NameMeteo", QStringLiteral("27595")},
             {"VELK_ALL", "Kurs1", QStringLiteral("250")},
             {"VELK_ALL", "Kurs_Synop", QStringLiteral("70")},
             {"VELK_ALL", "Heigh_Offic", QStringLiteral("119")},
             {"VELK_ALL", "Heigh_Bar", QStringLiteral("121")},
             {"VELK_ALL", "Write_DAT_Files", QStringLiteral("1")},
             {"VELK_ALL", "DAT_Limit_KB", QStringLiteral("2048")},
             {"VELK_ALL", "PlayBeep", QStringLiteral("2")},
             {"VELK_ALL", "Heigh1", QStringLiteral("111")},
             {"VELK_ALL", "Heigh2", QStringLiteral("125")},
             {"VELK_ALL", "DH_IVO1", QStringLiteral("7")},
             {"VELK_ALL", "DH_IVO2", QStringLiteral("-4")},
             {"VELK_ALL", "M_Deviac", QStringLiteral("-10")},
             {"VELK_ALL", "MinValWind", QStringLiteral("0.5")},
             {"VELK_ALL", "MaxValMDV", QStringLiteral("10000")},
             {"VELK_ALL", "MinValMDV_R", QStringLiteral("75")},
             {"VELK_ALL", "MinValNGO", QStringLiteral("15")},
             {"VELK_ALL", "PathWork", QStringLiteral("WORK\\")},
             {"VELK_ALL", "PathArh", cur_ + QStringLiteral("\\ARH\\")},
             {"VELK_ALL", "NameTOD", QStringLiteral("TOD.TXT")},
             {"VELK_ALL", "DefaultOgni", QStringLiteral("3")},
             {"VELK_ALL", "Special_P", QStringLiteral("special.txt")},
             {"VELK_ALL", "PortPDSinopt", QStringLiteral("3")},
             {"VELK_ALL", "PortTlgrf", QStringLiteral("12")},
             {"VELK_ALL", "Type_ITV", QStringLiteral("1")},
             {"Ogni", "Kurs1Bok", QStringLiteral("10000")},
             {"Ogni", "Kurs1OS", QStringLiteral("5000")},
             {"Ogni", "Kurs2Bok", QStringLiteral("8000")},
             {"Ogni", "Kurs2OS", QStringLiteral("4000")},
             {"VEKL_Svyaz", "MRLTelDirectory", QStringLiteral("C:\\MRL\\")},
             {"VEKL_Svyaz", "VidPosilkiSvodki", QStringLiteral("4")},
             {"Ports", "COM7", dir_.filePath(QStringLiteral("no-such-tty"))},
         }) {
      ini_.Set(Q(section), Q(key), value);
    }
  }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QString SettingsFile() const { return prog_ + QStringLiteral("/Velk2_N.ini"); }

  // Reads the complete file with `changes` made, through a fresh set of
  // dialogs, calculator library, port map and serial lines.
  MainSettingsResult Read(const std::vector<Change>& changes = {}, bool writeFile = true) {
    // A copy, so one case's changes never reach the next case.
    Ini ini = ini_;
    for (const auto& c : changes) {
      ini.Set(Q(c.section), Q(c.key), c.value ? std::optional<QString>(Q(*c.value)) : std::nullopt);
    }
    // With writeFile false, no settings file exists in this fixture's fresh temporary folder.
    if (writeFile) WriteFile(SettingsFile(), zv::ToCp1251(ini.Text()));
    // The previous work object was built on the old port map, so it is dropped before that map is
    // replaced.
    comm_.reset();
    dialogs_ = RecordingDialogs();
    tod_ = zv::TimeOfDayLibrary();
    ports_ = zv::ComPortMap();
    // The two link lines are in-memory lines of the test.
    ports_.Attach(u"COM3", link_);
    ports_.Attach(u"COM12", station_);
    comm_ = std::make_unique<zv::CommWork>(ports_);
    s_ = MainSettings();
    return ostrel::ReadMainSettings(s_, {zv::ProgramFolders{cur_, saved_}, SettingsFile(), prog_, cur_}, dialogs_, tod_, *comm_, ports_);
  }
  // The start-up's step after every check: the archive folder made.
  bool MakeRoot() { return ostrel::MakeArchiveRoot(zv::ProgramFolders{cur_, saved_}, s_, dialogs_); }
  // The notices shown, one per entry; a message box is marked "box: ".
  QStringList Notices() const {
    QStringList out;
    for (const auto& shown : dialogs_.shown) {
      out << (shown.kind == Shown::MessageBox ? QStringLiteral("box: ") : QString()) + shown.text;
    }
    return out;
  }

  QTemporaryDir dir_;
  QString saved_, prog_, cur_;
  std::shared_ptr<zv::MemoryLine> link_ = zv::MemoryLine::Create();
  std::shared_ptr<zv::MemoryLine> station_ = zv::MemoryLine::Create();
  Ini ini_;
  RecordingDialogs dialogs_;
  zv::TimeOfDayLibrary tod_;
  zv::ComPortMap ports_;
  std::unique_ptr<zv::CommWork> comm_;
  MainSettings s_;
};

TEST_F(MainSettingsTest, CompleteFileGivesEveryValueSilently) {
  const MainSettingsResult r = Read();
  EXPECT_EQ(Show(Notices()), Show(QStringList()));
  EXPECT_FALSE(r.EndProgram);
  EXPECT_EQ(s_.AerodromeCode, QStringLiteral("UWKD"));
  EXPECT_EQ(s_.StationIndex, QStringLiteral("27595"));
  EXPECT_EQ(s_.RunwayCourse, 250);
  // The synop course 70 is the runway course 250 minus 180, which gives 2. A synop course equal to
  // the runway course, or a missing one, gives 1.
  EXPECT_EQ(s_.SynopCourse, 2);
  EXPECT_EQ(s_.AerodromeElevation, 119);
  EXPECT_EQ(s_.BarometerElevation, 121);
  EXPECT_TRUE(s_.WriteDatFiles);
  EXPECT_EQ(s_.RawLogLimitKb, 2048);
  // PlayBeep=2 sets BeepsOnly.
  EXPECT_TRUE(s_.BeepsOnly);
  // Each threshold's value comes from the barometer height minus the threshold height, scaled by
  // the same factor; index 0 is not set from the file.
  EXPECT_FLOAT_EQ(s_.ThresholdElevations[1], float((121 - 111) * 0.034164));
  EXPECT_FLOAT_EQ(s_.ThresholdElevations[2], float((121 - 125) * 0.034164));
  // Index 0 stays 0; DH_IVO1 and DH_IVO2 fill indexes 1 and 2.
  EXPECT_EQ(s_.CloudSensorHeights, (std::array<int16_t, 3>{0, 7, -4}));
  EXPECT_EQ(s_.MagneticDeviation, -10);
  EXPECT_FLOAT_EQ(s_.MinWindSpeed, 0.5F);
  EXPECT_FLOAT_EQ(s_.MaxMor, 10000);
  // MinValMDV_R=75 goes to MinMorForRvr, not here; MinMor is 250 and is also handed back as
  // SnapshotMinMor.
  EXPECT_FLOAT_EQ(s_.MinMor, 250);
  EXPECT_EQ(r.SnapshotMinMor, 250);
  EXPECT_FLOAT_EQ(s_.MinMorForRvr, 75);
  EXPECT_FLOAT_EQ(s_.MinCloudBase, 15);
  // The edge and centre-line intensities, one per runway course, from the four [Ogni] keys. With
  // all four present, the old RVR method stays off.
  EXPECT_EQ(s_.EdgeLightIntensity, (std::array<float, 2>{10000, 8000}));
  EXPECT_EQ(s_.CentrelineLightIntensity, (std::array<float, 2>{5000, 4000}));
  EXPECT_FALSE(s_.RvrOldMethod);
  EXPECT_EQ(s_.RadarFolder, QStringLiteral("C:\\MRL\\"));
  EXPECT_FALSE(r.RadarButtonOff);
  EXPECT_EQ(s_.DispatchMode, 4);
  // With dispatch mode 4 the program folder is prog_ with a backslash added; mode 1 leaves it
  // empty.
  EXPECT_EQ(s_.ProgramFolder, prog_ + QStringLiteral("\\"));
  EXPECT_EQ(s_.WorkFolder, QStringLiteral("WORK\\"));
  EXPECT_EQ(s_.OutBoxFolder, cur_ + QStringLiteral("\\"));
  EXPECT_EQ(s_.ArchiveRoot, cur_ + QStringLiteral("\\ARH\\"));
  // The reading makes no folder; the start-up makes the archive folder once
  // every check has passed.
  EXPECT_FALSE(QFileInfo::exists(cur_ + QStringLiteral("/ARH")));
  EXPECT_TRUE(MakeRoot());
  EXPECT_TRUE(QFileInfo(cur_ + QStringLiteral("/ARH")).isDir());
  // The table was found under the work folder without regard to case.
  EXPECT_GT(s_.TimeOfDayCalc, 0);
  EXPECT_EQ(tod_.CalcTimeOfDay(s_.TimeOfDayCalc, 46203.5), zv::TodDay);  // 1 July 2026, noon
  // A loaded table hides the manual day, twilight and night choice.
  EXPECT_TRUE(r.HideManualTimeOfDay);
  EXPECT_EQ(s_.DefaultLightsStage, 0);  // new RVR method: DefaultOgni is not read
  EXPECT_EQ(s_.SpecialThresholdFile, QStringLiteral("special.txt"));
  EXPECT_TRUE(r.SpecialTableTabAvailable);
  EXPECT_GT(s_.LinkPort, 0);
  EXPECT_GT(s_.CommStationPort, 0);
  // Both lines opened, each with its own handle.
  EXPECT_NE(s_.LinkPort, s_.CommStationPort);
  EXPECT_EQ(s_.TypeItv, 1);
  // The link line really is the pseudo-terminal of COM3.
  EXPECT_EQ(comm_->_cmWriteComm(s_.LinkPort, QByteArrayLiteral("{<")), 2);
}

// Every notice, whether it ends the program, and what stays in place.
TEST_F(MainSettingsTest, EachFaultShowsItsNoticeAndKeepsThePreset) {
  struct Case {
    const char* name;
    std::vector<Change> changes;
    QStringList notices;
    bool ends;
    // Optional further checks on the settings and the result, run after the notices and the end
    // flag are compared.
    std::function<void(const MainSettings&, const MainSettingsResult&)> check;
  };
  const QString BOX = QStringLiteral("box: ");
  // The device [Ports] names for COM7.
  const QString noSuchTty = dir_.filePath(QStringLiteral("no-such-tty"));
  const std::vector<Case> cases = {
      {"N1 no aerodrome code", {{"VELK_ALL", "NameAp", Gone}}, {N1}, true, nullptr},
      {"N2 no runway course", {{"VELK_ALL", "Kurs1", Gone}}, {N2}, true, nullptr},
      {"N2 runway course -1", {{"VELK_ALL", "Kurs1", "-1"}}, {N2}, true, nullptr},
      {"N3 course plus 180 unwrapped", {{"VELK_ALL", "Kurs_Synop", "430"}}, {N3}, true, nullptr},
      {"N3 Kurs1 180, synop 360", {{"VELK_ALL", "Kurs1", "180"}, {"VELK_ALL", "Kurs_Synop", "360"}}, {N3}, true,
       nullptr},
      {"N4", {{"VELK_ALL", "Heigh_Offic", Gone}}, {N4}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         // Only the aerodrome height falls back to 200; the barometer keeps its own 121.
         EXPECT_EQ(s.AerodromeElevation, 200);
         EXPECT_EQ(s.BarometerElevation, 121);
       }},
      {"N5 barometer at aerodrome height", {{"VELK_ALL", "Heigh_Bar", Gone}}, {N5}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         // The barometer falls back to the aerodrome height of 119, and threshold 1 is then
         // computed from 119 − 111.
         EXPECT_EQ(s.BarometerElevation, 119);
         EXPECT_FLOAT_EQ(s.ThresholdElevations[1], float((119 - 111) * 0.034164));
       }},
      {"N6 end 1 at barometer height", {{"VELK_ALL", "Heigh1", Gone}}, {N6}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         // Threshold 1 falls back to the barometer height, so its difference and value are 0;
         // threshold 2 keeps its own.
         EXPECT_EQ(s.ThresholdElevations[1], 0.0F);
         EXPECT_NE(s.ThresholdElevations[2], 0.0F);
       }},
      {"N7", {{"VELK_ALL", "Heigh2", Gone}}, {N7}, false,
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.ThresholdElevations[2], 0.0F); }},
      {"N8", {{"VELK_ALL", "DH_IVO1", Gone}}, {N8}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.CloudSensorHeights, (std::array<int16_t, 3>{0, 0, -4}));
       }},
      {"N9", {{"VELK_ALL", "DH_IVO2", Gone}}, {N9}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.CloudSensorHeights, (std::array<int16_t, 3>{0, 7, 0}));
       }},
      {"N10 deviation -1 reads as missing", {{"VELK_ALL", "M_Deviac", "-1"}}, {N10}, false,
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.MagneticDeviation, 0); }},
      {"N11", {{"VELK_ALL", "MinValWind", Gone}}, {N11}, false,
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_FLOAT_EQ(s.MinWindSpeed, 1.0F); }},
      {"N12", {{"VELK_ALL", "MaxValMDV", Gone}}, {N12}, false,
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_FLOAT_EQ(s.MaxMor, 6000); }},
      {"N13", {{"VELK_ALL", "MinValNGO", Gone}}, {N13}, false,
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_FLOAT_EQ(s.MinCloudBase, 10); }},
      {"N14 exchange folders without ZEFRA_Path", {{"VEKL_Svyaz", "VidPosilkiSvodki", "2"}}, {BOX + N14}, true,
       nullptr},
      {"N15 work folder is the current one", {{"VELK_ALL", "PathWork", Gone}}, {N15}, false,
       [this](const MainSettings& s, const MainSettingsResult& r) {
         // With no work folder the current folder is used, so the table is taken from
         // cur_/tod.txt.
         EXPECT_EQ(s.WorkFolder, cur_ + QStringLiteral("\\"));
         EXPECT_GT(s.TimeOfDayCalc, 0);  // the table beside the program's current folder
         EXPECT_TRUE(r.HideManualTimeOfDay);
       }},
      {"N16 archive root preset, not created", {{"VELK_ALL", "PathArh", Gone}}, {N16}, false,
       [this](const MainSettings& s, const MainSettingsResult&) {
         // The preset from the notice resolves to BASE under the current folder, and the reading
         // makes no folder for it.
         EXPECT_EQ(s.ArchiveRoot, cur_ + QStringLiteral("\\BASE\\"));
         EXPECT_FALSE(QFileInfo::exists(cur_ + QStringLiteral("/BASE")));
       }},
      {"N17 manual time of day, DefaultOgni not looked for",
       {{"VELK_ALL", "NameTOD", Gone}, {"Ogni", "Kurs1Bok", Gone}, {"VELK_ALL", "DefaultOgni", Gone}}, {N17}, false,
       [](const MainSettings& s, const MainSettingsResult& r) {
         EXPECT_EQ(s.TimeOfDayCalc, 0);
         EXPECT_FALSE(r.HideManualTimeOfDay);
         EXPECT_TRUE(s.RvrOldMethod);
         EXPECT_EQ(s.DefaultLightsStage, 0);
       }},
      {"N18 old RVR method without DefaultOgni", {{"Ogni", "Kurs2Bok", Gone}, {"VELK_ALL", "DefaultOgni", Gone}},
       {N18}, false,
       [](const MainSettings& s, const MainSettingsResult& r) {
         EXPECT_TRUE(s.RvrOldMethod);
         EXPECT_EQ(s.DefaultLightsStage, 1);
         EXPECT_TRUE(r.HideManualTimeOfDay);
       }},
      {"N19 table file not found", {{"VELK_ALL", "NameTOD", "none.txt"}}, {N19}, false,
       [](const MainSettings& s, const MainSettingsResult& r) {
         // A distinct code for a named table that was not found, and the manual choice stays
         // visible.
         EXPECT_EQ(s.TimeOfDayCalc, zv::TodTableNotFound);
         EXPECT_FALSE(r.HideManualTimeOfDay);
       }},
      {"N20 faulty table, after N18", {{"VELK_ALL", "NameTOD", "bad_tod.txt"}, {"Ogni", "Kurs1Bok", Gone},
                                       {"VELK_ALL", "DefaultOgni", Gone}},
       {N18, N20("3", "15")}, false,
       [](const MainSettings& s, const MainSettingsResult& r) {
         EXPECT_EQ(s.TimeOfDayCalc, zv::TodTableFaulty);
         EXPECT_FALSE(r.HideManualTimeOfDay);
       }},
      {"N21 link port does not exist", {{"VELK_ALL", "PortPDSinopt", "7"}}, {N21("7", noSuchTty, kNoSuchFile)}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.LinkPort, 0);
         EXPECT_GT(s.CommStationPort, 0);
       }},
      {"N23 station port does not exist", {{"VELK_ALL", "PortTlgrf", "7"}}, {N23("7", noSuchTty, kNoSuchFile)}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_GT(s.LinkPort, 0);
         EXPECT_EQ(s.CommStationPort, 0);
       }},
      {"N23 the station port is held by the link", {{"VELK_ALL", "PortTlgrf", "3"}},
       {N23("3", Q("memory:COM3"), "the line is already open in this program (COM3)")}, false,
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_GT(s.LinkPort, 0);
         EXPECT_EQ(s.CommStationPort, 0);
       }},
      {"N21 and N23 with the default device of COM5000",
       {{"VELK_ALL", "PortPDSinopt", "5000"}, {"VELK_ALL", "PortTlgrf", "5000"}}, {N21("5000", Q("/dev/ttyS4999"), kNoSuchFile), N23("5000", Q("/dev/ttyS4999"), kNoSuchFile)}, false,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MainSettingsResult r = Read(c.changes);
    // Notices are compared as one text, so both a missing notice and an extra one fail the case.
    EXPECT_EQ(Show(Notices()), Show(c.notices));
    EXPECT_EQ(r.EndProgram, c.ends);
    if (c.check) c.check(s_, r);
  }
}

// A number setting whose value is no number as a whole (blanks around it
// aside), or an Integer beyond 16 bits, was read as its leading digits or as
// 0 (or as missing) and the wrong value used: "Heigh_Bar=1x9" carried a QNH
// from a barometer at 1 m. Now its notice names the file, the section, the
// key and the value, and the program does not start; no later key is read.
TEST_F(MainSettingsTest, ANumberSettingThatIsNoNumberIsToldAndTheProgramDoesNotStart) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* fault;  // the end of the first line
  };
  // Three endings of the first line: Integer keys that are not whole numbers, Single keys that are
  // not numbers, and Integer keys outside 16 bits.
  const char* const kWhole = "не является целым числом !!!";
  const char* const kNumber = "не является числом !!!";
  const char* const kBeyond = "вне пределов от -32768 до 32767 !!!";
  const Case cases[] = {
      {"VELK_ALL", "Heigh_Bar", "1x9", kWhole},
      {"VELK_ALL", "Heigh_Bar", "150m", kWhole},
      {"VELK_ALL", "Kurs1", "abc", kWhole},
      {"VELK_ALL", "Kurs1", "40000", kBeyond},
      {"VELK_ALL", "Kurs_Synop", "7O", kWhole},
      {"VELK_ALL", "Heigh_Offic", "70000", kBeyond},
      {"VELK_ALL", "Heigh1", "1 11", kWhole},
      {"VELK_ALL", "DH_IVO1", "1.5", kWhole},
      {"VELK_ALL", "M_Deviac", "ten", kWhole},
      {"VELK_ALL", "M_Deviac", "x5", kWhole},
      {"VELK_ALL", "MinValWind", "abc", kNumber},
      {"VELK_ALL", "MinValWind", "0,5", kNumber},
      {"VELK_ALL", "MinValWind", "1.5 m/s", kNumber},
      {"VELK_ALL", "MaxValMDV", "abc", kWhole},
      {"VELK_ALL", "MinValNGO", "10м", kWhole},
      {"VELK_ALL", "Write_DAT_Files", "yes", kWhole},
      {"VELK_ALL", "PlayBeep", "да", kWhole},
      {"VELK_ALL", "PortPDSinopt", "COM3", kWhole},
      {"VELK_ALL", "Type_ITV", "I", kWhole},
      {"Ogni", "Kurs1Bok", "10 000", kWhole},
      {"VEKL_Svyaz", "VidPosilkiSvodki", "four", kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    const MainSettingsResult r = Read({{c.section, c.key, c.value}});
    // The notice repeats key and value as written, adds the fault, then asks for key=число in the
    // key's own section.
    const QString notice = Q(" Значение параметра ") + Q(c.key) + Q("=") + Q(c.value) + Q(" ") + Q(c.fault) + CR + CR +
                           Q("Укажите параметр ") + Q(c.key) + Q("=число в секции ") + Q(c.section) +
                           Q(" в файле velk2_n.INI") + CR + Q("Без этого работа системы НЕВОЗМОЖНА!");
    // The one notice (no notice of a later key, not N3 for Kurs1=abc).
    EXPECT_EQ(Show(Notices()), Show({notice}));
    EXPECT_TRUE(r.EndProgram);
  }
}

// The serial-port library as the settings use it, refusing the line
// settings of chosen ports. A real device that opens and then refuses 1200
// baud, 8 data bits cannot be made on a pseudo-terminal.
class RefusingLines : public ostrel::SettingsLineCalls {
 public:
  // Stands in for the line calls during reading: opens pass straight to CommWork, while SetState
  // refuses the ports listed in refuse and reports that through LastPortFault.
  explicit RefusingLines(zv::CommWork& comm) : comm_(comm) {}
  int32_t OpenComm(const QString& name) override {
    const int32_t h = comm_._cmOpenComm(name);
    // Handle to name, so SetState can log and refuse by port name.
    names[h] = name;
    opened << name;
    return h;
  }
  int32_t SetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops, int32_t flag) override {
    // Logs every settings request, so the tests can check the baud, parity, bits, stop bits and
    // flag asked for on each port.
    states << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(names[handle]).arg(baud).arg(parity).arg(bits).arg(stops).arg(flag);
    if (refuse.contains(names[handle])) {
      // The same device form a memory line reports, so the expected N22 and N24 texts match those
      // of the real lines.
      refused_ = {QStringLiteral("memory:") + names[handle], QStringLiteral("refused")};
      // 0 is taken as refusal by ReadMainSettings, which then drops the handle.
      return 0;
    }
    return comm_._cmSetState(handle, baud, parity, bits, stops, flag);
  }
  zv::PortFault LastPortFault() const override { return refused_; }
  QStringList refuse, opened, states;

 private:
  zv::CommWork& comm_;
  std::map<int32_t, QString> names;
  zv::PortFault refused_;
};

TEST_F(MainSettingsTest, RefusedLineSettingsDropTheHandle) {
  struct Case {
    const char* name;
    const char* dispatch;
    QStringList refuse;
    QStringList notices;
    QStringList states;
    bool linkUp, stationUp;
  } cases[] = {
      {"link refused", "4", {QStringLiteral("COM3")}, {N22("3", Q("memory:COM3"), "refused")},
       {QStringLiteral("COM3 1200 0 8 0 0"), QStringLiteral("COM12 1200 0 8 0 1")}, false, true},
      {"station refused, mode 3", "3", {QStringLiteral("COM12")}, {N24("12", Q("memory:COM12"), "refused")},
       {QStringLiteral("COM3 1200 0 8 0 0"), QStringLiteral("COM12 1200 0 8 0 0")}, true, false},
      {"both refused", "1", {QStringLiteral("COM3"), QStringLiteral("COM12")}, {N22("3", Q("memory:COM3"), "refused"), N24("12", Q("memory:COM12"), "refused")},
       {QStringLiteral("COM3 1200 0 8 0 0"), QStringLiteral("COM12 1200 0 8 0 0")}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read writes the file with the chosen dispatch mode; its result is dropped, and the reading
    // that counts comes next through RefusingLines.
    Read({{"VEKL_Svyaz", "VidPosilkiSvodki", c.dispatch}});  // writes the file
    dialogs_ = RecordingDialogs();
    tod_ = zv::TimeOfDayLibrary();
    comm_ = std::make_unique<zv::CommWork>(ports_);  // no line held
    RefusingLines lines(*comm_);
    lines.refuse = c.refuse;
    s_ = MainSettings();
    const MainSettingsResult r =
        ostrel::ReadMainSettings(s_, {zv::ProgramFolders{cur_, saved_}, SettingsFile(), prog_, cur_}, dialogs_, tod_, lines, ports_);
    EXPECT_FALSE(r.EndProgram);
    EXPECT_EQ(Show(Notices()), Show(c.notices));
    // Both ports are opened even when a setting is refused, so a refusal drops only that port's
    // handle and leaves the other line up.
    EXPECT_EQ(lines.opened, (QStringList{QStringLiteral("COM3"), QStringLiteral("COM12")}));
    EXPECT_EQ(lines.states, c.states);
    EXPECT_EQ(s_.LinkPort > 0, c.linkUp);
    EXPECT_EQ(s_.CommStationPort > 0, c.stationUp);
  }
}

TEST_F(MainSettingsTest, MissingFileEndsAtTheAerodromeCode) {
  const MainSettingsResult r = Read({}, false);
  // Without a file the reading stops at the first key: only N1 is shown, and the program ends.
  EXPECT_EQ(Show(Notices()), Show(QStringList{N1}));
  EXPECT_TRUE(r.EndProgram);
}

TEST_F(MainSettingsTest, NoticesComeInTheOrderOfTheKeys) {
  ini_ = Ini();
  // Lower-case section and key names are still found, so names are matched without regard to case.
  ini_.Set(QStringLiteral("velk_all"), QStringLiteral("nameap"), QStringLiteral("UWKD"));
  ini_.Set(QStringLiteral("velk_all"), QStringLiteral("KURS1"), QStringLiteral("90"));
  // 90 and 270 are opposite courses, so the synop course reads as 2.
  ini_.Set(QStringLiteral("velk_all"), QStringLiteral("Kurs_Synop"), QStringLiteral("270"));
  const MainSettingsResult r = Read();
  // N14 is absent because dispatch mode 1 needs no ZEFRA_Path, and N18 is absent because no table
  // is named.
  EXPECT_EQ(Show(Notices()), Show((QStringList{N4, N5, N6, N7, N8, N9, N10, N11, N12, N13, N15, N16, N17})));
  EXPECT_FALSE(r.EndProgram);
  EXPECT_EQ(s_.SynopCourse, 2);
  // Presets of keys left out of the file.
  EXPECT_EQ(s_.StationIndex, QStringLiteral("99000"));
  EXPECT_EQ(s_.AerodromeElevation, 200);
  EXPECT_EQ(s_.BarometerElevation, 200);
  EXPECT_TRUE(s_.RvrOldMethod);
  // With no [Ogni] keys, both edge intensities stay 0 and the old RVR method is used.
  EXPECT_EQ(s_.EdgeLightIntensity, (std::array<float, 2>{0, 0}));
  EXPECT_FALSE(s_.WriteDatFiles);
  // Presets of the keys that show no notice when missing.
  EXPECT_EQ(s_.RawLogLimitKb, ostrel::kDefaultRawLogLimitKb);
  EXPECT_FALSE(s_.BeepsOnly);
  EXPECT_FLOAT_EQ(s_.MinMorForRvr, 50);
  EXPECT_TRUE(r.RadarButtonOff);
  EXPECT_TRUE(s_.RadarFolder.isEmpty());
  EXPECT_EQ(s_.DispatchMode, 1);
  EXPECT_TRUE(s_.ProgramFolder.isEmpty());
  EXPECT_FALSE(r.SpecialTableTabAvailable);
  EXPECT_EQ(s_.LinkPort, 0);
  EXPECT_EQ(s_.CommStationPort, 0);
  EXPECT_EQ(s_.TypeItv, 0);
}

// Values taken as written, and the few that are checked.
TEST_F(MainSettingsTest, ValuesAreTakenAsWritten) {
  struct Case {
    const char* name;
    std::vector<Change> changes;
    std::function<void(const MainSettings&, const MainSettingsResult&)> check;
  };
  const std::vector<Case> cases = {
      {"synop course missing", {{"VELK_ALL", "Kurs_Synop", Gone}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.SynopCourse, 1); }},
      {"synop course = runway course", {{"VELK_ALL", "Kurs_Synop", "250"}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.SynopCourse, 1); }},
      {"Kurs1 180, synop 0", {{"VELK_ALL", "Kurs1", "180"}, {"VELK_ALL", "Kurs_Synop", "0"}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.SynopCourse, 2); }},
      {"Kurs1 0, synop 180", {{"VELK_ALL", "Kurs1", "0"}, {"VELK_ALL", "Kurs_Synop", "180"}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.RunwayCourse, 0);
         EXPECT_EQ(s.SynopCourse, 2);
       }},
      {"a raw-log bound out of range keeps the default", {{"VELK_ALL", "DAT_Limit_KB", "0"}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.RawLogLimitKb, ostrel::kDefaultRawLogLimitKb);
       }},
      {"NameMeteo of blanks keeps the preset", {{"VELK_ALL", "NameMeteo", "\"   \""}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.StationIndex, QStringLiteral("99000")); }},
      {"NameMeteo is kept untrimmed", {{"VELK_ALL", "NameMeteo", "\" 27595\""}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.StationIndex, QStringLiteral(" 27595")); }},
      {"NameAp of blanks is accepted", {{"VELK_ALL", "NameAp", "\"  \""}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.AerodromeCode, QStringLiteral("  ")); }},
      {"numbers with blanks around them", {{"VELK_ALL", "MinValWind", "  1.5\t"}, {"VELK_ALL", "Heigh_Bar", " 150 "}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.MinWindSpeed, 1.5F);
         EXPECT_EQ(s.BarometerElevation, 150);
       }},
      {"signed numbers", {{"VELK_ALL", "M_Deviac", "+5"}, {"VELK_ALL", "MinValWind", "-0.5"}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.MagneticDeviation, 5);
         EXPECT_EQ(s.MinWindSpeed, -0.5F);
       }},
      {"a Single key takes more than 16 bits", {{"VELK_ALL", "MaxValMDV", "50000"}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.MaxMor, 50000.0F); }},
      {"dispatch mode 0", {{"VEKL_Svyaz", "VidPosilkiSvodki", "0"}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.DispatchMode, 1);
         EXPECT_TRUE(s.ProgramFolder.isEmpty());
       }},
      {"dispatch mode 5", {{"VEKL_Svyaz", "VidPosilkiSvodki", "5"}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.DispatchMode, 1); }},
      {"dispatch mode 2 with ZEFRA_Path", {{"VEKL_Svyaz", "VidPosilkiSvodki", "2"}, {"VEKL_Svyaz", "ZEFRA_Path", "Z:\\"}},
       [this](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.DispatchMode, 2);
         EXPECT_EQ(s.ProgramFolder, prog_ + QStringLiteral("\\"));
       }},
      {"Type_ITV 2", {{"VELK_ALL", "Type_ITV", "2"}},
       [](const MainSettings& s, const MainSettingsResult&) { EXPECT_EQ(s.TypeItv, 0); }},
      {"centre-line intensity missing reads 0", {{"Ogni", "Kurs1OS", Gone}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.CentrelineLightIntensity, (std::array<float, 2>{0, 4000}));
         EXPECT_FALSE(s.RvrOldMethod);
       }},
      {"centre-line intensity not read without edge lights", {{"Ogni", "Kurs2Bok", Gone}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.EdgeLightIntensity, (std::array<float, 2>{10000, 0}));
         EXPECT_EQ(s.CentrelineLightIntensity, (std::array<float, 2>{5000, 0}));
         EXPECT_TRUE(s.RvrOldMethod);
         EXPECT_EQ(s.DefaultLightsStage, 3);
       }},
      {"no radar folder", {{"VEKL_Svyaz", "MRLTelDirectory", Gone}},
       [](const MainSettings& s, const MainSettingsResult& r) {
         EXPECT_TRUE(s.RadarFolder.isEmpty());
         EXPECT_TRUE(r.RadarButtonOff);
       }},
      {"no threshold file", {{"VELK_ALL", "Special_P", Gone}},
       [](const MainSettings& s, const MainSettingsResult& r) {
         EXPECT_TRUE(s.SpecialThresholdFile.isEmpty());
         EXPECT_FALSE(r.SpecialTableTabAvailable);
       }},
      {"archive folder under the current folder, relative", {{"VELK_ALL", "PathArh", "Arh2\\"}},
       [this](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.ArchiveRoot, QStringLiteral("Arh2\\"));
         EXPECT_TRUE(MakeRoot());
         EXPECT_TRUE(QFileInfo(cur_ + QStringLiteral("/Arh2")).isDir());
       }},
      {"ports of a missing section", {{"Ports", "COM3", Gone}, {"Ports", "COM12", Gone}, {"Ports", "COM7", Gone},
                                      {"VELK_ALL", "PortPDSinopt", Gone}, {"VELK_ALL", "PortTlgrf", Gone}},
       [](const MainSettings& s, const MainSettingsResult&) {
         EXPECT_EQ(s.LinkPort, 0);
         EXPECT_EQ(s.CommStationPort, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MainSettingsResult r = Read(c.changes);
    EXPECT_EQ(Show(Notices()), Show(QStringList()));
    EXPECT_FALSE(r.EndProgram);
    c.check(s_, r);
  }
}

// The archive folder is made by the start-up once every check has passed
// (mended: the reading made it, before the number keys after it were
// checked, and a program stopped by one of them left the folder behind).
TEST_F(MainSettingsTest, ArchiveFolderIsMadeOneLevelOnlyOrTheProgramEnds) {
  // Three levels are missing here. Only the last level is made, so MakeRoot fails, shows its
  // notice and leaves no partial folders.
  const QString path = cur_ + QStringLiteral("\\no\\such\\ARH\\");
  ini_.Set(QStringLiteral("VELK_ALL"), QStringLiteral("PathArh"), path);
  const MainSettingsResult r = Read();
  EXPECT_FALSE(r.EndProgram);
  EXPECT_EQ(Show(Notices()), Show(QStringList()));
  EXPECT_FALSE(MakeRoot());
  EXPECT_EQ(Show(Notices()), Show(QStringList{Q(" Невозможно создать каталог для архивов ") + path + Q(" !!!") + CR + CR +
                                   Q("Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini") + CR +
                                   Q("Без этого работа системы НЕВОЗМОЖНА!")}));
  EXPECT_FALSE(QFileInfo::exists(cur_ + QStringLiteral("/no")));
}

TEST_F(MainSettingsTest, ANumberKeyThatStopsTheProgramLeavesNoArchiveFolder) {
  // Type_ITV is checked after PathArh, and since the reading itself makes no folder, an ending
  // here leaves none behind.
  const MainSettingsResult r = Read({{"VELK_ALL", "Type_ITV", "one"}});
  EXPECT_TRUE(r.EndProgram);
  EXPECT_FALSE(QFileInfo::exists(cur_ + QStringLiteral("/ARH")));
}

// A drive root always exists; here the folder standing for the drive is made
// with the archive folder.
TEST_F(MainSettingsTest, ArchiveFolderRightUnderADriveIsMade) {
  const QString drive = dir_.filePath(QStringLiteral("drive-d"));
  // The variable places drive D in a folder of the test. It is set before Read and MakeRoot and
  // removed after, so later tests do not see it.
  qputenv("ZORVEK_DRIVE_D", drive.toUtf8());
  const MainSettingsResult r = Read({{"VELK_ALL", "PathArh", "D:\\Arh\\"}});
  EXPECT_TRUE(MakeRoot());
  qunsetenv("ZORVEK_DRIVE_D");
  EXPECT_FALSE(r.EndProgram);
  EXPECT_EQ(Show(Notices()), Show(QStringList()));
  EXPECT_EQ(s_.ArchiveRoot, QStringLiteral("D:\\Arh\\"));
  EXPECT_TRUE(QFileInfo(drive + QStringLiteral("/Arh")).isDir());
}

TEST_F(MainSettingsTest, ExistingArchiveFolderIsLeftAsItIs) {
  // An existing archive folder with content is accepted, and what is inside it stays.
  ASSERT_TRUE(QDir().mkpath(cur_ + QStringLiteral("/ARH/2026_12")));
  EXPECT_FALSE(Read().EndProgram);
  EXPECT_TRUE(MakeRoot());
  EXPECT_TRUE(QFileInfo(cur_ + QStringLiteral("/ARH/2026_12")).isDir());
  EXPECT_EQ(Show(Notices()), Show(QStringList()));
}

// The [Ports] section names the devices of the ports before the lines open.
TEST_F(MainSettingsTest, PortsSectionNamesTheDeviceOfALinePty) {
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  // The [Ports] entry wins over the memory line the fixture attached to COM3, as the device path
  // and the bytes arriving at the pty show.
  ini_.Set(QStringLiteral("Ports"), QStringLiteral("COM3"), pty.SlavePath());
  Read();
  EXPECT_GT(s_.LinkPort, 0);
  EXPECT_EQ(ports_.DevicePath(u"COM3"), pty.SlavePath());
  ASSERT_EQ(comm_->_cmWriteComm(s_.LinkPort, QByteArray("ok")), 2);
  EXPECT_EQ(pty.ReadAvailable(), QByteArray("ok"));
}

}  // namespace
