#pragma once
// FormTrend " Шаблон для ввода TREND.": the TREND composed from the field
// block. "Добавить TREND в окно ручного редактирования" composes both texts
// (ComposeTrend, forecaster/editors/trend_template.h), tells the first
// faulty element in a notice, asks first (FrmDaNet, as the keypad does) when
// the converter could not read a group, and shows the stored texts in
// ManualMetar and ManualMetrep, where the forecaster may still edit them. "Ввод" hands the
// texts to the main window (Result) and hides the form, which stays loaded
// with everything in it; it takes effect only while the last composition
// succeeded, otherwise a notice says so and nothing is handed over.
// "Отмена", the close box and Esc unload it: the opener drops the form, and
// the next one starts from empty texts and "NOSIG".
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

#include "forecaster/editors/trend_editing.h"
#include "forecaster/editors/trend_template.h"

class QPlainTextEdit;
class QPushButton;

namespace prenta {

class TemplateFieldBlock;

class FormTrend : public QDialog {
  Q_OBJECT
 public:
  explicit FormTrend(QWidget* parent = nullptr);

  TemplateFieldBlock* Block = nullptr;  // the field block, left half
  QPlainTextEdit* ManualMetar = nullptr;
  QPlainTextEdit* ManualMetrep = nullptr;
  QPushButton* Command3 = nullptr;  // "Добавить TREND в окно ручного редактирования"
  QPushButton* Command1 = nullptr;  // "Ввод"
  QPushButton* Command2 = nullptr;  // "Отмена"

  TrendTemplateState State;
  // Shows a notice (the main window's notice box).
  std::function<void(const QString&)> Notice;
  // While set, the question over a group the converter cannot read
  // (FrmDaNet) is handed to it instead of being shown modally (tests).
  std::function<void(QDialog&)> ModalWindowHook;
  // The texts "Ввод" handed over; none until it took effect.
  std::optional<TrendTexts> Result;

  void Form_Load();
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();
};

}  // namespace prenta
