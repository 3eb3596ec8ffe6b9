#pragma once
// The ten-minute wind, gust and RVR labels of the main window.

namespace ostrel {

class Station;

// At every minute change: the ten-minute wind, the gust and the RVR of the
// past minute with its tendency; an RVR below the lowest value that can be
// given also goes into HourRvr of the running hour (HourSlot).
void ObnovlTekLabel(Station& station);

}  // namespace ostrel
