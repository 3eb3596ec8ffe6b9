#pragma once
// Form1 "KESTAN": the tower screen of the controller's display, full-screen
// on dark blue. Built in code; controls keep the system's names and control
// arrays their indexes (Lisva(i) is Lisva[i]; an index no control has is
// null). What the controls show comes from the tower screen as data
// (controller/model/tower_screen.h): Paint applies what changed since the
// last paint.
//
// Regions: the cloud layers box top left, the top strip (main cloud group
// and cloud bases), the clock and the "X" button top right; the runway
// picture Picture3 with the course captions Dire1/Dire2 over its ends and the
// runway state; the left and right wind frames Frame1/Frame2 with their
// roses, the visibility box and the weather and pressure box between them;
// the report boxes Mentar, Prichina and the notice box Messa at the bottom.
#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

#include "controller/model/tower_screen.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kestan {

class ControllerDisplay;
class MetarPopup;
class Winder;

// The runway picture: a grey runway strip with a dashed white centre line,
// the course captions over its left and right ends.
class RunwayPicture : public QWidget {
  Q_OBJECT
 public:
  explicit RunwayPicture(QWidget* parent = nullptr);
  QLabel* Dire1;
  QLabel* Dire2;
  QSize sizeHint() const override { return {600, 90}; }
  // Sizes the course captions to their texts and puts them over the ends.
  void PlaceCaptions();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(ControllerDisplay& display, QWidget* parent = nullptr);

  ControllerDisplay& display() { return display_; }

  // Paints the tower screen: what differs from the last paint (everything
  // the first time).
  void Paint(const TowerScreen& screen);
  // The screen is laid out for 1280 x 1024 pixels or more; on a smaller
  // screen every font shrinks in proportion, so everything stays on it.
  void FitTo(const QSize& screen);

  // What the window's events run (the app layer wires them).
  std::function<void()> OnExit;           // Command1 "X"
  std::function<void()> OnActivate;       // the window became active
  std::function<void()> OnToggleFrame;    // F10
  std::function<void()> OnArchiveViewer;  // Shift+1 of the main keyboard

  std::array<QLabel*, TowerScreen::kLisvaCount> Lisva{};
  std::array<QLabel*, TowerScreen::kLabZCount> LabZ{};
  std::array<QLabel*, 3> L_KNGO{};
  std::array<QLabel*, 3> TwoMin{};  // (0) left, (2) right
  QLabel* CABOK;
  QLabel* DaTime;
  QLabel* Mentar;
  QLabel* Prichina;
  QLabel* Messa;
  RunwayPicture* Picture3;
  QLabel* Dire1;
  QLabel* Dire2;
  QFrame* Frame1;
  QFrame* Frame2;
  Winder* Winder1;
  Winder* Winder2;
  QPushButton* Command1;
  // FormMetar "METAR, SPECI": the popup over the lower part of Mentar that a
  // left click on Mentar shows; made at the first METAR, hidden by a press
  // outside it, by a key and when the screen loses the focus
  // (controller/window/metar_popup.h).
  MetarPopup* FormMetar = nullptr;

  // Shows the METAR popup over Mentar (a left click on Mentar does it).
  void ShowMetarPopup();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ControllerDisplay& display_;
  std::optional<TowerScreen> painted_;
  double fontFactor_ = 1.0;  // FitTo's shrinking of every font
};

// True for the key that opens the archive viewer: "1" of the main keyboard
// with Shift and no other modifier (not the numeric keypad's).
bool IsArchiveViewerKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace kestan
