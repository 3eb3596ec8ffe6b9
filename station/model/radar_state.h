#pragma once
// What the observer's workstation keeps of the weather-radar telegrams: the
// last telegram taken for the observer, whether it waits for him (the radar
// button "МРЛ" blinks), and the files of the radar folder that could not be
// read, so that each is journalled once when it stays unreadable.
#include <QDateTime>
#include <QHash>
#include <QString>

namespace ostrel {

// A radar file that could not be read (or whose telegram has no end yet).
struct RadarFileFault {
  QString Signature;  // size and time of last change when it was first met so
  QDateTime Since;    // when it was first met unchanged
  bool Journalled = false;
  bool operator==(const RadarFileFault&) const = default;
};

struct RadarState {
  QString RadarText;          // the last telegram taken (the part for the observer)
  bool RadarPending = false;  // it waits to be taken over by the observer
  QHash<QString, RadarFileFault> Faults;  // by file name
  bool operator==(const RadarState&) const = default;
};

}  // namespace ostrel
