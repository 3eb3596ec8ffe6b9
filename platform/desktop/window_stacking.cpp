#include "platform/desktop/window_stacking.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#ifdef ZORVEK_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zv {

bool WindowManagerRunning() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
#ifdef ZORVEK_HAVE_X11
  // A display of its own, the one Qt uses ($DISPLAY), asked only for what
  // the root window holds: a window manager that follows the desktop
  // standard names its check window there, one that follows the older
  // conventions owns the selection WM_S<screen>.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return true;
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  bool running = false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check != None) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
      running = type == XA_WINDOW && format == 32 && count == 1 && *reinterpret_cast<Window*>(data) != None;
    }
    if (data != nullptr) XFree(data);
  }
  if (!running) {
    const QByteArray name = "WM_S" + QByteArray::number(screen);
    const Atom selection = XInternAtom(display, name.constData(), False);
    running = XGetSelectionOwner(display, selection) != None;
  }
  XCloseDisplay(display);
  return running;
#else
  return true;
#endif
}

void KeepUnderOtherWindows(QWidget& window) {
  if (!WindowManagerRunning()) window.lower();
}

void RaiseOwnedWindows(const QWidget& window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == &window || !w->isVisible()) continue;
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (p == &window) {
        w->raise();
        break;
      }
    }
  }
}

}  // namespace zv
