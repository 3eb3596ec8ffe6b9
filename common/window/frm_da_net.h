#pragma once
// FrmDaNet: the small modal yes/no window ("Принять" / "Отмена") of the
// observer's TREND keypad and the forecaster's TREND and RMK editors. The
// caller sets the caption and the message (Label1), shows the window
// modally and then reads ModalResult: 1 for "Принять", 0 for "Отмена", the
// close box or Esc. It stays readable after the window has closed, until the
// next showing.
#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

namespace zv {

class FrmDaNet : public QDialog {
  Q_OBJECT
 public:
  explicit FrmDaNet(QWidget* parent = nullptr);

  // The caption and the message, set before the window is shown.
  void SetQuestion(const QString& caption, const QString& message);
  // SetQuestion, the window shown modally; true when the user pressed
  // "Принять".
  bool Ask(const QString& caption, const QString& message);

  QLabel* Label1;          // the message, Courier New
  QPushButton* btnOK;      // "Принять", the default button (Enter)
  QPushButton* btnCancel;  // "Отмена" (Esc)
  int16_t ModalResult = 0;

  void Form_Load();
  void btnOK_Click();
  void btnCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zv
