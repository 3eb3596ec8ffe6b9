#pragma once
// Parts the meter dialogs share: the hidden "Ручной ввод" box with its text
// field, the "Ввод" / "Отмена" buttons under the dialog, the three meter
// choices, named labels and their colours.
#include <QColor>
#include <QString>

#include <functional>
#include <initializer_list>

#include "station/instruments/meter_dialog_parts.h"
#include "station/window/control_array.h"

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ostrel {

struct ManualEntryBox {
  QGroupBox* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;
};
// Adds the manual entry box (hidden until the dialog shows it) to `column`.
ManualEntryBox AddManualEntryBox(QWidget* dialog, QBoxLayout* column);

struct EnterCancelButtons {
  QPushButton* CommandV = nullptr;  // "Ввод", the default button
  QPushButton* CommandQ = nullptr;  // "Отмена"
};
// Adds the two buttons, named `enterName` and `cancelName`, in a row at the
// right of the end of `column`; "Ввод" is the default button, and "Отмена"
// never becomes it.
EnterCancelButtons AddEnterCancelButtons(QWidget* dialog, QBoxLayout* column, const char* enterName = "CommandV",
                                         const char* cancelName = "CommandQ");

// A label with its control name (objectName) and text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = QString());
// A button with its control name and caption.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption);
// A frame (group box) with its control name and caption.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption);

// A frame of titled value fields, one under the other, and a button under
// them (the value frames of the meter dialogs).
class TitledValues {
 public:
  explicit TitledValues(QGroupBox* frame);
  // A value field with its control name, beside its title.
  QLabel* Add(const QString& title, const char* name, int minimumWidth = 150);
  // A button across the frame under the fields.
  QPushButton* AddButton(const char* name, const QString& caption);

 private:
  QGroupBox* frame_;
  QGridLayout* grid_;
  int rows_ = 0;
};

// The value frames of a dialog that show one at a time, in one place: a
// widget holding them on top of each other, as large as the largest, so
// that what stands below keeps its place whichever frame shows (or none).
QWidget* FramesInOnePlace(QWidget* parent, std::initializer_list<QWidget*> frames);
// Keeps the room of `widget` in its layout while it is hidden.
void KeepRoomWhenHidden(QWidget* widget);

// The text colour of a label or button.
void PaintTextColour(QWidget* widget, const QColor& colour);
// The background of a lamp (a small label that shows a state by its colour).
void PaintLamp(QWidget* lamp, const QColor& back);
// A lamp as the service windows show it: a small opaque square.
QLabel* MakeLamp(QWidget* parent, const QString& name);

// The meter choices "Все отключены", "Основной", "Резервный" (Option1(0..2),
// the index is the slot) under the title Label1 "Тип подключенного
// измерителя", added to `column`; `clicked` runs with the index of a choice
// that becomes ticked.
QButtonGroup* AddMeterChoices(QWidget* dialog, QBoxLayout* column, ControlArray<QRadioButton, 0, 2>& options,
                              QLabel** title, std::function<void(int)> clicked);
// Ticks choice `index` alone (-1: none) without running `clicked`.
void TickChoiceOnly(QButtonGroup* group, ControlArray<QRadioButton, 0, 2>& options, int index);
// The choices' captions, which of them can be chosen and the one ticked
// (without running `clicked`).
void PaintMeterChoices(QButtonGroup* group, ControlArray<QRadioButton, 0, 2>& options, const MeterChoices& choices);

}  // namespace ostrel
