/*
 * Builds the night-lights dialog with one list per RVR method and offers only the list of the
 * method in force. Form_Activate, run on every show and by Ask before handing the dialog to a
 * hook, switches the lists and preselects the first item. Command1_Click maps the chosen row back
 * to the main window's numbering by adding one, passes it to ChooseLights and combines the result
 * into outcome_ before accepting.
 */
#include "station/window/frm_choose_ogni.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "station/model/lights_stage.h"
#include "station/model/station.h"
#include "station/processing/mor_rvr.h"
#include "station/window/form1.h"

namespace ostrel {

frmChooseOgni::frmChooseOgni(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("frmChooseOgni"));
  setWindowTitle(QStringLiteral("Выбор Огней"));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  outer->addWidget(Frame1);
  auto* col = new QVBoxLayout(Frame1);
  Label1 = new QLabel(QStringLiteral("Время суток автоматически определено как НОЧЬ. Необходим ввод огней."), Frame1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  col->addWidget(Label1);
  auto* row = new QHBoxLayout;
  Label3 = new QLabel(QStringLiteral("Выбирите вид огней:"), Frame1);
  Label3->setObjectName(QStringLiteral("Label3"));
  row->addWidget(Label3);
  // Both lists are the main window's without their first item (lights off).
  ComboOgni = new QComboBox(Frame1);
  ComboOgni->setObjectName(QStringLiteral("ComboOgni"));
  // Dropping item 0 shifts every row by one: row 0 here is main-window item 1.
  ComboOgni->addItems(OldLightsItems().mid(1));
  ComboOgniNew = new QComboBox(Frame1);
  ComboOgniNew->setObjectName(QStringLiteral("ComboOgniNew"));
  ComboOgniNew->addItems(NewLightsItems().mid(1));
  // The new-method list starts hidden; Form_Activate sets the real visibility.
  ComboOgniNew->setVisible(false);
  row->addWidget(ComboOgni, 1);
  row->addWidget(ComboOgniNew, 1);
  col->addLayout(row);
  Command1 = new QPushButton(QStringLiteral("ВВОД"), Frame1);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  col->addWidget(Command1, 0, Qt::AlignHCenter);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmChooseOgni::Form_Activate() {
  // Under the new method only its list is offered.
  const bool oldMethod = station_.Settings.RvrOldMethod;
  ComboOgni->setVisible(oldMethod);
  ComboOgniNew->setVisible(!oldMethod);
  (oldMethod ? ComboOgni : ComboOgniNew)->setCurrentIndex(0);
}

void frmChooseOgni::Command1_Click() {
  const bool oldMethod = station_.Settings.RvrOldMethod;
  // The method is read again at the click. For example, row 2 of the list sends item 3.
  const int item = (oldMethod ? ComboOgni : ComboOgniNew)->currentIndex() + 1;
  // The result is combined with what outcome_ already holds rather than replacing it.
  outcome_ |= ChooseLights(station_, oldMethod, item, RvrCallsOf(station_));
  accept();
}

void frmChooseOgni::showEvent(QShowEvent* event) {
  // Runs before the base handler, so the lists are set before the dialog appears.
  Form_Activate();
  QDialog::showEvent(event);
}

void frmChooseOgni::Ask(frmChooseOgni& dialog, Form1& form) {
  if (form.ModalWindowHook) {
    // A hook need not show the dialog, so showEvent may never run; the lists are prepared here
    // instead.
    dialog.Form_Activate();
    form.ModalWindowHook(dialog);
  } else {
    // Non-blocking show: Ask returns at once and the answer arrives later.
    dialog.show();
  }
}

}  // namespace ostrel
