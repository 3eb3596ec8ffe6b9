/*
 * Builds the three-layer cloud entry window, keeps it in step with its CloudEntryForm model, and
 * writes an accepted entry into the station. The constructor makes one frame per layer, loads the
 * model from the station's starting state and paints it. A click in a list or on the manual-height
 * box hands the new choice to a model rule, and the whole window is then repainted from the model.
 * The height and code boxes write into the model as they change. "Ввод" asks AcceptCloudEntry for
 * a verdict, and only an accepted one reaches ApplyCloudEntry, which copies its results onto the
 * station.
 */
#include "station/window/frm_obl_n.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/value_codes.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/station.h"
#include "station/processing/cloud_base.h"
#include "station/reports/cloud_entry.h"
#include "station/window/dialog_parts.h"
#include "station/window/dialog_host.h"

namespace ostrel {

namespace {

// Indexed by layer - 1, because the frames are numbered 0..2 while the per-layer controls are
// numbered 1..3.
constexpr const char16_t* kFrameCaptions[] = {u"Первый слой", u"Второй слой", u"Третий слой"};
// Label1 of each layer: "Форма", "Высота", "Метеокод" (-1: a plain label).
constexpr int kFormLabel[] = {0, 6, 7};
// Across the three tables each Label1 index 0..7 appears exactly once. For example, layer 2 uses
// Label1(6) for "Форма", Label1(2) for "Высота" and Label1(3) for "Метеокод".
constexpr int kHeightLabel[] = {1, 2, 5};
// The -1 for layer 1 means that layer's "Метеокод" label gets no object name and is never stored
// in Label1.
constexpr int kCodeLabel[] = {-1, 3, 4};

}  // namespace

FrmOblN::FrmOblN(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("FrmOblN"));
  setModal(true);

  auto* layers = new QHBoxLayout;
  for (int layer = 1; layer <= 3; ++layer) {
    auto* frame = new QGroupBox(QString::fromUtf16(kFrameCaptions[layer - 1]), this);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(layer - 1));
    Frame1(layer - 1) = frame;

    auto* amount = new QComboBox(frame);
    amount->setObjectName(QStringLiteral("cbObl_%1").arg(layer));
    // The number and texts of the amount items depend on the layer. Paint later selects the
    // model's Amount as an index into this list, so that value must fit the layer's own list.
    for (int p = 0; p < CloudAmountCount(layer); ++p) amount->addItem(CloudAmountText(layer, p));
    cbObl(layer) = amount;
    auto* form = new QComboBox(frame);
    form->setObjectName(QStringLiteral("cbOblForm_%1").arg(layer));
    for (const char16_t* f : kCloudForms) form->addItem(QString::fromUtf16(f));
    cbOblForm(layer) = form;
    eVis(layer) = new QLineEdit(frame);
    eVis(layer)->setObjectName(QStringLiteral("eVis%1").arg(layer));
    eKod(layer) = new QLineEdit(frame);
    eKod(layer)->setObjectName(QStringLiteral("eKod%1").arg(layer));

    const auto label = [frame](int index, const QString& text) {
      auto* l = new QLabel(text, frame);
      if (index >= 0) l->setObjectName(QStringLiteral("Label1_%1").arg(index));
      return l;
    };
    QLabel* formLabel = label(kFormLabel[layer - 1], QStringLiteral("Форма"));
    QLabel* heightLabel = label(kHeightLabel[layer - 1], QStringLiteral("Высота"));
    QLabel* codeLabel = label(kCodeLabel[layer - 1], QStringLiteral("Метеокод"));
    Label1(kFormLabel[layer - 1]) = formLabel;
    Label1(kHeightLabel[layer - 1]) = heightLabel;
    // Guarded because Label1(-1) is outside the array's 0..7 range.
    if (kCodeLabel[layer - 1] >= 0) Label1(kCodeLabel[layer - 1]) = codeLabel;

    auto* grid = new QGridLayout(frame);
    grid->addWidget(amount, 0, 0, 1, 2);
    grid->addWidget(formLabel, 1, 0);
    grid->addWidget(form, 1, 1);
    grid->addWidget(heightLabel, 2, 0);
    grid->addWidget(eVis(layer), 2, 1);
    grid->addWidget(codeLabel, 3, 0);
    grid->addWidget(eKod(layer), 3, 1);
    // Check1 exists only in the first frame. It is created during the first pass, so the connect
    // after the loop finds it set.
    if (layer == 1) {
      Check1 = new QCheckBox(QStringLiteral("Ручной ввод высоты 1-го слоя разрешен"), frame);
      Check1->setObjectName(QStringLiteral("Check1"));
      grid->addWidget(Check1, 4, 0, 1, 2);
    }
    // The empty stretch row keeps the controls packed at the top of the frame.
    grid->setRowStretch(5, 1);
    layers->addWidget(frame);

    // activated is emitted only for a user's choice, not for setCurrentIndex, so Paint's own
    // selections do not re-enter the click handlers.
    connect(amount, &QComboBox::activated, this, [this, layer] { cbObl_Click(layer); });
    connect(form, &QComboBox::activated, this, [this, layer] { cbOblForm_Click(layer); });
    // Typing writes into the model without a repaint. When Paint sets the same text back, this
    // handler stores an equal value again.
    connect(eVis(layer), &QLineEdit::textChanged, this,
            [this, layer](const QString& text) { model_.Layer(layer).Height = text; });
    connect(eKod(layer), &QLineEdit::textChanged, this,
            [this, layer](const QString& text) { model_.Layer(layer).Code = text; });
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(layers);
  const EnterCancelButtons buttons = AddEnterCancelButtons(this, layout, "Command1", "Command2");
  Command1 = buttons.CommandV;
  Command2 = buttons.CommandQ;

  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Called last, because Paint touches every control built above.
  Form_Load();
}

void FrmOblN::ShowModal(Station& station, const DialogHost& host) {
  // The dialog lives on the stack and is destroyed when the host's modal show returns.
  FrmOblN dialog(station, host.Window());
  host.ShowModal(dialog);
}

void FrmOblN::Form_Load() {
  setWindowTitle(QStringLiteral("Ввод данных о количестве и форме облаков"));
  // The model is rebuilt from the station each time, so nothing from an earlier cancelled window
  // carries over.
  model_ = LoadCloudEntryForm(CloudEntryStartOf(station_));
  Paint();
}

void FrmOblN::cbObl_Click(int index) {
  // index is the layer, 1..3. The model rule may change other layers as well, which is why
  // everything is repainted.
  SetCloudAmount(model_, index, cbObl(index)->currentIndex());
  Paint();
}

void FrmOblN::cbOblForm_Click(int index) {
  SetCloudForm(model_, index, cbOblForm(index)->currentIndex());
  Paint();
}

void FrmOblN::Check1_Click() {
  SetManualHeight(model_, Check1->isChecked());
  Paint();
}

void FrmOblN::Command1_Click() {
  // A refused entry shows its notice and returns before ApplyCloudEntry, so the station is
  // untouched and the window stays open with its entries.
  const CloudEntryAccept taken = AcceptCloudEntry(model_, CloudEntryInputsOf(station_));
  if (!taken.Accepted) {
    station_.Dialogs.ShowMessage(taken.Notice);
    return;
  }
  // Applied before accept(), so the station is already updated when the modal show returns.
  ApplyCloudEntry(station_, taken);
  accept();
}

void FrmOblN::Command2_Click() { reject(); }

void FrmOblN::Paint() {
  for (int layer = 1; layer <= 3; ++layer) {
    const CloudLayerForm& l = model_.Layer(layer);
    Frame1(layer - 1)->setEnabled(l.FrameEnabled);
    {
      // Each blocker is scoped to one list, so the signals of that list are restored right after
      // its selection is set.
      const QSignalBlocker block(cbObl(layer));
      cbObl(layer)->setCurrentIndex(l.Amount);
    }
    {
      const QSignalBlocker block(cbOblForm(layer));
      cbOblForm(layer)->setCurrentIndex(l.Form);
    }
    cbOblForm(layer)->setVisible(l.FormShown);
    Label1(kFormLabel[layer - 1])->setVisible(l.FormShown);
    Label1(kHeightLabel[layer - 1])->setVisible(l.HeightLabelShown);
    eVis(layer)->setVisible(l.HeightShown);
    // The text is compared first, so the caret of a box that already matches is not reset and
    // textChanged is not emitted needlessly.
    if (eVis(layer)->text() != l.Height) eVis(layer)->setText(l.Height);
    if (eKod(layer)->text() != l.Code) eKod(layer)->setText(l.Code);
  }
  const QSignalBlocker block(Check1);
  Check1->setChecked(model_.ManualHeight);
  Check1->setEnabled(model_.ManualHeightEnabled);
}

void ApplyCloudEntry(Station& station, const CloudEntryAccept& a) {
  // Ignores a refused verdict even when a caller passes one.
  if (!a.Accepted) return;
  CloudProcessing& cloud = station.Cloud;
  if (a.AcknowledgeAlarm) {
    cloud.SkyClearAlarm = false;
    cloud.SkyClearAlarmAckTime = station.Times.NowTime;
  }
  // Only CourseIndex 1 maps to course 1; any other value maps to 0. The label point is the course
  // plus 1: CourseIndex 1 gives point 2, and 0 gives point 1.
  const int courseIndex = station.RunwayEnd.CourseIndex == 1 ? 1 : 0;
  const int point = courseIndex + 1;
  station.RunwayEnd.ManualCloudMode = a.ManualCloudMode;
  // Ending the manual mode clears the stored manual base of this course only. The other course
  // keeps its value.
  if (a.ManualModeEnded) station.CurrentValues.ManualCloudBase[static_cast<std::size_t>(courseIndex)] = zv::NoData;
  station.Labels.Ngo_Ruch(point) = a.Ngo_Ruch;

  CurrentValuesRecord& v = station.CurrentValues;
  v.CloudAmount1 = a.CloudAmount1;
  // The two upper layers are copied pairwise: amount and height for index 0, then for index 1.
  for (std::size_t i = 0; i < 2; ++i) {
    v.CloudAmountUpper[i] = a.CloudAmountUpper[i];
    v.CloudHeightUpper[i] = a.CloudHeightUpper[i];
  }
  station.Reports.SkyClearEntered = a.SkyClearEntered;
  station.Reports.CeilingPresent = a.CeilingPresent;
  station.Reports.CloudFormIndex = a.CloudFormIndex;
  // The three cloud-group labels L_HNDL(0..2) take the accept's captions in order.
  for (int i = 0; i < 3; ++i) station.Labels.L_HNDL(i) = a.L_HNDL[static_cast<std::size_t>(i)];
  station.Labels.Shown.UpperCloud = a.UpperCloud;
  station.Labels.L_NGO(point) = a.L_NGO;
  station.Reports.SpeciBands[SpeciCloudBaseRow] = a.CloudBaseBand;
  station.ReportArea.Panel.TextPB[SpeciCloudBaseRow] = a.TextPB;
  station.ReportArea.Panel.TextPG[SpeciCloudBaseRow] = a.TextPG;
  // Each freshness group named by the accept is marked once, in the accept's order.
  for (FreshnessGroup g : a.Fresh) MarkFresh(station.FreshnessCounters, g);
  // ShowCloudBase runs only when the accept carries an observer's height.
  if (a.ManualHeight) ShowCloudBase(station, *a.ManualHeight);
  SayToOperator(station, a.Messages);
  station.Hooks.CallShowMetReportCriteriaBands();
  station.Changes.Changed(ValueGroup::ValueLabels);
  station.Changes.Changed(ValueGroup::ReportArea);
}

}  // namespace ostrel
