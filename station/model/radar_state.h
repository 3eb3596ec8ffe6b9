#pragma once
// What the observer's workstation keeps of the weather-radar telegrams: the
// last telegram taken for the observer, whether it waits for him (the radar
// button "МРЛ" blinks), the files of the radar folder that could not be
// read, so that each is journalled once when it stays unreadable, and those
// read that could not be deleted, so that each is taken once.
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
  // The files read that could not be deleted, by name, with their size: the
  // scan passes over them (trying to delete them again) until they change.
  QHash<QString, qint64> Kept;
  bool operator==(const RadarState&) const = default;
};

}  // namespace ostrel
