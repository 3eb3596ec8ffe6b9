/*
 * Builds and runs the cloud-base meter dialog for one point. It holds the meter choices, a state
 * line (LabelW), three value frames (ДВО, ЛВВХ, ПРОМИНЬ) placed on top of one another, a note, and
 * "Ввод"/"Отмена". Each time it is shown, it repaints from CloudMeterDialogView for the point in
 * MeterDialogIndex and registers itself as station_.MeterWindowSinks.CloudControl. While it is the
 * sink, the decoders fill its labels through the Set* methods. "Запрос" asks for a measurement and
 * clears the waiting fields, and "Ввод" applies the checked option and accepts.
 */
#include "station/window/form3.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "station/instruments/cloud_dialogs.h"
#include "station/model/station.h"
#include "station/window/dialog_parts.h"

namespace ostrel {


Form3::Form3(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form3"));
  setModal(true);
  auto* col = new QVBoxLayout(this);
  // AddMeterChoices fills Option1 and Label1 and returns their button group, and its callback
  // routes the clicked option's index to Option1_Click.
  options_ = AddMeterChoices(this, col, Option1, &Label1, [this](int i) { Option1_Click(i); });
  LabelW = MakeLabel(this, "LabelW");
  // LabelW starts hidden, and Form_Activate decides whether it shows.
  LabelW->setVisible(false);
  KeepRoomWhenHidden(LabelW);
  col->addWidget(LabelW);

  Frame2 = MakeFrame(this, "Frame2", QStringLiteral("Измеренные значения ДВО"));
  TitledValues dvo(Frame2);
  Label2 = dvo.Add(QStringLiteral("Наличие обл."), "Label2");
  Label4 = dvo.Add(QStringLiteral("Высота обл."), "Label4");
  Command1(0) = dvo.AddButton("Command1_0", QStringLiteral("Запрос"));

  Frame1 = MakeFrame(this, "Frame1", QStringLiteral("Измеренные знач. ЛВВХ"));
  TitledValues lvvh(Frame1);
  Label6 = lvvh.Add(QStringLiteral("Принятый кадр"), "Label6", 300);  // a whole ЛВВХ frame
  Label3 = lvvh.Add(QStringLiteral("Наличие обл. "), "Label3");
  Label5 = lvvh.Add(QStringLiteral("Высота обл. 1сл."), "Label5");
  lb_2s = lvvh.Add(QStringLiteral("Высота обл. 2сл."), "lb_2s");
  lb_3s = lvvh.Add(QStringLiteral("Высота обл. 3сл."), "lb_3s");
  // Layers 2 and 3 start at "Нет". Neither Form_Activate nor Command1_Click clears them, so only
  // SetLb_2s and SetLb_3s change their text.
  lb_2s->setText(QStringLiteral("Нет"));
  lb_3s->setText(QStringLiteral("Нет"));
  Command1(1) = lvvh.AddButton("Command1_1", QStringLiteral("Запрос"));

  FramePromin = MakeFrame(this, "FramePromin", QStringLiteral("Измеренные знач. ПРОМИНЬ"));
  TitledValues promin(FramePromin);
  lPromKadr = promin.Add(QStringLiteral("Принятый кадр"), "lPromKadr", 300);
  LPromIsObl = promin.Add(QStringLiteral("Наличие обл. "), "LPromIsObl");
  LPromVNGO = promin.Add(QStringLiteral("Высота обл. 1сл."), "LPromVNGO");
  bPromZapros = promin.AddButton("bPromZapros", QStringLiteral("Запрос"));
  col->addWidget(FramesInOnePlace(this, {Frame2, Frame1, FramePromin}));
  // All three frames start hidden, and Form_Activate shows at most one of them, chosen by v.Frame.
  for (QGroupBox* frame : {Frame2, Frame1, FramePromin}) frame->setVisible(false);

  Label1_0 = MakeLabel(this, "Label1_0",
                       QStringLiteral("Ручной ввод высоты НГО производите в окне \"колич-во и вид облаков\""));
  Label1_0->setWordWrap(true);
  col->addWidget(Label1_0);

  auto* row = new QHBoxLayout;
  CommandV = MakeButton(this, "CommandV", QStringLiteral("Ввод"));
  CommandQ = MakeButton(this, "CommandQ", QStringLiteral("Отмена"));
  CommandV->setDefault(true);
  row->addWidget(CommandV);
  row->addWidget(CommandQ);
  col->addLayout(row);
  col->addStretch(1);

  // Both "Запрос" buttons reach Command1_Click, which ignores the index, so the ДВО and ЛВВХ
  // requests behave the same.
  for (int i = 0; i <= 1; ++i) connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  connect(bPromZapros, &QPushButton::clicked, this, [this] { bPromZapros_Click(); });
  connect(CommandV, &QPushButton::clicked, this, [this] { CommandV_Click(); });
  connect(CommandQ, &QPushButton::clicked, this, [this] { CommandQ_Click(); });
}

Form3::~Form3() {
  // The sink is cleared only while it still points here, so a sink registered by another window is
  // left alone.
  if (station_.MeterWindowSinks.CloudControl == this) station_.MeterWindowSinks.CloudControl = nullptr;
}

void Form3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
  station_.MeterWindowSinks.CloudControl = this;
}

void Form3::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.CloudControl == this) station_.MeterWindowSinks.CloudControl = nullptr;
  QDialog::hideEvent(event);
}

void Form3::Form_Activate() {
  // The point is read again at every showing, so the caller must set MeterDialogIndex before the
  // dialog is shown.
  point_ = station_.MeterWindowSinks.MeterDialogIndex;
  const CloudDialogView v = CloudMeterDialogView(station_, point_);
  selectedSlot_ = v.SelectedSlot;
  // While activated_ is false, Option1_Click returns at once, so a callback fired while the
  // choices are painted cannot hide LabelW or the frames that are about to be set.
  activated_ = false;
  LabelW->setVisible(v.LabelWVisible);
  LabelW->setText(v.LabelWText);
  PaintTextColour(LabelW, v.LabelWFore);
  setWindowTitle(v.Caption);
  PaintMeterChoices(options_, Option1, v.Choices);
  Frame2->setVisible(v.Frame == CloudValueFrame::Dvo);
  Frame1->setVisible(v.Frame == CloudValueFrame::Lvvh);
  FramePromin->setVisible(v.Frame == CloudValueFrame::Promin);
  // lb_2s and lb_3s are left out here and keep their last text.
  for (QLabel* field : {Label2, Label4, Label3, Label5, Label6, lPromKadr, LPromIsObl, LPromVNGO}) field->clear();
  activated_ = true;
}

void Form3::Option1_Click(int index) {
  // After an option is clicked, LabelW and every frame stay hidden until the next activation.
  if (!activated_) return;
  LabelW->setVisible(false);
  // selectedSlot_ is the slot the following "Запрос" requests go to.
  selectedSlot_ = static_cast<int16_t>(index);
  for (QGroupBox* frame : {Frame1, Frame2, FramePromin}) frame->setVisible(false);
}

void Form3::Command1_Click(int) {
  // The request targets selectedSlot_, which is the slot from the view at opening or the last
  // clicked option.
  RequestCloudMeasurement(station_, point_, selectedSlot_);
  // The layer 2 and 3 fields keep their text until the next answer.
  for (QLabel* field : {Label2, Label3, Label4, Label5, Label6}) field->clear();
}

void Form3::bPromZapros_Click() {
  // As the other two frames' "Запрос": the meter is asked, its fields wait
  // for the answer.
  RequestCloudMeasurement(station_, point_, selectedSlot_);
  for (QLabel* field : {lPromKadr, LPromIsObl, LPromVNGO}) field->clear();
}

void Form3::CommandV_Click() {
  // checkedId() is -1 when no option is checked, and that value is passed on as is.
  ApplyCloudMeterChoice(station_, point_, static_cast<int16_t>(options_->checkedId()));
  accept();
}

void Form3::CommandQ_Click() { reject(); }

// Each setter only writes the text. The decoders call these through CloudMeterControlSink while
// this dialog is registered.
void Form3::SetLabel2(const QString& caption) { Label2->setText(caption); }
void Form3::SetLabel4(const QString& caption) { Label4->setText(caption); }
void Form3::SetLabel6(const QString& caption) { Label6->setText(caption); }
void Form3::SetLabel3(const QString& caption) { Label3->setText(caption); }
void Form3::SetLabel5(const QString& caption) { Label5->setText(caption); }
void Form3::SetLb_2s(const QString& caption) { lb_2s->setText(caption); }
void Form3::SetLb_3s(const QString& caption) { lb_3s->setText(caption); }
void Form3::SetLPromKadr(const QString& caption) { lPromKadr->setText(caption); }
void Form3::SetLPromIsObl(const QString& caption) { LPromIsObl->setText(caption); }
void Form3::SetLPromVNGO(const QString& caption) { LPromVNGO->setText(caption); }

// The colour is applied after the text, through PaintTextColour.
void Form3::SetLabelW(const QColor& fore, const QString& caption) {
  LabelW->setText(caption);
  PaintTextColour(LabelW, fore);
}

}  // namespace ostrel
