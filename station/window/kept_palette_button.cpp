#include "station/window/kept_palette_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ostrel {

namespace {

// A blinking button has two looks; a few more cover a change of the desktop's
// colours.
constexpr size_t kKeptLooks = 4;

}  // namespace

const QPalette& KeptPaletteButton::Kept(const QPalette& palette) {
  for (const QPalette& p : kept_) {
    if (p == palette) return p;
  }
  if (kept_.size() >= kKeptLooks) kept_.erase(kept_.begin());
  kept_.push_back(palette);
  return kept_.back();
}

void KeptPaletteButton::paintEvent(QPaintEvent*) {
  // QPushButton's own painting, with the kept palette.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.palette = Kept(option.palette);
  painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace ostrel
