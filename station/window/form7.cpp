/*
 * Builds and drives the MOR meters' service dialog as two matching sides: slot 1 (main, FrameOsn)
 * and slot 2 (reserve, FrameRes). Each side holds one frame per meter type, and all of them stay
 * hidden until the window opens. On show the window registers itself as the MorService sink, and
 * Form_Activate applies what OpenMorService says each side shows. After that the decoders fill the
 * labels through the Set* methods, which drop any slot other than 1 or 2. Closing through done or
 * the destructor calls Form_Unload once, guarded by loaded_, and hands point_ and sentSwitch_ to
 * CloseMorService.
 */
#include "station/window/form7.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/notice_text.h"
#include "station/instruments/mor_dialogs.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Object names carry the slot as a suffix, so "lbStat" with slot 2 becomes "lbStat_2" and the two
// sides' controls never share a name.
QLabel* Form7Field(QWidget* parent, const QString& name, int slot) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("%1_%2").arg(name).arg(slot));
  label->setMinimumWidth(60);
  return label;
}

// A fixed 16x16 boxed square; auto-filled background is what makes the Window colour set by
// Form7Back actually paint.
QLabel* Form7Lamp(QWidget* parent, const char* name, int slot) {
  auto* lamp = new QLabel(parent);
  lamp->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(slot));
  lamp->setFixedSize(16, 16);
  lamp->setFrameShape(QFrame::Box);
  lamp->setAutoFillBackground(true);
  return lamp;
}

// Works on a copy of the label's palette and sets it back, so only this label changes colour.
void Form7Back(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, colour);
  label->setPalette(p);
}

// The text colour is the WindowText role, which leaves any background colour set by Form7Back as
// it was.
void Form7Fore(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// Unchanged leaves the frame as it is; Shown makes it visible and any other value hides it.
void ShowFrame(QWidget* frame, FrameShow show) {
  if (show != FrameShow::Unchanged) frame->setVisible(show == FrameShow::Shown);
}

// Slots 1 and 2 are the only sides; every setter uses this to ignore other indices coming from the
// sink callers.
bool IsForm7Side(int slot) { return slot == 1 || slot == 2; }

}  // namespace

Form7::Form7(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form7"));
  setModal(true);
  setWindowTitle(QStringLiteral(" Сервисное окно измерителей МДВ"));
  auto* row = new QHBoxLayout(this);
  FrameOsn = new QGroupBox(QStringLiteral("Измеритель ОТСУТСТВУЕТ"), this);
  FrameOsn->setObjectName(QStringLiteral("FrameOsn"));
  FrameRes = new QGroupBox(QStringLiteral("Измеритель ОТСУТСТВУЕТ"), this);
  FrameRes->setObjectName(QStringLiteral("FrameRes"));
  // BuildSide stores the new button through the reference, so Command1 and Command2 exist before
  // the connects below use them.
  BuildSide(1, FrameOsn, Command1);
  BuildSide(2, FrameRes, Command2);
  row->addWidget(FrameOsn, 0, Qt::AlignTop);
  row->addWidget(FrameRes, 0, Qt::AlignTop);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Stacks the lind label and the ФИ-1, ВВ-1 and ПЕЛЕНГ frames of one side in a column, then adds
// the side's "Запрос" button at the bottom.
void Form7::BuildSide(int slot, QGroupBox* frame, QPushButton*& command) {
  auto* col = new QVBoxLayout(frame);
  lind(slot) = Form7Field(frame, QStringLiteral("lind"), slot);
  col->addWidget(lind(slot));

  // ФИ-1: transmittance, MOR, base.
  Frame1(slot) = new QGroupBox(frame);
  Frame1(slot)->setObjectName(QStringLiteral("Frame1_%1").arg(slot));
  auto* fi1 = new QGridLayout(Frame1(slot));
  const QString fi1Titles[] = {QStringLiteral("Прозрачность."), QStringLiteral("МДВ"), QStringLiteral("База")};
  for (int i = 0; i < 3; ++i) {
    // Slot 1 fills lDiv 0..2 and slot 2 fills lDiv 3..5; for example, the reserve's МДВ (i = 1) is
    // lDiv(4).
    const int item = (slot - 1) * 3 + i;
    lDiv(item) = new QLabel(Frame1(slot));
    lDiv(item)->setObjectName(QStringLiteral("lDiv_%1").arg(item));
    lDiv(item)->setMinimumWidth(60);
    fi1->addWidget(new QLabel(fi1Titles[i], Frame1(slot)), i, 0);
    fi1->addWidget(lDiv(item), i, 1);
  }
  col->addWidget(Frame1(slot));

  // ВВ-1: the two channels and their mean, the lamps.
  FrameVV(slot) = new QGroupBox(frame);
  FrameVV(slot)->setObjectName(QStringLiteral("FrameVV_%1").arg(slot));
  auto* vv = new QGridLayout(FrameVV(slot));
  lbVVfirst(slot) = Form7Field(FrameVV(slot), QStringLiteral("lbVVfirst"), slot);
  lbVVsecond(slot) = Form7Field(FrameVV(slot), QStringLiteral("lbVVsecond"), slot);
  lbVVsred(slot) = Form7Field(FrameVV(slot), QStringLiteral("lbVVsred"), slot);
  const std::pair<QString, QLabel*> values[] = {{QStringLiteral("Первый"), lbVVfirst(slot)},
                                                {QStringLiteral("Второй"), lbVVsecond(slot)},
                                                {QStringLiteral("Среднее"), lbVVsred(slot)}};
  int r = 0;
  for (const auto& [title, field] : values) {
    vv->addWidget(new QLabel(title, FrameVV(slot)), r, 0);
    // Each value spans columns 1 and 2, so it is as wide as the two lamp columns below it.
    vv->addWidget(field, r, 1, 1, 2);
    ++r;
  }
  vv->addWidget(new QLabel(QStringLiteral("Стекла"), FrameVV(slot)), r, 0);
  iStekla1(slot) = Form7Lamp(FrameVV(slot), "iStekla1", slot);
  iStekla2(slot) = Form7Lamp(FrameVV(slot), "iStekla2", slot);
  vv->addWidget(iStekla1(slot), r, 1);
  vv->addWidget(iStekla2(slot), r, 2);
  // r now points below the glass lamps; the next row holds the column headings of the lamp table.
  ++r;
  vv->addWidget(new QLabel(QStringLiteral("Подогрев"), FrameVV(slot)), r, 1);
  vv->addWidget(new QLabel(QStringLiteral("Контроль"), FrameVV(slot)), r, 2);
  ++r;
  struct LampRow {
    const char* title;
    ControlArray<QLabel, 1, 2>* heater;
    const char* heaterName;
    ControlArray<QLabel, 1, 2>* control;
    const char* controlName;
  };
  // Each entry pairs a row title with the heater and control lamp arrays and their object-name
  // prefixes, so one loop fills all four rows.
  const LampRow rows[] = {
      {"Приемник 1:", &iPodogrPr1, "iPodogrPr1", &iContrPr1, "iContrPr1"},
      {"Приемник 2:", &iPodogrPr2, "iPodogrPr2", &iContrPr2, "iContrPr2"},
      {"Передатчик 1:", &iPodogrPer1, "iPodogrPer1", &iContrPer1, "iContrPer1"},
      {"Передатчик 2:", &iPodogrPer2, "iPodogrPer2", &iContrPer2, "iContrPer2"},
  };
  for (const LampRow& lampRow : rows) {
    vv->addWidget(new QLabel(QString::fromUtf8(lampRow.title), FrameVV(slot)), r, 0);
    (*lampRow.heater)(slot) = Form7Lamp(FrameVV(slot), lampRow.heaterName, slot);
    (*lampRow.control)(slot) = Form7Lamp(FrameVV(slot), lampRow.controlName, slot);
    vv->addWidget((*lampRow.heater)(slot), r, 1);
    vv->addWidget((*lampRow.control)(slot), r, 2);
    ++r;
  }
  col->addWidget(FrameVV(slot));

  // ПЕЛЕНГ: state, mode, the MOR of the near and far base.
  Frame2(slot) = new QGroupBox(frame);
  Frame2(slot)->setObjectName(QStringLiteral("Frame2_%1").arg(slot));
  auto* peleng = new QGridLayout(Frame2(slot));
  lbStat(slot) = Form7Field(Frame2(slot), QStringLiteral("lbStat"), slot);
  lbMode(slot) = Form7Field(Frame2(slot), QStringLiteral("lbMode"), slot);
  lbBB(slot) = Form7Field(Frame2(slot), QStringLiteral("lbBB"), slot);
  lbDB(slot) = Form7Field(Frame2(slot), QStringLiteral("lbDB"), slot);
  lbStat(slot)->setWordWrap(true);
  peleng->addWidget(new QLabel(QStringLiteral("Состояние"), Frame2(slot)), 0, 0);
  peleng->addWidget(lbStat(slot), 0, 1, 1, 2);
  peleng->addWidget(new QLabel(QStringLiteral("Режим"), Frame2(slot)), 1, 0);
  peleng->addWidget(lbMode(slot), 1, 1, 1, 2);
  peleng->addWidget(new QLabel(QStringLiteral("МДВ"), Frame2(slot)), 2, 0);
  peleng->addWidget(new QLabel(QStringLiteral("ББ"), Frame2(slot)), 2, 1);
  peleng->addWidget(new QLabel(QStringLiteral("ДБ"), Frame2(slot)), 2, 2);
  peleng->addWidget(lbBB(slot), 3, 1);
  peleng->addWidget(lbDB(slot), 3, 2);
  col->addWidget(Frame2(slot));

  // No type shown until the opening names the meter.
  Frame1(slot)->setVisible(false);
  FrameVV(slot)->setVisible(false);
  Frame2(slot)->setVisible(false);

  // The button's text is the same on both sides; only its object name tells main and reserve
  // apart.
  command = new QPushButton(QStringLiteral("Запрос"), frame);
  command->setObjectName(slot == 1 ? QStringLiteral("Command1") : QStringLiteral("Command2"));
  col->addWidget(command);
}

Form7::~Form7() {
  // A window that goes without being closed (the program ends) still ends
  // the service.
  if (loaded_) Form_Unload();
  // Clears the sink only if it still points here, so a window that registered later stays
  // registered.
  if (station_.MeterWindowSinks.MorService == this) station_.MeterWindowSinks.MorService = nullptr;
}

// The window lives on the stack; exec blocks until it closes, and the destructor then runs with
// loaded_ already false if done was called.
void Form7::ShowModal(Station& station, QWidget* parent) {
  Form7 window(station, parent);
  window.exec();
}

void Form7::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The sink is set before Form_Activate, so the window is already registered while the opening
  // runs.
  station_.MeterWindowSinks.MorService = this;
  Form_Activate();
}

void Form7::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.MorService == this) station_.MeterWindowSinks.MorService = nullptr;
  QDialog::hideEvent(event);
}

// Unloads before the base class closes the dialog; loaded_ makes sure the destructor does not
// unload a second time.
void Form7::done(int result) {
  if (loaded_) Form_Unload();
  QDialog::done(result);
}

void Form7::Form_Activate() {
  // The index is forced into 0..2, so 5 becomes 2 and -1 becomes 0, before it is used as the
  // point.
  point_ = std::clamp<int16_t>(station_.MeterWindowSinks.MeterDialogIndex, 0, 2);
  const MorServiceOpening o = OpenMorService(station_, point_);
  // Remembers whether the opening produced a switch request, because CloseMorService needs to know
  // that when the window closes.
  sentSwitch_ = o.Switch.has_value();
  loaded_ = true;
  setWindowTitle(o.Caption);
  QGroupBox* frames[] = {FrameOsn, FrameRes};
  QPushButton* commands[] = {Command1, Command2};
  for (int slot = 1; slot <= 2; ++slot) {
    const MorServiceSide& side = o.Sides[static_cast<size_t>(slot - 1)];
    QGroupBox* frame = frames[slot - 1];
    commands[slot - 1]->setEnabled(side.CommandEnabled);
    SetLind(slot, side.LindText, side.LindFore);
    // An empty caption keeps the frame's current title, which is "Измеритель ОТСУТСТВУЕТ" until
    // the opening names a meter.
    if (!side.FrameCaption.isEmpty()) frame->setTitle(side.FrameCaption);
    frame->setEnabled(side.FrameEnabled);
    ShowFrame(Frame1(slot), side.Fi1);
    ShowFrame(FrameVV(slot), side.Vv1);
    ShowFrame(Frame2(slot), side.Peleng);
    // Empties the ПЕЛЕНГ values so readings from an earlier opening are not shown as current.
    if (side.ClearPeleng) {
      lbBB(slot)->clear();
      lbDB(slot)->clear();
      lbMode(slot)->clear();
      lbStat(slot)->clear();
    }
  }
  // The set of visible frames may have changed, so the window is resized to fit them.
  adjustSize();
}

// Asks the meter of this slot for a measurement, then blanks its ФИ-1 and ВВ-1 values until new
// ones arrive. For slot 2 that is lDiv 3..5; the ПЕЛЕНГ fields are not touched here.
void Form7::Request(int slot) {
  RequestMorServiceMeasurement(station_, point_, static_cast<int16_t>(slot));
  const int first = (slot - 1) * 3;
  for (int item = first; item < first + 3; ++item) lDiv(item)->clear();
  lbVVsred(slot)->clear();
  lbVVfirst(slot)->clear();
  lbVVsecond(slot)->clear();
}

void Form7::Command1_Click() { Request(1); }

void Form7::Command2_Click() { Request(2); }

void Form7::Form_Unload() {
  // The flag drops before closing, so a later call from the destructor or done does nothing.
  loaded_ = false;
  CloseMorService(station_, point_, sentSwitch_);
}

void Form7::SetLDiv(int item, const QString& text) {
  // Only items 0..5 exist; anything else is ignored.
  if (item >= 0 && item <= 5) lDiv(item)->setText(text);
}

void Form7::SetLind(int slot, const QString& caption, const QColor& fore) {
  if (!IsForm7Side(slot)) return;
  lind(slot)->setText(caption);
  Form7Fore(lind(slot), fore);
}

void Form7::SetLbVVsred(int slot, const QString& text) {
  if (IsForm7Side(slot)) lbVVsred(slot)->setText(text);
}

void Form7::SetLbVVfirst(int slot, const QString& text) {
  if (IsForm7Side(slot)) lbVVfirst(slot)->setText(text);
}

void Form7::SetLbVVsecond(int slot, const QString& text) {
  if (IsForm7Side(slot)) lbVVsecond(slot)->setText(text);
}

// Returns null for a slot other than 1 or 2, and for a value outside the listed enumerators.
QLabel* Form7::Indicator(MorIndicator indicator, int slot) const {
  if (!IsForm7Side(slot)) return nullptr;
  switch (indicator) {
    case MorIndicator::iStekla1:
      return iStekla1(slot);
    case MorIndicator::iStekla2:
      return iStekla2(slot);
    case MorIndicator::iContrPer1:
      return iContrPer1(slot);
    case MorIndicator::iContrPer2:
      return iContrPer2(slot);
    case MorIndicator::iContrPr1:
      return iContrPr1(slot);
    case MorIndicator::iContrPr2:
      return iContrPr2(slot);
    case MorIndicator::iPodogrPer1:
      return iPodogrPer1(slot);
    case MorIndicator::iPodogrPer2:
      return iPodogrPer2(slot);
    case MorIndicator::iPodogrPr1:
      return iPodogrPr1(slot);
    case MorIndicator::iPodogrPr2:
      return iPodogrPr2(slot);
  }
  return nullptr;
}

void Form7::SetIndicatorBack(MorIndicator indicator, int slot, const QColor& back) {
  // A null lamp, from a bad slot or indicator, leaves everything unchanged.
  if (QLabel* lamp = Indicator(indicator, slot)) Form7Back(lamp, back);
}

void Form7::SetLbStat(int slot, const QString& text) {
  if (IsForm7Side(slot)) lbStat(slot)->setText(text);
}

void Form7::SetLbMode(int slot, const QString& text) {
  // Its two lines are joined by the notices' line break.
  if (IsForm7Side(slot)) lbMode(slot)->setText(QString(text).replace(zv::LineBreak, QLatin1Char('\n')));
}

void Form7::SetLbBB(int slot, const QString& text) {
  if (IsForm7Side(slot)) lbBB(slot)->setText(text);
}

void Form7::SetLbDB(int slot, const QString& text) {
  if (IsForm7Side(slot)) lbDB(slot)->setText(text);
}

// Changes only the caption and keeps the colour that SetLind last set.
void Form7::SetLindText(int slot, const QString& caption) {
  if (IsForm7Side(slot)) lind(slot)->setText(caption);
}

}  // namespace ostrel
