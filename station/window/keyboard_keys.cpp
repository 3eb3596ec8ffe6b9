#include "station/window/keyboard_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "station/display/value_captions.h"
#include "station/model/keyboard_layouts.h"
#include "station/model/quick_look.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/form_osn_znach.h"

namespace ostrel {

namespace {

// The layout of the item shown, made active.
void ActivateShownLayout(Station& station, Form1& form) {
  if (form.CBlingvo->currentText().isEmpty()) return;
  if (const KeyboardLayoutEntry* e = LayoutOfItem(station.Keyboard, form.CBlingvo->currentIndex())) {
    form.KeyboardLayouts().ActivateKeyboardLayout(e->Handle);
  }
}

}  // namespace

void LayoutList::showPopup() {
  if (OnDropDown) OnDropDown();
  QComboBox::showPopup();
}

void LayoutList::focusOutEvent(QFocusEvent* event) {
  if (OnLostFocus) OnLostFocus();
  QComboBox::focusOutEvent(event);
}

int SystemKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  switch (qtKey) {
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Alt:
      return kKeyAlt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      return 0;
  }
}

int SystemShiftState(const QKeyEvent& event) {
  Qt::KeyboardModifiers m = event.modifiers();
  if (event.type() == QEvent::KeyRelease) {
    if (event.key() == Qt::Key_Shift) m &= ~Qt::ShiftModifier;
    if (event.key() == Qt::Key_Control) m &= ~Qt::ControlModifier;
    if (event.key() == Qt::Key_Alt) m &= ~Qt::AltModifier;
  }
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void FillLayoutList(Station& station, Form1& form) {
  LayoutList* list = form.CBlingvo;
  const QStringList names = FillKeyboardLayouts(station.Keyboard, form.KeyboardLayouts());
  {
    // Filling chooses nothing: only the choice of item 0 below runs the
    // list's handler.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(-1);
  }
  if (list->count() > 0) list->setCurrentIndex(0);
}

void LayoutListClicked(Station& station, Form1& form) {
  ActivateShownLayout(station, form);
  if (!form.Messa->isReadOnly()) station.Keyboard.KeyboardLayoutChosen = true;
}

void MainWindowKeyUp(Station& station, Form1& form, int keyCode, int shift) {
  station.Keyboard.KeyboardLayoutChosen = false;
  if ((keyCode != kKeyControl && keyCode != kKeyAlt) || shift != 1) return;
  LayoutList* list = form.CBlingvo;
  if (list->count() == 0) return;
  const int next = list->currentIndex() + 1;
  list->setCurrentIndex(next >= list->count() ? 0 : next);
  ActivateShownLayout(station, form);
}

void MainWindowKeyDown(Station& station, Form1& form, int keyCode, int /*shift*/) {
  if (keyCode != kKeyF10 && keyCode != kKeyF11) return;
  const QString mor = station.RunwayEnd.ManualMorMode ? QString() : LowestPointMorText(station);
  LoadFormOsnZnach(form);
  form.OsnZnach->ShowValues(QuickLookOf(station, keyCode == kKeyF11, mor));
}

}  // namespace ostrel
