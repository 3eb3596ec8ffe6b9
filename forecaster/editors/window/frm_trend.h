#pragma once
// frmTrend "Trend": the forecaster's TREND keypad, opened modally by the
// main window's button cbTrend. It starts from the TREND for METAR as it
// stands, the caret at its start (keys insert no blanks of their own). "Ввести
// тренд" (or Enter) decides with AcceptTrendKeypad
// (forecaster/editors/trend_editing.h): a text the reply cannot carry is
// refused with a notice; a TREND with a group the converter cannot read is
// put to the forecaster in FrmDaNet ("Ошибка!!!") first. Once taken, Result
// holds both boxes' new texts and the keypad closes; the main window puts
// them in place. "Отмена" in the question, the close box or Esc leave no
// Result.
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "forecaster/editors/trend_editing.h"

class QLineEdit;
class QPushButton;

namespace prenta {

class frmTrend : public QDialog {
  Q_OBJECT
 public:
  // `boxes`: the two TREND boxes as they stand.
  explicit frmTrend(const TrendTexts& boxes, QWidget* parent = nullptr);

  QLineEdit* Text1 = nullptr;
  // The keys by their control array and index (an index without a key is
  // null).
  std::array<QPushButton*, 50> Text{};
  std::array<QPushButton*, 54> Button{};
  QPushButton* Probel = nullptr;    // "Пробел": one blank
  QPushButton* Back = nullptr;      // "Backspase"
  QPushButton* Command1 = nullptr;  // "Ввести тренд", the default button

  // Tells the forecaster why a text is refused (the main window's notice).
  std::function<void(const QString&)> Notice;
  // While set, the question over a faulty group (FrmDaNet) is handed to it
  // instead of being shown modally; the hook answers it (tests).
  std::function<void(QDialog&)> ModalWindowHook;
  // The boxes' new texts; none until "Ввести тренд" took the TREND.
  std::optional<TrendTexts> Result;

  void Form_Load();
  void Text_Click(int index);
  void Button_Click(int index);
  void Probel_Click();
  void Back_Click();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TrendTexts boxes_;
};

// What a keypad's accept does with its decision: the notice, or the question
// first (FrmDaNet "Ошибка!!!", handed to `hook` when set); true when the
// boxes are to take the decision's texts.
bool KeypadAcceptTaken(QDialog& keypad, const KeypadAccept& decision,
                       const std::function<void(const QString&)>& notice,
                       const std::function<void(QDialog&)>& hook);

}  // namespace prenta
