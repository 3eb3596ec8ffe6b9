/*
 * Builds the TREND template window, with the field block and composing button on the left and the
 * two TREND boxes with Ввод and Отмена on the right. Composing reads the block, runs ComposeTrend,
 * lets KeypadAcceptTaken show the notice or ask the question, stores the outcome and redisplays
 * the stored texts. The boxes' textChanged handlers keep State equal to what is on screen, so
 * edits made after composing are what EnterTrendTemplate checks on Ввод.
 */
#include "forecaster/editors/window/form_trend.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forecaster/editors/window/frm_trend.h"
#include "forecaster/editors/window/template_block.h"

namespace prenta {

FormTrend::FormTrend(QWidget* parent) : QDialog(parent) {
  TemplateWindow(this, QStringLiteral("FormTrend"), QStringLiteral(" Шаблон для ввода TREND."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

  Block = new TemplateFieldBlock(true, this);
  const QColor navy(0, 0, 128);
  ManualMetar = TemplateTextBox(this, QStringLiteral("ManualMetar"), navy);
  ManualMetrep = TemplateTextBox(this, QStringLiteral("ManualMetrep"), navy);
  Command3 = TemplateButton(this, QStringLiteral("Command3"), QStringLiteral("Добавить TREND в окно ручного редактирования"));
  Command1 = TemplateButton(this, QStringLiteral("Command1"), QStringLiteral("Ввод"));
  Command2 = TemplateButton(this, QStringLiteral("Command2"), QStringLiteral("Отмена"));
  Block->Command3 = Command3;

  auto* left = new QVBoxLayout;
  left->addWidget(Block, 1);
  left->addWidget(Command3);
  auto* right = new QVBoxLayout;
  right->addWidget(TemplateCaption(this, QStringLiteral("TREND для сводки METAR"), false));
  right->addWidget(ManualMetar, 1);
  right->addWidget(TemplateCaption(this, QStringLiteral("TREND для сводки MET REPORT"), false));
  right->addWidget(ManualMetrep, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  // The composing button first in the tab order.
  setTabOrder(Command3, Block->cbPoint);

  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Unlike FormTAF there is no loaded guard here: the boxes start empty, which matches the cleared
  // State.
  connect(ManualMetar, &QPlainTextEdit::textChanged, this,
          [this] { State.ManMetarTrend = ManualMetar->toPlainText(); });
  connect(ManualMetrep, &QPlainTextEdit::textChanged, this,
          [this] { State.ManMetrepTrend = ManualMetrep->toPlainText(); });
  Form_Load();
}

void FormTrend::Form_Load() {
  State = {};
  Block->Form_Load();
}

void FormTrend::Command3_Click() {
  Block->ReadControls();
  const TrendComposition composed = ComposeTrend(Block->State);
  // A notice makes taken false, and so does a declined question; when there is neither, taken is
  // true.
  const bool taken =
      KeypadAcceptTaken(*this, {composed.Notice, composed.Question, composed.Texts}, Notice, ModalWindowHook);
  StoreTrendComposition(State, composed, taken);
  // The stored texts, whatever the outcome (the box edits keep them equal).
  const QString metar = State.ManMetarTrend;
  const QString metReport = State.ManMetrepTrend;
  // Both texts are copied first because each setPlainText fires its box's handler, which rewrites
  // the matching State field.
  ManualMetar->setPlainText(metar);
  ManualMetrep->setPlainText(metReport);
  Command1->setFocus();
}

void FormTrend::Command1_Click() {
  const TrendTemplateEnter enter = EnterTrendTemplate(State);
  // On a refusal the form stays open, with its texts and Result unchanged.
  if (!enter.Boxes) {
    if (Notice) Notice(enter.Notice);
    return;
  }
  Result = enter.Boxes;
  accept();
}

void FormTrend::Command2_Click() { reject(); }

}  // namespace prenta
