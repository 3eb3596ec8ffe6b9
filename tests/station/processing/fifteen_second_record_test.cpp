// The fifteen-second record: the eleven rows from the current values, their
// rounding, flags and texts, one time for the record, and Ogon.DAT.
#include "station/processing/fifteen_second_record.h"

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "tests/station/processing/day_station.h"

namespace {

using ostrel::EndMeterIndex;
using ostrel::PointMeterIndex;
using testing_support::DayStation;
using zv::WallTime;

// Wind columns keep two decimals; temperature, dew point and QNH keep one; upper cloud heights
// keep whole metres. The third argument, 1, makes NGO_Ruch take ManualCloudBase[1].
TEST(FifteenSecondRows, RoundsEachColumnAsItKeepsIt) {
  ostrel::CurrentValuesRecord v{};
  ostrel::ResetCurrentValues(v);
  v.WindSpeed2m[EndMeterIndex(1, 1)] = 5.678F;
  v.WindSpeed1m[EndMeterIndex(1, 1)] = 5.005F;
  v.WindDir1m[EndMeterIndex(1, 1)] = 123;
  v.WindDir2m[EndMeterIndex(1, 1)] = 271;
  v.CrossMean2m[EndMeterIndex(1, 1)] = -2.255F;
  v.AirTemperature = 12.34F;
  v.DewPoint = -0.05F;
  v.RelHumidity = 87;
  v.QnhHpa = 1013.25F;
  v.CloudHeightUpper[ostrel::UpperLayerIndex(2)] = 512.6F;
  v.CloudHeightUpper[ostrel::UpperLayerIndex(3)] = 2400;
  v.CloudBase[EndMeterIndex(1, 1)] = 300;
  v.CloudBase[EndMeterIndex(2, 2)] = -1001;
  v.CloudSample[PointMeterIndex(0, 1)] = 250;
  v.Mor[PointMeterIndex(1, 1)] = 1500;
  v.Rvr[PointMeterIndex(1, 1)] = 1100;
  v.ManualCloudBase = {120, 240};
  v.CloudAmount1 = QStringLiteral("SKC");
  ostrel::MeterTables meters;
  meters.ActiveWindMeter = {1, 0};      // no wind meter in use at runway end 2
  meters.ActiveMorMeter = {0, 2, 1};
  meters.ActiveCloudMeter = {1, 1, 2};

  const ostrel::FifteenSecondRows rows = ostrel::MakeFifteenSecondRows(v, meters, 1);
  const ostrel::VeterZnacheniyaRow& w = rows.Wind[0];
  EXPECT_EQ(w.Kurs, 1);
  EXPECT_EQ(w.MainRes, 1);
  EXPECT_DOUBLE_EQ(w.Vsr2m, 5.68);
  EXPECT_DOUBLE_EQ(w.Vsr1m, 5.01);  // the Single 5.005 is 5.005000114...: up
  EXPECT_DOUBLE_EQ(w.Fsr1m, 123);
  EXPECT_EQ(w.Fsr2m, 271);
  EXPECT_DOUBLE_EQ(w.vp2m, -2.26);  // halves away from zero on the decimal text
  // Never set, so it keeps the -1000 that ResetCurrentValues gives.
  EXPECT_DOUBLE_EQ(w.Vmax2m, -1000);
  EXPECT_EQ(w.IsActive, 1);
  // Order (1,1), (1,2), (2,1), (2,2); an end or meter not in use has flag 0
  // and the values its fields hold.
  const int order[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  // ActiveWindMeter {1, 0} marks only end 1, slot 1 as in use, so rows 1 to 3 carry flag 0.
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(rows.Wind[n].Kurs, order[n][0]);
    EXPECT_EQ(rows.Wind[n].MainRes, order[n][1]);
    if (n > 0) {
      EXPECT_EQ(rows.Wind[n].IsActive, 0) << n;
    }
  }
  EXPECT_DOUBLE_EQ(rows.Wind[3].Vsr2m, -1000);
  EXPECT_EQ(rows.Wind[3].Fsr2m, -1000);
  EXPECT_DOUBLE_EQ(rows.Wind[3].vpmax2m, 0);  // never written

  // Points (0,1), (0,2), (1,1), (1,2), (2,1), (2,2).
  struct Cloud {
    // IsActiveNGO follows ActiveCloudMeter {1, 1, 2} per point; IsActiveMDV follows ActiveMorMeter
    // {0, 2, 1}: none at point 0, slot 2 at point 1, slot 1 at point 2.
    int kurs, mainRes, ngo, mdv, rvr, activeNgo, activeMdv;
  } want[] = {{0, 1, -1000, -1000, -1000, 1, 0}, {0, 2, -1000, -1000, -1000, 0, 0},
              // A 2-minute cloud base never computed is no data.
              {1, 1, 300, 1500, 1100, 1, 0},     {1, 2, -1000, -1000, -1000, 0, 1},
              {2, 1, -1000, -1000, -1000, 0, 1}, {2, 2, -1001, -1000, -1000, 1, 0}};
  // Point 0, slot 1 stays -1000 although its CloudSample is 250: NGO is the 2-minute CloudBase,
  // not the raw sample.
  for (int n = 0; n < 6; ++n) {
    const ostrel::NgoMdvRvrRow& r = rows.CloudMorRvr[n];
    SCOPED_TRACE(n);
    EXPECT_EQ(r.Kurs, want[n].kurs);
    EXPECT_EQ(r.MainRes, want[n].mainRes);
    EXPECT_EQ(r.NGO, want[n].ngo);
    EXPECT_EQ(r.MDV, want[n].mdv);
    EXPECT_EQ(r.RVR, want[n].rvr);
    EXPECT_EQ(r.IsActiveNGO, want[n].activeNgo);
    EXPECT_EQ(r.IsActiveMDV, want[n].activeMdv);
  }

  const ostrel::OsnZnacheniyaRow& m = rows.Main;
  EXPECT_EQ(m.NGO_Ruch, 240);  // the runway end in use
  EXPECT_EQ(m.MDV_Ruch, -1000);
  // 12.34 becomes 12.3, -0.05 becomes -0.1 (away from zero), 1013.25 becomes 1013.3, and the upper
  // height 512.6 becomes 513.
  EXPECT_DOUBLE_EQ(m.Tv, 12.3);
  EXPECT_DOUBLE_EQ(m.DPC, -0.1);
  EXPECT_EQ(m.Vv, 87);
  EXPECT_DOUBLE_EQ(m.QNH, 1013.3);
  EXPECT_DOUBLE_EQ(m.PAtm, -1000);
  EXPECT_DOUBLE_EQ(m.NGO2, 513);
  EXPECT_DOUBLE_EQ(m.NGO3, 2400);
  // The cloud amount is padded to six characters; the empty weather code becomes eighteen spaces.
  EXPECT_EQ(m.KodObl, QStringLiteral("SKC   "));
  EXPECT_EQ(m.yavl, QString(18, QLatin1Char(' ')));
  // The manual wind fields are never set from these values and stay -1000.
  for (double manual : {m.V_Ruch, m.F_Ruch, m.Vmax_Ruch, m.vp_Ruch, m.vprod_Ruch}) EXPECT_DOUBLE_EQ(manual, -1000);
}

// One call writes four wind rows, six cloud, MOR and RVR rows and one main row, all with the same
// Vremya; texts with quotes and semicolons come back unchanged.
TEST(FifteenSecondRecord, ElevenRowsWithOneTimeAndTextsStoredIntact) {
  DayStation d(WallTime(2026, 12, 10, 12, 0, 15));
  // ok is false if the day folder or the daily database could not be made.
  ASSERT_TRUE(d.ok);
  ostrel::Station& s = *d.station;
  s.Meters.ActiveWindMeter = {1, 1};
  s.CurrentValues.WeatherCode = QStringLiteral("RA';DROP TABLE x");
  s.CurrentValues.CloudAmount1 = QStringLiteral("BKN\"1");
  s.CurrentValues.AirTemperature = -3.25F;
  ostrel::InsertData15SecToDB(s);
  // With both ends' main wind meters in use, the rows for slot 1 of each end are flagged active.
  EXPECT_EQ(d.TableRows(QStringLiteral("VeterZnacheniya"), QStringLiteral("Vremya,Kurs,MainRes,IsActive")),
            (QStringList{"2026-12-10 12:00:15|1|1|1", "2026-12-10 12:00:15|1|2|0", "2026-12-10 12:00:15|2|1|1",
                         "2026-12-10 12:00:15|2|2|0"}));
  EXPECT_EQ(d.TableRows(QStringLiteral("NGO_MDV_RVR"), QStringLiteral("DISTINCT Vremya")),
            QStringList{"2026-12-10 12:00:15"});
  EXPECT_EQ(d.TableRows(QStringLiteral("NGO_MDV_RVR")).size(), 6);
  // -3.25 is stored as -3.3, rounding away from zero; KodObl is still padded to six characters.
  EXPECT_EQ(d.TableRows(QStringLiteral("OsnZnacheniya"), QStringLiteral("Vremya,Tv,KodObl,yavl,PAtm")),
            QStringList{"2026-12-10 12:00:15|-3.3|BKN\"1 |RA';DROP TABLE x  |-1000"});

  // The record of a missed second 0, stamped with its minute.
  ostrel::InsertData15SecToDB(s, WallTime(2026, 12, 10, 12, 1, 0));
  // The second argument replaces NowTime as the record's timestamp.
  EXPECT_EQ(d.TableRows(QStringLiteral("OsnZnacheniya"), QStringLiteral("Vremya")),
            (QStringList{"2026-12-10 12:00:15", "2026-12-10 12:01:00"}));
}

TEST(FifteenSecondRecord, ARefusedRecordIsTracedAndTheStationGoesOn) {
  DayStation d;
  ASSERT_TRUE(d.ok);
  ostrel::Station& s = *d.station;
  // With no open database the call must not stop the station; after Flush, the reason ends the
  // last line of the day folder's test.csv.
  s.Database->ReleaseDailyDatabase();
  ostrel::InsertData15SecToDB(s);
  s.Trace.Flush();
  const QStringList trace = d.DayFileLines(QStringLiteral("test.csv"));
  ASSERT_FALSE(trace.isEmpty());
  EXPECT_TRUE(trace.last().endsWith(QStringLiteral("the daily database is not open")));
}

// Ogon.DAT gets a line "hh:mm:ss distance" only under the new method and only for a nonzero
// distance.
TEST(FifteenSecondRecord, OgonDatGetsTheSingleLightDistanceWithTheNewMethodOnly) {
  DayStation d(WallTime(2026, 12, 10, 21, 5, 30));
  ASSERT_TRUE(d.ok);
  ostrel::Station& s = *d.station;
  s.Settings.RvrOldMethod = true;
  s.CurrentValues.SingleLightDistance = 800;
  ostrel::InsertData15SecToDB(s);
  EXPECT_FALSE(d.DayFileExists(QStringLiteral("Ogon.DAT")));
  s.Settings.RvrOldMethod = false;
  s.CurrentValues.SingleLightDistance = 0;
  ostrel::InsertData15SecToDB(s);
  EXPECT_FALSE(d.DayFileExists(QStringLiteral("Ogon.DAT")));
  s.CurrentValues.SingleLightDistance = 800;
  ostrel::InsertData15SecToDB(s);
  s.Times.NowTime = WallTime(2026, 12, 10, 21, 5, 45);
  s.CurrentValues.SingleLightDistance = 650;
  ostrel::InsertData15SecToDB(s);
  // Both records are present in order, so the file is appended to, not rewritten.
  EXPECT_EQ(d.DayFileLines(QStringLiteral("Ogon.DAT")), (QStringList{"21:05:30 800", "21:05:45 650"}));
}

}  // namespace
