/*
 * Runway-state entry. It offers four radio options, a deposits frame shown only for the detailed
 * option, a friction box, and the code box whose text is finally taken. Picking an option puts
 * that option's code into Text3 at once. The arrow button builds a code from the chosen option,
 * the two lists and the two boxes with BuildRunwayStateCode, or shows a notice when it cannot.
 * Focusing the friction box tidies its text through an event filter. "Ввод" checks Text3 with
 * AcceptRunwayState against the runway's course designator and, on acceptance, stores the code,
 * relabels L_HNDL(4) and passes the messages to SayToOperator.
 */
#include "station/window/frm_vv_all.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/station.h"
#include "station/reports/report_text.h"
#include "station/reports/runway_state.h"
#include "station/window/dialog_parts.h"
#include "station/window/dialog_host.h"

namespace ostrel {

namespace {

// The order must follow RunwayStateOption, because a button's index is cast to that enum.
constexpr const char16_t* kOptionCaptions[] = {
    u"ВПП чистая и сухая (CLRD//)",
    u"ВПП закрыта до очистки ( //99// )",
    u"Детализация состояния ВПП",
    u"ВПП закрыта. Снежные осадки (SNOCLO)",
};

QLineEdit* Box(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

FrmVVall::FrmVVall(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("FrmVVall"));
  setWindowTitle(QStringLiteral("Ввод состояния ВПП"));
  setModal(true);

  auto* options = new QVBoxLayout;
  // Four options, 0..3. Each button's index is captured for its own click handler.
  for (int i = 0; i <= 3; ++i) {
    Option1(i) = new QRadioButton(QString::fromUtf16(kOptionCaptions[i]), this);
    Option1(i)->setObjectName(QStringLiteral("Option1_%1").arg(i));
    options->addWidget(Option1(i));
    connect(Option1(i), &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }

  Frame1 = new QGroupBox(QStringLiteral("Отложения на ВПП"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // The lists take only their items.
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  for (const char16_t* item : kRunwayDepositItems) Combo1->addItem(QString::fromUtf16(item));
  Combo2 = new QComboBox(Frame1);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  for (const char16_t* item : kRunwayExtentItems) Combo2->addItem(QString::fromUtf16(item));
  // The deposit depth starts at "0" mm and the friction at "100", the top of the range its label
  // gives.
  Text2 = Box(Frame1, "Text2", QStringLiteral("0"));
  auto* deposits = new QGridLayout(Frame1);
  deposits->addWidget(new QLabel(QStringLiteral("Вид отложений на ВПП"), Frame1), 0, 0);
  deposits->addWidget(Combo1, 1, 0);
  deposits->addWidget(new QLabel(QStringLiteral("Площадь отложений на ВПП"), Frame1), 0, 1);
  deposits->addWidget(Combo2, 1, 1);
  deposits->addWidget(new QLabel(QStringLiteral("Толщина отло- жений в мм"), Frame1), 0, 2);
  deposits->addWidget(Text2, 1, 2);

  Text1 = Box(this, "Text1", QStringLiteral("100"));
  // The filter lets the dialog see Text1's focus-in, which QLineEdit has no signal for.
  Text1->installEventFilter(this);
  auto* friction = new QHBoxLayout;
  friction->addWidget(new QLabel(QStringLiteral("Измеренный  К - Т      сцепления        (от 00 до 100)"), this));
  friction->addWidget(Text1);

  Frame2 = new QGroupBox(QStringLiteral("Формируемый метеокод"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Text3 = Box(Frame2, "Text3", QString());
  Command3 = new QPushButton(Frame2);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  Command3->setToolTip(QStringLiteral("Сформировать метеокод по выбранным значениям"));
  // Without autoDefault the arrow button does not become the Enter target when it has the focus.
  Command3->setAutoDefault(false);
  auto* code = new QHBoxLayout(Frame2);
  code->addWidget(Command3);
  code->addWidget(Text3, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(options);
  layout->addWidget(Frame1);
  layout->addLayout(friction);
  layout->addWidget(Frame2);
  const EnterCancelButtons buttons = AddEnterCancelButtons(this, layout, "Command1", "Command2");
  Command1 = buttons.CommandV;
  Command2 = buttons.CommandQ;

  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  Form_Load();
}

void FrmVVall::ShowModal(Station& station, const DialogHost& host) {
  FrmVVall dialog(station, host.Window());
  host.ShowModal(dialog);
}

bool FrmVVall::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::FocusIn) Text1_GotFocus();
  // The base result is returned, so the focus event still reaches Text1.
  return QDialog::eventFilter(watched, event);
}

void FrmVVall::Form_Load() {
  // Opens with the stored code trimmed, no option checked and the deposits frame hidden.
  Text3->setText(TrimFixedText(station_.CurrentValues.RunwayStateCode.ToString()));
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(0);
  Frame1->setVisible(false);
}

void FrmVVall::Option1_Click(int index) {
  // Showing the frame does not reset the lists; they keep whatever was chosen before.
  const auto option = static_cast<RunwayStateOption>(index);
  Frame1->setVisible(option == RunwayStateOption::Detailed);
  Text3->setText(RunwayStateOptionCode(option));
}

void FrmVVall::Command3_Click() {
  // None is what the build receives when no option is checked.
  RunwayStateOption option = RunwayStateOption::None;
  for (int i = 0; i <= 3; ++i) {
    if (Option1(i)->isChecked()) option = static_cast<RunwayStateOption>(i);
  }
  const RunwayStateBuild build =
      BuildRunwayStateCode(option, Combo1->currentIndex(), Combo2->currentIndex(), Text2->text(), Text1->text());
  // A build with no code shows the notice and leaves Text3 as it was.
  if (!build.Code) {
    station_.Dialogs.ShowMessage(build.Notice);
    return;
  }
  Text3->setText(*build.Code);
}

// Runs every time the box gains focus, so leaving and re-entering tidies the text again.
void FrmVVall::Text1_GotFocus() { Text1->setText(TidyFrictionText(Text1->text())); }

void FrmVVall::Command1_Click() {
  // Takes Text3 as it stands, whether it was typed, set by an option or built with the arrow;
  // building is not required first.
  const RunwayStateAccept taken = AcceptRunwayState(Text3->text(), station_.RunwayEnd.CourseDesignator);
  if (!taken.Accepted) {
    station_.Dialogs.ShowMessage(taken.Notice);
    return;
  }
  station_.CurrentValues.RunwayStateCode = taken.RunwayStateCode;
  // The runway-state group is label 4, after the three cloud groups 0..2.
  station_.Labels.L_HNDL(4).Caption = taken.Caption;
  SayToOperator(station_, taken.Messages);
  station_.Changes.Changed(ValueGroup::ValueLabels);
  accept();
}

void FrmVVall::Command2_Click() { reject(); }

}  // namespace ostrel
