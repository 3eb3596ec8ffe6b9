#pragma once
// The keyboard layouts of the desktop the program runs on.
#include <memory>

#include "platform/keyboard_layouts.h"

namespace zv {

// On an X11 display with the keyboard extension: the layouts (XKB groups) of
// the display, switched for real, so the next key typed in any window comes
// in the chosen layout. Anywhere else (Wayland, offscreen, no X11 support in
// the build): KeptKeyboardLayouts over the layouts the system names, and one
// line on the error output says that the layout cannot be switched here.
std::unique_ptr<KeyboardLayoutSystem> DesktopKeyboardLayouts();

}  // namespace zv
