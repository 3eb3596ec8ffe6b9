// The raw-frame logs of the day folder: their lines, the switch that turns
// them off, the lines kept while a log cannot be written (bounded, the
// oldest dropped with one trace line), the daily bound of a log and the
// ten-minute MOR means.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/codepage.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_journal.h"
#include "station/model/raw_frame_logs.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::RawLog;

class LogStation : public testing_support::StationFixture {
 public:
  LogStation() {
    station->Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    station->Times.NowTime = clock.Now();
    ostrel::MakeDayDir(station->Folders, station->Settings.ArchiveRoot, clock.Now());
    station->RawLogs.WriteDatFiles = true;
  }
  QString DayFile(const QString& name) const {
    return station->Folders.FsPath(ostrel::DayFolder(station->Settings.ArchiveRoot, clock.Now().date()) + name);
  }
  QString Read(const QString& name) const {
    QFile f(DayFile(name));
    return f.open(QIODevice::ReadOnly) ? zv::FromCp1251(f.readAll()) : QStringLiteral("<none>");
  }
  void Second() { clock.Advance(1000); }
};

TEST(RawFrameLogs, OneLinePerFrameWithTheTimePlaceAndSlot) {
  LogStation w;
  ostrel::RawFrameLogs& logs = w.station->RawLogs;
  logs.Log(RawLog::Lvvh, QStringLiteral("#0123 A"), 1, 2);
  w.Second();
  logs.Log(RawLog::Lvvh, QStringLiteral("#0124"), 0, 1);
  logs.LogFi1Frames(QStringLiteral("1500"), QStringLiteral("*12345678"), 2, 2);
  logs.Log(RawLog::Mark60, QString::fromUtf8("Ветер"), 2, 1);
  EXPECT_EQ(w.Read(QStringLiteral("LVVH.DAT")), QStringLiteral("09:00:00 1R #0123 A\r\n09:00:01 0M #0124\r\n"));
  EXPECT_EQ(w.Read(QStringLiteral("FI.DAT")), QStringLiteral("09:00:01 2R 1500 *12345678\r\n"));
  QFile mark60(w.DayFile(QStringLiteral("Mark60.DAT")));
  ASSERT_TRUE(mark60.open(QIODevice::ReadOnly));
  EXPECT_EQ(mark60.readAll(), QByteArray("09:00:01 2M \xC2\xE5\xF2\xE5\xF0\r\n"));  // cp1251

  // Write_DAT_Files = 0: no log is written.
  LogStation off;
  off.station->RawLogs.WriteDatFiles = false;
  for (int log = 0; log < ostrel::kRawLogCount; ++log) off.station->RawLogs.Log(RawLog(log), QStringLiteral("x"), 1, 1);
  EXPECT_TRUE(QDir(off.DayFile(QString())).entryList({QStringLiteral("*.DAT")}, QDir::Files).isEmpty());
}

TEST(RawFrameLogs, ALogStopsGrowingAtItsDailyBoundWithOneJournalLine) {
  LogStation w;
  ostrel::RawFrameLogs& logs = w.station->RawLogs;
  logs.DailyLimitBytes = 1024;  // 48 lines of 21 bytes
  const QString journalPath = w.station->Folders.FsPath(
      ostrel::JournalPathFor(w.station->Settings.ArchiveRoot, w.clock.Now().date()));
  w.station->Journal.SetJournalPath(ostrel::JournalPathFor(w.station->Settings.ArchiveRoot, w.clock.Now().date()));
  for (int i = 0; i < 60; ++i) logs.Log(RawLog::Vv1, QStringLiteral("*0010A%1").arg(i % 10), 1, 1);  // "09:00:00 1M *0010A0\r\n"
  EXPECT_EQ(QFile(w.DayFile(QStringLiteral("VV1.DAT"))).size(), 48 * 21);
  EXPECT_TRUE(logs.RawLogPending[static_cast<size_t>(RawLog::Vv1)].isEmpty());
  const QString limitLine = QString::fromUtf8(
      "Журнал кадров VV1.DAT достиг предела 1 КБ за сутки: запись в него прекращена до конца суток");
  EXPECT_EQ(ostrel::ReadJournal(journalPath).filter(limitLine).size(), 1);
  // The other logs keep their own bound; the ПЕЛЕНГ line's logs use the same
  // one, counting what an earlier run of the day wrote.
  logs.Log(RawLog::Lvvh, QStringLiteral("#0123"), 1, 1);
  EXPECT_EQ(w.Read(QStringLiteral("LVVH.DAT")), QStringLiteral("09:00:00 1M #0123\r\n"));
  const QString peleng = w.DayFile(QStringLiteral("Peleng1.DAT"));
  {
    QFile f(peleng);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'x'));
  }
  EXPECT_TRUE(logs.Admit(QStringLiteral("Peleng1.DAT"), peleng, 24));
  logs.Wrote(QStringLiteral("Peleng1.DAT"), 24);
  EXPECT_FALSE(logs.Admit(QStringLiteral("Peleng1.DAT"), peleng, 1));
  EXPECT_FALSE(logs.Admit(QStringLiteral("Peleng1.DAT"), peleng, 1));
  EXPECT_EQ(ostrel::ReadJournal(journalPath).filter(QString::fromUtf8("Журнал кадров Peleng1.DAT")).size(), 1);

  // The next day the logs start again.
  w.clock.SetTo(zv::WallTime(2026, 12, 11, 0, 0, 5));
  w.station->Times.NowTime = w.clock.Now();
  ostrel::MakeDayDir(w.station->Folders, w.station->Settings.ArchiveRoot, w.clock.Now());
  logs.Log(RawLog::Vv1, QStringLiteral("*0010A0"), 1, 1);
  EXPECT_EQ(w.Read(QStringLiteral("VV1.DAT")), QStringLiteral("00:00:05 1M *0010A0\r\n"));
}

TEST(RawFrameLogs, LinesWaitWhileTheFileCannotBeWrittenAndTheOldestAreDroppedBeyondTheBound) {
  LogStation w;
  ostrel::RawFrameLogs& logs = w.station->RawLogs;
  // A folder where the log should be: the log cannot be written.
  ASSERT_TRUE(QDir().mkpath(w.DayFile(QStringLiteral("M63.DAT"))));
  logs.Log(RawLog::M63, QStringLiteral("a"), 1, 1);
  w.Second();
  logs.Log(RawLog::M63, QStringLiteral("b"), 1, 1);
  logs.Log(RawLog::Dvo, QStringLiteral("c"), 0, 1);  // another log is not held up
  EXPECT_EQ(logs.RawLogPending[static_cast<size_t>(RawLog::M63)].size(), 2);
  EXPECT_EQ(w.Read(QStringLiteral("DVO.DAT")), QStringLiteral("09:00:01 0M c\r\n"));
  ASSERT_TRUE(QDir(w.DayFile(QStringLiteral("M63.DAT"))).removeRecursively());
  w.Second();
  logs.Log(RawLog::M63, QStringLiteral("d"), 1, 1);
  EXPECT_EQ(w.Read(QStringLiteral("M63.DAT")),
            QStringLiteral("09:00:00 1M a\r\n09:00:01 1M b\r\n09:00:02 1M d\r\n"));
  EXPECT_TRUE(logs.RawLogPending[static_cast<size_t>(RawLog::M63)].isEmpty());

  // A long outage keeps the newest lines only, and says so once.
  ASSERT_TRUE(QDir().mkpath(w.DayFile(QStringLiteral("VV1.DAT"))));
  const int limit = ostrel::RawFrameLogs::kMaxPendingLines;
  for (int i = 0; i < limit + 5; ++i) logs.Log(RawLog::Vv1, QString::number(i), 2, 1);
  const QList<QByteArray>& pending = logs.RawLogPending[static_cast<size_t>(RawLog::Vv1)];
  ASSERT_EQ(pending.size(), limit);
  EXPECT_EQ(pending.front(), QByteArray("09:00:02 2M 5\r\n"));
  w.station->Trace.Flush();
  QFile trace(w.DayFile(QStringLiteral("test.csv")));
  ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
  EXPECT_EQ(zv::FromCp1251(trace.readAll()).count(QString::fromUtf8("Не записывается журнал кадров VV1.DAT")), 1);
}

}  // namespace
