// The real executable: without the aerodrome code it logs the notice and
// ends with code 1; on the demo's settings (in the Windows folder of its
// drive C:) with its line on a pseudo-terminal it starts in the event loop,
// answers a frame with its reply, and ends cleanly when the system asks it
// to. Notices go to the log named by PRENTA_TEST_DIALOG_LOG (the program's
// test hook).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

#include "common/link/forecaster_reply.h"
#include "forecaster/model/forecaster_archives.h"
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
  void Start(QProcess& p, const QString& clock = QStringLiteral("2026-12-10T12:00:00")) {
    ASSERT_TRUE(testing_support::StartProgram(p, {kPrenta, QStringLiteral("PRENTA"), dir.path(), clock, Log()}));
  }
  // The demo's settings with the observer's line on `pty`.
  void WriteDemoSettingsOn(testing_support::PseudoTerminal& pty) {
    const QString link = dir.filePath(QStringLiteral("prenta-line"));
    ASSERT_TRUE(pty.LinkAs(link));
    QFile demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/prenta/drive_c/WINDOWS/VELK2_S.ini"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    WriteSettings(demo.readAll() + "COM43=" + link.toLocal8Bit() + "\r\n");
  }
  // The error output read apart, the notices shown (offscreen, nobody to
  // close them).
  void StartShowingBoxes(QProcess& p) {
    ASSERT_TRUE(testing_support::StartProgram(p, {.binary = kPrenta,
                                                  .prefix = QStringLiteral("PRENTA"),
                                                  .home = dir.path(),
                                                  .clock = QStringLiteral("2026-12-10T12:00:00"),
                                                  .log = {},
                                                  .errorsApart = true}));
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

// Mended: a number key that is no number stopped the program after its
// archive folder was made, its notice shown on the screen only; asked to end
// (SIGTERM) meanwhile, the program ended with code 0, "success", for a
// program that never started. The notice goes to the error output whole,
// each line after the program's name; nothing is made; the program ends with
// the notice's code 1.
TEST(PrentaProgram, ANumberThatIsNoNumberTellsTheErrorOutputMakesNothingAndEndsWithItsCode) {
  Program program;
  program.WriteSettings("[PARAMAIR]\r\nNameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=12O\r\n"
                        "ComPortSv=2\r\nM_Deviac=10\r\n");
  QProcess p;
  program.StartShowingBoxes(p);
  QByteArray errors;
  const QByteArray notice = testing_support::Q(
      "prenta:  Значение параметра Kurs1=12O не является целым числом !!!\nprenta:\nprenta: Укажите параметр "
      "Kurs1=число в секции PARAMAIR в файле VELK2_S.ini\nprenta: Без этого работа системы НЕВОЗМОЖНА!\n").toUtf8();
  EXPECT_EQ(testing_support::ExitCodeWhenAskedToEndAt(p, notice, errors), 1) << errors.toStdString();
  EXPECT_EQ(QDir(program.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("drive_c")});
}

TEST(PrentaProgramPty, AnswersFramesOnTheDemoSettingsAndEndsWhenAsked) {
  Program program;
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  program.WriteDemoSettingsOn(pty);
  QProcess p;
  program.Start(p);
  // The start-up (in the event loop) opened the line, then made today's
  // folders and wrote the first link-journal line.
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

// Mended: the term file was written only at the term's end and at the
// exit, so a kill lost up to three hours. Killed with SIGKILL at minute 40
// of the term 12:00-15:00, Prenta leaves the minutes filed before the kill
// in the term file, and the restart keeps them. The observer's frames set
// the program's clock (its own runs at real speed from 12:36:30), so a
// minute passes as soon as its frame has been answered and the next tick
// has filed it.
TEST(PrentaProgramPty, KilledMidTermKeepsTheMinutesFiledBeforeTheKill) {
  Program program;
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  program.WriteDemoSettingsOn(pty);
  const QString term = program.dir.filePath(QStringLiteral("BASE/2026_12/10_12/10_12.3AM"));
  const auto minutesOnDisk = [&term] {
    QFile f(term);
    return f.open(QIODevice::ReadOnly) ? prenta::ReadTermFile(f.readAll()).Minutes : prenta::TermMinuteTable{};
  };
  const auto qfeOf = [](int minute) { return 1000.0F + static_cast<float>(minute); };
  // The minute's frame, answered, then filed by a tick: its QFE on disk.
  const auto runMinute = [&](QProcess& p, int minute) {
    zv::ObserverDataBody body = testing_support::ForecasterBody(QStringLiteral("10.12.2026 12:%1:00").arg(minute));
    body.Field(zv::ObserverDataField::QfeHpa1) = QString::number(qfeOf(minute), 'f', 1);
    body.Field(zv::ObserverDataField::QfeMm1) = QString::number(qfeOf(minute) * 0.75006, 'f', 1);
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && p.state() == QProcess::Running) {
      pty.ReadAvailable();
      if (!pty.Write(zv::WriteObserverDataFrame(body))) return false;
      if (pty.Read(14, std::chrono::milliseconds(1000)).size() < 14) continue;  // not answered yet
      for (int i = 0; i < 40 && !deadline.hasExpired(); ++i) {
        if (minutesOnDisk()[static_cast<std::size_t>(minute)].QfeHpa1 == qfeOf(minute)) return true;
        p.waitForFinished(50);
      }
    }
    return false;
  };

  QProcess first;
  program.Start(first, QStringLiteral("2026-12-10T12:36:30"));
  for (int minute = 37; minute <= 40; ++minute) {
    ASSERT_TRUE(runMinute(first, minute)) << minute << first.readAll().toStdString() << program.Boxes().toStdString();
  }
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
  prenta::TermMinuteTable kept = minutesOnDisk();
  for (int minute = 37; minute <= 40; ++minute) {
    EXPECT_FLOAT_EQ(kept[static_cast<std::size_t>(minute)].QfeHpa1, qfeOf(minute)) << minute;
    EXPECT_FLOAT_EQ(kept[static_cast<std::size_t>(minute)].WindMean1, 4.0F) << minute;
  }
  EXPECT_EQ(kept[41].QfeHpa1, 0.0F) << "not filed before the kill: a gap";

  // The restart in the same term reads them back, goes on from there and
  // writes them again at its exit.
  QProcess second;
  program.Start(second, QStringLiteral("2026-12-10T12:41:30"));
  ASSERT_TRUE(runMinute(second, 42)) << second.readAll().toStdString() << program.Boxes().toStdString();
  second.terminate();
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  kept = minutesOnDisk();
  for (int minute = 37; minute <= 40; ++minute) {
    EXPECT_FLOAT_EQ(kept[static_cast<std::size_t>(minute)].QfeHpa1, qfeOf(minute)) << minute;
  }
  EXPECT_TRUE(program.Boxes().isEmpty()) << program.Boxes().toStdString();
}

}  // namespace
