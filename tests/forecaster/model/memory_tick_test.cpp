// Prenta's archives and main timer on a folder of their own: start-up
// loading, the roll-overs of minute, hour, term, day and month, the link
// watchdog and the TREND reminder, and what happens when files are damaged
// or cannot be written.
#include "forecaster/model/memory_tick.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace prenta {
namespace {

QDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

ReceivedValuesRecord Values(float qfe, float wind = 5) {
  ReceivedValuesRecord r;
  r.QfeHpa1 = qfe;
  r.WindMean1 = wind;
  r.Mor1 = 800;
  return r;
}

class ArchiveFixture : public ::testing::Test {
 protected:
  ArchiveFixture() : folders(zv::FoldersIn(dir.path())) { archives.ArchiveRoot = QStringLiteral("BASE\\"); }

  QString Fs(const QString& windowsPath) const { return folders.FsPath(windowsPath); }
  qint64 SizeOf(const QString& windowsPath) const { return QFileInfo(Fs(windowsPath)).size(); }
  QByteArray BytesOf(const QString& windowsPath) const {
    QFile f(Fs(windowsPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void WriteFile(const QString& windowsPath, const QByteArray& bytes) {
    ASSERT_TRUE(folders.MakeFolders(windowsPath.left(windowsPath.lastIndexOf(u'\\') + 1)));
    QFile f(Fs(windowsPath));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void Start(const QDateTime& t) {
    ArchiveReport report;
    LoadArchivesAtStart(archives, folders, t, report);
    startReport = report;
    prevTick = t;
  }
  // A frame accepted at `t` with `values`, as the decoder does it.
  void Frame(const QDateTime& t, const ReceivedValuesRecord& values) {
    lastReception = t;
    linkUp = true;
    StoreReceivedValues(archives, values);
  }
  MemoryTickEffects Tick(const QDateTime& t) {
    MemoryTickEffects e = TickMemory(archives, folders, prevTick, t, lastReception, linkUp);
    prevTick = t;
    if (e.Status) status = *e.Status;
    return e;
  }

  QTemporaryDir dir;
  zv::ProgramFolders folders;
  ForecasterArchives archives;
  QDateTime prevTick;
  QDateTime lastReception;
  bool linkUp = false;
  StatusChange status;
  ArchiveReport startReport;
};

TEST_F(ArchiveFixture, StartOnTheTwentyFifthOfMarch) {
  Start(At(2026, 3, 25, 14, 37));
  EXPECT_EQ(archives.HourFilePath, QStringLiteral("BASE\\2026_03\\ALLmonth.TCH"));
  EXPECT_EQ(archives.PrevHourFilePath, QStringLiteral("BASE\\2026_02\\ALLmonth.TCH"));
  EXPECT_EQ(archives.MonthHourSlot, 591);
  EXPECT_EQ(archives.TermArchivePath, QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM"));
  EXPECT_EQ(archives.TermMinuteSlot, 157);
  EXPECT_EQ(SizeOf(archives.HourFilePath), 34650);
  EXPECT_TRUE(QDir(Fs(QStringLiteral("BASE\\2026_03\\25_03\\"))).exists());
  for (const HourSummaryRecord& h : archives.PrevMonthHours) ASSERT_EQ(h.Recorded, 0);
  EXPECT_TRUE(startReport.StatusTexts.isEmpty());

  // The 5th: 20 days back is already the previous month.
  ForecasterArchives fifth;
  fifth.ArchiveRoot = archives.ArchiveRoot;
  ArchiveReport report;
  LoadArchivesAtStart(fifth, folders, At(2026, 3, 5, 0, 0), report);
  EXPECT_EQ(fifth.PrevHourFilePath, QStringLiteral("BASE\\2026_02\\ALLmonth.TCH"));
}

TEST_F(ArchiveFixture, HourAndTermRollOverAtFifteen) {
  Start(At(2026, 3, 25, 14, 58, 30));
  Frame(At(2026, 3, 25, 14, 59, 0), Values(1013.2F));
  Tick(At(2026, 3, 25, 14, 59, 0));
  Frame(At(2026, 3, 25, 14, 59, 50), Values(1013.2F));
  Tick(At(2026, 3, 25, 14, 59, 59));
  const MemoryTickEffects e = Tick(At(2026, 3, 25, 15, 0, 0));
  EXPECT_TRUE(e.NewHour);
  EXPECT_TRUE(e.RedrawLiveDayGraph && e.RedrawLiveTermGraph);
  // Hour 14 went to slot 24 x 24 + 15 of the month file, in place.
  const QByteArray month = BytesOf(archives.HourFilePath);
  ASSERT_EQ(month.size(), 34650);
  const HourSummaryRecord h = HourSummaryFromBytes(month.constData() + 590 * 45);
  EXPECT_EQ(h.Recorded, -1);
  EXPECT_FLOAT_EQ(h.Qfe, 1013.2F);
  EXPECT_EQ(h.MinMor, 800);
  EXPECT_EQ(archives.MonthHours[590], h);
  EXPECT_EQ(HourSummaryFromBytes(month.constData() + 591 * 45).Recorded, 0);
  // The term 12:00-14:59 was written whole, the next one named.
  const QByteArray term = BytesOf(QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM"));
  ASSERT_EQ(term.size(), 21600);
  EXPECT_FLOAT_EQ(ReceivedValuesFromBytes(term.constData() + 179 * 120).QfeHpa1, 1013.2F);
  EXPECT_EQ(archives.TermArchivePath, QStringLiteral("BASE\\2026_03\\25_03\\25_15.3AM"));
  EXPECT_EQ(archives.MonthHourSlot, 592);
  EXPECT_EQ(archives.TermMinuteSlot, 0);
  EXPECT_EQ(archives.TermMinutes[0], Values(1013.2F));
}

TEST_F(ArchiveFixture, MonthEndRollOver) {
  Start(At(2026, 3, 31, 23, 59, 59));
  Frame(At(2026, 3, 31, 23, 59, 59), Values(1000.0F));
  const MemoryTickEffects e = Tick(At(2026, 4, 1, 0, 0, 0));
  EXPECT_TRUE(e.NewMonth && e.NewDay && e.NewHour);
  EXPECT_EQ(HourSummaryFromBytes(BytesOf(QStringLiteral("BASE\\2026_03\\ALLmonth.TCH")).constData() + 743 * 45).Recorded,
            -1);
  EXPECT_EQ(SizeOf(QStringLiteral("BASE\\2026_03\\31_03\\31_21.3AM")), 21600);
  EXPECT_EQ(archives.PrevHourFilePath, QStringLiteral("BASE\\2026_03\\ALLmonth.TCH"));
  EXPECT_EQ(archives.PrevMonthHours[743].Recorded, -1);
  EXPECT_EQ(archives.HourFilePath, QStringLiteral("BASE\\2026_04\\ALLmonth.TCH"));
  EXPECT_EQ(SizeOf(archives.HourFilePath), 34650);
  EXPECT_EQ(archives.MonthHours[743].Recorded, 0);
  EXPECT_EQ(archives.MonthHourSlot, 1);
  EXPECT_EQ(archives.TermArchivePath, QStringLiteral("BASE\\2026_04\\01_04\\01_00.3AM"));
}

TEST_F(ArchiveFixture, WatchdogKeepsSixtySecondsAndDeclaresSixtyOneOnce) {
  Start(At(2026, 3, 25, 10, 0, 0));
  Frame(At(2026, 3, 25, 10, 0, 0), Values(1013.2F));
  EXPECT_FALSE(Tick(At(2026, 3, 25, 10, 1, 0)).LinkLost);
  EXPECT_TRUE(linkUp);
  const MemoryTickEffects lost = Tick(At(2026, 3, 25, 10, 1, 1));
  EXPECT_TRUE(lost.LinkLost);
  EXPECT_EQ(lost.Beeps, 3);
  EXPECT_TRUE(lost.ReopenPort);
  EXPECT_EQ(status.Colour, kConsoleRed);
  EXPECT_EQ(status.Text, QStringLiteral("10:00:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные"));
  EXPECT_EQ(lost.LinkJournalLine,
            QStringLiteral("10:00:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные."));
  EXPECT_FALSE(linkUp);
  EXPECT_FALSE(lastReception.isValid());
  const MemoryTickEffects later = Tick(At(2026, 3, 25, 10, 1, 2));
  EXPECT_FALSE(later.LinkLost);
  EXPECT_EQ(later.Beeps, 0);
  EXPECT_TRUE(later.LinkJournalLine.isEmpty());
}

TEST_F(ArchiveFixture, NoFrameYetKeepsTheWatchdogSilent) {
  Start(At(2026, 3, 25, 10, 0, 0));
  const MemoryTickEffects e = Tick(At(2026, 3, 25, 10, 5, 0));
  EXPECT_FALSE(e.LinkLost);
  EXPECT_FALSE(e.Status.has_value());
}

// Mended: a silence first seen above 300 s (a suspend, a clock step) was
// never declared and the link stayed up.
TEST_F(ArchiveFixture, SilenceFirstSeenAfterFiveMinutesIsALoss) {
  Start(At(2026, 3, 25, 10, 0, 0));
  Frame(At(2026, 3, 25, 10, 0, 0), Values(1013.2F));
  const MemoryTickEffects e = Tick(At(2026, 3, 25, 10, 7, 0));
  EXPECT_TRUE(e.LinkLost);
  EXPECT_FALSE(linkUp);
}

TEST_F(ArchiveFixture, ReminderAtTwentyFiveOnlyWithTheLinkUp) {
  Start(At(2026, 3, 25, 14, 24, 50));
  Frame(At(2026, 3, 25, 14, 24, 59), Values(1013.2F));
  const MemoryTickEffects up = Tick(At(2026, 3, 25, 14, 25, 0));
  EXPECT_EQ(up.PlayWav, QStringLiteral("UtochnTrend.wav"));
  EXPECT_EQ(up.Beeps, 3);
  EXPECT_TRUE(up.ShowTelegramsTab);
  EXPECT_EQ(status.Colour, kConsoleYellow);
  EXPECT_EQ(status.Text, QStringLiteral("Уточните текущий TREND"));
  EXPECT_TRUE(Tick(At(2026, 3, 25, 14, 25, 30)).PlayWav.isEmpty());  // once a minute

  linkUp = false;
  lastReception = QDateTime();
  const MemoryTickEffects down = Tick(At(2026, 3, 25, 14, 55, 0));
  EXPECT_TRUE(down.PlayWav.isEmpty());
  EXPECT_EQ(down.Beeps, 0);
  EXPECT_FALSE(down.ShowTelegramsTab);
  EXPECT_FALSE(down.Status.has_value());
}

// Mended: minutes filed while no frame comes are minutes without a record
// (gaps for every quantity), not the last values again, after a loss as
// after a restart.
TEST_F(ArchiveFixture, MinutesWithoutAFrameAreGaps) {
  // A term file of an earlier run: record 180 holds an earlier minute.
  TermMinuteTable earlier{};
  for (auto& m : earlier) m = Values(990.0F);
  WriteFile(QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM"), TermFileBytes(earlier));
  Start(At(2026, 3, 25, 14, 37, 30));
  EXPECT_FLOAT_EQ(archives.ReceivedValues.QfeHpa1, 990.0F);
  EXPECT_FLOAT_EQ(archives.TermMinutes[100].QfeHpa1, 990.0F);
  Tick(At(2026, 3, 25, 14, 38, 0));
  EXPECT_TRUE(HoldsNoRecord(archives.TermMinutes[158]));

  Frame(At(2026, 3, 25, 14, 38, 10), Values(1013.2F));
  Tick(At(2026, 3, 25, 14, 39, 0));
  EXPECT_FLOAT_EQ(archives.TermMinutes[159].QfeHpa1, 1013.2F);

  Tick(At(2026, 3, 25, 14, 39, 11));  // the loss
  Tick(At(2026, 3, 25, 14, 40, 0));
  EXPECT_TRUE(HoldsNoRecord(archives.TermMinutes[160]));
  EXPECT_FLOAT_EQ(archives.ReceivedValues.WindMean1, 5.0F);  // the values shown stay
}

// Mended: the term file was written only at the term's end and at the exit,
// so a program killed mid-term lost up to three hours. Each minute goes to
// the file as it is filed: in place when the file is whole, the file made
// whole (later minutes as gaps) when it is missing or short. What a kill
// leaves on disk after each minute is what a restart reads back.
TEST_F(ArchiveFixture, EachMinuteReachesTheTermFileAsItIsFiled) {
  const QString path = QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM");
  TermMinuteTable earlier{};
  for (auto& m : earlier) m = Values(990.0F);
  struct Case {
    const char* what;
    std::optional<QByteArray> fileBefore;  // the term file before the start
    float before100;                       // slot 100 on disk after the minutes
    float notYet;                          // a later slot on disk: a gap in a file made now
  } cases[] = {
      {"no term file yet", std::nullopt, 0.0F, 0.0F},
      {"the file of an earlier run in this term", TermFileBytes(earlier), 990.0F, 990.0F},
      {"a short file", TermFileBytes(earlier).left(120 * 101 + 7), 990.0F, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(Fs(QStringLiteral("BASE\\"))).removeRecursively();
    archives = ForecasterArchives{};
    archives.ArchiveRoot = QStringLiteral("BASE\\");
    if (c.fileBefore) WriteFile(path, *c.fileBefore);
    Start(At(2026, 3, 25, 14, 37, 30));
    for (int minute = 38; minute <= 40; ++minute) {
      Frame(At(2026, 3, 25, 14, minute - 1, 45), Values(1000.0F + minute));
      Tick(At(2026, 3, 25, 14, minute, 0));
      // Killed now: the file holds every minute filed so far.
      const QByteArray disk = BytesOf(path);
      ASSERT_EQ(disk.size(), 21600) << minute;
      const TermMinuteTable kept = ReadTermFile(disk).Minutes;
      for (int m = 38; m <= minute; ++m) EXPECT_FLOAT_EQ(kept[120 + m].QfeHpa1, 1000.0F + m) << m;
      EXPECT_EQ(kept[120 + minute + 1].QfeHpa1, c.notYet) << "a minute not filed yet";
      if (c.notYet == 0.0F) {
        EXPECT_TRUE(HoldsNoRecord(kept[120 + minute + 1])) << "a gap for every quantity";
      }
      EXPECT_FLOAT_EQ(kept[100].QfeHpa1, c.before100) << "an earlier minute stays as it was";
    }
    EXPECT_TRUE(archives.Pending.empty());
    // The restart after the kill reads them back.
    ForecasterArchives restarted;
    restarted.ArchiveRoot = archives.ArchiveRoot;
    ArchiveReport report;
    LoadArchivesAtStart(restarted, folders, At(2026, 3, 25, 14, 42, 10), report);
    EXPECT_FLOAT_EQ(restarted.TermMinutes[160].QfeHpa1, 1040.0F);
    EXPECT_FLOAT_EQ(restarted.TermMinutes[160].WindMean1, 5.0F);
  }
}

// Mended: the exit also cleared the running minute, which is filed at its
// start; it keeps its record, the minutes after it have none.
TEST_F(ArchiveFixture, ExitMarksTheMinutesAfterTheRunningOne) {
  Start(At(2026, 3, 25, 14, 37));
  for (auto& m : archives.TermMinutes) m = Values(1013.2F);
  MarkMinutesAfterExit(archives);
  EXPECT_FLOAT_EQ(archives.TermMinutes[156].QfeHpa1, 1013.2F);
  EXPECT_FLOAT_EQ(archives.TermMinutes[157].QfeHpa1, 1013.2F);
  EXPECT_TRUE(HoldsNoRecord(archives.TermMinutes[158]));
  EXPECT_TRUE(HoldsNoRecord(archives.TermMinutes[179]));
}

// Mended: a short or damaged file gives its whole records and blanks for
// the rest, and says so.
TEST_F(ArchiveFixture, ShortFilesGiveTheirWholeRecords) {
  MonthHourTable month = BlankMonthTable();
  month[0].Recorded = -1;
  month[0].Qfe = 1001.0F;
  month[1].Recorded = -1;
  WriteFile(QStringLiteral("BASE\\2026_03\\ALLmonth.TCH"), MonthFileBytes(month).left(45 + 30));
  TermMinuteTable term{};
  term[0] = Values(1005.0F);
  term[1] = Values(1006.0F);
  WriteFile(QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM"), TermFileBytes(term).left(120 + 7));
  Start(At(2026, 3, 25, 14, 37));
  EXPECT_EQ(archives.MonthHours[0].Recorded, -1);
  EXPECT_FLOAT_EQ(archives.MonthHours[0].Qfe, 1001.0F);
  EXPECT_EQ(archives.MonthHours[1].Recorded, 0);
  EXPECT_FLOAT_EQ(archives.TermMinutes[0].QfeHpa1, 1005.0F);
  EXPECT_EQ(archives.TermMinutes[1], ReceivedValuesRecord{});
  EXPECT_EQ(startReport.StatusTexts.size(), 2);

  // The next hour record writes the short month file whole again.
  Frame(At(2026, 3, 25, 14, 59, 0), Values(1013.2F));
  Tick(At(2026, 3, 25, 15, 0, 0));
  const QByteArray mended = BytesOf(archives.HourFilePath);
  ASSERT_EQ(mended.size(), 34650);
  EXPECT_FLOAT_EQ(HourSummaryFromBytes(mended.constData()).Qfe, 1001.0F);
  EXPECT_EQ(HourSummaryFromBytes(mended.constData() + 590 * 45).Recorded, -1);
}

// Mended: a failing write is kept and tried again at the next filing; the
// status line tells of it once.
TEST_F(ArchiveFixture, FailedWritesAreRetriedAndToldOnce) {
  Start(At(2026, 3, 25, 14, 59, 0));
  Frame(At(2026, 3, 25, 14, 59, 50), Values(1013.2F));
  // The day folder taken by a file: the term file cannot be written.
  ASSERT_TRUE(QDir().rmdir(Fs(QStringLiteral("BASE\\2026_03\\25_03\\"))));
  WriteFile(QStringLiteral("BASE\\2026_03\\25_03"), "x");
  const MemoryTickEffects first = Tick(At(2026, 3, 25, 15, 0, 0));
  EXPECT_TRUE(first.Status.has_value());
  EXPECT_EQ(status.Colour, kConsoleRed);
  EXPECT_TRUE(status.Text.contains(QStringLiteral("25_12.3AM")));
  // The old term whole, and the new term's first minute (as its whole file).
  EXPECT_EQ(archives.Pending.size(), 2U);
  EXPECT_EQ(HourSummaryFromBytes(BytesOf(archives.HourFilePath).constData() + 590 * 45).Recorded, -1);

  Frame(At(2026, 3, 25, 15, 0, 30), Values(1014.0F));
  const MemoryTickEffects second = Tick(At(2026, 3, 25, 15, 1, 0));  // still failing: not told again
  EXPECT_FALSE(second.Status.has_value());
  EXPECT_EQ(archives.Pending.size(), 2U) << "one kept write a file";

  ASSERT_TRUE(QFile::remove(Fs(QStringLiteral("BASE\\2026_03\\25_03"))));
  Frame(At(2026, 3, 25, 15, 1, 30), Values(1015.0F));
  Tick(At(2026, 3, 25, 15, 2, 0));
  EXPECT_TRUE(archives.Pending.empty());
  EXPECT_EQ(SizeOf(QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM")), 21600);
  EXPECT_FALSE(archives.FaultShown);
  // Every minute filed while the folder could not be used reached the new
  // term's file.
  const TermMinuteTable term = ReadTermFile(BytesOf(archives.TermArchivePath)).Minutes;
  EXPECT_FLOAT_EQ(term[0].QfeHpa1, 1013.2F);
  EXPECT_FLOAT_EQ(term[1].QfeHpa1, 1014.0F);
  EXPECT_FLOAT_EQ(term[2].QfeHpa1, 1015.0F);
  EXPECT_EQ(term[3].QfeHpa1, 0.0F);
}

TEST(ArchiveReadersTest, ReadMoreThanTheTableHoldsIsNotWhole) {
  const QByteArray longer = MonthFileBytes(BlankMonthTable()) + QByteArray(10, 'x');
  const MonthFileContents month = ReadMonthFile(longer);
  EXPECT_FALSE(month.Whole);
  EXPECT_EQ(month.Hours.size(), 770U);
  EXPECT_TRUE(ReadTermFile(TermFileBytes(TermMinuteTable{})).Whole);
}

}  // namespace
}  // namespace prenta
