/*
 * Builds the hot-key quick-look tool window and keeps it up while F10 or F11 is held. ShowValues
 * copies the captions into six large labels, cancels any pending hide and brings the window
 * forward. The key handlers start the single-shot release timer on a plain release and stop it on
 * the next press of the same key, so only a release with no press within kReleaseGraceMs reaches
 * KeyReleased and hides the window.
 */
#include "station/window/form_osn_znach.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "station/model/quick_look.h"

namespace ostrel {

FormOsnZnach::FormOsnZnach(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("FormOsnZnach"));
  setWindowTitle(QStringLiteral("Текущие данные"));
  auto* outer = new QVBoxLayout(this);
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  outer->addWidget(Frame2);
  auto* grid = new QGridLayout(Frame2);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  int row = 0;
  // Each call adds one row, the caption in column 0 and the value label in column 1, so the order
  // of calls is the order on screen: МДВ stands above RVR.
  auto add = [&](QLabel*& label, const char* name, const QString& title) {
    grid->addWidget(new QLabel(title, Frame2), row, 0);
    label = new QLabel(Frame2);
    label->setObjectName(QLatin1String(name));
    label->setFont(big);
    label->setMinimumWidth(160);
    grid->addWidget(label, row++, 1);
  };
  add(Fsr1m, "Fsr1m", QStringLiteral("ddd"));
  add(Vsr1m, "Vsr1m", QStringLiteral("ff"));
  add(Vsr1m2, "Vsr1m2", QStringLiteral("ffm"));
  add(MDV1m, "MDV1m", QStringLiteral("МДВ"));
  add(RVR1m, "RVR1m", QStringLiteral("RVR"));
  add(NGO1m, "NGO1m", QStringLiteral("ВНГО"));
  // Single-shot, so a release hides the window at most once; a press that stops it in time cancels
  // the hide.
  releaseTimer_.setSingleShot(true);
  releaseTimer_.setInterval(kReleaseGraceMs);
  connect(&releaseTimer_, &QTimer::timeout, this, &FormOsnZnach::KeyReleased);
}

namespace {

bool IsQuickLookKey(const QKeyEvent& event) { return event.key() == Qt::Key_F10 || event.key() == Qt::Key_F11; }

}  // namespace

void FormOsnZnach::ShowValues(const QuickLookCaptions& c) {
  Frame2->setTitle(c.Frame2);
  Fsr1m->setText(c.Fsr1m);
  Vsr1m->setText(c.Vsr1m);
  Vsr1m2->setText(c.Vsr1m2);
  RVR1m->setText(c.RVR1m);
  NGO1m->setText(c.NGO1m);
  MDV1m->setText(c.MDV1m);
  // New values mean the key is down again, so a hide still pending from an earlier release is
  // dropped.
  releaseTimer_.stop();
  if (!placed_ && parentWidget() != nullptr) {
    adjustSize();
    const QRect main = parentWidget()->window()->frameGeometry();
    // Centres once. For example, with the main frame centred at (800,450) and a 200x150 window
    // whose rect centre is (99,74), the window moves to (701,376).
    move(main.center() - rect().center());
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void FormOsnZnach::KeyReleased() {
  releaseTimer_.stop();
  hide();
}

void FormOsnZnach::keyPressEvent(QKeyEvent* event) {
  if (IsQuickLookKey(*event)) {
    releaseTimer_.stop();  // held: the release before was the key's repeat
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormOsnZnach::keyReleaseEvent(QKeyEvent* event) {
  if (IsQuickLookKey(*event)) {
    // Releases that Qt already marks as auto-repeat are ignored; only a plain release starts the
    // wait.
    if (!event->isAutoRepeat()) releaseTimer_.start();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

}  // namespace ostrel
