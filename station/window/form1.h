#pragma once
// Form1: the observer's main window.
//
// At the top the value panel: the panel of runway end 1 (frame FrameV(0) with
// the wind rose Winder1(1), the last wind sample under it, the 2-minute wind
// captions beside it and the wind components across the bottom), the points
// in the middle (a column per point under "Курс 1", "ОПН", "Курс 2" with MOR,
// RVR and cloud base, and the 2-minute cloud base of each runway end under
// its threshold; below them the ten-minute wind and RVR of the end in use),
// the panel of runway end 2 (FrameV(1), Winder1(2)); then the pressures,
// temperature, humidity and dew point as title and value pairs with the time
// of the main cycle, and the row of the observer's report groups (L_HNDL ...).
// Value captions are as wide as the widest text their writers put in them, so
// the panel keeps its geometry while values come and go. Below the panel the
// main tab control SSTab1 with its nine pages (on page 0 the tab control
// TabReport, never narrower than its six page captions), and at the bottom
// the status line LabelMSG with its clear button and the exit button.
//
// Controls keep the system's names and index ranges (control arrays are
// ControlArray; tab pages are named by SSTab1Page, TabReportTab and
// SSTab3Page, never by bare numbers). Only the window layer (this window and
// the painters beside it in station/window) and the orchestration
// (station/app) reach them. The station core, the meter readers, processing
// and the reports never see the window: they leave what it shows as data in
// the station (the value labels Station::Labels, the meter display ...), and
// the painters put that data into the controls. Pages that start-up, the
// settings or the meter readers make unavailable stay in their place, shown
// disabled: the operator sees that the page exists and that it is not in
// use.
//
// Closing the window by any means (the window's close button, Alt+F4, the
// desktop's window list) runs the exit sequence of CommandExit_Click, the
// confirmation included; only the station ending the program lets it close.
//
// The window attaches itself to the station's services as the status line
// and as the window that must be active for a question to be asked.
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "platform/keyboard_layouts.h"
#include "station/model/operator_services.h"
#include "station/window/control_array.h"
#include "station/window/daylight_controls.h"
#include "station/window/entry_dialogs.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace zv {
class Winder;
}  // namespace zv

namespace ostrel {

class Station;
class CloudChartPage;
class DataTablePage;
class DayPages;
class FlexGrid;
class FormOsnZnach;
class GraphsPage;
class LabelPainter;
class LayoutList;

class Form1 : public QMainWindow, public StatusLine {
  Q_OBJECT
 public:
  explicit Form1(Station& station, QWidget* parent = nullptr);

  // What the main cycle's timer and the exit button run: the orchestration
  // sets them when it takes the window into use (WireMainWindow); until then
  // a tick or an exit does nothing.
  std::function<void()> OnMainCycleTick;
  std::function<void()> OnExitCommand;
  ~Form1() override;

  Station& station() { return station_; }

  // ---- Tab controls ----
  QTabWidget* SSTab1 = nullptr;     // the pages SSTab1Page
  QTabWidget* TabReport = nullptr;  // on kPageMetar: the tabs TabReportTab
  QTabWidget* SSTab3 = nullptr;     // on kPageSynop: the pages SSTab3Page

  // The index of each page of SSTab1 and of each tab of TabReport and SSTab3.
  enum SSTab1Page : int {
    kPageMetar = 0,            // "METAR"
    kPageSpeci = 1,            // "SPECI"
    kPageSynop = 2,            // "SYNOP"
    kPageTable = 3,            // "Таблица"
    kPageGraphs = 4,           // "Графики"
    kPageDayTables = 5,        // "Таблицы сут."
    kPageThreeHourTables = 6,  // "Таблицы 3час"
    kPageJournal = 7,          // "Журнал"
    kPageCloudChart = 8,       // " 10мин. НГО граф."
  };
  enum TabReportTab : int {
    kTabParameters = 0,         // "Параметры "
    kTabOtherTelegrams = 1,     // "Другие телеграммы"
    kTabSpeciThresholds = 2,    // "Пороги SPECI"
    kTabSpecialThresholds = 3,  // "Пороги SPECIAL"
    kTabCor = 4,                // "COR"
    kTabLate = 5,               // "Опоз."
  };
  enum SSTab3Page : int {
    kSynopValuesPage = 0,  // "SYNOP"
    kSoilPage = 1,         // "Датчики почвы"
  };

  // ---- Value panel ----
  ControlArray<QGroupBox, 0, 1> FrameV;     // panel of the runway end; index CourseIndex
  ControlArray<zv::Winder, 1, 2> Winder1;  // wind roses with the point mark; index runway end
  // Wind captions per runway end.
  ControlArray<QLabel, 1, 2> L_Fsr2m, L_Vsr2m, L_FMax2m, L_FMin2m, L_VMax2m, L_VPMax2m, L_VMaxProd, L_Fmgn,
      L_Vmgn;
  // MOR, RVR and cloud base per point 0..2; 2-minute cloud base per runway end.
  ControlArray<QLabel, 0, 2> L_MDV, L_RVR, L_NGO;
  ControlArray<QLabel, 1, 2> Ngo_Ruch;
  // Ten-minute wind and RVR of the runway end in use.
  QLabel* L_Fsr10m = nullptr;
  QLabel* L_Vsr10m = nullptr;
  QLabel* L_VMax10m = nullptr;
  QLabel* L_RVRS = nullptr;
  QLabel* L_DRVR = nullptr;
  QLabel* LabelToscRVR = nullptr;
  QLabel* LabelToscWind = nullptr;  // minutes of the ten-minute wind
  QLabel* L_DFsr10m = nullptr;      // span of the ten-minute wind directions
  QLabel* L_MDVS = nullptr;         // ten-minute MOR
  // Pressures, temperature (0) and humidity (1), dew point.
  QLabel* L_BAR = nullptr;
  QLabel* L_QNH = nullptr;
  ControlArray<QLabel, 1, 2> L_QFE;
  ControlArray<QLabel, 0, 1> L_ITV;
  QLabel* L_TROSY = nullptr;
  // The observer's report groups: clouds (0..2), weather (3), runway state (4).
  ControlArray<QLabel, 0, 4> L_HNDL;
  QLabel* l_RE = nullptr;
  QLabel* L_SDVIG_Vetra = nullptr;
  QLabel* DaTime = nullptr;  // date and time of the main cycle
  // Title labels; LabZ(19) is the title "QNH" (it blinks when the whole
  // hectopascal of QNH changes), LabZ(20) the title of the dew point (its
  // tooltip carries the vapour pressure of the last term).
  ControlArray<QLabel, 0, 57> LabZ;
  // The titles of the QFE of runway ends 1 and 2 (the QFE blink).
  ControlArray<QLabel, 1, 2> QfeTitle;

  // ---- Page 0, "Параметры " of TabReport ----
  QGroupBox* Frame4 = nullptr;  // "Курс рабочего старта"
  ControlArray<QRadioButton, 0, 1> OptionKurs;
  QGroupBox* Frame5 = nullptr;  // "Время суток"
  QLabel* lTOD = nullptr;
  QCheckBox* cbSumerki = nullptr;
  QCheckBox* cbYarkiyDen = nullptr;
  QComboBox* ComboOgni = nullptr;     // lights of the old RVR method
  QComboBox* ComboOgniNew = nullptr;  // lights of the new RVR method
  QGroupBox* frTOD = nullptr;         // manual day/twilight/night, old RVR method
  ControlArray<QRadioButton, 0, 2> OptionDay_Night;
  QGroupBox* frTODNew = nullptr;  // manual day/twilight/night/bright day, new RVR method
  ControlArray<QRadioButton, 0, 3> OptionDay_Nightnew;
  // ---- Page 0, "Другие телеграммы" of TabReport ----
  QComboBox* VidTelegr = nullptr;
  QPlainTextEdit* EditSvodka = nullptr;
  QPushButton* SendSvodka = nullptr;  // sends the summary telegram
  // The tab has been shown: until then a kind chosen (at start) leaves the
  // editor as it is, so its date group is taken when the observer sees it.
  bool OtherTelegramsShown = false;
  // ---- Page 0, "Пороги SPECI" and "Пороги SPECIAL" of TabReport ----
  // The threshold panel (station/window/threshold_panel.h): the frames
  // Frame6 0..4, the wind-direction criterion TextP1 0..1, the
  // deterioration (TextPB) and improvement (TextPG) thresholds, SPECI in
  // 0..3, SPECIAL in 5..9.
  ControlArray<QGroupBox, 0, 4> Frame6;
  ControlArray<QLineEdit, 0, 1> TextP1;
  ControlArray<QLineEdit, 0, 9> TextPB, TextPG;
  // ---- Page 0, report area ----
  ControlArray<QLabel, 0, 2> LabelSROK;  // 0 METAR, 1 MET REPORT (page 0), 2 SYNOP (page 2)
  QPlainTextEdit* txtMetar = nullptr;
  QPlainTextEdit* txtMetRep = nullptr;
  // The compose buttons beside the METAR and the MET REPORT box.
  QPushButton* genMETAR = nullptr;
  QPushButton* genMETREP = nullptr;
  // The reasons of the proposed SPECI and SPECIAL, each under the caption
  // of its box while there is one.
  QLabel* LabelPrS = nullptr;
  QLabel* lbSPLmotiv = nullptr;
  // Composes the SYNOP of the current term (page 2, beside its caption).
  QPushButton* GenSynop = nullptr;
  // The TREND for METAR and for MET REPORT (hidden at start) in one place,
  // the label above them (station/window/trend_boxes.h).
  QLabel* LabelTREND = nullptr;
  QPlainTextEdit* TextTrend = nullptr;
  QPlainTextEdit* TextTrendMetrep = nullptr;
  QPushButton* cbTrendMetar = nullptr;  // the observer's TREND keypad
  QPushButton* cmdZoomMR = nullptr;     // the enlarged MET REPORT, beside its caption
  // The MET REPORT's additional information and its keypad button, the
  // hand-over of Messa (station/window/additional_info_boxes.h).
  QLineEdit* MessaSvodka = nullptr;
  QPushButton* cbDopInfoMetRep = nullptr;
  QPushButton* Command4 = nullptr;
  QLabel* Label_Soob_Nabl = nullptr;
  QLineEdit* Messa = nullptr;
  LayoutList* CBlingvo = nullptr;  // keyboard layouts: "En", "Ru", "Ua"
  QPushButton* cbMRLTel = nullptr;  // "МРЛ": radar telegrams
  QPushButton* cmSendMETAR = nullptr;   // sends the METAR
  QPushButton* cmSendMETREP = nullptr;  // sends the MET REPORT
  // The remarks of the MET REPORT and the RMK keypad's button, under the MET
  // REPORT box; the tabs "COR" (OptionCor 0 "METAR", 1 "SPECI" shows one
  // correction box with its send button) and "Опоз." (the late METAR)
  // (station/window/send_controls.h).
  QLineEdit* txtRMK = nullptr;
  QPushButton* cmdRMK = nullptr;
  ControlArray<QRadioButton, 0, 1> OptionCor;
  QPlainTextEdit* txtCorMetar = nullptr;
  QPlainTextEdit* TxtCorSpeci = nullptr;
  QPushButton* cmSendCorM = nullptr;
  QPushButton* cmSendCorS = nullptr;
  QPlainTextEdit* TxtOpoz = nullptr;
  QPushButton* cmSendOpoz = nullptr;
  // ---- Page 2 ----
  QPlainTextEdit* TextSynop = nullptr;
  QLabel* LTimeSYNOP = nullptr;      // when the SYNOP was sent
  ControlArray<QPushButton, 2, 2> Comm2_Peredacha;  // sends the SYNOP
  // The values the SYNOP was composed from (frame Frame7); a click on the
  // precipitation labels 12 and 13 opens the precipitation dialog.
  QGroupBox* Frame7 = nullptr;
  ControlArray<QLabel, 0, 13> L_Synop;
  // SSTab3 page 1, the soil sensors (frame Frame13): the temperature of each
  // sensor, its title, the extremes of sensors 1 and 2.
  QGroupBox* Frame13 = nullptr;
  ControlArray<QLineEdit, 1, 13> PochDatch;
  ControlArray<QLabel, 0, 14> Label5;  // 1..13 the sensors' titles, 0 "min ", 14 "max"
  QLineEdit* PochDatchMin = nullptr;
  QLineEdit* PochDatchMax = nullptr;
  QLineEdit* PochDatchMin2cm = nullptr;
  QPushButton* Command6 = nullptr;   // "Запрос" of the soil sensors (SSTab3 page 1)
  // ---- Page 3, "Таблица" ----
  DataTablePage* TablePage = nullptr;  // the data table of the day database
  QListWidget* lData = nullptr;  // quantities of the data table, with ticks (on TablePage)
  QLineEdit* Text1 = nullptr;     // the operator's MinMor
  QPushButton* Command9 = nullptr;  // "Установить MinMDV"
  // ---- Page 4, "Графики" ----
  GraphsPage* GraphPage = nullptr;  // the graphs of the day database
  // ---- Pages 5 "Таблицы сут.", 6 "Таблицы 3час", 7 "Журнал" (DayPages) ----
  FlexGrid* Grid1 = nullptr;  // the hourly values table (page 5)
  FlexGrid* Grid2 = nullptr;  // the period table (page 6)
  QTextEdit* TextArx = nullptr;  // the journal view (page 7)
  QGroupBox* Frame11 = nullptr;  // the journal's filters Optgurn
  ControlArray<QRadioButton, 0, 2> Optgurn;
  // Date navigation by view: 0 page 5, 1 page 7, 2 page 6.
  ControlArray<QPushButton, 0, 2> KalendarTab, ComChasMin, ComChasPlus;
  QPushButton* Command1 = nullptr;  // "Печать" of page 5
  QPushButton* Command2 = nullptr;  // "Печать" of page 7
  QPushButton* Command3 = nullptr;  // "Печать" of page 6
  DayPages& DayViews() { return *dayPages_; }
  // ---- Page 8, the ten-minute cloud-base chart ----
  CloudChartPage* CloudChart = nullptr;
  QGroupBox* ViborIzm = nullptr;  // the point whose statistics are shown (on CloudChart)
  ControlArray<QRadioButton, 0, 2> OptViborIzm;

  // ---- Other windows ----
  FormOsnZnach* OsnZnach = nullptr;  // the quick-look window of F10/F11, once loaded
  // Test hook: while set, a modal window of the station opened over the main
  // window (the night lights dialog) is handed to it instead of being shown;
  // the hook answers it. Only tests and the dialog log set it.
  std::function<void(QDialog&)> ModalWindowHook;
  // Shows a modal window of the station over the main window and returns
  // when it is closed, or hands it to ModalWindowHook while that is set.
  void ShowModalWindow(QDialog& dialog);

  // The desktop's keyboard layouts (the desktop's own unless a test gives
  // others; FillLayoutList reads them again).
  zv::KeyboardLayoutSystem& KeyboardLayouts() { return *keyboardLayouts_; }
  void SetKeyboardLayouts(std::unique_ptr<zv::KeyboardLayoutSystem> layouts);

  // ---- Status line and exit ----
  QLabel* LabelMSG = nullptr;
  QPushButton* CommClsMsg = nullptr;
  QPushButton* CommandExit = nullptr;

  // ---- Timers (all off as designed) ----
  QTimer* Timer1 = nullptr;       // 20 ms: the main cycle
  QTimer* Timer3 = nullptr;       // 10 s: the cloud-base chart
  QTimer* TimerMRLTel = nullptr;  // 1 s: the weather-radar folder scan
  QTimer* Svodka_Timer = nullptr;  // 1 s: the exchange-folder watch
  QTimer* PochvaDatchTimer = nullptr;  // 30 s, started by the soil "Запрос"
  QTimer* TimerBlink = nullptr;        // 500 ms: QFE title blink (never enabled)
  QTimer* TimerBlink2 = nullptr;       // 500 ms: QNH title blink

  // The status line LabelMSG: background colour and text.
  void ShowStatusLine(const QColor& background, const QString& text) override;

  // Background style of a label: 0 transparent, 1 opaque.
  static void SetBackStyle(QLabel* label, int style);
  static int BackStyle(const QLabel* label);

  // ---- Event handlers ----
  void Form_Load();
  void Form_KeyDown(int keyCode, int shift);
  void Form_KeyUp(int keyCode, int shift);
  void CommandExit_Click();
  void CommClsMsg_Click();
  // "Запрос" of the soil sensors: one more pass over sensors 3..13.
  void Command6_Click();
  void Command9_Click();
  void CBlingvo_DropDown();
  void CBlingvo_Click();
  void CBlingvo_LostFocus();
  void SSTab1_Click(int previousTab);
  void OptionKurs_Click(int index);
  void ComboOgni_Click();
  void ComboOgniNew_Click();
  void cbSumerki_Click();
  void cbYarkiyDen_Click();
  void OptionDay_Night_Click(int index);
  void OptionDay_Nightnew_Click(int index);
  void VidTelegr_Click();
  void OptionCor_Click(int index);
  // Opens the RMK keypad over txtRMK.
  void cmdRMK_Click();
  void Timer1_Timer();
  void Timer3_Timer();
  void TimerMRLTel_Timer();
  void Svodka_Timer_Timer();
  void PochvaDatchTimer_Timer();
  void TimerBlink_Timer();
  void TimerBlink2_Timer();
  // The value panel's meter dialogs of temperature (L_ITV(0)), humidity
  // (L_ITV(1)), pressure (L_BAR) and precipitation (L_Synop(12), (13)).
  void L_ITV_Click(int index);
  void L_BAR_Click();
  void L_Synop_Click(int index);
  // The rest of the value panel (these and the three above:
  // station/window/value_panel_clicks.cpp):
  // a click on the wind of a runway end (L_Fsr2m, L_Vsr2m) opens its wind
  // meter dialog, a press with Shift alone its wind service window; a left
  // press on a point's cloud base (L_NGO) its cloud-base meter dialog, with
  // Shift alone the cloud-base service window; a click on its MOR (L_MDV)
  // the MOR meter dialog, a press with Shift alone the MOR service window;
  // the report groups (L_HNDL, l_RE, L_SDVIG_Vetra) open their entry
  // dialogs through EntryDialogs. `shift` is the keyboard state of the press;
  // a press handler returns whether it opened a window.
  void L_Fsr2m_Click(int index, Qt::KeyboardModifiers shift = Qt::NoModifier);
  bool L_Fsr2m_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void L_Vsr2m_Click(int index, Qt::KeyboardModifiers shift = Qt::NoModifier);
  bool L_Vsr2m_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  bool L_NGO_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void L_MDV_Click(int index, Qt::KeyboardModifiers shift = Qt::NoModifier);
  bool L_MDV_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void L_HNDL_Click(int index);
  void l_RE_Click();
  void L_SDVIG_Vetra_Click();
  // The one opener of the reports' entry dialogs.
  EntryDialogOpener EntryDialogs;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Key preview: the main window sees every key of its controls first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildValuePanel(QWidget* host);
  QWidget* BuildRunwayEndPanel(int end);
  QWidget* BuildPointsPanel();
  QWidget* BuildTenMinutePanel();
  QWidget* BuildMeteoPanel();
  QWidget* BuildReportGroups();
  QWidget* BuildMetarPage();
  QWidget* BuildParametersPage();
  QWidget* BuildOtherTelegramsPage();
  QWidget* BuildSynopPage();
  QWidget* BuildTablePage();
  QWidget* BuildStatusRow();
  QWidget* BuildCloudChartPage();
  void ConnectHandlers();
  void ConnectValuePanel();
  // Opens the window of a value panel route after setting MeterDialogIndex;
  // false when the route opens nothing.
  bool OpenPanelWindow(const PanelRoute& route);

  Station& station_;
  int shownTab_ = 0;
  std::unique_ptr<zv::KeyboardLayoutSystem> keyboardLayouts_;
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

 public:
  // Paints the station's value labels (Station::Labels) into the window.
  LabelPainter& Labels() { return *labels_; }

 private:
  std::unique_ptr<LabelPainter> labels_;
  std::unique_ptr<DayPages> dayPages_;
};

}  // namespace ostrel
