#pragma once
// frmRMK: the RMK keypad, the observer's variant. The observer writes the
// remarks of the MET REPORT (wind-shear and aerodrome warnings ...) from the
// key captions (and may type); "Ввести RMK" (or Enter) takes the text without
// blanks at both ends and in capitals as the result and closes the keypad.
// A text over 500 characters is refused with a notice (through Refuse) and
// the keypad stays open; the close box or Esc leaves no result. The caller
// puts the result in place (the observer's main window: its box txtRMK).
// The forecaster's variant ("Trend", its own left block) hands the edit text
// to Accept: the TREND converter's check, the question and the splice into
// the TREND for MET REPORT are the forecaster's main window's.
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/window/frm_rmk_keys.h"

class QLineEdit;
class QPushButton;

namespace zv {

class frmRMK : public QDialog {
  Q_OBJECT
 public:
  // `text`: the remarks as they stand (the keypad starts from them).
  explicit frmRMK(const QString& text, QWidget* parent = nullptr);
  // The forecaster's variant: its caption and key blocks; its accept is
  // Accept.
  frmRMK(const QString& text, const QString& caption, const std::vector<RmkKeyRow>& left,
         const std::vector<RmkKeyRow>& right, QWidget* parent = nullptr);

  QLineEdit* Text1 = nullptr;
  // The keys by their control array and index (an index without a key is
  // null).
  std::array<QPushButton*, 79> Text{};
  std::array<QPushButton*, 54> Button{};
  QPushButton* Probel = nullptr;    // "Пробел": one blank
  QPushButton* Back = nullptr;      // "Backspase"
  QPushButton* Command1 = nullptr;  // "Ввести RMK", the default button

  // Tells the observer why a text is refused (the caller's notice call).
  std::function<void(const QString&)> Refuse;
  // The accepted text; none until "Ввести RMK" took one.
  std::optional<QString> Result;
  // When set, "Ввести RMK" hands the edit text to it instead (the forecaster's
  // check, question and splice); the keypad closes when it returns true.
  std::function<bool(const QString&)> Accept;

  void Text_Click(int index);
  void Button_Click(int index);
  void Probel_Click();
  void Back_Click();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zv
