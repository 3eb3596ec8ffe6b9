#pragma once
// Day databases with records chosen by the test: the station's day database
// store on the fixture's folder (archive "BASE\"), and records written as the
// fifteen-second record writes them (InsertRecordRows), so the readers see
// what the workstation stores.
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <memory>

#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"
#include "station/model/station.h"
#include "station/processing/fifteen_second_record.h"
#include "tests/support/station_fixture.h"

namespace testing_support {

// A record of no data: every value -1000 (texts blank), the main meters in
// use everywhere.
inline ostrel::FifteenSecondRows NoDataRecord() {
  ostrel::FifteenSecondRows r;
  for (int e = 1; e <= 2; ++e) {
    for (int m = 1; m <= 2; ++m) {
      ostrel::VeterZnacheniyaRow& w = r.Wind[static_cast<size_t>((e - 1) * 2 + (m - 1))];
      w = {e, m, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, m == 1 ? 1 : 0};
    }
  }
  for (int p = 0; p <= 2; ++p) {
    for (int m = 1; m <= 2; ++m) {
      r.CloudMorRvr[static_cast<size_t>(p * 2 + (m - 1))] = {p, m, -1000, -1000, -1000, m == 1 ? 1 : 0, m == 1 ? 1 : 0};
    }
  }
  ostrel::OsnZnacheniyaRow& o = r.Main;
  o = {-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
       QStringLiteral("      "), QString(18, QLatin1Char(' ')), QStringLiteral("      "), QStringLiteral("      "),
       0, 0};
  return r;
}

// The rows of point `p` 0..2 and meter `m` 1..2, of runway end `e` 1..2 and
// meter `m` in a record.
inline ostrel::NgoMdvRvrRow& PointRow(ostrel::FifteenSecondRows& r, int p, int m) {
  return r.CloudMorRvr[static_cast<size_t>(p * 2 + (m - 1))];
}
inline ostrel::VeterZnacheniyaRow& WindRow(ostrel::FifteenSecondRows& r, int e, int m) {
  return r.Wind[static_cast<size_t>((e - 1) * 2 + (m - 1))];
}

// The station's day database of `day`, open as the workstation opens it.
class SeededDay {
 public:
  SeededDay(StationFixture& fixture, const QDateTime& day) : station_(*fixture.station) {
    station_.Settings.ArchiveRoot = QStringLiteral("BASE\\");
    station_.Database = std::make_unique<ostrel::DailyDatabaseStore>(station_.Folders, station_.Settings.ArchiveRoot,
                                                                      station_.Clock, &station_.Files);
    ok = ostrel::MakeDayDir(station_.Folders, station_.Settings.ArchiveRoot, day) &&
         station_.Database->OpenDailyDatabase(day);
  }
  // Writes one record stamped `t`.
  bool Add(const QDateTime& t, const ostrel::FifteenSecondRows& rows) {
    return station_.Database->InsertRecordRows(t, rows.Wind, rows.CloudMorRvr, rows.Main);
  }
  // The file-system path of the day database of `day` (whether or not it exists).
  QString FileOf(const QDateTime& day) const { return station_.Database->DayDatabaseFile(day); }
  // Makes the day folder of `day` and puts `content` there as its day database.
  bool PutFile(const QDateTime& day, const QByteArray& content) {
    if (!ostrel::MakeDayDir(station_.Folders, station_.Settings.ArchiveRoot, day)) return false;
    QFile file(FileOf(day));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
  }

  bool ok = false;

 private:
  ostrel::Station& station_;
};

}  // namespace testing_support
