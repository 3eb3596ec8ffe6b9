#pragma once
// Where the programs' windows lie on a display without a window manager.
//
// On a bare X server (the demo on a display of its own, Xvfb) nothing stacks
// the windows but the program: a window lies where it was created (over
// every window created before it) until it is raised or lowered, whatever
// program owns it, and none can be raised by a click. So the place of a
// window is settled before it is mapped: a window mapped over others and
// moved under them afterwards hides them for a moment and leaves them to be
// painted again, one mapped under the windows that belong to it leaves them
// uncovered. Under a window manager these functions change nothing: the
// window manager stacks.
#include <cstdint>
#include <vector>

class QWidget;

namespace zv {

// True unless the program runs on an X display that no window manager
// manages (no _NET_SUPPORTING_WM_CHECK window on the root, no owner of the
// WM_Sn selection). Off X11 (Wayland, offscreen) the desktop stacks: true.
bool WindowManagerRunning();

// A full-screen window about to be shown on a display without a window
// manager is put under the windows already there before it is mapped, so
// that it hides neither another program's window nor the questions open
// over it, not even for a moment. Called before the window is shown.
void KeepUnderOtherWindows(QWidget& window);

// Raises every shown window that belongs to `window` (its dialogs, notice
// boxes and questions, and theirs) over it, each right over the window it
// belongs to, and paints each again where it now lies. Called before
// `window` is first shown, the window is created first, so that it is
// mapped under them: a question opened before its window was shown would
// otherwise lie under it on a display without a window manager.
void RaiseOwnedWindows(QWidget& window);

// One window of a program as the stacking sees it: its id and the id of the
// window it belongs to (0, or an id not in the list: a window of its own).
struct StackedWindow {
  std::uint64_t Id = 0;
  std::uint64_t Owner = 0;
};

// The order in which to raise `windows`, listed as they lie from the bottom
// up, so that every window lies over the window it belongs to: each window
// is followed by the windows that belong to it (and theirs), those of one
// owner in their listed order, and the windows of their own come in their
// listed order. Every listed window comes once; one whose owners go round in
// a ring comes last, in its listed order. scripts/demo-front raises a
// program's windows by the same rule.
std::vector<std::uint64_t> RaiseOrder(const std::vector<StackedWindow>& windows);

}  // namespace zv
