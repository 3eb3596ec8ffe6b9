#pragma once
// The wind rose of the controller's display: the common rose (drawn without
// the point mark) with a child label Label1 in its top right corner that
// shows the course of the rose's runway end.
#include <QString>

#include "common/window/winder.h"

class QLabel;

namespace kestan {

class Winder : public zv::Winder {
  Q_OBJECT
 public:
  explicit Winder(QWidget* parent = nullptr);

  // Label1 shows the text at the top edge, right-aligned to the rose's inner
  // width, sized to its text, on the rose's back colour.
  void Label_KURS(const QString& text);
  // Label1 takes the rose's back colour again (after the rose colours were
  // exchanged).
  void Label_BackColor();

  QLabel* Label1;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceLabel();
};

}  // namespace kestan
