// The real executable: without its deviation it logs the notice and ends
// with code 1; on the demo's settings with its line on a pseudo-terminal it
// runs, takes frames, and ends cleanly when the system asks it to. Notices
// go to the log named by KESTAN_TEST_DIALOG_LOG (the program's test hook).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/controller_fixture.h"
#include "tests/support/program_process.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/utf8.h"

namespace {

const QString kKestan = QStringLiteral(ZORVEK_BINARY_DIR "/controller/kestan");

class Program {
 public:
  void WriteSettings(const QByteArray& cp1251) {
    QFile f(dir.filePath(QStringLiteral("Velk2_d.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cp1251);
  }
  void Start(QProcess& p) {
    ASSERT_TRUE(testing_support::StartProgram(
        p, {kKestan, QStringLiteral("KESTAN"), dir.path(), QStringLiteral("2026-12-10T12:00:00"), Log()}));
  }
  // The error output read apart; with `boxes` the notices are shown
  // (offscreen), nobody to close them.
  void StartApart(QProcess& p, bool boxes) {
    ASSERT_TRUE(testing_support::StartProgram(p, {.binary = kKestan,
                                                  .prefix = QStringLiteral("KESTAN"),
                                                  .home = dir.path(),
                                                  .clock = QStringLiteral("2026-12-10T12:00:00"),
                                                  .log = boxes ? QString() : Log(),
                                                  .errorsApart = true}));
  }
  // What the program folder holds besides the settings and the test log.
  QStringList Made() const {
    QStringList made = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    made.removeAll(QStringLiteral("Velk2_d.ini"));
    made.removeAll(QStringLiteral("boxes.log"));
    return made;
  }
  QString Boxes() const { return testing_support::ProgramBoxes(Log()); }
  QString Log() const { return dir.filePath(QStringLiteral("boxes.log")); }
  QTemporaryDir dir;
};

TEST(KestanProgram, WithoutDeviationLogsTheNoticeAndEndsWithCodeOne) {
  Program program;
  program.WriteSettings("[PARAMAIR]\r\nKurs1=125\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\n");
  QProcess p;
  program.Start(p);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_EQ(program.Boxes(), testing_support::Q("notice: Укажите магнитную девиацию для Вашего аэродрома в ini-файле,"
                                                "           например M_Devic=8,         без этого параметра программа "
                                                "работать не будет!  \n"));
}

// Mended: the notice of a port that does not open was shown on the screen
// only (the error log of a station started by its autostart entry held a
// Qt warning), and the program had made its archive folders and a blank
// hour file before it stopped. The notice goes to the error output whole,
// each line after the program's name, and nothing is made.
TEST(KestanProgram, APortThatDoesNotOpenTellsTheErrorOutputAndMakesNothing) {
  Program program;
  QFile demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/kestan/Velk2_d.ini"));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  program.WriteSettings(demo.readAll() + "COM42=/nonexistent/kestan-line\r\n");
  QProcess p;
  program.StartApart(p, false);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_TRUE(p.readAllStandardError().contains(
      testing_support::Q("kestan:  Невозможно открыть порт COM42 (/nonexistent/kestan-line) для связи с АРМ "
                         "наблюдателя: No such file or directory\nkestan:\nkestan: Укажите параметр ComPortSv=N в "
                         "секции PARAMAIR в файле VELK2_d.ini\nkestan: Без этого работа программы невозможна!\n")
          .toUtf8()));
  EXPECT_EQ(program.Made(), QStringList());
}

// Mended: asked to end (SIGTERM) while a notice that stops it was shown, the
// program ended with code 0, "success", for a program that never started.
// It ends with the notice's code 1, having made nothing.
TEST(KestanProgram, AskedToEndDuringANoticeThatStopsItEndsWithItsCode) {
  Program program;
  program.WriteSettings("[PARAMAIR]\r\nKurs1=125\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\n");
  QProcess p;
  program.StartApart(p, true);
  QByteArray errors;
  EXPECT_EQ(testing_support::ExitCodeWhenAskedToEndAt(
                p, testing_support::Q("kestan: Укажите магнитную девиацию").toUtf8(), errors),
            1)
      << errors.toStdString();
  EXPECT_EQ(program.Made(), QStringList());
}

TEST(KestanProgramPty, RunsOnTheDemoSettingsWithItsLineAndEndsWhenAsked) {
  Program program;
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const QString link = program.dir.filePath(QStringLiteral("kestan-line"));
  ASSERT_TRUE(pty.LinkAs(link));
  QFile demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/kestan/Velk2_d.ini"));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  program.WriteSettings(demo.readAll() + "COM42=" + link.toLocal8Bit() + "\r\n");
  QProcess p;
  program.Start(p);
  // Start-up opened the line, then made today's archive folders (the
  // termination handler is in place by then).
  const QString day = program.dir.filePath(QStringLiteral("BASE/2026_12/10_12"));
  ASSERT_TRUE(testing_support::WaitForPath(p, day, 30000)) << p.readAll().toStdString();
  ASSERT_TRUE(QFileInfo(day).isDir());
  ASSERT_TRUE(pty.Write(testing_support::LineFrame(testing_support::ControllerBody(QStringLiteral("10.12.2026 12:00:00")))));
  p.waitForFinished(500);
  ASSERT_EQ(p.state(), QProcess::Running) << p.readAll().toStdString() << program.Boxes().toStdString();
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  EXPECT_TRUE(program.Boxes().isEmpty()) << program.Boxes().toStdString();
}

}  // namespace
