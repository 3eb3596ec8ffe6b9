#include "forecaster/editors/window/form_trend.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forecaster/editors/window/template_block.h"

namespace prenta {

namespace {

QPlainTextEdit* TrendBox(QWidget* parent, const QString& name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont f(QStringLiteral("Times New Roman"));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(11.25);
  f.setBold(true);
  box->setFont(f);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColor(kTemplateFieldOn));
  p.setColor(QPalette::Text, QColor(0, 0, 128));
  box->setPalette(p);
  return box;
}

}  // namespace

FormTrend::FormTrend(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormTrend"));
  setWindowTitle(QStringLiteral(" Шаблон для ввода TREND."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setModal(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, QColor(kTemplateBack));
  setPalette(back);
  setAutoFillBackground(true);

  Block = new TemplateFieldBlock(true, this);
  ManualMetar = TrendBox(this, QStringLiteral("ManualMetar"));
  ManualMetrep = TrendBox(this, QStringLiteral("ManualMetrep"));
  Command3 = new QPushButton(QStringLiteral("Добавить TREND в окно ручного редактирования"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command1 = new QPushButton(QStringLiteral("Ввод"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Отмена"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {Command3, Command1, Command2}) b->setAutoDefault(false);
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
  StoreTrendComposition(State, composed);
  if (!composed.Notice.isEmpty() && Notice) Notice(composed.Notice);
  // The stored texts, whatever the outcome (the box edits keep them equal).
  const QString metar = State.ManMetarTrend;
  const QString metReport = State.ManMetrepTrend;
  ManualMetar->setPlainText(metar);
  ManualMetrep->setPlainText(metReport);
  Command1->setFocus();
}

void FormTrend::Command1_Click() {
  const TrendTemplateEnter enter = EnterTrendTemplate(State);
  if (!enter.Boxes) {
    if (Notice) Notice(enter.Notice);
    return;
  }
  Result = enter.Boxes;
  accept();
}

void FormTrend::Command2_Click() { reject(); }

}  // namespace prenta
