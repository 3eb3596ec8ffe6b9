#pragma once
// frmTrend: the observer's TREND keypad, a modal window opened by the main
// window's TREND button while the forecaster's workstation is silent (with
// the link up the button only tells the observer that the forecaster owns the
// TREND). The observer composes the TREND in the METAR's coded form from the
// key captions (and may type); "Ввести тренд" (or Enter) checks it with the
// converter. A TREND with a faulty group is put to him in FrmDaNet
// ("Ошибка!!!"): "Принять" takes it anyway, "Отмена" leaves the keypad open
// with his text. Once taken, the METAR TREND box gets the TREND, the MET
// REPORT TREND box its converted form, their caption, the status line and
// the journal say when (station/reports/observer_trend.h), and the keypad
// closes. Nothing reaches the boxes before that: the close box or Esc
// changes nothing.
#include <QDialog>

#include <functional>

#include "station/window/control_array.h"

class QLineEdit;
class QPushButton;

namespace ostrel {

class DialogHost;
class Station;

class frmTrend : public QDialog {
  Q_OBJECT
 public:
  explicit frmTrend(Station& station, QWidget* parent = nullptr);

  // The main window's TREND button (cbTrendMetar): the notice while the
  // forecaster's link is up, else the keypad shown modally (handed to the
  // host's ModalWindowHook when it is set).
  static void cbTrendMetar_Click(Station& station, const DialogHost& host);

  QLineEdit* Text1 = nullptr;            // the TREND being edited
  ControlArray<QPushButton, 0, 76> Text;    // vocabulary keys (60, 70, 71 do not exist)
  ControlArray<QPushButton, 0, 53> Button;  // weather, direction and remark keys (5, 6, 14, 40..52 do not exist)
  QPushButton* Probel = nullptr;    // "Пробел": one blank
  QPushButton* Back = nullptr;      // "Backspase"
  QPushButton* Command1 = nullptr;  // "Ввести тренд", the default button

  // While set, the question over a faulty TREND (FrmDaNet) is handed to it
  // instead of being shown; the hook answers it (tests, the dialog log).
  std::function<void(QDialog&)> ModalWindowHook;

  void Form_Load();
  void Text_Click(int index);
  void Button_Click(int index);
  void Probel_Click();
  void Back_Click();
  void Command1_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Station& station_;
};

}  // namespace ostrel
