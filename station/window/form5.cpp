/*
 * Builds the meter dialog shared by air temperature, humidity and station pressure. Channel()
 * picks the channel from MeterDialogIndex each time it is called. On show, the dialog registers as
 * MeterWindowSinks.Pressure and Form_Activate paints the view from DialogView, guarding against
 * the option signals this raises. Clicking an option hides LabelW and asks FramesAfterOption which
 * frames to show. "Ввод" packs the chosen slot, the slot at opening, the manual-entry visibility
 * and the text into a DialogEntry, applies it, announces ValueLabels, and accepts only on Close.
 */
#include "station/window/form5.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "station/model/station.h"
#include "station/window/dialog_parts.h"
#include "station/window/label_click.h"

namespace ostrel {

namespace {

// Unlike the guarded painter in Form4, this applies the colour even when it is invalid.
void SetFore(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

QLabel* Named(QLabel* label, const char* name) {
  label->setObjectName(QLatin1String(name));
  return label;
}

}  // namespace

Form5::Form5(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form5"));
  setModal(true);
  auto* col = new QVBoxLayout(this);

  Label1 = Named(new QLabel(QStringLiteral("Тип подключенного измерителя"), this), "Label1");
  col->addWidget(Label1);
  options_ = new QButtonGroup(this);
  const QString captions[] = {QStringLiteral("Все отключены"), QStringLiteral("Основной"),
                              QStringLiteral("Резервный")};
  for (int i = 0; i <= 2; ++i) {
    Option1(i) = new QRadioButton(captions[i], this);
    Option1(i)->setObjectName(QStringLiteral("Option1_%1").arg(i));
    options_->addButton(Option1(i), i);
    col->addWidget(Option1(i));
    // Reacting only to a button turning on gives one call per change. toggled also fires for
    // setChecked in SelectOption, so Option1_Click checks ready_.
    connect(Option1(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Option1_Click(i);
    });
  }
  LabelW = Named(new QLabel(this), "LabelW");
  col->addWidget(LabelW);

  Frame2 = new QGroupBox(QStringLiteral("Измеренные значения"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* values = new QGridLayout(Frame2);
  Label2 = Named(new QLabel(QStringLiteral("Температура"), Frame2), "Label2");
  Label3 = Named(new QLabel(QStringLiteral("Влажность"), Frame2), "Label3");
  lbT = Named(new QLabel(Frame2), "lbT");
  lbH = Named(new QLabel(Frame2), "lbH");
  Command1 = new QPushButton(QStringLiteral("Запрос"), Frame2);
  Command1->setObjectName(QStringLiteral("Command1"));
  values->addWidget(Label2, 0, 0);
  values->addWidget(lbT, 0, 1);
  values->addWidget(Label3, 1, 0);
  values->addWidget(lbH, 1, 1);
  values->addWidget(Command1, 2, 0, 1, 2);
  col->addWidget(Frame2);
  // Frame2 stays hidden until Form_Activate sets it from the view.
  Frame2->setVisible(false);

  Frame3 = new QGroupBox(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  auto* raw = new QHBoxLayout(Frame3);
  Label5 = Named(new QLabel(QStringLiteral("Показание датчика"), Frame3), "Label5");
  lbR = Named(new QLabel(Frame3), "lbR");
  raw->addWidget(Label5);
  raw->addWidget(lbR);
  col->addWidget(Frame3);
  // Frame3 is shown only by Label2_Click, and nothing here hides it again.
  Frame3->setVisible(false);

  const ManualEntryBox manual = AddManualEntryBox(this, col);
  Frame1 = manual.Frame1;
  Text1 = manual.Text1;

  const EnterCancelButtons buttons = AddEnterCancelButtons(this, col);
  CommandV = buttons.CommandV;
  CommandQ = buttons.CommandQ;

  connect(CommandV, &QPushButton::clicked, this, [this] { CommandV_Click(); });
  connect(CommandQ, &QPushButton::clicked, this, [this] { CommandQ_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // OnClick makes the labels clickable: "Температура" reveals the raw reading, and clicking lbR
  // does nothing.
  OnClick(Label2, [this] { Label2_Click(); });
  OnClick(lbR, [this] { lbR_Click(); });
}

Form5::~Form5() {
  if (station_.MeterWindowSinks.Pressure == this) station_.MeterWindowSinks.Pressure = nullptr;
}

ItvDialogChannel Form5::Channel() const {
  // 1 maps to humidity and 2 to pressure. Any other value, such as 0 or 5, maps to temperature.
  switch (station_.MeterWindowSinks.MeterDialogIndex) {
    case 1:
      return kDialogHumidity;
    case 2:
      return kDialogPressure;
    default:
      return kDialogTemperature;
  }
}

void Form5::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  station_.MeterWindowSinks.Pressure = this;
  Form_Activate();
}

void Form5::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.Pressure == this) station_.MeterWindowSinks.Pressure = nullptr;
  QDialog::hideEvent(event);
}

void Form5::SelectOption(int index) {
  // No option stays selected when the slot in use has no meter.
  options_->setExclusive(false);
  for (int i = 0; i <= 2; ++i) Option1(i)->setChecked(i == index);
  options_->setExclusive(true);
}

void Form5::Form_Activate() {
  // ready_ stays false until the repaint ends, so the toggled signals raised by SelectOption
  // return early in Option1_Click.
  ready_ = false;
  const ItvDialogView v = DialogView(station_, Channel());
  // Both slots start equal, and "Ввод" passes both to ApplyDialogEntry.
  slotAtOpening_ = selectedSlot_ = v.SlotAtOpening;
  Text1->setText(v.Text1);
  // For pressure, lbT and lbH keep their text.
  if (Channel() != kDialogPressure) {
    lbT->setText(v.LbT);
    lbH->setText(v.LbH);
  }
  Frame1->setVisible(v.Frame1Visible);
  Frame2->setVisible(v.Frame2Visible);
  setWindowTitle(v.Caption);
  LabelW->setVisible(v.LabelWVisible);
  LabelW->setText(v.LabelWText);
  SetFore(LabelW, v.LabelWFore);
  for (int i = 0; i <= 2; ++i) {
    Option1(i)->setText(v.OptionCaption[static_cast<size_t>(i)]);
    Option1(i)->setEnabled(v.OptionEnabled[static_cast<size_t>(i)]);
  }
  SelectOption(v.SelectedOption);
  ready_ = true;
}

void Form5::Option1_Click(int index) {
  if (!ready_) return;
  LabelW->setVisible(false);
  const DialogFrames frames =
      FramesAfterOption(Channel(), static_cast<int16_t>(index), {!Frame1->isHidden(), !Frame2->isHidden()});
  Frame1->setVisible(frames.Frame1Visible);
  Frame2->setVisible(frames.Frame2Visible);
  selectedSlot_ = static_cast<int16_t>(index);
}

void Form5::CommandV_Click() {
  const DialogEntry entry{Channel(), selectedSlot_, slotAtOpening_, !Frame1->isHidden(), Text1->text()};
  const DialogOutcome outcome = ApplyDialogEntry(station_, entry);
  // The main window learns of the values from the station's change notice.
  station_.Changes.Changed(ValueGroup::ValueLabels);
  if (outcome == DialogOutcome::Close) accept();
}

void Form5::Command1_Click() {
  RequestMeasurement(station_, Channel());
  // Only the current channel's field is cleared, and pressure clears neither.
  if (Channel() == kDialogTemperature) lbT->clear();
  if (Channel() == kDialogHumidity) lbH->clear();
}

void Form5::Label2_Click() {
  // The raw reading frame is offered only for the temperature channel (index 0).
  if (station_.MeterWindowSinks.MeterDialogIndex == 0) Frame3->setVisible(true);
}

void Form5::lbR_Click() {}

void Form5::CommandQ_Click() { reject(); }

// Each setter only writes its label, and the ИТВ decoders call these while this dialog is
// registered.
void Form5::SetLbT(const QString& text) { lbT->setText(text); }
void Form5::SetLbH(const QString& text) { lbH->setText(text); }
void Form5::SetLbR(const QString& text) { lbR->setText(text); }

}  // namespace ostrel
