#pragma once
// What the quick-look window of the hot keys shows: F10 the current values of
// the runway end in use, F11 those of the other end, copied from the value
// captions of the main window.
#include <QString>

namespace ostrel {

class Station;

struct QuickLookCaptions {
  QString Frame2;  // the window's title frame
  QString Fsr1m, Vsr1m, Vsr1m2, RVR1m, NGO1m, MDV1m;
};

// The captions for the end in use (`otherEnd` false) or the other end. The
// MOR is the same for both: the manual MOR caption of the end in use while
// MOR is entered by hand, else `lowestMorText` (the lowest MOR of the points).
QuickLookCaptions QuickLookOf(const Station& station, bool otherEnd, const QString& lowestMorText);

}  // namespace ostrel
