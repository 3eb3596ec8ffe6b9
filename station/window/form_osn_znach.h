#pragma once
// FormOsnZnach: the small current-values window of the hot keys (F10 the
// runway end in use, F11 the other end). It is shown without blocking the
// main window and hides itself when F10 or F11 is released while it has the
// focus.
//
// An X server repeats a held key as a release and a press, and Qt takes the
// pair for a repeat only when it has read both; otherwise the repeat comes as
// a plain release and press. So a release hides the window only when no press
// of the key follows within kReleaseGraceMs: a held key keeps it on screen.
#include <QTimer>
#include <QWidget>

class QGroupBox;
class QLabel;

namespace ostrel {

struct QuickLookCaptions;

class FormOsnZnach : public QWidget {
  Q_OBJECT
 public:
  explicit FormOsnZnach(QWidget* parent);

  QGroupBox* Frame2 = nullptr;
  QLabel* Fsr1m = nullptr;   // mean direction
  QLabel* Vsr1m = nullptr;   // mean speed
  QLabel* Vsr1m2 = nullptr;  // maximum speed
  QLabel* RVR1m = nullptr;
  QLabel* NGO1m = nullptr;   // cloud base
  QLabel* MDV1m = nullptr;   // MOR

  static constexpr int kReleaseGraceMs = 150;

  // Takes the captions and shows the window in front: over the middle of the
  // main window the first time (a desktop without a window manager places
  // nothing), where the user left it afterwards.
  void ShowValues(const QuickLookCaptions& captions);

  // A release of F10 or F11 waits for a press that would make it a repeat.
  bool HidePending() const { return releaseTimer_.isActive(); }
  // The key stays released: the window hides (the release timer's end).
  void KeyReleased();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QTimer releaseTimer_;
  bool placed_ = false;
};

}  // namespace ostrel
