#pragma once
// The data link as the main cycle runs it: the snapshot of what the frame
// carries and the parts of the station the exchange works with, taken from
// the station (station/reports/workstation_link.h does the work).
#include "station/reports/workstation_link.h"

namespace ostrel {

class Station;

// What the data frame is built from, as the station holds it now.
ObserverFrameSnapshot FrameSnapshotOf(const Station& station);
// The parts of the station the link reads and changes.
WorkstationLink LinkOf(Station& station);

// The exchange of seconds 0, 15, 30 and 45 (the cycle calls it only when
// LinkPort is not 0).
void ExchangeWithWorkstations(Station& station);
// The silence count has passed a minute.
void ForecasterLinkLost(Station& station);

}  // namespace ostrel
