// The heartbeat and the backup marker: their texts, the guarded opens that
// give up instead of hanging, and the backup start/stop detection.
#include "station/model/cycle_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/codepage.h"

namespace {

using ostrel::BackupMarkerWatch;

class CycleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
  void Put(const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Get(const char* name) {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  ostrel::TraceSink Sink() {
    return [this](const QString& t) { traced << t; };
  }

  QTemporaryDir dir;
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  QStringList traced;
};

TEST(GeneralDate, GivesTheDateAloneAtMidnight) {
  EXPECT_EQ(ostrel::GeneralDateText(zv::WallTime(2026, 12, 10, 14, 5, 7)), QStringLiteral("10.12.2026 14:05:07"));
  EXPECT_EQ(ostrel::GeneralDateText(zv::WallTime(2026, 1, 2, 0, 0, 9)), QStringLiteral("02.01.2026 00:00:09"));
  EXPECT_EQ(ostrel::GeneralDateText(zv::WallTime(2026, 12, 11, 0, 0, 0)), QStringLiteral("11.12.2026"));
}

TEST_F(CycleFilesTest, HeartbeatAlwaysHoldsOneQuotedLine) {
  ASSERT_TRUE(ostrel::WriteHeartbeat(folders, Path("Ostrel.sys"), zv::WallTime(2026, 12, 10, 14, 5, 7), Sink()));
  ASSERT_TRUE(ostrel::WriteHeartbeat(folders, Path("Ostrel.sys"), zv::WallTime(2026, 12, 11, 0, 0, 0), Sink()));
  EXPECT_EQ(Get("Ostrel.sys"), QByteArray("\"11.12.2026\"\r\n"));
  EXPECT_TRUE(traced.isEmpty());
}

TEST_F(CycleFilesTest, AnOpenThatCannotSucceedIsReportedAndGivenUpAtOnce) {
  // A folder where the heartbeat should be, and a heartbeat in a missing folder.
  ASSERT_TRUE(QDir().mkpath(Path("Ostrel.sys")));
  // One trace line each: neither open is tried again (how long it takes is
  // measured by BM_Heartbeat_OpenThatCannotSucceed).
  EXPECT_FALSE(ostrel::WriteHeartbeat(folders, Path("Ostrel.sys"), zv::WallTime(2026, 12, 10, 14, 5, 7), Sink()));
  EXPECT_FALSE(ostrel::WriteHeartbeat(folders, Path("none/Ostrel.sys"), zv::WallTime(2026, 12, 10, 14, 5, 7), Sink()));
  ASSERT_EQ(traced.size(), 2);
  EXPECT_EQ(traced[0], QStringLiteral("75 Path/File access error"));
  EXPECT_EQ(traced[1], QStringLiteral("76 Path not found"));
}

TEST_F(CycleFilesTest, ADeniedOpenIsTriedABoundedNumberOfTimes) {
  Put("locked", "x");
  QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner);
  QFile locked(Path("locked"));
  if (ostrel::GuardedOpen(locked, QIODevice::WriteOnly | QIODevice::Append, Sink())) {
    // File permissions do not bind this user (root): a kernel setting that
    // cannot be written refuses every user.
    locked.close();
    traced.clear();
    QFile setting(QStringLiteral("/proc/sys/kernel/osrelease"));
    if (!setting.exists() || ostrel::GuardedOpen(setting, QIODevice::WriteOnly | QIODevice::Append, Sink())) {
      GTEST_SKIP() << "no file here refuses this user";
    }
  }
  ASSERT_EQ(traced.size(), ostrel::kGuardedOpenAttempts);
  EXPECT_EQ(traced[0], QStringLiteral("70 Permission denied"));
}

struct MarkerCase {
  QByteArray bytes;
  std::optional<QString> field;
};

TEST_F(CycleFilesTest, BackupMarkerFirstField) {
  const std::vector<MarkerCase> cases = {
      {"abc,def\r\n", QStringLiteral("abc")},
      {"\"12.10.2026 01:00, run 7\",3\r\n", QStringLiteral("12.10.2026 01:00, run 7")},
      {"  Copy 5  \r\nnext", QStringLiteral("Copy 5")},
      {zv::ToCp1251(u"\"Копия\""), QStringLiteral("Копия")},
      {",second", QString()},
      {"", std::nullopt},
      {"\r\n", std::nullopt},
  };
  for (const MarkerCase& c : cases) {
    Put("reserv.sys", c.bytes);
    EXPECT_EQ(ostrel::ReadBackupMarker(folders, Path("reserv.sys"), Sink()), c.field) << c.bytes.toStdString();
  }
  EXPECT_EQ(ostrel::ReadBackupMarker(folders, Path("missing.sys"), Sink()), std::nullopt);
  ASSERT_TRUE(QDir().mkpath(Path("folder.sys")));
  EXPECT_EQ(ostrel::ReadBackupMarker(folders, Path("folder.sys"), Sink()), std::nullopt);
  EXPECT_TRUE(traced.isEmpty());
}

TEST(BackupMarker, AChangeStartsABackupAndAnUnchangedValueEndsIt) {
  const QString started = QStringLiteral("Начато резервное копирование баз");
  const QString stopped = QStringLiteral("Прекращено резервное копирование баз");
  struct Step {
    const char* m;
    QString journal;
  };
  const std::vector<std::vector<Step>> runs = {
      // The same value twice while no backup runs: nothing.
      {{"A", {}}, {"a", {}}},
      // A change starts, the same value again stops.
      {{"A", {}}, {"B", started}, {"B", stopped}},
      // Changing on every read while a backup runs: only the start.
      {{"A", {}}, {"B", started}, {"C", {}}, {"D", {}}},
  };
  for (const auto& run : runs) {
    BackupMarkerWatch watch;
    for (const Step& s : run) {
      EXPECT_EQ(ostrel::TakeBackupMarker(watch, QString::fromLatin1(s.m)), s.journal) << s.m;
    }
  }
}

}  // namespace
