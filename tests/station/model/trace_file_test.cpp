// The trace file: line form, the folder of the cycle's day, the time of the
// clock at the moment of writing, and a file that stays open but follows the
// day and a removal.
#include "station/model/trace_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/codepage.h"

namespace {

using ostrel::TraceFile;

class TraceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path() + QStringLiteral("/BASE\\");
  }
  void MakeDay(const char* monthDay) { ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/BASE/") + monthDay)); }
  QByteArray Read(const char* monthDay) {
    QFile f(dir.path() + QStringLiteral("/BASE/") + monthDay + QStringLiteral("/test.csv"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir;
  QString root;
  zv::ManualClock clock{zv::WallTime(2026, 12, 10, 14, 5, 7)};
  TraceFile trace{zv::FoldersIn(dir.path())};
};

TEST_F(TraceFileTest, LinesCarryTheClockTimeAndGoToTheFolderOfTheCycleDay) {
  MakeDay("2026_12/10_12");
  EXPECT_EQ(ostrel::TraceFilePath(QStringLiteral("BASE\\"), zv::WallTime(2026, 12, 10, 1, 0, 0)),
            QStringLiteral("BASE\\2026_12\\10_12\\test.csv"));
  const QDateTime now = clock.Now();
  trace.WriteTrace(clock, root, now, QStringLiteral(";Lab_DaTime"));
  clock.Advance(1500);  // the time is read at each line, not taken from the cycle's time
  trace.WriteTrace(clock, root, now, QStringLiteral(";; прошел NGO2MinMain"));
  EXPECT_TRUE(trace.IsOpen());
  EXPECT_EQ(Read("2026_12/10_12"),
            QByteArray("14:05:07 ;Lab_DaTime\r\n14:05:08 ") + zv::ToCp1251(u";; прошел NGO2MinMain") + "\r\n");
}

TEST_F(TraceFileTest, FollowsTheDayAndLosesLinesOnlyWhileTheFolderIsMissing) {
  MakeDay("2026_12/10_12");
  trace.WriteTrace(clock, root, clock.Now(), QStringLiteral("a"));
  clock.SetTo(zv::WallTime(2026, 12, 11, 0, 0, 0));
  trace.WriteTrace(clock, root, clock.Now(), QStringLiteral("lost"));  // no day folder yet
  EXPECT_FALSE(trace.IsOpen());
  MakeDay("2026_12/11_12");
  trace.WriteTrace(clock, root, clock.Now(), QStringLiteral("b"));
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("14:05:07 a\r\n"));
  EXPECT_EQ(Read("2026_12/11_12"), QByteArray("00:00:00 b\r\n"));
}

TEST_F(TraceFileTest, AFileRemovedWhileOpenIsMadeAgainWithinASecond) {
  MakeDay("2026_12/10_12");
  trace.WriteTrace(clock, root, clock.Now(), QStringLiteral("a"));
  ASSERT_TRUE(QFile::remove(dir.path() + QStringLiteral("/BASE/2026_12/10_12/test.csv")));
  clock.AdvanceSeconds(1);
  trace.WriteTrace(clock, root, clock.Now(), QStringLiteral("b"));
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("14:05:08 b\r\n"));
}

TEST_F(TraceFileTest, AppendsToTheTraceOfAnEarlierRun) {
  MakeDay("2026_12/10_12");
  {
    QFile f(dir.path() + QStringLiteral("/BASE/2026_12/10_12/test.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("09:00:00 before\r\n");
  }
  trace.WriteTrace(clock, root, clock.Now(), QStringLiteral("after"));
  EXPECT_EQ(Read("2026_12/10_12"), QByteArray("09:00:00 before\r\n14:05:07 after\r\n"));
}

}  // namespace
