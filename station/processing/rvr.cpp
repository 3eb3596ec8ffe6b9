#include "station/processing/rvr.h"

#include <cmath>
#include <limits>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"
#include "station/processing/rvr_new.h"

namespace ostrel {

namespace {

// ln 20: the contrast threshold of the MOR (5 %) in Allard's law.
constexpr double kLn20 = 2.9957322735;

// The tables of the table method: entry k is the RVR at a MOR of (k + 1) x 100 m.
constexpr int16_t kT1[] = {75, 150, 250, 300, 450, 650, 750, 900};
constexpr int16_t kT2[] = {100, 200, 300, 400, 650, 800, 900, 1100, 1200, 1400, 1500, 1700};
constexpr int16_t kT3[] = {100,  200,  350,  550,  750,  900,  1100, 1300, 1500, 1700,
                           1900, 2100, 2300, 2600, 2800, 3100, 3300, 3600, 3900, 4200};
constexpr int16_t kT4[] = {100,  200,  300,  450,  650,  800,  900,  1100, 1200, 1300, 1500,
                           1600, 1800, 1900, 2100, 2200, 2400, 2600, 2700, 2900, 3100, 3200};
// The entry for 1700 m (2300) is lower than the one before it, as the table
// has always stood.
constexpr int16_t kT5[] = {125,  250,  350,  550,  700,  900,  1000, 1200, 1300, 1500, 1700,
                           1900, 2000, 2200, 2400, 2600, 2300, 2900, 3100, 3300, 3500, 3800};
constexpr int16_t kT6[] = {125,  250,  400,  600,  800,  1000, 1200, 1300, 1500, 1700, 1900,
                           2100, 2300, 2500, 2700, 2900, 3200, 3400, 3600, 3900, 4100, 4400};
constexpr int16_t kT7[] = {100, 200, 300, 400, 500, 600, 650};
constexpr int16_t kT8[] = {100,  200,  350,  450,  550,  700,  800,  900,  1100, 1200,
                           1300, 1500, 1600, 1700, 1900, 2000, 2200, 2300, 2500, 2600};
constexpr int16_t kT9[] = {125,  250,  400,  550,  700,  800,  1000, 1200, 1300, 1500,
                           1700, 1900, 2100, 2300, 2500, 2700, 2900, 3100, 3500, 3600};
constexpr int16_t kT10[] = {125,  250,  350,  500,  600,  750,  900,  1000, 1100, 1200, 1400,
                            1500, 1600, 1800, 1900, 2100, 2200, 2300, 2500, 2600, 2800, 2900};
constexpr int16_t kT11[] = {125,  250,  400,  550,  650,  800,  1000, 1100, 1300, 1400, 1600,
                            1700, 1900, 2100, 2200, 2400, 2600, 2700, 2900, 3100, 3200, 3400};
constexpr int16_t kT12[] = {125,  300,  450,  600,  750,  900,  1100, 1300, 1400, 1600, 1800,
                            2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400, 3600, 3800, 4000};
constexpr int16_t kT13[] = {250,  300,  350,  450,  550,  750,  800,  1000, 1100, 1200, 1200,
                            1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200};

struct RvrTable {
  const int16_t* entries = nullptr;
  int size = 0;
};
template <size_t N>
constexpr RvrTable TableOf(const int16_t (&t)[N]) {
  return {t, static_cast<int>(N)};
}

// The table of a time of day and stage, or none.
RvrTable TableFor(int16_t timeOfDay, int16_t stage) {
  if (timeOfDay == 1) {  // twilight, stages 1..6
    static constexpr RvrTable kTwilight[] = {TableOf(kT1), TableOf(kT2), TableOf(kT3),
                                             TableOf(kT7), TableOf(kT8), TableOf(kT9)};
    if (stage >= 1 && stage <= 6) return kTwilight[stage - 1];
  } else if (timeOfDay == 2) {  // night, stages 1..7
    static constexpr RvrTable kNight[] = {TableOf(kT4),  TableOf(kT5),  TableOf(kT6), TableOf(kT10),
                                          TableOf(kT11), TableOf(kT12), TableOf(kT13)};
    if (stage >= 1 && stage <= 7) return kNight[stage - 1];
  }
  return {};
}

// C(V) of the old method: the MOR itself, or "greater than 6000" from 6000 m.
double MorOrAbove6000(double v) { return v < 6000 ? v : -6000.0; }

}  // namespace

RvrConditions RvrConditionsOf(const Station& station) {
  RvrConditions c;
  c.OldMethod = station.Settings.RvrOldMethod;
  c.TimeOfDay = station.Daylight.TimeOfDay;
  c.LightsStage = station.Daylight.LightsStage;
  c.CourseIndex = station.RunwayEnd.CourseIndex;
  c.ThresholdIlluminanceOld = station.Daylight.ThresholdIlluminanceOld;
  c.LightsTableMor = &station.Daylight.LightsTableMor;
  c.LightsTableRvr = &station.Daylight.LightsTableRvr;
  c.NewTables = &station.MorRvr;
  c.EdgeLightIntensity = station.Settings.EdgeLightIntensity;
  c.CentrelineLightIntensity = station.Settings.CentrelineLightIntensity;
  return c;
}

float RvrFromMor(const Station& station, float mor) { return RvrFromMor(RvrConditionsOf(station), mor); }

float RvrFromMor(const RvrConditions& c, float mor) {
  if (!c.OldMethod) {
    if (c.LightsStage == 0) return static_cast<float>(zv::NoData);
    if (mor <= 2000) return ComputeRvrNew(c, mor);
    // Above 2000 m: greater than the RVR of 2000 m.
    const double r = RoundRvrDown(ComputeRvrNew(c, 2000.0F), 6000);
    return r > 0 ? zv::CSng(-r) : zv::CSng(r);
  }
  static const LightsTable kNoTable{};
  return RvrByOldMethod(mor, c.TimeOfDay, c.LightsStage, c.ThresholdIlluminanceOld,
                        c.LightsTableMor != nullptr ? *c.LightsTableMor : kNoTable,
                        c.LightsTableRvr != nullptr ? *c.LightsTableRvr : kNoTable);
}

float RvrByAllard(float mor, double thresholdIlluminance, float intensity) {
  if (mor < 20) return mor;
  if (!(thresholdIlluminance > 0) || !(intensity > 0)) return static_cast<float>(zv::NoData);
  const double c = std::log(2.0 / kLn20) + std::log(thresholdIlluminance / intensity) / 2 + std::log(double(mor));
  const double x = SolveLnEquation(c);
  if (!(x > 0)) return static_cast<float>(zv::NoData);
  return zv::CSng(2.0 * mor * x / kLn20);
}

float RvrByOldMethod(float mor, int16_t timeOfDay, int16_t stage, const std::array<double, 3>& et,
                     const LightsTable& tableMor, const LightsTable& tableRvr) {
  if (timeOfDay < 0 || timeOfDay > 2) return 0;  // bright day: no rule
  if (stage == 0) return static_cast<float>(zv::NoData);
  const double v = mor;
  const auto a = [&](float intensity) { return double(RvrByAllard(mor, et[timeOfDay], intensity)); };
  double r = 0;
  if (timeOfDay == 2) {  // night
    switch (stage) {
      case 1: r = v <= 170 ? a(500) : v <= 1960 ? a(1300) : -3200; break;
      case 2: r = v <= 150 ? a(500) : v < 200 ? 411.128 + 4.229 * (v - 150) : v <= 1970 ? a(3500) : -3700; break;
      case 3: r = v <= 120 ? a(750) : v < 170 ? 356.93 + 4.749 * (v - 120) : v <= 1980 ? a(10000) : -4300; break;
      case 4: r = v <= 90 ? a(250) : v <= 1920 ? a(500) : -2800; break;
      case 5: r = v <= 50 ? a(350) : v <= 1930 ? a(1500) : -3300; break;
      case 6: r = v <= 50 ? a(500) : v <= 1950 ? a(5000) : -3900; break;
      case 7: r = RvrFromMorByLights(mor, tableMor, tableRvr); break;
      default: r = 0; break;
    }
  } else if (timeOfDay == 1) {  // twilight
    switch (stage) {
      case 1: r = v <= 310 ? a(250) : v < 430 ? 370.846 + 1.771 * (v - 310) : v <= 850 ? a(1000) : MorOrAbove6000(v); break;
      case 2: r = v <= 250 ? a(500) : v < 340 ? 361.469 + 2.488 * (v - 250) : v <= 1690 ? a(3000) : MorOrAbove6000(v); break;
      case 3: r = v <= 200 ? a(1500) : v < 300 ? 362.54 + 2.62 * (v - 200) : v <= 1920 ? a(10000) : -2300; break;
      case 4: r = v <= 630 ? a(500) : MorOrAbove6000(v); break;
      case 5: r = v <= 100 ? a(1000) : v < 570 ? a(1500) : v <= 1190 ? a(1750) : MorOrAbove6000(v); break;
      case 6: r = v <= 40 ? a(1500) : v <= 1880 ? a(5000) : -2000; break;
      default: r = 0; break;
    }
  } else {  // day
    switch (stage) {
      case 1: r = v <= 80 ? a(500) : MorOrAbove6000(v); break;
      case 2: r = v <= 150 ? a(500) : MorOrAbove6000(v); break;
      case 3: r = v <= 240 ? a(1500) : v < 530 ? 252.444 + 1.171 * (v - 240) : v <= 700 ? a(10000) : MorOrAbove6000(v); break;
      case 4: r = v <= 150 ? a(750) : MorOrAbove6000(v); break;
      case 5: r = v <= 240 ? a(1500) : MorOrAbove6000(v); break;
      case 6: r = v <= 430 ? a(5000) : MorOrAbove6000(v); break;
      default: r = 0; break;
    }
  }
  return zv::CSng(r);
}

int32_t InterpolateLinear(int32_t x1, int32_t x2, int32_t y1, int32_t y2, float x) {
  if (x1 == x2) return y2;
  return zv::CLng(y2 + (double(x) - x2) * (double(y2) - y1) / (double(x2) - x1));
}

int32_t RvrFromMorByLights(float mor, const LightsTable& tableMor, const LightsTable& tableRvr) {
  if (mor > 2000) return zv::RvrAbove2200;
  int i = 0;
  while (i < kLightsTableSize && tableMor[i] < mor) ++i;
  int32_t r = 0;
  if (i == 0) {
    // The line through (0, 100) and (75, 250).
    r = zv::CLng(100 + 2.0 * mor);
  } else if (i == kLightsTableSize) {
    // A table that does not reach the MOR (the station's table ends at
    // 2000 m, so only a foreign table): its last RVR.
    r = tableRvr[kLightsTableSize - 1];
  } else {
    r = InterpolateLinear(tableMor[i - 1], tableMor[i], tableRvr[i - 1], tableRvr[i], mor);
  }
  if (r > 0 && r < 200) return zv::RvrBelow200;
  return r;
}

std::optional<double> RvrFromTables(float& mor, int16_t timeOfDay, int16_t stage) {
  mor = zv::CSng(std::floor(double(mor) / 50) * 50);
  const int32_t v = zv::CLng(mor);
  const int32_t k = v / 100 - 1;  // integer division, toward zero
  const int32_t q = v % 100;      // 0 or 50
  if (k < 0) return stage == 7 ? double(zv::RvrBelow200) : 0.0;
  if (timeOfDay >= 0 && timeOfDay <= 2 && stage == 0) return double(zv::NoData);
  const RvrTable t = TableFor(timeOfDay, stage);
  if (t.entries == nullptr) return std::nullopt;
  const int n = t.size;
  if (k < n - 1) return t.entries[k] + (double(t.entries[k + 1]) - t.entries[k]) * q / 100;
  if (k == n - 1) return double(t.entries[k]);
  return double(mor);  // beyond the table: the MOR itself
}

double RoundRvrDown(double rvr, double upTo) {
  if (rvr < 400) return std::floor(rvr / 25) * 25;
  if (rvr < 800) return std::floor(rvr / 50) * 50;
  if (rvr <= upTo) return std::floor(rvr / 100) * 100;
  return rvr;
}

}  // namespace ostrel
