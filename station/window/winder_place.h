#pragma once
// The place of one wind rose on the main window (Winder1(1), Winder1(2)).
//
// The wind-rose control draws the rose; until it takes this place, the place
// keeps the two members that the station core sets on it, the heading of the
// runway strip (StripDir, degrees) and the background colour (BackColor), and
// paints only its background and a frame.
#include <QColor>
#include <QWidget>

namespace ostrel {

class WinderPlace : public QWidget {
  Q_OBJECT
  Q_PROPERTY(float StripDir READ StripDir WRITE SetStripDir)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)

 public:
  explicit WinderPlace(QWidget* parent = nullptr);

  float StripDir() const { return stripDir_; }
  void SetStripDir(float degrees);
  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& colour);

  QSize sizeHint() const override { return {150, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float stripDir_ = 250;  // the control's default heading
  QColor backColor_;
};

}  // namespace ostrel
