#pragma once
// Form7: the MOR meters' service window of an observation point
// (MeterDialogIndex), opened by a press with Shift on the point's MOR.
class QWidget;

namespace ostrel {

class Station;

class Form7 {
 public:
  // Shows the window modally over `parent` and returns when it has been
  // closed.
  static void ShowModal(Station& station, QWidget* parent);
};

}  // namespace ostrel
