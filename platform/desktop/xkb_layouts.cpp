/*
 * Gives the desktop's keyboard layouts: on an xcb display with XKB, a private connection that
 * reads layout names from the root window's rules property and switches by locking groups.
 * Otherwise it gives KeptKeyboardLayouts over the system-named layouts, announced once on stderr.
 */
#include "platform/desktop/xkb_layouts.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

#ifdef ZORVEK_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zv {

namespace {

#ifdef ZORVEK_HAVE_X11

// The layouts are the display's XKB groups; a group's handle is its number
// + 1. Their names come from the rules the display was set up with (the
// root window's _XKB_RULES_NAMES: rules, model, layouts, variants, options).
class XkbLayouts : public KeyboardLayoutSystem {
 public:
  explicit XkbLayouts(Display* display) : display_(display) { ReadLayoutNames(); }
  // The object owns the connection from XkbOpenDisplay and closes it; copying is deleted, so it is
  // closed once.
  ~XkbLayouts() override { XCloseDisplay(display_); }
  XkbLayouts(const XkbLayouts&) = delete;
  XkbLayouts& operator=(const XkbLayouts&) = delete;

  bool HasLayouts() const { return !layouts_.isEmpty(); }

  std::vector<LayoutHandle> GetKeyboardLayoutList(int max) override {
    std::vector<LayoutHandle> out;
    // The list is capped by the names read, by max and by XkbNumKbdGroups; three names with max 2
    // give handles 1 and 2.
    for (int i = 0; i < layouts_.size() && i < max && i < XkbNumKbdGroups; ++i) out.push_back(i + 1);
    return out;
  }

  LayoutHandle ActivateKeyboardLayout(LayoutHandle handle) override {
    if (handle < 1 || handle > layouts_.size() || handle > XkbNumKbdGroups) return 0;
    // The previous group is read before locking so the caller can restore it; a failed state read
    // (-1) gives 0 here.
    const LayoutHandle before = ActiveGroup() + 1;
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(handle - 1));
    // XSync waits until the server has applied the lock, so the next key typed already uses the
    // new group.
    XSync(display_, False);
    return before;
  }

  QString GetKeyboardLayoutName() override {
    const int group = ActiveGroup();
    // A failed state read or a group beyond the names read gives an empty name.
    if (group < 0 || group >= layouts_.size()) return {};
    return LayoutIdentifierOfXkb(layouts_.at(group));
  }

 private:
  int ActiveGroup() {
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return -1;
    return state.group;
  }

  void ReadLayoutNames() {
    const Atom names = XInternAtom(display_, "_XKB_RULES_NAMES", True);
    // With only_if_exists True, a missing atom means no rules were set, so the list stays empty
    // and X11Layouts falls back.
    if (names == None) return;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), names, 0, 1024, False, XA_STRING, &type,
                           &format, &count, &after, &data) != Success ||
        data == nullptr) {
      return;
    }
    // Five texts, each ended by a NUL: the third lists the layouts.
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count)).split('\0');
    XFree(data);
    // Fewer than three parts means no layout field, and the list stays empty.
    if (parts.size() < 3) return;
    for (const QByteArray& l : parts.at(2).split(',')) layouts_ << QString::fromLatin1(l).trimmed();
  }

  Display* display_;
  QStringList layouts_;
};

std::unique_ptr<KeyboardLayoutSystem> X11Layouts() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  int opcode = 0;
  int event = 0;
  int error = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  Display* display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, &opcode);
  if (display == nullptr) return nullptr;
  auto layouts = std::make_unique<XkbLayouts>(display);
  // A display without named layouts is dropped here, its destructor closing the connection, and
  // the caller falls back to the kept layouts.
  if (!layouts->HasLayouts()) return nullptr;
  return layouts;
}

#else

std::unique_ptr<KeyboardLayoutSystem> X11Layouts() { return nullptr; }

#endif

}  // namespace

std::unique_ptr<KeyboardLayoutSystem> DesktopKeyboardLayouts() {
  if (auto x11 = X11Layouts()) return x11;
  const QStringList named = SystemXkbLayouts();
  static bool said = false;  // once per process
  if (!said) {
    said = true;
    std::fprintf(stderr, "keyboard layouts cannot be switched on this desktop; the choice is only kept (%s)\n",
                 named.join(QLatin1Char(',')).toLocal8Bit().constData());
  }
  return std::make_unique<KeptKeyboardLayouts>(named);
}

}  // namespace zv
