#pragma once
// A station with an open day database on a manual clock, for the record and
// the minute update: Seed() writes records whose rows the test chooses.
#include <QFile>

#include <memory>

#include "platform/codepage.h"
#include "platform/database.h"
#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"
#include "station/processing/fifteen_second_record.h"
#include "tests/support/station_fixture.h"

namespace testing_support {

class DayStation : public StationFixture {
 public:
  explicit DayStation(const QDateTime& now = zv::WallTime(2026, 12, 10, 12, 0, 0)) : StationFixture(now) {
    ostrel::Station& s = *station;
    s.Settings.ArchiveRoot = QStringLiteral("BASE\\");
    s.Times.NowTime = now;
    ostrel::ResetCurrentValues(s.CurrentValues);
    ok = ok && ostrel::MakeDayDir(s.Folders, s.Settings.ArchiveRoot, now);
    s.Database = std::make_unique<ostrel::DailyDatabaseStore>(s.Folders, s.Settings.ArchiveRoot, clock);
    ok = ok && s.Database->OpenDailyDatabase(now);
  }

  // Rows with the main meter in use everywhere and every value no data.
  static ostrel::FifteenSecondRows Rows() {
    ostrel::CurrentValuesRecord v{};
    ostrel::ResetCurrentValues(v);
    ostrel::MeterTables meters;
    meters.ActiveWindMeter = {1, 1};
    meters.ActiveMorMeter = {1, 1, 1};
    meters.ActiveCloudMeter = {1, 1, 1};
    return ostrel::MakeFifteenSecondRows(v, meters, 0);
  }
  bool Seed(const QDateTime& t, const ostrel::FifteenSecondRows& rows) {
    return station->Database->InsertRecordRows(t, rows.Wind, rows.CloudMorRvr, rows.Main);
  }

  // A day file's lines (cp1251, CR LF).
  QStringList DayFileLines(const QString& name, const QDateTime& day = {}) const {
    const QDateTime d = day.isValid() ? day : clock.Now();
    QFile f(station->Folders.FsPath(ostrel::DayFolder(station->Settings.ArchiveRoot, d.date()) + name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    QStringList lines = zv::FromCp1251(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  bool DayFileExists(const QString& name) const {
    return QFile::exists(
        station->Folders.FsPath(ostrel::DayFolder(station->Settings.ArchiveRoot, clock.Now().date()) + name));
  }

  // Every row of a table as "a|b|c" texts, read on a connection of its own.
  QStringList TableRows(const QString& table, const QString& columns = QStringLiteral("*")) const {
    zv::Database db;
    if (!db.Open(station->Database->DailyDatabase()->FilePath(), zv::Database::OpenMode::ReadOnly)) return {"<no file>"};
    const auto rows = db.Query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table));
    if (!rows) return {QStringLiteral("<error>")};
    QStringList out;
    for (const auto& r : rows->rows) {
      QStringList cells;
      for (const auto& v : r) cells << v.toString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
};

}  // namespace testing_support
