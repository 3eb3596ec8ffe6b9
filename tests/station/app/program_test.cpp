// The real executable on a copy of the demo station: it starts on the clock
// of OSTREL_CLOCK, a second start on the same folder says so and writes
// nothing, and the system's termination request ends it through the exit
// sequence. The boxes of the offscreen program go to the test log named by
// OSTREL_TEST_DIALOG_LOG (the program's test hook) instead of the screen.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <vector>

#include "platform/database.h"
#include "station/model/operator_journal.h"
#include "tests/support/demo_copy.h"
#include "tests/support/program_process.h"

namespace {

const QString kOstrel = QStringLiteral(ZORVEK_BINARY_DIR "/station/ostrel");
const QString kSimulator = QStringLiteral(ZORVEK_BINARY_DIR "/sim/zorvek-sim");

class Program {
 public:
  Program() {
    EXPECT_TRUE(dir.isValid());
    EXPECT_TRUE(testing_support::CopyDemoStation(dir.path()));
  }

  // `extra` adds to or overrides the environment.
  void Start(QProcess& p, const QString& log, const QProcessEnvironment& extra = {}) {
    ASSERT_TRUE(testing_support::StartProgram(
        p, {kOstrel, QStringLiteral("OSTREL"), dir.path(), QStringLiteral("2026-12-10T09:30:00"), dir.filePath(log)},
        extra));
  }

  // The demo's meters, played by the simulator on pseudo-terminals (as ./run
  // does): its ports go into the [Ports] section, the last of the settings.
  bool StartSimulator(const QString& clock) {
    const QString portsFile = dir.filePath(QStringLiteral("ports.txt"));
    simulator.setProcessChannelMode(QProcess::SeparateChannels);
    simulator.start(kSimulator, {dir.filePath(QStringLiteral("simulator/demo.scenario")), QStringLiteral("--ports-file"),
                                 portsFile, QStringLiteral("--clock"), clock});
    if (!simulator.waitForStarted(10000)) return false;
    QByteArray out;
    QDeadlineTimer deadline(30000);
    while (!out.contains("ready\n") && !deadline.hasExpired() && simulator.state() == QProcess::Running) {
      simulator.waitForReadyRead(100);
      out += simulator.readAllStandardOutput();
    }
    QFile ports(portsFile);
    QFile ini(dir.filePath(QStringLiteral("Velk2_N.ini")));
    if (!out.contains("ready\n") || !ports.open(QIODevice::ReadOnly) || !ini.open(QIODevice::Append)) return false;
    ini.write("\r\n" + ports.readAll().replace("\n", "\r\n"));
    return true;
  }
  ~Program() {
    if (simulator.state() != QProcess::NotRunning) {
      simulator.terminate();
      simulator.waitForFinished(10000);
    }
  }

  QString DayFolder() const { return dir.filePath(QStringLiteral("BASE/2026_12/10_12")); }
  QStringList Journal() const { return ostrel::ReadJournal(DayFolder() + QStringLiteral("/GUR10_12.GUR")); }
  std::vector<int> SystemWork() const {
    std::vector<int> out;
    zv::Database db;
    if (!db.Open(DayFolder() + QStringLiteral("/vekl2.mdb"), zv::Database::OpenMode::ReadOnly)) return out;
    if (const auto rows = db.Query(QStringLiteral("SELECT IsWorking FROM SystemWork ORDER BY rowid"))) {
      for (const auto& r : rows->rows) out.push_back(r.at(0).toInt());
    }
    return out;
  }
  QString Log(const QString& name) const { return testing_support::ProgramBoxes(dir.filePath(name)); }
  // The settings with `from` replaced by `to` (cp1251 bytes).
  void EditSettings(const QByteArray& from, const QByteArray& to) {
    QFile ini(dir.filePath(QStringLiteral("Velk2_N.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray settings = ini.readAll();
    ini.close();
    ASSERT_TRUE(settings.contains(from));
    settings.replace(from, to);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(settings);
  }
  // The error output read apart; with an empty `log` the boxes are shown
  // (offscreen, nobody to close them).
  void StartApart(QProcess& p, const QString& log) {
    ASSERT_TRUE(testing_support::StartProgram(p, {.binary = kOstrel,
                                                  .prefix = QStringLiteral("OSTREL"),
                                                  .home = dir.path(),
                                                  .clock = QStringLiteral("2026-12-10T09:30:00"),
                                                  .log = log.isEmpty() ? QString() : dir.filePath(log),
                                                  .errorsApart = true}));
  }

  QTemporaryDir dir;
  QProcess simulator;
};

// Waits, at most `ms`, until the started program has written its start row.
bool WaitForStartRow(const Program& program, QProcess& p, int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    if (program.SystemWork() == std::vector<int>{1}) return true;
    if (p.state() != QProcess::Running) return false;
    p.waitForFinished(50);
  }
  return false;
}

// Waits, at most `ms`, until the journal of the started program has `n`
// records or more.
bool WaitForJournal(const Program& program, QProcess& p, int n, int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    if (program.Journal().size() >= n) return true;
    if (p.state() != QProcess::Running) return false;
    p.waitForFinished(50);
  }
  return false;
}

// Mended: a value of a meter section the program cannot start on stopped it
// after the day's archive folders and the journal record "Начали работу с
// системой" (with no end record), its notice shown on the screen only. The
// meters are read before anything is made, and every notice goes to the
// error output too, each line after the program's name.
TEST(OstrelProgram, AMeterSectionsValueThatStopsItTellsTheErrorOutputAndWritesNothing) {
  Program program;
  program.EditSettings("[DATCHIK_MDV0]\r\n", "[DATCHIK_MDV0]\r\nPeriod_Oprosa=abc\r\n");
  QProcess p;
  program.StartApart(p, QStringLiteral("boxes.log"));
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_TRUE(p.readAllStandardError().contains(
      QString::fromUtf8("ostrel:  Значение параметра Period_Oprosa=abc не является целым числом !!!\nostrel:\n"
                        "ostrel: Укажите параметр Period_Oprosa=число в секции DATCHIK_MDV0 в файле velk2_n.INI\n"
                        "ostrel: Без этого работа системы НЕВОЗМОЖНА!\n")
          .toUtf8()));
  EXPECT_FALSE(QFileInfo::exists(program.dir.filePath(QStringLiteral("BASE"))));
}

// Mended: asked to end (SIGTERM) while a notice that stops it was shown, the
// program ended with code 0, "success", for a program that never started.
// It ends with the notice's code 1, having made nothing.
TEST(OstrelProgram, AskedToEndDuringANoticeThatStopsItEndsWithItsCode) {
  Program program;
  program.EditSettings("NameAp=ZQDM\r\n", "");
  QProcess p;
  program.StartApart(p, QString());
  QByteArray errors;
  EXPECT_EQ(testing_support::ExitCodeWhenAskedToEndAt(
                p, QString::fromUtf8("ostrel:  Не определен код аэродрома").toUtf8(), errors),
            1)
      << errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(program.dir.filePath(QStringLiteral("BASE"))));
}

TEST(OstrelProgramPty, SecondStartSaysSoAndSystemStopEndsThroughTheExit) {
  Program program;
  ASSERT_TRUE(program.StartSimulator(QStringLiteral("2026-12-10T09:30:00")));
  QProcess first;
  program.Start(first, QStringLiteral("first.log"));
  ASSERT_TRUE(WaitForStartRow(program, first, 30000)) << first.readAll().toStdString();
  ASSERT_TRUE(WaitForJournal(program, first, 2, 30000));  // the start and the time of day
  ASSERT_EQ(program.Journal().size(), 2);
  // The simulated clock of OSTREL_CLOCK stamps the first record.
  EXPECT_TRUE(program.Journal().at(0).startsWith(QStringLiteral("09:30:0"))) << program.Journal().at(0).toStdString();
  EXPECT_TRUE(program.Journal().at(0).endsWith(QString::fromUtf8(" Начали работу с системой=")));
  EXPECT_TRUE(program.Log(QStringLiteral("first.log")).isEmpty());  // the demo starts without a notice

  QProcess second;
  program.Start(second, QStringLiteral("second.log"));
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_EQ(program.Log(QStringLiteral("second.log")), QString::fromUtf8("message: Программа уже запущена!\n"));
  EXPECT_EQ(program.Journal().size(), 2);
  EXPECT_EQ(program.SystemWork(), std::vector<int>{1});

  ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGTERM), 0);
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0) << first.readAll().toStdString();
  EXPECT_TRUE(program.Journal().last().endsWith(QString::fromUtf8(" Окончили работу с системой=")));
  EXPECT_EQ(program.SystemWork(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(program.Log(QStringLiteral("first.log")).isEmpty());  // no question was asked
}

// A start at night on the simulated clock: the night, then the night lights
// dialog over the started workstation ("ВВОД" with its first stage), and the
// journal has the night and then the lights.
TEST(OstrelProgramPty, StartAtNightAsksForTheLights) {
  Program program;
  ASSERT_TRUE(program.StartSimulator(QStringLiteral("2026-12-10T23:00:00")));
  QProcess p;
  QProcessEnvironment night;
  night.insert(QStringLiteral("OSTREL_CLOCK"), QStringLiteral("2026-12-10T23:00:00"));
  program.Start(p, QStringLiteral("night.log"), night);
  ASSERT_TRUE(WaitForJournal(program, p, 3, 30000)) << p.readAll().toStdString();
  EXPECT_EQ(program.Log(QStringLiteral("night.log")), QString::fromUtf8("window: Выбор Огней\n"));
  QStringList texts;
  for (const QString& r : program.Journal()) texts << r.mid(9);
  EXPECT_EQ(texts, (QStringList{QString::fromUtf8("Начали работу с системой="),
                                QString::fromUtf8("Автоматически установлено время суток - НОЧЬ="),
                                QString::fromUtf8("Огни на ВПП установлены в режим 10%=")}));
  ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
}

// Relative folders in the environment are the user's: taken from the folder
// the program is started in, not from the program folder it enters.
TEST(OstrelProgramPty, RelativeFoldersOfTheEnvironmentAreTakenFromTheStartFolder) {
  Program program;
  ASSERT_TRUE(program.StartSimulator(QStringLiteral("2026-12-10T09:30:00")));
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  // No time-of-day table named: a notice, and the program goes on.
  QFile ini(program.dir.filePath(QStringLiteral("Velk2_N.ini")));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  QByteArray settings = ini.readAll();
  ini.close();
  settings.replace("NameTOD=TOD.TXT", "");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write(settings);
  ini.close();

  QProcess p;
  p.setWorkingDirectory(outside.path());
  QProcessEnvironment extra;
  extra.insert(QStringLiteral("OSTREL_TEST_DIALOG_LOG"), QStringLiteral("boxes.log"));
  extra.insert(QStringLiteral("ZORVEK_DRIVE_C"), QStringLiteral("cdrive"));
  program.Start(p, QString(), extra);
  ASSERT_TRUE(WaitForStartRow(program, p, 30000)) << p.readAll().toStdString();
  const QString heartbeat = outside.filePath(QStringLiteral("cdrive/Ostrel.sys"));
  QDeadlineTimer deadline(30000);
  while (!QFileInfo::exists(heartbeat) && !deadline.hasExpired() && p.state() == QProcess::Running) {
    p.waitForFinished(50);
  }
  ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();

  EXPECT_TRUE(QFileInfo::exists(heartbeat));
  QFile boxes(outside.filePath(QStringLiteral("boxes.log")));
  ASSERT_TRUE(boxes.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(boxes.readAll()).contains(QStringLiteral("NameTOD")));
  EXPECT_FALSE(QFileInfo::exists(program.dir.filePath(QStringLiteral("boxes.log"))));
  EXPECT_FALSE(QFileInfo::exists(program.dir.filePath(QStringLiteral("cdrive"))));
}

}  // namespace
