#pragma once
// Form2: the wind meter dialog of a runway end ("Управление измерителем - "
// + the main meter's name), opened modally by a click on the end's 2-minute
// wind (L_Fsr2m, L_Vsr2m) after MeterDialogIndex is set to the end. The
// observer sees whether the meter in use answers and its last readings, asks
// it for a measurement ("Запрос"), and chooses the meter the end uses: all
// off, main or reserve ("Ввод").
//
// What it shows and what its buttons do are the plain functions of
// station/instruments/wind_dialogs.h; while it is shown it is the wind
// decoders' sink (WindMeterControlSink) of its end.
#include <QDialog>

#include "station/instruments/base/wind_windows.h"
#include "station/window/control_array.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ostrel {

class Station;

class Form2 : public QDialog, public WindMeterControlSink {
  Q_OBJECT
 public:
  explicit Form2(Station& station, QWidget* parent = nullptr);
  ~Form2() override;

  // ---- Controls (as designed) ----
  QLabel* Label1 = nullptr;  // "Тип подключенного измерителя"
  ControlArray<QRadioButton, 0, 2> Option1;  // "Все отключены", "Основной", "Резервный"
  QLabel* LabelW = nullptr;  // the state of the meter in use
  QGroupBox* Frame3 = nullptr;  // "Измеренные знач. МАРК60"
  QLabel* lbKadr = nullptr;
  QLabel* lbSpeed = nullptr;
  QLabel* lbDir = nullptr;
  QPushButton* cmMARK = nullptr;  // "Запрос"
  QGroupBox* Frame2 = nullptr;  // "Измеренные значения М63"
  QLabel* Label2 = nullptr;     // speed
  QLabel* Label4 = nullptr;     // direction
  QLabel* Label3 = nullptr;     // reed switch range
  QPushButton* Command3 = nullptr;  // "Запрос"
  QPushButton* Command1 = nullptr;  // "Ввод"
  QPushButton* Command2 = nullptr;  // "Отмена"

  // ---- Event handlers ----
  void Form_Activate();
  void Option1_Click(int index);
  void cmMARK_Click();
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();
  void Form_Unload();

  // ---- What the wind decoders show ----
  bool Option1Selected(int slot) const override;
  void SetLbSpeed(const QString& text) override;
  void SetLbDir(const QString& text) override;
  void SetLbKadr(const QString& text) override;
  void SetLabel2(const QString& text) override;
  void SetLabel3(const QString& text) override;
  void SetLabel4(const QString& text) override;

  // Closing by any means ("Ввод", "Отмена", Escape, the close box) unloads.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  Station& station_;
  QButtonGroup* options_ = nullptr;
  int16_t end_ = 1;
  int16_t slotAtOpen_ = 0;
  bool activated_ = false;
};

}  // namespace ostrel
