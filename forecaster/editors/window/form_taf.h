#pragma once
// FormTAF " Шаблон для ввода TAF.": the TAF composed from the header of the
// frame "TAF" and the change group of the frame "Прогноз" (the field block).
// "Сформировать TAF" runs ComposeTaf (forecaster/editors/taf_template.h),
// tells the first faulty element of the change group in a notice and shows
// the stored TAF in ManualTAF, where every edit is the stored TAF at once.
// The TAF stays in the window: "Ввод" has no action. "Отмена" (and Esc)
// unload the window; it has no close box.
#include <QDate>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

#include "forecaster/editors/taf_template.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace prenta {

class TemplateFieldBlock;

class FormTAF : public QDialog {
  Q_OBJECT
 public:
  explicit FormTAF(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // "TAF": the header
  QGroupBox* Frame2 = nullptr;  // "Прогноз": the field block
  QGroupBox* Frame3 = nullptr;  // "Окно ручного редактирования TAF"
  TemplateFieldBlock* Block = nullptr;
  QComboBox* cbTAF = nullptr;
  QComboBox* cbPOGODA = nullptr;
  QComboBox* cbLay11 = nullptr;
  QComboBox* cbLay22 = nullptr;
  QComboBox* cbLay33 = nullptr;
  QComboBox* cbCB11 = nullptr;
  QComboBox* cbCB22 = nullptr;
  QComboBox* cbCB33 = nullptr;
  std::array<QLineEdit*, kTafHeaderFields> MaskTAF{};
  QCheckBox* ckP1 = nullptr;
  QCheckBox* ckG = nullptr;
  QCheckBox* ckP2 = nullptr;
  std::array<QCheckBox*, 3> ckTAF{};
  QPlainTextEdit* ManualTAF = nullptr;
  QPushButton* Command3 = nullptr;  // "Сформировать TAF"
  QPushButton* Command1 = nullptr;  // "Ввод"
  QPushButton* Command2 = nullptr;  // "Отмена"

  TafHeader Header;
  TafTemplateState State;
  std::function<void(const QString&)> Notice;
  // The program clock's date: the TAF's days are those of the month nearest
  // to it (the date of the desktop when not set).
  std::function<QDate()> Today;

  void Form_Load();
  void ReadHeader();
  void ShowHeader();
  void Command3_Click();
  void Command2_Click();
  void cbLay11_Click();
  void ckTAF_Click(int i);
  void ckG_Click();
  void MaskTAF_ValidationError(int k);

 private:
  std::array<std::pair<QComboBox*, TemplateList*>, 8> HeaderLists();
  bool loaded_ = false;  // the design text is not the stored TAF
};

}  // namespace prenta
