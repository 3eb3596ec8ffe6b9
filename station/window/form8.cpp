/*
 * Builds and drives the wind meters' service dialog of a runway end, with the main meter in slot 1
 * and the reserve in slot 2. BuildSide gives each side its frame, three titled value fields, the
 * state label Label7 and a "Запрос" button. Each side also gets a hidden sensor-state frame with
 * six lamp rows and two heater buttons. On show, Form_Activate takes the end from MeterDialogIndex
 * and applies OpenWindService's view, and only then does the window register as the WindService
 * sink. Every button passes end_ and its slot to the wind_dialogs functions. done unregisters the
 * sink and then calls CloseWindService.
 */
#include "station/window/form8.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "station/instruments/wind_dialogs.h"
#include "station/model/station.h"
#include "station/window/dialog_parts.h"

namespace ostrel {

namespace {

// The first state row of a slot: 0 for the main meter, 7 for the reserve.
int StateRowBase(int slot) { return slot == 1 ? 0 : 7; }

// A state row or lamp of Form8 by index, none for 5, 12 or out of range.
QLabel* StateItem(const ControlArray<QLabel, 0, 13>& items, int index) {
  // Only the array's own range 0..13 is checked here.
  return index >= 0 && index <= 13 ? items(index) : nullptr;
}

}  // namespace

Form8::Form8(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form8"));
  setModal(true);
  auto* col = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  // The buttons are created inside BuildSide, so both sides must be built before the connects
  // below.
  sides->addWidget(BuildSide(1));
  sides->addWidget(BuildSide(2));
  col->addLayout(sides);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command1_2, &QPushButton::clicked, this, [this] { Command1_2_Click(); });
  connect(MarkPodogrev, &QPushButton::clicked, this, [this] { MarkPodogrev_Click(); });
  connect(MarkPodogrev2, &QPushButton::clicked, this, [this] { MarkPodogrev2_Click(); });
  connect(MarkPodogrevNC, &QPushButton::clicked, this, [this] { MarkPodogrevNC_Click(); });
  connect(MarkPodogrevNC2, &QPushButton::clicked, this, [this] { MarkPodogrevNC2_Click(); });
}

QWidget* Form8::BuildSide(int slot) {
  const bool main = slot == 1;
  QGroupBox* frame = MakeFrame(this, main ? "Frame3_1" : "Frame3_2", QStringLiteral("Измеритель ОТСУТСТВУЕТ"));
  Frame3(slot) = frame;
  auto* col = new QVBoxLayout(frame);

  auto* values = new QGridLayout;
  const QString titles[] = {QStringLiteral("Кадр"), QStringLiteral("Скорость"), QStringLiteral("Направление")};
  // The value fields of both sides are indexed 0..2 in separate arrays, while the titles share
  // Label2, indexed 0..5.
  ControlArray<QLabel, 0, 2>& fields = main ? lDiv : lDiv2;
  for (int i = 0; i <= 2; ++i) {
    // The reserve's titles follow the main ones; for example, the reserve's "Скорость" (i = 1) is
    // Label2(4).
    const int t = main ? i : i + 3;
    Label2(t) = new QLabel(titles[i], frame);
    Label2(t)->setObjectName(QStringLiteral("Label2_%1").arg(t));
    fields(i) = new QLabel(frame);
    fields(i)->setObjectName(QStringLiteral("%1_%2").arg(main ? QStringLiteral("lDiv") : QStringLiteral("lDiv2")).arg(i));
    fields(i)->setFrameShape(QFrame::StyledPanel);
    fields(i)->setMinimumWidth(170);
    values->addWidget(Label2(t), i, 0);
    values->addWidget(fields(i), i, 1);
  }
  col->addLayout(values);
  Label7(slot) = new QLabel(frame);
  Label7(slot)->setObjectName(QStringLiteral("Label7_%1").arg(slot));
  col->addWidget(Label7(slot));
  QPushButton* request = MakeButton(frame, main ? "Command1" : "Command1_2", QStringLiteral("Запрос"));
  (main ? Command1 : Command1_2) = request;
  col->addWidget(request);

  QGroupBox* state = MakeFrame(frame, main ? "Frame4" : "Frame2", QStringLiteral("Состояние датчика"));
  (main ? Frame4 : Frame2) = state;
  auto* rows = new QGridLayout(state);
  const int base = StateRowBase(slot);
  int line = 0;
  // Row 5 is skipped, so slot 1 uses indices 0..4 and 6 and slot 2 uses 7..11 and 13; indices 5
  // and 12 are never created.
  for (const int row : {0, 1, 2, 3, 4, 6}) {
    const int i = base + row;
    Label5(i) = MakeLamp(state, QStringLiteral("Label5_%1").arg(i));
    Label6(i) = new QLabel(state);
    Label6(i)->setObjectName(QStringLiteral("Label6_%1").arg(i));
    Label6(i)->setMinimumWidth(260);
    rows->addWidget(Label5(i), line, 0);
    rows->addWidget(Label6(i), line, 1);
    ++line;
  }
  QPushButton* hf = MakeButton(state, main ? "MarkPodogrev" : "MarkPodogrev2", QStringLiteral("Вкл. ВЧ подогрев"));
  QPushButton* lf = MakeButton(state, main ? "MarkPodogrevNC" : "MarkPodogrevNC2", QStringLiteral("Вкл. НЧ подогрев"));
  (main ? MarkPodogrev : MarkPodogrev2) = hf;
  (main ? MarkPodogrevNC : MarkPodogrevNC2) = lf;
  // The two heater buttons take the two rows after the six lamp rows (6 and 7), each spanning both
  // columns.
  rows->addWidget(hf, line++, 0, 1, 2);
  rows->addWidget(lf, line, 0, 1, 2);
  // The sensor state belongs to a МАРК-60: shown when the frame holds one.
  state->setVisible(false);
  col->addWidget(state);
  col->addStretch(1);
  return frame;
}

Form8::~Form8() {
  if (station_.MeterWindowSinks.WindService == this) station_.MeterWindowSinks.WindService = nullptr;
}

// Unlike Form7, the opening runs before the window registers as the sink.
void Form8::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
  station_.MeterWindowSinks.WindService = this;
}

void Form8::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.WindService == this) station_.MeterWindowSinks.WindService = nullptr;
  QDialog::hideEvent(event);
}

void Form8::Form_Activate() {
  // The end is read again at each show and used by every button and by the close.
  end_ = station_.MeterWindowSinks.MeterDialogIndex;
  const WindServiceView v = OpenWindService(station_, end_);
  setWindowTitle(v.Caption);
  for (int slot = 1; slot <= 2; ++slot) {
    const WindServiceSide& side = v.Sides[static_cast<size_t>(slot - 1)];
    Frame3(slot)->setTitle(side.FrameCaption);
    // The opening's titles replace the ones set in BuildSide; for example, the reserve's titles go
    // to Label2 3..5.
    for (int i = 0; i <= 2; ++i) Label2(slot == 1 ? i : i + 3)->setText(side.Titles[static_cast<size_t>(i)]);
    (slot == 1 ? Frame4 : Frame2)->setVisible(side.StateFrameVisible);
  }
}

void Form8::Request(int slot) {
  RequestWindServiceMeasurement(station_, end_, static_cast<int16_t>(slot));
  // After the request, the slot's three value fields are blanked until the meter answers.
  for (QLabel* field : slot == 1 ? lDiv : lDiv2) field->clear();
}

void Form8::Command1_Click() { Request(1); }
void Form8::Command1_2_Click() { Request(2); }

void Form8::MarkPodogrev_Click() {
  // The button's current caption is passed on; SetMarkPodogrev may have changed it since the
  // window was built.
  PressHeaterButton(station_, end_, 1, WindHeater::HighFrequency, MarkPodogrev->text());
}
void Form8::MarkPodogrev2_Click() {
  PressHeaterButton(station_, end_, 2, WindHeater::HighFrequency, MarkPodogrev2->text());
}
void Form8::MarkPodogrevNC_Click() {
  PressHeaterButton(station_, end_, 1, WindHeater::LowFrequency, MarkPodogrevNC->text());
}
void Form8::MarkPodogrevNC2_Click() {
  PressHeaterButton(station_, end_, 2, WindHeater::LowFrequency, MarkPodogrevNC2->text());
}

void Form8::Form_Unload() { CloseWindService(station_, end_); }

void Form8::done(int result) {
  // The sink goes first: nothing writes into a window that has ended.
  if (station_.MeterWindowSinks.WindService == this) station_.MeterWindowSinks.WindService = nullptr;
  // Runs on every close, because done is the single path by which the dialog ends.
  Form_Unload();
  QDialog::done(result);
}

void Form8::SetLabel5Back(int index, const QColor& back) {
  // Indices outside 0..13 are ignored.
  if (QLabel* lamp = StateItem(Label5, index)) PaintLamp(lamp, back);
}

void Form8::SetLabel6(int index, const QString& caption, const QColor& fore) {
  if (QLabel* row = StateItem(Label6, index)) {
    row->setText(caption);
    PaintTextColour(row, fore);
  }
}

void Form8::SetLabel7(int slot, const QString& caption, const QColor& fore) {
  if (slot != 1 && slot != 2) return;
  Label7(slot)->setText(caption);
  PaintTextColour(Label7(slot), fore);
}

// The label is only ever shown here, never hidden.
void Form8::ShowLabel7(int slot) {
  if (slot == 1 || slot == 2) Label7(slot)->setVisible(true);
}

void Form8::SetLDiv(int item, const QString& text) {
  if (item >= 0 && item <= 2) lDiv(item)->setText(text);
}

void Form8::SetLDiv2(int item, const QString& text) {
  if (item >= 0 && item <= 2) lDiv2(item)->setText(text);
}

void Form8::SetMarkPodogrevNC(int slot, const QString& caption) {
  // Slot 1 sets the main meter's НЧ button and slot 2 the reserve's; other slots are ignored.
  if (slot == 1 || slot == 2) (slot == 1 ? MarkPodogrevNC : MarkPodogrevNC2)->setText(caption);
}

void Form8::SetMarkPodogrev(int slot, const QString& caption) {
  if (slot == 1 || slot == 2) (slot == 1 ? MarkPodogrev : MarkPodogrev2)->setText(caption);
}

}  // namespace ostrel
