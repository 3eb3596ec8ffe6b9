#include "station/window/operator_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "common/window/form_msg.h"

namespace ostrel {

void OperatorBoxes::ShowNotice(const QString& text) {
  waiting_.push_back({true, text});
  if (!open_) ShowWaiting();
}

void OperatorBoxes::ShowMessageBox(const QString& text) {
  waiting_.push_back({false, text});
  if (!open_) ShowWaiting();
}

bool OperatorBoxes::AskYesNo(const QString& text) {
  if (open_) return false;
  open_ = true;
  bool answer = false;
  {
    zv::FormMSG box(parent_);
    answer = box.ExecQuestion(text);
  }
  open_ = false;
  ShowWaiting();  // notices that came while the question was open
  return answer;
}

void OperatorBoxes::ShowWaiting() {
  open_ = true;
  while (!waiting_.empty()) {
    const Waiting w = waiting_.front();
    waiting_.pop_front();
    ExecOne(w);
  }
  open_ = false;
}

void OperatorBoxes::ExecOne(const Waiting& w) {
  if (w.notice) {
    zv::FormMSG box(parent_);
    box.ExecNotice(w.text);
    return;
  }
  QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                  zv::NoticeDisplayText(w.text), QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ostrel
