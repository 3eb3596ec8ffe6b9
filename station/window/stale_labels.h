#pragma once
// Stale-value marking on the main window: the labels of every group whose
// freshness counter has run out are painted red.
namespace ostrel {

class Form1;
class Station;

// The minute step of the main cycle: CountDownFreshness, then the labels of
// every stale group painted red (text colour &H000000FF).
void ProvRedLabel(Station& station, Form1& form);

}  // namespace ostrel
