// The journal view as records, titles and the view file "111".
#include "station/display/journal_view.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/scramble.h"
#include "station/model/operator_journal.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::JournalFilter;

// Builds the bytes a journal file holds: the text converted to Windows-1251 and then passed
// through zv::Scrambled with the journal key, so the readers under test get the same input they
// would get from disk.
QByteArray Stored(const QString& plain) { return zv::Scrambled(zv::ToCp1251(plain), zv::kJournalXor); }

// Each record is checked under all three filters. All keeps every record. The Telegrams flag marks
// records that name a message type. The Faults flag marks lost or restored links and faults. A
// record of neither kind, like the last case, is kept by All only.
TEST(JournalView, Filters) {
  struct Case {
    const char* record;
    bool telegrams;
    bool faults;
  };
  const Case cases[] = {
      {"10:00:00 Передана телеграмма METAR ZQDM=", true, false},
      {"10:00:01 передан metar в папку=", true, false},  // any letter case
      {"10:00:02 SPECI ZQDM 101000Z=", true, false},
      {"10:00:03 AAXX 10091=", true, false},
      {"10:00:04 MET REPORT ZQDM=", true, false},
      {"10:00:05 Потеряна связь с измерителем МДВ=", false, true},
      {"10:00:06 ВОССТАНОВЛЕНА связь=", false, true},
      {"10:00:07 Неисправность датчика=", false, true},
      {"10:00:08 Начали работу с системой=", false, false},
  };
  for (const Case& c : cases) {
    const QString r = QString::fromUtf8(c.record);
    EXPECT_TRUE(ostrel::JournalFilterKeeps(JournalFilter::All, r));
    EXPECT_EQ(ostrel::JournalFilterKeeps(JournalFilter::Telegrams, r), c.telegrams) << c.record;
    EXPECT_EQ(ostrel::JournalFilterKeeps(JournalFilter::Faults, r), c.faults) << c.record;
  }
  // Titles give the day as dd.MM.yyyy followed by "г.", so 10 December 2026 reads "10.12.2026г.",
  // and the filter picks the words before it.
  const QDateTime day = zv::WallTime(2026, 12, 10);
  EXPECT_EQ(ostrel::JournalTitle(JournalFilter::All, day), QStringLiteral("Журнал работы за 10.12.2026г."));
  EXPECT_EQ(ostrel::JournalTitle(JournalFilter::Telegrams, day), QStringLiteral("Метеосообщения за 10.12.2026г."));
  EXPECT_EQ(ostrel::JournalTitle(JournalFilter::Faults, day), QStringLiteral("Неисправности за 10.12.2026г."));
}

TEST(JournalView, RecordsOfTheStoredBytes) {
  // Empty stored bytes give no records at all, not a single empty record.
  EXPECT_TRUE(ostrel::FilteredJournalRecords(QByteArray(), JournalFilter::All).isEmpty());
  // A record with "=" in its text is two; a record not closed is not shown.
  const QByteArray stored = Stored(QStringLiteral("09:00:00 Начали работу=09:01:00 QNH=1013 гПа=09:02:00 пишется"));
  // Splitting happens at every "=". So "09:01:00 QNH=1013 гПа=" yields "09:01:00 QNH=" and "1013
  // гПа=", and the trailing "09:02:00 пишется" has no "=" and is dropped.
  EXPECT_EQ(ostrel::FilteredJournalRecords(stored, JournalFilter::All),
            (QStringList{"09:00:00 Начали работу=", "09:01:00 QNH=", "1013 гПа="}));
  const QStringList lines = {"09:00:00 Начали работу=", "1013 гПа="};
  // The view file is plain Windows-1251 with no scrambling, and each record ends in CRLF;
  // JournalViewFileLines turns those bytes back into the same list.
  const QByteArray file = ostrel::JournalViewFileBytes(lines);
  EXPECT_EQ(file, zv::ToCp1251(QStringLiteral("09:00:00 Начали работу=\r\n1013 гПа=\r\n")));
  EXPECT_EQ(ostrel::JournalViewFileLines(file), lines);
  EXPECT_TRUE(ostrel::JournalViewFileLines(QByteArray()).isEmpty());
}

// Fixture: the station clock reads 14:35 on 10 December 2026, and both the view date and the
// station's journal path point at that day. Because of this, JournalViewPathOf finds today's
// journal unless a test moves the view date.
class JournalViewFiles : public ::testing::Test {
 protected:
  JournalViewFiles() {
    s.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    s.Settings.WorkFolder = QStringLiteral(".\\");
    s.Times.NowTime = f.clock.Now();
    s.Times.JournalViewDate = zv::WallTime(2026, 12, 10);
    s.Journal.SetJournalPath(JournalOf(QDate(2026, 12, 10)));
  }
  QString JournalOf(const QDate& day) const { return ostrel::JournalPathFor(s.Settings.ArchiveRoot, day); }
  // Writes scrambled text at the journal's filesystem path and creates the folders first; an
  // ASSERT failure inside this void helper only leaves the helper.
  void WriteJournalOf(const QDate& day, const QString& plain) {
    const QString path = s.Folders.FsPath(JournalOf(day));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Stored(plain));
  }
  // Filesystem path of the view file that ReadJournalView writes; the first TEST_F checks that its
  // name is "111".
  QString ViewFs() const { return s.Folders.FsPath(ostrel::JournalViewFilePath(s)); }

  testing_support::StationFixture f{zv::WallTime(2026, 12, 10, 14, 35, 0)};
  ostrel::Station& s = *f.station;
};

// Of three records, the Faults filter keeps the lost-link and restored-link records. The result
// must match what ReadJournalViewFile reads back and the exact bytes of JournalViewFileBytes. No
// dialog appears, because the journal for the view date exists.
TEST_F(JournalViewFiles, TheViewFileHoldsTheRecordsKept) {
  WriteJournalOf(QDate(2026, 12, 10),
                 QStringLiteral("09:00:00 Начали работу с системой=09:05:00 Потеряна связь с измерителем=09:06:00 "
                                "Восстановлена связь с измерителем="));
  const QString path = ostrel::JournalViewPathOf(s);
  EXPECT_EQ(path, JournalOf(QDate(2026, 12, 10)));
  EXPECT_TRUE(f.dialogs.shown.empty());
  const ostrel::JournalViewRead read =
      ostrel::ReadJournalView(s.Folders.FsPath(path), ViewFs(), JournalFilter::Faults, ostrel::SystemWriteCall());
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Lines, (QStringList{"09:05:00 Потеряна связь с измерителем=", "09:06:00 Восстановлена связь с измерителем="}));
  EXPECT_EQ(ostrel::ReadJournalViewFile(ViewFs()), read.Lines);
  QFile view(ViewFs());
  ASSERT_TRUE(view.open(QIODevice::ReadOnly));
  EXPECT_EQ(view.readAll(), ostrel::JournalViewFileBytes(read.Lines));
  EXPECT_EQ(QFileInfo(ViewFs()).fileName(), QStringLiteral("111"));
}

// No journal exists for 3 December, so one notice is shown. The path falls back to the station's
// current journal, and the view date is reset to the clock's day.
TEST_F(JournalViewFiles, ADayWithoutJournalFallsBackToToday) {
  s.Times.JournalViewDate = zv::WallTime(2026, 12, 3);
  const QString path = ostrel::JournalViewPathOf(s);
  EXPECT_EQ(f.dialogs.Texts(), QStringList{QStringLiteral("Нет журнала работы системы за указанную дату\rБудет "
                                                          "выводиться журнал за текущие сутки")});
  EXPECT_EQ(path, s.Journal.JournalPath());
  EXPECT_EQ(s.Times.JournalViewDate, zv::WallTime(2026, 12, 10));
  // Today's journal not written yet: an empty view.
  const ostrel::JournalViewRead read =
      ostrel::ReadJournalView(s.Folders.FsPath(path), ViewFs(), JournalFilter::All, ostrel::SystemWriteCall());
  ASSERT_TRUE(read.Ok);
  EXPECT_TRUE(read.Lines.isEmpty());
  EXPECT_EQ(QFileInfo(ViewFs()).size(), 0);
}

TEST_F(JournalViewFiles, FilesThatCannotBeOpened) {
  // A journal that exists but cannot be read (here a folder in its place).
  const QString journalFs = s.Folders.FsPath(JournalOf(QDate(2026, 12, 10)));
  // A folder at the journal path makes opening fail, and FailedFile names the journal, not the
  // view file.
  QDir().mkpath(journalFs);
  ostrel::JournalViewRead read = ostrel::ReadJournalView(journalFs, ViewFs(), JournalFilter::All, ostrel::SystemWriteCall());
  EXPECT_FALSE(read.Ok);
  EXPECT_EQ(read.FailedFile, journalFs);
  // A view file that cannot be written.
  QDir().rmdir(journalFs);
  WriteJournalOf(QDate(2026, 12, 10), QStringLiteral("09:00:00 a="));
  // Now the view path is a folder. The failure names the view file, and ReadJournalViewFile gives
  // no value instead of an empty list.
  QDir().mkpath(ViewFs());
  read = ostrel::ReadJournalView(journalFs, ViewFs(), JournalFilter::All, ostrel::SystemWriteCall());
  EXPECT_FALSE(read.Ok);
  EXPECT_EQ(read.FailedFile, ViewFs());
  EXPECT_FALSE(ostrel::ReadJournalViewFile(ViewFs()).has_value());
  // The notice joins "Не удалось открыть файл", the path and the follow-up text, with "\r" as the
  // line separator.
  EXPECT_EQ(ostrel::FileNotOpenedNotice(QStringLiteral("/x/111"), QStringLiteral("Журнал не выведен")),
            QStringLiteral("Не удалось открыть файл /x/111\rЖурнал не выведен"));
}

}  // namespace
