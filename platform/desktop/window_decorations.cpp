/*
 * Builds Motif window-manager hints and writes them as the _MOTIF_WM_HINTS property of a widget's
 * native X11 window, packing the five words as longs for Xlib's 32-bit format.
 */
#include "platform/desktop/window_decorations.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef ZORVEK_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zv {

MotifWmHints TitleWithoutCloseButton() {
  // Only the two flagged fields count: Functions allows moving alone, so close, resize, minimise
  // and maximise are withheld.
  return {.Flags = kMwmHintsFunctions | kMwmHintsDecorations,
          .Functions = kMwmFuncMove,
          .Decorations = kMwmDecorBorder | kMwmDecorTitle};
}

bool AskWindowManager(QWidget& window, const MotifWmHints& hints) {
#ifdef ZORVEK_HAVE_X11
  // Any platform but xcb has no X11 window to carry the property.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return false;
  const auto id = static_cast<Window>(window.winId());
  if (id == 0) return false;
  const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // The property's format is 32: Xlib takes each word as a long.
  const long words[5] = {static_cast<long>(hints.Flags), static_cast<long>(hints.Functions),
                         static_cast<long>(hints.Decorations), static_cast<long>(hints.InputMode),
                         static_cast<long>(hints.StatusWord)};
  // PropModeReplace overwrites hints already there; the count is five words.
  XChangeProperty(display, id, property, property, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(words),
                  5);
  // XFlush sends the request now, so the window manager can read the hints when it maps the
  // window.
  XFlush(display);
  return true;
#else
  (void)window;
  (void)hints;
  return false;
#endif
}

}  // namespace zv
