/*
 * Both calls hand the dialog to ModalWindowHook while it is set; otherwise ShowModal waits in
 * exec() and Show returns at once.
 */
#include "station/window/dialog_host.h"

#include <QDialog>

namespace ostrel {

void DialogHost::ShowModal(QDialog& dialog) const {
  if (ModalWindowHook) {
    ModalWindowHook(dialog);
  } else {
    dialog.exec();
  }
}

void DialogHost::Show(QDialog& dialog) const {
  if (ModalWindowHook) {
    ModalWindowHook(dialog);
  } else {
    dialog.show();
  }
}

}  // namespace ostrel
