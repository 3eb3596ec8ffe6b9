#pragma once
// The telegram transmitter of the communications-station line.

namespace ostrel {

class Station;

// Returns at once unless a telegram is pending; otherwise reads the
// communications station's receipt and resends or gives up.
void CheckTelegramReceipt(Station& station);

}  // namespace ostrel
