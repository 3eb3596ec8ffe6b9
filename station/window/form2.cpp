#include "station/window/form2.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "station/instruments/wind_dialogs.h"
#include "station/model/station.h"
#include "station/window/dialog_parts.h"

namespace ostrel {

Form2::Form2(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form2"));
  setModal(true);
  auto* col = new QVBoxLayout(this);
  options_ = AddMeterChoices(this, col, Option1, &Label1, [this](int i) { Option1_Click(i); });
  LabelW = MakeLabel(this, "LabelW");
  KeepRoomWhenHidden(LabelW);
  col->addWidget(LabelW);

  Frame3 = MakeFrame(this, "Frame3", QStringLiteral("Измеренные знач. МАРК60"));
  auto* mark = new QGridLayout(Frame3);
  lbKadr = MakeLabel(Frame3, "lbKadr");
  lbSpeed = MakeLabel(Frame3, "lbSpeed");
  lbDir = MakeLabel(Frame3, "lbDir");
  mark->addWidget(new QLabel(QStringLiteral("Кадр"), Frame3), 0, 0);
  mark->addWidget(lbKadr, 0, 1);
  mark->addWidget(new QLabel(QStringLiteral("Скорость"), Frame3), 1, 0);
  mark->addWidget(lbSpeed, 1, 1);
  mark->addWidget(new QLabel(QStringLiteral("Направление"), Frame3), 2, 0);
  mark->addWidget(lbDir, 2, 1);
  cmMARK = MakeButton(Frame3, "cmMARK", QStringLiteral("Запрос"));
  mark->addWidget(cmMARK, 3, 0, 1, 2);
  mark->setColumnMinimumWidth(1, 140);

  Frame2 = MakeFrame(this, "Frame2", QStringLiteral("Измеренные значения М63"));
  auto* m63 = new QGridLayout(Frame2);
  Label2 = MakeLabel(Frame2, "Label2");
  Label4 = MakeLabel(Frame2, "Label4");
  Label3 = MakeLabel(Frame2, "Label3");
  // "Cкорость" with a Latin C, as the window has always written it.
  m63->addWidget(new QLabel(QStringLiteral("Cкорость"), Frame2), 0, 0);
  m63->addWidget(Label2, 0, 1);
  m63->addWidget(new QLabel(QStringLiteral("Направление"), Frame2), 1, 0);
  m63->addWidget(Label4, 1, 1);
  m63->addWidget(new QLabel(QStringLiteral("Геркон"), Frame2), 2, 0);
  m63->addWidget(Label3, 2, 1);
  Command3 = MakeButton(Frame2, "Command3", QStringLiteral("Запрос"));
  m63->addWidget(Command3, 3, 0, 1, 2);
  m63->setColumnMinimumWidth(1, 140);
  col->addWidget(FramesInOnePlace(this, {Frame3, Frame2}));

  auto* row = new QHBoxLayout;
  Command1 = MakeButton(this, "Command1", QStringLiteral("Ввод"));
  Command2 = MakeButton(this, "Command2", QStringLiteral("Отмена"));
  Command1->setDefault(true);
  row->addWidget(Command1);
  row->addWidget(Command2);
  col->addLayout(row);
  col->addStretch(1);

  connect(cmMARK, &QPushButton::clicked, this, [this] { cmMARK_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

Form2::~Form2() {
  if (station_.MeterWindowSinks.WindControl == this) station_.MeterWindowSinks.WindControl = nullptr;
}

void Form2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
  station_.MeterWindowSinks.WindControl = this;
}

void Form2::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.WindControl == this) station_.MeterWindowSinks.WindControl = nullptr;
  QDialog::hideEvent(event);
}

void Form2::Form_Activate() {
  activated_ = false;
  end_ = station_.MeterWindowSinks.MeterDialogIndex;
  const WindDialogView v = WindMeterDialogView(station_, end_);
  slotAtOpen_ = v.SlotAtOpen;
  setWindowTitle(v.Caption);
  Frame2->setVisible(v.Frame == WindValueFrame::M63);
  Frame3->setVisible(v.Frame == WindValueFrame::Mark60);
  LabelW->setVisible(true);
  LabelW->setText(v.LabelWText);
  PaintTextColour(LabelW, v.LabelWFore);
  for (int i = 0; i <= 2; ++i) {
    Option1(i)->setText(v.OptionCaption[static_cast<size_t>(i)]);
    Option1(i)->setEnabled(v.OptionEnabled[static_cast<size_t>(i)]);
  }
  TickChoiceOnly(options_, Option1, v.SelectedOption);
  activated_ = true;
}

void Form2::Option1_Click(int) {
  if (!activated_) return;
  LabelW->setVisible(false);
  Frame2->setVisible(false);
  Frame3->setVisible(false);
}

void Form2::cmMARK_Click() {
  RequestWindMeasurement(station_, end_, slotAtOpen_);
  lbDir->clear();
  lbKadr->clear();
  lbSpeed->clear();
}

void Form2::Command3_Click() {
  RequestWindMeasurement(station_, end_, slotAtOpen_);
  Label2->clear();
  Label3->clear();
  Label4->clear();
}

void Form2::Command1_Click() {
  ApplyWindMeterChoice(station_, end_, slotAtOpen_, static_cast<int16_t>(options_->checkedId()));
  accept();
}

void Form2::Command2_Click() { reject(); }

void Form2::Form_Unload() { CloseWindMeterDialog(station_, end_); }

void Form2::done(int result) {
  Form_Unload();
  QDialog::done(result);
}

bool Form2::Option1Selected(int slot) const { return slot >= 0 && slot <= 2 && Option1(slot)->isChecked(); }
void Form2::SetLbSpeed(const QString& text) { lbSpeed->setText(text); }
void Form2::SetLbDir(const QString& text) { lbDir->setText(text); }
void Form2::SetLbKadr(const QString& text) { lbKadr->setText(text); }
void Form2::SetLabel2(const QString& text) { Label2->setText(text); }
void Form2::SetLabel3(const QString& text) { Label3->setText(text); }
void Form2::SetLabel4(const QString& text) { Label4->setText(text); }

}  // namespace ostrel
