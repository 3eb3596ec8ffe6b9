#pragma once
// The report column of the page "METAR": the METAR and MET REPORT boxes
// with their captions (LabelSROK(0), (1)), compose buttons (genMETAR,
// genMETREP) and the reasons of a proposed SPECI or SPECIAL (LabelPrS,
// lbSPLmotiv); beside the MET REPORT caption the enlarged MET REPORT
// (cmdZoomMR); the remarks txtRMK with the RMK keypad's button; the MET
// REPORT's additional information MessaSvodka with its keypad's button
// cbDopInfoMetRep; the TREND boxes; the observer's additional information
// Messa with the keyboard layouts CBlingvo, the radar button cbMRLTel and
// the hand-over Command4; the send buttons cmSendMETAR and cmSendMETREP.
//
// - The boxes show the report area (Station::ReportArea) and write the
//   observer's edits back as they are typed; their looks (locked, colour)
//   and the send buttons follow the observer screen (Screen.Boxes).
// - TREND: TextTrend (TREND for METAR) and TextTrendMetrep (for MET REPORT,
//   hidden at start) stand in one place under LabelTREND and take no
//   typing; a click on the box shown swaps it for the other. cbTrendMetar
//   opens the observer's TREND keypad (frmTrend).
// - Messa (Screen.AdditionalInfo): locked while it shows what was handed
//   over, opened by a double click (light yellow, red over 400 characters),
//   handed to the data link or withdrawn by Command4 ("Передать
//   дополнительную информацию").
// - The radar button: the scan of the radar folder each second (the main
//   window's TimerMRLTel runs RadarTimerTick), red and back while a telegram
//   waits, and the press that appends the telegram to the remarks and opens
//   Messa.
// - A click on the METAR or MET REPORT box open for editing paints it light
//   cyan.
// - CBlingvo offers the installed layouts the workstation knows (English,
//   Russian, Ukrainian, at most the first three installed), rebuilt each
//   time it is opened.
// What they decide is in station/reports (additional_info.h,
// radar_telegrams.h, observer_trend.h); here it is applied to the screen.
#include <QWidget>

#include <memory>

#include "platform/keyboard_layouts.h"
#include "station/model/observer_screen.h"
#include "station/model/report_area.h"
#include "station/window/control_array.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ostrel {

class DialogHost;
class LayoutList;
class Station;
struct MainWindowActions;

class ReportColumn : public QWidget {
  Q_OBJECT
 public:
  ReportColumn(Station& station, const DialogHost& host, const MainWindowActions& actions, QWidget* parent = nullptr);
  ~ReportColumn() override;

  void Paint(const MainWindowReportArea& area, const ObserverScreen& screen);
  // Gives the focus to `box` when it is one of these; false otherwise.
  bool Focus(ScreenBox box);

  // ---- Event handlers ----
  void TextTrend_Click();
  void TextTrendMetrep_Click();
  void Messa_Change(const QString& text);
  void Messa_DblClick();
  void Command4_Click();
  void ReportBox_Click(bool metReport);
  // One tick of TimerMRLTel: the scan, then the flash while a telegram waits.
  void RadarTimerTick();
  void cbMRLTel_Click();
  // Opens the RMK keypad over txtRMK.
  void cmdRMK_Click();

  // ---- Keyboard layouts ----
  // The desktop's keyboard layouts (the desktop's own unless a test gives
  // others; FillLayoutList reads them again).
  zv::KeyboardLayoutSystem& KeyboardLayouts() { return *keyboardLayouts_; }
  void SetKeyboardLayouts(std::unique_ptr<zv::KeyboardLayoutSystem> layouts);
  // Form.Load and CBlingvo.DropDown: the list filled again, the layout
  // active before restored, then item 0 chosen (its layout active).
  void FillLayoutList();
  // CBlingvo.Click.
  void LayoutListClicked();
  // Shift+Ctrl or Shift+Alt: the next layout of the list.
  void NextLayout();

 private:
  void BuildTrendBoxes(QWidget* parent, class QBoxLayout* column);
  void Connect(const MainWindowActions& actions);
  void ActivateShownLayout();

  Station& station_;
  const DialogHost& host_;
  std::unique_ptr<zv::KeyboardLayoutSystem> keyboardLayouts_;

  ControlArray<QLabel, 0, 1> LabelSROK;  // 0 METAR, 1 MET REPORT
  QPlainTextEdit* txtMetar = nullptr;
  QPlainTextEdit* txtMetRep = nullptr;
  QPushButton* genMETAR = nullptr;
  QPushButton* genMETREP = nullptr;
  QLabel* LabelPrS = nullptr;
  QLabel* lbSPLmotiv = nullptr;
  QPushButton* cmdZoomMR = nullptr;
  QLineEdit* txtRMK = nullptr;
  QPushButton* cmdRMK = nullptr;
  QLineEdit* MessaSvodka = nullptr;
  QPushButton* cbDopInfoMetRep = nullptr;
  QLabel* LabelTREND = nullptr;
  QPushButton* cbTrendMetar = nullptr;
  QPlainTextEdit* TextTrend = nullptr;
  QPlainTextEdit* TextTrendMetrep = nullptr;
  QLabel* Label_Soob_Nabl = nullptr;
  QLineEdit* Messa = nullptr;
  LayoutList* CBlingvo = nullptr;
  QPushButton* cbMRLTel = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* cmSendMETAR = nullptr;
  QPushButton* cmSendMETREP = nullptr;

  bool paintedRadarRed_ = false;
};

}  // namespace ostrel
