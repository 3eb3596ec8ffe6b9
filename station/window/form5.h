#pragma once
// Form5: the meter dialog of the air temperature, the relative humidity and
// the station pressure ("Управление измерителем - " + the channel's name).
// The main window opens it modally from L_ITV(0), L_ITV(1) or L_BAR after
// setting MeterDialogIndex (0, 1, 2). The observer chooses the meter in use
// (all off, main, reserve), asks for a measurement ("Запрос") or types a
// value when no meter serves the channel.
//
// What it shows and what its buttons do are the plain functions of
// station/instruments/itv_dialogs.h; while it is shown it is the sink of the
// ИТВ decoders (lbT, lbH, lbR).
#include <QDialog>

#include "station/instruments/base/pressure_windows.h"
#include "station/instruments/itv_dialogs.h"
#include "station/window/control_array.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace ostrel {

class Station;

class Form5 : public QDialog, public PressureMeterSink {
  Q_OBJECT
 public:
  explicit Form5(Station& station, QWidget* parent = nullptr);
  ~Form5() override;

  // ---- Controls (as designed) ----
  QGroupBox* Frame1 = nullptr;  // "Ручной ввод"
  QLineEdit* Text1 = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Измеренные значения"
  QPushButton* Command1 = nullptr;  // "Запрос"
  QLabel* Label2 = nullptr;         // "Температура"
  QLabel* Label3 = nullptr;         // "Влажность"
  QLabel* lbT = nullptr;
  QLabel* lbH = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLabel* lbR = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label1 = nullptr;  // "Тип подключенного измерителя"
  ControlArray<QRadioButton, 0, 2> Option1;
  QLabel* LabelW = nullptr;
  QPushButton* CommandV = nullptr;  // "Ввод"
  QPushButton* CommandQ = nullptr;  // "Отмена"

  // ---- Event handlers ----
  void Form_Activate();
  void Option1_Click(int index);
  void CommandV_Click();
  void Command1_Click();
  void Label2_Click();
  void lbR_Click();
  void CommandQ_Click();

  // ---- What the ИТВ decoders show ----
  void SetLbT(const QString& text) override;
  void SetLbH(const QString& text) override;
  void SetLbR(const QString& text) override;

  // The option the observer has chosen (0 all off, 1 main, 2 reserve).
  int16_t SelectedSlot() const { return selectedSlot_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  ItvDialogChannel Channel() const;
  void SelectOption(int index);

  Station& station_;
  QButtonGroup* options_ = nullptr;
  int16_t selectedSlot_ = 0;
  int16_t slotAtOpening_ = 0;
  bool ready_ = false;
};

}  // namespace ostrel
