#include <gtest/gtest.h>

#include <QFile>

#include "platform/codepage.h"
#include "station/model/archive_folders.h"
#include "station/processing/ten_minute_values.h"
#include "tests/support/station_fixture.h"

namespace {

// One line of ten-minute MOR means a minute to "mdvSr10min.DAT", whatever the
// raw-log switch says: the minute's time, ";" and the trimmed texts of the
// points 1, 0 and 2.
TEST(TenMinuteMorFile, MeansOfPoints1Then0Then2) {
  testing_support::StationFixture f;
  ostrel::Station& s = *f.station;
  s.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
  s.Times.NowTime = f.clock.Now();
  ASSERT_TRUE(ostrel::MakeDayDir(s.Folders, s.Settings.ArchiveRoot, f.clock.Now()));
  s.RawLogs.WriteDatFiles = false;
  ostrel::LogMorTenMinuteMeans(
      s, zv::WallTime(2026, 12, 10, 9, 1, 0),
      {QStringLiteral(" 1500;1600;  "), QStringLiteral("  800;900;"), QStringLiteral("2000;2100;     ")});
  QFile file(s.Folders.FsPath(ostrel::DayFolder(s.Settings.ArchiveRoot, f.clock.Now().date()) +
                              QStringLiteral("mdvSr10min.DAT")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(zv::FromCp1251(file.readAll()), QStringLiteral("09:01:00;800;900;1500;1600;2000;2100;\r\n"));
}

}  // namespace
