/*
 * A modal accept/cancel dialog that leaves its result in ModalResult. showEvent clears it to 0 on
 * each showing, and only the "Принять" handler sets it to 1. So Ask returns true only when that
 * button ended the exec.
 */
#include "common/window/frm_da_net.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/window/form_msg.h"

namespace zv {

FrmDaNet::FrmDaNet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDaNet"));
  setModal(true);

  Label1 = MessageLabel(this);
  Label1->setWordWrap(true);
  // Keeps a short message from making the box narrower than 360 pixels; a longer one wraps.
  Label1->setMinimumWidth(360);

  btnOK = new QPushButton(QStringLiteral("Принять"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnOK->setAutoDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  // Off, so that focus on "Отмена" does not make it the Enter button; Enter stays with "Принять".
  btnCancel->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1, 1);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

void FrmDaNet::SetQuestion(const QString& caption, const QString& message) {
  setWindowTitle(caption);
  Label1->setText(message);
}

bool FrmDaNet::Ask(const QString& caption, const QString& message) {
  SetQuestion(caption, message);
  exec();
  return ModalResult == 1;
}

void FrmDaNet::showEvent(QShowEvent* event) {
  // Clearing here rather than in Ask also covers a caller that shows the window with exec directly
  // after SetQuestion.
  Form_Load();
  // Focus goes to "Принять" at each showing, whichever button had it last time.
  btnOK->setFocus();
  QDialog::showEvent(event);
}

void FrmDaNet::Form_Load() { ModalResult = 0; }

void FrmDaNet::btnOK_Click() {
  ModalResult = 1;
  accept();
}

// Esc and the close box reject the dialog the same way: ModalResult stays 0.
void FrmDaNet::btnCancel_Click() { reject(); }

}  // namespace zv
