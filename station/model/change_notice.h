#pragma once
// The model's one change notice: code that changes what the main window
// shows (the observer screen, observer_screen.h: a meter dialog, the
// time-of-day and lights decisions, a composed report, a step of the start or
// the end, and the main cycle after every pass) says which group changed, and
// the main window paints the screen again. Windows learn of changes here
// only, never from the code that made them. The orchestration makes the main
// window the listener (WireMainWindow); without a window (the cycle's tests
// and benchmarks) the notices go nowhere.
#include <functional>
#include <utility>

namespace ostrel {

// The groups of values the main window shows.
enum class ValueGroup {
  ValueLabels,    // Station::Labels, the roses, the runway-end panels, the blinking titles
  MeterControls,  // what the meter readers decided for the controls (the soil page in use)
  SoilPage,       // the soil sensors' page
  Daylight,       // the time-of-day controls and the lights list
  ReportArea,     // Station::ReportArea: the report boxes, their captions, the SYNOP values
  StatusLine,     // the status line (the services' SetStatusLine and its kin)
  Controls,       // the rest of the screen: pages, looks, buttons, timers, windows
  Pass,           // a pass of the main cycle: any of the above
};

class ChangeNotice {
 public:
  using Listener = std::function<void(ValueGroup)>;
  // The one listener (none: the notices go nowhere).
  void Listen(Listener listener) { listener_ = std::move(listener); }
  // Tells the listener that `group` changed.
  void Changed(ValueGroup group) const {
    if (listener_) listener_(group);
  }

 private:
  Listener listener_;
};

}  // namespace ostrel
