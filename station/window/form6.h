#pragma once
// Form6: the meter dialog of the precipitation channel ("Управление
// измерителем - " + its name), opened modally from the precipitation labels
// of the SYNOP page (L_Synop(12), L_Synop(13)). The observer chooses the
// meter in use and types the hour's precipitation when no meter serves it;
// the dialog shows the precipitation of the running hour, which the
// processing keeps up to date while the dialog is shown (SynopMeterSink).
#include <QDialog>

#include "station/instruments/base/pressure_windows.h"
#include "station/window/control_array.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

class Station;

class Form6 : public QDialog, public SynopMeterSink {
  Q_OBJECT
 public:
  explicit Form6(Station& station, QWidget* parent = nullptr);
  ~Form6() override;

  QGroupBox* Frame1 = nullptr;  // "Ручной ввод"
  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;  // "Тип подключенного измерителя"
  ControlArray<QRadioButton, 0, 2> Option1;
  QLabel* LabelW = nullptr;
  QLabel* Label2 = nullptr;  // "Кол-во осадков за текущий час"
  QLabel* lb3 = nullptr;
  QPushButton* CommandV = nullptr;  // "Ввод"
  QPushButton* CommandQ = nullptr;  // "Отмена"

  void Form_Activate();
  void Option1_Click(int index);
  void CommandV_Click();
  void CommandQ_Click();

  void ShowHourPrecipitation(const QString& text) override;

  int16_t SelectedSlot() const { return selectedSlot_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  Station& station_;
  QButtonGroup* options_ = nullptr;
  int16_t selectedSlot_ = 0;
  int16_t slotAtOpening_ = 0;
  bool ready_ = false;
};

}  // namespace ostrel
