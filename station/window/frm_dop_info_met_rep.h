#pragma once
// frmDopInfoMetRep, "Доп. информация для MET REPORT / SPECIAL": the keypad of
// the additional information that every MET REPORT and SPECIAL carries (the
// main window's MessaSvodka, with the wind-shear group), opened by the button
// cbDopInfoMetRep. The keys insert their captions at the caret, "Пробел" a
// blank, "Backspase" deletes (the keypads' editing); "Ввод доп. информации"
// (or Enter) puts the text, untrimmed, into MessaSvodka and closes. A text
// over 500 characters gives a notice and the keypad stays open. Closed
// otherwise, it changes nothing.
#include <QDialog>

#include "station/window/control_array.h"

class QLineEdit;
class QPushButton;

namespace ostrel {

class DialogHost;
class Station;

// One key: its index in Button, caption and tooltip (empty: none).
struct DopInfoKey {
  int Index;
  const char16_t* Caption;
  const char16_t* Tooltip;
};

class frmDopInfoMetRep : public QDialog {
  Q_OBJECT
 public:
  explicit frmDopInfoMetRep(Station& station, QWidget* parent = nullptr);

  // cbDopInfoMetRep: the keypad shown modally over the main window (handed
  // to the host's ModalWindowHook when that is set).
  static void cbDopInfoMetRep_Click(Station& station, const DialogHost& host);

  QLineEdit* Text1 = nullptr;
  ControlArray<QPushButton, 0, 71> Button;  // 54..60 do not exist
  QPushButton* Probel = nullptr;    // "Пробел"
  QPushButton* Back = nullptr;      // "Backspase"
  QPushButton* Command1 = nullptr;  // "Ввод доп. информации", the default button

  void Form_Activate();
  void Button_Click(int index);
  void Probel_Click();
  void Back_Click();
  void Command1_Click();

  // Shown: the activation (after the dialog has given its first control
  // the focus, which would select the whole text).
  void setVisible(bool visible) override;

 private:
  Station& station_;
};

}  // namespace ostrel
