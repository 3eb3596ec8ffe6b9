/*
 * The wind meter dialog of one runway end. The constructor builds the meter choices, the state
 * label LabelW, the MARK60 and M63 value frames sharing one place, and the "Ввод"/"Отмена" row.
 * Each time it is shown, Form_Activate takes the end from MeterDialogIndex and paints the view
 * that WindMeterDialogView gives. From then until it is hidden or destroyed, the dialog is the
 * station's WindControl sink, so the wind decoders write readings through the Set… methods. Every
 * way of closing passes through done, which runs Form_Unload.
 */
#include "station/window/form2.h"

#include <QButtonGroup>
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
  // Option1_Click hides LabelW, and this keeps its room so the frames below do not shift.
  KeepRoomWhenHidden(LabelW);
  col->addWidget(LabelW);

  Frame3 = MakeFrame(this, "Frame3", QStringLiteral("Измеренные знач. МАРК60"));
  TitledValues mark(Frame3);
  lbKadr = mark.Add(QStringLiteral("Кадр"), "lbKadr");
  lbSpeed = mark.Add(QStringLiteral("Скорость"), "lbSpeed");
  lbDir = mark.Add(QStringLiteral("Направление"), "lbDir");
  cmMARK = mark.AddButton("cmMARK", QStringLiteral("Запрос"));

  Frame2 = MakeFrame(this, "Frame2", QStringLiteral("Измеренные значения М63"));
  TitledValues m63(Frame2);
  // "Cкорость" with a Latin C, as the window has always written it.
  Label2 = m63.Add(QStringLiteral("Cкорость"), "Label2");
  Label4 = m63.Add(QStringLiteral("Направление"), "Label4");
  Label3 = m63.Add(QStringLiteral("Геркон"), "Label3");
  Command3 = m63.AddButton("Command3", QStringLiteral("Запрос"));
  // Form_Activate shows at most one of the two frames, chosen by the view's Frame.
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
  // The sink is cleared only while it still points here, so another window that took it keeps it.
  if (station_.MeterWindowSinks.WindControl == this) station_.MeterWindowSinks.WindControl = nullptr;
}

void Form2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
  // The sink is set after the view is painted, so decoder writes land in frames that are already
  // chosen.
  station_.MeterWindowSinks.WindControl = this;
}

void Form2::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.WindControl == this) station_.MeterWindowSinks.WindControl = nullptr;
  QDialog::hideEvent(event);
}

void Form2::Form_Activate() {
  // While this is false, Option1_Click ignores the clicks that PaintMeterChoices may cause, so the
  // freshly painted state is not hidden.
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
  PaintMeterChoices(options_, Option1, v.Choices);
  activated_ = true;
}

void Form2::Option1_Click(int) {
  if (!activated_) return;
  // Once the observer changes the choice, the state and readings no longer describe that choice,
  // so all three are hidden.
  LabelW->setVisible(false);
  Frame2->setVisible(false);
  Frame3->setVisible(false);
}

void Form2::cmMARK_Click() {
  // Both "Запрос" buttons send the same request for the end and slot taken at open, then clear
  // their own frame for the new readings.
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
  // checkedId is -1 when no choice is checked; the cast passes it on unchanged.
  ApplyWindMeterChoice(station_, end_, slotAtOpen_, static_cast<int16_t>(options_->checkedId()));
  accept();
}

void Form2::Command2_Click() { reject(); }

void Form2::Form_Unload() { CloseWindMeterDialog(station_, end_); }

void Form2::done(int result) {
  // Escape and the close box also end here, so the station is told the dialog closed however it
  // closes.
  Form_Unload();
  QDialog::done(result);
}

// Slots outside 0..2 answer false instead of indexing past Option1.
bool Form2::Option1Selected(int slot) const { return slot >= 0 && slot <= 2 && Option1(slot)->isChecked(); }
void Form2::SetLbSpeed(const QString& text) { lbSpeed->setText(text); }
void Form2::SetLbDir(const QString& text) { lbDir->setText(text); }
void Form2::SetLbKadr(const QString& text) { lbKadr->setText(text); }
void Form2::SetLabel2(const QString& text) { Label2->setText(text); }
void Form2::SetLabel3(const QString& text) { Label3->setText(text); }
void Form2::SetLabel4(const QString& text) { Label4->setText(text); }

}  // namespace ostrel
