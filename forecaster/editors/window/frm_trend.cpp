/*
 * Builds the TREND keypad dialog and decides, through KeypadAcceptTaken, whether a keypad or
 * template result is taken. The dialog is seeded with the current TREND texts and lays out one
 * button per key from TrendKeypadRows. Each key's click types its own caption into Text1 through
 * zv::PressKey. On "Ввести тренд" the typed text goes to AcceptTrendKeypad together with the
 * seeded texts, and only a taken decision sets Result and closes the dialog.
 */
#include "forecaster/editors/window/frm_trend.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/window/frm_da_net.h"
#include "common/window/keypad_box.h"
#include "forecaster/editors/trend_keys.h"

namespace prenta {

namespace {

const QColor kKeypadBack(255, 224, 192);
const QColor kTextBack(192, 255, 0);

// A key never takes the focus: the caret stays in the text box, and Enter
// stays with the accept button.
QPushButton* KeyButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(name);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  key->setFont(f);
  return key;
}

}  // namespace

// Returns false after a notice and true when there is no question. Otherwise it returns the answer
// to a FrmDaNet question parented to the calling dialog, where only a ModalResult of 1 counts as
// taken.
bool KeypadAcceptTaken(QDialog& keypad, const KeypadAccept& decision,
                       const std::function<void(const QString&)>& notice,
                       const std::function<void(QDialog&)>& hook) {
  if (!decision.Notice.isEmpty()) {
    if (notice) notice(decision.Notice);
    return false;
  }
  if (decision.Question.isEmpty()) return true;
  zv::FrmDaNet question(&keypad);
  question.SetQuestion(QString::fromUtf16(kKeypadQuestionCaption), decision.Question);
  // With a hook, the question is loaded and handed over instead of run modally, so the hook has to
  // set ModalResult before it returns.
  if (hook) {
    question.Form_Load();
    hook(question);
  } else {
    question.exec();
  }
  return question.ModalResult == 1;
}

// boxes_ holds the texts the keypad was opened with: Form_Load shows their Metar text, and
// Command1_Click passes them to AcceptTrendKeypad.
frmTrend::frmTrend(const TrendTexts& boxes, QWidget* parent) : QDialog(parent), boxes_(boxes) {
  setObjectName(QStringLiteral("frmTrend"));
  setWindowTitle(QStringLiteral("Trend"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, kKeypadBack);
  setPalette(back);
  setAutoFillBackground(true);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setMinimumHeight(52);
  QPalette textBack = Text1->palette();
  textBack.setColor(QPalette::Base, kTextBack);
  Text1->setPalette(textBack);

  Command1 = new QPushButton(QStringLiteral("Ввести тренд"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  QFont bold = Command1->font();
  bold.setBold(true);
  Command1->setFont(bold);
  Command1->setDefault(true);

  auto* keys = new QGridLayout;
  keys->setSpacing(2);
  int r = 0;
  for (const KeypadRow& row : TrendKeypadRows()) {
    int c = 0;
    for (const zv::KeypadKey& k : row) {
      // Object names follow array and index, so the NOSIG key becomes "Text_0" and the N key
      // becomes "Button_34".
      const bool inText = k.In == zv::KeypadKey::Text;
      QPushButton* key = KeyButton(this, QString::fromUtf16(k.Caption),
                                   QStringLiteral("%1_%2").arg(inText ? u"Text" : u"Button").arg(k.Index));
      key->setToolTip(QString::fromUtf16(k.Tooltip));
      // setBold takes the predicate's value, so a large key such as "-" keeps its normal weight
      // and only grows to 13.5 points.
      if (KeypadKeyBold(k) || KeypadKeyLarge(k)) {
        QFont f = key->font();
        f.setBold(KeypadKeyBold(k));
        if (KeypadKeyLarge(k)) f.setPointSizeF(13.5);
        key->setFont(f);
      }
      keys->addWidget(key, r, c++);
      // The key's Index picks its slot in Text or Button, and the click handler later reads the
      // caption back from that slot's button.
      const int index = k.Index;
      if (inText) {
        Text.at(static_cast<size_t>(index)) = key;
        connect(key, &QPushButton::clicked, this, [this, index] { Text_Click(index); });
      } else {
        Button.at(static_cast<size_t>(index)) = key;
        connect(key, &QPushButton::clicked, this, [this, index] { Button_Click(index); });
      }
    }
    ++r;
  }

  // Back and Probel sit in their own row below the keys, sharing its width one to four.
  Back = KeyButton(this, QStringLiteral("Backspase"), QStringLiteral("Back"));
  Probel = KeyButton(this, QStringLiteral("Пробел"), QStringLiteral("Пробел"));
  Probel->setToolTip(QStringLiteral("Пробел"));

  auto* accept = new QHBoxLayout;
  accept->addStretch(1);
  accept->addWidget(Command1);
  auto* edit = new QHBoxLayout;
  edit->addWidget(Back, 1);
  edit->addWidget(Probel, 4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addLayout(accept);
  layout->addLayout(keys);
  layout->addLayout(edit);
  // Tab moves from the accept button to the edit box.
  setTabOrder(Command1, Text1);

  connect(Probel, &QPushButton::clicked, this, [this] { Probel_Click(); });
  connect(Back, &QPushButton::clicked, this, [this] { Back_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Form_Load();
}

void frmTrend::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The accept button holds the focus, so the edit box keeps its caret at
  // the start (a box taking the focus from the window would select all).
  Command1->setFocus();
}

void frmTrend::Form_Load() {
  // The TREND for METAR as it stands, the caret before its first character.
  Text1->setText(boxes_.Metar);
  Text1->setCursorPosition(0);
}

void frmTrend::Text_Click(int index) { zv::PressKey(*Text1, Text.at(static_cast<size_t>(index))->text()); }

void frmTrend::Button_Click(int index) { zv::PressKey(*Text1, Button.at(static_cast<size_t>(index))->text()); }

void frmTrend::Probel_Click() { zv::PressKey(*Text1, QStringLiteral(" ")); }

void frmTrend::Back_Click() { zv::PressBackspace(*Text1); }

void frmTrend::Command1_Click() {
  const KeypadAccept decision = AcceptTrendKeypad(Text1->text(), boxes_);
  // On a refusal the dialog stays open with the typed text, so it can be corrected.
  if (!KeypadAcceptTaken(*this, decision, Notice, ModalWindowHook)) return;
  Result = decision.Boxes;
  accept();
}

}  // namespace prenta
