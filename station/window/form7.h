#pragma once
// Form7: the MOR meters' service window of a point (its name and
// " (сервис)"), where a technician sees both meters of the point side by
// side, main (left) and reserve (right), each in the frame of its type: the
// transmittance, MOR and base of a ФИ-1, the two channels, their mean and
// the lamps of a ВВ-1, the state, mode and base values of a ПЕЛЕНГ. The
// main window opens it modally from a Shift press on L_MDV.
//
// What it shows at opening and what "Запрос" and closing do are the plain
// functions of station/instruments/mor_dialogs.h; while it is shown it is
// the sink of the MOR decoders, the ПЕЛЕНГ driver and the link supervision.
// Opening journals the start of the service and closing its end.
#include <QDialog>

#include <cstdint>

#include "station/instruments/base/mor_windows.h"
#include "station/window/control_array.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace ostrel {

class Station;

class Form7 : public QDialog, public MorMeterServiceSink {
  Q_OBJECT
 public:
  explicit Form7(Station& station, QWidget* parent = nullptr);
  ~Form7() override;

  // Shows the window of the point in MeterDialogIndex (the opener sets it)
  // modally over `parent`; returns when it has been closed.
  static void ShowModal(Station& station, QWidget* parent);

  // ---- Controls (as designed); index 1 the main meter, 2 the reserve ----
  QGroupBox* FrameOsn = nullptr;
  QGroupBox* FrameRes = nullptr;
  QPushButton* Command1 = nullptr;  // "Запрос" of the main meter
  QPushButton* Command2 = nullptr;  // "Запрос" of the reserve meter
  ControlArray<QLabel, 1, 2> lind;
  ControlArray<QGroupBox, 1, 2> Frame1;  // ФИ-1
  ControlArray<QLabel, 0, 5> lDiv;       // 0..2 main, 3..5 reserve
  ControlArray<QGroupBox, 1, 2> FrameVV;  // ВВ-1
  ControlArray<QLabel, 1, 2> lbVVfirst, lbVVsecond, lbVVsred;
  ControlArray<QLabel, 1, 2> iStekla1, iStekla2, iContrPer1, iContrPer2, iContrPr1, iContrPr2, iPodogrPer1,
      iPodogrPer2, iPodogrPr1, iPodogrPr2;
  ControlArray<QGroupBox, 1, 2> Frame2;  // ПЕЛЕНГ
  ControlArray<QLabel, 1, 2> lbStat, lbMode, lbBB, lbDB;

  // ---- Event handlers ----
  void Form_Activate();
  void Command1_Click();
  void Command2_Click();
  void Form_Unload();

  // ---- What the decoders, the ПЕЛЕНГ driver and the link supervision show ----
  void SetLDiv(int item, const QString& text) override;
  void SetLind(int slot, const QString& caption, const QColor& fore) override;
  void SetLbVVsred(int slot, const QString& text) override;
  void SetLbVVfirst(int slot, const QString& text) override;
  void SetLbVVsecond(int slot, const QString& text) override;
  void SetIndicatorBack(MorIndicator indicator, int slot, const QColor& back) override;
  void SetLbStat(int slot, const QString& text) override;
  void SetLbMode(int slot, const QString& text) override;
  void SetLbBB(int slot, const QString& text) override;
  void SetLbDB(int slot, const QString& text) override;
  void SetLindText(int slot, const QString& caption) override;

  // The lamp of an indicator of a slot.
  QLabel* Indicator(MorIndicator indicator, int slot) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void done(int result) override;

 private:
  void BuildSide(int slot, QGroupBox* frame, QPushButton*& command);
  void Request(int slot);

  Station& station_;
  int16_t point_ = 0;
  bool loaded_ = false;       // activated and not yet unloaded
  bool sentSwitch_ = false;   // the opening sent the switch request
};

}  // namespace ostrel
