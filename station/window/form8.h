#pragma once
// Form8: the wind meters' service window of a runway end ("Сервисное
// обслужевание измерителей ветра № " + the end), opened modally by a press
// with Shift on the end's 2-minute wind after MeterDialogIndex is set to the
// end. Both meters side by side (main on the left, reserve on the right):
// their frames, the last readings, their state and, for a МАРК-60, the state
// of its sensors and heaters; "Запрос" asks a meter for a measurement, the
// heater buttons switch its ВЧ and НЧ heaters.
//
// What it shows and what its buttons do are the plain functions of
// station/instruments/wind_dialogs.h; while it is shown it is the wind
// decoders' and the wind poll's sink (WindMeterServiceSink) of its end.
#include <QDialog>

#include "station/instruments/base/wind_windows.h"
#include "station/window/control_array.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace ostrel {

class Station;

class Form8 : public QDialog, public WindMeterServiceSink {
  Q_OBJECT
 public:
  explicit Form8(Station& station, QWidget* parent = nullptr);
  ~Form8() override;

  // ---- Controls (as designed); index 1 or the plain name: main meter,
  // index 2 or the name with 2: reserve meter ----
  ControlArray<QGroupBox, 1, 2> Frame3;  // the meter's frame
  QPushButton* Command1 = nullptr;       // "Запрос" of the main meter
  QPushButton* Command1_2 = nullptr;     // "Запрос" of the reserve meter
  ControlArray<QLabel, 0, 5> Label2;     // titles of the value fields: 0..2 main, 3..5 reserve
  ControlArray<QLabel, 0, 2> lDiv;       // the main meter's values
  ControlArray<QLabel, 0, 2> lDiv2;      // the reserve meter's values
  ControlArray<QLabel, 1, 2> Label7;     // the meter's state
  QGroupBox* Frame4 = nullptr;           // "Состояние датчика" of the main meter
  QGroupBox* Frame2 = nullptr;           // "Состояние датчика" of the reserve meter
  QPushButton* MarkPodogrev = nullptr;     // ВЧ heater of the main meter
  QPushButton* MarkPodogrev2 = nullptr;    // ВЧ heater of the reserve meter
  QPushButton* MarkPodogrevNC = nullptr;   // НЧ heater of the main meter
  QPushButton* MarkPodogrevNC2 = nullptr;  // НЧ heater of the reserve meter
  // State lamps and rows: 0..4 and 6 the main meter, 7..11 and 13 the
  // reserve meter (5 and 12 do not exist).
  ControlArray<QLabel, 0, 13> Label5;
  ControlArray<QLabel, 0, 13> Label6;

  // ---- Event handlers ----
  void Form_Activate();
  void Command1_Click();
  void Command1_2_Click();
  void MarkPodogrev_Click();
  void MarkPodogrev2_Click();
  void MarkPodogrevNC_Click();
  void MarkPodogrevNC2_Click();
  void Form_Unload();

  // ---- What the wind decoders and the poll show ----
  void SetLabel5Back(int index, const QColor& back) override;
  void SetLabel6(int index, const QString& caption, const QColor& fore) override;
  void SetLabel7(int slot, const QString& caption, const QColor& fore) override;
  void ShowLabel7(int slot) override;
  void SetLDiv(int item, const QString& text) override;
  void SetLDiv2(int item, const QString& text) override;
  void SetMarkPodogrevNC(int slot, const QString& caption) override;
  void SetMarkPodogrev(int slot, const QString& caption) override;

  // Closing by any means unloads.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* BuildSide(int slot);
  void Request(int slot);

  Station& station_;
  int16_t end_ = 1;
};

}  // namespace ostrel
