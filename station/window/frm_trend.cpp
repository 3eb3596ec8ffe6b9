/*
 * TREND keypad. It builds its key buttons from the TrendKeypadKeys table, lets the observer edit
 * the TREND in one line edit, and checks and stores it on "Ввести тренд". The keys are split by
 * their In field into a vocabulary grid and a weather grid. Each key is stored at its index in the
 * Text or Button array and inserts its own caption at the caret through zv::PressKey. Command1
 * runs CheckObserverTrend, stops on a notice, asks through FrmDaNet on an error, and only after
 * that replaces the station's report area with AcceptObserverTrend's result.
 */
#include "station/window/frm_trend.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/window/frm_da_net.h"
#include "common/window/keypad_box.h"
#include "platform/clock.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/station.h"
#include "station/reports/observer_trend.h"
#include "station/window/dialog_host.h"
#include "station/window/frm_trend_keys.h"

namespace ostrel {

namespace {

// A key never takes the focus: the caret stays in the text box, and Enter
// stays with "Ввести тренд".
QPushButton* KeyButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(name);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoDefault(false);
  return key;
}

// The time of the main cycle's pass (the clock before the first pass).
QDateTime TrendTime(const Station& station) {
  return station.Times.NowTime.isValid() ? station.Times.NowTime : station.Clock.Now();
}

// Keys fill the grids row by row. In the vocabulary grid the twelfth key (textAt 11) lands at row
// 11 / 11 = 1, column 11 % 11 = 0.
constexpr int kVocabularyColumns = 11;
constexpr int kWeatherColumns = 13;

}  // namespace

frmTrend::frmTrend(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("frmTrend"));
  setWindowTitle(QStringLiteral("Trend"));
  setModal(true);

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));

  auto* vocabulary = new QGroupBox(this);
  auto* vocabularyGrid = new QGridLayout(vocabulary);
  vocabularyGrid->setSpacing(2);
  auto* weather = new QGroupBox(this);
  auto* weatherGrid = new QGridLayout(weather);
  weatherGrid->setSpacing(2);
  int textAt = 0;
  int buttonAt = 0;
  // A grid position comes from the arrival count, not from k.Index, so gaps in the indexes leave
  // no holes in the grids.
  for (const zv::KeypadKey& k : TrendKeypadKeys()) {
    const QString caption = QString::fromUtf16(k.Caption);
    const bool inText = k.In == zv::KeypadKey::Text;
    QPushButton* key = KeyButton(inText ? vocabulary : weather, caption,
                                 QStringLiteral("%1_%2").arg(inText ? u"Text" : u"Button").arg(k.Index));
    key->setToolTip(QString::fromUtf16(k.Tooltip));
    // Copied into a local so the lambda captures the number rather than the loop's reference.
    const int index = k.Index;
    if (inText) {
      Text(index) = key;
      vocabularyGrid->addWidget(key, textAt / kVocabularyColumns, textAt % kVocabularyColumns);
      ++textAt;
      connect(key, &QPushButton::clicked, this, [this, index] { Text_Click(index); });
    } else {
      Button(index) = key;
      weatherGrid->addWidget(key, buttonAt / kWeatherColumns, buttonAt % kWeatherColumns);
      ++buttonAt;
      connect(key, &QPushButton::clicked, this, [this, index] { Button_Click(index); });
    }
  }

  Probel = KeyButton(this, QStringLiteral("Пробел"), QStringLiteral("Пробел"));
  Probel->setToolTip(QStringLiteral("Пробел"));
  Back = KeyButton(this, QStringLiteral("Backspase"), QStringLiteral("Back"));
  Command1 = new QPushButton(QStringLiteral("Ввести тренд"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  auto* bottom = new QHBoxLayout;
  // Stretch factors 3:1:1:1 make the space bar the widest key, with a gap before the enter button.
  bottom->addWidget(Probel, 3);
  bottom->addWidget(Back, 1);
  bottom->addStretch(1);
  bottom->addWidget(Command1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addWidget(vocabulary);
  layout->addWidget(weather);
  layout->addLayout(bottom);

  connect(Probel, &QPushButton::clicked, this, [this] { Probel_Click(); });
  connect(Back, &QPushButton::clicked, this, [this] { Back_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Form_Load();
}

void frmTrend::cbTrendMetar_Click(Station& station, const DialogHost& host) {
  // While the forecaster's link is up, only the refusal notice is shown and no keypad is built.
  if (station.Reports.ForecasterLinkUp) {
    station.Dialogs.ShowMessage(QString::fromUtf16(kTrendEntryRefused));
    return;
  }
  frmTrend keypad(station, host.Window());
  // Copies the host's hook so that the FrmDaNet question inside Command1_Click goes to the same
  // hook.
  keypad.ModalWindowHook = host.ModalWindowHook;
  host.ShowModal(keypad);
}

void frmTrend::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set after the base show, so typing and key presses go into Text1 from the start.
  Text1->setFocus();
}

void frmTrend::Form_Load() {
  Text1->setText(station_.ReportArea.TextTrend);
  // Puts the caret at the end of the stored TREND, so new keys append to it.
  Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
}

// Inserts the key's own caption, so the table's caption is exactly what the key writes.
void frmTrend::Text_Click(int index) { zv::PressKey(*Text1, Text(index)->text()); }

void frmTrend::Button_Click(int index) { zv::PressKey(*Text1, Button(index)->text()); }

void frmTrend::Probel_Click() { zv::PressKey(*Text1, QStringLiteral(" ")); }

void frmTrend::Back_Click() { zv::PressBackspace(*Text1); }

void frmTrend::Command1_Click() {
  const ObserverTrendCheck check = CheckObserverTrend(station_.Reports.TrendTables, Text1->text());
  // Too long for the frame: the keypad stays open with the observer's text.
  if (!check.Notice.isEmpty()) {
    station_.Dialogs.ShowMessage(check.Notice);
    return;
  }
  if (!check.Error.isEmpty()) {
    zv::FrmDaNet question(this);
    question.SetQuestion(QString::fromUtf16(kTrendQuestionCaption), check.Question());
    // With a hook set, the question is loaded by hand and handed over instead of being run by
    // exec().
    if (ModalWindowHook) {
      question.Form_Load();
      ModalWindowHook(question);
    } else {
      question.exec();
    }
    // Declined: the keypad stays open with the observer's text.
    if (question.ModalResult != 1) return;
  }
  // Taken now, on the report area as it stands after the question.
  const ObserverTrendAccept taken = AcceptObserverTrend(check, TrendTime(station_), station_.ReportArea);
  // The whole report area is replaced by the copy the accept returns, not only the TREND boxes.
  station_.ReportArea = taken.ReportArea;
  SayToOperator(station_, taken.Messages);
  station_.Changes.Changed(ValueGroup::ReportArea);
  accept();
}

}  // namespace ostrel
