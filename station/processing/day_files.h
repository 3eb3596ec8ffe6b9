#pragma once
// The small text files of a day folder that the processing appends to, a
// line per entry (Ogon.DAT, Veter10Min.DAT, mdvSr10min.DAT): single-byte
// cp1251 text, no framing, each line ending in CR LF.
#include <QDateTime>
#include <QString>

namespace ostrel {

class Station;

// Appends `line` (CR LF added here) to the file `name` of the day folder of
// `day`, whole or not at all (a line that cannot be written is dropped); the
// write is reported to the station's FileHealth. False when it failed.
bool AppendDayFileLine(Station& station, const QDateTime& day, const QString& name, const QString& line);

}  // namespace ostrel
