#include "platform/desktop/window_stacking.h"

#include <algorithm>
#include <cstddef>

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
  if (WindowManagerRunning()) return;
  // Created now, the window lies over every window there; lowered before it
  // is mapped, it never covers them.
  window.winId();
  window.lower();
}

void RaiseOwnedWindows(QWidget& window) {
  if (WindowManagerRunning()) return;
  // Created now (if it is not yet), the window lies over the windows that
  // belong to it; they are raised over it before it is mapped.
  window.winId();
  const auto idOf = [](const QWidget* w) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(w)); };
  std::vector<StackedWindow> windows{{idOf(&window), 0}};
  std::vector<QWidget*> owned;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == &window || !w->isVisible() || w->parentWidget() == nullptr) continue;
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (p == &window) {
        windows.push_back({idOf(w), idOf(w->parentWidget()->window())});
        owned.push_back(w);
        break;
      }
    }
  }
  for (const std::uint64_t id : RaiseOrder(windows)) {
    for (QWidget* w : owned) {
      if (idOf(w) != id) continue;
      w->raise();
      // Painted again where it now lies, whether or not the display tells
      // the program that the window came to view.
      w->update();
    }
  }
}

std::vector<std::uint64_t> RaiseOrder(const std::vector<StackedWindow>& windows) {
  const auto listed = [&windows](std::uint64_t id) {
    return std::any_of(windows.begin(), windows.end(), [id](const StackedWindow& w) { return w.Id == id; });
  };
  std::vector<std::uint64_t> order;
  order.reserve(windows.size());
  std::vector<bool> placed(windows.size(), false);
  // A window, then each window that belongs to it with what belongs to that.
  const auto place = [&windows, &order, &placed](std::size_t first, const auto& self) -> void {
    placed[first] = true;
    order.push_back(windows[first].Id);
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (!placed[i] && windows[i].Owner == windows[first].Id) self(i, self);
    }
  };
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!placed[i] && !listed(windows[i].Owner)) place(i, place);
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!placed[i]) order.push_back(windows[i].Id);
  }
  return order;
}

}  // namespace zv
