#pragma once
// frmChooseOgni: the night lights dialog ("Выбор Огней"), shown at start when
// the time of day is found to be night, so that the observer chooses the
// runway lights.
namespace ostrel {

class Form1;
class Station;

class frmChooseOgni {
 public:
  // Shows the dialog modally and returns when it has been closed.
  static void ShowModal(Station& station, Form1& form);
};

}  // namespace ostrel
