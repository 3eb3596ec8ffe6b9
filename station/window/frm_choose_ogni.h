#pragma once
// frmChooseOgni: the night lights dialog ("Выбор Огней"). Start-up shows it
// modally when the time-of-day calculator's first answer is night, so that
// the observer chooses the runway lights before the work begins. The lists
// are those of the main window without "lights off"; "ВВОД" chooses item + 1
// in the main window's list of the RVR method in force (whose handler takes
// the stage as a choice on the main window would) and closes the dialog.
// Closed any other way it chooses nothing.
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ostrel {

class Form1;
class Station;

class frmChooseOgni : public QDialog {
  Q_OBJECT
 public:
  frmChooseOgni(Station& station, Form1& form);

  QFrame* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* ComboOgni = nullptr;     // old RVR method
  QComboBox* ComboOgniNew = nullptr;  // new RVR method
  QPushButton* Command1 = nullptr;    // "ВВОД"

  // The first item preselected in the list of the method in force.
  void Form_Activate();
  void Command1_Click();

  // Shows the dialog modally and returns when it has been closed. While the
  // main window's ModalWindowHook is set (tests, the dialog log), the dialog
  // is handed to the hook instead.
  static void ShowModal(Station& station, Form1& form);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Station& station_;
  Form1& form_;
};

}  // namespace ostrel
