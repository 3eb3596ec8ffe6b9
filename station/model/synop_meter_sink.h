#pragma once
// What the precipitation dialog (the dialog of the temperature, humidity and
// precipitation meters) shows while it is the active window: the
// precipitation of the running hour. The dialog registers the sink in
// MeterWindows::Synop while it is active; the humidity processing writes to
// it when a precipitation amount arrives.
#include <QString>

namespace ostrel {

class SynopMeterSink {
 public:
  virtual ~SynopMeterSink() = default;
  // The label of the hour's precipitation (lb3), "0.0".
  virtual void ShowHourPrecipitation(const QString& text) = 0;
};

}  // namespace ostrel
