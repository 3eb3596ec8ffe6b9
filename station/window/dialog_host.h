#pragma once
// What a dialog of the observer's workstation needs of the main window: the
// window to stand over, the modal show (or, while a test or the dialog log
// sets ModalWindowHook, the hand-over to it instead), and the station's
// change notice that makes the main window paint what the dialog changed.
// The main window owns one host (Form1::Host); the dialogs and the pages get
// it, never the main window itself.
#include <functional>

class QDialog;
class QWidget;

namespace ostrel {

class ChangeNotice;

class DialogHost {
 public:
  DialogHost(QWidget& window, const ChangeNotice& changes) : window_(window), changes_(changes) {}
  DialogHost(const DialogHost&) = delete;
  DialogHost& operator=(const DialogHost&) = delete;

  // The main window: the parent of the dialogs.
  QWidget* Window() const { return &window_; }
  const ChangeNotice& Changes() const { return changes_; }

  // Test hook: while set, a modal window of the station opened over the
  // main window is handed to it instead of being shown; the hook answers it.
  // Only tests and the dialog log set it.
  std::function<void(QDialog&)> ModalWindowHook;

  // Shows `dialog` modally over the main window and returns when it is
  // closed, or hands it to ModalWindowHook while that is set.
  void ShowModal(QDialog& dialog) const;
  // Shows `dialog` without waiting for it (the answer comes with its
  // finished signal), or hands it to ModalWindowHook while that is set.
  void Show(QDialog& dialog) const;

 private:
  QWidget& window_;
  const ChangeNotice& changes_;
};

}  // namespace ostrel
