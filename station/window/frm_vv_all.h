#pragma once
// FrmVVall, "Ввод состояния ВПП": the runway-state entry, opened by a click on
// the runway-state group L_HNDL(4). The options give the whole-runway codes
// (CLRD//, //99//, SNOCLO) or show the frame of the detailed code (deposit
// and extent lists, depth box); the friction box stands outside it. The
// picture button builds the code into Text3, where the observer may also
// type it; "Ввод" takes it (station/reports/runway_state.h): a code that is
// no runway-state group, or boxes without a number, give a notice and the
// dialog stays open with nothing changed. "Отмена" changes nothing.
#include <QDialog>

#include "station/window/control_array.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

class DialogHost;
class Station;

class FrmVVall : public QDialog {
  Q_OBJECT
 public:
  explicit FrmVVall(Station& station, QWidget* parent = nullptr);

  // Shown modally over the main window (handed to the host's ModalWindowHook
  // when that is set).
  static void ShowModal(Station& station, const DialogHost& host);

  ControlArray<QRadioButton, 0, 3> Option1;
  QGroupBox* Frame1 = nullptr;  // "Отложения на ВПП"
  QComboBox* Combo1 = nullptr;  // deposit
  QComboBox* Combo2 = nullptr;  // extent
  QLineEdit* Text2 = nullptr;   // depth, mm
  QLineEdit* Text1 = nullptr;   // friction
  QGroupBox* Frame2 = nullptr;  // "Формируемый метеокод"
  QLineEdit* Text3 = nullptr;   // the code
  QPushButton* Command3 = nullptr;  // builds the code
  QPushButton* Command1 = nullptr;  // "Ввод"
  QPushButton* Command2 = nullptr;  // "Отмена"

  void Form_Load();
  void Option1_Click(int index);
  void Command3_Click();
  void Text1_GotFocus();
  void Command1_Click();
  void Command2_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Station& station_;
};

}  // namespace ostrel
