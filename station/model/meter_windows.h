#pragma once
// The meter windows a decoder shows what it decodes in.
//
// A meter dialog or service window is opened from the value panel for one
// runway course (wind), observation point (cloud base, MOR) or quantity
// (pressure, temperature, humidity): MeterDialogIndex. While such a window is
// the active window it registers its sink here, and a decoder writes into it
// only through SinkFor, that is only when the window serves the decoder's
// course or point. Decoding, results and messages never depend on a window:
// with no window open the sinks are simply absent.
//
// The sink interfaces are declared by the meter groups that write to them
// (station/instruments); the windows implement them.
#include <cstdint>

namespace ostrel {

class WindMeterControlSink;   // Form2: wind meter control window
class WindMeterServiceSink;   // Form8: wind meters' service window
class CloudMeterControlSink;  // Form3: cloud-base meter control window
class CloudMeterServiceSink;  // Form9: cloud-base meters' service window
class MorMeterControlSink;    // Form4: MOR meter control window
class MorMeterServiceSink;    // Form7: MOR meters' service window
class PressureMeterSink;      // Form5: pressure and temperature/humidity meter dialog
class SynopMeterSink;         // Form6: humidity/precipitation meter dialog

struct MeterWindows {
  // Course, point or quantity the meter window opened last serves.
  int16_t MeterDialogIndex = 0;

  WindMeterControlSink* WindControl = nullptr;
  WindMeterServiceSink* WindService = nullptr;
  CloudMeterControlSink* CloudControl = nullptr;
  CloudMeterServiceSink* CloudService = nullptr;
  MorMeterControlSink* MorControl = nullptr;
  MorMeterServiceSink* MorService = nullptr;
  PressureMeterSink* Pressure = nullptr;
  SynopMeterSink* Synop = nullptr;

  // The sink when its window is open (registered) for `place`, else nullptr.
  template <class Sink>
  Sink* SinkFor(Sink* sink, int place) const {
    return sink != nullptr && MeterDialogIndex == place ? sink : nullptr;
  }
};

}  // namespace ostrel
