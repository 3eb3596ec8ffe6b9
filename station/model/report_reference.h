#pragma once
// The report references: the values of the last composed report of each
// family, against which the SPECI and SPECIAL criteria are measured.
//   LastMetarRef      the last composed METAR or SPECI
//   LastMetReportRef  the last composed MET REPORT or SPECIAL
//   SentMetarRef      the copy of LastMetarRef taken when a METAR or SPECI is sent
// A field holds -1000 (no data) while it is missing.
#include <cstdint>

namespace ostrel {

class Station;

struct ReportReference {
  float MeanSpeed = -1000.0F;     // mean wind speed of the runway end in use, m/s
  float MaxSpeed = -1000.0F;      // maximum wind speed, m/s
  float CrosswindMax = -1000.0F;  // MET REPORT: maximum crosswind component (signed), m/s
  int16_t Direction = -1000;      // mean wind direction, degrees
  int16_t Visibility = -1000;     // m or value code
  int16_t RunwayVisibility = -1000;
  int16_t Rvr = -1000;
  int16_t CloudBase = -1000;
  int16_t CeilingFlag = 0;        // copy of CeilingPresent, 0 or -1

  friend bool operator==(const ReportReference&, const ReportReference&) = default;
};

struct ReportReferences {
  ReportReference LastMetarRef;
  ReportReference LastMetReportRef;
  ReportReference SentMetarRef;
  // Ten-minute mean wind direction when the last METAR or SPECI was sent;
  // -99 for none.
  int16_t SentMetarWindDir = -99;

  friend bool operator==(const ReportReferences&, const ReportReferences&) = default;
};

// Every field of LastMetarRef, respectively LastMetReportRef, to "missing".
void ResetMetarReference(Station& station);
void ResetMetReportReference(Station& station);

}  // namespace ostrel
