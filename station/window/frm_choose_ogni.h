#pragma once
// frmChooseOgni: the night lights dialog ("Выбор Огней"). The main window
// shows it while the screen asks the night lights question (a start whose
// first answer of the time-of-day calculator is night), so that the observer
// chooses the runway lights; it is modal for the observer's input but holds
// nothing (the station works, lights off, while it waits). The lists are
// those of the main window without "lights off"; "ВВОД" closes it with the
// item chosen in the list of the RVR method in force, which the main window
// hands to the orchestration (AnswerLightsQuestion: taken as a choice on the
// main window would be). Closed any other way it chooses nothing.
#include <QDialog>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ostrel {

class DialogHost;
class Station;

class frmChooseOgni : public QDialog {
  Q_OBJECT
 public:
  frmChooseOgni(Station& station, QWidget* parent = nullptr);

  QFrame* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* ComboOgni = nullptr;     // old RVR method
  QComboBox* ComboOgniNew = nullptr;  // new RVR method
  QPushButton* Command1 = nullptr;    // "ВВОД"

  // The first item preselected in the list of the method in force.
  void Form_Activate();
  void Command1_Click();

  // The item chosen (nothing until "ВВОД").
  std::optional<int> Chosen() const { return chosen_; }

  // Shows `dialog` over the main window without waiting for it (the answer
  // comes with its finished signal). While the host's ModalWindowHook is
  // set (tests, the dialog log), the dialog is handed to the hook instead,
  // which may answer it or leave it open.
  static void Ask(frmChooseOgni& dialog, const DialogHost& host);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Station& station_;
  std::optional<int> chosen_;
};

}  // namespace ostrel
