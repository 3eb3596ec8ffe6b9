/*
 * Turns mouse presses and releases on any widget into click callbacks through event filters
 * parented to that widget, so each filter is deleted with it. ClickFilter counts a left press
 * followed by a left release inside the widget's rectangle; PressClickFilter also offers every
 * press, double clicks included, to a press callback, and arms the click only when that callback
 * did not take the press. Each filter keeps the armed state between a press and its release, and
 * any release clears it.
 */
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
    // Any other button's press disarms the click and is passed on.
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      // The label takes the press, so that the release comes back to it.
      if (pressed_) return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A release outside the widget's rectangle cancels the click.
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

class PressClickFilter : public QObject {
 public:
  PressClickFilter(QWidget* widget, std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> press,
                   std::function<void(Qt::KeyboardModifiers)> click)
      : QObject(widget), press_(std::move(press)), click_(std::move(click)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    // The second press of a double click is treated as a press of its own, so it too can be taken
    // or become a click.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const Qt::KeyboardModifiers modifiers = mouse->modifiers();
      pressed_ = false;
      // A press that opened a window (modally: the window is closed again
      // when press_ returns) ends the gesture; the release that follows is
      // no click.
      const bool taken = press_ && press_(mouse->button(), modifiers);
      if (!taken && mouse->button() == Qt::LeftButton) {
        pressed_ = true;
        pressModifiers_ = modifiers;
      }
      // Every press is consumed, whatever its button, so the widget itself never sees one.
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool click = pressed_ && mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
      pressed_ = false;
      if (click && click_) click_(pressModifiers_);
      // Releases are consumed too; the click carries the modifiers of its press, not of the
      // release.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> press_;
  std::function<void(Qt::KeyboardModifiers)> click_;
  bool pressed_ = false;
  Qt::KeyboardModifiers pressModifiers_;
};

}  // namespace

void OnPressAndClick(QWidget* widget, std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> press,
                     std::function<void(Qt::KeyboardModifiers)> click) {
  widget->installEventFilter(new PressClickFilter(widget, std::move(press), std::move(click)));
}

void OnClick(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new ClickFilter(widget, std::move(handler)));
}

}  // namespace ostrel
