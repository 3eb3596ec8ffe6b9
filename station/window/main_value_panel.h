#pragma once
// The value panel at the top of the main window.
//
// The panel of runway end 1 (frame FrameV(0) with the wind rose Winder1(1),
// the last wind sample under it, the 2-minute wind captions beside it and the
// wind components across the bottom), the points in the middle (a column per
// point under "Курс 1", "ОПН", "Курс 2" with MOR, RVR and cloud base, and the
// 2-minute cloud base of each runway end under its threshold; below them the
// ten-minute wind and RVR of the end in use), the panel of runway end 2
// (FrameV(1), Winder1(2)); then the pressures, temperature, humidity and dew
// point as title and value pairs with the time of the main cycle (DaTime),
// and the row of the observer's report groups (L_HNDL, l_RE, L_SDVIG_Vetra).
// Value captions are as wide as the widest text their writers put in them, so
// the panel keeps its geometry while values come and go.
//
// It paints the value labels (MainWindowLabels) and the panel's part of the
// observer screen: only what changed since it last painted, so a field never
// set leaves its control as the panel built it, and a paint after every pass
// costs next to nothing. Its labels are buttons: which window a gesture opens
// is RouteValuePanel's (station/display/value_panel.h); the panel opens it,
// modally, through the dialog host.
#include <QWidget>

#include "station/display/value_panel.h"
#include "station/model/main_window_labels.h"
#include "station/model/observer_screen.h"
#include "station/window/control_array.h"
#include "station/window/entry_dialogs.h"

class QGroupBox;
class QLabel;

namespace zv {
class Winder;
}  // namespace zv

namespace ostrel {

class DialogHost;
class Station;

class MainValuePanel : public QWidget {
  Q_OBJECT
 public:
  MainValuePanel(Station& station, const DialogHost& host, QWidget* parent = nullptr);

  // Paints the labels and the panel's part of `screen`: the roses, the
  // runway-end frames, the blinking titles, the time of the cycle, the look
  // of the runway-state group.
  void Paint(const MainWindowLabels& labels, const ObserverScreen& screen);

  // ---- Event handlers ----
  // A click on the wind of a runway end (L_Fsr2m, L_Vsr2m) opens its wind
  // meter dialog, a press with Shift alone its wind service window; a left
  // press on a point's cloud base (L_NGO) its cloud-base meter dialog, with
  // Shift alone the cloud-base service window; a click on its MOR (L_MDV)
  // the MOR meter dialog, a press with Shift alone the MOR service window;
  // temperature (L_ITV(0)), humidity (L_ITV(1)) and pressure (L_BAR) their
  // meter dialogs; the report groups (L_HNDL, l_RE, L_SDVIG_Vetra) their
  // entry dialogs through EntryDialogs. `shift` is the keyboard state of the
  // press; a press handler returns whether it opened a window.
  void L_Fsr2m_Click(int index, Qt::KeyboardModifiers shift = Qt::NoModifier);
  bool L_Fsr2m_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void L_Vsr2m_Click(int index, Qt::KeyboardModifiers shift = Qt::NoModifier);
  bool L_Vsr2m_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  bool L_NGO_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void L_MDV_Click(int index, Qt::KeyboardModifiers shift = Qt::NoModifier);
  bool L_MDV_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void L_ITV_Click(int index);
  void L_BAR_Click();
  void L_HNDL_Click(int index);
  void l_RE_Click();
  void L_SDVIG_Vetra_Click();
  // The one opener of the reports' entry dialogs.
  EntryDialogOpener EntryDialogs;

 private:
  QWidget* BuildRunwayEndPanel(int end);
  QWidget* BuildPointsPanel();
  QWidget* BuildTenMinutePanel();
  QWidget* BuildMeteoPanel();
  QWidget* BuildReportGroups();
  void Connect();
  // Opens the window of a route after setting MeterDialogIndex; false when
  // the route opens nothing.
  bool OpenPanelWindow(const PanelRoute& route);
  void PaintLabels(const MainWindowLabels& labels);

  Station& station_;
  const DialogHost& host_;

  ControlArray<QGroupBox, 0, 1> FrameV;    // panel of the runway end; index CourseIndex
  ControlArray<zv::Winder, 1, 2> Winder1;  // wind roses with the point mark; index runway end
  ControlArray<QLabel, 1, 2> L_Fsr2m, L_Vsr2m, L_FMax2m, L_FMin2m, L_VMax2m, L_VPMax2m, L_VMaxProd, L_Fmgn,
      L_Vmgn;
  ControlArray<QLabel, 0, 2> L_MDV, L_RVR, L_NGO;
  ControlArray<QLabel, 1, 2> Ngo_Ruch;
  QLabel* L_Fsr10m = nullptr;
  QLabel* L_Vsr10m = nullptr;
  QLabel* L_VMax10m = nullptr;
  QLabel* L_RVRS = nullptr;
  QLabel* L_DRVR = nullptr;
  QLabel* LabelToscRVR = nullptr;
  QLabel* LabelToscWind = nullptr;  // minutes of the ten-minute wind
  QLabel* L_DFsr10m = nullptr;      // span of the ten-minute wind directions
  QLabel* L_MDVS = nullptr;         // ten-minute MOR
  QLabel* L_BAR = nullptr;
  QLabel* L_QNH = nullptr;
  ControlArray<QLabel, 1, 2> L_QFE;
  ControlArray<QLabel, 0, 1> L_ITV;
  QLabel* L_TROSY = nullptr;
  ControlArray<QLabel, 0, 4> L_HNDL;  // clouds (0..2), weather (3), runway state (4)
  QLabel* l_RE = nullptr;
  QLabel* L_SDVIG_Vetra = nullptr;
  QLabel* DaTime = nullptr;
  // LabZ(19) is the title "QNH" (it blinks when the whole hectopascal of QNH
  // changes), LabZ(20) the title of the dew point (its tooltip carries the
  // vapour pressure).
  ControlArray<QLabel, 19, 20> LabZ;
  ControlArray<QLabel, 1, 2> QfeTitle;  // the titles of the QFE (the QFE blink)

  // What the controls show, as far as this panel painted them.
  MainWindowLabels paintedLabels_;
  MainWindowRoses paintedRoses_;
  RunwayEndPanels paintedEnds_;
  MainWindowAlarms paintedTitles_;
  bool paintedRunwayStateOpaque_ = true;
};

// Background style of a label: 0 transparent, 1 opaque.
void SetBackStyle(QLabel* label, int style);
int BackStyle(const QLabel* label);

}  // namespace ostrel
