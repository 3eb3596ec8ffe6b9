#pragma once
// The fifteen-second record of the current values in the day database.

namespace ostrel {

class Station;

// Every 15 s: the rows of VeterZnacheniya, NGO_MDV_RVR and OsnZnacheniya.
void InsertData15SecToDB(Station& station);

}  // namespace ostrel
