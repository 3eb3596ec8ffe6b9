// The meter readers: the settings sections of the meters turned into meter
// records, complexes, the meters in use, the main window's labels, wind
// roses and soil page, and the notices of faulty entries.
#include <gtest/gtest.h>

#include <QColor>

#include "station/instruments/meter_configuration.h"
#include "tests/station/instruments/meter_fixture.h"

namespace {

using meter_testing::MeasureKom;
using meter_testing::MeterStation;
using meter_testing::Q;
using ostrel::MorIndex;
using ostrel::WindIndex;
using Shown = testing_support::RecordingDialogs::Shown;

const QString CR(QChar(13));
using meter_testing::kMdv2Imit;

// The notice texts as the operators know them.
QString K2(const QString& section) {
  return Q("Количество измерителей не может быть больше 2-х (осн. и резерв.)") + CR + Q("Проверьте секцию ") + section +
         Q(" в файле velk2_n.INI") + CR + Q("До исправления параметра <Kolizmerit> измерители будут ОТКЛЮЧЕНЫ");
}
QString S(const QString& section) {
  return Q("Количество и перечень датчиков не соответствуют друг другу для секции velk2_n.INI файла ") + section + CR +
         Q("До исправления ошибки датчик исключается");
}
QString F(const QString& file) {
  return Q("Нет файла описания протокола связи с датчиком ") + file + CR +
         Q("Проверьте наличие этого файла в директории .\\IZMERIT\\") + CR + CR +
         Q("До исправления ошибки датчик исключается");
}
// The key and its value as the file holds them on a line of their own (they
// were not named).
QString U(const QString& section, const QString& keyValue) {
  return Q("Неизвестный тип датчика, описанный в секции ") + section + Q(" файла  velk2_n.INI") + CR + keyValue + CR +
         Q("До исправления ошибки датчик исключается");
}
QString P(const QString& section) {
  return Q(" В файле velk2_n.INI  неправильно определён период опроса в ") + section + CR +
         Q(" Будет установлено 60 секунд");
}

enum class Reader { Mor, Cloud, Wind, Baro, Itv };

// Runs one reader; false when it says the program must end.
bool RunReader(ostrel::Station& station, Reader reader) {
  switch (reader) {
    case Reader::Mor: return ostrel::ReadMorMeters(station);
    case Reader::Cloud: return ostrel::ReadCloudMeters(station);
    case Reader::Wind: return ostrel::ReadWindMeters(station);
    case Reader::Baro: return ostrel::ReadBaroMeters(station);
    case Reader::Itv: return ostrel::ReadItvMeters(station);
  }
  return false;
}

// Runs one reader whose settings let the program go on (the MOR reader says
// so; the others end the program only on a value that cannot be read).
void Read(ostrel::Station& station, Reader reader) {
  const bool read = RunReader(station, reader);
  if (reader == Reader::Mor) {
    EXPECT_TRUE(read);
  }
}

// The notice of a value the program cannot start on: what is wrong with
// "KEY=VALUE", and the key to set in which section.
QString CannotStart(const QString& keyValue, const QString& fault, const QString& key, const QString& section) {
  return Q(" Значение параметра ") + keyValue + Q(" ") + fault + CR + CR + Q("Укажите параметр ") + key +
         Q("=число в секции ") + section + Q(" в файле velk2_n.INI") + CR + Q("Без этого работа системы НЕВОЗМОЖНА!");
}

TEST(MeterReaders, NoticesOfFaultyEntries) {
  struct Case {
    const char* settings;
    Reader reader;
    QStringList notices;
  };
  const std::vector<Case> cases = {
      {"[DATCHIK_NGO0]\nKolizmerit=3\n", Reader::Cloud, {K2("DATCHIK_NGO0")}},
      {"[DATCHIK_WIND2]\nKolizmerit=-1\n", Reader::Wind, {K2("DATCHIK_WIND2")}},
      {"[DATCHIK_ITV1]\nKolizmerit=3\n", Reader::Itv, {K2("DATCHIK_ITV1")}},
      {"[DATCHIK_WIND1]\nKolizmerit=1\n", Reader::Wind, {S("DATCHIK_WIND1")}},
      {"[DATCHIK_MDV0]\nKolizmerit=2\nIstochnik_dannih1=Imit\nIstochnik_dannih2=ФИ-1\n", Reader::Mor,
       {F(Q(".\\IZMERIT\\MDV0R.KOM"))}},
      {"[DATCHIK_BAR]\nKolizmerit=1\nIstochnik_dannih1=БАР1\n", Reader::Baro, {F(Q(".\\IZMERIT\\BAR_M.KOM"))}},
      {"[DATCHIK_MDV1]\nKolizmerit=1\nIstochnik_dannih1=ФИ 1\n", Reader::Mor, {U("DATCHIK_MDV1", Q("Istochnik_dannih1=ФИ 1"))}},
      {"[DATCHIK_NGO1]\nKolizmerit=1\nIstochnik_dannih1=Imit\n", Reader::Cloud, {P("DATCHIK_NGO1"), P("DATCHIK_NGO1"),
                                                                                  U("DATCHIK_NGO1", Q("Istochnik_dannih1=Imit"))}},
      // Both periods are read whatever the count; 10 and 60 are accepted.
      {"[DATCHIK_NGO2]\nKolizmerit=-1\nPeriod_Oprosa1=9\nPeriod_Oprosa2=60\n", Reader::Cloud, {P("DATCHIK_NGO2")}},
      {"[DATCHIK_NGO0]\nKolizmerit=1\nPeriod_Oprosa1=10\nPeriod_Oprosa2=61\nIstochnik_dannih1=ДВО\n", Reader::Cloud,
       {P("DATCHIK_NGO0"), F(Q(".\\IZMERIT\\NGO0M.KOM"))}},
  };
  for (const Case& c : cases) {
    MeterStation w;
    w.UseEngine();
    w.WriteSettings(Q(c.settings) + kMdv2Imit);
    Read(*w.station, c.reader);
    EXPECT_EQ(w.dialogs.Texts(), c.notices) << c.settings;
    for (const Shown& s : w.dialogs.shown) EXPECT_EQ(s.kind, Shown::Notice);
  }
}

// A number key of a meter section that is no number as a whole was read as
// its leading digits or 0 ("Period_Oprosa=abc" a silent 30 s): its notice
// names the file, the section, the key and the value, no later key or
// reader is read, and the program must end.
TEST(MeterReaders, ANumberKeyThatIsNoNumberEndsTheProgram) {
  struct Case {
    const char* settings;
    Reader reader;
    const char* section;
    const char* key;
    const char* value;
    const char* fault;
  };
  const char* const kWhole = "не является целым числом !!!";
  const char* const kNumber = "не является числом !!!";
  const std::vector<Case> cases = {
      {"[DATCHIK_MDV0]\nKolizmerit=1\nPeriod_Oprosa=abc\nIstochnik_dannih1=Imit\n", Reader::Mor, "DATCHIK_MDV0",
       "Period_Oprosa", "abc", kWhole},
      {"[DATCHIK_MDV1]\nKolizmerit=one\n", Reader::Mor, "DATCHIK_MDV1", "Kolizmerit", "one", kWhole},
      {"[DATCHIK_NGO0]\nKolizmerit=1\nPeriod_Oprosa1=1O\n", Reader::Cloud, "DATCHIK_NGO0", "Period_Oprosa1", "1O",
       kWhole},
      {"[DATCHIK_WIND1]\nKolizmerit=1\nPeriod_Oprosa=3s\n", Reader::Wind, "DATCHIK_WIND1", "Period_Oprosa", "3s",
       kWhole},
      {"[DATCHIK_BAR]\nKolizmerit=1\nPeriod_Oprosa=30 sec\n", Reader::Baro, "DATCHIK_BAR", "Period_Oprosa", "30 sec",
       kWhole},
      {"[DATCHIK_ITV0]\nKolizmerit=1\nPeriod_Oprosa=60\nIstochnik_dannih1=Imit\nK_T_A1M=0,5\n", Reader::Itv,
       "DATCHIK_ITV0", "K_T_A1M", "0,5", kNumber},
      {"[VELK_ALL]\nPochvaDatch=yes\n", Reader::Itv, "VELK_ALL", "PochvaDatch", "yes", kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    MeterStation w;
    w.UseEngine();
    w.WriteSettings(Q(c.settings) + kMdv2Imit);
    EXPECT_FALSE(RunReader(*w.station, c.reader));
    EXPECT_EQ(w.dialogs.Texts(),
              QStringList{CannotStart(Q(c.key) + Q("=") + Q(c.value), Q(c.fault), Q(c.key), Q(c.section))});
  }
}

// Mended: the keys a meter type reads (the calibration of a ФИ-1, a ДВО or
// an М63, the reed-switch mask of an М63) were read only once the meter was
// set up, so "GerKonM=ZZ" passed unseen while the meter's port or protocol
// file was missing and stopped the program once the meter was connected.
// They are read by the type text, before the set-up: a value that is no
// number ends the program whatever becomes of the port.
TEST(MeterReaders, EveryKeyOfAMeterIsCheckedWhateverBecomesOfItsPort) {
  struct Case {
    const char* settings;
    const char* protocolFile;  // written on COM31, which no device stands for; null: none
    Reader reader;
    const char* section;
    const char* key;
    const char* value;
    const char* fault;
  };
  const char* const kNumber = "не является числом !!!";
  const char* const kHex = "не является шестнадцатеричным числом !!!";
  const std::vector<Case> cases = {
      {"[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=М63\nGerKonM=ZZ\n", nullptr, Reader::Wind,
       "DATCHIK_WIND1", "GerKonM", "ZZ", kHex},
      {"[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=М63\nGerKonM=ZZ\n", "WIND1M", Reader::Wind,
       "DATCHIK_WIND1", "GerKonM", "ZZ", kHex},
      {"[DATCHIK_WIND2]\nKolizmerit=2\nIstochnik_dannih1=Imit\nIstochnik_dannih2=м63\nK_T_C2R=0,1\n", nullptr,
       Reader::Wind, "DATCHIK_WIND2", "K_T_C2R", "0,1", kNumber},
      {"[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=ФИ-1\nK_T_A1M=abc\n", nullptr, Reader::Mor, "DATCHIK_MDV0",
       "K_T_A1M", "abc", kNumber},
      {"[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=ФИ-1\nK_T_A1M=abc\n", "MDV0M", Reader::Mor, "DATCHIK_MDV0",
       "K_T_A1M", "abc", kNumber},
      {"[DATCHIK_NGO1]\nKolizmerit=1\nPeriod_Oprosa1=15\nPeriod_Oprosa2=15\nIstochnik_dannih1=ДВО\nK_T_B1M=1,5\n",
       nullptr, Reader::Cloud, "DATCHIK_NGO1", "K_T_B1M", "1,5", kNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + (c.protocolFile != nullptr ? c.protocolFile : ""));
    MeterStation w;
    w.UseEngine();
    if (c.protocolFile != nullptr) {
      w.WriteFile(QStringLiteral("IZMERIT/%1.KOM").arg(QLatin1String(c.protocolFile)), MeasureKom(31));
    }
    w.WriteSettings(Q(c.settings) + kMdv2Imit);
    EXPECT_FALSE(RunReader(*w.station, c.reader));
    // The value's notice alone: the meter's set-up (and its notice of the
    // missing file or port) does not come.
    EXPECT_EQ(w.dialogs.Texts(),
              QStringList{CannotStart(Q(c.key) + Q("=") + Q(c.value), Q(c.fault), Q(c.key), Q(c.section))});
  }
}

TEST(MeterReaders, NoMorMeterAtPoint2EndsTheProgramAfterItsMessageBoxAndJournalLine) {
  MeterStation w;
  w.UseEngine();
  w.WriteSettings(QStringLiteral("[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=Imit\n[DATCHIK_MDV2]\nName_Param=x\n"));
  EXPECT_FALSE(ostrel::ReadMorMeters(*w.station));
  ASSERT_EQ(w.dialogs.shown.size(), 1u);
  EXPECT_EQ(w.dialogs.shown[0].kind, Shown::MessageBox);
  EXPECT_EQ(w.dialogs.shown[0].text, Q("Количество измерителей не может быть равным нулю") + CR +
                                         Q("Проверьте секцию DATCHIK_MDV2 в файле velk2_n.INI") + CR +
                                         Q("До исправления параметра <Kolizmerit> программа не выполняется"));
  const QStringList journal = w.Journal();
  ASSERT_EQ(journal.size(), 1);
  EXPECT_EQ(journal[0], Q("09:00:00 Закончили работу до исправления параметра Kolizmerit в секцииDATCHIK_MDV2="));

  // Three meters at point 2 is a notice, not an end.
  MeterStation three;
  three.UseEngine();
  three.WriteSettings(QStringLiteral("[DATCHIK_MDV2]\nKolizmerit=3\n"));
  EXPECT_TRUE(ostrel::ReadMorMeters(*three.station));
  EXPECT_EQ(three.dialogs.Texts(), QStringList{K2("DATCHIK_MDV2")});
  EXPECT_EQ(three.station->Meters.MorMeters[MorIndex(2, 1)].MeterType, ostrel::kNoMeter);
}

TEST(MeterReaders, TypesAreTheirGroupsTextsInAnyCase) {
  MeterStation w;
  w.UseEngine();
  w.WriteFile(QStringLiteral("IZMERIT/MDV0M.KOM"), MeasureKom(1));
  w.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), MeasureKom(2));
  w.WriteFile(QStringLiteral("IZMERIT/WIND2R.KOM"), MeasureKom(3));
  w.WriteFile(QStringLiteral("IZMERIT/NGO1M.KOM"), MeasureKom(4));
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=фи-1\n"
                    "[DATCHIK_MDV1]\nKolizmerit=1\nIstochnik_dannih1=imit\n"
                    "[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=мАрК-60\n"
                    "[DATCHIK_WIND2]\nKolizmerit=2\nIstochnik_dannih1=IMIT\nIstochnik_dannih2=м63\n"
                    "[DATCHIK_NGO1]\nKolizmerit=1\nPeriod_Oprosa1=20\nPeriod_Oprosa2=20\nIstochnik_dannih1=дво\n"
                    "[DATCHIK_NGO2]\nKolizmerit=1\nPeriod_Oprosa1=20\nPeriod_Oprosa2=20\nIstochnik_dannih1=Imit\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  ostrel::ReadCloudMeters(st);
  ostrel::ReadWindMeters(st);
  const ostrel::MeterTables& m = st.Meters;
  EXPECT_EQ(m.MorMeters[MorIndex(0, 1)].MeterType, ostrel::kFi1);
  EXPECT_NE(m.MorMeters[MorIndex(0, 1)].Complex, 0);
  EXPECT_TRUE(m.MorMeters[MorIndex(0, 1)].LinkOk);
  // The MOR imitator is a meter but not one in use.
  EXPECT_EQ(m.MorMeters[MorIndex(1, 1)].MeterType, ostrel::kImitator);
  EXPECT_TRUE(m.MorMeters[MorIndex(1, 1)].LinkOk);
  EXPECT_EQ(m.ActiveMorMeter, (std::array<int16_t, 3>{1, 0, 0}));
  EXPECT_EQ(m.WindMeters[WindIndex(1, 1)].MeterType, ostrel::kMark60);
  EXPECT_EQ(m.WindMeters[WindIndex(2, 1)].MeterType, ostrel::kImitator);
  EXPECT_EQ(m.WindMeters[WindIndex(2, 2)].MeterType, ostrel::kM63);
  EXPECT_EQ(m.ActiveWindMeter, (std::array<int16_t, 2>{1, 1}));  // a wind imitator is in use
  EXPECT_EQ(m.CloudMeters[MorIndex(1, 1)].MeterType, ostrel::kDvo);
  EXPECT_EQ(m.ActiveCloudMeter, (std::array<int16_t, 3>{0, 1, 0}));
  // The cloud-base meters have no imitator.
  EXPECT_EQ(w.dialogs.Texts(), QStringList{U("DATCHIK_NGO2", Q("Istochnik_dannih1=Imit"))});
  EXPECT_TRUE(st.Cloud.ChartLogScale);
}

TEST(MeterReaders, PeriodsAndTheWindWindowOfEachRunwayEnd) {
  struct Case {
    const char* settings;
    Reader reader;
    int16_t period;
    int16_t window1 = 0;  // WindWindowLength of runway ends 1 and 2 (wind only)
    int16_t window2 = 0;
  };
  const std::vector<Case> cases = {
      {"[DATCHIK_MDV0]\nKolizmerit=1\nPeriod_Oprosa=60\nIstochnik_dannih1=Imit\n", Reader::Mor, 60},
      {"[DATCHIK_MDV0]\nKolizmerit=1\nPeriod_Oprosa=1\nIstochnik_dannih1=Imit\n", Reader::Mor, 1},
      {"[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=Imit\n", Reader::Mor, 30},  // missing: the default
      {"[DATCHIK_WIND1]\nKolizmerit=1\nPeriod_Oprosa=7\nIstochnik_dannih1=Imit\n"
       "[DATCHIK_WIND2]\nKolizmerit=1\nPeriod_Oprosa=16\nIstochnik_dannih1=Imit\n",
       Reader::Wind, 7, 17, 8},
      {"[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=Imit\n"
       "[DATCHIK_WIND2]\nKolizmerit=1\nPeriod_Oprosa=2\nIstochnik_dannih1=Imit\n",
       Reader::Wind, 3, 40, 60},
      {"[DATCHIK_BAR]\nKolizmerit=1\nPeriod_Oprosa=60\nIstochnik_dannih1=Imit\n", Reader::Baro, 60},
      {"[DATCHIK_BAR]\nKolizmerit=1\nIstochnik_dannih1=Imit\n", Reader::Baro, 30},
      {"[DATCHIK_ITV0]\nKolizmerit=1\nIstochnik_dannih1=Imit\n", Reader::Itv, 60},
      {"[DATCHIK_ITV0]\nKolizmerit=1\nPeriod_Oprosa=11\nIstochnik_dannih1=Imit\n", Reader::Itv, 11},
  };
  for (const Case& c : cases) {
    MeterStation w;
    w.UseEngine();
    w.station->Wind.WindWindowLength = {40, 40};
    w.WriteSettings(Q(c.settings) + kMdv2Imit);
    Read(*w.station, c.reader);
    const ostrel::MeterTables& m = w.station->Meters;
    switch (c.reader) {
      case Reader::Mor: EXPECT_EQ(m.MorMeters[MorIndex(0, 1)].PollPeriod, c.period) << c.settings; break;
      case Reader::Wind:
        EXPECT_EQ(m.WindMeters[WindIndex(1, 1)].PollPeriod, c.period) << c.settings;
        EXPECT_EQ(w.station->Wind.WindWindowLength, (std::array<int16_t, 2>{c.window1, c.window2})) << c.settings;
        break;
      case Reader::Baro: EXPECT_EQ(m.BaroMeter.PollPeriod, c.period) << c.settings; break;
      case Reader::Itv: EXPECT_EQ(m.ItvMeters[0].PollPeriod, c.period) << c.settings; break;
      case Reader::Cloud: break;
    }
    EXPECT_TRUE(w.dialogs.shown.empty()) << c.settings;
  }
}

// Mended: a poll period outside its range (0, 61 ...) was silently the
// default; its notice names the file, the section, the key and the value,
// and the program does not start on it.
TEST(MeterReaders, APeriodOutsideItsRangeEndsTheProgram) {
  struct Case {
    const char* settings;
    Reader reader;
    const char* section;
    const char* value;
    int lo, hi;
  };
  const std::vector<Case> cases = {
      {"[DATCHIK_MDV0]\nKolizmerit=1\nPeriod_Oprosa=0\nIstochnik_dannih1=Imit\n", Reader::Mor, "DATCHIK_MDV0", "0",
       1, 60},
      {"[DATCHIK_MDV1]\nKolizmerit=1\nPeriod_Oprosa=61\nIstochnik_dannih1=Imit\n", Reader::Mor, "DATCHIK_MDV1", "61",
       1, 60},
      {"[DATCHIK_WIND1]\nKolizmerit=1\nPeriod_Oprosa=20\nIstochnik_dannih1=Imit\n", Reader::Wind, "DATCHIK_WIND1",
       "20", 2, 19},
      {"[DATCHIK_BAR]\nKolizmerit=1\nPeriod_Oprosa=9\nIstochnik_dannih1=Imit\n", Reader::Baro, "DATCHIK_BAR", "9",
       10, 60},
      {"[DATCHIK_ITV0]\nKolizmerit=1\nPeriod_Oprosa=10\nIstochnik_dannih1=Imit\n", Reader::Itv, "DATCHIK_ITV0", "10",
       11, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    MeterStation w;
    w.UseEngine();
    w.WriteSettings(Q(c.settings) + kMdv2Imit);
    EXPECT_FALSE(RunReader(*w.station, c.reader));
    EXPECT_EQ(w.dialogs.Texts(), QStringList{CannotStart(Q("Period_Oprosa=") + Q(c.value),
                                                         Q("вне пределов от ") + QString::number(c.lo) + Q(" до ") +
                                                             QString::number(c.hi) + Q(" !!!"),
                                                         Q("Period_Oprosa"), Q(c.section))});
  }
}

TEST(MeterReaders, NamesOfPlacesAndMeters) {
  MeterStation w;
  w.UseEngine();
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=Imit\n"
                    "[DATCHIK_MDV1]\nKolizmerit=2\nName_Param=  МДВ ВПП 125  \nIstochnik_dannih1=Imit\n"
                    "Istochnik_dannih2=Imit\n"
                    "[DATCHIK_NGO1]\nKolizmerit=0\n"
                    "[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=Imit\n"
                    "[DATCHIK_BAR]\nKolizmerit=1\nName_Param=Давление\nIstochnik_dannih1=Imit\n"
                    "[DATCHIK_ITV2]\nKolizmerit=0\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  ostrel::ReadCloudMeters(st);
  ostrel::ReadWindMeters(st);
  ostrel::ReadBaroMeters(st);
  ostrel::ReadItvMeters(st);
  const ostrel::MeterTables& m = st.Meters;
  // The defaults carry the point or course with the blank of its sign.
  EXPECT_EQ(m.MorMeters[MorIndex(0, 1)].ParamName, Q("МДВ измеритель N  0"));
  EXPECT_TRUE(m.MorMeters[MorIndex(0, 1)].MeterName.isEmpty());
  // With one meter the reserve record is the reset main record.
  const ostrel::MeterRecord& reserve0 = m.MorMeters[MorIndex(0, 2)];
  EXPECT_EQ(reserve0.ParamName, Q("МДВ измеритель N  0"));
  EXPECT_EQ(reserve0.MeterType, ostrel::kNoMeter);
  EXPECT_EQ(reserve0.PollPeriod, 30);
  EXPECT_EQ(m.MorMeters[MorIndex(1, 1)].ParamName, Q("МДВ ВПП 125"));
  EXPECT_EQ(m.MorMeters[MorIndex(1, 1)].MeterName, Q("МДВ ВПП 125 Основной."));
  EXPECT_EQ(m.MorMeters[MorIndex(1, 2)].MeterName, Q("МДВ ВПП 125 Резервный."));
  EXPECT_EQ(st.Labels.L_MDV(1).ToolTip, Q("МДВ ВПП 125"));
  EXPECT_EQ(m.CloudMeters[MorIndex(1, 1)].ParamName, Q("ВНГО измеритель N  1.Основной"));
  EXPECT_EQ(m.CloudMeters[MorIndex(1, 2)].ParamName, Q("ВНГО измеритель N  1.Резервный"));
  EXPECT_EQ(m.CloudMeters[MorIndex(1, 1)].PollPeriod, 60);
  EXPECT_EQ(st.Labels.L_Fsr2m(1).ToolTip, Q("Основной Ветер. Измерит.N  1"));
  EXPECT_EQ(st.Labels.L_Vsr2m(1).ToolTip, Q("Резервный Ветер. Измерит.N  1"));
  EXPECT_EQ(m.BaroMeter.ParamName, Q("Давление"));
  EXPECT_EQ(st.Labels.L_BAR.ToolTip, Q("Давление"));
  EXPECT_EQ(m.ItvMeters[0].ParamName, Q("Температура воздуха"));
  EXPECT_EQ(st.Labels.L_ITV(1).ToolTip, Q("Отн.влажность воздуха"));
  EXPECT_EQ(m.ItvMeters[2].ParamName, Q("Количество осадков"));
}

TEST(MeterReaders, CalibrationMaskAndLowestMor) {
  MeterStation w;
  w.UseEngine();
  for (const char* name : {"MDV0M", "MDV0R", "WIND1M", "WIND1R", "NGO0M", "NGO0R"})
    w.WriteFile(QStringLiteral("IZMERIT/%1.KOM").arg(QLatin1String(name)), MeasureKom(1));
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=2\nMinVal2=120\nIstochnik_dannih1=ФИ-1\nIstochnik_dannih2=ВВ-1\n"
                    "K_T_A1M=0.25\nK_T_B1M= 1.5 \nK_T_C1M=\nK_T_A2M=-2E1\nK_T_B1R=3\n"
                    "[DATCHIK_WIND1]\nKolizmerit=2\nIstochnik_dannih1=М63\nIstochnik_dannih2=М63\n"
                    "K_T_B2M=2\nGerKonM=0C\nGerKonR=1FF\n"
                    "[DATCHIK_NGO0]\nKolizmerit=2\nPeriod_Oprosa1=15\nPeriod_Oprosa2=15\n"
                    "Istochnik_dannih1=ЛВВХ\nIstochnik_dannih2=ДВО\nK_T_A1R=7\nK_T_A2R=9\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  ostrel::ReadCloudMeters(st);
  ostrel::ReadWindMeters(st);
  const ostrel::MeterTables& m = st.Meters;
  const ostrel::MeterRecord& fi = m.MorMeters[MorIndex(0, 1)];
  EXPECT_FLOAT_EQ(fi.CoefA1, 0.25F);
  EXPECT_FLOAT_EQ(fi.CoefB1, 1.5F);   // blanks around a number are no fault
  EXPECT_FLOAT_EQ(fi.CoefC1, 0.0F);   // a blank value keeps the default
  EXPECT_FLOAT_EQ(fi.CoefA2, -20.0F);
  EXPECT_EQ(fi.MinValue, 250);        // MinVal1 missing: the lower MOR limit
  // Only a ФИ-1 reads its calibration.
  EXPECT_FLOAT_EQ(m.MorMeters[MorIndex(0, 2)].CoefB1, 1.0F);
  EXPECT_EQ(m.MorMeters[MorIndex(0, 2)].MinValue, 120);
  EXPECT_EQ(m.WindMeters[WindIndex(1, 1)].StatusMask, 12);
  EXPECT_FLOAT_EQ(m.WindMeters[WindIndex(1, 1)].CoefB2, 2.0F);
  // A mask beyond FF cannot be held: notice U, no mask, no meter.
  EXPECT_EQ(m.WindMeters[WindIndex(1, 2)].StatusMask, 0);
  EXPECT_EQ(m.WindMeters[WindIndex(1, 2)].MeterType, ostrel::kNoMeter);
  EXPECT_EQ(w.dialogs.Texts(), QStringList{U("DATCHIK_WIND1", Q("GerKonR=1FF"))});
  // The ДВО reads calibration set 1 only.
  EXPECT_FLOAT_EQ(m.CloudMeters[MorIndex(0, 2)].CoefA1, 7.0F);
  EXPECT_FLOAT_EQ(m.CloudMeters[MorIndex(0, 2)].CoefA2, 0.0F);
  EXPECT_FLOAT_EQ(m.CloudMeters[MorIndex(0, 1)].CoefA1, 0.0F);
}

// Mended: "GerKonM=1FF" gave notice U, "До исправления ошибки датчик
// исключается", and then the М63 was set up and polled with a mask of 0.
// The meter is left out, as for an unknown type: no complex, its port never
// opened; a mask that fits is taken and the meter set up.
TEST(MeterReaders, AMaskBeyondFFLeavesTheM63OutAsItsNoticeSays) {
  MeterStation w;
  w.UseEngine();
  w.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), MeasureKom(5));
  w.WriteFile(QStringLiteral("IZMERIT/WIND1R.KOM"), MeasureKom(6));
  w.WriteSettings(Q("[DATCHIK_WIND1]\nKolizmerit=2\nIstochnik_dannih1=М63\nIstochnik_dannih2=М63\n"
                    "GerKonM=02\nGerKonR=1FF\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadWindMeters(st));
  EXPECT_EQ(w.dialogs.Texts(), QStringList{U("DATCHIK_WIND1", Q("GerKonR=1FF"))});
  const ostrel::MeterRecord& main = st.Meters.WindMeters[WindIndex(1, 1)];
  const ostrel::MeterRecord& reserve = st.Meters.WindMeters[WindIndex(1, 2)];
  EXPECT_EQ(main.MeterType, ostrel::kM63);
  EXPECT_EQ(main.StatusMask, 2);
  EXPECT_NE(main.Complex, 0);
  EXPECT_EQ(reserve.MeterType, ostrel::kNoMeter);
  EXPECT_EQ(reserve.Complex, 0);
  EXPECT_FALSE(reserve.LinkOk);
  // Only the main meter's protocol file was loaded; the reserve's port
  // (COM6) was never opened, so nothing can be sent on it.
  ASSERT_EQ(st.Complexes.ComplexCount, 1);
  EXPECT_TRUE(st.Complexes.Entries[0].FilePath.endsWith(Q("WIND1M.KOM")));
  EXPECT_EQ(w.lines[4]->PortOpens(), 1);
  EXPECT_EQ(w.lines[5]->PortOpens(), 0);
}

// Mended: a meter's port that could not be opened was named only as the
// protocol file writes it ("\\.\COM21"); the notice, and so the error
// output, names the device it leads to and the system's reason, as Kestan
// and Prenta name theirs.
TEST(MeterReaders, APortThatCannotBeOpenedIsToldWithItsDeviceAndReason) {
  MeterStation w;
  const QString device = w.dir.filePath(QStringLiteral("no-such-tty"));
  w.station->Ports.Take(u"COM21", device);
  w.UseEngine();
  w.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), MeasureKom(21));
  w.WriteSettings(Q("[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=МАРК-60\n") + kMdv2Imit);
  ASSERT_TRUE(ostrel::ReadWindMeters(*w.station));
  EXPECT_EQ(w.dialogs.Texts(),
            QStringList{Q("Для измерителя, описанного в файле .\\IZMERIT\\WIND1M.KOM не удается открыть порт "
                          "\\\\.\\COM21 (") +
                        device + Q("): No such file or directory") + CR +
                        Q("  Измеритель из конфигурации будет исключен")});
  EXPECT_EQ(w.station->Meters.WindMeters[WindIndex(1, 1)].MeterType, ostrel::kNoMeter);
}

// A switch-command protocol file: one frame per point and direction, each
// sending its own bytes, as docs/devices.md describes it.
QString SwitchKom(int port) {
  QString kom = QStringLiteral("Port=%1\nBaud=9600\nParity=0\nBits=8\nStops=0\nRTS=1\nDTR=1\n"
                               "KOM=0\nKADR=0\nSend=M?¶\nAnswer=<XXXXXXXX>\nPause1=300\nENDKADR\nENDKOM\nKOM=1\n")
                    .arg(port);
  for (int point = 0; point <= 2; ++point) {
    const int bit = 1 << point;
    kom += QStringLiteral("KADR=%1\nSend=R%2¶\nAnswer=*OK*\nPause1=300\nDEL=%3\nENDKADR\n").arg(2 * point).arg(point).arg(bit);
    kom += QStringLiteral("KADR=%1\nSend=B%2¶\nAnswer=*OK*\nPause1=300\nDEL=-%3\nENDKADR\n")
               .arg(2 * point + 1)
               .arg(point)
               .arg(bit);
  }
  return kom + QStringLiteral("ENDKOM\n");
}

TEST(MeterReaders, StartMaskOfTheReserveFi1GoesToTheReserveMeterOfPoint2) {
  MeterStation w;
  w.WriteFile(QStringLiteral("IZMERIT/MDV0M.KOM"), MeasureKom(1));
  w.WriteFile(QStringLiteral("IZMERIT/MDV0R.KOM"), MeasureKom(1));
  w.WriteFile(QStringLiteral("IZMERIT/MDV1M.KOM"), MeasureKom(2));
  w.WriteFile(QStringLiteral("IZMERIT/MDV1R.KOM"), MeasureKom(2));
  w.WriteFile(QStringLiteral("IZMERIT/MDV2R.KOM"), SwitchKom(3));
  w.UseSimulator(QStringLiteral("[meter S]\nprotocol = IZMERIT/MDV2R.KOM\n"
                                "answer.1.0 = \"*OK*\"\nanswer.1.1 = \"*OK*\"\nanswer.1.2 = \"*OK*\"\n"
                                "answer.1.3 = \"*OK*\"\nanswer.1.4 = \"*OK*\"\nanswer.1.5 = \"*OK*\"\n"));
  // Point 0: a ВВ-1 with a reserve ФИ-1; point 1: two ФИ-1; point 2: the
  // imitator with a reserve ФИ-1.
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=2\nIstochnik_dannih1=ВВ-1\nIstochnik_dannih2=ФИ-1\n"
                    "[DATCHIK_MDV1]\nKolizmerit=2\nIstochnik_dannih1=ФИ-1\nIstochnik_dannih2=ФИ-1\n"
                    "[DATCHIK_MDV2]\nKolizmerit=2\nIstochnik_dannih1=Imit\nIstochnik_dannih2=ФИ-1\n"));
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  EXPECT_TRUE(w.dialogs.shown.empty()) << w.dialogs.Texts().join(u'|').toStdString();
  EXPECT_EQ(st.Meters.ReserveFi1Mask, 5);
  EXPECT_EQ(ostrel::MorSwitchComplex(st), st.Meters.MorMeters[MorIndex(2, 2)].Complex);
  const int32_t complex = ostrel::MorSwitchComplex(st);
  ASSERT_TRUE(w.group.RunUntil(
      [&] {
        int32_t c = 0, p = 0;
        return st.Devices->_dvGetPerformedCommand(complex, c, p) >= zv::Devices::kFinished;
      },
      std::chrono::seconds(5)));
  int32_t command = 0, parameter = 0;
  EXPECT_EQ(st.Devices->_dvGetPerformedCommand(complex, command, parameter), zv::Devices::kFinished);
  EXPECT_EQ(command, 1);
  EXPECT_EQ(parameter, 5);
  // Points 0 and 2 to their reserve, point 1 back to its main meter.
  std::vector<int> frames;
  for (const auto& r : w.simulator->Requests()) {
    EXPECT_EQ(r.command, 1);
    frames.push_back(r.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 3, 4}));
  // No other complex was asked anything.
  for (int point = 0; point <= 1; ++point) {
    for (int slot = 1; slot <= 2; ++slot) {
      int32_t c = 0, p = 0;
      EXPECT_EQ(st.Devices->_dvGetPerformedCommand(st.Meters.MorMeters[MorIndex(point, slot)].Complex, c, p), 0);
    }
  }
}

TEST(MeterReaders, WithoutAReserveMeterAtPoint2NoSwitchRequestGoesOut) {
  MeterStation w;
  w.UseEngine();
  w.WriteFile(QStringLiteral("IZMERIT/MDV0R.KOM"), MeasureKom(1));
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=2\nIstochnik_dannih1=Imit\nIstochnik_dannih2=ФИ-1\n") + kMdv2Imit);
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  EXPECT_EQ(st.Meters.ReserveFi1Mask, 1);
  EXPECT_EQ(ostrel::MorSwitchComplex(st), 0);
  w.group.Advance(std::chrono::seconds(1));
  for (const auto& line : w.lines) EXPECT_TRUE(line->FarRead().isEmpty());
}

TEST(MeterReaders, AProtocolFileThatFailsToLoadLeavesItsPortClosed) {
  MeterStation w;
  w.UseEngine();
  // Slot 1: a frame without its answer time; slot 2 is sound, on another line.
  QString broken = MeasureKom(4);
  broken.replace(QStringLiteral("Pause1=300\n"), QString());
  w.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), broken);
  w.WriteFile(QStringLiteral("IZMERIT/WIND1R.KOM"), MeasureKom(5));
  w.WriteSettings(Q("[DATCHIK_WIND1]\nKolizmerit=2\nIstochnik_dannih1=МАРК-60\nIstochnik_dannih2=МАРК-60\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ostrel::ReadWindMeters(st);
  ASSERT_EQ(w.dialogs.shown.size(), 1u);
  EXPECT_TRUE(w.dialogs.shown[0].text.startsWith(Q("Для измерителя, описанного в файле .\\IZMERIT\\WIND1M.KOM")));
  w.group.Settle();
  EXPECT_FALSE(w.lines[3]->PortOpen());
  EXPECT_TRUE(w.lines[4]->PortOpen());
  const ostrel::MeterTables& m = st.Meters;
  EXPECT_EQ(m.WindMeters[WindIndex(1, 1)].MeterType, ostrel::kNoMeter);
  EXPECT_EQ(m.WindMeters[WindIndex(1, 1)].Complex, 0);
  EXPECT_EQ(m.WindMeters[WindIndex(1, 2)].MeterType, ostrel::kMark60);
  // The failed main meter stays the meter in use.
  EXPECT_EQ(m.ActiveWindMeter[0], 1);
}

TEST(MeterReaders, LabelsRosesAndHighlightsOfPlacesWithoutMeters) {
  MeterStation w;
  w.UseEngine();
  w.station->RunwayEnd.CourseIndex = 1;  // runway end 2 in use: point 2, course 2
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=0\n[DATCHIK_MDV1]\nKolizmerit=1\n"
                    "[DATCHIK_MDV2]\nKolizmerit=1\nIstochnik_dannih1=ПЕЛЕНГ\n"
                    "[DATCHIK_NGO0]\nKolizmerit=0\n[DATCHIK_NGO2]\nKolizmerit=0\n"
                    "[DATCHIK_WIND1]\nKolizmerit=0\n[DATCHIK_WIND2]\nKolizmerit=1\n"
                    "[DATCHIK_BAR]\nKolizmerit=1\nIstochnik_dannih1=БАР-1\n"
                    "[DATCHIK_ITV0]\nKolizmerit=0\n[DATCHIK_ITV1]\nKolizmerit=1\nIstochnik_dannih1=Imit\n"));
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  ostrel::ReadCloudMeters(st);
  ostrel::ReadWindMeters(st);
  ostrel::ReadBaroMeters(st);
  ostrel::ReadItvMeters(st);
  const ostrel::MainWindowLabels& l = st.Labels;
  EXPECT_FALSE(l.L_MDV(0).Visible);
  EXPECT_FALSE(l.L_RVR(0).Visible);
  EXPECT_FALSE(l.L_MDV(1).Visible);  // no type text
  // The place in use is shown whatever was hidden, highlighted without any
  // MOR meter (the ПЕЛЕНГ description file is missing).
  EXPECT_TRUE(l.L_MDV(2).Visible);
  EXPECT_TRUE(l.L_RVR(2).Visible);
  EXPECT_EQ(l.L_MDV(2).Back, QColor(128, 255, 255));
  EXPECT_EQ(l.L_MDV(2).Fore, QColor(0, 0, 0));
  EXPECT_FALSE(l.L_NGO(0).Visible);
  EXPECT_TRUE(l.L_NGO(2).Visible);
  EXPECT_FALSE(st.Screen.Roses.Winder1(1).Visible);
  EXPECT_FALSE(st.Screen.Roses.Winder1(2).Visible);
  for (const ostrel::LabelState* s : {&l.L_Fsr2m(2), &l.L_Vsr2m(2)}) {
    EXPECT_TRUE(s->Opaque);
    EXPECT_EQ(s->Back, QColor(0, 255, 255));
  }
  EXPECT_FALSE(l.L_Fsr2m(1).Opaque);
  // An unknown pressure type hides the label; the reader shows it again, highlighted.
  EXPECT_TRUE(l.L_BAR.Visible);
  EXPECT_TRUE(l.L_BAR.Opaque);
  EXPECT_EQ(l.L_BAR.Back, QColor(0, 255, 255));
  EXPECT_TRUE(l.L_ITV(0).Opaque);
  EXPECT_FALSE(l.L_ITV(1).Opaque);
  EXPECT_FALSE(st.Screen.Pages.SoilTabAvailable);  // no PochvaDatch
}

TEST(MeterReaders, TemperatureChannelsAndSoilSensors) {
  MeterStation w;
  w.UseEngine();
  w.WriteFile(QStringLiteral("IZMERIT/RAIN_M.KOM"), MeasureKom(6));
  for (int n = 1; n <= 13; ++n) {
    w.WriteFile(QStringLiteral("IZMERIT/PochvaDatch/Datch%1.KOM").arg(n), MeasureKom(7));
  }
  QString soil = QStringLiteral("[General]\nVremyaOprosa=60\n");
  for (int n = 1; n <= 14; ++n) {
    QString keys = QStringLiteral("A=1.5\nB=2\nC=3\nR0=100\n");
    if (n == 5) keys.remove(QStringLiteral("R0=100\n"));
    if (n == 2) keys = QStringLiteral("B=2\nR0=100\n");
    soil += QStringLiteral("[Pochva_%1]\n").arg(n) + keys;
  }
  w.WriteFile(QStringLiteral("Vekl_Pochva.ini"), soil);
  w.WriteSettings(Q("[VELK_ALL]\nPochvaDatch=1\n"
                    "[DATCHIK_ITV1]\nKolizmerit=2\nIstochnik_dannih1=итв_ос\nK_T_A1M=4\n"
                    "Istochnik_dannih2=ИТВ_Тв\nK_T_B1R=5\nK_T_R0R=6\n"
                    "[DATCHIK_ITV2]\nKolizmerit=2\nIstochnik_dannih1=Термометр\nK_T_C1M=7\nK_T_A1R=8\n"));
  ostrel::Station& st = *w.station;
  ostrel::ReadItvMeters(st);
  const ostrel::ItvMeterRecord& humidity = st.Meters.ItvMeters[1];
  // The text chooses the protocol file, not the channel.
  EXPECT_EQ(humidity.MeterType, (std::array<int16_t, 2>{ostrel::kItv, ostrel::kNoMeter}));
  EXPECT_NE(humidity.Complex[0], 0);
  EXPECT_EQ(humidity.ActiveSlot, 1);
  EXPECT_FLOAT_EQ(humidity.CoefA[0], 4.0F);
  EXPECT_FLOAT_EQ(humidity.CoefR0[0], 0.0F);  // K_T_R0M missing
  // A missing protocol file still has its calibration read.
  EXPECT_FLOAT_EQ(humidity.CoefB[1], 5.0F);
  EXPECT_FLOAT_EQ(humidity.CoefR0[1], 6.0F);
  // So does a text that is no type; a missing text has none read.
  const ostrel::ItvMeterRecord& rain = st.Meters.ItvMeters[2];
  EXPECT_FLOAT_EQ(rain.CoefC[0], 7.0F);
  EXPECT_FLOAT_EQ(rain.CoefA[1], 0.0F);
  const ostrel::SoilState& s = st.Soil;
  EXPECT_TRUE(s.SoilSensorsOn);
  EXPECT_EQ(s.VremyaOprosa, 60);
  const QString soilKey = Q("Не найден параметр %1, описанный в секции Pochva_%2файла Vekl_Pochva.ini");
  EXPECT_EQ(w.dialogs.Texts(),
            (QStringList{F(Q(".\\IZMERIT\\TEMP_R.KOM")), U("DATCHIK_ITV2", Q("Istochnik_dannih1=Термометр")), S("DATCHIK_ITV2"),
                         soilKey.arg(QStringLiteral("A")).arg(2), soilKey.arg(QStringLiteral("R0")).arg(5)}));
  for (int n = 1; n <= 13; ++n) {
    const bool sound = n != 2 && n != 5;
    EXPECT_EQ(s.SoilSensorEnabled[static_cast<size_t>(n)], sound) << n;
    EXPECT_EQ(s.SoilSensorComplex[static_cast<size_t>(n)] != 0, sound) << n;
  }
  EXPECT_FLOAT_EQ(s.SoilA[1], 1.5F);
  EXPECT_FLOAT_EQ(s.SoilR0[13], 100.0F);
  EXPECT_FLOAT_EQ(s.SoilC[2], 0.0F);  // missing after the sensor's first missing key
  EXPECT_FLOAT_EQ(s.SoilB[2], 2.0F);
  EXPECT_TRUE(st.Screen.Pages.SoilTabAvailable);
}

TEST(MeterReaders, SoilSensorsSwitchedOffOrWithoutTheirFile) {
  for (const char* on : {"2", "1"}) {
    MeterStation w;
    w.UseEngine();
    w.WriteSettings(QStringLiteral("[VELK_ALL]\nPochvaDatch=%1\n").arg(QLatin1String(on)));
    ostrel::ReadItvMeters(*w.station);
    EXPECT_FALSE(w.station->Soil.SoilSensorsOn);
    EXPECT_FALSE(w.station->Screen.Pages.SoilTabAvailable);
    const QStringList expected =
        on[0] == '2' ? QStringList{}
                     : QStringList{Q("Не найден файл \"Vekl_Pochva.ini\".") + CR + Q("Датчики почвы будут исключены.")};
    EXPECT_EQ(w.dialogs.Texts(), expected);
  }
}

}  // namespace
