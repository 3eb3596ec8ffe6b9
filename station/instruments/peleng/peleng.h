#pragma once
// The ПЕЛЕНГ MOR meters: transmissometers that are not polled. Each sends an
// 18-character message on its own every 5 or 15 seconds on a serial line it
// shares with up to three others (channels 1..4); the workstation has them at
// any MOR point and slot, on at most two lines. The lines are read raw
// through the station's serial-line layer (zv::CommWork), not through the
// exchange engine.
//
// OpenPelengMeter sets a meter up at start-up from its description file
// (peleng_description.h). ReadPelengFrames, called by the MOR poll, reads
// what the lines delivered, cuts and decodes the messages
// (peleng_message.h), supervises the meters (silence and the meter's own
// fault status) and delivers each good MOR as its one-minute running mean to
// the MOR processing. The calls out of this folder (the sample intake, the
// poll's restore and fault procedures) come in PelengCalls.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace ostrel {

class Station;
struct PelengLineTable;

// What the driver calls beyond its folder.
struct PelengCalls {
  // ProcessMorSample (station/processing/samples.h).
  std::function<void(Station&, int16_t point, int16_t slot, float mor, float flag)> ProcessMorSample;
  // MarkMorMeterFaulty and MarkMorMeterRestored (station/instruments/meter_poll.h).
  std::function<void(Station&, int16_t point, int16_t slot)> MarkMorMeterFaulty;
  std::function<void(Station&, int16_t point, int16_t slot)> MarkMorMeterRestored;
  // Reads what a line has received, at most `maxBytes`; empty: the
  // station's serial lines (Station::Comm). Benchmarks give their own.
  std::function<QByteArray(int32_t handle, int32_t maxBytes)> Read;
};

// Sets up the ПЕЛЕНГ meter of `point` 0..2 and `slot` 1..2 from its
// description file `path` (a Windows path): opens its port unless open
// already and registers its channel. False, after its own notice, when the
// meter is left out.
bool OpenPelengMeter(Station& station, const QString& path, int16_t point, int16_t slot);

// Reads what the ПЕЛЕНГ lines have received, at most one message from each
// line, and delivers the meters' MOR samples and link messages. Unless
// `readOnly`, also keeps the silence count of the meter at (`point`, `slot`)
// and reports its loss. With `readOnly` only the first line is read (a
// message taken is delivered all the same). The MOR poll calls it once per
// polled ПЕЛЕНГ meter and once with (0, 0, true) at the end of its tick.
void ReadPelengFrames(Station& station, int16_t point, int16_t slot, bool readOnly, const PelengCalls& calls);

// Passes a MOR of the meter on to the MOR processing: -1000 as it is; any
// other value shown in the MOR meter dialog (while it shows this meter),
// added to the meter's one-minute window and replaced by the window's mean,
// which is what goes on.
void DeliverPelengMor(Station& station, int16_t point, int16_t slot, float& mor, const PelengCalls& calls);

// Whether a meter already holds `channel` on line `portIndex` (1..2).
bool IsPelengChannelTaken(const PelengLineTable& lines, int16_t portIndex, int16_t channel);

// Appends "hh:mm:ss " (the clock's time), `text` as received and CR LF to
// "Peleng" + portIndex + ".DAT" in the day folder of NowTime. A line that
// cannot be written is lost (the station's file health tells the observer).
void WritePelengLog(Station& station, const QByteArray& text, int16_t portIndex);

}  // namespace ostrel
