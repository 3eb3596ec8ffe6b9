// The real executable: without the aerodrome code it logs the notice and
// ends with code 1; on the demo's settings (in the Windows folder of its
// drive C:) with its line on a pseudo-terminal it starts in the event loop,
// answers a frame with its reply, and ends cleanly when the system asks it
// to. Notices go to the log named by PRENTA_TEST_DIALOG_LOG (the program's
// test hook).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/link/forecaster_reply.h"
#include "platform/codepage.h"
#include "platform/scramble.h"
#include "tests/support/forecaster_fixture.h"
#include "tests/support/program_process.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/utf8.h"

namespace {

const QString kPrenta = QStringLiteral(ZORVEK_BINARY_DIR "/forecaster/prenta");

class Program {
 public:
  void WriteSettings(const QByteArray& cp1251) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("drive_c/WINDOWS")));
    QFile f(dir.filePath(QStringLiteral("drive_c/WINDOWS/VELK2_S.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cp1251);
  }
  void Start(QProcess& p) {
    ASSERT_TRUE(testing_support::StartProgram(
        p, {kPrenta, QStringLiteral("PRENTA"), dir.path(), QStringLiteral("2026-12-10T12:00:00"), Log()}));
  }
  QString Boxes() const { return testing_support::ProgramBoxes(Log()); }
  QString Log() const { return dir.filePath(QStringLiteral("boxes.log")); }
  QTemporaryDir dir;
};

TEST(PrentaProgram, WithoutAerodromeLogsTheNoticeAndEndsWithCodeOne) {
  Program program;
  program.WriteSettings("[PARAMAIR]\r\nKurs1=125\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nM_Deviac=10\r\n");
  QProcess p;
  program.Start(p);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_EQ(program.Boxes(),
            testing_support::Q("notice:  Не определен код аэродрома или нет файла VELK2_S.ini !!!\\r\\rУкажите параметр "
                               "NameAp=NNNN в секции PARAMAIR в файле VELK2_S.ini\\rБез этого работа системы "
                               "НЕВОЗМОЖНА!\n"));
}

TEST(PrentaProgramPty, AnswersFramesOnTheDemoSettingsAndEndsWhenAsked) {
  Program program;
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const QString link = program.dir.filePath(QStringLiteral("prenta-line"));
  ASSERT_TRUE(pty.LinkAs(link));
  QFile demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/prenta/drive_c/WINDOWS/VELK2_S.ini"));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  program.WriteSettings(demo.readAll() + "COM43=" + link.toLocal8Bit() + "\r\n");
  QProcess p;
  program.Start(p);
  // The start-up (in the event loop) made today's folders and wrote the
  // first link-journal line, then opened the line.
  const QString net = program.dir.filePath(QStringLiteral("BASE/2026_12/10_12/NET10_12.NET"));
  ASSERT_TRUE(testing_support::WaitForPath(p, net, 30000)) << p.readAll().toStdString() << program.Boxes().toStdString();
  QByteArray reply;
  for (int attempt = 0; attempt < 20 && reply.isEmpty(); ++attempt) {
    ASSERT_TRUE(pty.Write(zv::WriteObserverDataFrame(testing_support::ForecasterBody())));
    reply = pty.Read(14, std::chrono::milliseconds(1000));
  }
  EXPECT_EQ(reply, QByteArray::fromHex("FFFFFFFFFF5B4F4B3B5D8DFFFFFF"));
  ASSERT_EQ(p.state(), QProcess::Running) << p.readAll().toStdString() << program.Boxes().toStdString();
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  EXPECT_TRUE(program.Boxes().isEmpty()) << program.Boxes().toStdString();
  QFile f(net);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString journal = zv::FromCp1251(zv::Scrambled(f.readAll(), zv::kJournalXor));
  // The program runs on the real clock from 12:00:00: a slow start (a
  // sanitizer build, a loaded machine) stamps its first line a few seconds on.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^12:00:[0-5]\\d Начали работу с системой\\.\r\n")).match(journal).hasMatch())
      << journal.toStdString();
  EXPECT_TRUE(journal.contains(u"Установлена cвязь c АРМ наблюдателя")) << journal.toStdString();
  EXPECT_TRUE(journal.endsWith(u" Закончили работу с системой.\r\n")) << journal.toStdString();
}

}  // namespace
