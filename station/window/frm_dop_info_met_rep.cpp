/*
 * Builds the MET REPORT / SPECIAL additional-information keypad. Keys are laid out from kRows,
 * with the editing keys inserted above the digit row, kZero at the end of that row and a separate
 * aircraft column beside the grid; each click inserts its caption at the caret of Text1.
 * Form_Activate, run at construction and on every show, loads ReportArea.MessaSvodka without
 * trailing blanks and puts the caret at its end. Command1_Click stores the text only when
 * CheckMetReportAdditionalInfo returns no refusal, then signals the report area change and
 * accepts.
 */
#include "station/window/frm_dop_info_met_rep.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "common/window/keypad_box.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/reports/additional_info.h"
#include "station/window/dialog_host.h"

namespace ostrel {

namespace {

// The keys by rows as they stand, top to bottom; the right-hand column of
// the aircraft keys after them.
constexpr std::array<std::array<DopInfoKey, 9>, 7> kRows{{
    {{{43, u"N", u"северный"}, {42, u"S", u"южный"}, {41, u"W", u"западный"}, {40, u"E", u"восточный"}}},
    {{{32, u"NW", u"северо-западный"},
      {31, u"NE", u"северо-восточный"},
      {30, u"SW", u"юго-западный"},
      {28, u"SE", u"юго-восточный"},
      {27, u"MOV", u"направление смещения"},
      {50, u"A", u"азимут"},
      {49, u"H", u""},
      {48, u"D", u"дальность до"}}},
    {{{4, u"CB", u""},
      {0, u"TS", u""},
      {13, u"GR", u""},
      {17, u"SS", u"Песчаная буря"},
      {15, u"DS", u"Пыльная буря"},
      {2, u"FC", u"Воронкообразное облако (смерч)"},
      {20, u"FZRA", u"Замерзающий дождь"},
      {21, u"FZDZ", u"Замерзающая морось"},
      {3, u"BLSN", u"Снежная низовая метель"}}},
    {{{7, u"FBL ICE", u"Слабое обледенение"},
      {8, u"MOD ICE", u"Умеренное обледенение"},
      {9, u"SEV ICE", u"Сильное обледенение"},
      {10, u"SEV SQL", u"Линия сильного шквала"},
      {1, u"SEV MTW", u"Сильные горные волны"},
      {11, u"MOD TURB", u"Умеренная турбулентность"},
      {12, u"SEV TURB", u"Сильная турбулентность"}}},
    {{{19, u"IN APCH", u"в зоне посадки (или на подходе)"},
      {18, u"IN CLIMB-OUT", u"в зоне взлета (или при наборе высоты)"},
      {6, u"INC", u"в облаках"},
      {14, u"IAO", u"в облаках и вне облаков"},
      {51, u"MOD", u"умеренное"},
      {33, u"SEV", u"сильное"}}},
    {{{29, u"FT", u""},
      {24, u"M", u""},
      {23, u"WIND", u"ветер"},
      {16, u"MPS", u""},
      {26, u"KT", u""},
      {22, u"GND", u""},
      {5, u"/", u""},
      {25, u"TOP", u""}}},
    {{{39, u"1", u""},
      {38, u"2", u""},
      {37, u"3", u""},
      {36, u"4", u""},
      {35, u"5", u""},
      {34, u"6", u""},
      {46, u"7", u""},
      {45, u"8", u""},
      {44, u"9", u""}}},
}};
// The zero key is placed alone after the loop, to the right of digits 1 to 9.
constexpr DopInfoKey kZero{47, u"0", u""};
// The first two aircraft keys span both columns; the rest stand two to a row.
constexpr std::array<DopInfoKey, 13> kAircraftKeys{{{53, u"REP AT", u"Сообщил в...(время)"},
                                                    {52, u"Aircraft", u"борт"},
                                                    {61, u"B", u"Боинг"},
                                                    {62, u"C", u""},
                                                    {68, u"L", u"Локхид"},
                                                    {64, u"G", u""},
                                                    {66, u"T", u"Туполев"},
                                                    {65, u"R", u""},
                                                    {67, u"J", u"Jet"},
                                                    {63, u"F", u"Фалькон"},
                                                    {69, u"X", u""},
                                                    {70, u"I", u""},
                                                    {71, u"U", u""}}};

}  // namespace

frmDopInfoMetRep::frmDopInfoMetRep(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("frmDopInfoMetRep"));
  setWindowTitle(QStringLiteral("Доп. информация для MET REPORT / SPECIAL"));
  setModal(true);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("Ввод доп. информации"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  // A key never takes the focus: the caret stays in the text box.
  const auto makeKey = [this](const DopInfoKey& k) {
    auto* key = new QPushButton(QString::fromUtf16(k.Caption), this);
    key->setObjectName(QStringLiteral("Button_%1").arg(k.Index));
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    if (*k.Tooltip != u'\0') key->setToolTip(QString::fromUtf16(k.Tooltip));
    Button(k.Index) = key;
    const int index = k.Index;
    connect(key, &QPushButton::clicked, this, [this, index] { Button_Click(index); });
    return key;
  };
  auto* keys = new QGridLayout;
  keys->setSpacing(2);
  int row = 0;
  for (const auto& keyRow : kRows) {
    int column = 0;
    for (const DopInfoKey& k : keyRow) {
      // A null caption marks the row's unused padding.
      if (k.Caption == nullptr) break;
      keys->addWidget(makeKey(k), row, column++);
    }
    ++row;
    // The check fires once, after the sixth key row (FT to TOP) has taken grid row 5: Backspase
    // and Пробел take grid row 6 and the digits move down to row 7.
    if (row == 6) {
      // The editing keys stand above the digits.
      Back = new QPushButton(QStringLiteral("Backspase"), this);
      Back->setObjectName(QStringLiteral("Back"));
      Probel = new QPushButton(QStringLiteral("Пробел"), this);
      Probel->setObjectName(QStringLiteral("Пробел"));
      Probel->setToolTip(QStringLiteral("Пробел"));
      for (QPushButton* key : {Back, Probel}) {
        key->setFocusPolicy(Qt::NoFocus);
        key->setAutoDefault(false);
      }
      keys->addWidget(Back, row, 0, 1, 2);
      keys->addWidget(Probel, row, 2, 1, 6);
      ++row;
    }
  }
  // Here row is 8, so zero goes to row 7, column 9, after digits in columns 0 to 8.
  keys->addWidget(makeKey(kZero), row - 1, 9);
  auto* aircraft = new QGridLayout;
  aircraft->setSpacing(2);
  aircraft->addWidget(makeKey(kAircraftKeys[0]), 0, 0, 1, 2);
  aircraft->addWidget(makeKey(kAircraftKeys[1]), 1, 0, 1, 2);
  for (std::size_t i = 2; i < kAircraftKeys.size(); ++i) {
    // Two per row from row 2: i = 2 gives row 2, column 0; i = 3 gives row 2, column 1; i = 12
    // gives row 7, column 0.
    const int at = static_cast<int>(i) - 2;
    aircraft->addWidget(makeKey(kAircraftKeys[i]), 2 + at / 2, at % 2);
  }
  // The stretch below the last aircraft row keeps those keys packed at the top.
  aircraft->setRowStretch(9, 1);

  auto* top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(Command1);
  auto* body = new QHBoxLayout;
  body->addLayout(keys, 1);
  body->addLayout(aircraft);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addLayout(top);
  layout->addLayout(body);

  connect(Probel, &QPushButton::clicked, this, [this] { Probel_Click(); });
  connect(Back, &QPushButton::clicked, this, [this] { Back_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Form_Activate();
}

// The keypad lives on the stack only for the duration of this call, so the host has it only while
// ShowModal runs.
void frmDopInfoMetRep::cbDopInfoMetRep_Click(Station& station, const DialogHost& host) {
  frmDopInfoMetRep keypad(station, host.Window());
  host.ShowModal(keypad);
}

void frmDopInfoMetRep::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // Each show reloads the stored text, so edits that were never entered are lost.
  if (visible) Form_Activate();
}

void frmDopInfoMetRep::Form_Activate() {
  QString text = station_.ReportArea.MessaSvodka;
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  Text1->setText(text);
  Text1->setFocus();
  // Unlike the weather keypad, nothing is selected, so keys append to the existing text instead of
  // replacing it.
  Text1->deselect();
  Text1->setCursorPosition(static_cast<int>(text.size()));
}

// Multi-word captions such as "IN APCH" are inserted whole.
void frmDopInfoMetRep::Button_Click(int index) { zv::PressKey(*Text1, Button(index)->text()); }

void frmDopInfoMetRep::Probel_Click() { zv::PressKey(*Text1, QStringLiteral(" ")); }

void frmDopInfoMetRep::Back_Click() { zv::PressBackspace(*Text1); }

void frmDopInfoMetRep::Command1_Click() {
  const QString text = Text1->text();
  const QString refusal = CheckMetReportAdditionalInfo(text);
  // A non-empty refusal is shown, and the dialog stays open with the text kept.
  if (!refusal.isEmpty()) {
    station_.Dialogs.ShowMessage(refusal);
    return;
  }
  // Stored as typed, trailing blanks included; the next opening trims them again.
  station_.ReportArea.MessaSvodka = text;
  station_.Changes.Changed(ValueGroup::ReportArea);
  accept();
}

}  // namespace ostrel
