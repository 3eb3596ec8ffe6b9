#pragma once
// Form1 "PRENTA": the forecaster's main window, full-screen without a
// border. Built in code; controls keep the system's names and control
// arrays their indexes (Lisva(i) is Lisva[i]; an index no control has is
// null). What the controls show comes from the main window as data
// (forecaster/model/main_display.h): Paint applies what changed since the
// last paint.
//
// The upper half shows the values: the wind frames Frame1 and Frame2 with
// their roses left and right, the course labels Dire1/Dire2 over them, the
// cloud base, visibility, clouds, weather, runway state, temperature and
// pressure between them, the clock DaTime. The lower half is the tab
// control SSTab1 with "Телеграммы" (the received METAR and MET REPORT, the
// tab control SSTab2 with the TREND boxes and the additional information,
// room for the graph), "Журнал" (the journals) and "Доп. инф." (the
// additional information of a day); each tab has its copy of the status
// line LabelMSG. "ВыXод" (a Latin X) and "_" stand at the right edge, level
// with the top of the tab control.
#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

#include "forecaster/model/main_display.h"

class QButtonGroup;
class QDialog;
class QGridLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zv {
class Winder;
}

namespace prenta {

class ForecasterDialogs;
class ForecasterWorkstation;
class FormTrend;
class GraphPanel;
class frmZoomMet;
class frmZoomMetrep;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(ForecasterWorkstation& workstation, QWidget* parent = nullptr);

  ForecasterWorkstation& workstation() { return workstation_; }
  // The notices of the window's own events (the TREND button, the journal
  // views).
  void SetDialogs(ForecasterDialogs* dialogs) { dialogs_ = dialogs; }

  // Paints the main window: what differs from the last paint (everything
  // the first time).
  void Paint(const MainDisplay& display);

  // What the window's events run that the app layer wires.
  std::function<void()> OnExit;          // Command1 "ВыXод"
  std::function<void(bool armed)> OnTrendPressed;  // after "Передать TREND"

  // ---- Event handlers (public for the tests) ----
  void CommPeredTREND_Click();
  // The tab "Тренд" (forecaster/window/trend_tab.cpp): the keypads, the
  // zoom windows and the double click that opens TextTrendMetrep to typing.
  void cbTrend_Click();
  void cmdRMK_Click();
  void cmdZoomTrend_Click();
  void cmdZoomMetrep_Click();
  void TextTrendMetrep_DblClick();
  // The templates (modal): "Шаблон TREND" opens FormTrend, whose "Ввод"
  // puts its texts into the TREND boxes; "Шаблон TAF" opens FormTAF.
  void cmdTemplateTrend_Click();
  void cmdTemplateTaf_Click();
  // While set, the keypads and templates are handed to it instead of being shown modally
  // (tests).
  std::function<void(QDialog&)> ModalWindowHook;
  void Option1_Click();
  void OptionVib_Click(int index);
  void TextArx_Key7();
  void Command3_Click();
  void Command4_Click();
  void SSTab1_Click(int tab);
  // "Печать" on the tab "Журнал": the telegram journal shown goes to the
  // default printer, inside the click.
  void Comm_Print_Click();
  // The journal tab with the day chosen in its calendar (Command3 without
  // the calendar: the tests).
  void ShowJournalDay(const QDate& day);
  void ShowAdditionalInfoDay(const QDate& day);

  std::array<QLabel*, MainDisplay::kLisvaCount> Lisva{};
  std::array<QLabel*, 3> L_KNGO{};
  std::array<QLabel*, 3> LabelMSG{};
  QLabel* LabZ24 = nullptr;  // the QNH title
  QLabel* CABOK = nullptr;
  QLabel* DaTime = nullptr;
  QLabel* Dire1 = nullptr;
  QLabel* Dire2 = nullptr;
  QFrame* Frame1 = nullptr;
  QFrame* Frame2 = nullptr;
  QLabel* Frame1Caption = nullptr;
  QLabel* Frame2Caption = nullptr;
  zv::Winder* Winder1 = nullptr;
  zv::Winder* Winder2 = nullptr;
  QPushButton* Command1 = nullptr;  // "ВыXод"
  QPushButton* Command2 = nullptr;  // "_"
  QTabWidget* SSTab1 = nullptr;
  QTabWidget* SSTab2 = nullptr;
  // Tab "Телеграммы".
  QLabel* LabelTimeMetar = nullptr;
  QPlainTextEdit* Mentar = nullptr;
  QLabel* LabelTimeMetrep = nullptr;
  QPlainTextEdit* Metrep = nullptr;
  QLabel* LabelTimeTrend = nullptr;
  QPlainTextEdit* TextTrend = nullptr;
  QLabel* LabelTimeTrendMetrep = nullptr;
  QPlainTextEdit* TextTrendMetrep = nullptr;
  QToolButton* CommPeredTREND = nullptr;
  QToolButton* cbTrend = nullptr;       // the TREND keypad
  QPushButton* cmdRMK = nullptr;        // the RMK keypad
  QToolButton* cmdZoomTrend = nullptr;  // the enlarged TREND for MET REPORT
  QToolButton* cmdZoomMetrep = nullptr; // the enlarged MET REPORT (beside Metrep)
  QPushButton* cmdTemplateTrend = nullptr;  // "Шаблон TREND"
  QPushButton* cmdTemplateTaf = nullptr;    // "Шаблон TAF"
  // The TREND template stays loaded while "Ввод" hides it; "Отмена" or its
  // close box unload it (none then).
  FormTrend* TemplateTrend = nullptr;
  frmZoomMet* ZoomMet = nullptr;        // made at the first press
  frmZoomMetrep* ZoomMetrep = nullptr;
  QLabel* LabelTimeSoob = nullptr;
  QPlainTextEdit* Messa = nullptr;
  QWidget* GraphArea = nullptr;  // holds the graph
  GraphPanel* Graph = nullptr;   // the graph's controls and PicGraf
  // Tab "Журнал".
  QLabel* Label_Arx = nullptr;
  QPlainTextEdit* TextArx = nullptr;
  std::array<QRadioButton*, 2> Option1{};
  std::array<QRadioButton*, 3> OptionVib{};
  QLineEdit* TextFiltr = nullptr;
  QToolButton* Comm2_PereschTlg = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Comm_Print = nullptr;  // "Печать"
  // When set, "Печать" prints to this PDF file instead of the default
  // printer (the tests).
  QString PrintFile;
  // Tab "Доп. инф.".
  QLabel* Label_DopInf = nullptr;
  QPlainTextEdit* DopInf_Viewer = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTelegramJournal();
  void PlaceTrendLaunchers(QGridLayout* trendTab, QGridLayout* reportsTab);
  void PutTrendTexts(const QString& metar, const QString& metReport);
  std::optional<QDate> ChooseDate();
  ForecasterDialogs& Dialogs();

  ForecasterWorkstation& workstation_;
  ForecasterDialogs* dialogs_ = nullptr;
  std::optional<MainDisplay> painted_;
};

// The text of a box with Windows line breaks: CR LF and a lone LF start a
// new line, a lone CR does not.
QString BoxText(const QString& text);

}  // namespace prenta
