/*
 * Shows queued dialogs one at a time, in the order asked: each factory is called when its turn
 * comes, and a box's finished signal opens the next one. Before any event loop runs, each box is
 * run with exec instead.
 */
#include "common/window/notice_queue.h"

#include <QThread>

#include <memory>

#include "common/window/form_msg.h"

namespace zv {

NoticeQueue::~NoticeQueue() {
  waiting_.clear();
  // Deletes the open box if it still exists; the QPointer is null if it is gone, and deleting null
  // does nothing.
  delete open_.data();
}

void NoticeQueue::ShowMessage(const QString& text) {
  // text is captured by value because the box is built later.
  Show([text](QWidget* parent) {
    auto* box = new FormMSG(parent);
    box->PrepareNotice(text);
    return box;
  });
}

void NoticeQueue::Show(MakeBox make) {
  waiting_.push_back(std::move(make));
  ShowNext();
}

void NoticeQueue::Hold(bool held) {
  held_ = held;
  ShowNext();
}

void NoticeQueue::CloseAll() {
  waiting_.clear();
  if (open_) open_->reject();
}

void NoticeQueue::ShowNext() {
  // Loops because a factory may return null, or a start-up box may finish at once; in either case
  // the next box is tried immediately.
  while (!BoxOpen() && !waiting_.empty()) {
    const MakeBox make = std::move(waiting_.front());
    waiting_.pop_front();
    QDialog* box = make(parent_);
    if (box == nullptr) continue;
    open_ = box;
    if (QThread::currentThread()->loopLevel() == 0) {
      // No event loop runs yet (start-up): nothing is held by a modal box.
      std::unique_ptr<QDialog> owned(box);
      box->exec();
      open_ = nullptr;
      continue;
    }
    box->setWindowModality(Qt::ApplicationModal);
    // With context_ as receiver, the connection ends when the queue is destroyed. The check keeps
    // a newer open_ from being cleared.
    QObject::connect(box, &QDialog::finished, &context_, [this, box] {
      if (open_ == box) open_ = nullptr;
      box->deleteLater();
      ShowNext();
    });
    box->show();
  }
}

}  // namespace zv
