#pragma once
// Form3: the cloud-base meter dialog of an observation point ("Управление
// измерителем - " + the main meter's parameter), opened modally by a left
// press on the point's cloud base (L_NGO) after MeterDialogIndex is set to
// the point. The observer sees whether the meter in use answers and its
// last readings, asks it for a measurement ("Запрос"), and chooses the meter
// the point uses: all off, main or reserve ("Ввод").
//
// What it shows and what its buttons do are the plain functions of
// station/instruments/cloud_dialogs.h; while it is shown it is the
// cloud-base decoders' sink (CloudMeterControlSink) of its point.
#include <QDialog>

#include "station/instruments/base/cloud_windows.h"
#include "station/window/control_array.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ostrel {

class Station;

class Form3 : public QDialog, public CloudMeterControlSink {
  Q_OBJECT
 public:
  explicit Form3(Station& station, QWidget* parent = nullptr);
  ~Form3() override;

  // ---- Controls (as designed) ----
  QLabel* Label1 = nullptr;   // "Тип подключенного измерителя" (index 3 of the design)
  QLabel* Label1_0 = nullptr;  // the note on the manual cloud base (index 0)
  ControlArray<QRadioButton, 0, 2> Option1;  // "Все отключены", "Основной", "Резервный"
  QLabel* LabelW = nullptr;   // the state of the meter in use
  QGroupBox* Frame2 = nullptr;  // "Измеренные значения ДВО"
  QLabel* Label2 = nullptr;     // presence of clouds
  QLabel* Label4 = nullptr;     // height
  QGroupBox* Frame1 = nullptr;  // "Измеренные знач. ЛВВХ"
  QLabel* Label6 = nullptr;     // the received frame
  QLabel* Label3 = nullptr;     // presence of clouds
  QLabel* Label5 = nullptr;     // layer 1
  QLabel* lb_2s = nullptr;      // layer 2
  QLabel* lb_3s = nullptr;      // layer 3
  ControlArray<QPushButton, 0, 1> Command1;  // "Запрос" of the ДВО (0) and the ЛВВХ (1) frame
  QGroupBox* FramePromin = nullptr;  // "Измеренные знач. ПРОМИНЬ"
  QLabel* lPromKadr = nullptr;
  QLabel* LPromIsObl = nullptr;
  QLabel* LPromVNGO = nullptr;
  QPushButton* bPromZapros = nullptr;  // "Запрос"
  QPushButton* CommandV = nullptr;     // "Ввод"
  QPushButton* CommandQ = nullptr;     // "Отмена"

  // ---- Event handlers ----
  void Form_Activate();
  void Option1_Click(int index);
  void Command1_Click(int index);
  void bPromZapros_Click();
  void CommandV_Click();
  void CommandQ_Click();

  // ---- What the cloud-base decoders show ----
  void SetLabel2(const QString& caption) override;
  void SetLabel4(const QString& caption) override;
  void SetLabel6(const QString& caption) override;
  void SetLabel3(const QString& caption) override;
  void SetLabel5(const QString& caption) override;
  void SetLb_2s(const QString& caption) override;
  void SetLb_3s(const QString& caption) override;
  void SetLPromKadr(const QString& caption) override;
  void SetLPromIsObl(const QString& caption) override;
  void SetLPromVNGO(const QString& caption) override;
  void SetLabelW(const QColor& fore, const QString& caption) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  Station& station_;
  QButtonGroup* options_ = nullptr;
  int16_t point_ = 0;
  int16_t selectedSlot_ = 0;
  bool activated_ = false;
};

}  // namespace ostrel
