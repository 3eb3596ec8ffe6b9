#pragma once
// A label that answers a click (a press and release of the left button on
// it), as the value labels of the main window and the labels of the meter
// dialogs do; and one that answers the press itself too, as the value panel's
// labels that open a service window on a press with Shift.
#include <QObject>
#include <Qt>

#include <functional>

class QWidget;

namespace ostrel {

// Runs `handler` at every click on `widget`; the filter lives as long as
// the widget.
void OnClick(QWidget* widget, std::function<void()> handler);

// Runs `press` at every mouse press on `widget` (the button and the keyboard
// modifiers of the press); it returns whether it took the press (opened a
// window for it). A click whose press was not taken (the left button pressed
// and released on the widget) runs `click` with the modifiers of its press;
// a press that was taken ends its gesture, so one gesture never opens two
// windows.
void OnPressAndClick(QWidget* widget, std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> press,
                     std::function<void(Qt::KeyboardModifiers)> click);

}  // namespace ostrel
