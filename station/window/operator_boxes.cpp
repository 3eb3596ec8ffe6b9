/*
 * Sends the operator dialogs through the notice queue: notices and message boxes queue up and open
 * one at a time, while a question is asked modally with the queue held, so notices wait for it.
 */
#include "station/window/operator_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "common/window/form_msg.h"

namespace ostrel {

void OperatorBoxes::ShowMessage(const QString& text) { queue_.ShowMessage(text); }

void OperatorBoxes::ShowMessageBox(const QString& text) {
  queue_.Show([text](QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                zv::NoticeDisplayText(text), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
  });
}

bool OperatorBoxes::AskYesNo(const QString& text) {
  // With a box already open, no question is asked and the answer is false.
  if (queue_.BoxOpen()) return false;
  queue_.Hold(true);
  bool answer = false;
  {
    zv::FormMSG box(parent_);
    answer = box.ExecQuestion(text);
  }
  queue_.Hold(false);  // notices that came while the question was open
  return answer;
}

}  // namespace ostrel
