#include "station/window/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/desktop/window_stacking.h"
#include "platform/palette.h"
#include "station/display/alarm_steps.h"
#include "station/display/value_captions.h"
#include "station/model/quick_look.h"
#include "station/model/station.h"
#include "station/window/cloud_stat_chart.h"
#include "station/window/data_table_page.h"
#include "station/window/day_pages.h"
#include "station/window/form4.h"
#include "station/window/form_osn_znach.h"
#include "station/window/frm_choose_ogni.h"
#include "station/window/graphs_page.h"
#include "station/window/keyboard_keys.h"
#include "station/window/main_value_panel.h"
#include "station/window/report_column.h"
#include "station/window/reports_page.h"
#include "station/window/synop_page.h"
#include "station/window/table_tab.h"

namespace ostrel {

namespace {

QTimer* MakeTimer(QObject* parent, const char* name, int intervalMs) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QLatin1String(name));
  timer->setInterval(intervalMs);
  return timer;
}

// Starts or stops `timer` when `want` differs from what was painted.
void PaintTimer(QTimer* timer, bool want, bool& had) {
  if (want == had) return;
  had = want;
  if (want) {
    timer->start();
  } else {
    timer->stop();
  }
}

}  // namespace

Form1::Form1(Station& station, QWidget* parent)
    : QMainWindow(parent), station_(station), host_(*this, station.Changes) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ОСТРЕЛ"));

  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);

  valuePanel_ = new MainValuePanel(station_, host_, central);
  outer->addWidget(valuePanel_);

  SSTab1 = new QTabWidget(central);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  reports_ = new ReportsPage(station_, host_, Actions);
  SSTab1->addTab(reports_, QStringLiteral("METAR"));
  SSTab1->addTab(new QWidget, QStringLiteral("SPECI"));
  synop_ = new SynopPage(station_, host_, Actions);
  SSTab1->addTab(synop_, QStringLiteral("SYNOP"));
  table_ = new TableTab(station_);
  SSTab1->addTab(table_, QStringLiteral("Таблица"));
  graphs_ = new GraphsPage(station_);
  SSTab1->addTab(graphs_, QStringLiteral("Графики"));
  dayPages_ = std::make_unique<DayPages>(station_, host_);
  SSTab1->addTab(dayPages_->BuildHourlyPage(), QStringLiteral("Таблицы сут."));
  SSTab1->addTab(dayPages_->BuildPeriodPage(), QStringLiteral("Таблицы 3час"));
  SSTab1->addTab(dayPages_->BuildJournalPage(), QStringLiteral("Журнал"));
  cloudChart_ = new CloudChartPage(station_);
  SSTab1->addTab(cloudChart_, QStringLiteral(" 10мин. НГО граф."));
  outer->addWidget(SSTab1, 1);

  outer->addWidget(BuildStatusRow());
  setCentralWidget(central);

  Timer1 = MakeTimer(this, "Timer1", 20);
  Timer3 = MakeTimer(this, "Timer3", 10000);
  TimerMRLTel = MakeTimer(this, "TimerMRLTel", 1000);
  Svodka_Timer = MakeTimer(this, "Svodka_Timer", 1000);
  PochvaDatchTimer = MakeTimer(this, "PochvaDatchTimer", 30000);
  TimerBlink = MakeTimer(this, "TimerBlink", 500);
  TimerBlink2 = MakeTimer(this, "TimerBlink2", 500);

  ConnectHandlers();
  // Key preview: every key of the window's controls passes here first.
  qApp->installEventFilter(this);
  resize(1024, 740);
  // The main window counts as the active window of the program when it is
  // the active window, and also when the program as a whole is in the
  // background with no box of its own open (the operator closing the window
  // from the desktop's window list, or a question of a timer handler while
  // another program has the focus). Another window or a box of the program
  // being active keeps the question back.
  station_.Services.SetMainWindowActive([this] {
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr) return active == this;
    return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr;
  });
  // Whatever changes on the screen is painted at once; inside a pass of the
  // main cycle the pass's own notice at its end paints all it changed, and
  // only a window the screen asks for meanwhile opens at once.
  station_.Changes.Listen([this](ValueGroup group) {
    if (group != ValueGroup::Pass && station_.Cycle.InPass && !AsksForWindow(station_.Screen)) return;
    Paint(station_.Screen);
  });
  Form_Load();
  Paint(station_.Screen);
}

Form1::~Form1() {
  // No page refresh and no paint while the window is taken apart (its pages
  // go first).
  SSTab1->disconnect(this);
  station_.Changes.Listen(nullptr);
}

zv::KeyboardLayoutSystem& Form1::KeyboardLayouts() { return reports_->Column().KeyboardLayouts(); }

void Form1::SetKeyboardLayouts(std::unique_ptr<zv::KeyboardLayoutSystem> layouts) {
  reports_->Column().SetKeyboardLayouts(std::move(layouts));
}

QWidget* Form1::BuildStatusRow() {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  LabelMSG = new QLabel(box);
  LabelMSG->setObjectName(QStringLiteral("LabelMSG"));
  LabelMSG->setAutoFillBackground(true);
  LabelMSG->setFrameShape(QFrame::Panel);
  LabelMSG->setFrameShadow(QFrame::Sunken);
  LabelMSG->setMinimumHeight(26);
  QFont f = LabelMSG->font();
  f.setPointSize(11);
  f.setBold(true);
  LabelMSG->setFont(f);
  QPalette p = LabelMSG->palette();
  p.setColor(QPalette::Window, zv::ColourFromBgr(0x4000));
  p.setColor(QPalette::WindowText, QColor(0, 0, 0));
  LabelMSG->setPalette(p);
  CommClsMsg = new QPushButton(QStringLiteral("O"), box);
  CommClsMsg->setObjectName(QStringLiteral("CommClsMsg"));
  CommClsMsg->setFixedWidth(32);
  CommandExit = new QPushButton(QStringLiteral("Выход"), box);
  CommandExit->setObjectName(QStringLiteral("CommandExit"));
  row->addWidget(LabelMSG, 1);
  row->addWidget(CommClsMsg);
  row->addWidget(CommandExit);
  return box;
}

void Form1::ConnectHandlers() {
  connect(CommandExit, &QPushButton::clicked, this, [this] { CommandExit_Click(); });
  connect(CommClsMsg, &QPushButton::clicked, this, [this] { CommClsMsg_Click(); });
  dayPages_->ConnectHandlers();
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int shown) {
    const int previous = shownTab_;
    shownTab_ = shown;
    station_.Screen.Pages.Shown = shown;
    SSTab1_Click(previous);
  });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
  connect(TimerMRLTel, &QTimer::timeout, this, [this] { TimerMRLTel_Timer(); });
  connect(Svodka_Timer, &QTimer::timeout, this, [this] { Svodka_Timer_Timer(); });
  connect(PochvaDatchTimer, &QTimer::timeout, this, [this] { PochvaDatchTimer_Timer(); });
  connect(TimerBlink, &QTimer::timeout, this, [this] { TimerBlink_Timer(); });
  connect(TimerBlink2, &QTimer::timeout, this, [this] { TimerBlink2_Timer(); });
}

// ---- Paint ----

void Form1::Paint(const ObserverScreen& screen) {
  if (painting_) {
    paintAgain_ = true;
    return;
  }
  painting_ = true;
  do {
    paintAgain_ = false;
    PaintControls(screen);
  } while (paintAgain_);
  painting_ = false;
  OpenAskedWindows(screen);
}

void Form1::PaintControls(const ObserverScreen& screen) {
  const MainWindowLabels& labels = station_.Labels;
  const MainWindowReportArea& area = station_.ReportArea;
  valuePanel_->Paint(labels, screen);

  const ScreenPages& pages = screen.Pages;
  for (int i = 0; i < kScreenPages; ++i) {
    const bool enabled = pages.Enabled.at(static_cast<size_t>(i));
    if (SSTab1->isTabEnabled(i) != enabled) SSTab1->setTabEnabled(i, enabled);
  }
  if (SSTab1->currentIndex() != pages.Shown) SSTab1->setCurrentIndex(pages.Shown);
  reports_->Paint(area, screen);
  synop_->Paint(area, screen);
  table_->Paint(screen.DataTableItems);

  const StatusLineLook& status = screen.Status;
  if (status.Back.isValid() && LabelMSG->palette().color(QPalette::Window) != status.Back) {
    QPalette p = LabelMSG->palette();
    p.setColor(QPalette::Window, status.Back);
    LabelMSG->setPalette(p);
  }
  if (LabelMSG->text() != status.Text) LabelMSG->setText(status.Text);

  PaintTimers(screen);
  if (screen.Boxes.FocusRequests != paintedFocusRequests_) {
    paintedFocusRequests_ = screen.Boxes.FocusRequests;
    if (!reports_->Focus(screen.Boxes.Focus)) synop_->Focus(screen.Boxes.Focus);
  }
  if (screen.Shown && !paintedShown_) {
    paintedShown_ = true;
    LoadQuickLook();
    // A notice or question opened during the start lies over the window:
    // raised over it before it is mapped.
    zv::RaiseOwnedWindows(*this);
    show();
  }
}

void Form1::PaintTimers(const ObserverScreen& screen) {
  const ScreenTimers& t = screen.Timers;
  PaintTimer(Timer1, t.MainCycle, paintedTimers_.MainCycle);
  PaintTimer(Timer3, t.CloudChart, paintedTimers_.CloudChart);
  PaintTimer(TimerMRLTel, t.RadarScan, paintedTimers_.RadarScan);
  PaintTimer(Svodka_Timer, t.FolderWatch, paintedTimers_.FolderWatch);
  PaintTimer(TimerBlink2, screen.Alarms.QnhBlinkOn, paintedQnhBlink_);
  PaintTimer(TimerBlink, screen.Alarms.QfeBlinkOn, paintedQfeBlink_);
  // Each round of the soil sensors starts the 30 s anew.
  if (screen.Soil.Rounds != paintedSoilRounds_) {
    paintedSoilRounds_ = screen.Soil.Rounds;
    PochvaDatchTimer->start();
  }
}

bool Form1::AsksForWindow(const ObserverScreen& screen) const {
  return (screen.LightsQuestion && lightsQuestion_ == nullptr) || screen.MorDialogRequests != paintedMorDialogRequests_;
}

void Form1::OpenAskedWindows(const ObserverScreen& screen) {
  if (screen.LightsQuestion && lightsQuestion_ == nullptr) {
    // The night lights question holds nothing: shown without waiting.
    auto* dialog = new frmChooseOgni(station_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    lightsQuestion_ = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
      const std::optional<int> item = dialog->Chosen();
      if (Actions.LightsAnswered) Actions.LightsAnswered(item);
    });
    frmChooseOgni::Ask(*dialog, host_);
  }
  if (screen.MorDialogRequests != paintedMorDialogRequests_) {
    paintedMorDialogRequests_ = screen.MorDialogRequests;
    Form4::ShowModal(station_, host_);
  }
}

void Form1::LoadQuickLook() {
  if (osnZnach_ == nullptr) osnZnach_ = new FormOsnZnach(this);
}

// ---- Event handlers ----

void Form1::Form_Load() { reports_->Column().FillLayoutList(); }

void Form1::Form_KeyDown(int keyCode, int /*shift*/) {
  if (keyCode != kKeyF10 && keyCode != kKeyF11) return;
  const QString mor = station_.RunwayEnd.ManualMorMode ? QString() : LowestPointMorText(station_);
  LoadQuickLook();
  osnZnach_->ShowValues(QuickLookOf(station_, keyCode == kKeyF11, mor));
}

void Form1::Form_KeyUp(int keyCode, int shift) {
  station_.Keyboard.KeyboardLayoutChosen = false;
  if ((keyCode != kKeyControl && keyCode != kKeyAlt) || shift != 1) return;
  reports_->Column().NextLayout();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  // Qt offers a key no control took to the parents in turn, one parent after
  // the other, as the same event: the preview takes each key once, at the
  // first control it reaches. Qt makes every key event of the window system
  // in the same place, so the next key (the release of this one, or the
  // same key pressed again) may well have the address of the last: only an
  // offer to the parent of the control the same key just reached is one
  // passed on.
  const auto* key = static_cast<QKeyEvent*>(event);
  const auto* last = qobject_cast<QWidget*>(previewed_.at);
  const bool passedOn = event == previewed_.event && last != nullptr && widget == last->parentWidget() &&
                        key->type() == previewed_.type && key->key() == previewed_.key &&
                        key->timestamp() == previewed_.timestamp;
  previewed_ = {event, key->type(), key->key(), key->timestamp(), watched};
  if (passedOn) return false;
  const int code = SystemKeyCode(key->key());
  const int shift = SystemShiftState(*key);
  if (event->type() == QEvent::KeyPress) {
    Form_KeyDown(code, shift);
  } else if (!key->isAutoRepeat()) {
    Form_KeyUp(code, shift);
  }
  return false;
}

void Form1::CommandExit_Click() { Run(Actions.OnExitCommand); }

void Form1::CommClsMsg_Click() { station_.Services.ClearStatusLine(); }

void Form1::SSTab1_Click(int previousTab) {
  const int shown = SSTab1->currentIndex();
  if (shown == previousTab) return;
  if (shown == kPageTable) table_->Table().ShowCurrentHour();
  if (shown == kPageGraphs) graphs_->ShowPointCaptions(station_.Settings.RunwayCourse);
  if (shown == kPageCloudChart) cloudChart_->ShowCaptions();
  if (shown == kPageDayTables) dayPages_->ShowHourlyValues();
  if (shown == kPageJournal) dayPages_->ShowJournal();
}

void Form1::Timer1_Timer() { Run(Actions.OnMainCycleTick); }

void Form1::PochvaDatchTimer_Timer() {
  // The soil poll round is over: the request can be made again.
  PochvaDatchTimer->stop();
  station_.Screen.Soil.RequestEnabled = true;
  station_.Changes.Changed(ValueGroup::SoilPage);
}

void Form1::TimerBlink_Timer() { BlinkQfeTitles(station_); }

void Form1::TimerBlink2_Timer() { BlinkQnhTitle(station_); }

void Form1::Timer3_Timer() { cloudChart_->Timer3_Timer(); }

void Form1::Svodka_Timer_Timer() { station_.Hooks.CallSvodkaTimerTick(); }

void Form1::TimerMRLTel_Timer() { reports_->Column().RadarTimerTick(); }

void Form1::closeEvent(QCloseEvent* event) {
  // Only the exit sequence ends the workstation: every other way of closing
  // the window goes through it, confirmation included.
  if (station_.ProgramEnded()) {
    event->accept();
    return;
  }
  event->ignore();
  CommandExit_Click();
  if (station_.ProgramEnded()) event->accept();
}

}  // namespace ostrel
