#pragma once
// The SPECI and SPECIAL checks, run each minute while SpeciWatch holds.

namespace ostrel {

class Station;

// Compares the current values with the last METAR (SPECI criteria) and
// proposes a SPECI when one is met.
void CheckSpeciProposal(Station& station);
// Compares the current values with the last MET REPORT (SPECIAL thresholds
// of the day or night set) and proposes a SPECIAL when one is crossed.
void ProvSPECIAL(Station& station);

}  // namespace ostrel
