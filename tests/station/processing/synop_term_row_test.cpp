// The SYNOP's snapshot reads the record of its term from the day database:
// the touchdown point of the runway end in use, the main meter's row first,
// nothing when the term has no record.
#include <gtest/gtest.h>

#include "station/model/report_inputs.h"
#include "tests/station/processing/day_station.h"

namespace {

using testing_support::DayStation;
using zv::WallTime;

// Records with every point's main and reserve rows set apart by their values:
// NGO = 100 x point + meter, MDV = 1000 x point + meter.
ostrel::FifteenSecondRows TermRows() {
  ostrel::FifteenSecondRows rows = DayStation::Rows();
  for (ostrel::NgoMdvRvrRow& r : rows.CloudMorRvr) {
    r.NGO = 100 * r.Kurs + r.MainRes;
    r.MDV = 1000 * r.Kurs + r.MainRes;
  }
  return rows;
}

TEST(SynopTermRow, TheTouchdownPointOfTheEndInUseMainMeterFirst) {
  DayStation d(WallTime(2026, 12, 10, 10, 47, 0));
  ASSERT_TRUE(d.ok);
  ASSERT_TRUE(d.Seed(WallTime(2026, 12, 10, 8, 59, 45), TermRows()));
  ASSERT_TRUE(d.Seed(WallTime(2026, 12, 10, 9, 0, 0), TermRows()));
  ASSERT_TRUE(d.Seed(WallTime(2026, 12, 10, 9, 0, 15), TermRows()));
  ostrel::Station& s = *d.station;
  s.Settings.StationIndex = QStringLiteral("99000");

  for (const int16_t course : {0, 1}) {
    s.RunwayEnd.CourseIndex = course;
    const ostrel::SynopInputs in = ostrel::SynopInputsOf(s, WallTime(2026, 12, 10, 10, 47, 0));
    ASSERT_TRUE(in.TermRow) << course;
    EXPECT_EQ(in.TermRow->CloudBase, 100.0F * (course + 1) + 1) << course;  // Kurs = end + 1, main meter
    EXPECT_EQ(in.TermRow->Mor, 1000.0F * (course + 1) + 1) << course;
    EXPECT_EQ(in.StationIndex, QStringLiteral("99000"));
  }
}

TEST(SynopTermRow, NoRecordAtTheTermOrNoDayDatabase) {
  DayStation d(WallTime(2026, 12, 10, 13, 30, 0));
  ASSERT_TRUE(d.ok);
  ASSERT_TRUE(d.Seed(WallTime(2026, 12, 10, 12, 0, 15), TermRows()));  // not at the term itself
  EXPECT_FALSE(ostrel::SynopInputsOf(*d.station, WallTime(2026, 12, 10, 13, 30, 0)).TermRow);
  // A day without a database.
  EXPECT_FALSE(ostrel::SynopInputsOf(*d.station, WallTime(2026, 12, 9, 13, 30, 0)).TermRow);
  // No store at all.
  d.station->Database.reset();
  EXPECT_FALSE(ostrel::SynopInputsOf(*d.station, WallTime(2026, 12, 10, 13, 30, 0)).TermRow);
}

TEST(SynopTermRow, TermsOfTheDay) {
  EXPECT_EQ(ostrel::SynopTerm(WallTime(2026, 12, 10, 2, 59, 59)), WallTime(2026, 12, 10, 0, 0, 0));
  EXPECT_EQ(ostrel::SynopTerm(WallTime(2026, 12, 10, 3, 0, 0)), WallTime(2026, 12, 10, 3, 0, 0));
  EXPECT_EQ(ostrel::SynopTerm(WallTime(2026, 12, 10, 23, 59, 0)), WallTime(2026, 12, 10, 21, 0, 0));
}

}  // namespace
