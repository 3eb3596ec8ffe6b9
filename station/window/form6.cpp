/*
 * Builds the precipitation meter dialog, which follows the same pattern as the temperature,
 * humidity and pressure dialog, fixed on kDialogPrecipitation. On show, it registers as
 * MeterWindowSinks.Synop and paints from DialogView. Option clicks recompute the manual-entry
 * frame through FramesAfterOption. "Ввод" applies a DialogEntry, announces ValueLabels, and
 * accepts only on Close. lb3 shows the current hour's amount, set on activation and by
 * ShowHourPrecipitation.
 */
#include "station/window/form6.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "station/instruments/itv_dialogs.h"
#include "station/model/station.h"
#include "station/window/dialog_parts.h"

namespace ostrel {

Form6::Form6(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form6"));
  setModal(true);
  auto* col = new QVBoxLayout(this);

  Label1 = new QLabel(QStringLiteral("Тип подключенного измерителя"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  col->addWidget(Label1);
  options_ = new QButtonGroup(this);
  const QString captions[] = {QStringLiteral("Все отключены"), QStringLiteral("Основной"),
                              QStringLiteral("Резервный")};
  for (int i = 0; i <= 2; ++i) {
    Option1(i) = new QRadioButton(captions[i], this);
    Option1(i)->setObjectName(QStringLiteral("Option1_%1").arg(i));
    options_->addButton(Option1(i), i);
    col->addWidget(Option1(i));
    connect(Option1(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Option1_Click(i);
    });
  }
  LabelW = new QLabel(this);
  LabelW->setObjectName(QStringLiteral("LabelW"));
  col->addWidget(LabelW);

  auto* hour = new QHBoxLayout;
  Label2 = new QLabel(QStringLiteral("Кол-во осадков за текущий час"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  lb3 = new QLabel(this);
  lb3->setObjectName(QStringLiteral("lb3"));
  hour->addWidget(Label2);
  hour->addWidget(lb3);
  col->addLayout(hour);

  const ManualEntryBox manual = AddManualEntryBox(this, col);
  Frame1 = manual.Frame1;
  Text1 = manual.Text1;

  const EnterCancelButtons buttons = AddEnterCancelButtons(this, col);
  CommandV = buttons.CommandV;
  CommandQ = buttons.CommandQ;
  connect(CommandV, &QPushButton::clicked, this, [this] { CommandV_Click(); });
  connect(CommandQ, &QPushButton::clicked, this, [this] { CommandQ_Click(); });
}

Form6::~Form6() {
  if (station_.MeterWindowSinks.Synop == this) station_.MeterWindowSinks.Synop = nullptr;
}

void Form6::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  station_.MeterWindowSinks.Synop = this;
  Form_Activate();
}

void Form6::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.Synop == this) station_.MeterWindowSinks.Synop = nullptr;
  QDialog::hideEvent(event);
}

void Form6::Form_Activate() {
  ready_ = false;
  const ItvDialogView v = DialogView(station_, kDialogPrecipitation);
  slotAtOpening_ = selectedSlot_ = v.SlotAtOpening;
  // The typed value is cleared at every activation rather than taken from the view.
  Text1->clear();
  setWindowTitle(v.Caption);
  LabelW->setVisible(v.LabelWVisible);
  LabelW->setText(v.LabelWText);
  QPalette p = LabelW->palette();
  p.setColor(QPalette::WindowText, v.LabelWFore);
  LabelW->setPalette(p);
  // This only ever shows Frame1. When v.Frame1Visible is false, the frame keeps its earlier
  // visibility.
  if (v.Frame1Visible) Frame1->setVisible(true);
  for (int i = 0; i <= 2; ++i) {
    Option1(i)->setText(v.OptionCaption[static_cast<size_t>(i)]);
    Option1(i)->setEnabled(v.OptionEnabled[static_cast<size_t>(i)]);
  }
  // Exclusivity is lifted so that a SelectedOption outside 0..2 can leave every option unchecked,
  // and ready_ still blocks the resulting toggled calls.
  options_->setExclusive(false);
  for (int i = 0; i <= 2; ++i) Option1(i)->setChecked(i == v.SelectedOption);
  options_->setExclusive(true);
  ready_ = true;
  lb3->setText(v.Lb3);
}

void Form6::Option1_Click(int index) {
  if (!ready_) return;
  LabelW->setVisible(false);
  const DialogFrames frames =
      FramesAfterOption(kDialogPrecipitation, static_cast<int16_t>(index), {!Frame1->isHidden(), false});
  Frame1->setVisible(frames.Frame1Visible);
  selectedSlot_ = static_cast<int16_t>(index);
}

void Form6::CommandV_Click() {
  // The slot at opening is sent alongside the current choice, as in the shared dialog.
  const DialogEntry entry{kDialogPrecipitation, selectedSlot_, slotAtOpening_, !Frame1->isHidden(), Text1->text()};
  const DialogOutcome outcome = ApplyDialogEntry(station_, entry);
  // The main window learns of the values from the station's change notice.
  station_.Changes.Changed(ValueGroup::ValueLabels);
  if (outcome == DialogOutcome::Close) accept();
}

void Form6::CommandQ_Click() { reject(); }

// Writes the given hour total into lb3 as it stands.
void Form6::ShowHourPrecipitation(const QString& text) { lb3->setText(text); }

}  // namespace ostrel
