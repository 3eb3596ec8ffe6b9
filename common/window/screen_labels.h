#pragma once
// The building blocks of the listeners' full-screen windows (the tower
// screen, the forecaster's main window): bold Arial, a widget's own back
// colour, plain-text labels in a colour, and the room a value label keeps
// for its widest caption.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace zv {

// Arial (or the system's sans serif), bold, `points` high.
QFont ArialBold(double points);
// Fills the widget's background with `colour`.
void SetBack(QWidget* widget, const QColor& colour);
// A plain-text label named `name` with `text` in `colour` and `font`.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& colour,
                  const QFont& font);
// The label keeps the room of `widest`, the widest caption it can show,
// whatever it shows now: the window's layout follows the designed captions,
// never the values, so a window laid out for its screen stays within it.
void KeepRoomFor(QLabel* label, const QString& widest);
// The room of every label under `root` that keeps one, measured again in
// the label's font (after the fonts were changed).
void RemeasureRooms(const QWidget& root);

}  // namespace zv
