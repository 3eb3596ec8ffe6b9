#pragma once
// Keyboard layouts of the desktop, with the three calls the observer's
// workstation makes: the list of installed layouts, making one active, and
// the identifier of the active one.
//
// A layout is named by an 8-character identifier in the form the workstation
// recognises ("00000409" English, "00000419" Russian, "00000422" Ukrainian);
// the desktop's own layout names (XKB names such as "us", "ru", "ua") map to
// it through LayoutIdentifierOfXkb. Handles are small numbers greater than 0.
//
// Two implementations: the X11 one (platform/desktop/xkb_layouts.h) switches
// the layout of the X display for real; KeptKeyboardLayouts only keeps which
// layout is chosen, for desktops that offer no way to switch (Wayland, the
// offscreen platform, a console).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zv {

using LayoutHandle = int32_t;

class KeyboardLayoutSystem {
 public:
  virtual ~KeyboardLayoutSystem() = default;
  // Up to `max` installed layouts, in the order the desktop lists them.
  virtual std::vector<LayoutHandle> GetKeyboardLayoutList(int max) = 0;
  // Makes `handle` the active layout; returns the layout active before (0
  // when `handle` is not installed, and then nothing changes).
  virtual LayoutHandle ActivateKeyboardLayout(LayoutHandle handle) = 0;
  // The identifier of the active layout ("" when none is known).
  virtual QString GetKeyboardLayoutName() = 0;
};

// "00000409" for "us" and the other English layouts of XKB, "00000419" for
// "ru", "00000422" for "ua", and the identifiers of a few other layouts;
// "" for an XKB name that has none. A variant ("ru(phonetic)") counts as its
// layout.
QString LayoutIdentifierOfXkb(QStringView xkbLayout);

// The XKB layouts the system names: XKBLAYOUT of a keyboard configuration
// text (the form of /etc/default/keyboard: XKBLAYOUT="us,ru").
QStringList XkbLayoutsOfKeyboardConfig(const QString& text);
// The layouts of /etc/default/keyboard, or "us" and "ru" when the system
// names none.
QStringList SystemXkbLayouts();

// Layouts by XKB name, handles 1, 2, ... in order; activating one only
// changes which one counts as active (the first at the start).
class KeptKeyboardLayouts : public KeyboardLayoutSystem {
 public:
  explicit KeptKeyboardLayouts(QStringList xkbLayouts);
  std::vector<LayoutHandle> GetKeyboardLayoutList(int max) override;
  LayoutHandle ActivateKeyboardLayout(LayoutHandle handle) override;
  QString GetKeyboardLayoutName() override;
  LayoutHandle Active() const { return active_; }

 private:
  QStringList layouts_;
  LayoutHandle active_ = 1;
};

}  // namespace zv
