#pragma once
// The notices of a program, shown one box at a time in the order asked,
// without ever holding the program.
//
// Once the program's event loop runs, a box opens modeless: it is
// application-modal (the program's other windows wait for it) but shown
// without a modal loop of its own, so the call returns at once, the timers of
// every window go on while the box is open (the main cycle keeps polling,
// recording and writing its heartbeat), and the box that waits next opens
// when the open one is closed. A notice asked for from inside a timer's
// handler therefore never stops that timer. Before the event loop runs (a
// program's start-up) there is nothing to hold: a box is shown modally and
// the call returns when it has been closed, so start-up notices are read
// before the program goes on.
//
// The three programs show their notices through one of these (Ostrel's
// OperatorBoxes owns one).
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

namespace zv {

class NoticeQueue {
 public:
  // Makes one box, a child of `parent` (may be null); the queue owns it.
  using MakeBox = std::function<QDialog*(QWidget* parent)>;

  NoticeQueue() = default;
  ~NoticeQueue();
  NoticeQueue(const NoticeQueue&) = delete;
  NoticeQueue& operator=(const NoticeQueue&) = delete;

  // The window the boxes are centred on.
  void SetParentWindow(QWidget* parent) { parent_ = parent; }

  // The notice box FormMSG with `text` (lines joined by LineBreak).
  void ShowMessage(const QString& text);
  // Any other box, made when its turn comes.
  void Show(MakeBox make);

  // While held no box opens (another dialog of the program is open); the
  // boxes asked for meanwhile open when it is released.
  void Hold(bool held);

  // True while a box of the queue is open, or the queue is held.
  bool BoxOpen() const { return open_ != nullptr || held_; }
  // The box open now; null when none is.
  QDialog* OpenBox() const { return open_; }
  size_t Waiting() const { return waiting_.size(); }
  // Drops the boxes waiting and closes the open one (the program ends).
  void CloseAll();

 private:
  void ShowNext();

  QPointer<QWidget> parent_;
  std::deque<MakeBox> waiting_;
  QPointer<QDialog> open_;
  bool held_ = false;
  QObject context_;  // the receiver of the boxes' signals: gone with the queue
};

}  // namespace zv
