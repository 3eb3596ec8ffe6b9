#pragma once
// frmChooseOgni: the night lights dialog ("Выбор Огней"). Start-up shows it
// over the main window when the time-of-day calculator's first answer is
// night, so that the observer chooses the runway lights; it is modal for
// the observer's input but holds nothing (the station works, lights off,
// while it waits). The lists are those of the main window without "lights
// off"; "ВВОД" sends item + 1 of the RVR method in force to the station as a
// choice of the lights (ChooseLights, as a choice on the main window would
// be) and closes the dialog. Closed any other way it chooses nothing.
#include <QDialog>

#include "station/model/time_of_day.h"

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

  // What the choice left to show (nothing until "ВВОД").
  const DaylightOutcome& Outcome() const { return outcome_; }

  // Shows `dialog` over the main window without waiting for it (the answer
  // comes with its finished signal). While the main window's
  // ModalWindowHook is set (tests, the dialog log), the dialog is handed to
  // the hook instead, which may answer it or leave it open.
  static void Ask(frmChooseOgni& dialog, Form1& form);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Station& station_;
  DaylightOutcome outcome_;
};

}  // namespace ostrel
