/*
 * Builds the weather keypad and applies what it accepts. Keys come from WeatherKeypadKeys(),
 * matched by caption to places in kWeatherKeyPlaces; each click inserts the key's caption at the
 * caret of Text1. Form_Activate runs at construction and on every show, taking the title, text and
 * intensity-key visibility from WeatherKeypadStartOf for the mode fixed at construction.
 * Command1_Click checks the text with AcceptWeatherEntry against that mode's label and, only when
 * it is accepted, ApplyWeatherEntry writes the station and the dialog closes.
 */
#include "station/window/frm_atmj.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/window/keypad_box.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/station.h"
#include "station/window/dialog_host.h"

namespace ostrel {

namespace {

// Where a key stands in the keypad's grid: row, column and spans.
struct WeatherKeyPlace {
  const char16_t* Caption;
  // The spans default to 1; only PRFG and VC set them.
  int Row, Column, RowSpan = 1, ColumnSpan = 1;
};

// The keys row by row: qualifiers and descriptors, precipitation and
// phenomena, the obscurations, then the combined codes on the left, the
// four rows beside them and the tall VC at the right edge.
constexpr WeatherKeyPlace kWeatherKeyPlaces[] = {
    {u"+", 0, 0},     {u"-", 0, 1},     {u"TS", 0, 2},    {u"SH", 0, 3},    {u"FZ", 0, 4},    {u"BL", 0, 5},
    {u"DR", 0, 6},    {u"PR", 0, 7},    {u"BC", 0, 8},    {u"MI", 0, 9},    {u"DZ", 1, 0},    {u"RA", 1, 1},
    {u"SN", 1, 2},    {u"SG", 1, 3},    {u"PL", 1, 4},    {u"IC", 1, 5},    {u"GR", 1, 6},    {u"DS", 1, 7},
    {u"SS", 1, 8},    {u"PO", 1, 9},    {u"FC", 1, 10},   {u"FG", 2, 0},    {u"BR", 2, 1},    {u"SA", 2, 2},
    {u"DU", 2, 3},    {u"HZ", 2, 4},    {u"FU", 2, 5},    {u"VA", 2, 6},    {u"SQ", 2, 7},    {u"GS", 2, 8},
    {u"TSRA", 3, 0},  {u"TSSN", 3, 1},  {u"TSPL", 3, 2},  {u"TSGR", 3, 3},  {u"TSGS", 3, 4},  {u"SHRA", 4, 0},
    {u"SHSN", 4, 1},  {u"SHPL", 4, 2},  {u"SHGR", 4, 3},  {u"SHGS", 4, 4},  {u"FZRA", 5, 0},  {u"FZDZ", 5, 1},
    {u"BLSN", 5, 2},  {u"BLSA", 5, 3},  {u"BLDU", 5, 4},  {u"FZFG", 3, 6},  {u"DRSN", 3, 7},  {u"DRSA", 4, 6},
    {u"DRDU", 4, 7},  {u"MIFG", 5, 6},  {u"BCFG", 5, 7},  {u"PRFG", 6, 6, 1, 2},                 {u"VC", 3, 9, 4, 2},
};

// A linear search that compares caption text through QStringView; returns nullptr when no key has
// that caption.
const WeatherKey* KeyOf(const char16_t* caption) {
  for (const WeatherKey& k : WeatherKeypadKeys()) {
    if (QStringView(k.Caption) == QStringView(caption)) return &k;
  }
  return nullptr;
}

QPushButton* KeypadButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(name);
  // A key never takes the focus: the caret stays in the text box.
  key->setFocusPolicy(Qt::NoFocus);
  // Not auto-default, so Enter goes to Command1, the dialog's default button.
  key->setAutoDefault(false);
  return key;
}

}  // namespace

frmatmj::frmatmj(Station& station, QWidget* parent)
    : QDialog(parent), station_(station), mode_(WeatherEntryModeOf(station.MeterWindowSinks.MeterDialogIndex)) {
  setObjectName(QStringLiteral("frmatmj"));
  setModal(true);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("Ввод явления"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  const auto makeKey = [this](const WeatherKey& k) {
    QPushButton* key = KeypadButton(this, QString::fromUtf16(k.Caption), QStringLiteral("Button_%1").arg(k.Index));
    if (*k.Tooltip != u'\0') key->setToolTip(QString::fromUtf16(k.Tooltip));
    Button(k.Index) = key;
    const int index = k.Index;
    connect(key, &QPushButton::clicked, this, [this, index] { Button_Click(index); });
    return key;
  };
  auto* keys = new QGridLayout;
  keys->setSpacing(2);
  for (const WeatherKeyPlace& place : kWeatherKeyPlaces) {
    const WeatherKey* k = KeyOf(place.Caption);
    // A place whose caption names no key leaves its grid cell empty.
    if (k == nullptr) continue;
    QPushButton* key = makeKey(*k);
    // Only a key spanning several rows (VC, four) expands vertically, so it fills its span instead
    // of staying one row tall.
    if (place.RowSpan > 1) key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    keys->addWidget(key, place.Row, place.Column, place.RowSpan, place.ColumnSpan);
  }
  Back = KeypadButton(this, QStringLiteral("Backspase"), QStringLiteral("Back"));
  Back->setToolTip(QStringLiteral("Удалить предыдущий символ"));
  Probel = KeypadButton(this, QStringLiteral("Пробел"), QStringLiteral("Пробел"));
  Probel->setToolTip(QStringLiteral("Пробел"));
  // Row 7 lies below the PRFG row; Backspase takes columns 0 and 1, Пробел columns 2 to 7.
  keys->addWidget(Back, 7, 0, 1, 2);
  keys->addWidget(Probel, 7, 2, 1, 6);

  auto* top = new QHBoxLayout;
  // CAVOK stands beside Command1 rather than in the grid; the result of KeyOf is used without a
  // check, so the key list needs a key with that caption.
  top->addWidget(makeKey(*KeyOf(u"CAVOK")), 2);
  top->addStretch(1);
  top->addWidget(Command1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addLayout(top);
  layout->addLayout(keys);

  connect(Probel, &QPushButton::clicked, this, [this] { Probel_Click(); });
  connect(Back, &QPushButton::clicked, this, [this] { Back_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Form_Activate();
}

void frmatmj::ShowModal(Station& station, const DialogHost& host) {
  frmatmj keypad(station, host.Window());
  host.ShowModal(keypad);
}

void frmatmj::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // Each show reloads the start text, so typing left from an earlier showing that was not entered
  // is discarded.
  if (visible) Form_Activate();
}

void frmatmj::Form_Activate() {
  const WeatherKeypadStart start = WeatherKeypadStartOf(mode_, station_.CurrentValues.WeatherCode.ToString(),
                                                         station_.Labels.l_RE.Caption);
  setWindowTitle(start.Caption);
  Button(5)->setVisible(start.IntensityKeys);
  Button(6)->setVisible(start.IntensityKeys);
  Text1->setText(start.Text);
  // With the group selected, the first key press replaces the whole text.
  if (start.Selected) {
    Text1->setFocus();
    Text1->selectAll();
  }
}

// The button's own caption is what gets typed.
void frmatmj::Button_Click(int index) { zv::PressKey(*Text1, Button(index)->text()); }

void frmatmj::Probel_Click() { zv::PressKey(*Text1, QStringLiteral(" ")); }

void frmatmj::Back_Click() { zv::PressBackspace(*Text1); }

void frmatmj::Command1_Click() {
  // The check uses the label of the mode's group: L_HNDL(3) for present weather, l_RE otherwise.
  const LabelState& label = mode_ == WeatherEntryMode::Present ? station_.Labels.L_HNDL(3) : station_.Labels.l_RE;
  const WeatherEntryAccept taken = AcceptWeatherEntry(mode_, Text1->text(), label);
  // A refused entry shows its notice and leaves the dialog open with the text unchanged.
  if (!taken.Accepted) {
    station_.Dialogs.ShowMessage(taken.Notice);
    return;
  }
  ApplyWeatherEntry(station_, taken);
  accept();
}

void ApplyWeatherEntry(Station& station, const WeatherEntryAccept& a) {
  // A refused entry changes nothing here either.
  if (!a.Accepted) return;
  if (a.Mode == WeatherEntryMode::Recent) {
    station.Reports.RecentWeather = a.RecentWeather;
    station.Labels.l_RE = a.Label;
  } else {
    station.CurrentValues.WeatherCode = a.WeatherCode;
    // Freshness and the operator messages apply only to present weather.
    MarkFresh(station.FreshnessCounters, FreshManualWeather);
    station.Labels.L_HNDL(3) = a.Label;
    SayToOperator(station, a.Messages);
  }
  // Both branches end with the same change notification.
  station.Changes.Changed(ValueGroup::ValueLabels);
}

}  // namespace ostrel
