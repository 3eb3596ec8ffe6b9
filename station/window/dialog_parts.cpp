#include "station/window/dialog_parts.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace ostrel {

ManualEntryBox AddManualEntryBox(QWidget* dialog, QBoxLayout* column) {
  ManualEntryBox box;
  box.Frame1 = new QGroupBox(QStringLiteral("Ручной ввод"), dialog);
  box.Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* row = new QHBoxLayout(box.Frame1);
  box.Text1 = new QLineEdit(box.Frame1);
  box.Text1->setObjectName(QStringLiteral("Text1"));
  row->addWidget(box.Text1);
  column->addWidget(box.Frame1);
  box.Frame1->setVisible(false);
  return box;
}

EnterCancelButtons AddEnterCancelButtons(QWidget* dialog, QBoxLayout* column) {
  EnterCancelButtons b;
  auto* row = new QHBoxLayout;
  b.CommandV = new QPushButton(QStringLiteral("Ввод"), dialog);
  b.CommandV->setObjectName(QStringLiteral("CommandV"));
  b.CommandQ = new QPushButton(QStringLiteral("Отмена"), dialog);
  b.CommandQ->setObjectName(QStringLiteral("CommandQ"));
  b.CommandV->setDefault(true);
  row->addWidget(b.CommandV);
  row->addWidget(b.CommandQ);
  column->addLayout(row);
  return b;
}

}  // namespace ostrel
