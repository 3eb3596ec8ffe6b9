// The weather-radar folder scan on files in a temporary folder: the joined
// lines with their first and last character dropped, the address word in any
// case, the "=" end, one telegram a second with the files after it kept, the
// files not for the observer deleted, the bad files skipped (never deleted
// unread, journalled once after a minute unchanged), hidden files and links
// left alone, the folder with or without its trailing separator.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "platform/codepage.h"
#include "station/reports/radar_telegrams.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;
using Kind = OperatorMessage::Kind;

class RadarFolder : public ::testing::Test {
 protected:
  // A radar file: `text` in code page 866 between a start and an end character.
  void Drop(const char* name, const QString& text) { DropBytes(name, "\x02" + zv::ToCp866(text) + "\x03"); }
  void DropBytes(const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // One scan at `seconds` past 10:00, its deletions applied.
  // A file named in `undeletable` stays, as one the workstation may not
  // delete would.
  RadarScan Scan(int seconds = 0) {
    RadarScan scan = ScanRadarFolder(dir.path(), start.addSecs(seconds), state);
    QStringList notDeleted;
    for (const QString& file : scan.Delete) {
      if (undeletable.contains(QFileInfo(file).fileName()) || !QFile::remove(file)) notDeleted << file;
    }
    KeepUndeletedRadarFiles(scan, notDeleted);
    state = scan.State;
    return scan;
  }
  QStringList undeletable;
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }

  QTemporaryDir dir;
  RadarState state;
  const QDateTime start{QDate(2026, 12, 10), QTime(10, 0, 0)};
};

TEST(RadarText, JoinedLinesWithoutTheirEndsAndTheStartAndEndCharacter) {
  const QByteArray file = "\x02" + zv::ToCp866(Q("ЦМРЛ НАБЛЮДАТЕЛЮ ГРОЗА\r\nКМ 30 АЗ\r\n120=ДАЛЕЕ")) + "\x03\r\n";
  const RadarReading r = ReadRadarText(file);
  EXPECT_EQ(r.What, RadarReading::Kind::ForObserver);
  // The lines meet without a blank: the last word of one and the first of the next.
  EXPECT_EQ(r.Telegram, Q(" ГРОЗАКМ 30 АЗ120"));
  EXPECT_EQ(ReadRadarText("\x02" + zv::ToCp866(Q("наблюдателю Ливень=")) + "\x03").Telegram, Q(" Ливень"));
  EXPECT_EQ(ReadRadarText("\x02" + zv::ToCp866(Q("НаБлЮдАтЕлЮ:X=Y=")) + "\x03").Telegram, Q(":X"));
  EXPECT_EQ(ReadRadarText("\x02" + zv::ToCp866(Q("ДИСПЕТЧЕРУ ЛИВЕНЬ=")) + "\x03").What,
            RadarReading::Kind::NotForObserver);
  EXPECT_EQ(ReadRadarText("\x02" + zv::ToCp866(Q("НАБЛЮДАТЕЛЮ ЛИВЕНЬ")) + "\x03").What, RadarReading::Kind::NoEnd);
  // The "=" must follow the address word; one before it does not end it.
  EXPECT_EQ(ReadRadarText("\x02" + zv::ToCp866(Q("А=Б НАБЛЮДАТЕЛЮ В")) + "\x03").What, RadarReading::Kind::NoEnd);
  EXPECT_EQ(ReadRadarText("\r\nX\r\n").What, RadarReading::Kind::TooShort);
  EXPECT_EQ(ReadRadarText("").What, RadarReading::Kind::TooShort);
}

TEST_F(RadarFolder, ATelegramForTheObserverIsTakenAnnouncedAndDeleted) {
  Drop("0001.txt", Q("НАБЛЮДАТЕЛЮ ГРОЗА КМ 30=КОНЕЦ"));
  const RadarScan scan = Scan();
  ASSERT_TRUE(scan.Telegram.has_value());
  EXPECT_EQ(*scan.Telegram, Q(" ГРОЗА КМ 30"));
  EXPECT_EQ(state.RadarText, Q(" ГРОЗА КМ 30"));
  EXPECT_TRUE(state.RadarPending);
  OperatorMessages said;
  said.Sound(QStringLiteral("MrlTelFound.wav"));
  said.Journal(Q("Принята информация с МРЛ"));
  EXPECT_EQ(scan.Messages, said);
  EXPECT_TRUE(Files().isEmpty());
  // An empty folder: nothing, the telegram still waits.
  const RadarScan empty = Scan(1);
  EXPECT_FALSE(empty.Telegram.has_value());
  EXPECT_TRUE(empty.Messages.Items.empty());
  EXPECT_TRUE(state.RadarPending);
}

TEST_F(RadarFolder, OneTelegramASecondTheFilesAfterItStay) {
  Drop("a.txt", Q("ДИСПЕТЧЕРУ ЛИВЕНЬ="));
  Drop("b.txt", Q("НАБЛЮДАТЕЛЮ ПЕРВАЯ="));
  Drop("c.txt", Q("НАБЛЮДАТЕЛЮ ВТОРАЯ="));
  EXPECT_EQ(Scan(0).Telegram, Q(" ПЕРВАЯ"));
  // The file not for the observer went, read, without a word; c waits.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("c.txt")});
  EXPECT_EQ(Scan(1).Telegram, Q(" ВТОРАЯ"));
  EXPECT_TRUE(Files().isEmpty());
}

// A file read that cannot be deleted is taken once, journalled once, and
// passed over while it stays so: the files after it are read; a new file of
// that name (another size) is read again.
TEST_F(RadarFolder, AFileThatCannotBeDeletedIsTakenOnce) {
  undeletable = {QStringLiteral("a.txt"), QStringLiteral("b.txt")};
  Drop("a.txt", Q("НАБЛЮДАТЕЛЮ ГРОЗА="));
  Drop("b.txt", Q("ДИСПЕТЧЕРУ ЛИВЕНЬ="));
  Drop("c.txt", Q("НАБЛЮДАТЕЛЮ ГРАД="));
  const RadarScan first = Scan(0);
  EXPECT_EQ(first.Telegram, Q(" ГРОЗА"));
  OperatorMessages said;
  said.Sound(QStringLiteral("MrlTelFound.wav"));
  said.Journal(Q("Принята информация с МРЛ"));
  said.Journal(Q("Файл МРЛ a.txt прочитан, но не удален; повторно не читается"));
  EXPECT_EQ(first.Messages, said);
  // The next second: a is passed over, b read (not for the observer, kept
  // too), c taken.
  const RadarScan second = Scan(1);
  EXPECT_EQ(second.Telegram, Q(" ГРАД"));
  OperatorMessages then;
  then.Sound(QStringLiteral("MrlTelFound.wav"));
  then.Journal(Q("Принята информация с МРЛ"));
  then.Journal(Q("Файл МРЛ b.txt прочитан, но не удален; повторно не читается"));
  EXPECT_EQ(second.Messages, then);
  // Nothing more while they stay.
  for (int t = 2; t < 5; ++t) {
    const RadarScan later = Scan(t);
    EXPECT_FALSE(later.Telegram.has_value());
    EXPECT_TRUE(later.Messages.Items.empty());
  }
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
  // Deletable again: gone at the next try, without being read.
  undeletable.clear();
  EXPECT_TRUE(Scan(5).Messages.Items.empty());
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(state.Kept.isEmpty());
  // A new telegram under a kept name (another size) is read.
  undeletable = {QStringLiteral("a.txt")};
  Drop("a.txt", Q("НАБЛЮДАТЕЛЮ ГРОЗА="));
  Scan(6);
  Drop("a.txt", Q("НАБЛЮДАТЕЛЮ ШКВАЛ 20 М/С="));
  EXPECT_EQ(Scan(7).Telegram, Q(" ШКВАЛ 20 М/С"));
}

TEST_F(RadarFolder, ABadFileIsSkippedKeptAndJournalledOnceAfterAMinuteUnchanged) {
  Drop("1.txt", Q("НАБЛЮДАТЕЛЮ ЕЩЕ ПИШЕТСЯ"));  // no "=" yet
  DropBytes("2.txt", "");                          // nothing written yet
  Drop("3.txt", Q("НАБЛЮДАТЕЛЮ ГРАД="));
  // The telegram behind them is taken at once.
  EXPECT_EQ(Scan(0).Telegram, Q(" ГРАД"));
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
  EXPECT_TRUE(Scan(30).Messages.Items.empty());
  const RadarScan minute = Scan(60);
  ASSERT_EQ(minute.Messages.Items.size(), 2u);
  EXPECT_EQ(minute.Messages.Items[0].Text,
            Q("Файл МРЛ 1.txt не прочитан за минуту: нет знака \"равно\" после слова НАБЛЮДАТЕЛЮ"));
  EXPECT_EQ(minute.Messages.Items[1].Text, Q("Файл МРЛ 2.txt не прочитан за минуту: файл пуст"));
  EXPECT_TRUE(Scan(61).Messages.Items.empty());
  EXPECT_TRUE(Scan(200).Messages.Items.empty());
  EXPECT_EQ(Files().size(), 2);
  // The writer finishes the file: it is read, taken and deleted.
  Drop("1.txt", Q("НАБЛЮДАТЕЛЮ ЕЩЕ ПИШЕТСЯ ДОПИСАН="));
  EXPECT_EQ(Scan(201).Telegram, Q(" ЕЩЕ ПИШЕТСЯ ДОПИСАН"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("2.txt")});
  EXPECT_EQ(state.Faults.size(), 1);
}

TEST_F(RadarFolder, AFileThatCannotBeOpenedIsSkippedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user reads every file";
  Drop("1.txt", Q("НАБЛЮДАТЕЛЮ ЗАКРЫТ="));
  Drop("2.txt", Q("НАБЛЮДАТЕЛЮ ОТКРЫТ="));
  QFile::setPermissions(dir.filePath(QStringLiteral("1.txt")), QFileDevice::Permissions());
  EXPECT_EQ(Scan(0).Telegram, Q(" ОТКРЫТ"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("1.txt")});
  EXPECT_EQ(Scan(60).Messages.Items.at(0).Text, Q("Файл МРЛ 1.txt не прочитан за минуту: файл не открывается"));
}

TEST_F(RadarFolder, HiddenFilesAndLinksAreLeftAlone) {
  QTemporaryDir elsewhere;
  QFile target(elsewhere.filePath(QStringLiteral("t.txt")));
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write("\x02" + zv::ToCp866(Q("НАБЛЮДАТЕЛЮ ЧУЖОЙ=")) + "\x03");
  target.close();
  ASSERT_TRUE(QFile::link(target.fileName(), dir.filePath(QStringLiteral("link.txt"))));
  Drop(".part", Q("НАБЛЮДАТЕЛЮ НЕДОПИСАН="));
  const RadarScan scan = Scan();
  EXPECT_FALSE(scan.Telegram.has_value());
  EXPECT_TRUE(scan.Delete.isEmpty());
  EXPECT_TRUE(QFile::exists(target.fileName()));
  EXPECT_EQ(Files(), (QStringList{QStringLiteral(".part"), QStringLiteral("link.txt")}));
}

TEST_F(RadarFolder, TheFolderWithOrWithoutItsTrailingSeparator) {
  for (const QString& folder : {dir.path(), dir.path() + QLatin1Char('/')}) {
    Drop("x.txt", Q("НАБЛЮДАТЕЛЮ ТУМАН="));
    EXPECT_EQ(ScanRadarFolder(folder, start, {}).Telegram, Q(" ТУМАН")) << folder.toStdString();
  }
  EXPECT_FALSE(ScanRadarFolder(dir.filePath(QStringLiteral("missing")), start, {}).Telegram.has_value());
}

TEST(RadarButton, TheTelegramIsAppendedToTheRemarksEachPress) {
  QString remarks = QStringLiteral(" RMK QBB200 ");
  remarks = RemarksWithRadarText(remarks, Q(" ГРОЗА "));
  EXPECT_EQ(remarks, Q("RMK QBB200 ГРОЗА"));
  EXPECT_EQ(RemarksWithRadarText(remarks, Q(" ГРОЗА ")), Q("RMK QBB200 ГРОЗА ГРОЗА"));
}

}  // namespace
