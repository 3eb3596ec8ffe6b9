#include "controller/window/metar_popup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kestan {

MetarPopup::MetarPopup(QWidget* owner)
    // A tool-tip window: borderless, never in the task bar, never activated
    // and never grabbing the pointer or the keyboard (a grab that outlived
    // the popup left the screen deaf to every key and click).
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) OwnerDeactivated();
  });
}

void MetarPopup::ShowAt(const QRect& area) {
  setGeometry(area);
  show();
  raise();
}

void MetarPopup::OwnerDeactivated() {
  if (isVisible()) hide();
}

void MetarPopup::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (!watching_) {
    qApp->installEventFilter(this);
    watching_ = true;
  }
}

void MetarPopup::hideEvent(QHideEvent* event) {
  if (watching_) {
    qApp->removeEventFilter(this);
    watching_ = false;
  }
  QLabel::hideEvent(event);
}

bool MetarPopup::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Each press passes the filter once, on its way to the widget it is for.
      if (!watched->isWidgetType()) break;
      const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
      if (!frameGeometry().contains(at.toPoint())) hide();
      break;
    }
    case QEvent::KeyPress: {
      if (!watched->isWidgetType()) break;
      hide();
      // Esc only closes the popup; any other key goes on to its window.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
      break;
    }
    default:
      break;
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace kestan
