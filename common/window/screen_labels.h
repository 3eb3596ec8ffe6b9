#pragma once
// The building blocks of the listeners' full-screen windows (the tower
// screen, the forecaster's main window): bold Arial, a widget's own back
// colour, and plain-text labels in a colour.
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

}  // namespace zv
