#pragma once
// Form9: the cloud-base meters' service window of an observation point (the
// main meter's parameter followed by "(сервис)"), opened modally by a press
// with Shift on the point's cloud base after MeterDialogIndex is set to the
// point. Both meters side by side (main left, reserve right) with their
// last readings and state, and the technical state of one of them: the ЛВВХ
// state panel (25 items) or the ПРОМИНЬ heater. "Запрос" asks a meter for a
// measurement; "Показывать состояние измерителя" chooses whose state is
// shown.
//
// What it shows and what its buttons do are the plain functions of
// station/instruments/cloud_dialogs.h; while it is shown it is the
// cloud-base decoders' and the poll's sink (CloudMeterServiceSink) of its
// point.
#include <QDialog>

#include "station/instruments/base/cloud_windows.h"
#include "station/window/control_array.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

class Station;

class Form9 : public QDialog, public CloudMeterServiceSink {
  Q_OBJECT
 public:
  explicit Form9(Station& station, QWidget* parent = nullptr);
  ~Form9() override;

  // ---- Controls (as designed) ----
  QGroupBox* FrameOsn = nullptr;  // the main meter's frame
  QGroupBox* FrameRes = nullptr;  // the reserve meter's frame
  QPushButton* Command1 = nullptr;  // "Запрос" of the main meter
  QPushButton* Command2 = nullptr;  // "Запрос" of the reserve meter
  QRadioButton* Option1 = nullptr;  // "Показывать состояние измерителя": the main meter
  QRadioButton* Option2 = nullptr;  // the same for the reserve meter
  // Received frame, cloud presence, heights of layers 1..3: 0..4 the main,
  // 5..9 the reserve meter.
  ControlArray<QLabel, 0, 9> lDiv;
  QLabel* lind = nullptr;   // the main meter's state
  QLabel* lind2 = nullptr;  // the reserve meter's state
  QGroupBox* frLVVXStatus = nullptr;  // "Состояние ЛВВХ"
  ControlArray<QLineEdit, 1, 25> Text;     // Text1 .. Text25
  ControlArray<QLabel, 0, 24> Indicator1;  // the lamps
  QGroupBox* frProminStatus = nullptr;  // "Состояние "Проминь""
  ControlArray<QLabel, 0, 1> Label28;   // heater, heater circuit
  ControlArray<QLabel, 0, 1> Label27;   // their lamps

  // ---- Event handlers ----
  void Form_Activate();
  void Command1_Click();
  void Command2_Click();
  void Option1_Click();
  void Option2_Click();
  void Form_Unload();

  // ---- What the cloud-base decoders and the poll show ----
  void SetLDiv(int index, const QString& caption) override;
  void SetLind(int slot, const QColor& fore, const QString& caption) override;
  bool OptionSelected(int slot) const override;
  void SetText(int k, const QString& text) override;
  void SetIndicator1(int item, const QColor& back) override;
  void SetLabel28(int item, const QString& caption, const QColor& fore) override;
  void SetLabel27(int item, const QColor& back) override;

  // Closing by any means unloads.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QGroupBox* BuildSide(int slot);
  QGroupBox* BuildLvvhPanel();
  QGroupBox* BuildProminPanel();
  void Request(int slot);
  void ChooseState(int slot);

  Station& station_;
  int16_t point_ = 0;
};

}  // namespace ostrel
