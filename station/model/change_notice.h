#pragma once
// The model's one change notice: code that changes a group of the station's
// values outside the main cycle's pass (a meter dialog, the time-of-day and
// lights decisions, a composed report) says which group changed, and the
// window that shows that group paints it again. Windows learn of changes here
// only, never from the code that made them. The orchestration makes the main
// window the listener (WireMainWindow); the main cycle paints every group
// after its pass anyway.
#include <functional>
#include <utility>

namespace ostrel {

// The groups of values a window shows.
enum class ValueGroup {
  ValueLabels,    // Station::Labels and Station::Roses: the value labels and the wind roses
  MeterControls,  // Station::MeterDisplay: what the meter readers decided for the controls
  SoilPage,       // Station::Soil: the soil sensors' page
  Daylight,       // Station::Daylight: the time-of-day controls and the lights list
  ReportArea,     // Station::ReportArea: the report boxes, their captions, the SYNOP values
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
