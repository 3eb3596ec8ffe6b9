/*
 * Builds the notice and question dialog: a wrapped plain-text label above a centred row of
 * buttons, whose visible set and default button depend on the mode. PrepareNotice and ExecQuestion
 * each set the mode, pass the text through NoticeDisplayText and reset Answer before the box is
 * shown. showEvent reads the mode to ask the window manager for a title bar without a close
 * button.
 */
#include "common/window/form_msg.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/window_decorations.h"
#include "platform/palette.h"

namespace zv {

QLabel* MessageLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // The object name is set here, so every label this helper makes, FrmDaNet's included, is named
  // "Label1".
  label->setObjectName(QStringLiteral("Label1"));
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);  // a fixed-pitch font where Courier New is missing
  label->setFont(font);
  // Plain text, so a message with < or & is shown as typed rather than read as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

FormMSG::FormMSG(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Замечания при выполнении программы "));
  setModal(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, ColourFromBgr(kBackColor));
  setPalette(back);
  setAutoFillBackground(true);

  Label1 = MessageLabel(this);
  // Starts from the helper's font so the fixed-pitch hint is kept when size and weight change.
  QFont font = Label1->font();
  font.setPointSize(12);
  font.setBold(true);
  Label1->setFont(font);
  QPalette text = Label1->palette();
  text.setColor(QPalette::WindowText, QColor(255, 255, 0));
  Label1->setPalette(text);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  // With word wrap and the fixed-size layout below, a long message makes the box taller, never
  // wider.
  Label1->setFixedWidth(kMessageWidth);

  Command1 = new QPushButton(QStringLiteral("Замечание принято"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  cmOk = new QPushButton(QStringLiteral("Да"), this);
  cmOk->setObjectName(QStringLiteral("cmOk"));
  cmEsc = new QPushButton(QStringLiteral("Нет"), this);
  cmEsc->setObjectName(QStringLiteral("cmEsc"));
  Command2 = new QPushButton(this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->hide();

  auto* buttons = new QHBoxLayout;
  // The stretches on both sides keep whichever buttons are visible centred.
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(cmOk);
  buttons->addWidget(cmEsc);
  buttons->addWidget(Command2);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmOk, &QPushButton::clicked, this, [this] { cmOk_Click(); });
  connect(cmEsc, &QPushButton::clicked, this, [this] { cmEsc_Click(); });
}

void FormMSG::SetText(const QString& text) { Label1->setText(NoticeDisplayText(text)); }

void FormMSG::PrepareNotice(const QString& text) {
  // No close box: the notice is acknowledged by its button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  noticeMode_ = true;
  Command1->setVisible(true);
  cmEsc->setVisible(false);
  cmOk->setVisible(false);
  Command1->setDefault(true);
  SetText(text);
  // Resets Answer; the notice button never touches it, so it stays false.
  Form_Load();
}

void FormMSG::ExecNotice(const QString& text) {
  PrepareNotice(text);
  exec();
}

void FormMSG::showEvent(QShowEvent* event) {
  // The native window exists and is not mapped yet: the window manager
  // reads the hints when it maps it.
  if (noticeMode_) AskWindowManager(*this, TitleWithoutCloseButton());
  QDialog::showEvent(event);
}

bool FormMSG::ExecQuestion(const QString& text) {
  noticeMode_ = false;
  Command1->setVisible(false);
  cmEsc->setVisible(true);
  cmOk->setVisible(true);
  cmOk->setDefault(true);
  SetText(text);
  Form_Load();
  exec();
  // False unless "Да" was clicked during this exec, since Form_Load cleared it beforehand.
  return Answer;
}

void FormMSG::Form_Load() { Answer = false; }

void FormMSG::cmOk_Click() {
  Answer = true;
  accept();
}

void FormMSG::cmEsc_Click() {
  Answer = false;
  reject();
}

void FormMSG::Command1_Click() { accept(); }

}  // namespace zv
