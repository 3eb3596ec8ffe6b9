#include "station/window/label_click.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ostrel {

namespace {

class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      // The label takes the press, so that the release comes back to it.
      if (pressed_) return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = pressed_ && mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
      pressed_ = false;
      if (click && handler_) handler_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
  bool pressed_ = false;
};

}  // namespace

void OnClick(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new ClickFilter(widget, std::move(handler)));
}

}  // namespace ostrel
