// The write outages of the station's files: what the observer is told (once
// per outage, and again when it ends), what the journal records, the notice
// for the day database, and the writers that report to it (the journal, the
// trace, the heartbeat, the month file and the day database).
#include "station/model/file_health.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/database.h"
#include "platform/palette.h"
#include "platform/scramble.h"
#include "station/model/cycle_files.h"
#include "station/model/daily_database.h"
#include "station/model/hour_store.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::StationFixture;
using zv::WallTime;

using testing_support::Q;

// Every status line shown, with its colour.
class RecordingStatusLine : public ostrel::StatusLine {
 public:
  void ShowStatusLine(const QColor& background, const QString& text) override { shown.push_back({background, text}); }
  QStringList Texts() const {
    QStringList out;
    for (const auto& s : shown) out << s.second;
    return out;
  }
  std::vector<std::pair<QColor, QString>> shown;
};

// Every write fails like a full disk, after taking all but the last byte.
qint64 FullDisk(int fd, const char* data, qint64 size) {
  if (size > 1) return ::write(fd, data, static_cast<size_t>(size / 2));
  errno = ENOSPC;
  return -1;
}

class FileHealthTest : public ::testing::Test, public StationFixture {
 protected:
  FileHealthTest() : StationFixture(WallTime(2026, 12, 10, 14, 5, 7)) {}
  void SetUp() override {
    ASSERT_TRUE(ok);
    station->Services.AttachStatusLine(&line);
    station->Journal.SetJournalPath(QStringLiteral("GUR10_12.GUR"));
  }
  ostrel::FileHealth& files() { return station->Files; }
  QStringList JournalTexts() const {
    QStringList out;
    for (const QString& r : ostrel::ReadJournal(Path(QStringLiteral("GUR10_12.GUR")))) out << r.chopped(1);
    return out;
  }

  RecordingStatusLine line;
};

TEST(WriteFailureReason, InTheObserversWords) {
  EXPECT_EQ(ostrel::WriteFailureReason(ENOSPC), Q("нет места на диске"));
  EXPECT_EQ(ostrel::WriteFailureReason(EFBIG), Q("нет места на диске"));
  EXPECT_EQ(ostrel::WriteFailureReason(EACCES), Q("нет доступа"));
  EXPECT_EQ(ostrel::WriteFailureReason(EROFS), Q("нет доступа"));
  EXPECT_EQ(ostrel::WriteFailureReason(ENOENT), Q("нет папки"));
  EXPECT_EQ(ostrel::WriteFailureReason(EBUSY), Q("файл занят"));
  EXPECT_EQ(ostrel::WriteFailureReason(EIO), Q("ошибка ввода-вывода"));
  EXPECT_EQ(ostrel::WriteFailureReason(0), QString());
}

TEST_F(FileHealthTest, AnOutageIsToldOnceAndItsEndOnceWritesHaveHeldForAWhile) {
  files().Written(QStringLiteral("test.csv"));  // nothing to tell
  EXPECT_TRUE(line.shown.empty());

  for (int i = 0; i < 5; ++i) {
    files().Failed(QStringLiteral("test.csv"), ENOSPC);
    clock.Advance(1000);
  }
  ASSERT_EQ(line.Texts(), QStringList{Q("14:05:07 Нарушена запись в файл test.csv: нет места на диске")});
  EXPECT_EQ(line.shown[0].first, zv::PaletteColour(12));
  EXPECT_EQ(beeper.beeps, 2);
  EXPECT_EQ(files().FailingFiles(), std::vector<QString>{"test.csv"});

  // A second file failing meanwhile is told too, without beeps.
  files().Failed(QStringLiteral("Ostrel.sys"), EACCES);
  EXPECT_EQ(line.Texts().last(), Q("14:05:12 Нарушена запись в файл Ostrel.sys: нет доступа"));
  EXPECT_EQ(beeper.beeps, 2);

  // Writes that go through again, but too soon after the last failure (a
  // disk at the edge of full), do not end it; a failure among them starts
  // the wait again.
  clock.Advance(10000);
  files().Written(QStringLiteral("test.csv"));
  files().Failed(QStringLiteral("test.csv"), ENOSPC);
  clock.Advance(ostrel::kSteadySeconds * 1000 - 1000);
  files().Written(QStringLiteral("test.csv"));
  EXPECT_TRUE(files().Failing(QStringLiteral("test.csv")));
  EXPECT_EQ(line.shown.size(), 2U);

  clock.Advance(1000);  // 14:05:52
  files().Written(QStringLiteral("test.csv"));
  files().Written(QStringLiteral("test.csv"));
  EXPECT_FALSE(files().Failing(QStringLiteral("test.csv")));
  ASSERT_EQ(line.shown.size(), 3U);
  EXPECT_EQ(line.shown[2].second, Q("14:05:52 Восстановлена запись в файл test.csv"));
  EXPECT_EQ(line.shown[2].first, zv::PaletteColour(10));
  EXPECT_EQ(beeper.beeps, 2);

  EXPECT_EQ(JournalTexts(), (QStringList{Q("14:05:07 Нарушена запись в файл test.csv: нет места на диске"),
                                         Q("14:05:12 Нарушена запись в файл Ostrel.sys: нет доступа"),
                                         Q("14:05:52 Восстановлена запись в файл test.csv (нарушена с 14:05:07)")}));
  EXPECT_FALSE(files().NoticeDue());
  EXPECT_TRUE(dialogs.shown.empty());

  // A new outage of the same file is a new one: told again, with beeps.
  files().Failed(QStringLiteral("test.csv"), EIO);
  EXPECT_EQ(line.Texts().last(), Q("14:05:52 Нарушена запись в файл test.csv: ошибка ввода-вывода"));
}

TEST_F(FileHealthTest, TheJournalRecordsItsOwnOutageOnceItCanWriteAgain) {
  files().Write = FullDisk;
  station->Journal.WriteJournal(Q("Работа"));
  EXPECT_EQ(line.Texts(), QStringList{Q("14:05:07 Нарушена запись в файл GUR10_12.GUR: нет места на диске")});
  EXPECT_TRUE(JournalTexts().isEmpty());
  clock.Advance(60000);
  station->Journal.WriteJournal(Q("Ещё"));  // still full
  files().Write = ostrel::SystemWrite;
  clock.Advance(60000);
  station->Journal.WriteJournal(Q("Снова"));
  EXPECT_EQ(JournalTexts(), (QStringList{Q("14:05:07 Работа"),
                                         Q("14:05:07 Нарушена запись в файл GUR10_12.GUR: нет места на диске"),
                                         Q("14:06:07 Ещё"), Q("14:07:07 Снова"),
                                         Q("14:07:07 Восстановлена запись в файл GUR10_12.GUR (нарушена с 14:05:07)")}));
  EXPECT_EQ(line.Texts().last(), Q("14:07:07 Восстановлена запись в файл GUR10_12.GUR"));
  // The file holds whole records only.
  QFile f(Path(QStringLiteral("GUR10_12.GUR")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().endsWith(static_cast<char>('=' ^ zv::kJournalXor)));
}

TEST_F(FileHealthTest, TheDayDatabaseGetsOneNoticePerOutageShownAfterThePass) {
  ostrel::DailyDatabaseStore store(station->Folders, QStringLiteral("BASE\\"), clock, &files());
  ASSERT_TRUE(station->Folders.MakeFolders(QStringLiteral("BASE\\2026_12\\10_12\\")));
  ASSERT_TRUE(store.OpenDailyDatabase(clock.Now()));
  ASSERT_TRUE(store.WriteStartRow());
  // The database can grow no more: SQLite's own "database or disk is full".
  zv::Database& db = *store.DailyDatabase();
  const auto pages = db.Query(QStringLiteral("PRAGMA page_count"));
  ASSERT_TRUE(pages.has_value());
  ASSERT_TRUE(db.Query(QStringLiteral("PRAGMA max_page_count=") + pages->rows[0].at(0).toString()).has_value());
  const std::array<ostrel::VeterZnacheniyaRow, 4> wind{};
  const std::array<ostrel::NgoMdvRvrRow, 6> cloud{};
  const ostrel::OsnZnacheniyaRow main{};
  // The pages it has take a few records more.
  int records = 0;
  while (records < 1000 && store.InsertRecordRows(clock.Now(), wind, cloud, main)) ++records;
  ASSERT_LT(records, 1000);
  for (int i = 0; i < 3; ++i) {
    clock.Advance(15000);
    EXPECT_FALSE(store.InsertRecordRows(clock.Now(), wind, cloud, main));
  }
  EXPECT_EQ(store.LastOsError(), ENOSPC);
  EXPECT_EQ(line.Texts(), QStringList{Q("14:05:07 Нарушена запись в файл vekl2.mdb: нет места на диске")});
  EXPECT_TRUE(dialogs.shown.empty());  // not in the middle of a pass
  ASSERT_TRUE(files().NoticeDue());
  files().ShowDueNotice();
  files().ShowDueNotice();
  EXPECT_EQ(dialogs.Texts(), QStringList{Q("Нарушена запись в суточную базу данных vekl2.mdb: нет места на диске") +
                                         zv::LineBreak + Q("Результаты измерений не сохраняются")});

  ASSERT_TRUE(db.Query(QStringLiteral("PRAGMA max_page_count=1000000")).has_value());
  clock.Advance(ostrel::kSteadySeconds * 1000);
  EXPECT_TRUE(store.InsertRecordRows(clock.Now(), wind, cloud, main));
  EXPECT_EQ(line.Texts().last(), Q("14:06:22 Восстановлена запись в файл vekl2.mdb"));
  EXPECT_EQ(db.Query(QStringLiteral("PRAGMA integrity_check"))->rows[0].at(0).toString(), QStringLiteral("ok"));
  EXPECT_FALSE(files().NoticeDue());
}

TEST_F(FileHealthTest, ADayDatabaseThatCannotBeMadeLeavesNoEmptyFile) {
  ostrel::DailyDatabaseStore store(station->Folders, QStringLiteral("BASE\\"), clock, &files());
  // No day folder: nothing can be made.
  EXPECT_FALSE(store.OpenDailyDatabase(clock.Now()));
  EXPECT_EQ(line.Texts(), QStringList{Q("14:05:07 Нарушена запись в файл vekl2.mdb: нет папки")});
  EXPECT_TRUE(files().NoticeDue());
  ASSERT_TRUE(station->Folders.MakeFolders(QStringLiteral("BASE\\2026_12\\10_12\\")));
  // A file in the place of the journal SQLite needs beside the database: the
  // new file cannot be given its tables, and is removed again.
  const QString dayFolder = Path(QStringLiteral("BASE/2026_12/10_12"));
  ASSERT_TRUE(QDir().mkpath(dayFolder + QStringLiteral("/vekl2.mdb-journal")));
  EXPECT_FALSE(store.OpenDailyDatabase(clock.Now()));
  EXPECT_FALSE(QFile::exists(dayFolder + QStringLiteral("/vekl2.mdb")));
}

TEST_F(FileHealthTest, TheHeartbeatAndTheMonthFileReportByTheirNames) {
  const ostrel::TraceSink none;
  // The heartbeat's place is taken by a folder: it cannot even be opened.
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("hb/Ostrel.sys"))));
  EXPECT_FALSE(ostrel::WriteHeartbeat(station->Folders, Path(QStringLiteral("hb/Ostrel.sys")), clock.Now(), none, &files()));
  EXPECT_TRUE(files().Failing(QStringLiteral("Ostrel.sys")));

  // The month file on a full disk: the old file stays whole.
  ostrel::HourRecord record;
  record.Precipitation = 1.5F;
  ASSERT_TRUE(ostrel::SaveHourToMonthFile(station->Folders, Path(QStringLiteral("ALLmonth.TCH")), 3, record, none, &files()));
  QFile month(Path(QStringLiteral("ALLmonth.TCH")));
  ASSERT_TRUE(month.open(QIODevice::ReadOnly));
  const QByteArray before = month.readAll();
  month.close();
  files().Write = FullDisk;
  record.Precipitation = 2.5F;
  EXPECT_FALSE(ostrel::SaveHourToMonthFile(station->Folders, Path(QStringLiteral("ALLmonth.TCH")), 4, record, none, &files()));
  EXPECT_TRUE(files().Failing(QStringLiteral("ALLmonth.TCH")));
  ASSERT_TRUE(month.open(QIODevice::ReadOnly));
  EXPECT_EQ(month.readAll(), before);
  // The journal, on the same full disk, could not record it.
  EXPECT_EQ(files().FailingFiles(), (std::vector<QString>{"Ostrel.sys", "ALLmonth.TCH", "GUR10_12.GUR"}));
}

}  // namespace
