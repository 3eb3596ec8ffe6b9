/*
 * Test helpers that look up the main window's controls by object name through QObject::findChild,
 * returning nullptr for any name or class that does not match. NamedArray rebuilds an element's
 * name on each call and searches again, so it also sees controls created after it was built. The
 * page structs and MainWindowControls look up their plain pointers once, while they are being
 * built, and keep whatever was there at that moment. Each struct needs its root pointer set before
 * its other members are initialised, because they are all found from it.
 */
#pragma once
// The main window's controls as a test reaches them: the pages own their
// controls privately, so a test finds each one by its name (the system's
// name; an element of a control array as "name_index", the threshold boxes
// as "name(index)"), under the window's central widget (the dialogs open
// over the window are not searched) or, for the timers, on the window.
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>

#include "common/window/winder.h"
#include "station/window/data_table_page.h"
#include "station/window/flex_grid.h"
#include "station/window/form1.h"
#include "station/window/keyboard_keys.h"

namespace testing_support {

// A control array found by its elements' names.
template <class Widget>
class NamedArray {
 public:
  // Keeps the root and the name's pointer only; nothing is looked up until an element is asked
  // for.
  NamedArray(const QObject* root, const char* name, bool parenthesised = false)
      : root_(root), name_(name), parenthesised_(parenthesised) {}
  Widget* operator()(int index) const {
    // The name is built from the array's name and the index: "oInt" with index 3 gives "oInt_3",
    // and "TextP1" with parenthesised set and index 2 gives "TextP1(2)".
    const QString name = parenthesised_ ? QStringLiteral("%1(%2)").arg(QLatin1String(name_)).arg(index)
                                        : QStringLiteral("%1_%2").arg(QLatin1String(name_)).arg(index);
    // Searches all descendants of the root for an object of this class and name; nullptr when
    // there is none, also when the name belongs to a control of another class.
    return root_->findChild<Widget*>(name);
  }

 private:
  const QObject* root_;
  // The characters are not copied, so the name must outlive the array; every array here is given a
  // string literal.
  const char* name_;
  // Selects between the "name(index)" and "name_index" forms; only the threshold boxes pass true.
  bool parenthesised_;
};

// The controls of the pages that the main window's pages hold, found by
// their names under the page.
template <class Widget>
Widget* Named(const QObject& root, const char* name) {
  // Searches every level below `root`, not only its direct children; nullptr when nothing of that
  // class and name is there.
  return root.findChild<Widget*>(QLatin1String(name));
}

// Built over one data table page; each pointer member is found once, when the struct is
// constructed.
struct DataTablePageControls {
  explicit DataTablePageControls(const QWidget& page) : root_(&page) {}
  // Declared before every finder member because default member initialisers run in declaration
  // order; moving it lower would have those members search from an unset pointer.
  const QObject* root_;
  QListWidget* lData = Named<QListWidget>(*root_, "lData");
  QDateEdit* DatePicker = Named<QDateEdit>(*root_, "DatePicker");
  QTimeEdit* TimePicker = Named<QTimeEdit>(*root_, "TimePicker");
  QPushButton* Command5 = Named<QPushButton>(*root_, "Command5");
  QPushButton* Command7 = Named<QPushButton>(*root_, "Command7");
  QPushButton* Command8 = Named<QPushButton>(*root_, "Command8");
  QTableView* dgData = Named<QTableView>(*root_, "dgData");
};

struct GraphsPageControls {
  explicit GraphsPageControls(const QWidget& page) : root_(&page) {}
  const QObject* root_;
  QGroupBox* Frame = Named<QGroupBox>(*root_, "Frame");
  QListWidget* List1 = Named<QListWidget>(*root_, "List1");
  QListWidget* List2 = Named<QListWidget>(*root_, "List2");
  // Unlike the pointers beside it, this array searches again on every index it is given.
  NamedArray<QRadioButton> oInt{root_, "oInt"};
  QPushButton* cbBuildGraph = Named<QPushButton>(*root_, "cbBuildGraph");
  QChartView* chGrafiki = Named<QChartView>(*root_, "chGrafiki");
  QGroupBox* frMinMax = Named<QGroupBox>(*root_, "frMinMax");
  QLabel* lMax = Named<QLabel>(*root_, "lMax");
  QLabel* lMin = Named<QLabel>(*root_, "lMin");
};

struct CloudChartPageControls {
  explicit CloudChartPageControls(const QWidget& page) : root_(&page) {}
  const QObject* root_;
  QGroupBox* ViborIzm = Named<QGroupBox>(*root_, "ViborIzm");
  NamedArray<QRadioButton> OptViborIzm{root_, "OptViborIzm"};
  QGroupBox* OcifrovkaFrame = Named<QGroupBox>(*root_, "OcifrovkaFrame");
  NamedArray<QRadioButton> OcifrovkaOpt{root_, "OcifrovkaOpt"};
  QCheckBox* LogScaleCheck = Named<QCheckBox>(*root_, "LogScaleCheck");
  QGroupBox* OgrVisoti = Named<QGroupBox>(*root_, "OgrVisoti");
  QCheckBox* OgrVisCheck = Named<QCheckBox>(*root_, "OgrVisCheck");
  QLineEdit* OgrVisText = Named<QLineEdit>(*root_, "OgrVisText");
  QPushButton* OgrVisButton = Named<QPushButton>(*root_, "OgrVisButton");
  QChartView* TChart1 = Named<QChartView>(*root_, "TChart1");
};

// Gathers the main window's controls for a test; all plain pointers are fixed at construction, so
// a control created or renamed later shows up only through a NamedArray or a new
// MainWindowControls.
class MainWindowControls {
  // First: every member below is found from them.
  const ostrel::Form1* form_;
  // Set in the constructor's initialiser list together with form_; the declaration order matters
  // because the members below read both.
  const QObject* root_;

 public:
  // When the form has no central widget the search root is the form itself, so controls are then
  // looked for under the whole window.
  explicit MainWindowControls(const ostrel::Form1& form)
      : form_(&form), root_(form.centralWidget() != nullptr ? form.centralWidget() : &form) {}

  template <class Widget>
  Widget* Find(const char* name) const {
    // Recursive search under root_, the same as Named but from the central widget.
    return root_->findChild<Widget*>(QLatin1String(name));
  }
  template <class Widget>
  Widget* Timer(const char* name) const {
    // Only objects directly parented to the form are found, so a timer owned by a page or a
    // control stays nullptr here.
    return form_->findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  }

  // ---- Value panel ----
  NamedArray<QGroupBox> FrameV{root_, "FrameV"};
  // Found by its own widget class, so an element named "Winder1_i" that is not a zv::Winder gives
  // nullptr.
  NamedArray<zv::Winder> Winder1{root_, "Winder1"};
  NamedArray<QLabel> L_Fsr2m{root_, "L_Fsr2m"}, L_Vsr2m{root_, "L_Vsr2m"}, L_FMax2m{root_, "L_FMax2m"},
      L_FMin2m{root_, "L_FMin2m"}, L_VMax2m{root_, "L_VMax2m"}, L_VPMax2m{root_, "L_VPMax2m"},
      L_VMaxProd{root_, "L_VMaxProd"}, L_Fmgn{root_, "L_Fmgn"}, L_Vmgn{root_, "L_Vmgn"};
  NamedArray<QLabel> L_MDV{root_, "L_MDV"}, L_RVR{root_, "L_RVR"}, L_NGO{root_, "L_NGO"}, Ngo_Ruch{root_, "Ngo_Ruch"};
  QLabel* L_Fsr10m = Find<QLabel>("L_Fsr10m");
  QLabel* L_Vsr10m = Find<QLabel>("L_Vsr10m");
  QLabel* L_VMax10m = Find<QLabel>("L_VMax10m");
  QLabel* L_RVRS = Find<QLabel>("L_RVRS");
  QLabel* L_DRVR = Find<QLabel>("L_DRVR");
  QLabel* LabelToscRVR = Find<QLabel>("LabelToscRVR");
  QLabel* LabelToscWind = Find<QLabel>("LabelToscWind");
  QLabel* L_DFsr10m = Find<QLabel>("L_DFsr10m");
  QLabel* L_MDVS = Find<QLabel>("L_MDVS");
  QLabel* L_BAR = Find<QLabel>("L_BAR");
  QLabel* L_QNH = Find<QLabel>("L_QNH");
  NamedArray<QLabel> L_QFE{root_, "L_QFE"}, L_ITV{root_, "L_ITV"};
  QLabel* L_TROSY = Find<QLabel>("L_TROSY");
  NamedArray<QLabel> L_HNDL{root_, "L_HNDL"};
  QLabel* l_RE = Find<QLabel>("l_RE");
  QLabel* L_SDVIG_Vetra = Find<QLabel>("L_SDVIG_Vetra");
  QLabel* DaTime = Find<QLabel>("DaTime");
  NamedArray<QLabel> LabZ{root_, "LabZ"}, QfeTitle{root_, "QfeTitle"};

  // ---- Tab controls ----
  QTabWidget* SSTab1 = Find<QTabWidget>("SSTab1");
  QTabWidget* TabReport = Find<QTabWidget>("TabReport");
  QTabWidget* SSTab3 = Find<QTabWidget>("SSTab3");

  // ---- Page "METAR": "Параметры " ----
  QGroupBox* Frame4 = Find<QGroupBox>("Frame4");
  NamedArray<QRadioButton> OptionKurs{root_, "OptionKurs"};
  QGroupBox* Frame5 = Find<QGroupBox>("Frame5");
  QLabel* lTOD = Find<QLabel>("lTOD");
  QCheckBox* cbSumerki = Find<QCheckBox>("cbSumerki");
  QCheckBox* cbYarkiyDen = Find<QCheckBox>("cbYarkiyDen");
  QComboBox* ComboOgni = Find<QComboBox>("ComboOgni");
  QComboBox* ComboOgniNew = Find<QComboBox>("ComboOgniNew");
  QGroupBox* frTOD = Find<QGroupBox>("frTOD");
  NamedArray<QRadioButton> OptionDay_Night{root_, "OptionDay_Night"};
  QGroupBox* frTODNew = Find<QGroupBox>("frTODNew");
  NamedArray<QRadioButton> OptionDay_Nightnew{root_, "OptionDay_Nightnew"};
  // ---- "Другие телеграммы" ----
  QComboBox* VidTelegr = Find<QComboBox>("VidTelegr");
  QPlainTextEdit* EditSvodka = Find<QPlainTextEdit>("EditSvodka");
  QPushButton* SendSvodka = Find<QPushButton>("SendSvodka");
  // ---- "Пороги SPECI", "Пороги SPECIAL" ----
  NamedArray<QGroupBox> Frame6{root_, "Frame6", true};
  // Three arrays on the same parenthesised form, one per row of threshold boxes.
  NamedArray<QLineEdit> TextP1{root_, "TextP1", true}, TextPB{root_, "TextPB", true}, TextPG{root_, "TextPG", true};
  // ---- "COR", "Опоз." ----
  NamedArray<QRadioButton> OptionCor{root_, "OptionCor"};
  QPlainTextEdit* txtCorMetar = Find<QPlainTextEdit>("txtCorMetar");
  QPlainTextEdit* TxtCorSpeci = Find<QPlainTextEdit>("TxtCorSpeci");
  QPushButton* cmSendCorM = Find<QPushButton>("cmSendCorM");
  QPushButton* cmSendCorS = Find<QPushButton>("cmSendCorS");
  QPlainTextEdit* TxtOpoz = Find<QPlainTextEdit>("TxtOpoz");
  QPushButton* cmSendOpoz = Find<QPushButton>("cmSendOpoz");
  // ---- The report column ----
  NamedArray<QLabel> LabelSROK{root_, "LabelSROK"};
  QPlainTextEdit* txtMetar = Find<QPlainTextEdit>("txtMetar");
  QPlainTextEdit* txtMetRep = Find<QPlainTextEdit>("txtMetRep");
  QPushButton* genMETAR = Find<QPushButton>("genMETAR");
  QPushButton* genMETREP = Find<QPushButton>("genMETREP");
  QLabel* LabelPrS = Find<QLabel>("LabelPrS");
  QLabel* lbSPLmotiv = Find<QLabel>("lbSPLmotiv");
  QLabel* LabelTREND = Find<QLabel>("LabelTREND");
  QPlainTextEdit* TextTrend = Find<QPlainTextEdit>("TextTrend");
  QPlainTextEdit* TextTrendMetrep = Find<QPlainTextEdit>("TextTrendMetrep");
  QPushButton* cbTrendMetar = Find<QPushButton>("cbTrendMetar");
  QPushButton* cmdZoomMR = Find<QPushButton>("cmdZoomMR");
  QLineEdit* MessaSvodka = Find<QLineEdit>("MessaSvodka");
  QPushButton* cbDopInfoMetRep = Find<QPushButton>("cbDopInfoMetRep");
  QPushButton* Command4 = Find<QPushButton>("Command4");
  QLabel* Label_Soob_Nabl = Find<QLabel>("Label_Soob_Nabl");
  QLineEdit* Messa = Find<QLineEdit>("Messa");
  // Found as ostrel::LayoutList; a control of that name and another class gives nullptr.
  ostrel::LayoutList* CBlingvo = Find<ostrel::LayoutList>("CBlingvo");
  QPushButton* cbMRLTel = Find<QPushButton>("cbMRLTel");
  QPushButton* cmSendMETAR = Find<QPushButton>("cmSendMETAR");
  QPushButton* cmSendMETREP = Find<QPushButton>("cmSendMETREP");
  QLineEdit* txtRMK = Find<QLineEdit>("txtRMK");
  QPushButton* cmdRMK = Find<QPushButton>("cmdRMK");
  // ---- Page "SYNOP" ----
  QPlainTextEdit* TextSynop = Find<QPlainTextEdit>("TextSynop");
  QLabel* LTimeSYNOP = Find<QLabel>("LTimeSYNOP");
  NamedArray<QPushButton> Comm2_Peredacha{root_, "Comm2_Peredacha"};
  QPushButton* GenSynop = Find<QPushButton>("GenSynop");
  QGroupBox* Frame7 = Find<QGroupBox>("Frame7");
  NamedArray<QLabel> L_Synop{root_, "L_Synop"};
  QGroupBox* Frame13 = Find<QGroupBox>("Frame13");
  NamedArray<QLineEdit> PochDatch{root_, "PochDatch"};
  NamedArray<QLabel> Label5{root_, "Label5"};
  QLineEdit* PochDatchMin = Find<QLineEdit>("PochDatchMin");
  QLineEdit* PochDatchMax = Find<QLineEdit>("PochDatchMax");
  QLineEdit* PochDatchMin2cm = Find<QLineEdit>("PochDatchMin2cm");
  QPushButton* Command6 = Find<QPushButton>("Command6");
  // ---- Page "Таблица" ----
  QListWidget* lData = Find<QListWidget>("lData");
  QLineEdit* Text1 = Find<QLineEdit>("Text1");
  QPushButton* Command9 = Find<QPushButton>("Command9");
  // ---- Pages "Таблицы сут.", "Таблицы 3час", "Журнал" ----
  ostrel::FlexGrid* Grid1 = Find<ostrel::FlexGrid>("Grid1");
  ostrel::FlexGrid* Grid2 = Find<ostrel::FlexGrid>("Grid2");
  QTextEdit* TextArx = Find<QTextEdit>("TextArx");
  QGroupBox* Frame11 = Find<QGroupBox>("Frame11");
  NamedArray<QRadioButton> Optgurn{root_, "Optgurn"};
  // Three arrays, one per button row; each index is resolved only when it is asked for.
  NamedArray<QPushButton> KalendarTab{root_, "KalendarTab"}, ComChasMin{root_, "ComChasMin"},
      ComChasPlus{root_, "ComChasPlus"};
  QPushButton* Command1 = Find<QPushButton>("Command1");
  QPushButton* Command2 = Find<QPushButton>("Command2");
  QPushButton* Command3 = Find<QPushButton>("Command3");
  // ---- Page " 10мин. НГО граф." ----
  QGroupBox* ViborIzm = Find<QGroupBox>("ViborIzm");
  NamedArray<QRadioButton> OptViborIzm{root_, "OptViborIzm"};
  // ---- Status line and exit ----
  QLabel* LabelMSG = Find<QLabel>("LabelMSG");
  QPushButton* CommClsMsg = Find<QPushButton>("CommClsMsg");
  QPushButton* CommandExit = Find<QPushButton>("CommandExit");
  // ---- Timers ----
  QTimer* Timer1 = Timer<QTimer>("Timer1");
  QTimer* Timer3 = Timer<QTimer>("Timer3");
  QTimer* TimerMRLTel = Timer<QTimer>("TimerMRLTel");
  QTimer* Svodka_Timer = Timer<QTimer>("Svodka_Timer");
  QTimer* PochvaDatchTimer = Timer<QTimer>("PochvaDatchTimer");
  QTimer* TimerBlink = Timer<QTimer>("TimerBlink");
  QTimer* TimerBlink2 = Timer<QTimer>("TimerBlink2");
};

}  // namespace testing_support
