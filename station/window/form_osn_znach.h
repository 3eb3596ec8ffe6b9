#pragma once
// FormOsnZnach: the small current-values window of the hot keys (F10 the
// runway end in use, F11 the other end). It is shown without blocking the
// main window and hides itself when F10 or F11 is released while it has the
// focus.
#include <QWidget>

class QGroupBox;
class QLabel;

namespace ostrel {

class Form1;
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

  // Takes the captions and shows the window in front.
  void ShowValues(const QuickLookCaptions& captions);

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
};

// Loads the window without showing it (once; the main window keeps it).
void LoadFormOsnZnach(Form1& form);

}  // namespace ostrel
