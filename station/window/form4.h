#pragma once
// Form4: the MOR meter dialog of a point ("Управление измерителем - " + the
// point's name). The main window opens it modally from L_MDV after setting
// MeterDialogIndex to the point; the runway-end switch and the manual time
// of day show it again while the MOR is entered by hand, so that the
// observer enters it again for the new conditions.
//
// The observer chooses the meter the point uses, asks it for a measurement
// ("Запрос"), and takes the visibility over by hand ("Ручной ввод": a MOR
// or, at twilight and at night, the distance a single light is seen at).
// What it shows and what its buttons do are the plain functions of
// station/instruments/mor_dialogs.h over the dialog's state (MorDialogState),
// which this window paints; while it is shown it is the sink of the MOR
// decoders (Label2, Label3, Label4).
//
// "Ввод" hides it: it stays loaded with its state (the manual entry, the
// quantity, Text1, "Отмена" disabled once "Ручной ввод" was touched) for the
// next opening. "Отмена" and the close box unload it.
#include <QDialog>

#include "station/instruments/base/mor_windows.h"
#include "station/instruments/mor_dialogs.h"
#include "station/window/control_array.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

class DialogHost;
class Station;

class Form4 : public QDialog, public MorMeterControlSink {
  Q_OBJECT
 public:
  explicit Form4(Station& station, QWidget* parent = nullptr);
  ~Form4() override;

  // Shows the dialog of the point MeterDialogIndex names modally and returns
  // when it has been hidden or closed; a dialog hidden by "Ввод" is shown
  // again as it was left.
  static void ShowModal(Station& station, const DialogHost& host);

  // ---- Controls (as designed) ----
  ControlArray<QLabel, 0, 3> Label1;  // "Тип подключенного измерителя", "Прозрачность", "База", "МДВ"
  ControlArray<QRadioButton, 0, 2> Option1;  // "Все отключены", "Основной", "Резервный"
  QLabel* LabelW = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Измеренные значения"
  QLabel* Label2 = nullptr;     // transmittance
  QLabel* Label3 = nullptr;     // base
  QLabel* Label4 = nullptr;     // MOR
  QPushButton* Command1 = nullptr;  // "Запрос"
  QCheckBox* Check1 = nullptr;      // "Ручной ввод"
  QGroupBox* Frame1 = nullptr;      // "Ручной ввод "
  QRadioButton* oMdv = nullptr;
  QRadioButton* oOgon = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommandV = nullptr;  // "Ввод"
  QPushButton* CommandQ = nullptr;  // "Отмена"

  // ---- Event handlers ----
  void Form_Activate();
  void Option1_Click(int index);
  void oMdv_Click();
  void oOgon_Click();
  void Check1_Click();
  void Command1_Click();
  void CommandQ_Click();
  void CommandV_Click();

  // ---- What the MOR decoders show ----
  void SetLabel2(const QString& text) override;
  void SetLabel3(const QString& text) override;
  void SetLabel4(const QString& text) override;

  const MorDialogState& State() const { return state_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Paint();

  Station& station_;
  MorDialogState state_;
};

}  // namespace ostrel
