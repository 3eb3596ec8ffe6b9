/*
 * Builds the new-method RVR from MOR, using threshold illuminance and light intensities scaled by
 * brightness step. FillRvrNewTables, called through InitRvrNew, fills MorAtRvr200 and MorAtRvr550
 * for each runway end, time of day and step. These hold the MOR at which the RVR reaches 200 m and
 * 550 m. ComputeRvrNew compares a MOR with the two table entries to pick its branch: the Allard
 * formula for the low or high side, exactly 200 m, or a linear blend in between. The tables must
 * be filled before ComputeRvrNew is called.
 */
#include "station/processing/rvr_new.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// ln 20, computed: the MOR's contrast threshold of 5 %.
const double kLn20Exact = std::log(20.0);

// The factor of brightness step 1, 2, 3.
double StepFactor(int16_t step) {
  // Step 0, or any other value, gives a factor of 0.
  switch (step) {
    case 1: return 0.1;
    case 2: return 0.3;
    case 3: return 1.0;
    default: return 0.0;
  }
}

}  // namespace

double MorForRvrPoint(double rvr, double et, float edge, float centre, int16_t step) {
  double v = 0;
  // With step 0, `v` stays 0 and the result is floor(0) + 1 = 1 m.
  if (step != 0) {
    const double k = StepFactor(step);
    double intensity = 0;
    if (rvr <= 200) {
      // The centre-line lights decide; without them the edge lights at half
      // intensity.
      intensity = centre > 0 ? double(centre) * k : double(edge) * k / 2;
    } else {
      intensity = double(edge) * k;
    }
    // Solves the Allard relation for MOR: MOR = -ln 20 · R / ln(R² · Et / I).
    const double denominator = std::log(rvr * rvr * et / intensity);
    // Where the logarithm is 0 (or has no finite value) the lights add
    // nothing: the RVR point is reached at a MOR equal to it.
    if (!(intensity > 0) || !std::isfinite(denominator) || denominator == 0) return rvr;
    v = -kLn20Exact * rvr / denominator;
  }
  // A result within 0..rvr is taken down to whole metres and raised by 1; for example, 123.4 gives
  // 124. Any other result gives `rvr`.
  if (v >= 0 && v <= rvr) return std::floor(v) + 1;
  return rvr;
}

float IntensityAtStep(float intensity, int16_t step) {
  switch (step) {
    case 1: return zv::CSng(intensity * 0.1);
    case 2: return zv::CSng(intensity * 0.3);
    case 3: return intensity;
    default: return 0;
  }
}

void FillRvrNewTables(MorRvrProcessing& tables, const std::array<float, 2>& edge,
                      const std::array<float, 2>& centre) {
  // The illuminance is copied first, because the loop reads it for each time of day.
  tables.ThresholdIlluminance = kThresholdIlluminanceNew;
  for (int e = 0; e <= 1; ++e) {
    // Covers 2 ends × 4 times of day × 4 steps, giving 32 entries per table.
    for (int t = 0; t <= 3; ++t) {
      for (int16_t s = 0; s <= 3; ++s) {
        const double et = tables.ThresholdIlluminance[t];
        const int i = RvrNewIndex(e, t, s);
        tables.MorAtRvr200[i] = zv::CInt(MorForRvrPoint(200, et, edge[e], centre[e], s));
        tables.MorAtRvr550[i] = zv::CInt(MorForRvrPoint(550, et, edge[e], centre[e], s));
      }
    }
  }
}

RvrNewWindow InitRvrNew(Station& station) {
  FillRvrNewTables(station.MorRvr, station.Settings.EdgeLightIntensity, station.Settings.CentrelineLightIntensity);
  // The manual time-of-day control is shown only while TimeOfDayCalc is 0 or less.
  return {.ShowManualTimeOfDayNew = station.Settings.TimeOfDayCalc <= 0};
}

float ComputeRvrNew(const RvrConditions& c, float mor) {
  const int e = c.CourseIndex;
  const int t = c.TimeOfDay;
  const int16_t s = c.LightsStage;
  // Step 0 (lights off) and any index out of range give no data.
  if (c.NewTables == nullptr || e < 0 || e > 1 || t < 0 || t > 3 || s < 1 || s > 3) {
    return static_cast<float>(zv::NoData);
  }
  const MorRvrProcessing& tables = *c.NewTables;
  const int i = RvrNewIndex(e, t, s);
  const double m200 = tables.MorAtRvr200[i];
  const double m550 = tables.MorAtRvr550[i];
  const double et = tables.ThresholdIlluminance[t];
  const float edge = c.EdgeLightIntensity[e];
  const float centre = c.CentrelineLightIntensity[e];
  const double v = mor;
  double rvr = 0;
  if (v < m200) {
    if (centre > 0) {
      rvr = RvrByAllard(mor, et, IntensityAtStep(centre, s));
    } else {
      // Only the half-edge case turns an RVR under 200 into the below-200 code.
      rvr = RvrByAllard(mor, et, IntensityAtStep(zv::CSng(edge * 0.5), s));
      if (rvr < 200) rvr = zv::RvrBelow200;
    }
  } else if (v == m200) {
    rvr = 200;
  } else if (v >= m550) {
    rvr = RvrByAllard(mor, et, IntensityAtStep(edge, s));
  } else {
    // For example, m200 100, m550 300 and a MOR of 200 give f 0.5 and an RVR of 375.
    const double f = (v - m200) / (m550 - m200);
    rvr = (1 - f) * 200 + f * 550;
  }
  // The RVR is never below the MOR.
  if (rvr != zv::RvrBelow200 && rvr < v) rvr = v;
  return zv::CSng(rvr);
}

double MorFromSingleLight(double distance, double et) {
  // The single light is taken at intensity 100. A logarithm of 0, or one with no finite value,
  // gives the distance itself.
  const double denominator = std::log(distance * distance * et / 100);
  if (!std::isfinite(denominator) || denominator == 0) return distance;
  double m = -kLn20Exact * distance / denominator;
  // The MOR is clamped to 0..distance.
  if (m > distance || m < 0) m = distance;
  return m == 0 ? 0.0 : m;  // never -0
}

}  // namespace ostrel
