#pragma once
// FormMetar "METAR, SPECI": the borderless window over the lower part of
// the MET REPORT box that a left click on that box shows, with the latest
// METAR or SPECI in green.
//
// It never takes the pointer or the keyboard: the tower screen keeps its
// keys while it is shown. It closes by itself on a press anywhere outside
// it (on the screen or on another window of the program), on any key (Esc
// closes it and goes no further; another key, F10 for example, also does
// what it does on the screen), and when the tower screen loses the focus
// or the program stops being the active one. While it is shown it watches
// the program's input through an event filter; hidden, it watches nothing.
#include <QLabel>

namespace kestan {

class MetarPopup : public QLabel {
  Q_OBJECT
 public:
  // `owner`: the window whose focus it follows (the tower screen).
  explicit MetarPopup(QWidget* owner);

  // Shows it over `area` (global coordinates).
  void ShowAt(const QRect& area);
  // The owner lost the focus, or the program is no longer the active one.
  void OwnerDeactivated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool watching_ = false;
};

}  // namespace kestan
