// The start-up of the forecaster's workstation: the settings file in the
// Windows folder, each notice with its exact text, the exits, the course
// labels and the roses' strips, the port, the first link-journal line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/notice_text.h"
#include "forecaster/model/forecaster_settings.h"
#include "forecaster/model/forecaster_startup.h"
#include "forecaster/model/frame_decoder.h"
#include "support/forecaster_fixture.h"
#include "tests/support/runway_course_cases.h"

namespace {

using testing_support::ForecasterFixture;

const QString LB = QString(zv::LineBreak);

// Every notice of the settings reader, with its exact text.
TEST(ForecasterSettings, NoticeTexts) {
  EXPECT_EQ(prenta::NoAerodromeNotice(),
            QStringLiteral(" Не определен код аэродрома или нет файла VELK2_S.ini !!!") + LB + LB +
                QStringLiteral("Укажите параметр NameAp=NNNN в секции PARAMAIR в файле VELK2_S.ini") + LB +
                QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!"));
  EXPECT_EQ(prenta::NoWorkFolderNotice(),
            QStringLiteral(" Не определен рабочий каталог или нет файла VELK2_S.ini !!!") + LB + LB +
                QStringLiteral("Укажите параметр PathWork=путь в секции PARAMAIR в файле VELK2_S.ini") + LB +
                QStringLiteral("Без этого рабочим каталогом будет текущая директория"));
  EXPECT_EQ(prenta::NoArchiveFolderNotice(),
            QStringLiteral(" Не определен каталог для архивов или нет файла VELK2_S.ini !!!") + LB + LB +
                QStringLiteral("Укажите параметр PathArh=путь в секции PARAMAIR в файле VELK2_S.ini") + LB +
                QStringLiteral("Без этого архивным каталогом будет ..\\BASE в текущей директории"));
  EXPECT_EQ(prenta::NoCourseNotice(),
            QStringLiteral(" Не определен курс ВПП или нет файла VELK2_S.ini !!!") + LB + LB +
                QStringLiteral("Укажите параметр Kurs1=NNN в секции PARAMAIR в файле VELK2_S.ini") + LB +
                QStringLiteral("Без этого рабочими курсами ВПП будут: 45 и 225 градусов"));
  EXPECT_EQ(prenta::NoDeviationNotice(),
            QStringLiteral("Укажите магнитную девиацию для Вашего аэродрома в ini-файле,           например "
                           "M_Devic=8,         без этого параметра программа работать не будет!  "));
}

struct SettingsCase {
  const char* name;
  const char* settings;  // PARAMAIR keys after "[PARAMAIR]\r\n"
  bool running;
  QStringList notices;
};

// Missing keys: notices in the order read; the program ends without NameAp,
// M_Deviac (-1 reads as missing) or a key beyond 16 bits.
TEST(ForecasterSettings, MissingKeysAndExits) {
  const QString aerodrome = prenta::NoAerodromeNotice();
  const QString work = prenta::NoWorkFolderNotice();
  const QString archive = prenta::NoArchiveFolderNotice();
  const QString course = prenta::NoCourseNotice();
  const QString deviation = prenta::NoDeviationNotice();
  const SettingsCase cases[] = {
      {"no file", nullptr, false, {aerodrome}},
      {"all keys", "NameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\nM_Deviac=10\r\n",
       true, {}},
      {"only NameAp and M_Deviac", "NameAp=ZQDM\r\nM_Deviac=8\r\nComPortSv=2\r\n", true, {work, archive, course}},
      {"NameAp empty", "NameAp=\r\nM_Deviac=8\r\n", false, {aerodrome}},
      {"M_Deviac -1", "NameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nM_Deviac=-1\r\n", false,
       {deviation}},
      {"M_Deviac missing after the others", "NameAp=ZQDM\r\n", false, {work, archive, course, deviation}},
      {"Kurs1 beyond 16 bits", "NameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=70000\r\nM_Deviac=8\r\n",
       false, {prenta::OverflowNotice(QStringLiteral("Kurs1"), QStringLiteral("70000"))}},
      {"M_Deviac beyond 16 bits",
       "NameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\nM_Deviac=-40000\r\n", false,
       {prenta::OverflowNotice(QStringLiteral("M_Deviac"), QStringLiteral("-40000"))}},
  };
  for (const SettingsCase& c : cases) {
    ForecasterFixture f;
    if (c.settings != nullptr) f.WriteSettings(QStringLiteral("[PARAMAIR]\r\n") + QString::fromUtf8(c.settings));
    const prenta::StartResult r = prenta::StartSystem(*f.workstation, f.notices);
    EXPECT_EQ(r.Running, c.running) << c.name;
    EXPECT_EQ(r.ExitCode, c.running ? 0 : 1) << c.name;
    EXPECT_EQ(f.notices.texts, c.notices) << c.name;
  }
  EXPECT_TRUE(prenta::OverflowNotice(QStringLiteral("Kurs1"), QStringLiteral("70000")).contains(u"Kurs1=70000"));
}

// An integer key that is no whole number was read as its leading digits or
// as 0 ("Kurs1=abc" a course of 0, "M_Deviac=ten" no deviation): its notice
// names the file, the section, the key and the value, and the program ends
// before the archives and the port, as for a value beyond 16 bits.
TEST(ForecasterSettings, AnIntegerKeyThatIsNoNumberIsToldAndTheProgramDoesNotStart) {
  const char* const kWhole = "не является целым числом !!!";
  const char* const kBeyond = "вне пределов от -32768 до 32767 !!!";
  const struct {
    const char* key;
    const char* value;
    const char* fault;
  } cases[] = {{"Kurs1", "abc", kWhole},       {"Kurs1", "12O", kWhole},      {"Kurs1", "70000", kBeyond},
               {"M_Deviac", "ten", kWhole},    {"M_Deviac", "-5.5", kWhole},  {"M_Deviac", "-40000", kBeyond},
               {"ComPortSv", "COM2", kWhole},  {"ComPortSv", "2 ", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    ForecasterFixture f;
    QString settings = QStringLiteral("NameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\n"
                                      "ComPortSv=2\r\nM_Deviac=10\r\n");
    settings.replace(QRegularExpression(QString::fromUtf8(c.key) + QStringLiteral("=[^\\r]*")),
                     QString::fromUtf8(c.key) + QLatin1Char('=') + QString::fromUtf8(c.value));
    f.WriteSettings(QStringLiteral("[PARAMAIR]\r\n") + settings);
    const prenta::StartResult r = prenta::StartSystem(*f.workstation, f.notices);
    if (c.fault == nullptr) {  // blanks around a number are no fault
      EXPECT_TRUE(r.Running);
      EXPECT_TRUE(f.notices.texts.isEmpty());
      continue;
    }
    EXPECT_FALSE(r.Running);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(f.notices.texts,
              QStringList{QStringLiteral(" Значение параметра ") + QString::fromUtf8(c.key) + QLatin1Char('=') +
                          QString::fromUtf8(c.value) + QLatin1Char(' ') + QString::fromUtf8(c.fault) + LB + LB +
                          QStringLiteral("Укажите параметр ") + QString::fromUtf8(c.key) +
                          QStringLiteral("=число в секции PARAMAIR в файле VELK2_S.ini") + LB +
                          QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!")});
    EXPECT_FALSE(f.workstation->Commer.IsOpen());
    EXPECT_TRUE(f.LinkJournal().isEmpty());
    // Mended: the archive folder was made before the numbers were checked.
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
  }
}

// The file's name is found without regard to case; a NameAp of 130
// characters is cut to 125; ComPortSv missing opens COM2 without a notice.
TEST(ForecasterSettings, FileNameCaseLongTextsAndDefaultPort) {
  ForecasterFixture f;
  const QString name(130, QLatin1Char('Z'));
  f.WriteSettings(QStringLiteral("[paramair]\r\nnameap=") + name +
                      QStringLiteral("\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nM_Deviac=10\r\n"),
                  QStringLiteral("velk2_s.INI"));
  const prenta::StartResult r = prenta::StartSystem(*f.workstation, f.notices);
  ASSERT_TRUE(r.Running);
  EXPECT_TRUE(f.notices.texts.isEmpty());
  EXPECT_EQ(f.workstation->Settings.AerodromeCode, QString(125, QLatin1Char('Z')));
  EXPECT_EQ(f.workstation->Settings.LinkPortNumber, 2);
  EXPECT_TRUE(f.workstation->Commer.IsOpen());
  EXPECT_EQ(f.workstation->Commer.PortName(), QStringLiteral("COM2"));
}

// The course labels and the roses' runway strips (true directions).
TEST(ForecasterSettings, CourseLabelsAndStrips) {
  struct Case {
    const char* keys;
    const char* dire1;
    const char* dire2;
    float strip1;
    float strip2;
  } cases[] = {
      {"M_Deviac=8\r\n", "045", "225", 53, 233},
      {"Kurs1=250\r\nM_Deviac=-5\r\n", "250", "070", 245, 65},
      {"Kurs1=125\r\nM_Deviac=10\r\n", "125", "305", 135, 315},
      {"Kurs1=0\r\nM_Deviac=0\r\n", "360", "180", 0, 180},
      {"Kurs1=180\r\nM_Deviac=0\r\n", "180", "360", 180, 0},
  };
  for (const Case& c : cases) {
    ForecasterFixture f;
    f.WriteSettings(QStringLiteral("[PARAMAIR]\r\nNameAp=ZQDM\r\nComPortSv=2\r\n") + QString::fromUtf8(c.keys));
    ASSERT_TRUE(prenta::StartSystem(*f.workstation, f.notices).Running) << c.keys;
    const prenta::MainDisplay& d = f.workstation->Display;
    EXPECT_EQ(d.Dire1.Text, QString::fromUtf8(c.dire1)) << c.keys;
    EXPECT_EQ(d.Dire2.Text, QString::fromUtf8(c.dire2)) << c.keys;
    EXPECT_TRUE(d.Dire1.Visible);
    EXPECT_FALSE(d.Dire2.Visible);
    EXPECT_EQ(d.Roses[0].StripDir, c.strip1) << c.keys;
    EXPECT_EQ(d.Roses[1].StripDir, c.strip2) << c.keys;
    EXPECT_FALSE(d.Roses[0].Visible);
    EXPECT_EQ(f.workstation->Link.ShownCourseInUse, f.workstation->Settings.PrimaryCourse);
  }
}

// Kurs1 of every value in the table the controller's display shares: each
// course read as the observer writes one (485 is the end 125 the observer
// reports in use), -1 a missing key; the runway end in use after the first
// frame.
TEST(ForecasterSettings, RunwayCourseIsReadAsTheObserverWritesIt) {
  for (const testing_support::RunwayCourseCase& c : testing_support::RunwayCourseCases()) {
    const testing_support::RunwayCourseView& v = c.forecaster;
    const QString settings = QStringLiteral("[PARAMAIR]\r\nNameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\n"
                                            "ComPortSv=2\r\nM_Deviac=0\r\nKurs1=") +
                             QString::fromLatin1(c.kurs1) + QStringLiteral("\r\n");
    const QString end1 = QString::fromLatin1(v.end1);
    const QString end2 = QString::fromLatin1(v.end2);
    for (const auto& [field, end] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("125"), c.endFor125}, {QStringLiteral("305"), c.endFor305}, {end1, 1}, {end2, 2}}) {
      SCOPED_TRACE(std::string("Kurs1=") + c.kurs1 + ", course in use " + field.toStdString());
      ForecasterFixture f;
      f.WriteSettings(settings);
      ASSERT_TRUE(prenta::StartSystem(*f.workstation, f.notices).Running);
      EXPECT_EQ(f.notices.texts, v.notice ? QStringList{prenta::NoCourseNotice()} : QStringList{});
      const prenta::MainDisplay& d = f.workstation->Display;
      EXPECT_EQ(d.Dire1.Text, end1);
      EXPECT_EQ(d.Dire2.Text, end2);
      EXPECT_EQ(d.Roses[0].StripDir, v.strip1);
      EXPECT_EQ(d.Roses[1].StripDir, v.strip2);
      EXPECT_EQ(f.workstation->Settings.PrimaryCourse, end1.toInt());
      EXPECT_EQ(f.workstation->Link.ShownCourseInUse, end1.toInt());

      zv::ObserverDataBody body = testing_support::ForecasterBody();
      body.Field(zv::ObserverDataField::RunwayCourseInUse) = field;
      ASSERT_TRUE(prenta::OnReceive(*f.workstation, testing_support::ForecasterFrame(body)).Decoded);
      EXPECT_EQ(d.Dire1.Visible, end == 1);
      EXPECT_EQ(d.Dire2.Visible, end == 2);
      const prenta::WindFrame& inUse = end == 1 ? d.Frame1 : d.Frame2;
      EXPECT_EQ(inUse.Caption, QStringLiteral("Рабочий курс"));
      EXPECT_EQ(inUse.BackColor, prenta::kInUseBackColor);
      EXPECT_EQ(d.Roses[static_cast<std::size_t>(end - 1)].BackColor, prenta::kInUseBackColor);
    }
  }
}

// The archive folder is made one level deep; a missing parent ends the
// program with a notice naming the folder and the system's reason.
TEST(ForecasterSettings, ArchiveFolder) {
  ForecasterFixture made;
  ASSERT_TRUE(made.Start("[PARAMAIR]\r\nNameAp=ZQDM\r\nPathArh=.\\ARH\\\r\nComPortSv=2\r\nM_Deviac=8\r\n").Running);
  EXPECT_TRUE(QFileInfo(made.Path(QStringLiteral("ARH/2026_12/10_12"))).isDir());

  ForecasterFixture missing;
  const prenta::StartResult r =
      missing.Start("[PARAMAIR]\r\nNameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\NONE\\ARH\\\r\nKurs1=125\r\nM_Deviac=8\r\n");
  EXPECT_FALSE(r.Running);
  EXPECT_EQ(r.ExitCode, 1);
  ASSERT_EQ(missing.notices.texts.size(), 1);
  EXPECT_TRUE(missing.notices.texts[0].startsWith(u" Невозможно создать каталог для архивов .\\NONE\\ARH\\: "));
  EXPECT_FALSE(QFileInfo::exists(missing.Path(QStringLiteral("NONE"))));
}

// A port that cannot be opened: its notice, naming the port, its device and
// the system's reason (as the controller's does), and exit code 1, before
// anything is made (mended: the archive folder, the day's folders and the
// first journal line were made first).
TEST(ForecasterStartup, PortThatCannotBeOpened) {
  ForecasterFixture f;
  const prenta::StartResult r =
      f.Start("[PARAMAIR]\r\nNameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=7\r\nM_Deviac=8\r\n"
              "[Ports]\r\nCOM7=/nonexistent/tty\r\n");
  EXPECT_FALSE(r.Running);
  EXPECT_EQ(r.ExitCode, 1);
  ASSERT_EQ(f.notices.texts.size(), 1);
  const QString notice = f.notices.texts[0];
  const QString lb(zv::LineBreak);
  EXPECT_TRUE(notice.startsWith(u" Неверно определен или занят порт связи COM7 (/nonexistent/tty) с АРМ наблюдателя: "))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains(u"No such file or directory")) << notice.toStdString();
  EXPECT_TRUE(notice.endsWith(lb + lb + QStringLiteral("Укажите параметр ComPortSv=N в секции PARAMAIR в файле VELK2_S.ini") +
                              lb + QStringLiteral("Работа програмы НЕВОЗМОЖНА")))
      << notice.toStdString();
  EXPECT_EQ(notice, prenta::PortNotice(7, QStringLiteral("/nonexistent/tty"), f.workstation->Commer.LastError()));
  EXPECT_TRUE(f.LinkJournal().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
}

// Asked to end while a notice of the settings is shown, the start-up stops
// at its next step: with exit code 0 after a notice that does not stop the
// program, with the notice's code 1 after one that does; nothing is opened
// or made either way.
TEST(ForecasterStartup, AskedToEndDuringASettingsNoticeStopsBeforeAnythingIsMade) {
  const struct {
    const char* settings;
    const char* endDuring;
    int exitCode;
  } cases[] = {
      {"NameAp=ZQDM\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\nM_Deviac=10\r\n", " Не определен рабочий каталог", 0},
      {"NameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\n", "Укажите магнитную девиацию", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endDuring);
    ForecasterFixture f;
    f.notices.OnShow = [&f, &c](const QString& text) {
      if (text.startsWith(QString::fromUtf8(c.endDuring))) f.workstation->StopRequested = true;
    };
    f.WriteSettings(QStringLiteral("[PARAMAIR]\r\n") + QString::fromUtf8(c.settings));
    const prenta::StartResult r = prenta::StartSystem(*f.workstation, f.notices);
    EXPECT_FALSE(r.Running);
    EXPECT_EQ(r.ExitCode, c.exitCode);
    EXPECT_EQ(f.notices.texts.size(), 1);
    EXPECT_FALSE(f.workstation->Commer.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
  }
}

// Start and exit write their link-journal lines; the status line says the
// link is missing until the first frame.
TEST(ForecasterStartup, JournalLinesOfStartAndExit) {
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  EXPECT_EQ(f.workstation->Display.LabelMSG.Text, QStringLiteral("Связь с  АРМ наблюдателя отсутствует!"));
  EXPECT_EQ(f.workstation->Files.TelegramJournalPath, QStringLiteral(".\\BASE\\2026_12\\10_12\\GUR10_12.GUR"));
  f.clock.AdvanceSeconds(65);
  prenta::ExitWorkstation(*f.workstation);
  EXPECT_EQ(f.LinkJournal(),
            QStringLiteral("12:00:00 Начали работу с системой.\r\n12:01:05 Закончили работу с системой.\r\n"));
}

}  // namespace
