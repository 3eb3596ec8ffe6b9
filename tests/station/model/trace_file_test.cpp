// The trace file: line form, the folder of the cycle's day, the time of the
// clock at the moment of writing, a file that stays open but follows the day
// and a removal; the lines of a second written together with one write; the
// trace of a finished day compressed once the next day's trace is opened.
#include "station/model/trace_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "station/model/file_health.h"
#include "tests/support/gunzip.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::TraceFile;

class TraceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path() + QStringLiteral("/BASE\\");
  }
  QString DayPath(const char* monthDay) const { return dir.path() + QStringLiteral("/BASE/") + monthDay; }
  void MakeDay(const char* monthDay) { ASSERT_TRUE(QDir().mkpath(DayPath(monthDay))); }
  QByteArray Read(const char* monthDay, const char* name = "test.csv") {
    QFile f(DayPath(monthDay) + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void Line(const char* text) { trace.WriteTrace(clock, root, clock.Now(), QString::fromUtf8(text)); }

  QTemporaryDir dir;
  QString root;
  zv::ManualClock clock{zv::WallTime(2026, 12, 10, 14, 5, 7)};
  TraceFile trace{zv::FoldersIn(dir.path())};
};

using testing_support::Gunzip;

TEST_F(TraceFileTest, LinesCarryTheClockTimeAndGoToTheFolderOfTheCycleDay) {
  MakeDay("2026_12/10_12");
  EXPECT_EQ(ostrel::TraceFilePath(QStringLiteral("BASE\\"), zv::WallTime(2026, 12, 10, 1, 0, 0)),
            QStringLiteral("BASE\\2026_12\\10_12\\test.csv"));
  const QDateTime now = clock.Now();
  trace.WriteTrace(clock, root, now, QStringLiteral(";Lab_DaTime"));
  clock.Advance(1500);  // the time is read at each line, not taken from the cycle's time
  trace.WriteTrace(clock, root, now, QStringLiteral(";; прошел NGO2MinMain"));
  // The first line's second is over: its line is written.
  EXPECT_TRUE(trace.IsOpen());
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("14:05:07 ;Lab_DaTime\r\n"));
  trace.Flush();
  EXPECT_EQ(Read("2026_12/10_12"),
            QByteArray("14:05:07 ;Lab_DaTime\r\n14:05:08 ") + zv::ToCp1251(u";; прошел NGO2MinMain") + "\r\n");
}

TEST(TraceFileBatches, TheLinesOfASecondGoOutWithOneWrite) {
  testing_support::StationFixture f;
  ostrel::Station& st = *f.station;
  ASSERT_TRUE(st.Folders.MakeFolders(QStringLiteral("BASE\\2026_12\\10_12\\")));
  st.Settings.ArchiveRoot = QStringLiteral("BASE\\");
  st.Times.NowTime = f.clock.Now();
  static int writes;
  writes = 0;
  st.Files.Write = [](int fd, const char* data, qint64 size) {
    ++writes;
    return ostrel::SystemWrite(fd, data, size);
  };
  // Three seconds of a cycle at 50 ticks a second, 20 lines in a pass.
  for (int second = 0; second < 3; ++second) {
    for (int tick = 0; tick < 50; ++tick) {
      if (tick == 0)
        for (int i = 0; i < 20; ++i) ostrel::WriteTrace(st, QStringLiteral(";; step"));
      ostrel::WriteTrace(st, QStringLiteral(";; EXIT TIMER1"));
      f.clock.Advance(20);
    }
  }
  EXPECT_EQ(writes, 2);  // the first two seconds; the third waits
  st.Trace.Flush();
  EXPECT_EQ(writes, 3);
  QFile file(f.Path(QStringLiteral("BASE/2026_12/10_12/test.csv")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_EQ(text.count("\r\n"), 3 * 70);
  EXPECT_TRUE(text.startsWith("09:00:00 ;; step\r\n"));
  EXPECT_TRUE(text.endsWith("09:00:02 ;; EXIT TIMER1\r\n"));
  st.Files.Write = ostrel::SystemWrite;
}

TEST_F(TraceFileTest, FollowsTheDayAndLosesLinesOnlyWhileTheFolderIsMissing) {
  MakeDay("2026_12/10_12");
  Line("a");
  clock.SetTo(zv::WallTime(2026, 12, 11, 0, 0, 0));
  Line("lost");  // the first day's line goes out; this one waits
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("14:05:07 a\r\n"));
  trace.Flush();  // no day folder yet
  EXPECT_FALSE(trace.IsOpen());
  MakeDay("2026_12/11_12");
  Line("b");
  trace.Flush();
  EXPECT_EQ(Read("2026_12/11_12"), QByteArray("00:00:00 b\r\n"));
}

TEST_F(TraceFileTest, AFileRemovedWhileOpenIsMadeAgainAtTheNextWrite) {
  MakeDay("2026_12/10_12");
  Line("a");
  trace.Flush();
  ASSERT_TRUE(QFile::remove(DayPath("2026_12/10_12") + QStringLiteral("/test.csv")));
  clock.AdvanceSeconds(1);
  Line("b");
  trace.Flush();
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("14:05:08 b\r\n"));
}

TEST_F(TraceFileTest, AppendsToTheTraceOfAnEarlierRun) {
  MakeDay("2026_12/10_12");
  {
    QFile f(DayPath("2026_12/10_12") + QStringLiteral("/test.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("09:00:00 before\r\n");
  }
  Line("after");
  trace.Close();
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("09:00:00 before\r\n14:05:07 after\r\n"));
}

TEST_F(TraceFileTest, AtMidnightTheFinishedDayIsCompressedAndZcatReadsIt) {
  MakeDay("2026_12/10_12");
  MakeDay("2026_12/11_12");
  clock.SetTo(zv::WallTime(2026, 12, 10, 23, 59, 58));
  QByteArray day1;
  for (int s = 0; s < 2; ++s) {
    for (int i = 0; i < 200; ++i) {
      Line(";; прошел Call ObnovlTekLabel");
      day1 += QByteArray("23:59:5") + char('8' + s) + ' ' + zv::ToCp1251(u";; прошел Call ObnovlTekLabel") + "\r\n";
    }
    clock.AdvanceSeconds(1);
  }
  Line("new day");  // 00:00:00: the last second of the day goes out
  trace.Flush();    // the new day's trace is opened: the day before is compressed
  trace.WaitForCompression();
  const QString gz = DayPath("2026_12/10_12") + QStringLiteral("/test.csv.gz");
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("<missing>"));
  EXPECT_EQ(Gunzip(gz), day1);
  EXPECT_LT(QFile(gz).size(), day1.size() / 10);
  EXPECT_EQ(Read("2026_12/11_12"), QByteArray("00:00:00 new day\r\n"));
}

TEST(TraceFileCompression, AFailureLeavesThePlainFileAndIsTold) {
  testing_support::StationFixture f(zv::WallTime(2026, 12, 11, 0, 0, 0));
  ostrel::Station& st = *f.station;
  st.Settings.ArchiveRoot = QStringLiteral("BASE\\");
  ASSERT_TRUE(st.Folders.MakeFolders(QStringLiteral("BASE\\2026_12\\11_12\\")));
  // The plain trace of the day before, left by a program stopped at night.
  const QString before = f.Path(QStringLiteral("BASE/2026_12/10_12/"));
  ASSERT_TRUE(QDir().mkpath(before));
  {
    QFile old(before + QStringLiteral("test.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("23:59:59 last\r\n");
  }
  st.Files.Write = [](int, const char*, qint64) -> qint64 {
    errno = ENOSPC;
    return -1;
  };
  st.Times.NowTime = f.clock.Now();
  ostrel::WriteTrace(st, QStringLiteral("first"));
  st.Trace.Flush();  // fails too: the disk is full
  st.Trace.WaitForCompression();
  EXPECT_TRUE(st.Files.Failing(QStringLiteral("test.csv.gz")));
  EXPECT_EQ(QDir(before).entryList(QDir::Files), QStringList{QStringLiteral("test.csv")});

  // Space again: the next start compresses it.
  st.Files.Write = ostrel::SystemWrite;
  f.NewStation();
  f.station->Settings.ArchiveRoot = QStringLiteral("BASE\\");
  f.station->Times.NowTime = f.clock.Now();
  ostrel::WriteTrace(*f.station, QStringLiteral("second"));
  f.station->Trace.Flush();
  f.station->Trace.WaitForCompression();
  EXPECT_EQ(QDir(before).entryList(QDir::Files), QStringList{QStringLiteral("test.csv.gz")});
  EXPECT_EQ(Gunzip(before + QStringLiteral("test.csv.gz")), QByteArray("23:59:59 last\r\n"));
}

}  // namespace
