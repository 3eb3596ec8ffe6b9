#pragma once
// Where the programs' windows lie on a display without a window manager.
//
// On a bare X server (the demo on a display of its own, Xvfb) nothing stacks
// the windows but the order they are shown and raised in: a window shown
// later lies over every window shown before it, whatever program owns it,
// and none can be raised by a click. Under a window manager these functions
// change nothing: the window manager stacks.
class QWidget;

namespace zv {

// True unless the program runs on an X display that no window manager
// manages (no _NET_SUPPORTING_WM_CHECK window on the root, no owner of the
// WM_Sn selection). Off X11 (Wayland, offscreen) the desktop stacks: true.
bool WindowManagerRunning();

// A full-screen window shown on a display without a window manager is put
// under the windows already there, so that it hides neither another
// program's window nor the questions open over it.
void KeepUnderOtherWindows(QWidget& window);

// Raises every shown window that belongs to `window` (its dialogs, notice
// boxes and questions) over it: a question opened before its window was
// shown would otherwise lie under it on a display without a window manager.
void RaiseOwnedWindows(const QWidget& window);

}  // namespace zv
