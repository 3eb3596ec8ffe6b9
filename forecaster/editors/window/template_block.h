#pragma once
// The field block of the TREND and TAF templates on screen: the change
// indicator, the time group, the wind, the visibility, the weather and the
// three cloud layers, with their tick boxes. The block's data and rules are
// forecaster/editors/template_fields.h: every event copies what the
// forecaster typed, picked and ticked into State, runs its rule and shows
// State again (fields and lists switched on are enabled and light yellow).
//
// Masked fields are line edits with input masks translated from the
// template's masks; their text is read as displayed, fixed letters and
// prompt characters included. Fields and lists take capitals whatever the
// keyboard's state.
#include <QValidator>
#include <QWidget>

#include <array>

#include "forecaster/editors/template_fields.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace prenta {

// Typed letters become capitals (the lists' typed text).
class CapitalsValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// The colours of the templates.
inline constexpr QRgb kTemplateFieldOn = 0xFFFFC0;     // light yellow
inline constexpr QRgb kTemplateBack = 0xFFE0C0;        // light orange
inline constexpr QRgb kTemplateColumnCaption = 0xC00000;  // dark red

// The templates' serif face.
QFont TemplateFont(double points, bool bold);
// A template window: modal, light orange, with its caption.
void TemplateWindow(QDialog* window, const QString& name, const QString& caption);
// A template window's button (Enter stays with the field it is typed in).
QPushButton* TemplateButton(QWidget* parent, const QString& name, const QString& caption);
// A template's multi-line text box: light yellow, bold serif.
QPlainTextEdit* TemplateTextBox(QWidget* parent, const QString& name, const QColor& text);

// Controls shown from their data and read back into it.
void ShowField(QLineEdit* edit, const TemplateField& field);
void ReadField(const QLineEdit* edit, TemplateField& field);
void ShowList(QComboBox* list, const TemplateList& data);
void ReadList(const QComboBox* list, TemplateList& data);
void ShowTick(QCheckBox* box, const TemplateTick& tick);
void ReadTick(const QCheckBox* box, TemplateTick& tick);
// A masked field of a template (bold serif, the mask of `field`).
QLineEdit* TemplateEdit(QWidget* parent, const QString& name, const TemplateField& field, double points);
// A list of a template that takes typed text in capitals.
QComboBox* TemplateCombo(QWidget* parent, const QString& name, const TemplateList& data, double points);
QCheckBox* TemplateTickBox(QWidget* parent, const QString& name);
QLabel* TemplateCaption(QWidget* parent, const QString& text, bool column);

class TemplateFieldBlock : public QWidget {
  Q_OBJECT
 public:
  // `trendForm`: the TREND template's block (an untouched field is emptied
  // when it takes the focus; the speed box stands in the lower right
  // corner); otherwise the TAF template's (no reset; the speed box is out of
  // reach).
  TemplateFieldBlock(bool trendForm, QWidget* parent = nullptr);

  QComboBox* cbPoint = nullptr;
  QComboBox* cbIntensiv = nullptr;
  QComboBox* cbLay1 = nullptr;
  QComboBox* cbLay2 = nullptr;
  QComboBox* cbLay3 = nullptr;
  QComboBox* cbCB1 = nullptr;
  QComboBox* cbCB2 = nullptr;
  QComboBox* cbCB3 = nullptr;
  std::array<QLineEdit*, kTemplateElements> MaskEdBox{};
  std::array<QCheckBox*, kTemplateElements> Check1{};
  std::array<QCheckBox*, 3> Check2{};  // Check2(1), Check2(2); index 0 none
  // The form's composing button, which the full third cloud height gives
  // the focus to.
  QWidget* Command3 = nullptr;

  TemplateBlock State;

  // The load's presets and their rules, shown.
  void Form_Load();
  // What the forecaster typed, picked and ticked, into State.
  void ReadControls();
  // State on the controls.
  void ShowState();

  void cbPoint_Click();
  void Check1_Click(int k);
  void cbIntensiv_Click();
  void cbLay1_Click();
  // True when the field was untouched and has been emptied.
  bool MaskEdBox_GotFocus(int k);
  // `characterTyped`: the key released typed a character (not End, an
  // arrow, BackSpace or a modifier).
  void MaskEdBox_KeyUp(int k, bool characterTyped);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A rule run on what the controls hold, its outcome shown.
  // The lists with their data.
  std::array<std::pair<QComboBox*, TemplateList*>, 8> Lists();

  template <typename Rule>
  void Run(Rule rule) {
    ReadControls();
    rule();
    ShowState();
  }
};

}  // namespace prenta
