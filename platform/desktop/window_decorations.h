#pragma once
// What a top-level window asks of the window manager for its frame: the
// Motif window-manager hints (the X11 property _MOTIF_WM_HINTS), which the
// common window managers honour for the buttons of a title bar.
//
// Qt asks for the title bar without a close button only through the window
// flags, and where a window gives neither a close, a minimise nor a maximise
// button it leaves the functions out of the hints altogether: the window
// manager then offers every function, and most draw a close button. A
// window that must be acknowledged by its own button (the notice box) asks
// for the functions explicitly here.
#include <cstdint>

class QWidget;

namespace zv {

// The five 32-bit words of _MOTIF_WM_HINTS.
struct MotifWmHints {
  uint32_t Flags = 0;
  uint32_t Functions = 0;
  uint32_t Decorations = 0;
  int32_t InputMode = 0;
  uint32_t StatusWord = 0;
  bool operator==(const MotifWmHints&) const = default;
};

inline constexpr uint32_t kMwmHintsFunctions = 1;
inline constexpr uint32_t kMwmHintsDecorations = 2;
inline constexpr uint32_t kMwmFuncAll = 1;
inline constexpr uint32_t kMwmFuncResize = 2;
inline constexpr uint32_t kMwmFuncMove = 4;
inline constexpr uint32_t kMwmFuncMinimize = 8;
inline constexpr uint32_t kMwmFuncMaximize = 16;
inline constexpr uint32_t kMwmFuncClose = 32;
inline constexpr uint32_t kMwmDecorAll = 1;
inline constexpr uint32_t kMwmDecorBorder = 2;
inline constexpr uint32_t kMwmDecorResizeH = 4;
inline constexpr uint32_t kMwmDecorTitle = 8;
inline constexpr uint32_t kMwmDecorMenu = 16;
inline constexpr uint32_t kMwmDecorMinimize = 32;
inline constexpr uint32_t kMwmDecorMaximize = 64;

// A border and a title bar without buttons; the window can be moved and
// nothing else (neither closed, resized, minimised nor maximised by the
// window manager).
MotifWmHints TitleWithoutCloseButton();

// Puts `hints` on the window's native window, created if need be (call it
// before the window is shown, so the window manager reads them when it maps
// the window). On an X11 display only; elsewhere (offscreen, Wayland without
// X) nothing, and false.
bool AskWindowManager(QWidget& window, const MotifWmHints& hints);

}  // namespace zv
