#pragma once
// A label that answers a click (a press and release of the left button on
// it), as the value labels of the main window and the labels of the meter
// dialogs do.
#include <QObject>

#include <functional>

class QWidget;

namespace ostrel {

// Runs `handler` at every click on `widget`; the filter lives as long as
// the widget.
void OnClick(QWidget* widget, std::function<void()> handler);

}  // namespace ostrel
