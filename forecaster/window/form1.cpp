/*
 * Builds and drives the forecaster's main window. The constructor lays out the two wind frames,
 * the values between them, the clock, the exit buttons and the three tabs, and connects the
 * buttons. Paint copies a MainDisplay into the widgets, and after the first call it touches only
 * what differs from the last painted state. The click handlers call the model functions
 * (PressTrendButton, the journal and additional-info views, printing) and show the texts or
 * notices they return. Every notice goes through Dialogs(), which falls back to a sink that drops
 * it.
 */
#include "forecaster/window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/window/kalendar.h"
#include "common/window/screen_labels.h"
#include "common/window/winder.h"
#include "forecaster/model/forecaster_dialogs.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/journal_views.h"
#include "forecaster/model/journal_print.h"
#include "forecaster/model/trend_reply.h"
#include "forecaster/window/graph_panel.h"
#include "forecaster/window/journal_printer.h"
#include "platform/palette.h"

namespace prenta {

namespace {

// Fore colours of the value labels; kTitleColour is the grey of every title the constructor's
// title lambda makes.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kTitleColour(192, 192, 192);

// The widest caption each value shows, in the forms the observer's window
// writes them (its own window is laid out for the same samples) with the
// units this window adds: the room each value keeps, whatever it shows.
const QString kWidestDirection = QStringLiteral("-1000");  // VRB without a mean direction
const QString kWidestSectorEdge = QStringLiteral("360°");
const QString kWidestSpeed = QStringLiteral("99.9 м/с");
const QString kWidestCrosswind = QStringLiteral("99.9 м/c Справа");
const QString kWidestAlongWind = QStringLiteral("-99.9 м/c");
const QString kWidestPressure = QStringLiteral("1049.9 гПа (787.5 мм)");
const QString kWidestCloudBase = QStringLiteral(">7500");
const QString kWidestMor = QStringLiteral(">10000");
const QString kWidestRvr = QStringLiteral("BLW 200");
const QString kWidestCloudGroup = QStringLiteral(" 7500  OVCTCU");
const QString kWidestWeather = QStringLiteral("+TSRAGS VCSH FZFG ");  // the caption's 18 characters
const QString kWidestRunwayState = QStringLiteral("R12L/CLRD95");
const QString kWidestTemperature = QStringLiteral("-35.5°");
const QString kWidestHumidity = QStringLiteral("100%");

// Notices of a window without dialogs (tests that do not look at them).
class NoDialogs : public ForecasterDialogs {
 public:
  // Drops every notice, so a window given no dialogs still has something to call.
  void ShowMessage(const QString&) override {}
};

using zv::ArialBold;
using zv::KeepRoomFor;
using zv::MakeLabel;
using zv::SetBack;

// The back colour of a text box.
void SetBoxBack(QPlainTextEdit* box, const QColor& colour) {
  QPalette palette = box->palette();
  // Base is the role of the text area's background, so this colours where the text sits.
  palette.setColor(QPalette::Base, colour);
  box->setPalette(palette);
}

QPlainTextEdit* MakeBox(QWidget* parent, const QString& name, double points) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  // Every box starts read-only; Paint opens only TextTrendMetrep, and only while MetrepEditable
  // holds.
  box->setReadOnly(true);
  box->setFont(ArialBold(points));
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return box;
}

void SetBoxText(QPlainTextEdit* box, const QString& text) {
  const QString shown = BoxText(text);
  // setPlainText runs only when the text differs, so a box that is repainted with the same text
  // keeps its view.
  if (box->toPlainText() != shown) box->setPlainText(shown);
}

}  // namespace

QString BoxText(const QString& text) {
  QString out;
  out.reserve(text.size());
  // "\r\n" becomes "\n" and a lone "\r" is dropped: "A\r\nB\rC" gives "A\nBC".
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
        out += QLatin1Char('\n');
        ++i;
      }
      continue;
    }
    out += c;
  }
  return out;
}

Form1::Form1(ForecasterWorkstation& workstation, QWidget* parent) : QMainWindow(parent), workstation_(workstation) {
  setWindowTitle(QStringLiteral("PRENTA"));
  // The window has no system frame, so it is closed and minimised only through Command1 and
  // Command2.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFont(ArialBold(10));
  resize(1280, 1000);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1"));
  SetBack(central, zv::ColourFromBgr(kValueAreaBackColor));
  setCentralWidget(central);

  const QFont titleFont = ArialBold(11);
  const QFont valueFont = ArialBold(16);
  const auto title = [&](QWidget* p, const QString& text) {
    // Every title gets the object name "LabZ", so a title cannot be found by name.
    return MakeLabel(p, QStringLiteral("LabZ"), text, kTitleColour, titleFont);
  };
  const auto value = [&](QWidget* p, int i, const QColor& colour, const QString& widest) {
    QLabel* label = MakeLabel(p, QStringLiteral("Lisva_%1").arg(i), {}, colour, valueFont);
    // The label keeps room for its widest caption, so the layout does not move when the value
    // changes. An empty `widest`, as for label 19, reserves nothing.
    KeepRoomFor(label, widest);
    // Each label is also stored in Lisva under its number, which is where Paint writes it and
    // where the numbers used when reading values back point.
    Lisva[static_cast<std::size_t>(i)] = label;
    return label;
  };

  // ---- The wind frames ----
  const auto windFrame = [&](const QString& name, int dir, int mean, int max, int from, int to, int cross,
                             int along, int qfe, const QString& twoMin, QLabel*& caption, QLabel*& dire,
                             const QString& direName) {
    auto* frame = new QFrame(central);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(frame);
    caption = MakeLabel(frame, name + QStringLiteral("Caption"), {}, kYellow, titleFont);
    dire = MakeLabel(frame, direName, {}, kYellow, ArialBold(20));
    auto* rose = new zv::Winder(frame);
    // Only "Frame1" gives "Winder1"; any other name gives "Winder2".
    rose->setObjectName(name == u"Frame1" ? QStringLiteral("Winder1") : QStringLiteral("Winder2"));
    // Small enough that both frames and the values between them keep their
    // widest captions within a screen 1280 wide; the rose grows with the room.
    rose->setMinimumSize(120, 120);
    rose->SetWColor(zv::ColourFromBgr(kWedgeColor));
    rose->SetWLColor(zv::ColourFromBgr(kSectorArcColor));
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(dire, 0, 2, Qt::AlignRight);
    // The rose spans rows 1 to 6 of column 0, beside the value titles and values.
    grid->addWidget(rose, 1, 0, 6, 1);
    grid->addWidget(title(frame, twoMin), 1, 1);
    grid->addWidget(value(frame, dir, kWhite, kWidestDirection), 2, 1);
    grid->addWidget(value(frame, mean, kWhite, kWidestSpeed), 2, 2);
    grid->addWidget(title(frame, QStringLiteral("Максим.")), 3, 1);
    grid->addWidget(value(frame, max, kWhite, kWidestSpeed), 3, 2);
    grid->addWidget(title(frame, QStringLiteral("Сектор")), 4, 1);
    auto* sector = new QWidget(frame);
    auto* sectorRow = new QHBoxLayout(sector);
    sectorRow->setContentsMargins(0, 0, 0, 0);
    sectorRow->addWidget(value(sector, from, kWhite, kWidestSectorEdge));
    sectorRow->addWidget(value(sector, to, kWhite, kWidestSectorEdge));
    grid->addWidget(sector, 4, 2);
    grid->addWidget(title(frame, QStringLiteral("Макс. бок.")), 5, 1);
    grid->addWidget(value(frame, cross, kWhite, kWidestCrosswind), 5, 2);
    grid->addWidget(title(frame, QStringLiteral("Макс. прод.")), 6, 1);
    grid->addWidget(value(frame, along, kWhite, kWidestAlongWind), 6, 2);
    // The QFE, the widest caption of the frame, across it under the rose.
    grid->addWidget(title(frame, QStringLiteral("QFE")), 7, 0, Qt::AlignRight);
    grid->addWidget(value(frame, qfe, kWhite, kWidestPressure), 7, 1, 1, 2);
    // Column 0, the rose's, takes two shares of spare width and column 2 one, so the rose grows
    // first.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 1);
    return std::pair{frame, rose};
  };
  // Frame1's numbers: direction 4, mean 5, maximum 6, sector 1 to 2, crosswind 8, along-wind 0 and
  // QFE 32. ValuesFromCaptions reads these same numbers as the first wind values and QfeHpa1.
  std::tie(Frame1, Winder1) = windFrame(QStringLiteral("Frame1"), 4, 5, 6, 1, 2, 8, 0, 32, QStringLiteral("2мин"),
                                        Frame1Caption, Dire1, QStringLiteral("Dire1"));
  // Frame2's numbers: direction 13, mean 14, maximum 15, sector 10 to 11, crosswind 17, along-wind
  // 3 and QFE 39, which are read back as the second wind values.
  std::tie(Frame2, Winder2) = windFrame(QStringLiteral("Frame2"), 13, 14, 15, 10, 11, 17, 3, 39,
                                        QStringLiteral("2 мин"), Frame2Caption, Dire2, QStringLiteral("Dire2"));

  // ---- The values between the frames ----
  auto* middle = new QFrame(central);
  middle->setObjectName(QStringLiteral("Values"));
  middle->setFrameShape(QFrame::Box);
  auto* m = new QGridLayout(middle);
  // Each row's last widget takes row++, so the next title starts a new row.
  int row = 0;
  m->addWidget(title(middle, QStringLiteral("ВНГО")), row, 0);
  // Labels 18 and 21 are the two cloud bases that ValuesFromCaptions reads back; label 19 between
  // them is not read back.
  m->addWidget(value(middle, 18, kYellow, kWidestCloudBase), row, 1);
  m->addWidget(value(middle, 19, kYellow, QString()), row, 2);
  m->addWidget(value(middle, 21, kYellow, kWidestCloudBase), row++, 3);
  m->addWidget(title(middle, QStringLiteral("МДВ")), row, 0);
  // The middle column, label 26, is the one read back as MorMid. The RVR row below follows the
  // same pattern with label 27 as RvrMid.
  m->addWidget(value(middle, 24, kCyan, kWidestMor), row, 1);
  m->addWidget(value(middle, 26, kCyan, kWidestMor), row, 2);
  m->addWidget(value(middle, 28, kCyan, kWidestMor), row++, 3);
  m->addWidget(title(middle, QStringLiteral("RVR")), row, 0);
  m->addWidget(value(middle, 25, kYellow, kWidestRvr), row, 1);
  m->addWidget(value(middle, 27, kYellow, kWidestRvr), row, 2);
  m->addWidget(value(middle, 29, kYellow, kWidestRvr), row++, 3);
  m->addWidget(title(middle, QStringLiteral("Колич-во и вид облаков")), row++, 0, 1, 4);
  // "Cлой" with a Latin C, as the window has always had it.
  const QString layer = QLatin1String("C") + QStringLiteral("лой ");
  // Three layer rows. Only L_KNGO[0], the first cloud group, is the caption ShownCaptions names as
  // CloudMain.
  for (int i = 0; i < 3; ++i) {
    m->addWidget(title(middle, layer + QString::number(i + 1)), row, 0);
    L_KNGO[static_cast<std::size_t>(i)] =
        MakeLabel(middle, QStringLiteral("L_KNGO_%1").arg(i), {}, kWhite, valueFont);
    KeepRoomFor(L_KNGO[static_cast<std::size_t>(i)], kWidestCloudGroup);
    m->addWidget(L_KNGO[static_cast<std::size_t>(i)], row++, 1, 1, 3);
  }
  m->addWidget(title(middle, QStringLiteral("Явления погоды")), row, 0);
  CABOK = MakeLabel(middle, QStringLiteral("CABOK"), {}, kWhite, valueFont);
  KeepRoomFor(CABOK, kWidestWeather);
  m->addWidget(CABOK, row++, 1, 1, 3);
  m->addWidget(title(middle, QStringLiteral("Состояние ВПП")), row, 0);
  // Label 38, the runway state, has no field in the minute record.
  m->addWidget(value(middle, 38, kWhite, kWidestRunwayState), row++, 1, 1, 3);
  m->addWidget(title(middle, QStringLiteral("Твозд")), row, 0);
  // Label 34 is read back as AirTemp; label 35 beside it has no field in the record.
  m->addWidget(value(middle, 34, kWhite, kWidestTemperature), row, 1);
  m->addWidget(title(middle, QStringLiteral("Тросы")), row, 2);
  m->addWidget(value(middle, 35, kWhite, kWidestTemperature), row++, 3);
  m->addWidget(title(middle, QStringLiteral("Влажн")), row, 0);
  m->addWidget(value(middle, 36, kWhite, kWidestHumidity), row++, 1);
  // LabZ24 is kept as a member so that Paint can recolour the QNH title from QnhTitleColor.
  LabZ24 = MakeLabel(middle, QStringLiteral("LabZ_24"), QStringLiteral("QNH"), kWhite, titleFont);
  m->addWidget(LabZ24, row, 0);
  // Label 30, the QNH, spans the row and is not read back into the minute record.
  m->addWidget(value(middle, 30, kWhite, kWidestPressure), row++, 1, 1, 3);

  auto* clock = new QWidget(central);
  auto* clockRow = new QHBoxLayout(clock);
  DaTime = MakeLabel(clock, QStringLiteral("DaTime"), {}, kWhite, ArialBold(14));
  // A stretch on each side keeps DaTime centred over the full width.
  clockRow->addStretch(1);
  clockRow->addWidget(DaTime);
  clockRow->addStretch(1);

  // ---- The tab control ----
  SSTab1 = new QTabWidget(central);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // Each tab gets its own status label, three in all. Paint writes the same text and colour to
  // every one, so the status shows whichever tab is in front.
  const auto statusLine = [&](QWidget* p, int i) {
    // Every status line starts with kNoLinkText until Paint first sets LabelMSG.
    QLabel* label = MakeLabel(p, QStringLiteral("LabelMSG_%1").arg(i), QString::fromUtf8(kNoLinkText),
                              QColor(0, 0, 0), ArialBold(11));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    // A long notice (faults of the day's files) takes a second line rather
    // than widening the window past its screen.
    label->setWordWrap(true);
    LabelMSG[static_cast<std::size_t>(i)] = label;
    return label;
  };

  // "Телеграммы".
  auto* reports = new QWidget(SSTab1);
  auto* rg = new QGridLayout(reports);
  LabelTimeMetar = MakeLabel(reports, QStringLiteral("LabelTimeMetar"), {}, QColor(0, 0, 0), titleFont);
  // Mentar and Metrep are read-only boxes for the received telegrams; Paint fills them through
  // SetBoxText.
  Mentar = MakeBox(reports, QStringLiteral("Mentar"), 11.25);
  LabelTimeMetrep = MakeLabel(reports, QStringLiteral("LabelTimeMetrep"), {}, QColor(0, 0, 0), titleFont);
  Metrep = MakeBox(reports, QStringLiteral("Metrep"), 11.25);
  SSTab2 = new QTabWidget(reports);
  SSTab2->setObjectName(QStringLiteral("SSTab2"));
  auto* trend = new QWidget(SSTab2);
  auto* tg = new QGridLayout(trend);
  LabelTimeTrend = MakeLabel(trend, QStringLiteral("LabelTimeTrend"), {}, QColor(0, 0, 0), titleFont);
  TextTrend = MakeBox(trend, QStringLiteral("TextTrend"), 11.25);
  LabelTimeTrendMetrep = MakeLabel(trend, QStringLiteral("LabelTimeTrendMetrep"), {}, QColor(0, 0, 0), titleFont);
  // The titles "... уточнен и отослан ... в HH.NN" wrap rather than widen
  // the TREND column.
  for (QLabel* title : {LabelTimeTrend, LabelTimeTrendMetrep}) title->setWordWrap(true);
  TextTrendMetrep = MakeBox(trend, QStringLiteral("TextTrendMetrep"), 11.25);
  CommPeredTREND = new QToolButton(trend);
  CommPeredTREND->setObjectName(QStringLiteral("CommPeredTREND"));
  CommPeredTREND->setToolTip(QStringLiteral("Передать TREND"));
  CommPeredTREND->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  CommPeredTREND->setFixedSize(33, 33);
  tg->addWidget(LabelTimeTrend, 0, 0);
  tg->addWidget(TextTrend, 1, 0);
  tg->addWidget(CommPeredTREND, 1, 1, Qt::AlignTop);
  tg->addWidget(LabelTimeTrendMetrep, 2, 0);
  tg->addWidget(TextTrendMetrep, 3, 0);
  PlaceTrendLaunchers(tg, rg);
  auto* info = new QWidget(SSTab2);
  auto* ig = new QVBoxLayout(info);
  LabelTimeSoob = MakeLabel(info, QStringLiteral("LabelTimeSoob"), {}, QColor(0, 0, 0), titleFont);
  Messa = MakeBox(info, QStringLiteral("Messa"), 11.25);
  ig->addWidget(LabelTimeSoob);
  ig->addWidget(Messa);
  SSTab2->addTab(trend, QStringLiteral("       Тренд       "));
  SSTab2->addTab(info, QStringLiteral("  Дополнительная информация  "));
  GraphArea = new QWidget(reports);
  GraphArea->setObjectName(QStringLiteral("GraphArea"));
  {
    // The lambdas capture `this` and read the workstation at every call, so the graph sees the
    // current tick time, clock and settings.
    GraphPanel::Sources sources;
    sources.Graph = &workstation_.Graph;
    sources.Archives = &workstation_.Archives;
    sources.Folders = workstation_.Folders;
    sources.PrimaryCourse = [this] { return int{workstation_.Settings.PrimaryCourse}; };
    sources.LastTick = [this] { return workstation_.LastTickTime; };
    sources.Now = [this] { return workstation_.Clock.Now(); };
    // Graph notices go through Dialogs(), so they too are dropped when the window has no dialogs.
    sources.Notice = [this](const QString& text) { Dialogs().ShowMessage(text); };
    sources.ChooseDate = [this] { return ChooseDate(); };
    Graph = new GraphPanel(std::move(sources), GraphArea);
    auto* gl = new QVBoxLayout(GraphArea);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(Graph);
  }
  rg->addWidget(LabelTimeMetar, 0, 0);
  rg->addWidget(Mentar, 1, 0);
  rg->addWidget(LabelTimeMetrep, 2, 0);
  rg->addWidget(Metrep, 3, 0);
  // The inner tab widget SSTab2 spans the four rows of the telegram column beside it, and the
  // graph does the same in column 2.
  rg->addWidget(SSTab2, 0, 1, 4, 1);
  rg->addWidget(GraphArea, 0, 2, 4, 1);
  rg->addWidget(statusLine(reports, 0), 4, 0, 1, 3);
  // Spare width is shared 3:3:2 between telegrams, TREND and graph.
  rg->setColumnStretch(0, 3);
  rg->setColumnStretch(1, 3);
  rg->setColumnStretch(2, 2);
  SSTab1->addTab(reports, QStringLiteral("Телеграммы"));

  // "Журнал".
  auto* journal = new QWidget(SSTab1);
  auto* jg = new QGridLayout(journal);
  Label_Arx = MakeLabel(journal, QStringLiteral("Label_Arx"), {}, QColor(0, 0, 0), titleFont);
  TextArx = MakeBox(journal, QStringLiteral("TextArx"), 10);
  // The filter catches the main keyboard's "7" in TextArx; see eventFilter.
  TextArx->installEventFilter(this);
  auto* filters = new QWidget(journal);
  auto* fl = new QVBoxLayout(filters);
  Option1[0] = new QRadioButton(QStringLiteral("Принятые телеграммы"), filters);
  Option1[1] = new QRadioButton(QStringLiteral("Все записи"), filters);
  // Option1[0] checked means only received telegrams. Its state is passed to every journal view
  // and to printing.
  Option1[0]->setChecked(true);
  auto* choice = new QFrame(filters);
  choice->setFrameShape(QFrame::Box);
  auto* cl = new QVBoxLayout(choice);
  OptionVib[0] = new QRadioButton(QStringLiteral("Все телеграммы"), choice);
  OptionVib[1] = new QRadioButton(QStringLiteral("Свои телеграммы"), choice);
  OptionVib[2] = new QRadioButton(QStringLiteral("По выбору"), choice);
  OptionVib[0]->setChecked(true);
  TextFiltr = new QLineEdit(choice);
  TextFiltr->setObjectName(QStringLiteral("TextFiltr"));
  Comm2_PereschTlg = new QToolButton(choice);
  Comm2_PereschTlg->setObjectName(QStringLiteral("Comm2_PereschTlg"));
  Comm2_PereschTlg->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  for (QRadioButton* o : OptionVib) cl->addWidget(o);
  cl->addWidget(TextFiltr);
  cl->addWidget(Comm2_PereschTlg);
  // The filter text and its refresh button appear only with "По выбору"; see OptionVib_Click.
  TextFiltr->hide();
  Comm2_PereschTlg->hide();
  Command3 = new QPushButton(QStringLiteral("Календарь"), filters);
  Command3->setObjectName(QStringLiteral("Command3"));
  fl->addWidget(Option1[0]);
  fl->addWidget(Option1[1]);
  fl->addWidget(choice);
  fl->addWidget(Command3);
  Comm_Print = new QPushButton(QStringLiteral("Печать"), filters);
  Comm_Print->setObjectName(QStringLiteral("Comm_Print"));
  fl->addWidget(Comm_Print);
  fl->addStretch(1);
  jg->addWidget(Label_Arx, 0, 0);
  jg->addWidget(TextArx, 1, 0);
  jg->addWidget(filters, 0, 1, 2, 1);
  jg->addWidget(statusLine(journal, 1), 2, 0, 1, 2);
  jg->setColumnStretch(0, 1);
  SSTab1->addTab(journal, QStringLiteral("Журнал"));

  // "Доп. инф.".
  auto* extra = new QWidget(SSTab1);
  auto* eg = new QGridLayout(extra);
  Label_DopInf = MakeLabel(extra, QStringLiteral("Label_DopInf"), {}, QColor(0, 0, 0), titleFont);
  DopInf_Viewer = MakeBox(extra, QStringLiteral("DopInf_Viewer"), 11.25);
  Command4 = new QPushButton(QStringLiteral("Календарь"), extra);
  Command4->setObjectName(QStringLiteral("Command4"));
  eg->addWidget(Label_DopInf, 0, 0);
  eg->addWidget(DopInf_Viewer, 1, 0);
  eg->addWidget(Command4, 1, 1, Qt::AlignTop);
  eg->addWidget(statusLine(extra, 2), 2, 0, 1, 2);
  eg->setColumnStretch(0, 1);
  SSTab1->addTab(extra, QStringLiteral("Доп. инф."));

  // "ВыXод" (a Latin X) and "_", level with the top of the tab control.
  auto* buttons = new QWidget(central);
  auto* bl = new QHBoxLayout(buttons);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->addStretch(1);
  Command2 = new QPushButton(QStringLiteral("_"), buttons);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command1 = new QPushButton(QStringLiteral("Вы") + QLatin1String("X") + QStringLiteral("од"), buttons);
  Command1->setObjectName(QStringLiteral("Command1"));
  for (QPushButton* b : {Command2, Command1}) {
    b->setFixedHeight(26);
    // NoFocus keeps the keyboard focus on the box in use when one of these buttons is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    bl->addWidget(b);
  }

  // Rows: clock, the frames with the values between them, the exit buttons, then the tabs. Only
  // the frame row and the tab row take spare height.
  auto* grid = new QGridLayout(central);
  grid->addWidget(clock, 0, 0, 1, 3);
  grid->addWidget(Frame1, 1, 0);
  grid->addWidget(middle, 1, 1);
  grid->addWidget(Frame2, 1, 2);
  grid->addWidget(buttons, 2, 0, 1, 3);
  grid->addWidget(SSTab1, 3, 0, 1, 3);
  grid->setRowStretch(1, 1);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 2);

  // With no OnExit set, the exit button does nothing.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (OnExit) OnExit();
  });
  connect(Command2, &QPushButton::clicked, this, &QWidget::showMinimized);
  connect(CommPeredTREND, &QToolButton::clicked, this, &Form1::CommPeredTREND_Click);
  for (QRadioButton* o : Option1) connect(o, &QRadioButton::clicked, this, &Form1::Option1_Click);
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each option reports its own position 0 to 2.
    connect(OptionVib[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptionVib_Click(i); });
  }
  // The refresh button redraws the journal just as the Option1 buttons do.
  connect(Comm2_PereschTlg, &QToolButton::clicked, this, &Form1::Option1_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(Comm_Print, &QPushButton::clicked, this, &Form1::Comm_Print_Click);
  // currentChanged passes the new tab's index: 0 for "Телеграммы", 1 for "Журнал" and 2 for "Доп.
  // инф.", in the order the tabs were added.
  connect(SSTab1, &QTabWidget::currentChanged, this, &Form1::SSTab1_Click);
}

ForecasterDialogs& Form1::Dialogs() {
  static NoDialogs none;
  // The fallback is one function-local static shared by every window that has no dialogs.
  return dialogs_ != nullptr ? *dialogs_ : none;
}

void Form1::Paint(const MainDisplay& s) {
  // No painted_ means nothing has been painted yet, so every widget is set; after that only fields
  // that differ from painted_ are touched.
  const MainDisplay* old = painted_ ? &*painted_ : nullptr;
  const auto text = [](QLabel* label, const QString& now, const QString* before) {
    // A null label is skipped, so a number with no widget does no harm.
    if (label != nullptr && (before == nullptr || *before != now)) label->setText(now);
  };
  const auto box = [](QPlainTextEdit* b, const QString& now, const QString* before) {
    if (before == nullptr || *before != now) SetBoxText(b, now);
  };
  for (int i = 0; i < MainDisplay::kLisvaCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    text(Lisva[k], s.Lisva[k], old ? &old->Lisva[k] : nullptr);
  }
  for (std::size_t i = 0; i < L_KNGO.size(); ++i) text(L_KNGO[i], s.L_KNGO[i], old ? &old->L_KNGO[i] : nullptr);
  text(CABOK, s.CABOK, old ? &old->CABOK : nullptr);
  text(DaTime, s.DaTime, old ? &old->DaTime : nullptr);
  // The text and visibility of the direction label are set together whenever either changes.
  if (old == nullptr || old->Dire1 != s.Dire1) {
    Dire1->setText(s.Dire1.Text);
    Dire1->setVisible(s.Dire1.Visible);
  }
  if (old == nullptr || old->Dire2 != s.Dire2) {
    Dire2->setText(s.Dire2.Text);
    Dire2->setVisible(s.Dire2.Visible);
  }
  if (old == nullptr || old->Frame1 != s.Frame1) {
    Frame1Caption->setText(s.Frame1.Caption);
    SetBack(Frame1, zv::ColourFromBgr(s.Frame1.BackColor));
  }
  if (old == nullptr || old->Frame2 != s.Frame2) {
    Frame2Caption->setText(s.Frame2.Caption);
    SetBack(Frame2, zv::ColourFromBgr(s.Frame2.BackColor));
  }
  if (old == nullptr || old->QnhTitleColor != s.QnhTitleColor) {
    QPalette palette = LabZ24->palette();
    palette.setColor(QPalette::WindowText, zv::ColourFromBgr(s.QnhTitleColor));
    LabZ24->setPalette(palette);
  }
  const std::array<zv::Winder*, 2> roses{Winder1, Winder2};
  for (std::size_t i = 0; i < roses.size(); ++i) {
    zv::Winder* rose = roses[i];
    const RoseView& now = s.Roses[i];
    const RoseView* before = old ? &old->Roses[i] : nullptr;
    // Each rose property is compared on its own, so an unchanged colour or strip direction is not
    // set again.
    if (before == nullptr || before->Visible != now.Visible) rose->setVisible(now.Visible);
    if (before == nullptr || before->BackColor != now.BackColor) rose->SetBackColor(zv::ColourFromBgr(now.BackColor));
    if (before == nullptr || before->WColor != now.WColor) rose->SetWColor(zv::ColourFromBgr(now.WColor));
    if (before == nullptr || before->WLColor != now.WLColor) rose->SetWLColor(zv::ColourFromBgr(now.WLColor));
    if (before == nullptr || before->StripDir != now.StripDir) rose->SetStripDir(now.StripDir);
    // SetWind takes all four values at once, so a change in any one of them sends the whole set.
    if (before == nullptr || before->WindDir != now.WindDir || before->WindMin != now.WindMin ||
        before->WindMax != now.WindMax || before->PoinDir != now.PoinDir) {
      rose->SetWind(now.WindDir, now.WindMin, now.WindMax, now.PoinDir);
    }
  }
  box(Mentar, s.Mentar, old ? &old->Mentar : nullptr);
  box(Metrep, s.Metrep, old ? &old->Metrep : nullptr);
  box(Messa, s.Messa, old ? &old->Messa : nullptr);
  if (old == nullptr || old->MessaVisible != s.MessaVisible) Messa->setVisible(s.MessaVisible);
  text(LabelTimeMetar, s.LabelTimeMetar, old ? &old->LabelTimeMetar : nullptr);
  text(LabelTimeMetrep, s.LabelTimeMetrep, old ? &old->LabelTimeMetrep : nullptr);
  text(LabelTimeSoob, s.LabelTimeSoob, old ? &old->LabelTimeSoob : nullptr);
  // Colour and text are written to all three status labels together, keeping the tabs alike.
  if (old == nullptr || old->LabelMSG != s.LabelMSG) {
    for (QLabel* label : LabelMSG) {
      SetBack(label, zv::ColourFromBgr(s.LabelMSG.BackColor));
      label->setText(s.LabelMSG.Text);
    }
  }
  const TrendBoxes& t = s.Trend;
  const TrendBoxes* was = old ? &old->Trend : nullptr;
  box(TextTrend, t.TextTrend, was ? &was->TextTrend : nullptr);
  box(TextTrendMetrep, t.TextTrendMetrep, was ? &was->TextTrendMetrep : nullptr);
  text(LabelTimeTrend, t.LabelTimeTrend, was ? &was->LabelTimeTrend : nullptr);
  text(LabelTimeTrendMetrep, t.LabelTimeTrendMetrep, was ? &was->LabelTimeTrendMetrep : nullptr);
  // Confirmed boxes turn light grey and others white. Yellow is set after that, so an editable MET
  // REPORT box shows yellow even over the confirmed grey.
  if (was == nullptr || was->Confirmed != t.Confirmed || was->MetrepEditable != t.MetrepEditable) {
    for (QPlainTextEdit* b : {TextTrend, TextTrendMetrep}) {
      SetBoxBack(b, t.Confirmed ? zv::ColourFromBgr(kLightGrey) : QColor(255, 255, 255));
    }
    if (t.MetrepEditable) SetBoxBack(TextTrendMetrep, kYellow);
    TextTrendMetrep->setReadOnly(!t.MetrepEditable);
  }
  // The state is kept only after every widget is set, so the next Paint compares against what is
  // really shown.
  painted_ = s;
}

// Paint follows the press because PressTrendButton changes Display.Trend. OnTrendPressed learns
// whether "RF;" was armed; a refused press still calls it, with false.
void Form1::CommPeredTREND_Click() {
  const TrendPress press = PressTrendButton(workstation_);
  if (!press.Notice.isEmpty()) Dialogs().ShowMessage(press.Notice);
  Paint(workstation_.Display);
  if (OnTrendPressed) OnTrendPressed(press.Armed);
}

void Form1::ShowTelegramJournal() {
  // The tab's title and text come from the model; only the "received telegrams" choice is passed
  // from the window.
  const JournalTab tab = prenta::ShowTelegramJournal(workstation_, Option1[0]->isChecked(), Dialogs());
  Label_Arx->setText(tab.LabelArx);
  SetBoxText(TextArx, tab.TextArx);
}

void Form1::Option1_Click() { ShowTelegramJournal(); }

void Form1::OptionVib_Click(int index) {
  // "Свои телеграммы" and "По выбору" filter nothing: they only show or
  // hide the filter box.
  TextFiltr->setVisible(index == 2);
  Comm2_PereschTlg->setVisible(index == 2);
  ShowTelegramJournal();
}

void Form1::TextArx_Key7() {
  // The link journal is shown only when ShowLinkJournal gives a tab; otherwise the view stays as
  // it is.
  if (const auto tab = ShowLinkJournal(workstation_, Dialogs())) {
    Label_Arx->setText(tab->LabelArx);
    SetBoxText(TextArx, tab->TextArx);
  }
}

std::optional<QDate> Form1::ChooseDate() {
  zv::Kalendar calendar(this);
  const QDate today = workstation_.Clock.Now().date();
  // The calendar opens at today's date by the workstation's clock.
  calendar.SetVals(today.day(), today.month(), today.year());
  calendar.exec();
  int day = 0;
  int month = 0;
  int year = 0;
  // GetVals false means no date was taken, and a date such as 31.02 is not a valid QDate; both
  // give nullopt.
  if (!calendar.GetVals(day, month, year)) return std::nullopt;
  const QDate chosen(year, month, day);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

void Form1::ShowJournalDay(const QDate& day) {
  // Unlike the link journal, a telegram journal day always replaces the tab's title and text.
  const JournalTab tab = ChooseJournalDay(workstation_, day, Option1[0]->isChecked(), Dialogs());
  Label_Arx->setText(tab.LabelArx);
  SetBoxText(TextArx, tab.TextArx);
}

void Form1::ShowAdditionalInfoDay(const QDate& day) {
  // The additional-info tab changes only when a tab is returned for the chosen day.
  if (const auto tab = ChooseAdditionalInfoDay(workstation_, day, Dialogs())) {
    Label_DopInf->setText(tab->LabelDopInf);
    SetBoxText(DopInf_Viewer, tab->Text);
  }
}

void Form1::Command3_Click() {
  if (const auto day = ChooseDate()) ShowJournalDay(*day);
}

void Form1::Command4_Click() {
  if (const auto day = ChooseDate()) ShowAdditionalInfoDay(*day);
}

void Form1::SSTab1_Click(int tab) {
  // The graph is drawn again each time the telegram tab comes to the front.
  if (tab == 0) {
    Graph->DrawGraph();
  } else if (tab == 1) {
    ShowTelegramJournal();
  } else if (tab == 2) {
    // The additional-info tab always opens on today's date by the workstation's clock.
    const AdditionalInfoTab info = ShowAdditionalInfo(workstation_, workstation_.Clock.Now().date());
    Label_DopInf->setText(info.LabelDopInf);
    SetBoxText(DopInf_Viewer, info.Text);
  }
}

void Form1::Comm_Print_Click() {
  // The printer as the system has it (or the tests' PDF file); none, or a
  // printer that fails, gives the notice.
  const bool toFile = !PrintFile.isEmpty();
  if (!toFile && DefaultPrinterName().isEmpty()) {
    Dialogs().ShowMessage(PrintFailedNotice());
    return;
  }
  QPrinter printer;
  if (toFile) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrintFile);
  }
  // The wait cursor is restored before any notice is shown, whether or not printing succeeded.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // What is printed is the journal file of the day last shown (JournalViewPath and
  // JournalViewDate), filtered by the received-telegrams choice.
  const bool printed = PrintJournalFile(printer, workstation_.Folders.FsPath(workstation_.Views.JournalViewPath),
                                        TelegramJournalTitle(workstation_.Views.JournalViewDate),
                                        Option1[0]->isChecked());
  QApplication::restoreOverrideCursor();
  if (!printed) Dialogs().ShowMessage(PrintFailedNotice());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // The key "7" of the main keyboard (not the numeric keypad's).
  if (watched == TextTrendMetrep->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    TextTrendMetrep_DblClick();
  }
  if (watched == TextArx && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_7 && !(key->modifiers() & Qt::KeypadModifier)) {
      TextArx_Key7();
      // True consumes the key, so the "7" is not handled by TextArx as well.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace prenta
