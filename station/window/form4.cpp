/*
 * Builds the MOR meter dialog of a point and keeps everything it shows in state_ (MorDialogState).
 * Each handler passes state_ to a mor_dialogs function that updates it and the station, then calls
 * Paint to copy state_ onto the widgets with their signals blocked. ShowModal reuses the dialog
 * already parented to the main window, so a dialog hidden by "Ввод" comes back with its state,
 * while any other way of closing deletes it. While shown, it is MeterWindowSinks.MorControl, and
 * the decoder setters write into both state_ and the labels.
 */
#include "station/window/form4.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "station/model/station.h"
#include "station/window/dialog_parts.h"
#include "station/window/dialog_host.h"

namespace ostrel {

namespace {

QLabel* Form4Label(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// An invalid colour, such as a default QColor, leaves the palette and so the previous colour
// untouched.
void Form4Fore(QLabel* label, const QColor& colour) {
  if (!colour.isValid()) return;
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

}  // namespace

Form4::Form4(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("Form4"));
  setModal(true);
  auto* col = new QVBoxLayout(this);

  Label1(0) = Form4Label(this, QStringLiteral("Тип подключенного измерителя"), QStringLiteral("Label1_0"));
  col->addWidget(Label1(0));
  auto* options = new QButtonGroup(this);
  for (int i = 0; i <= 2; ++i) {
    // These captions come from state_'s initial values, and Paint overwrites them from the state.
    Option1(i) = new QRadioButton(state_.OptionCaption[static_cast<size_t>(i)], this);
    Option1(i)->setObjectName(QStringLiteral("Option1_%1").arg(i));
    options->addButton(Option1(i), i);
    col->addWidget(Option1(i));
    connect(Option1(i), &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  // The ticks are the state's: no option stays ticked for a slot without a meter.
  options->setExclusive(false);
  LabelW = Form4Label(this, QString(), QStringLiteral("LabelW"));
  col->addWidget(LabelW);

  Frame2 = new QGroupBox(QStringLiteral("Измеренные значения"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* values = new QGridLayout(Frame2);
  const QString titles[] = {QStringLiteral("Прозрачность"), QStringLiteral("База"), QStringLiteral("МДВ")};
  // These are pointers to the members, so the loop assigns them. For i = 0 the title
  // "Прозрачность" goes into Label1(1) and the empty field becomes Label2, named "Label2".
  QLabel** fields[] = {&Label2, &Label3, &Label4};
  for (int i = 0; i < 3; ++i) {
    Label1(i + 1) = Form4Label(Frame2, titles[i], QStringLiteral("Label1_%1").arg(i + 1));
    *fields[i] = Form4Label(Frame2, QString(), QStringLiteral("Label%1").arg(i + 2));
    (*fields[i])->setMinimumWidth(70);
    values->addWidget(Label1(i + 1), i, 0);
    values->addWidget(*fields[i], i, 1);
  }
  Command1 = new QPushButton(QStringLiteral("Запрос"), Frame2);
  Command1->setObjectName(QStringLiteral("Command1"));
  // The button spans both columns of row 3, below the three value rows.
  values->addWidget(Command1, 3, 0, 1, 2);
  col->addWidget(Frame2);

  Check1 = new QCheckBox(QStringLiteral("Ручной ввод"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  col->addWidget(Check1);
  Frame1 = new QGroupBox(QStringLiteral("Ручной ввод "), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* manual = new QHBoxLayout(Frame1);
  auto* quantity = new QButtonGroup(Frame1);
  oMdv = new QRadioButton(QStringLiteral("МДВ"), Frame1);
  oMdv->setObjectName(QStringLiteral("oMdv"));
  oOgon = new QRadioButton(QStringLiteral("Огонь"), Frame1);
  oOgon->setObjectName(QStringLiteral("oOgon"));
  quantity->addButton(oMdv);
  quantity->addButton(oOgon);
  Text1 = new QLineEdit(Frame1);
  Text1->setObjectName(QStringLiteral("Text1"));
  manual->addWidget(oMdv);
  manual->addWidget(oOgon);
  manual->addWidget(Text1);
  col->addWidget(Frame1);

  const EnterCancelButtons buttons = AddEnterCancelButtons(this, col);
  CommandV = buttons.CommandV;
  CommandQ = buttons.CommandQ;

  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(oMdv, &QRadioButton::clicked, this, [this] { oMdv_Click(); });
  connect(oOgon, &QRadioButton::clicked, this, [this] { oOgon_Click(); });
  // What the observer types is mirrored into state_ at once. textEdited is not emitted by setText,
  // so Paint writing Text1 does not loop back here.
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) { state_.Text1 = text; });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(CommandV, &QPushButton::clicked, this, [this] { CommandV_Click(); });
  connect(CommandQ, &QPushButton::clicked, this, [this] { CommandQ_Click(); });
  // Painting here gives the widgets the default state even before the first show.
  Paint();
}

Form4::~Form4() {
  if (station_.MeterWindowSinks.MorControl == this) station_.MeterWindowSinks.MorControl = nullptr;
}

void Form4::ShowModal(Station& station, const DialogHost& host) {
  // A dialog hidden by "Ввод" is still loaded beside the main window.
  QWidget* window = host.Window();
  auto* dialog = window->findChild<Form4*>(QString(), Qt::FindDirectChildrenOnly);
  // Only a Form4 that is a direct child of the window is found, and one made here is such a child.
  // A second Form4 is created only when none exists.
  if (dialog == nullptr) dialog = new Form4(station, window);
  // "Отмена" and the close box unload it; "Ввод" only hides it.
  if (dialog->exec() != QDialog::Accepted) delete dialog;
}

void Form4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The sink is registered before Form_Activate repaints the state.
  station_.MeterWindowSinks.MorControl = this;
  Form_Activate();
}

void Form4::hideEvent(QHideEvent* event) {
  if (station_.MeterWindowSinks.MorControl == this) station_.MeterWindowSinks.MorControl = nullptr;
  QDialog::hideEvent(event);
}

void Form4::keyPressEvent(QKeyEvent* event) {
  // Escape is "Отмена", and does nothing while it is disabled.
  if (event->key() == Qt::Key_Escape) {
    // Escape is handled here rather than by QDialog, so a disabled "Отмена" also blocks it.
    if (CommandQ->isEnabled()) CommandQ_Click();
    return;
  }
  // Every other key gets the standard QDialog handling.
  QDialog::keyPressEvent(event);
}

void Form4::Paint() {
  const MorDialogState& s = state_;
  // An empty caption keeps the previous title.
  if (!s.Caption.isEmpty()) setWindowTitle(s.Caption);
  for (int i = 0; i <= 2; ++i) {
    // Signals are blocked so that painting a button never re-enters a handler.
    const QSignalBlocker quiet(Option1(i));
    Option1(i)->setText(s.OptionCaption[static_cast<size_t>(i)]);
    Option1(i)->setEnabled(s.OptionEnabled[static_cast<size_t>(i)]);
    // The group is not exclusive, so an OptionTicked outside 0..2, such as -1, leaves all three
    // options unticked.
    Option1(i)->setChecked(s.OptionTicked == i);
  }
  LabelW->setVisible(s.LabelWVisible);
  LabelW->setText(s.LabelWText);
  Form4Fore(LabelW, s.LabelWFore);
  Frame2->setVisible(s.Frame2Visible);
  Label2->setText(s.Label2);
  Label3->setText(s.Label3);
  Label4->setText(s.Label4);
  Command1->setEnabled(s.Command1Enabled);
  {
    const QSignalBlocker quiet(Check1);
    Check1->setChecked(s.Check1);
  }
  Frame1->setVisible(s.Frame1Visible);
  {
    const QSignalBlocker quietMdv(oMdv);
    const QSignalBlocker quietOgon(oOgon);
    // Exactly one of the two is ticked: SingleLight true ticks "Огонь", false ticks "МДВ".
    oOgon->setChecked(s.SingleLight);
    oMdv->setChecked(!s.SingleLight);
  }
  oOgon->setEnabled(s.OgonEnabled);
  // The text is written only when it differs, so the text and cursor position the observer is
  // typing in are left alone.
  if (Text1->text() != s.Text1) Text1->setText(s.Text1);
  CommandQ->setEnabled(s.CommandQEnabled);
}

void Form4::Form_Activate() {
  // ActivateMorDialog refills state_ from the station for the point, then Paint shows it.
  ActivateMorDialog(station_, state_);
  Paint();
}

void Form4::Option1_Click(int index) {
  ChooseMorMeter(station_, state_, static_cast<int16_t>(index));
  Paint();
}

void Form4::oMdv_Click() {
  ChooseManualQuantity(station_, state_, false);
  Paint();
}

void Form4::oOgon_Click() {
  ChooseManualQuantity(station_, state_, true);
  Paint();
}

void Form4::Check1_Click() {
  // The tick is read after the click has changed it.
  TickManualEntry(station_, state_, Check1->isChecked());
  Paint();
}

void Form4::Command1_Click() {
  RequestMorMeasurement(station_, state_);
  Paint();
}

void Form4::CommandQ_Click() { reject(); }

void Form4::CommandV_Click() {
  // state_.Text1 is refreshed from the field before EnterMorDialog reads it.
  state_.Text1 = Text1->text();
  const MorDialogOutcome outcome = EnterMorDialog(station_, state_);
  Paint();
  // Only the Hide outcome accepts, which leaves the dialog loaded. Any other outcome keeps it open
  // with the repainted state.
  if (outcome == MorDialogOutcome::Hide) accept();
}

// The reading is also kept in state_, so the next Paint shows it instead of an older value.
void Form4::SetLabel2(const QString& text) {
  state_.Label2 = text;
  Label2->setText(text);
}

void Form4::SetLabel3(const QString& text) {
  state_.Label3 = text;
  Label3->setText(text);
}

void Form4::SetLabel4(const QString& text) {
  state_.Label4 = text;
  Label4->setText(text);
}

}  // namespace ostrel
