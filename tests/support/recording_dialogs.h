#pragma once
// OperatorDialogs that remember what they were asked to show.
#include <QString>
#include <QStringList>

#include <functional>

#include "station/model/operator_dialogs.h"

namespace testing_support {

class RecordingDialogs : public ostrel::OperatorDialogs {
 public:
  struct Shown {
    enum Kind { Notice, MessageBox, Question } kind;
    QString text;
  };
  void ShowMessage(const QString& text) override {
    shown.push_back({Shown::Notice, text});
    if (whileNoticeOpen) whileNoticeOpen();
    if (forward) forward->ShowMessage(text);
  }
  void ShowMessageBox(const QString& text) override {
    shown.push_back({Shown::MessageBox, text});
    if (forward) forward->ShowMessageBox(text);
  }
  bool AskYesNo(const QString& text) override {
    shown.push_back({Shown::Question, text});
    return answer;
  }
  QStringList Texts() const {
    QStringList out;
    for (const auto& s : shown) out << s.text;
    return out;
  }
  std::vector<Shown> shown;
  bool answer = true;
  // Boxes that show the notices too (the real ones, for a test that opens
  // them on screen); questions are still answered with `answer`.
  ostrel::OperatorDialogs* forward = nullptr;
  // Runs while a notice is shown: what the program does meanwhile (the
  // timers go on while a notice box waits for the observer).
  std::function<void()> whileNoticeOpen;
};

}  // namespace testing_support
