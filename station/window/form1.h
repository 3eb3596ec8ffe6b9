#pragma once
// Form1: the observer's main window.
//
// At the top the value panel (MainValuePanel); below it the main tab control
// SSTab1 with its nine pages: "METAR" (ReportsPage: the tab control TabReport
// and the report column), "SPECI", "SYNOP" (SynopPage), "Таблица" (TableTab),
// "Графики" (GraphsPage), "Таблицы сут.", "Таблицы 3час" and "Журнал"
// (DayPages), " 10мин. НГО граф." (CloudChartPage); at the bottom the status
// line LabelMSG with its clear button and the exit button.
//
// The window paints the observer screen (Station::Screen,
// station/model/observer_screen.h): after every event and every pass of the
// main cycle the station's change notice tells it, and each page applies what
// differs in its part; the timers run while the screen says so; the windows
// the screen asks for (the night lights question, the MOR meter dialog again)
// open over it. Each page owns its controls: no one outside the page reaches
// them (tests find them by their names). Controls keep the system's names
// and index ranges (control arrays are ControlArray; tab pages are named by
// ScreenPage, ReportTab and SynopTab, never by bare numbers). Pages that
// start-up, the settings or the meter readers make unavailable stay in
// their place, shown disabled: the operator sees that the page exists and
// that it is not in use.
//
// What the window's timer, exit button, compose and send buttons run is
// what the orchestration wired (Actions); dialogs reach the window only
// through its host (Host).
//
// Closing the window by any means (the window's close button, Alt+F4, the
// desktop's window list) runs the exit sequence of CommandExit_Click, the
// confirmation included; only the station ending the program lets it close.
#include <QEvent>
#include <QMainWindow>
#include <QPointer>

#include <memory>

#include "platform/keyboard_layouts.h"
#include "station/model/observer_screen.h"
#include "station/window/dialog_host.h"
#include "station/window/main_window_actions.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace ostrel {

class CloudChartPage;
class DayPages;
class FormOsnZnach;
class GraphsPage;
class MainValuePanel;
class ReportsPage;
class Station;
class SynopPage;
class TableTab;
class frmChooseOgni;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(Station& station, QWidget* parent = nullptr);
  ~Form1() override;

  // What the window's timer, buttons and questions run; set by the
  // orchestration (WireMainWindow). Until then they do nothing.
  MainWindowActions Actions;

  Station& station() { return station_; }
  // What the dialogs get of the window.
  DialogHost& Host() { return host_; }

  // Paints the observer screen: each page what differs in its part, the
  // status line, the timers; then opens the windows it asks for.
  void Paint(const ObserverScreen& screen);

  // ---- The pages (their event handlers) ----
  MainValuePanel& ValuePanel() { return *valuePanel_; }
  ReportsPage& Reports() { return *reports_; }
  SynopPage& Synop() { return *synop_; }
  TableTab& Table() { return *table_; }
  GraphsPage& Graphs() { return *graphs_; }
  DayPages& DayViews() { return *dayPages_; }
  CloudChartPage& CloudChart() { return *cloudChart_; }
  // The quick-look window of F10/F11 (made with the window's first showing).
  FormOsnZnach* QuickLook() const { return osnZnach_; }

  // The desktop's keyboard layouts (the desktop's own unless a test gives
  // others; the layout list reads them again).
  zv::KeyboardLayoutSystem& KeyboardLayouts();
  void SetKeyboardLayouts(std::unique_ptr<zv::KeyboardLayoutSystem> layouts);

  // ---- Event handlers ----
  void Form_Load();
  void Form_KeyDown(int keyCode, int shift);
  void Form_KeyUp(int keyCode, int shift);
  void CommandExit_Click();
  void CommClsMsg_Click();
  void SSTab1_Click(int previousTab);
  void Timer1_Timer();
  void Timer3_Timer();
  void TimerMRLTel_Timer();
  void Svodka_Timer_Timer();
  void PochvaDatchTimer_Timer();
  void TimerBlink_Timer();
  void TimerBlink2_Timer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Key preview: the main window sees every key of its controls first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildStatusRow();
  void ConnectHandlers();
  void PaintControls(const ObserverScreen& screen);
  void PaintTimers(const ObserverScreen& screen);
  // The screen asks for a window not opened yet (the night lights question,
  // the MOR meter dialog again).
  bool AsksForWindow(const ObserverScreen& screen) const;
  void OpenAskedWindows(const ObserverScreen& screen);
  void LoadQuickLook();

  Station& station_;
  DialogHost host_;

  MainValuePanel* valuePanel_ = nullptr;
  QTabWidget* SSTab1 = nullptr;  // the pages ScreenPage
  ReportsPage* reports_ = nullptr;
  SynopPage* synop_ = nullptr;
  TableTab* table_ = nullptr;
  GraphsPage* graphs_ = nullptr;
  std::unique_ptr<DayPages> dayPages_;
  CloudChartPage* cloudChart_ = nullptr;
  FormOsnZnach* osnZnach_ = nullptr;
  QLabel* LabelMSG = nullptr;
  QPushButton* CommClsMsg = nullptr;
  QPushButton* CommandExit = nullptr;

  // ---- Timers (all off as designed) ----
  QTimer* Timer1 = nullptr;            // 20 ms: the main cycle
  QTimer* Timer3 = nullptr;            // 10 s: the cloud-base chart
  QTimer* TimerMRLTel = nullptr;       // 1 s: the weather-radar folder scan
  QTimer* Svodka_Timer = nullptr;      // 1 s: the exchange-folder watch
  QTimer* PochvaDatchTimer = nullptr;  // 30 s, a round of the soil sensors
  QTimer* TimerBlink = nullptr;        // 500 ms: QFE title blink (never enabled)
  QTimer* TimerBlink2 = nullptr;       // 500 ms: QNH title blink

  int shownTab_ = 0;
  // What was painted of the screen's timers and requests.
  ScreenTimers paintedTimers_;
  bool paintedQnhBlink_ = false;
  bool paintedQfeBlink_ = false;
  int paintedSoilRounds_ = 0;
  int paintedFocusRequests_ = 0;
  int paintedMorDialogRequests_ = 0;
  bool paintedShown_ = false;
  QPointer<frmChooseOgni> lightsQuestion_;
  // A paint asked for while one runs is done by the running one, again.
  bool painting_ = false;
  bool paintAgain_ = false;

  // The key event last offered to a control of this window, and that
  // control: Qt passes an unaccepted key on to the parents, and the preview
  // takes it once.
  struct KeyOffer {
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 timestamp = 0;
    QPointer<QObject> at;
  } previewed_;
};

}  // namespace ostrel
