#pragma once
// A push button that blinks by its palette (the radar button "МРЛ") without
// filling the style's picture cache.
//
// The style keeps the picture of a button's face in the application's pixmap
// cache under a key that holds the palette's cache key, and every palette a
// widget is given is a new one to it: a button whose colour is set anew each
// second leaves a new picture in the cache each second, and the cache (10 MB)
// grows by that much before it drops any. This button paints itself with a
// palette kept for each look it has had (the same colours give the same
// palette object, so the same key), so a blinking button holds two pictures.
// What it shows, and what palette() gives, are those of a plain QPushButton.
#include <QPalette>
#include <QPushButton>

#include <vector>

namespace ostrel {

class KeptPaletteButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The kept palette equal to `palette`, kept now when there is none.
  const QPalette& Kept(const QPalette& palette);

  std::vector<QPalette> kept_;
};

}  // namespace ostrel
