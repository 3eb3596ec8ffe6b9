/*
 * Builds and drives the cloud meters' service dialog: FrameOsn (main) and FrameRes (reserve) each
 * have five value fields, a state label, a "Показывать состояние измерителя" radio button and a
 * "Запрос" button. Below the sides sit the ЛВВХ status grid and the Проминь lamps. On show,
 * Form_Activate takes the point from MeterDialogIndex, clears the status and applies
 * OpenCloudService's view; only then does the window register as the CloudService sink. Choosing a
 * side's radio button asks StatePanelsFor which status panel that meter's type needs, then
 * requests a measurement. done unregisters the sink and then calls CloseCloudService.
 */
#include "station/window/form9.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "station/instruments/cloud_dialogs.h"
#include "station/instruments/lvvh/lvvh_status.h"
#include "station/model/station.h"
#include "station/window/dialog_parts.h"

namespace ostrel {

namespace {

// The titles of the ЛВВХ's state items in the order the meter sends them
// (the order of LvvhStatusRows, which pairs each item's text box and lamp).
constexpr const char16_t* kLvvhItemTitles[kLvvhStatusRows] = {
    u"МАЦП",
    u"БАЦП",
    u"Защитное окно",
    u"Питание ИЛД",
    u"Питание +12В",
    u"Питание +5В",
    u"Питание -12В",
    u"Питание ЛФД",
    u"Напр. Видеоус. ФПУ",
    u"Мощность ИЛД",
    u"Напр. Смещ. ЛФД",
    u"Темп. Вычислителя",
    u"Температура ИЛД",
    u"Темп. Объективов",
    u"Темп. внешней среды",
    u"Температура ЛФД",
    u"Уровень Фона",
    u"Вентиляторы ВК",
    u"Нагреватель ВК",
    u"Исправность Вент. ВК",
    u"Вент. вычислителя",
    u"Вент. вычислителя",
    u"Контроль доступа",
    u"Амплитуда шума",
    u"Контроль ФПУ",
};

}  // namespace

Form9::Form9(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form9"));
  setModal(true);
  auto* col = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  FrameOsn = BuildSide(1);
  FrameRes = BuildSide(2);
  sides->addWidget(FrameOsn);
  sides->addWidget(FrameRes);
  col->addLayout(sides);
  // The group makes the two radio buttons exclusive. Option1 is checked before the toggled
  // connections exist, so no handler runs for this first check.
  auto* group = new QButtonGroup(this);
  group->addButton(Option1);
  group->addButton(Option2);
  Option1->setChecked(true);
  QGroupBox* lvvh = BuildLvvhPanel();
  QGroupBox* promin = BuildProminPanel();
  // The two status panels are placed together through FramesInOnePlace, under the two sides.
  col->addWidget(FramesInOnePlace(this, {lvvh, promin}));
  col->addStretch(1);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Only the button that turns on runs a handler; the one turned off by the group is ignored.
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option1_Click();
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option2_Click();
  });
}

QGroupBox* Form9::BuildSide(int slot) {
  const bool main = slot == 1;
  QGroupBox* frame = MakeFrame(this, main ? "FrameOsn" : "FrameRes", QStringLiteral("Измеритель ОТСУТСТВУЕТ"));
  auto* grid = new QGridLayout(frame);
  const QString titles[] = {QStringLiteral("Принятый кадр"), QStringLiteral("Наличие облаков"),
                            QStringLiteral("Высота обл. 1сл."), QStringLiteral("Высота обл. 2сл."),
                            QStringLiteral("Высота обл. 3сл.")};
  // CloudLDivBase gives the first lDiv index of the slot's five fields; SetLDiv accepts 0..9 for
  // both sides together.
  const int base = CloudLDivBase(slot);
  for (int i = 0; i < 5; ++i) {
    lDiv(base + i) = new QLabel(frame);
    lDiv(base + i)->setObjectName(QStringLiteral("lDiv_%1").arg(base + i));
    lDiv(base + i)->setFrameShape(QFrame::StyledPanel);
    lDiv(base + i)->setMinimumWidth(260);
    grid->addWidget(new QLabel(titles[i], frame), i, 0);
    grid->addWidget(lDiv(base + i), i, 1);
  }
  QLabel* state = MakeLabel(frame, main ? "lind" : "lind2");
  (main ? lind : lind2) = state;
  grid->addWidget(state, 5, 0, 1, 2);
  QRadioButton* option = new QRadioButton(QStringLiteral("Показывать состояние измерителя"), frame);
  option->setObjectName(main ? QStringLiteral("Option1") : QStringLiteral("Option2"));
  (main ? Option1 : Option2) = option;
  grid->addWidget(option, 6, 0, 1, 2);
  QPushButton* request = MakeButton(frame, main ? "Command1" : "Command2", QStringLiteral("Запрос"));
  (main ? Command1 : Command2) = request;
  grid->addWidget(request, 7, 0, 1, 2);
  return frame;
}

QGroupBox* Form9::BuildLvvhPanel() {
  frLVVXStatus = MakeFrame(this, "frLVVXStatus", QStringLiteral("Состояние ЛВВХ"));
  auto* grid = new QGridLayout(frLVVXStatus);
  // With no data, LvvhStatusRows is used only for each item's pairing of text box and lamp
  // indices.
  const LvvhStatusPanel pairs = LvvhStatusRows(QByteArray());
  constexpr int kRowsPerColumn = 13;
  for (int i = 0; i < kLvvhStatusRows; ++i) {
    const LvvhStatusRow& pair = pairs[static_cast<size_t>(i)];
    auto* box = new QLineEdit(frLVVXStatus);
    box->setObjectName(QStringLiteral("Text%1").arg(pair.TextBox));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(110);
    Text(pair.TextBox) = box;
    Indicator1(pair.Indicator) = MakeLamp(frLVVXStatus, QStringLiteral("Indicator1_%1").arg(pair.Indicator));
    // Items run down columns of 13, each three grid columns wide; for example, item 14 lands on
    // row 1 with its title in column 3, box in 4 and lamp in 5.
    const int row = i % kRowsPerColumn;
    const int column = (i / kRowsPerColumn) * 3;
    grid->addWidget(new QLabel(QString::fromUtf16(kLvvhItemTitles[i]), frLVVXStatus), row, column);
    grid->addWidget(box, row, column + 1);
    grid->addWidget(Indicator1(pair.Indicator), row, column + 2);
  }
  return frLVVXStatus;
}

QGroupBox* Form9::BuildProminPanel() {
  frProminStatus = MakeFrame(this, "frProminStatus", QStringLiteral("Состояние \"Проминь\""));
  auto* grid = new QGridLayout(frProminStatus);
  const QString lines[] = {QStringLiteral("Подогрев выключен"), QStringLiteral("Схема подогрева неисправна")};
  for (int i = 0; i <= 1; ++i) {
    Label28(i) = MakeLabel(frProminStatus, i == 0 ? "Label28_0" : "Label28_1", lines[i]);
    Label27(i) = MakeLamp(frProminStatus, QStringLiteral("Label27_%1").arg(i));
    grid->addWidget(Label27(i), i, 0);
    grid->addWidget(Label28(i), i, 1);
  }
  // The Проминь panel stays hidden until the opening or a radio choice asks for it.
  frProminStatus->setVisible(false);
  return frProminStatus;
}

Form9::~Form9() {
  if (station_.MeterWindowSinks.CloudService == this) station_.MeterWindowSinks.CloudService = nullptr;
}

void Form9::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
  station_.MeterWindowSinks.CloudService = this;
}

void Form9::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.CloudService == this) station_.MeterWindowSinks.CloudService = nullptr;
  QDialog::hideEvent(event);
}

void Form9::Form_Activate() {
  point_ = station_.MeterWindowSinks.MeterDialogIndex;
  // The main meter's status is cleared before the opening, so values from an earlier opening are
  // not shown.
  ClearCloudStatus(*this, 1);
  const CloudServiceView v = OpenCloudService(station_, point_);
  setWindowTitle(v.Caption);
  FrameOsn->setTitle(v.Sides[0].FrameCaption);
  FrameRes->setTitle(v.Sides[1].FrameCaption);
  Option1->setVisible(v.Sides[0].OptionVisible);
  Option2->setVisible(v.Sides[1].OptionVisible);
  Command1->setEnabled(v.Sides[0].RequestEnabled);
  Command2->setEnabled(v.Sides[1].RequestEnabled);
  frLVVXStatus->setVisible(v.Panels.Lvvh);
  frProminStatus->setVisible(v.Panels.Promin);
}

void Form9::Request(int slot) {
  RequestCloudServiceMeasurement(station_, point_, static_cast<int16_t>(slot));
  // The status is cleared only when this slot's radio button is the one chosen, since only then
  // does that status belong to the shown meter.
  if (OptionSelected(slot)) ClearCloudStatus(*this, slot);
}

void Form9::Command1_Click() { Request(1); }
void Form9::Command2_Click() { Request(2); }

void Form9::ChooseState(int slot) {
  {
    // The blocker keeps the other button's toggled signal from reaching its handler while it is
    // unchecked.
    const QSignalBlocker quiet(slot == 1 ? Option2 : Option1);
    (slot == 1 ? Option2 : Option1)->setChecked(false);
  }
  // A point outside 0..2 counts as kNoMeter; otherwise MorIndex maps the point and slot to the
  // meter in CloudMeters.
  const int16_t type =
      point_ >= 0 && point_ <= 2 ? station_.Meters.CloudMeters[static_cast<size_t>(MorIndex(point_, slot))].MeterType
                                 : static_cast<int16_t>(kNoMeter);
  // isHidden reads each panel's own visibility flag, whether or not the window is on screen, and
  // passes the current state to StatePanelsFor.
  const CloudStatePanels panels = StatePanelsFor(type, {!frLVVXStatus->isHidden(), !frProminStatus->isHidden()});
  frLVVXStatus->setVisible(panels.Lvvh);
  frProminStatus->setVisible(panels.Promin);
  // The measurement is requested after the panels are set, so the status that comes back lands in
  // the panel now shown.
  Request(slot);
}

void Form9::Option1_Click() { ChooseState(1); }
void Form9::Option2_Click() { ChooseState(2); }

void Form9::Form_Unload() { CloseCloudService(station_, point_); }

void Form9::done(int result) {
  // The sink is cleared before the unload, so no decoder writes into the closing window.
  if (station_.MeterWindowSinks.CloudService == this) station_.MeterWindowSinks.CloudService = nullptr;
  Form_Unload();
  QDialog::done(result);
}

void Form9::SetLDiv(int index, const QString& caption) {
  if (index >= 0 && index <= 9) lDiv(index)->setText(caption);
}

void Form9::SetLind(int slot, const QColor& fore, const QString& caption) {
  if (slot != 1 && slot != 2) return;
  QLabel* state = slot == 1 ? lind : lind2;
  state->setText(caption);
  PaintTextColour(state, fore);
}

bool Form9::OptionSelected(int slot) const {
  if (slot == 1) return Option1->isChecked();
  if (slot == 2) return Option2->isChecked();
  return false;
}

void Form9::SetText(int k, const QString& text) {
  // Boxes 1..25 are written only when the text differs, which saves repeated updates from every
  // status frame.
  if (k >= 1 && k <= 25 && Text(k)->text() != text) Text(k)->setText(text);
}

void Form9::SetIndicator1(int item, const QColor& back) {
  // Lamps 0..24 are the only ones that exist; anything else is ignored.
  if (item >= 0 && item <= 24) PaintLamp(Indicator1(item), back);
}

void Form9::SetLabel28(int item, const QString& caption, const QColor& fore) {
  if (item != 0 && item != 1) return;
  Label28(item)->setText(caption);
  PaintTextColour(Label28(item), fore);
}

void Form9::SetLabel27(int item, const QColor& back) {
  // Only lamps 0 and 1 of the Проминь panel exist.
  if (item == 0 || item == 1) PaintLamp(Label27(item), back);
}

}  // namespace ostrel
