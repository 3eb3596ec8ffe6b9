#include "station/window/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/window/winder.h"
#include "platform/desktop/xkb_layouts.h"
#include "platform/palette.h"
#include "station/instruments/soil_sensors.h"
#include "station/model/core_commands.h"
#include "station/model/lights_stage.h"
#include "station/model/station.h"
#include "station/window/additional_info_boxes.h"
#include "station/window/cloud_stat_chart.h"
#include "station/window/data_table_page.h"
#include "station/window/kept_palette_button.h"
#include "station/window/day_pages.h"
#include "station/window/form6.h"
#include "station/window/graphs_page.h"
#include "station/window/keyboard_keys.h"
#include "station/window/label_click.h"
#include "station/window/label_painter.h"
#include "station/window/other_telegrams.h"
#include "station/window/threshold_panel.h"
#include "station/window/report_boxes.h"
#include "station/window/runway_end_panel.h"
#include "station/window/send_controls.h"
#include "station/window/soil_page.h"
#include "station/window/trend_boxes.h"
#include "station/window/value_display.h"

namespace ostrel {

namespace {

// Colours of the value panel: light cyan captions on dark green (&H4000).
const QColor kPanelBack(0, 64, 0);
const QColor kPanelText(0, 255, 255);

void Paint(QWidget* w, const QColor& back, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

// A value caption of the panel: opaque dark green with light cyan text,
// empty until its writer fills it. Its width is set by the widest text its
// writers put in it (sample), so the panel keeps its geometry while values
// come and go, and its height by its font: a caption never stretches.
QLabel* ValueLabel(QWidget* parent, const QString& name, int pointSize, const QString& sample) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  QFont f = l->font();
  f.setPointSize(pointSize);
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(sample) + 2 * l->frameWidth() + 4);
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  Paint(l, kPanelBack, kPanelText);
  l->setAutoFillBackground(true);
  return l;
}

// A fixed title beside a value caption.
QLabel* Title(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  Paint(l, kPanelBack, QColor(255, 255, 255));
  return l;
}

QString Indexed(const char* name, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace

Form1::Form1(Station& station, QWidget* parent)
    : QMainWindow(parent),
      station_(station),
      keyboardLayouts_(zv::DesktopKeyboardLayouts()),
      labels_(std::make_unique<LabelPainter>(*this)),
      dayPages_(std::make_unique<DayPages>(station, *this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ОСТРЕЛ"));

  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);

  auto* panel = new QWidget(central);
  panel->setObjectName(QStringLiteral("ValuePanel"));
  Paint(panel, kPanelBack, kPanelText);
  panel->setAutoFillBackground(true);
  BuildValuePanel(panel);
  outer->addWidget(panel);

  SSTab1 = new QTabWidget(central);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(BuildMetarPage(), QStringLiteral("METAR"));
  SSTab1->addTab(new QWidget, QStringLiteral("SPECI"));
  SSTab1->addTab(BuildSynopPage(), QStringLiteral("SYNOP"));
  SSTab1->addTab(BuildTablePage(), QStringLiteral("Таблица"));
  GraphPage = new GraphsPage(station_);
  SSTab1->addTab(GraphPage, QStringLiteral("Графики"));
  SSTab1->addTab(dayPages_->BuildHourlyPage(), QStringLiteral("Таблицы сут."));
  SSTab1->addTab(dayPages_->BuildPeriodPage(), QStringLiteral("Таблицы 3час"));
  SSTab1->addTab(dayPages_->BuildJournalPage(), QStringLiteral("Журнал"));
  SSTab1->addTab(BuildCloudChartPage(), QStringLiteral(" 10мин. НГО граф."));
  outer->addWidget(SSTab1, 1);

  outer->addWidget(BuildStatusRow());
  setCentralWidget(central);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(20);
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(10000);
  TimerMRLTel = new QTimer(this);
  TimerMRLTel->setObjectName(QStringLiteral("TimerMRLTel"));
  TimerMRLTel->setInterval(1000);
  Svodka_Timer = new QTimer(this);
  Svodka_Timer->setObjectName(QStringLiteral("Svodka_Timer"));
  Svodka_Timer->setInterval(1000);
  PochvaDatchTimer = new QTimer(this);
  PochvaDatchTimer->setObjectName(QStringLiteral("PochvaDatchTimer"));
  PochvaDatchTimer->setInterval(30000);
  TimerBlink = new QTimer(this);
  TimerBlink->setObjectName(QStringLiteral("TimerBlink"));
  TimerBlink->setInterval(500);
  TimerBlink2 = new QTimer(this);
  TimerBlink2->setObjectName(QStringLiteral("TimerBlink2"));
  TimerBlink2->setInterval(500);

  ConnectHandlers();
  // Key preview: every key of the window's controls passes here first.
  qApp->installEventFilter(this);
  station_.Commands.SendSvodkaSink = [this](bool) { PaintSendSvodka(station_, *this); };
  PaintSendSvodka(station_, *this);
  resize(1024, 740);
  station_.Services.AttachStatusLine(this);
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
  Form_Load();
}

Form1::~Form1() {
  // No page refresh while the window is taken apart (its pages go first).
  SSTab1->disconnect(this);
  station_.Services.AttachStatusLine(nullptr);
  station_.Commands.SendSvodkaSink = nullptr;
}

void Form1::SetKeyboardLayouts(std::unique_ptr<zv::KeyboardLayoutSystem> layouts) {
  keyboardLayouts_ = std::move(layouts);
}

void Form1::ShowStatusLine(const QColor& background, const QString& text) {
  QPalette p = LabelMSG->palette();
  p.setColor(QPalette::Window, background);
  LabelMSG->setPalette(p);
  LabelMSG->setText(text);
}

void Form1::BuildValuePanel(QWidget* host) {
  auto* top = new QVBoxLayout(host);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(4);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(BuildRunwayEndPanel(1));
  auto* middle = new QVBoxLayout;
  middle->setSpacing(4);
  middle->addWidget(BuildPointsPanel());
  middle->addWidget(BuildTenMinutePanel());
  middle->addStretch(1);
  row->addLayout(middle, 1);
  row->addWidget(BuildRunwayEndPanel(2));
  top->addLayout(row);
  top->addWidget(BuildMeteoPanel());
  top->addWidget(BuildReportGroups());
}

// The panel of one runway end: the wind rose with the last sample of the
// wind meter under it; beside the rose the 2-minute direction and speeds and
// the edges of the direction sector; under them the wind components.
QWidget* Form1::BuildRunwayEndPanel(int end) {
  auto* frame = new QGroupBox;
  frame->setObjectName(Indexed("FrameV", end - 1));
  Paint(frame, kPanelBack, QColor(255, 255, 255));
  frame->setAutoFillBackground(true);
  frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  FrameV(end - 1) = frame;

  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(5, 5, 5, 5);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  auto* rose = new zv::Winder(frame, true);
  rose->setObjectName(Indexed("Winder1", end));
  rose->setFixedSize(rose->sizeHint());
  Winder1(end) = rose;
  grid->addWidget(rose, 0, 0, 5, 1, Qt::AlignTop);

  const QString direction = QStringLiteral("360°");
  const QString speed = QStringLiteral("99.9 м/с");
  auto add = [&](ControlArray<QLabel, 1, 2>& array, const char* name, int r, const QString& title, int size,
                 const QString& sample) {
    grid->addWidget(Title(frame, title), r, 1);
    array(end) = ValueLabel(frame, Indexed(name, end), size, sample);
    grid->addWidget(array(end), r, 2);
  };
  add(L_Fsr2m, "L_Fsr2m", 0, QStringLiteral("ddd"), 14, speed);
  add(L_Vsr2m, "L_Vsr2m", 1, QStringLiteral("ff"), 14, speed);
  add(L_VMax2m, "L_VMax2m", 2, QStringLiteral("ffm"), 10, speed);
  add(L_FMin2m, "L_FMin2m", 3, QStringLiteral("от"), 10, direction);
  add(L_FMax2m, "L_FMax2m", 4, QStringLiteral("до"), 10, direction);

  // The last sample of the wind meter, under the rose.
  L_Fmgn(end) = ValueLabel(frame, Indexed("L_Fmgn", end), 10, direction);
  L_Vmgn(end) = ValueLabel(frame, Indexed("L_Vmgn", end), 10, speed);
  auto* sample = new QHBoxLayout;
  sample->setSpacing(4);
  sample->addWidget(L_Fmgn(end));
  sample->addWidget(L_Vmgn(end));
  grid->addLayout(sample, 5, 0);

  // The crosswind and along-runway maxima, across the panel.
  auto* components = new QHBoxLayout;
  components->setSpacing(4);
  components->addWidget(Title(frame, QStringLiteral("бок.")));
  L_VPMax2m(end) = ValueLabel(frame, Indexed("L_VPMax2m", end), 10, QStringLiteral("99.9 м/c Справа"));
  components->addWidget(L_VPMax2m(end), 3);
  components->addWidget(Title(frame, QStringLiteral("прод.")));
  L_VMaxProd(end) = ValueLabel(frame, Indexed("L_VMaxProd", end), 10, speed);
  components->addWidget(L_VMaxProd(end), 2);
  grid->addLayout(components, 6, 0, 1, 3);
  grid->setRowStretch(5, 1);
  grid->setRowStretch(6, 0);
  return frame;
}

// The points: a column per point (the threshold of Kurs1, the main
// observation point, the reciprocal threshold) with MOR, RVR and cloud base;
// the 2-minute cloud base belongs to the runway ends, under their thresholds.
QWidget* Form1::BuildPointsPanel() {
  auto* box = new QFrame;
  box->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  grid->addWidget(Title(box, QStringLiteral("Курс 1")), 0, 1, Qt::AlignCenter);
  grid->addWidget(Title(box, QStringLiteral("ОПН")), 0, 2, Qt::AlignCenter);
  grid->addWidget(Title(box, QStringLiteral("Курс 2")), 0, 3, Qt::AlignCenter);
  grid->addWidget(Title(box, QStringLiteral("МДВ")), 1, 0);
  grid->addWidget(Title(box, QStringLiteral("RVR")), 2, 0);
  grid->addWidget(Title(box, QStringLiteral("ВНГО")), 3, 0);
  grid->addWidget(Title(box, QStringLiteral("ВНГО 2мин")), 4, 0);
  for (int point = 0; point <= 2; ++point) {
    // Point 1 stands left, point 0 in the middle, point 2 right.
    const int c = point == 0 ? 2 : (point == 1 ? 1 : 3);
    L_MDV(point) = ValueLabel(box, Indexed("L_MDV", point), 16, QStringLiteral("////M"));
    L_RVR(point) = ValueLabel(box, Indexed("L_RVR", point), 14, QStringLiteral("BLW 200"));
    L_NGO(point) = ValueLabel(box, Indexed("L_NGO", point), 14, QStringLiteral(">7500"));
    grid->addWidget(L_MDV(point), 1, c);
    grid->addWidget(L_RVR(point), 2, c);
    grid->addWidget(L_NGO(point), 3, c);
  }
  for (int end = 1; end <= 2; ++end) {
    Ngo_Ruch(end) = ValueLabel(box, Indexed("Ngo_Ruch", end), 14, QStringLiteral(">7500"));
    grid->addWidget(Ngo_Ruch(end), 4, end == 1 ? 1 : 3);
  }
  for (int c = 1; c <= 3; ++c) grid->setColumnStretch(c, 1);
  return box;
}

// Ten-minute wind and RVR of the runway end in use.
QWidget* Form1::BuildTenMinutePanel() {
  auto* box = new QFrame;
  box->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  const QString speed = QStringLiteral("99.9м/с");
  grid->addWidget(Title(box, QStringLiteral("10 мин")), 0, 0);
  auto* wind = new QHBoxLayout;
  wind->setSpacing(4);
  L_Fsr10m = ValueLabel(box, QStringLiteral("L_Fsr10m"), 11, QStringLiteral("360°"));
  L_Vsr10m = ValueLabel(box, QStringLiteral("L_Vsr10m"), 11, speed);
  L_VMax10m = ValueLabel(box, QStringLiteral("L_VMax10m"), 11, speed);
  wind->addWidget(Title(box, QStringLiteral("ddd")));
  wind->addWidget(L_Fsr10m, 2);
  wind->addWidget(Title(box, QStringLiteral("ff")));
  wind->addWidget(L_Vsr10m, 3);
  wind->addWidget(Title(box, QStringLiteral("ffm")));
  wind->addWidget(L_VMax10m, 3);
  grid->addLayout(wind, 0, 1);

  grid->addWidget(Title(box, QStringLiteral("RVR 10 мин")), 1, 0);
  auto* rvr = new QHBoxLayout;
  rvr->setSpacing(4);
  L_RVRS = ValueLabel(box, QStringLiteral("L_RVRS"), 11, QStringLiteral(">2000"));
  L_DRVR = ValueLabel(box, QStringLiteral("L_DRVR"), 11, QStringLiteral("ув.100"));
  LabelToscRVR = ValueLabel(box, QStringLiteral("LabelToscRVR"), 9, QStringLiteral("RVR предш.минуты"));
  rvr->addWidget(L_RVRS, 2);
  rvr->addWidget(L_DRVR, 2);
  rvr->addWidget(LabelToscRVR, 3);
  grid->addLayout(rvr, 1, 1);

  // The period and direction span of the ten-minute wind; the ten-minute MOR.
  auto* more = new QHBoxLayout;
  more->setSpacing(4);
  LabelToscWind = ValueLabel(box, QStringLiteral("LabelToscWind"), 9, QStringLiteral("10 мин"));
  L_DFsr10m = ValueLabel(box, QStringLiteral("L_DFsr10m"), 11, QStringLiteral("360°"));
  L_MDVS = ValueLabel(box, QStringLiteral("L_MDVS"), 11, QStringLiteral(">6000"));
  more->addWidget(LabelToscWind, 2);
  more->addWidget(Title(box, QStringLiteral("сектор")));
  more->addWidget(L_DFsr10m, 2);
  more->addWidget(Title(box, QStringLiteral("МДВ")));
  more->addWidget(L_MDVS, 2);
  grid->addLayout(more, 2, 1);
  grid->setColumnStretch(1, 1);
  return box;
}

// Pressures, temperature, humidity and dew point as title and value pairs:
// QNH and the station pressure, the QFE of the two thresholds, temperature
// and dew point, humidity; the time of the main cycle at the right.
QWidget* Form1::BuildMeteoPanel() {
  auto* box = new QFrame;
  box->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(6, 4, 6, 4);
  row->setSpacing(12);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  const QString pressure = QStringLiteral("1099.9 гПа (824.9мм)");
  auto put = [&](QLabel*& label, const QString& name, const QString& title, int r, int c, const QString& sample) {
    QLabel* t = Title(box, title);
    grid->addWidget(t, r, c);
    label = ValueLabel(box, name, 11, sample);
    grid->addWidget(label, r, c + 1);
    return t;
  };
  LabZ(19) = put(L_QNH, QStringLiteral("L_QNH"), QStringLiteral("QNH"), 0, 0, pressure);
  LabZ(19)->setObjectName(Indexed("LabZ", 19));
  put(L_BAR, QStringLiteral("L_BAR"), QStringLiteral("P, гПа"), 1, 0, QStringLiteral("1099.9"));
  QfeTitle(1) = put(L_QFE(1), Indexed("L_QFE", 1), QStringLiteral("QFE 1"), 0, 2, pressure);
  QfeTitle(2) = put(L_QFE(2), Indexed("L_QFE", 2), QStringLiteral("QFE 2"), 1, 2, pressure);
  put(L_ITV(0), Indexed("L_ITV", 0), QStringLiteral("T°C"), 0, 4, QStringLiteral("-99.9"));
  LabZ(20) = put(L_TROSY, QStringLiteral("L_TROSY"), QStringLiteral("DP°C "), 1, 4, QStringLiteral("-99.9"));
  LabZ(20)->setObjectName(Indexed("LabZ", 20));
  put(L_ITV(1), Indexed("L_ITV", 1), QStringLiteral("f%"), 0, 6, QStringLiteral("100"));
  for (int c : {1, 3}) grid->setColumnStretch(c, 3);
  for (int c : {5, 7}) grid->setColumnStretch(c, 1);
  for (int c : {2, 4, 6}) grid->setColumnMinimumWidth(c, 0);
  row->addLayout(grid, 1);

  DaTime = ValueLabel(box, QStringLiteral("DaTime"), 16, QStringLiteral("00.00.0000 00:00:00"));
  DaTime->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addWidget(DaTime, 0, Qt::AlignVCenter);
  return box;
}

QWidget* Form1::BuildReportGroups() {
  // The widest forms of the groups: the first cloud layer, a further layer
  // (its height and code), present weather, the runway state.
  const QString kGroupSample[] = {QStringLiteral("BKN015"), QStringLiteral(" 1500  BKN015"),
                                  QStringLiteral(" 1500  BKN015"), QStringLiteral("+TSRAGS BR FG"),
                                  QStringLiteral("R25/290050")};
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i <= 4; ++i) {
    L_HNDL(i) = ValueLabel(box, Indexed("L_HNDL", i), 11, kGroupSample[i]);
    row->addWidget(L_HNDL(i), i == 3 ? 2 : 1);
  }
  l_RE = ValueLabel(box, QStringLiteral("l_RE"), 11, QStringLiteral("SHRA"));
  L_SDVIG_Vetra = ValueLabel(box, QStringLiteral("L_SDVIG_Vetra"), 11, QStringLiteral("WS ALL RWY"));
  row->addWidget(l_RE, 1);
  row->addWidget(L_SDVIG_Vetra, 1);
  return box;
}

QWidget* Form1::BuildMetarPage() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);

  TabReport = new QTabWidget(page);
  TabReport->setObjectName(QStringLiteral("TabReport"));
  TabReport->addTab(BuildParametersPage(), QStringLiteral("Параметры "));
  TabReport->addTab(BuildOtherTelegramsPage(), QStringLiteral("Другие телеграммы"));
  TabReport->addTab(BuildSpeciThresholdsPage(*this), QStringLiteral("Пороги SPECI"));
  TabReport->addTab(BuildSpecialThresholdsPage(*this), QStringLiteral("Пороги SPECIAL"));
  TabReport->addTab(BuildCorPage(*this), QStringLiteral("COR"));
  TabReport->addTab(BuildLatePage(*this), QStringLiteral("Опоз."));
  // Every page caption stays in sight: the tab control is never narrower
  // than its row of captions, and the report texts take the rest.
  TabReport->setUsesScrollButtons(false);
  TabReport->setElideMode(Qt::ElideNone);
  TabReport->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  row->addWidget(TabReport);

  auto* reports = new QVBoxLayout;
  LabelSROK(0) = new QLabel(QStringLiteral("Текст сообщения METAR"), page);
  LabelSROK(0)->setObjectName(Indexed("LabelSROK", 0));
  txtMetar = new QPlainTextEdit(page);
  txtMetar->setObjectName(QStringLiteral("txtMetar"));
  LabelSROK(1) = new QLabel(QStringLiteral("Текст последнего MET REPORT"), page);
  LabelSROK(1)->setObjectName(Indexed("LabelSROK", 1));
  txtMetRep = new QPlainTextEdit(page);
  txtMetRep->setObjectName(QStringLiteral("txtMetRep"));
  Label_Soob_Nabl = new QLabel(QStringLiteral("Дополнительная  информация "), page);
  Label_Soob_Nabl->setObjectName(QStringLiteral("Label_Soob_Nabl"));
  Messa = new QLineEdit(page);
  Messa->setObjectName(QStringLiteral("Messa"));
  // It blinks while a radar telegram waits: its pictures are kept per look.
  cbMRLTel = new KeptPaletteButton(QStringLiteral("МРЛ"), page);
  cbMRLTel->setObjectName(QStringLiteral("cbMRLTel"));
  cbMRLTel->setToolTip(QStringLiteral("Получить информацию от МРЛ"));
  reports->addLayout(ComposeButtonRow(LabelSROK(0), genMETAR, QStringLiteral("genMETAR")));
  LabelPrS = AddReasonLabel(page, reports, QStringLiteral("LabelPrS"));
  reports->addWidget(txtMetar, 1);
  QHBoxLayout* metReportRow = ComposeButtonRow(LabelSROK(1), genMETREP, QStringLiteral("genMETREP"));
  AddZoomMetReportButton(*this, page, metReportRow);
  reports->addLayout(metReportRow);
  lbSPLmotiv = AddReasonLabel(page, reports, QStringLiteral("lbSPLmotiv"));
  reports->addWidget(txtMetRep, 1);
  reports->addLayout(BuildRmkRow(*this, page));
  BuildMetReportInfoBox(*this, page, reports);
  BuildTrendBoxes(*this, page, reports);
  reports->addWidget(Label_Soob_Nabl);
  CBlingvo = new LayoutList(page);
  CBlingvo->setObjectName(QStringLiteral("CBlingvo"));
  CBlingvo->setToolTip(QStringLiteral("Раскладка клавиатуры"));
  auto* extra = new QHBoxLayout;
  extra->addWidget(Messa, 1);
  extra->addWidget(CBlingvo);
  extra->addWidget(cbMRLTel);
  AddHandOverButton(*this, page, extra);
  reports->addLayout(extra);
  cmSendMETAR = new QPushButton(QStringLiteral("METAR"), page);
  cmSendMETAR->setObjectName(QStringLiteral("cmSendMETAR"));
  cmSendMETREP = new QPushButton(QStringLiteral("MET REPORT"), page);
  cmSendMETREP->setObjectName(QStringLiteral("cmSendMETREP"));
  auto* send = new QHBoxLayout;
  send->addWidget(cmSendMETAR);
  send->addWidget(cmSendMETREP);
  send->addStretch(1);
  reports->addLayout(send);
  row->addLayout(reports, 1);
  return page;
}

QWidget* Form1::BuildParametersPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  Frame4 = new QGroupBox(QStringLiteral("Курс рабочего старта"), page);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* courses = new QHBoxLayout(Frame4);
  for (int i = 0; i <= 1; ++i) {
    OptionKurs(i) = new QRadioButton(Frame4);
    OptionKurs(i)->setObjectName(Indexed("OptionKurs", i));
    courses->addWidget(OptionKurs(i));
  }
  OptionKurs(0)->setChecked(true);  // end 1 in use as designed
  grid->addWidget(Frame4, 0, 0);

  Frame5 = new QGroupBox(QStringLiteral("Время суток"), page);
  Frame5->setObjectName(QStringLiteral("Frame5"));
  auto* tod = new QVBoxLayout(Frame5);
  lTOD = new QLabel(QStringLiteral("Время суток определено автоматически"), Frame5);
  lTOD->setObjectName(QStringLiteral("lTOD"));
  cbSumerki = new QCheckBox(QStringLiteral("Сумерки"), Frame5);
  cbSumerki->setObjectName(QStringLiteral("cbSumerki"));
  cbSumerki->setVisible(false);
  cbYarkiyDen = new QCheckBox(QStringLiteral("Яркий день"), Frame5);
  cbYarkiyDen->setObjectName(QStringLiteral("cbYarkiyDen"));
  cbYarkiyDen->setVisible(false);
  ComboOgni = new QComboBox(Frame5);
  ComboOgni->setObjectName(QStringLiteral("ComboOgni"));
  ComboOgni->addItems(OldLightsItems());
  ComboOgni->setCurrentIndex(-1);  // no item chosen until start-up chooses one
  ComboOgniNew = new QComboBox(Frame5);
  ComboOgniNew->setObjectName(QStringLiteral("ComboOgniNew"));
  ComboOgniNew->addItems(NewLightsItems());
  ComboOgniNew->setCurrentIndex(-1);
  ComboOgniNew->setVisible(false);
  tod->addWidget(lTOD);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(cbSumerki);
  boxes->addWidget(cbYarkiyDen);
  tod->addLayout(boxes);
  tod->addWidget(ComboOgni);
  tod->addWidget(ComboOgniNew);
  grid->addWidget(Frame5, 1, 0, 2, 1);

  frTOD = new QGroupBox(page);
  frTOD->setObjectName(QStringLiteral("frTOD"));
  auto* manual = new QVBoxLayout(frTOD);
  const QString dayNight[] = {QStringLiteral("День"), QStringLiteral("Сумерки"), QStringLiteral("Ночь")};
  for (int i = 0; i <= 2; ++i) {
    OptionDay_Night(i) = new QRadioButton(dayNight[i], frTOD);
    OptionDay_Night(i)->setObjectName(Indexed("OptionDay_Night", i));
    manual->addWidget(OptionDay_Night(i));
  }
  OptionDay_Night(0)->setChecked(true);
  OptionDay_Night(2)->setEnabled(false);
  grid->addWidget(frTOD, 0, 1, 2, 1);

  frTODNew = new QGroupBox(page);
  frTODNew->setObjectName(QStringLiteral("frTODNew"));
  auto* manualNew = new QVBoxLayout(frTODNew);
  const QString dayNightNew[] = {QStringLiteral("День"), QStringLiteral("Сумерки"), QStringLiteral("Ночь"),
                                 QStringLiteral("Яркий день")};
  for (int i = 0; i <= 3; ++i) {
    OptionDay_Nightnew(i) = new QRadioButton(dayNightNew[i], frTODNew);
    OptionDay_Nightnew(i)->setObjectName(Indexed("OptionDay_Nightnew", i));
    manualNew->addWidget(OptionDay_Nightnew(i));
  }
  OptionDay_Nightnew(0)->setChecked(true);
  OptionDay_Nightnew(2)->setEnabled(false);
  frTODNew->setVisible(false);
  grid->addWidget(frTODNew, 0, 2, 2, 1);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(3, 1);
  return page;
}

QWidget* Form1::BuildOtherTelegramsPage() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  VidTelegr = new QComboBox(page);
  VidTelegr->setObjectName(QStringLiteral("VidTelegr"));
  // The kinds are added at start (DispatchMode above 1) with none chosen:
  // start-up chooses the first once everything its handler reads is ready.
  // Without a placeholder the combo box would choose the first item by
  // itself as soon as it is added, and run the handler too early.
  VidTelegr->setPlaceholderText(QStringLiteral(" "));
  EditSvodka = new QPlainTextEdit(page);
  EditSvodka->setObjectName(QStringLiteral("EditSvodka"));
  SendSvodka = new QPushButton(page);
  SendSvodka->setObjectName(QStringLiteral("SendSvodka"));
  SendSvodka->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  col->addWidget(VidTelegr);
  col->addWidget(EditSvodka, 1);
  col->addWidget(SendSvodka, 0, Qt::AlignLeft);
  return page;
}

QWidget* Form1::BuildSynopPage() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  SSTab3 = new QTabWidget(page);
  SSTab3->setObjectName(QStringLiteral("SSTab3"));
  auto* synop = new QWidget;
  auto* synopCol = new QVBoxLayout(synop);
  LabelSROK(2) = new QLabel(QStringLiteral("Текст сообщения SYNOP"), synop);
  LabelSROK(2)->setObjectName(Indexed("LabelSROK", 2));
  TextSynop = new QPlainTextEdit(synop);
  TextSynop->setObjectName(QStringLiteral("TextSynop"));
  LTimeSYNOP = new QLabel(synop);
  LTimeSYNOP->setObjectName(QStringLiteral("LTimeSYNOP"));
  GenSynop = new QPushButton(QStringLiteral("SYNOP"), synop);
  GenSynop->setObjectName(QStringLiteral("GenSynop"));
  GenSynop->setToolTip(QStringLiteral("Сформировать сообщение по текущим данным"));
  auto* synopHead = new QHBoxLayout;
  synopHead->addWidget(LabelSROK(2), 1);
  synopHead->addWidget(GenSynop);
  synopCol->addLayout(synopHead);
  synopCol->addWidget(TextSynop, 1);
  synopCol->addLayout(SynopSendRow(*this, synop));
  // The values of the SYNOP: indices 0, 2, 1, 3, 4, 5, 6 down the left
  // column, 7 .. 13 down the right one, each beside its caption.
  Frame7 = new QGroupBox(QStringLiteral("Значения метеовеличин, по которым сформирован SYNOP"), synop);
  Frame7->setObjectName(QStringLiteral("Frame7"));
  auto* values = new QGridLayout(Frame7);
  const QString kSynopCaptions[] = {
      QStringLiteral("Т°воздуха(°С )"),  QStringLiteral("Min Т° за ночь"),   QStringLiteral("Т°росы (°С)"),
      QStringLiteral("Max Т° за день"),  QStringLiteral("Р атмосф. (гПа)"),  QStringLiteral("Р 3ч.назад (гПа)"),
      QStringLiteral("Р привед. (гПа)"), QStringLiteral("V ветра (м/с)"),    QStringLiteral("F ветра (град)"),
      QStringLiteral("Дальн.видим.(м)"), QStringLiteral("Высота обл.(м)"),   QStringLiteral("Колич.облаков"),
      QStringLiteral("Осадки за 12 ч"),  QStringLiteral("Осадки за 6 ч")};
  const int kLeftOrder[] = {0, 2, 1, 3, 4, 5, 6};
  for (int i = 0; i <= 13; ++i) {
    L_Synop(i) = new QLabel(QStringLiteral("----"), Frame7);
    L_Synop(i)->setObjectName(Indexed("L_Synop", i));
    int row = i - 7;
    int column = 2;
    if (i < 7) {
      column = 0;
      for (int r = 0; r < 7; ++r) {
        if (kLeftOrder[r] == i) row = r;
      }
    }
    values->addWidget(new QLabel(kSynopCaptions[i], Frame7), row, column);
    values->addWidget(L_Synop(i), row, column + 1);
  }
  synopCol->addWidget(Frame7);
  SSTab3->addTab(synop, QStringLiteral("SYNOP"));

  auto* soil = new QWidget;
  auto* soilCol = new QVBoxLayout(soil);
  Frame13 = new QGroupBox(soil);
  Frame13->setObjectName(QStringLiteral("Frame13"));
  auto* grid = new QGridLayout(Frame13);
  const QString kSoilTitles[] = {QStringLiteral("min "), QStringLiteral("Tg0"),   QStringLiteral("Ta2"),
                                 QStringLiteral("Tg5"),  QStringLiteral("Tg10"),  QStringLiteral("Tg15"),
                                 QStringLiteral("Tg20"), QStringLiteral("Tg020"), QStringLiteral("Tg040"),
                                 QStringLiteral("Tg080"), QStringLiteral("Tg120"), QStringLiteral("Tg160"),
                                 QStringLiteral("Tg240"), QStringLiteral("Tg320"), QStringLiteral("max")};
  auto box = [&](const QString& name) {
    auto* e = new QLineEdit(QStringLiteral("---"), Frame13);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setMaximumWidth(80);
    return e;
  };
  for (int i = 0; i <= 14; ++i) {
    Label5(i) = new QLabel(kSoilTitles[i], Frame13);
    Label5(i)->setObjectName(Indexed("Label5", i));
  }
  grid->addWidget(Label5(0), 0, 2);
  grid->addWidget(Label5(14), 0, 3);
  for (int i = 1; i <= 13; ++i) {
    PochDatch(i) = box(Indexed("PochDatch", i));
    grid->addWidget(Label5(i), i, 0);
    grid->addWidget(PochDatch(i), i, 1);
  }
  PochDatchMin = box(QStringLiteral("PochDatchMin"));
  PochDatchMax = box(QStringLiteral("PochDatchMax"));
  PochDatchMin2cm = box(QStringLiteral("PochDatchMin2cm"));
  grid->addWidget(PochDatchMin, 1, 2);
  grid->addWidget(PochDatchMax, 1, 3);
  grid->addWidget(PochDatchMin2cm, 2, 2);
  grid->setColumnStretch(4, 1);
  soilCol->addWidget(Frame13);
  Command6 = new QPushButton(QStringLiteral("Запрос"), soil);
  Command6->setObjectName(QStringLiteral("Command6"));
  soilCol->addWidget(Command6, 0, Qt::AlignLeft);
  soilCol->addStretch(1);
  SSTab3->addTab(soil, QStringLiteral("Датчики почвы"));
  col->addWidget(SSTab3);
  return page;
}

QWidget* Form1::BuildTablePage() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  TablePage = new DataTablePage(station_, page);
  lData = TablePage->lData;
  row->addWidget(TablePage, 1);
  auto* limit = new QVBoxLayout;
  Text1 = new QLineEdit(QStringLiteral("250"), page);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command9 = new QPushButton(QStringLiteral("Установить MinMDV"), page);
  Command9->setObjectName(QStringLiteral("Command9"));
  limit->addWidget(Text1);
  limit->addWidget(Command9);
  limit->addStretch(1);
  row->addLayout(limit);
  return page;
}

QWidget* Form1::BuildCloudChartPage() {
  CloudChart = new CloudChartPage(station_);
  ViborIzm = CloudChart->ViborIzm;
  for (int i = 0; i <= 2; ++i) OptViborIzm(i) = CloudChart->OptViborIzm(i);
  return CloudChart;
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
  Paint(LabelMSG, zv::ColourFromBgr(0x4000), QColor(0, 0, 0));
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
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  CBlingvo->OnDropDown = [this] { CBlingvo_DropDown(); };
  CBlingvo->OnLostFocus = [this] { CBlingvo_LostFocus(); };
  connect(CBlingvo, &QComboBox::currentIndexChanged, this, [this] { CBlingvo_Click(); });
  dayPages_->ConnectHandlers();
  ConnectTrendBoxes(*this);
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int shown) {
    const int previous = shownTab_;
    shownTab_ = shown;
    SSTab1_Click(previous);
  });
  for (int i = 0; i <= 1; ++i) {
    connect(OptionKurs(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptionKurs_Click(i);
    });
  }
  for (int i = 0; i <= 2; ++i) {
    connect(OptionDay_Night(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptionDay_Night_Click(i);
    });
  }
  for (int i = 0; i <= 3; ++i) {
    connect(OptionDay_Nightnew(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptionDay_Nightnew_Click(i);
    });
  }
  connect(ComboOgni, &QComboBox::currentIndexChanged, this, [this] { ComboOgni_Click(); });
  connect(ComboOgniNew, &QComboBox::currentIndexChanged, this, [this] { ComboOgniNew_Click(); });
  connect(cbSumerki, &QCheckBox::toggled, this, [this] { cbSumerki_Click(); });
  connect(cbYarkiyDen, &QCheckBox::toggled, this, [this] { cbYarkiyDen_Click(); });
  connect(VidTelegr, &QComboBox::currentIndexChanged, this, [this] { VidTelegr_Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
  connect(TimerMRLTel, &QTimer::timeout, this, [this] { TimerMRLTel_Timer(); });
  connect(Svodka_Timer, &QTimer::timeout, this, [this] { Svodka_Timer_Timer(); });
  ConnectOtherTelegrams(station_, *this);
  ConnectAdditionalInfoBoxes(station_, *this);
  connect(PochvaDatchTimer, &QTimer::timeout, this, [this] { PochvaDatchTimer_Timer(); });
  connect(TimerBlink, &QTimer::timeout, this, [this] { TimerBlink_Timer(); });
  connect(TimerBlink2, &QTimer::timeout, this, [this] { TimerBlink2_Timer(); });
  for (int i = 0; i <= 1; ++i) OnClick(L_ITV(i), [this, i] { L_ITV_Click(i); });
  OnClick(L_BAR, [this] { L_BAR_Click(); });
  for (int i = 0; i <= 13; ++i) OnClick(L_Synop(i), [this, i] { L_Synop_Click(i); });
  ConnectValuePanel();
}

void Form1::SetBackStyle(QLabel* label, int style) { label->setAutoFillBackground(style != 0); }

int Form1::BackStyle(const QLabel* label) { return label->autoFillBackground() ? 1 : 0; }

// ---- Event handlers ----

void Form1::Form_Load() { FillLayoutList(station_, *this); }

void Form1::Form_KeyDown(int keyCode, int shift) { MainWindowKeyDown(station_, *this, keyCode, shift); }

void Form1::Form_KeyUp(int keyCode, int shift) { MainWindowKeyUp(station_, *this, keyCode, shift); }

void Form1::CBlingvo_DropDown() { FillLayoutList(station_, *this); }

void Form1::CBlingvo_Click() { LayoutListClicked(station_, *this); }

void Form1::CBlingvo_LostFocus() { station_.Keyboard.KeyboardLayoutChosen = false; }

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

void Form1::CommandExit_Click() {
  if (OnExitCommand) OnExitCommand();
}

void Form1::CommClsMsg_Click() { station_.Services.ClearStatusLine(); }

void Form1::Command6_Click() {
  OprosPochvaDatchAll(station_);
  PochvaDatchTimer->start();
  Command6->setEnabled(false);
  PaintSoilPage(station_, *this);
}

void Form1::Command9_Click() { station_.Settings.MinMor = MinMorFromText(Text1->text()); }

void Form1::SSTab1_Click(int previousTab) {
  const int shown = SSTab1->currentIndex();
  if (shown == previousTab) return;
  if (shown == kPageTable) TablePage->ShowCurrentHour();
  if (shown == kPageGraphs) GraphPage->ShowPointCaptions(station_.Settings.RunwayCourse);
  if (shown == kPageCloudChart) ShowCloudStatCaptions(station_, *this);
  if (shown == kPageDayTables) dayPages_->ShowHourlyValues();
  if (shown == kPageJournal) dayPages_->ShowJournal();
}

void Form1::OptionKurs_Click(int index) { RunwayEndChosen(station_, *this, index); }

void Form1::ComboOgni_Click() { LightsListClicked(station_, *this, true); }

void Form1::ComboOgniNew_Click() { LightsListClicked(station_, *this, false); }

void Form1::cbSumerki_Click() { ForcingBoxClicked(station_, *this, ForcingBox::Twilight); }

void Form1::cbYarkiyDen_Click() { ForcingBoxClicked(station_, *this, ForcingBox::BrightDay); }

void Form1::OptionDay_Night_Click(int index) { ManualTimeOfDayClicked(station_, *this, index, true); }

void Form1::OptionDay_Nightnew_Click(int index) { ManualTimeOfDayClicked(station_, *this, index, false); }

void Form1::VidTelegr_Click() { OtherTelegramKindChosen(station_, *this); }

void Form1::Timer1_Timer() {
  if (OnMainCycleTick) OnMainCycleTick();
}

void Form1::PochvaDatchTimer_Timer() {
  // The soil poll round is over: the request can be made again.
  PochvaDatchTimer->stop();
  Command6->setEnabled(true);
}

void Form1::L_Synop_Click(int index) {
  if (index != 12 && index != 13) return;
  Form6 dialog(station_, this);
  dialog.exec();
}

void Form1::TimerBlink_Timer() { BlinkQfe(station_, *this); }

void Form1::TimerBlink2_Timer() { BlinkQnh(station_, *this); }

void Form1::Timer3_Timer() { CloudChart->Timer3_Timer(); }

void Form1::Svodka_Timer_Timer() { station_.Hooks.CallSvodkaTimerTick(); }

void Form1::TimerMRLTel_Timer() { RadarTimerTick(station_, *this); }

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

void Form1::ShowModalWindow(QDialog& dialog) {
  if (ModalWindowHook) {
    ModalWindowHook(dialog);
  } else {
    dialog.exec();
  }
}

}  // namespace ostrel
