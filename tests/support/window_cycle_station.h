#pragma once
// The cycle fixture with the main window: a started demo workstation on a
// manual clock (CycleStation) whose Form1 is wired to it before start-up, as
// the program does. The window's own timers are stopped after start-up: the
// test ticks the cycle. A modal window of the station opened over the main
// window (the night lights question of a start at night) is answered by
// `answerModal`: its default button, unless the test says otherwise (none:
// the real dialog is shown). Needs a QApplication (widgets offscreen).
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include "station/app/window_wiring.h"
#include "station/window/form1.h"
#include "tests/support/cycle_station.h"
#include "tests/support/main_window_controls.h"

namespace testing_support {

class WindowCycleStation : public CycleStation {
 public:
  using CycleStation::CycleStation;
  ~WindowCycleStation() override { form.reset(); }

  // The window's controls, found by their names.
  MainWindowControls Controls() const { return MainWindowControls(*form); }

  std::unique_ptr<ostrel::Form1> form;
  std::function<void(QDialog&)> answerModal = [](QDialog& window) {
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
      if (b->isDefault()) {
        b->click();
        return;
      }
    }
    window.reject();
  };

 protected:
  void BeforeMain() override {
    form = std::make_unique<ostrel::Form1>(*station);
    form->Host().ModalWindowHook = answerModal;
    ostrel::WireMainWindow(*station, *form);
  }
  // The question is the window's (answerModal answers it).
  void AfterMain() override {
    const MainWindowControls c = Controls();
    c.Timer1->stop();
    c.Timer3->stop();
  }
  void BeforeNewStation() override { form.reset(); }
};

}  // namespace testing_support
