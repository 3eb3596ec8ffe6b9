#pragma once
// Parts the meter dialogs share: the hidden "Ручной ввод" box with its text
// field, and the "Ввод" / "Отмена" buttons under the dialog.
class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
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
// Adds the two buttons in a row at the end of `column`.
EnterCancelButtons AddEnterCancelButtons(QWidget* dialog, QBoxLayout* column);

}  // namespace ostrel
