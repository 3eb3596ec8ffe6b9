// Start-up of the controller's display: the layout for the controller's side
// of the runway, the settings notices with their exact texts, the exits
// without a deviation, an archive folder or a port, the optional rows, F10
// and the journal lines of start and exit.
#include "controller/model/controller_startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/notice_text.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/hour_archive.h"
#include "controller/model/work_settings.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/runway_course_cases.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::ControllerFixture;
using testing_support::kDemoControllerSettings;
using testing_support::Q;

QString SettingsWith(const char* kurs1, const char* position) {
  return QStringLiteral("[PARAMAIR]\r\nM_Deviac=8\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nComPortSv=2\r\n") + kurs1 +
         QStringLiteral("\r\n") + position + QStringLiteral("\r\n");
}

TEST(ControllerStartup, LaysTheScreenOutForTheControllersSide) {
  struct Case {
    const char* kurs1;
    const char* position;
    const char* dire1;
    const char* dire2;
    float leftStrip, rightStrip;
    const char* leftLabel;
    const char* rightLabel;
    int leftCourse;
  };
  const Case cases[] = {
      {"Kurs1=0", "Position=0", "мк360", "мк180", 0, 180, "360", "180", 360},
      {"Kurs1=180", "Position=1", "мк360", "мк180", 0, 180, "360", "180", 360},
      {"Kurs1=250", "Position=1", "мк070", "мк250", 70, 250, "070", "250", 70},
      {"Kurs1=125", "Position=0", "мк125", "мк305", 125, 305, "125", "305", 125},
      {"Kurs1=485", "Position=1", "мк305", "мк125", 305, 125, "305", "125", 305},
      {"Kurs1=-400", "Position=1", "мк140", "мк320", 140, 320, "140", "320", 140},
      {"", "Position=0", "мк250", "мк070", 250, 70, "250", "070", 250},  // no Kurs1: 250
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.WriteSettings(SettingsWith(c.kurs1, c.position));
    const kestan::StartResult start = kestan::StartController(*f.display, f.notices);
    ASSERT_TRUE(start.Running) << c.kurs1 << f.notices.texts.join(u'|').toStdString();
    const kestan::TowerScreen& s = f.display->Screen;
    const std::string what = std::string(c.kurs1) + " " + c.position;
    EXPECT_EQ(s.Dire1.Text, Q(c.dire1)) << what;
    EXPECT_EQ(s.Dire2.Text, Q(c.dire2)) << what;
    EXPECT_TRUE(s.Dire1.Visible && !s.Dire2.Visible) << what;
    EXPECT_EQ(s.Winder1().StripDir, c.leftStrip) << what;
    EXPECT_EQ(s.Winder2().StripDir, c.rightStrip) << what;
    EXPECT_EQ(s.Winder1().CourseLabel, Q(c.leftLabel)) << what;
    EXPECT_EQ(s.Winder2().CourseLabel, Q(c.rightLabel)) << what;
    EXPECT_EQ(f.display->Settings.LeftCourse, c.leftCourse) << what;
    EXPECT_EQ(f.display->Link.CourseInUseNow, c.leftCourse) << what;
    EXPECT_TRUE(f.notices.texts.isEmpty()) << what;
  }
}

// Fault: a Kurs1 outside 0..360 was used as written: Kurs1=485 started
// without a word with the left course 485, so the observer's "125" marked
// the 305 end in use and the archive filed the course "485"; Kurs1=-400
// showed "мк-040". Every course is now read as the observer writes one, as
// the forecaster's workstation reads it (the table both programs share).
TEST(ControllerStartup, RunwayCourseIsReadAsTheObserverWritesIt) {
  for (const testing_support::RunwayCourseCase& c : testing_support::RunwayCourseCases()) {
    const testing_support::RunwayCourseView& v = c.controller;
    const std::string kurs1 = std::string("Kurs1=") + c.kurs1;
    // The layout, and the runway end marked in use after the first frame.
    for (const auto& [field, end] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("125"), c.endFor125}, {QStringLiteral("305"), c.endFor305}, {Q(v.end1), 1}, {Q(v.end2), 2}}) {
      SCOPED_TRACE(kurs1 + ", course in use " + field.toStdString());
      ControllerFixture f;
      f.WriteSettings(SettingsWith(kurs1.c_str(), "Position=0"));
      ASSERT_TRUE(kestan::StartController(*f.display, f.notices).Running);
      EXPECT_TRUE(f.notices.texts.isEmpty());
      const kestan::TowerScreen& s = f.display->Screen;
      EXPECT_EQ(s.Dire1.Text, Q("мк") + Q(v.end1));
      EXPECT_EQ(s.Dire2.Text, Q("мк") + Q(v.end2));
      EXPECT_EQ(s.Winder1().CourseLabel, Q(v.end1));
      EXPECT_EQ(s.Winder2().CourseLabel, Q(v.end2));
      EXPECT_EQ(s.Winder1().StripDir, v.strip1);
      EXPECT_EQ(s.Winder2().StripDir, v.strip2);
      EXPECT_EQ(f.display->Settings.LeftCourse, Q(v.end1).toInt());
      EXPECT_EQ(f.display->Link.CourseInUseNow, Q(v.end1).toInt());

      zv::ObserverDataBody body = testing_support::ControllerBody();
      body.Field(zv::ObserverDataField::RunwayCourseInUse) = field;
      ASSERT_TRUE(kestan::OnReceive(*f.display, testing_support::BracketedFrame(body)).Decoded);
      EXPECT_EQ(s.Dire1.Visible, end == 1);
      EXPECT_EQ(s.Dire2.Visible, end == 2);
      EXPECT_EQ(s.Frame1BackColor, end == 1 ? kestan::kInUseBackColor : kestan::kScreenBackColor);
      EXPECT_EQ(s.Frame2BackColor, end == 2 ? kestan::kInUseBackColor : kestan::kScreenBackColor);
      EXPECT_EQ(s.Roses[static_cast<std::size_t>(end - 1)].BackColor, kestan::kInUseBackColor);
      // The archive files the course in use as received and the left
      // course as the screen shows it.
      const kestan::SecondsArchiveRecord& r = f.display->Archive.LiveHourTable[0];
      EXPECT_EQ(r.Field(kestan::ArchiveField::CourseInUse), field);
      EXPECT_EQ(r.Field(kestan::ArchiveField::LeftCourse).trimmed(), QString::number(Q(v.end1).toInt()));
    }
  }
}

TEST(ControllerStartup, WithoutSettingsTellsEachMissingKeyAndEndsWithoutTheDeviation) {
  ControllerFixture f;  // no Velk2_d.ini at all
  const kestan::StartResult start = kestan::StartController(*f.display, f.notices);
  EXPECT_FALSE(start.Running);
  EXPECT_EQ(start.ExitCode, 1);
  const QString lb(zv::LineBreak);
  ASSERT_EQ(f.notices.texts.size(), 3);
  EXPECT_EQ(f.notices.texts[0], Q(" Не определен рабочий каталог или нет файла VELK2_d.ini !!!") + lb + lb +
                                    Q("Укажите параметр PathWork=путь в секции PARAMAIR в файле VELK2_d.ini") + lb +
                                    Q("Без этого рабочим каталогом будет текущая директория"));
  EXPECT_EQ(f.notices.texts[1], Q(" Не определен каталог для архивов или нет файла VELK2_d.ini !!!") + lb + lb +
                                    Q("Укажите параметр PathArh=путь в секции PARAMAIR в файле VELK2_d.ini") + lb +
                                    Q("Без этого архивным каталогом будет ..\\BASE в текущей директории"));
  EXPECT_EQ(f.notices.texts[2], Q("Укажите магнитную девиацию для Вашего аэродрома в ini-файле,           например "
                                  "M_Devic=8,         без этого параметра программа работать не будет!  "));
  EXPECT_TRUE(f.journal.isEmpty()) << "the deviation ends the program before the first journal line";
  // The defaults were kept; nothing was made (mended: the default archive
  // folder, today's folders and a blank hour file were).
  EXPECT_EQ(f.display->Settings.WorkFolder, f.folders.Home + QStringLiteral("\\"));
  EXPECT_EQ(f.display->Settings.ArchiveRoot, f.folders.Home + QStringLiteral("\\BASE\\"));
  EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
  EXPECT_FALSE(f.line->PortOpen());
}

// Mended: a start-up that stopped had made the archive folder, today's month
// and day folders and a blank hour file (without the deviation or the
// settings file, or with a port that does not open). Every check that can
// stop the program now comes first: one that stops leaves no folder, file,
// port or journal line. Asked to end during a notice that does not stop it,
// the start-up stops at its next step with exit code 0, nothing made.
TEST(ControllerStartup, AStartUpThatStopsMakesNoFolderFileOrJournalLine) {
  const QString demo = QString::fromUtf8(kDemoControllerSettings);
  const struct {
    const char* name;
    QString settings;
    const char* endDuring;  // the system asks to end while the notice beginning so is shown
    int exitCode;
  } cases[] = {
      {"no settings file", {}, nullptr, 1},
      {"no deviation", QStringLiteral("[PARAMAIR]\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nComPortSv=2\r\n"), nullptr,
       1},
      {"a number key that is no number", QString(demo).replace(QStringLiteral("Kurs1=125"), QStringLiteral("Kurs1=12O")),
       nullptr, 1},
      {"the port does not open",
       QString(demo).replace(QStringLiteral("ComPortSv=2"), QStringLiteral("ComPortSv=42")) +
           QStringLiteral("[Ports]\r\nCOM42=/nonexistent/kestan-line\r\n"),
       nullptr, 1},
      {"ended during the notice of a missing work folder",
       QString(demo).remove(QStringLiteral("PathWork=.\\\r\n")), " Не определен рабочий каталог", 0},
      {"ended during the notice of a missing deviation",
       QString(demo).remove(QStringLiteral("M_Deviac=10\r\n")), "Укажите магнитную девиацию", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerFixture f;
    if (!c.settings.isEmpty()) f.WriteSettings(c.settings);
    if (c.endDuring != nullptr) {
      f.notices.OnShow = [&f, &c](const QString& text) {
        if (text.startsWith(Q(c.endDuring))) f.display->StopRequested = true;
      };
    }
    const kestan::StartResult start = kestan::StartController(*f.display, f.notices);
    EXPECT_FALSE(start.Running);
    EXPECT_EQ(start.ExitCode, c.exitCode);
    EXPECT_FALSE(f.notices.texts.isEmpty());
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              c.settings.isEmpty() ? QStringList() : QStringList{QStringLiteral("Velk2_d.ini")});
    EXPECT_FALSE(f.line->PortOpen());
    EXPECT_TRUE(f.journal.isEmpty());
  }
}

TEST(ControllerStartup, DeviationMinusOneIsMissingAndZeroIsADeviation) {
  const struct {
    const char* line;
    bool running;
  } cases[] = {{"M_Deviac=-1", false}, {"M_Deviac=0", true}, {"M_Deviac=70000", false}, {"M_Deviac=-12", true}};
  for (const auto& c : cases) {
    ControllerFixture f;
    f.WriteSettings(QStringLiteral("[PARAMAIR]\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nComPortSv=2\r\nPosition=0\r\n") +
                    c.line + QStringLiteral("\r\n"));
    EXPECT_EQ(kestan::StartController(*f.display, f.notices).Running, c.running) << c.line;
    EXPECT_EQ(f.notices.texts.size(), c.running ? 0 : 1) << c.line;
  }
}

TEST(ControllerStartup, PositionOutOfRangeOrMissingGivesItsNoticeAndTheUnmirroredScreen) {
  const QString notice = Q("Не правильно указано расположение диспетчера, или нет файла VELK2_d.ini Укажите параметр "
                           "Position = в секции PARAMAIR в файле VELK2_d.ini. Position = 0 вдоль наблюдателя, 1 - "
                           "напротив. По умолчанию Position = 0");
  for (const char* position : {"", "Position=2", "Position=-1", "Position=32767"}) {
    ControllerFixture f;
    f.WriteSettings(SettingsWith("Kurs1=250", position));
    ASSERT_TRUE(kestan::StartController(*f.display, f.notices).Running) << position;
    EXPECT_EQ(f.notices.texts, QStringList{notice}) << position;
    EXPECT_EQ(f.display->Settings.PositionFlag, 0) << position;
    EXPECT_EQ(f.display->Screen.Dire1.Text, Q("мк250")) << position;
    // The notice comes after the port is open and the start journalled.
    EXPECT_TRUE(f.line->PortOpen());
    EXPECT_EQ(f.journal.size(), 1);
  }
}

// A number key that is no whole number of 16 bits was read as its leading
// digits or 0, or as missing ("Kurs1=abc" filed the left course as 360,
// "Kurs1=70000" became 250): its notice names the file, the section, the
// key and the value, and the program does not start (no archive folder, no
// port, no journal line), whichever step reads the key.
TEST(ControllerStartup, ANumberKeyThatIsNoNumberIsToldAndTheProgramDoesNotStart) {
  const char* const kWhole = "не является целым числом !!!";
  const char* const kBeyond = "вне пределов от -32768 до 32767 !!!";
  const struct {
    const char* key;
    const char* value;
    const char* fault;
  } cases[] = {
      {"M_Deviac", "ten", kWhole},     {"M_Deviac", "8.5", kWhole},      {"Kurs1", "abc", kWhole},
      {"Kurs1", "70000", kBeyond},     {"Kurs1", "25O", kWhole},         {"Position", "abc", kWhole},
      {"Position", "99999", kBeyond},  {"ComPortSv", "COM2", kWhole},    {"OdnaMinuta", "да", kWhole},
      {"PlayBeep", "on", kWhole},      {"VklBokVeter", "x", kWhole},     {"VklProdVeter", "1 0", kWhole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    ControllerFixture f;
    QString settings = QString::fromUtf8(kDemoControllerSettings);
    settings.replace(QRegularExpression(QStringLiteral("\\r\\n") + Q(c.key) + QStringLiteral("=[^\\r]*")), QString());
    f.WriteSettings(settings + Q(c.key) + Q("=") + Q(c.value) + QStringLiteral("\r\n"));
    const kestan::StartResult start = kestan::StartController(*f.display, f.notices);
    EXPECT_FALSE(start.Running);
    EXPECT_EQ(start.ExitCode, 1);
    const QString lb(zv::LineBreak);
    EXPECT_EQ(f.notices.texts,
              QStringList{Q(" Значение параметра ") + Q(c.key) + Q("=") + Q(c.value) + Q(" ") + Q(c.fault) + lb + lb +
                          Q("Укажите параметр ") + Q(c.key) + Q("=число в секции PARAMAIR в файле VELK2_d.ini") + lb +
                          Q("Без этого работа системы НЕВОЗМОЖНА!")});
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
    EXPECT_FALSE(f.line->PortOpen());
    EXPECT_TRUE(f.journal.isEmpty());
    // Ended then (the system's request at the notice): no journal to write to.
    kestan::ExitController(*f.display);
    EXPECT_TRUE(f.journal.isEmpty());
  }
}

// Mended: ended during a start-up notice, before today's journal was named,
// the exit wrote its line to no file ("Is a directory" on the error output).
TEST(ControllerStartup, EndedBeforeTheJournalIsNamedWritesNoJournalLine) {
  ControllerFixture f;
  f.WriteSettings(QStringLiteral("[PARAMAIR]\r\nPathArh=.\\BASE\\\r\nComPortSv=2\r\nPosition=0\r\n"));
  EXPECT_FALSE(kestan::StartController(*f.display, f.notices).Running);  // no M_Deviac
  EXPECT_TRUE(f.display->JournalPath.isEmpty());
  kestan::ExitController(*f.display);
  EXPECT_TRUE(f.journal.isEmpty());
}

TEST(ControllerStartup, OpensTheObserversLineAndJournalsStartAndExit) {
  ControllerFixture f;
  f.WriteSettings(kDemoControllerSettings);
  ASSERT_TRUE(kestan::StartController(*f.display, f.notices).Running);
  EXPECT_TRUE(f.notices.texts.isEmpty()) << f.notices.texts.join(u'|').toStdString();
  ASSERT_TRUE(f.line->PortSettings());
  const zv::TtySettings s = *f.line->PortSettings();
  EXPECT_EQ(s.baud, 1200);
  EXPECT_EQ(s.parity, 0);
  EXPECT_EQ(s.bits, 8);
  EXPECT_EQ(s.stops, 2);
  EXPECT_FALSE(s.rtsCtsHandshake);
  EXPECT_EQ(f.journal, QStringList{Q("12:00:00 Начали работу с системой.")});
  EXPECT_EQ(f.display->TickTime, f.clock.Now());
  EXPECT_EQ(f.display->SecondsViewHour, zv::WallTime(2026, 12, 10, 12, 0, 0));
  EXPECT_EQ(f.display->JournalViewDay, QDate(2026, 12, 10));
  EXPECT_EQ(f.display->Settings.M_Deviac, 10);

  f.clock.AdvanceSeconds(75);
  kestan::ExitController(*f.display);
  EXPECT_EQ(f.journal.back(), Q("12:01:15 Закончили работу с системой."));
  EXPECT_FALSE(f.line->PortOpen());
}

TEST(ControllerStartup, PortsSectionNamesTheDeviceOfTheLinkPort) {
  ControllerFixture f;
  f.WriteSettings(QString::fromUtf8(kDemoControllerSettings).replace(QStringLiteral("ComPortSv=2"),
                                                                    QStringLiteral("ComPortSv=42")) +
                  QStringLiteral("[Ports]\r\nCOM42=/nonexistent/kestan-line\r\n"));
  const kestan::StartResult start = kestan::StartController(*f.display, f.notices);
  EXPECT_FALSE(start.Running);
  EXPECT_EQ(start.ExitCode, 1);
  ASSERT_EQ(f.notices.texts.size(), 1);
  EXPECT_EQ(f.notices.texts[0],
            kestan::PortNotice(42, QStringLiteral("/nonexistent/kestan-line"), QStringLiteral("No such file or directory")));
  EXPECT_TRUE(f.notices.texts[0].startsWith(
      Q(" Невозможно открыть порт COM42 (/nonexistent/kestan-line) для связи с АРМ наблюдателя: No such file")));
  EXPECT_TRUE(f.journal.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("BASE"))));
}

TEST(ControllerStartup, ArchiveFolderThatCannotBeMadeEndsTheProgramNamingIt) {
  ControllerFixture f;
  f.WriteSettings(QString::fromUtf8(kDemoControllerSettings).replace(QStringLiteral("PathArh=.\\BASE\\"),
                                                                    QStringLiteral("PathArh=.\\NO\\BASE\\")));
  const kestan::StartResult start = kestan::StartController(*f.display, f.notices);
  EXPECT_FALSE(start.Running);
  EXPECT_EQ(start.ExitCode, 1);
  ASSERT_EQ(f.notices.texts.size(), 1);
  EXPECT_TRUE(f.notices.texts[0].startsWith(Q(" Невозможно создать каталог для архивов .\\NO\\BASE\\: No such file")))
      << f.notices.texts[0].toStdString();
  EXPECT_FALSE(f.line->PortOpen());
}

TEST(ControllerStartup, ArchiveFolderWithoutItsBackslashGluesTheMonthFolderToIt) {
  ControllerFixture f;
  f.WriteSettings(QString::fromUtf8(kDemoControllerSettings).replace(QStringLiteral("PathArh=.\\BASE\\"),
                                                                    QStringLiteral("PathArh=.\\ARH")));
  ASSERT_TRUE(kestan::StartController(*f.display, f.notices).Running);
  EXPECT_EQ(f.display->Settings.ArchiveRoot, QStringLiteral(".\\ARH"));
  EXPECT_TRUE(QFileInfo(f.Path(QStringLiteral("ARH2026_12/10_12"))).isDir());
}

TEST(ControllerStartup, OptionalRowsShowAtActivationAndNeverHideAgain) {
  ControllerFixture f;
  f.WriteSettings(SettingsWith("Kurs1=125", "Position=0") + QStringLiteral("VklBokVeter=0\r\n"));
  ASSERT_TRUE(kestan::StartController(*f.display, f.notices).Running);
  kestan::ActivateController(*f.display);
  const kestan::TowerScreen& s = f.display->Screen;
  EXPECT_FALSE(s.LabZVisible[16] || s.LabZVisible[17] || s.Lisva(8).Visible || s.Lisva(17).Visible);
  EXPECT_FALSE(s.LabZVisible[7] || s.LabZVisible[8] || s.Lisva(0).Visible || s.Lisva(7).Visible);

  f.WriteSettings(SettingsWith("Kurs1=125", "Position=0") + QStringLiteral("VklBokVeter=1\r\n"));
  kestan::ActivateController(*f.display);
  EXPECT_TRUE(s.LabZVisible[16] && s.LabZVisible[17] && s.Lisva(8).Visible && s.Lisva(17).Visible);
  EXPECT_FALSE(s.Lisva(0).Visible);

  f.WriteSettings(SettingsWith("Kurs1=125", "Position=0") + QStringLiteral("VklBokVeter=0\r\nVklProdVeter=2\r\n"));
  kestan::ActivateController(*f.display);
  EXPECT_TRUE(s.Lisva(8).Visible) << "never hidden again";
  EXPECT_TRUE(s.LabZVisible[7] && s.LabZVisible[8] && s.Lisva(0).Visible && s.Lisva(7).Visible);
}

TEST(ControllerStartup, F10HidesAndShowsTheRightFrame) {
  ControllerFixture f;
  EXPECT_TRUE(f.display->Screen.Frame2Visible);
  kestan::ToggleRightFrame(*f.display);
  EXPECT_FALSE(f.display->Screen.Frame2Visible);
  EXPECT_FALSE(f.display->RightFrameShown);
  kestan::ToggleRightFrame(*f.display);
  EXPECT_TRUE(f.display->Screen.Frame2Visible);
}

}  // namespace
