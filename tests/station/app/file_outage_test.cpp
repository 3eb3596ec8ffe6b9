// The demo workstation on a disk that fills and is freed again: the cycle
// goes on, the observer is told once per file and again when it is over,
// every file holds whole lines only, and the journal records the outage.
// The day database that cannot be made at midnight: one notice, after the
// pass.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QRegularExpression>

#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

#include "platform/palette.h"
#include "station/model/daily_database.h"
#include "station/model/hour_records.h"
#include "tests/support/cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using zv::WallTime;

using testing_support::Q;

class RecordingStatusLine : public ostrel::StatusLine {
 public:
  void ShowStatusLine(const QColor& background, const QString& text) override { shown.push_back({background, text}); }
  QStringList Matching(const char* utf8) const {
    QStringList out;
    for (const auto& s : shown) {
      if (s.second.contains(Q(utf8))) out << s.second;
    }
    return out;
  }
  std::vector<std::pair<QColor, QString>> shown;
};

// A full disk: every write takes half of what it is given, and one byte not
// at all, so all but the last byte of a line go out before ENOSPC.
qint64 FullDisk(int fd, const char* data, qint64 size) {
  if (size > 1) return ::write(fd, data, static_cast<size_t>(size / 2));
  errno = ENOSPC;
  return -1;
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(FileOutage, AFullDiskIsToldOnceEveryLineStaysWholeAndTheJournalKeepsTheOutage) {
  RecordingStatusLine line;  // outlives the station
  CycleStation w(WallTime(2026, 12, 10, 9, 59, 30));
  ASSERT_TRUE(w.Start());
  w.station->Services.AttachStatusLine(&line);
  w.RunSeconds(5, 5);
  // A normal start writes every file.
  EXPECT_FALSE(w.station->Files.AnyFailing());
  const int beeps = w.beeper.beeps;
  const size_t notices = w.dialogs.shown.size();

  w.station->Files.Write = FullDisk;  // 09:59:35
  w.RunSeconds(1, 5);
  // The trace, the journal (its record of the trace's outage), the log of
  // the ПЕЛЕНГ line (its message of 09:59:35.7) and the heartbeat fail in
  // the first pass: two beeps for all.
  EXPECT_EQ(line.Matching("Нарушена запись"),
            (QStringList{Q("09:59:36 Нарушена запись в файл test.csv: нет места на диске"),
                         Q("09:59:36 Нарушена запись в файл GUR10_12.GUR: нет места на диске"),
                         Q("09:59:36 Нарушена запись в файл Peleng1.DAT: нет места на диске"),
                         Q("09:59:36 Нарушена запись в файл Ostrel.sys: нет места на диске")}));
  EXPECT_EQ(line.shown.back().first, zv::PaletteColour(12));
  EXPECT_EQ(w.beeper.beeps - beeps, 2);
  w.RunSeconds(69, 5);
  // The cycle went on (the hour change included) and told each file's outage
  // once, at its first failed write: the raw logs of the meters, the snapshot
  // at second 58, the month file at the hour change, the day files of the
  // minute update.
  EXPECT_EQ(w.station->Times.PrevTime, WallTime(2026, 12, 10, 10, 0, 45));
  QStringList failed;
  static const QRegularExpression fileName(QStringLiteral("в файл (\\S+):"));
  for (const QString& l : line.Matching("Нарушена запись")) failed << fileName.match(l).captured(1);
  EXPECT_EQ(failed.size(), QSet<QString>(failed.begin(), failed.end()).size()) << failed.join(u' ').toStdString();
  for (const char* name : {"test.csv", "GUR10_12.GUR", "Ostrel.sys", "Mark60.DAT", "FI.DAT", "Peleng1.DAT", "sensor.dat",
                           "ALLmonth.TCH", "Veter10Min.DAT", "mdvSr10min.DAT"}) {
    EXPECT_TRUE(failed.contains(QLatin1String(name))) << name;
  }
  EXPECT_EQ(line.Matching("Нарушена запись в файл ALLmonth.TCH"),
            QStringList{Q("10:00:00 Нарушена запись в файл ALLmonth.TCH: нет места на диске")});
  const QString monthFile = w.station->Folders.FsPath(w.station->HourRecords.MonthFilePath);
  EXPECT_FALSE(QFile::exists(monthFile));
  EXPECT_EQ(w.dialogs.shown.size(), notices);  // the day database was not written
  const QString trace = w.DayFolder(w.clock.Now()) + QStringLiteral("/test.csv");
  EXPECT_TRUE(Bytes(trace).endsWith("\r\n"));
  EXPECT_EQ(Bytes(w.DriveC("Ostrel.sys")), QByteArray());  // no half heartbeat

  w.station->Files.Write = ostrel::SystemWrite;  // space freed at 10:00:45
  w.RunSeconds(40, 5);
  EXPECT_FALSE(w.station->Files.AnyFailing());
  EXPECT_EQ(line.Matching("Восстановлена запись в файл test.csv"),
            QStringList{Q("10:01:15 Восстановлена запись в файл test.csv")});
  EXPECT_EQ(line.shown.back().first, zv::PaletteColour(10));
  EXPECT_EQ(Bytes(w.DriveC("Ostrel.sys")), QByteArray("\"10.12.2026 10:01:25\"\r\n"));

  // Every line of the trace and of the raw logs starts with its time, and
  // the lines kept through the outage went out with the next ones.
  const QRegularExpression timed(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d "));
  const QStringList lines = w.Trace(w.clock.Now());
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& l : lines) ASSERT_TRUE(timed.match(l).hasMatch()) << l.toStdString();
  EXPECT_FALSE(lines.filter(QStringLiteral("10:01:")).isEmpty());
  for (const char* log : {"/Mark60.DAT", "/FI.DAT"}) {
    const QStringList raw = QString::fromLatin1(Bytes(w.DayFolder(w.clock.Now()) + QLatin1String(log)))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(raw.isEmpty()) << log;
    for (const QString& l : raw) ASSERT_TRUE(timed.match(l).hasMatch()) << log << ": " << l.toStdString();
    EXPECT_FALSE(raw.filter(QStringLiteral("10:00:1")).isEmpty()) << log;  // written during the outage
  }

  // The ended hour kept for its month file went in at the next minute.
  EXPECT_EQ(line.Matching("Восстановлена запись в файл ALLmonth.TCH"),
            QStringList{Q("10:01:00 Восстановлена запись в файл ALLmonth.TCH")});
  auto month = std::make_unique<ostrel::HourRecordTable>();
  ASSERT_TRUE(ostrel::ReadMonthFile(monthFile, *month));
  const int slot = ostrel::HourSlotOf(10, 9);
  EXPECT_EQ(month->Slot(slot).MinTemperature, w.station->HourTable.Slot(slot).MinTemperature);
  EXPECT_EQ(month->Slot(slot).MaxTemperature, w.station->HourTable.Slot(slot).MaxTemperature);
  EXPECT_TRUE(w.station->HourRecords.UnsavedHours.empty());

  // The journal holds the outage of every file, at the times it began.
  const QStringList journal = w.Journal(w.clock.Now());
  EXPECT_EQ(journal.filter(Q("09:59:36 Нарушена запись в файл test.csv: нет места на диске=")).size(), 1);
  EXPECT_EQ(journal.filter(Q("Восстановлена запись в файл test.csv (нарушена с 09:59:36)=")).size(), 1);
  EXPECT_EQ(journal.filter(Q("Нарушена запись в файл GUR10_12.GUR: нет места на диске=")).size(), 1);
  EXPECT_EQ(journal.filter(Q("Восстановлена запись в файл GUR10_12.GUR")).size(), 1);
  EXPECT_EQ(journal.filter(Q("Восстановлена запись в файл Ostrel.sys")).size(), 1);
}

TEST(FileOutage, ADayDatabaseThatCannotBeMadeAtMidnightGetsOneNoticeAndItsEndIsTold) {
  RecordingStatusLine line;
  CycleStation w(WallTime(2026, 12, 10, 23, 59, 50));
  ASSERT_TRUE(w.Start());
  w.station->Services.AttachStatusLine(&line);
  const size_t notices = w.dialogs.shown.size();
  // A folder stands in the place of the journal SQLite keeps beside the new
  // day's database: its tables cannot be made.
  const QDateTime day2 = WallTime(2026, 12, 11);
  ASSERT_TRUE(w.station->Folders.MakeFolders(ostrel::DayFolder(w.station->Settings.ArchiveRoot, day2.date())));
  const QString blocker = w.DayFolder(day2) + QStringLiteral("/vekl2.mdb-journal");
  ASSERT_TRUE(QDir().mkpath(blocker));
  w.RunSeconds(150);  // midnight and two tries more
  EXPECT_EQ(w.station->Database->DailyDatabase(), nullptr);
  EXPECT_FALSE(QFile::exists(w.DayFolder(day2) + QStringLiteral("/vekl2.mdb")));  // no empty file left
  ASSERT_EQ(w.dialogs.shown.size(), notices + 1);
  EXPECT_EQ(w.dialogs.shown.back().text,
            Q("Нарушена запись в суточную базу данных vekl2.mdb: ошибка ввода-вывода") + zv::LineBreak +
                Q("Результаты измерений не сохраняются"));
  EXPECT_EQ(line.Matching("Нарушена запись в файл vekl2.mdb").size(), 1);

  ASSERT_TRUE(QDir(blocker).removeRecursively());
  w.RunSeconds(60);  // the next minute's try makes it
  ASSERT_NE(w.station->Database->DailyDatabase(), nullptr);
  // The record of 00:02:45 was still lost; the minute's try comes before the
  // record of 00:03:00, and the outage ends once writing has held for 30 s,
  // at the record of 00:03:15.
  EXPECT_EQ(line.Matching("Восстановлена запись в файл vekl2.mdb"),
            QStringList{Q("00:03:15 Восстановлена запись в файл vekl2.mdb")});
  EXPECT_EQ(w.dialogs.shown.size(), notices + 1);
  const QStringList journal = w.Journal(day2);
  EXPECT_EQ(journal.filter(Q("Нарушена запись в файл vekl2.mdb")).size(), 1);
  EXPECT_EQ(journal.filter(Q("Восстановлена запись в файл vekl2.mdb (нарушена с 00:00:00)")).size(), 1);
}

}  // namespace
