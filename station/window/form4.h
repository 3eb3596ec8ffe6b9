#pragma once
// Form4: the MOR meter's control window, where the visibility is entered by
// hand. The runway-end switch and the manual time of day show it while the
// MOR is entered by hand, so that the observer enters it again for the new
// conditions.
namespace ostrel {

class Form1;
class Station;

class Form4 {
 public:
  // Shows the window modally and returns when it has been closed.
  static void ShowModal(Station& station, Form1& form);
};

}  // namespace ostrel
