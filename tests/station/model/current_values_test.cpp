/*
 * Checks the current-values model: how its two-index arrays map onto flat indexes, what a
 * value-initialised record and a reset record hold, and how a wall time picks a slot in the
 * 180-slot minute ring that stores whole records.
 */
#include "station/model/current_values.h"

#include "common/value_codes.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ostrel::CurrentValuesRecord;

TEST(CurrentValues, IndexSchemesRunTheFirstIndexFastest) {
  // [point 0..2, meter 1..2]: (0,1) (1,1) (2,1) (0,2) (1,2) (2,2).
  const int pm[][2] = {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  // Index is point + 3 × (meter - 1): (2,1) gives 2, (0,2) gives 3.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ostrel::PointMeterIndex(pm[i][0], pm[i][1]), i);
  // [end 1..2, meter 1..2]: (1,1) (2,1) (1,2) (2,2).
  const int em[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  // Index is (end - 1) + 2 × (meter - 1): (2,1) gives 1, (1,2) gives 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ostrel::EndMeterIndex(em[i][0], em[i][1]), i);
  // Upper layers are numbered from 2, so layer 2 takes index 0 and layer 3 index 1.
  EXPECT_EQ(ostrel::UpperLayerIndex(2), 0);
  EXPECT_EQ(ostrel::UpperLayerIndex(3), 1);
}

// Before any reset every number is 0 and every fixed-width code holds code-0 characters at its
// full width.
TEST(CurrentValues, NewRecordIsZeroWithCode0TextsAndResetMarksTheMeasuredValuesMissing) {
  CurrentValuesRecord v{};
  EXPECT_EQ(v.Mor[3], 0);
  EXPECT_EQ(v.AirTemperature, 0.0f);
  EXPECT_EQ(v.RunwayStateCode.ToString(), QString(6, QChar(0)));
  EXPECT_EQ(v.WeatherCode.ToString(), QString(18, QChar(0)));
  EXPECT_EQ(v.CloudAmountUpper[1].ToString(), QString(6, QChar(0)));

  ostrel::ResetCurrentValues(v);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v.Mor[i], zv::NoData);
    EXPECT_EQ(v.Rvr[i], zv::NoData);
    EXPECT_EQ(v.CloudSample[i], zv::NoData);
  }
  for (int i = 0; i < 4; ++i) {
    // Wind speeds, crosswind means and the one-minute direction are marked missing with -1000.0,
    // while the two-minute direction, MOR, RVR and cloud values use zv::NoData.
    EXPECT_EQ(v.WindMax2m[i], -1000.0f);
    EXPECT_EQ(v.CrossMean2m[i], -1000.0f);
    EXPECT_EQ(v.WindSpeed2m[i], -1000.0f);
    EXPECT_EQ(v.WindDir2m[i], zv::NoData);
    // Not measured before their first computation either.
    EXPECT_EQ(v.WindSpeed1m[i], -1000.0f);
    EXPECT_EQ(v.WindDir1m[i], -1000.0f);
    EXPECT_EQ(v.CloudBase[i], zv::NoData);
    // Left for their writers.
    EXPECT_EQ(v.CrossMax2m[i], 0.0f);
    EXPECT_EQ(v.WindDirMax2m[i], 0);
  }
  EXPECT_EQ(v.ManualMor, zv::NoData);
  EXPECT_EQ(v.ManualRvr, zv::NoData);
  EXPECT_EQ(v.RelHumidity, zv::NoData);
  for (float f : {v.StationPressure, v.QfeHpa1, v.QfeHpa2, v.QnhHpa, v.AirTemperature, v.DewPoint}) {
    EXPECT_EQ(f, -1000.0f);
  }
  // Reset fills the weather code with blanks but leaves the runway state code at code-0
  // characters.
  EXPECT_EQ(v.WeatherCode.ToString(), QString(18, QChar(' ')));
  EXPECT_EQ(v.RunwayStateCode.ToString(), QString(6, QChar(0)));
  EXPECT_EQ(v.ManualCloudBase[0], 0);
  EXPECT_EQ(v.SingleLightDistance, 0);
  EXPECT_EQ(v.CloudHeightUpper[0], 0.0f);
}

TEST(CurrentValues, MinuteSlotIsMinuteOfTheThreeHourPeriod) {
  // Periods start at hours divisible by 3: 14:07:30 is 2 h 7 min after 12:00, so slot 127;
  // 02:59:59 gives 179, the last slot.
  EXPECT_EQ(ostrel::MinuteSlotOf(zv::WallTime(2026, 3, 1, 14, 7, 30)), 127);
  EXPECT_EQ(ostrel::MinuteSlotOf(zv::WallTime(2026, 3, 1, 15, 0, 0)), 0);
  EXPECT_EQ(ostrel::MinuteSlotOf(zv::WallTime(2026, 3, 1, 2, 59, 59)), 179);
  EXPECT_EQ(ostrel::MinuteSlotOf(zv::WallTime(2026, 3, 1, 21, 0, 0)), 0);

  // The ring holds a whole record per slot; a copy keeps every field.
  auto ring = std::make_unique<ostrel::MinuteRingRecords>();
  // One slot for each minute of three hours: 3 × 60 = 180.
  EXPECT_EQ(ring->size(), 180u);
  CurrentValuesRecord v{};
  ostrel::ResetCurrentValues(v);
  v.CloudAmount1 = QStringLiteral("SKC");
  (*ring)[127] = v;
  EXPECT_EQ((*ring)[127], v);
  // CloudAmount1 is six characters wide, so "SKC" reads back with three trailing blanks.
  EXPECT_EQ((*ring)[127].CloudAmount1.ToString(), QStringLiteral("SKC   "));
  // The neighbouring slot is still a default record: writing one slot changes no other.
  EXPECT_EQ((*ring)[126], CurrentValuesRecord{});
}

}  // namespace
