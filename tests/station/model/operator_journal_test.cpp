/*
 * Tests the operator journal: the day path built from an archive root and a date, and the record
 * form "hh:mm:ss text=". Line breaks and "=" in the text become blanks. Records are encoded in
 * cp1251 and scrambled with kJournalXor. Records from failed writes wait in JournalLine until a
 * later write succeeds. The reader splits at each "=". The fixture points the journal at the day
 * path under a temporary home, with a manual clock set to 08:15:02; MakeDayFolder must run before
 * any write is expected to reach the file.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/scramble.h"
#include "station/model/operator_journal.h"

namespace {

using ostrel::OperatorJournal;

class OperatorJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    // The journal gets the Windows-style relative path, and folders_ maps it into home_, as
    // FilePath shows with the same folders and name in forward-slash form.
    journal_.SetJournalPath(ostrel::JournalPathFor(QStringLiteral("BASE\\"), QDate(2026, 12, 10)));
  }

  // The journal does not make this folder itself, so a test that skips this call sees every write
  // fail.
  bool MakeDayFolder() { return folders_.MakeFolders(QStringLiteral("BASE\\2026_12\\10_12\\")); }
  QString FilePath() const { return home_.filePath(QStringLiteral("BASE/2026_12/10_12/GUR10_12.GUR")); }
  QByteArray FileBytes() const {
    QFile f(FilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Reads through the same folder mapping the writer uses, so both resolve the relative path the
  // same way.
  QStringList Records() const { return ostrel::ReadJournal(folders_.FsPath(journal_.JournalPath())); }

  QTemporaryDir home_;
  const zv::ProgramFolders folders_ = zv::FoldersIn(home_.path());
  zv::ManualClock clock_{zv::WallTime(2026, 12, 10, 8, 15, 2)};
  // Members are built in declaration order, so home_, folders_ and clock_ must stay declared above
  // journal_, which is built from them.
  OperatorJournal journal_{clock_, folders_};
};

TEST(JournalPath, DayFolderAndFileName) {
  // Root, then YYYY_MM, then DD_MM, then GURDD_MM.GUR, with month and day zero-padded: 5 January
  // 2027 gives 2027_01\05_01\GUR05_01.GUR.
  EXPECT_EQ(ostrel::JournalPathFor(QStringLiteral("C:\\Arh\\"), QDate(2026, 12, 10)),
            QStringLiteral("C:\\Arh\\2026_12\\10_12\\GUR10_12.GUR"));
  EXPECT_EQ(ostrel::JournalPathFor(QStringLiteral("BASE\\"), QDate(2027, 1, 5)),
            QStringLiteral("BASE\\2027_01\\05_01\\GUR05_01.GUR"));
}

// Each \r and each \n becomes one blank, so "A\r\nB" gives "A  B" with two blanks. An empty text
// still gives the time, a blank and "=".
TEST_F(OperatorJournalTest, RecordsAreTimeBlankTextAndTerminatorWithoutLineEnds) {
  ASSERT_TRUE(MakeDayFolder());
  struct Case {
    QString text, record;
  } cases[] = {
      {QStringLiteral("Начали работу с системой"), QStringLiteral("08:15:02 Начали работу с системой=")},
      {QStringLiteral("A\r\nB"), QStringLiteral("08:15:02 A  B=")},
      {QStringLiteral("\rx\n"), QStringLiteral("08:15:02  x =")},
      {QString(), QStringLiteral("08:15:02 =")},
      // Nothing of the text ends a record or breaks its line: an "=" (the
      // radar notice's), the other line breaks.
      {QStringLiteral("нет знака \"=\" QNH=1013="), QStringLiteral("08:15:02 нет знака \" \" QNH 1013 =")},
      {QString::fromUtf16(u"a\u2028b\u2029c\u0085d\ve\ff"), QStringLiteral("08:15:02 a b c d e f=")},
  };
  QStringList expected;
  QString plain;
  for (const auto& c : cases) {
    journal_.WriteJournal(c.text);
    // An empty JournalLine after a write means no record is left waiting.
    EXPECT_TRUE(journal_.JournalLine().isEmpty());
    expected << c.record;
    plain += c.record;
  }
  EXPECT_EQ(Records(), expected);
  const QByteArray bytes = FileBytes();
  // The file holds the records back to back with no separator, encoded in cp1251 and then
  // scrambled as a whole.
  EXPECT_EQ(bytes, zv::Scrambled(zv::ToCp1251(plain), zv::kJournalXor));
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_FALSE(bytes.contains('\n'));
}

TEST_F(OperatorJournalTest, TimeComesFromTheClockAtEachCall) {
  ASSERT_TRUE(MakeDayFolder());
  journal_.WriteJournal(QStringLiteral("a"));
  // The time is read from the clock at each WriteJournal, not when the journal is made.
  clock_.SetTo(zv::WallTime(2026, 12, 10, 23, 59, 59));
  journal_.WriteJournal(QStringLiteral("b"));
  EXPECT_EQ(Records(), (QStringList{QStringLiteral("08:15:02 a="), QStringLiteral("23:59:59 b=")}));
}

TEST_F(OperatorJournalTest, CharactersAreSingleCp1251BytesScrambled) {
  ASSERT_TRUE(MakeDayFolder());
  journal_.WriteJournal(QStringLiteral("Яё€") + QChar(0x65E5));  // the last is not in cp1251
  const QByteArray bytes = FileBytes();
  // The 9-byte time prefix "08:15:02 ", one byte for each of the four characters, and the one-byte
  // terminator make 14.
  ASSERT_EQ(bytes.size(), 9 + 4 + 1);
  // Scrambling is checked as a per-byte XOR with kJournalXor.
  const auto x = [](unsigned char b) { return char(b ^ zv::kJournalXor); };
  const char expected[] = {x(0xDF), x(0xB8), x(0x88), x('?')};
  EXPECT_EQ(bytes.mid(9, 4), QByteArray(expected, 4));
  EXPECT_EQ(bytes.back(), x('='));
}

TEST_F(OperatorJournalTest, FailedWritesKeepTheirRecordsForTheNextGoodOne) {
  // With no day folder the write fails and the record is kept in memory.
  journal_.WriteJournal(QStringLiteral("A"));  // no day folder
  clock_.AdvanceSeconds(3);
  journal_.WriteJournal(QStringLiteral("B"));
  EXPECT_FALSE(QFile::exists(FilePath()));
  // Waiting records are joined in order, each with its own time: 08:15:02, then 3 seconds later
  // 08:15:05.
  EXPECT_EQ(journal_.JournalLine(), QStringLiteral("08:15:02 A=08:15:05 B="));

  ASSERT_TRUE(MakeDayFolder());
  clock_.AdvanceSeconds(3);
  // The first write that succeeds stores the waiting records before the new one, at 08:15:08.
  journal_.WriteJournal(QStringLiteral("C"));
  EXPECT_TRUE(journal_.JournalLine().isEmpty());
  EXPECT_EQ(Records(), (QStringList{QStringLiteral("08:15:02 A="), QStringLiteral("08:15:05 B="),
                                    QStringLiteral("08:15:08 C=")}));
}

TEST_F(OperatorJournalTest, AWriteCutShortLeavesNoPartOfARecordInTheFile) {
  ASSERT_TRUE(MakeDayFolder());
  journal_.WriteJournal(QStringLiteral("A"));
  const qint64 size = FileBytes().size();

  // The file may grow by 5 bytes only: the next record is cut short.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Five bytes is less than the 9-byte time prefix, so no record can be written in full.
  small.rlim_cur = rlim_t(size + 5);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  journal_.WriteJournal(QStringLiteral("Связь с датчиком потеряна"));
  const QByteArray afterFailure = FileBytes();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);

  // No part of the cut record stays in the file.
  EXPECT_EQ(afterFailure.size(), size);
  EXPECT_FALSE(journal_.JournalLine().isEmpty());
  journal_.WriteJournal(QStringLiteral("B"));
  // The clock never moved, so all three records carry 08:15:02.
  EXPECT_EQ(Records(), (QStringList{QStringLiteral("08:15:02 A="), QStringLiteral("08:15:02 Связь с датчиком потеряна="),
                                    QStringLiteral("08:15:02 B=")}));
}

TEST_F(OperatorJournalTest, ReaderSplitsAtEveryTerminatorAndDropsTheIncompleteTail) {
  ASSERT_TRUE(MakeDayFolder());
  {
    // A file of another writer, with an "=" inside a text.
    QFile f(FilePath());
    ASSERT_TRUE(f.open(QIODevice::Append));
    // The text's own "=" is indistinguishable from a terminator once stored, and the last record
    // has no terminator.
    f.write(zv::Scrambled(zv::ToCp1251(QStringLiteral("08:15:02 QNH=1013=08:16:00 обры")), zv::kJournalXor));
  }
  // "08:15:02 QNH=1013=" splits into two records, and the unterminated tail "08:16:00 обры" is
  // dropped.
  EXPECT_EQ(Records(), (QStringList{QStringLiteral("08:15:02 QNH="), QStringLiteral("1013=")}));
  // A day with no file reads as an empty list.
  EXPECT_TRUE(ostrel::ReadJournal(QStringLiteral("BASE\\2026_12\\11_12\\GUR11_12.GUR")).isEmpty());
  EXPECT_TRUE(ostrel::JournalRecords(QByteArray()).isEmpty());
}

}  // namespace
