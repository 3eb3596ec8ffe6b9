#pragma once
// FormMSG: the modal notice box of the three programs.
//
// Notice mode shows a message with the one button "Замечание принято";
// question mode (the observer's workstation only) shows "Да" and "Нет" and
// leaves the answer in Answer. Closing the box any other way (its close
// button, Escape) leaves the Answer false of the load. The lines of a message
// are joined with LineBreak (the single character 13); the box shows each on
// a line of its own.
//
// The look: dark red, the message in yellow Courier New 12 pt bold, centred
// and wrapped within a fixed width above the buttons (the box grows in height
// for a long message); a fixed size, centred on its owner. In notice mode the
// title bar has no close box: the button acknowledges the notice. The window
// flags say so, and the box asks the window manager itself as it is shown
// (platform/desktop/window_decorations.h), since the flags alone leave the
// close button to the window manager.
#include <QDialog>
#include <QString>

class QLabel;

#include "common/notice_text.h"

class QLabel;
class QPushButton;

namespace zv {

// The message label of the notice and question boxes: plain text in a
// fixed-pitch font (Courier New, or the system's fixed-pitch font without it).
QLabel* MessageLabel(QWidget* parent);

class FormMSG : public QDialog {
  Q_OBJECT
 public:
  explicit FormMSG(QWidget* parent = nullptr);

  // Puts the box in notice mode with `text`, ready to be shown (the notice
  // queue shows it without a modal loop: notice_queue.h).
  void PrepareNotice(const QString& text);
  // Shows the notice modally; returns when it has been acknowledged.
  void ExecNotice(const QString& text);
  // Asks the question modally; true for "Да", false for "Нет" or a closed box.
  bool ExecQuestion(const QString& text);

  QLabel* Label1;
  QPushButton* Command1;  // "Замечание принято"
  QPushButton* cmOk;      // "Да"
  QPushButton* cmEsc;     // "Нет"
  QPushButton* Command2;  // placed on the form, never shown, no handler
  bool Answer = false;    // the answer of the last question

  // The back colour (&HBBGGRR), dark red, and the message's width in pixels.
  static constexpr quint32 kBackColor = 0x000080;
  static constexpr int kMessageWidth = 560;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool noticeMode_ = false;
  void SetText(const QString& text);
  void Form_Load();
  void cmOk_Click();
  void cmEsc_Click();
  void Command1_Click();
};

}  // namespace zv
