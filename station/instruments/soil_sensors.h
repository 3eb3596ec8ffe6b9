#pragma once
// The soil temperature sensors.

namespace ostrel {

class Station;

// Takes in the answers of the soil sensors that are switched on and queues a
// new measuring request for each; called at every minute change and by the
// soil "Запрос" button.
void OprosPochvaDatchAll(Station& station);
// The soil sensors' tick of the meter poll, called last in each pass.
void OprosPochvaFirstDatch(Station& station);

}  // namespace ostrel
