/*
 * Builds the field block of the TREND and TAF templates, plus the helpers that create template
 * windows, buttons, text boxes, fields, lists and captions. Each control is written from its data
 * by a Show function and read back by a Read function. TemplateFieldBlock keeps all its data in
 * State, and every handler goes through Run: ReadControls, then the rule, then ShowState, so the
 * rules never touch widgets. Key releases and focus changes on the masked fields reach the block
 * through its event filter.
 */
#include "forecaster/editors/window/template_block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>

namespace prenta {

namespace {

// Enables or disables a control and paints it light yellow when on, or the default button colour
// when off. Setting autoFillBackground also marks the control as painted, so ShowField and
// ShowList repaint any control that has never been painted.
void Paint(QWidget* w, bool on) {
  w->setEnabled(on);
  QPalette p = w->palette();
  const QColor back = on ? QColor(kTemplateFieldOn) : QPalette().color(QPalette::Button);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Button, back);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Empties a field as its own control does: mask off, text off, mask on; the
// caret at the start.
void EmptyField(QLineEdit* edit) {
  const QString mask = edit->inputMask();
  edit->setInputMask(QString());
  edit->setText(QString());
  edit->setInputMask(mask);
  edit->setCursorPosition(0);
}

}  // namespace

QFont TemplateFont(double points, bool bold) {
  // The serif hint lets another serif face stand in where Times New Roman is absent.
  QFont f(QStringLiteral("Times New Roman"));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void TemplateWindow(QDialog* window, const QString& name, const QString& caption) {
  window->setObjectName(name);
  window->setWindowTitle(caption);
  window->setModal(true);
  QPalette back = window->palette();
  back.setColor(QPalette::Window, QColor(kTemplateBack));
  window->setPalette(back);
  window->setAutoFillBackground(true);
}

QPushButton* TemplateButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QPlainTextEdit* TemplateTextBox(QWidget* parent, const QString& name, const QColor& text) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setFont(TemplateFont(11.25, true));
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColor(kTemplateFieldOn));
  p.setColor(QPalette::Text, text);
  box->setPalette(p);
  return box;
}

// Turns the typed text into capitals in place and accepts it whatever it holds, so no input is
// ever refused.
QValidator::State CapitalsValidator::validate(QString& input, int&) const {
  input = input.toUpper();
  return Acceptable;
}

void ShowField(QLineEdit* edit, const TemplateField& field) {
  // The mask last set is kept in the templateMask property, so setInputMask runs only when the
  // translated mask differs from it.
  const QString mask = LineEditMask(field.Mask, field.Prompt);
  if (edit->property("templateMask").toString() != mask) {
    edit->setInputMask(mask);
    edit->setProperty("templateMask", mask);
  }
  // The comparison uses displayText, which includes the prompts and fixed letters. A text equal to
  // the mask's untouched form is shown by clearing the field, which leaves the mask's own blank
  // display.
  if (edit->displayText() != field.Text) {
    if (field.Text == UntouchedText(field.Mask, field.Prompt)) {
      edit->setText(QString());
    } else {
      edit->setText(field.Text);
    }
  }
  // Repaints only when the enabled state must change or the control has never been painted.
  if (edit->isEnabled() != field.On || !edit->autoFillBackground()) Paint(edit, field.On);
}

void ReadField(const QLineEdit* edit, TemplateField& field) { field.Text = edit->displayText(); }

void ShowList(QComboBox* list, const TemplateList& data) {
  // A non-negative Position picks that item. A negative one clears the selection and puts Text in
  // the edit line, so a typed value that is not in the list still shows.
  if (list->currentText() != data.Text) {
    if (data.Position >= 0) {
      list->setCurrentIndex(data.Position);
    } else {
      list->setCurrentIndex(-1);
      list->setEditText(data.Text);
    }
  }
  if (list->isEnabled() != data.On || !list->autoFillBackground()) Paint(list, data.On);
}

void ReadList(const QComboBox* list, TemplateList& data) { data.Type(list->currentText()); }

void ShowTick(QCheckBox* box, const TemplateTick& tick) {
  box->setEnabled(tick.Enabled);
  if (box->isChecked() != tick.Ticked) box->setChecked(tick.Ticked);
}

void ReadTick(const QCheckBox* box, TemplateTick& tick) { tick.Ticked = box->isChecked(); }

QLineEdit* TemplateEdit(QWidget* parent, const QString& name, const TemplateField& field, double points) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFont(TemplateFont(points, true));
  // The field is at least as wide as places plus two W letters in its font: a mask with 5
  // positions gets the width of 7 W's.
  const int places = MaskPositions(field.Mask);
  edit->setMinimumWidth(QFontMetrics(edit->font()).horizontalAdvance(QString(places + 2, u'W')));
  ShowField(edit, field);
  return edit;
}

QComboBox* TemplateCombo(QWidget* parent, const QString& name, const TemplateList& data, double points) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  // NoInsert keeps typed values out of the item list, and with no completer they stay as typed.
  // The validator, owned by the list, turns them into capitals.
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  list->setFont(TemplateFont(points, true));
  list->addItems(data.Items);
  list->setValidator(new CapitalsValidator(list));
  ShowList(list, data);
  return list;
}

QCheckBox* TemplateTickBox(QWidget* parent, const QString& name) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  return box;
}

QLabel* TemplateCaption(QWidget* parent, const QString& text, bool column) {
  auto* label = new QLabel(text, parent);
  QPalette p = label->palette();
  // Column captions are dark red, bold and 9 points. Row captions use the default Highlight colour
  // at 11.25 points and are not bold.
  p.setColor(QPalette::WindowText, column ? QColor(kTemplateColumnCaption) : QPalette().color(QPalette::Highlight));
  label->setPalette(p);
  label->setFont(TemplateFont(column ? 9 : 11.25, column));
  return label;
}

TemplateFieldBlock::TemplateFieldBlock(bool trendForm, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TemplateFieldBlock"));
  // With ResetOnFocus set, only in the TREND form, an untouched field empties itself when it takes
  // the focus.
  State = DesignTemplateBlock();
  State.ResetOnFocus = trendForm;
  const double listPoints = 9;
  const double fieldPoints = 9.75;
  cbPoint = TemplateCombo(this, QStringLiteral("cbPoint"), State.cbPoint, listPoints);
  cbIntensiv = TemplateCombo(this, QStringLiteral("cbIntensiv"), State.cbIntensiv, listPoints);
  cbLay1 = TemplateCombo(this, QStringLiteral("cbLay1"), State.cbLay1, listPoints);
  cbLay2 = TemplateCombo(this, QStringLiteral("cbLay2"), State.cbLay2, listPoints);
  cbLay3 = TemplateCombo(this, QStringLiteral("cbLay3"), State.cbLay3, listPoints);
  cbCB1 = TemplateCombo(this, QStringLiteral("cbCB1"), State.cbCB1, listPoints);
  cbCB2 = TemplateCombo(this, QStringLiteral("cbCB2"), State.cbCB2, listPoints);
  cbCB3 = TemplateCombo(this, QStringLiteral("cbCB3"), State.cbCB3, listPoints);
  for (int k = 0; k < kTemplateElements; ++k) {
    MaskEdBox[k] = TemplateEdit(this, QStringLiteral("MaskEdBox_%1").arg(k), State.MaskEdBox[k], fieldPoints);
    // Each masked field's events pass through this block's eventFilter, which calls
    // MaskEdBox_KeyUp or MaskEdBox_GotFocus.
    MaskEdBox[k]->installEventFilter(this);
    Check1[k] = TemplateTickBox(this, QStringLiteral("Check1_%1").arg(k));
    connect(Check1[k], &QCheckBox::clicked, this, [this, k] { Check1_Click(k); });
  }
  // The Check2 boxes have no click handler; the next rule reads them into State.
  Check2[1] = TemplateTickBox(this, QStringLiteral("Check2_1"));
  Check2[2] = TemplateTickBox(this, QStringLiteral("Check2_2"));
  // activated fires only when the forecaster picks an item, not on setCurrentIndex, so showing
  // State does not run a rule again. cbLay2, cbLay3 and the type lists have no rule and are only
  // read.
  connect(cbPoint, &QComboBox::activated, this, [this] { cbPoint_Click(); });
  connect(cbIntensiv, &QComboBox::activated, this, [this] { cbIntensiv_Click(); });
  connect(cbLay1, &QComboBox::activated, this, [this] { cbLay1_Click(); });

  auto* g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(3);
  const auto row = [&](int r, const char16_t* caption) {
    g->addWidget(TemplateCaption(this, QString::fromUtf16(caption), false), r, 0);
  };
  const auto column = [&](int r, int c, const char16_t* caption, int span = 1) {
    g->addWidget(TemplateCaption(this, QString::fromUtf16(caption), true), r, c, 1, span, Qt::AlignBottom);
  };
  row(0, u"Указатель изменения:");
  g->addWidget(cbPoint, 0, 1, 1, 3);
  row(1, u"Указатель: изменения");
  g->addWidget(MaskEdBox[0], 1, 1, 1, 6);
  g->addWidget(Check1[0], 1, 7);
  column(2, 1, u"ddd");
  column(2, 2, u"[P]");
  column(2, 3, u"ff");
  column(2, 4, u"[G]");
  column(2, 5, u"[P]");
  column(2, 6, u"fmfm");
  row(3, u"Ветер:");
  g->addWidget(MaskEdBox[1], 3, 1);
  g->addWidget(Check2[1], 3, 2);
  g->addWidget(MaskEdBox[2], 3, 3);
  g->addWidget(Check1[3], 3, 4);
  g->addWidget(Check2[2], 3, 5);
  g->addWidget(MaskEdBox[3], 3, 6);
  g->addWidget(Check1[1], 3, 7);
  column(4, 1, u"vvvv");
  row(5, u"Видимость:");
  g->addWidget(MaskEdBox[4], 5, 1, 1, 2);
  g->addWidget(Check1[4], 5, 7);
  column(6, 3, u"w`w`", 2);
  row(7, u"Явления:");
  g->addWidget(cbIntensiv, 7, 1, 1, 2);
  g->addWidget(MaskEdBox[5], 7, 3, 1, 2);
  g->addWidget(Check1[5], 7, 7);
  column(8, 1, u"nnn", 2);
  column(8, 3, u"тип обл.", 2);
  column(8, 5, u"hhhh", 2);
  const std::array<QComboBox*, 3> amounts{cbLay1, cbLay2, cbLay3};
  const std::array<QComboBox*, 3> types{cbCB1, cbCB2, cbCB3};
  const char16_t* captions[3] = {trendForm ? u"Обл. слой1:" : u"Обл. слой 1:", u"Обл. слой 2:", u"Обл. слой 3:"};
  // Cloud layer i takes row 9 + i, with its amount list, type list, height field MaskEdBox[6 + i]
  // and tick box Check1[6 + i].
  for (int i = 0; i < 3; ++i) {
    row(9 + i, captions[i]);
    g->addWidget(amounts[static_cast<size_t>(i)], 9 + i, 1, 1, 2);
    g->addWidget(types[static_cast<size_t>(i)], 9 + i, 3, 1, 2);
    g->addWidget(MaskEdBox[static_cast<size_t>(6 + i)], 9 + i, 5, 1, 2);
    g->addWidget(Check1[static_cast<size_t>(6 + i)], 9 + i, 7);
  }
  // The speed's own box stands apart, in the lower right corner; the TAF
  // template has it out of reach.
  g->addWidget(Check1[2], 12, 7);
  Check1[2]->setVisible(trendForm);
  g->setRowStretch(13, 1);
  ShowState();
}

void TemplateFieldBlock::Form_Load() {
  // Without ShowState after the load, the controls would keep showing the design values.
  LoadTemplateBlock(State);
  ShowState();
}

// Pairs each list with its data in State, so ReadControls and ShowState handle all eight the same
// way.
std::array<std::pair<QComboBox*, TemplateList*>, 8> TemplateFieldBlock::Lists() {
  return {{{cbPoint, &State.cbPoint},
           {cbIntensiv, &State.cbIntensiv},
           {cbLay1, &State.cbLay1},
           {cbLay2, &State.cbLay2},
           {cbLay3, &State.cbLay3},
           {cbCB1, &State.cbCB1},
           {cbCB2, &State.cbCB2},
           {cbCB3, &State.cbCB3}}};
}

void TemplateFieldBlock::ReadControls() {
  for (const auto& [list, data] : Lists()) ReadList(list, *data);
  for (int k = 0; k < kTemplateElements; ++k) {
    ReadField(MaskEdBox[k], State.MaskEdBox[k]);
    ReadTick(Check1[k], State.Check1[k]);
  }
  ReadTick(Check2[1], State.Check2[1]);
  ReadTick(Check2[2], State.Check2[2]);
}

void TemplateFieldBlock::ShowState() {
  for (const auto& [list, data] : Lists()) ShowList(list, *data);
  for (int k = 0; k < kTemplateElements; ++k) {
    ShowField(MaskEdBox[k], State.MaskEdBox[k]);
    ShowTick(Check1[k], State.Check1[k]);
  }
  ShowTick(Check2[1], State.Check2[1]);
  ShowTick(Check2[2], State.Check2[2]);
}

void TemplateFieldBlock::cbPoint_Click() {
  Run([this] { ChangeIndicatorPicked(State); });
}

void TemplateFieldBlock::Check1_Click(int k) {
  Run([this, k] { ElementTicked(State, k); });
}

void TemplateFieldBlock::cbIntensiv_Click() {
  Run([this] { IntensityPicked(State); });
}

void TemplateFieldBlock::cbLay1_Click() {
  Run([this] { FirstLayerPicked(State); });
}

bool TemplateFieldBlock::MaskEdBox_GotFocus(int k) {
  // The controls are read first so that FieldFocused judges the text actually typed. The field is
  // emptied only when FieldFocused answers true.
  ReadControls();
  if (!FieldFocused(State, k)) return false;
  EmptyField(MaskEdBox[k]);
  return true;
}

void TemplateFieldBlock::MaskEdBox_KeyUp(int k, bool characterTyped) {
  // FieldKeyReleased answers kFocusStays, kFocusComposeButton or a mask field's index. The focus
  // moves only after Run has shown State again, and a null Command3 drops the compose request.
  int focus = kFocusStays;
  Run([this, k, characterTyped, &focus] { focus = FieldKeyReleased(State, k, characterTyped); });
  if (focus == kFocusComposeButton) {
    if (Command3 != nullptr) Command3->setFocus();
  } else if (focus != kFocusStays) {
    MaskEdBox[focus]->setFocus();
  }
}

bool TemplateFieldBlock::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 0; k < kTemplateElements; ++k) {
    if (watched != MaskEdBox[k]) continue;
    // Auto-repeat releases are skipped, so a held key runs the rule once. A key counts as typed
    // when its text starts with a printable character; arrows and End give empty text.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      MaskEdBox_KeyUp(k, !typed.isEmpty() && typed.at(0).isPrint());
    } else if (event->type() == QEvent::FocusIn) {
      const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
      QLineEdit* edit = MaskEdBox[k];
      // A click places the caret after the focus event: the emptied field
      // gets its caret back at the start once the click is done.
      if (MaskEdBox_GotFocus(k) && byMouse) {
        QMetaObject::invokeMethod(edit, [edit] { edit->setCursorPosition(0); }, Qt::QueuedConnection);
      }
    }
    break;
  }
  // Events are never consumed, so the field still handles its own keys and focus.
  return QWidget::eventFilter(watched, event);
}

}  // namespace prenta
