/*
 * Builds the main window's value panel from nested Qt layouts and keeps a pointer to each caption
 * in control arrays. Paint repaints those captions from the model by comparing each wanted state
 * with the last state it applied. The constructor builds the left runway-end panel, the points and
 * ten-minute boxes in a middle column, the right runway-end panel, then the meteo row and the
 * report-group row. Connect then wires the label gestures. Every painted* member starts at its
 * default value, so a model field still at its default leaves its control as built. A gesture
 * becomes a PanelRoute through RouteValuePanel, and OpenPanelWindow runs the window of that route
 * modally.
 */
#include "station/window/main_value_panel.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/window/winder.h"
#include "station/model/station.h"
#include "station/window/dialog_host.h"
#include "station/window/form2.h"
#include "station/window/form3.h"
#include "station/window/form4.h"
#include "station/window/form5.h"
#include "station/window/form7.h"
#include "station/window/form8.h"
#include "station/window/form9.h"
#include "station/window/label_click.h"

namespace ostrel {

namespace {

// Works on a copy of the palette and assigns it back. The Window colour shows only where
// autoFillBackground is on, as it is for the value captions, the group boxes and the panel itself.
void SetColours(QWidget* w, const QColor& back, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

// Changes only the text role and leaves the background role as the widget had it.
void SetTextColour(QWidget* w, const QColor& text) {
  QPalette p = w->palette();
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
  // The minimum width is the sample's advance in the caption's own bold font, plus both frame
  // sides, plus 4 px. For example, an 80 px sample in a 1 px frame gives 80 + 2 + 4 = 86.
  l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(sample) + 2 * l->frameWidth() + 4);
  // Ignored horizontally, so a new text's size hint never resizes the caption, while the layout
  // still keeps the explicit minimum width. Fixed vertically, so the height stays at the font's
  // hint.
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  SetColours(l, kValuePanelBack, kValuePanelText);
  // An opaque background is BackStyle 1, so a caption starts opaque and PaintOne can turn it
  // transparent through Opaque.
  l->setAutoFillBackground(true);
  return l;
}

// A fixed title beside a value caption.
QLabel* Title(QWidget* parent, const QString& text) {
  // Titles do not fill their background, so behind them shows the fill of the frame or panel they
  // sit on.
  auto* l = new QLabel(text, parent);
  SetColours(l, kValuePanelBack, kValuePanelTitle);
  return l;
}

// For example, Indexed("L_MDV", 2) yields "L_MDV_2".
QString Indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// Applies the fields of `want` that differ from `had` to `label`.
void PaintOne(QLabel* label, const LabelState& want, LabelState& had) {
  // A null label is skipped and its painted state is left as it was. An unchanged state costs one
  // comparison.
  if (label == nullptr || want == had) return;
  if (want.Caption != had.Caption) label->setText(want.Caption);
  // Both colours go in one palette write. An invalid (default) QColor leaves that role as it is,
  // so an unset colour keeps the colour the caption was built with, or the last valid colour
  // painted.
  if (want.Fore != had.Fore || want.Back != had.Back) {
    QPalette p = label->palette();
    if (want.Fore.isValid()) p.setColor(QPalette::WindowText, want.Fore);
    if (want.Back.isValid()) p.setColor(QPalette::Window, want.Back);
    label->setPalette(p);
  }
  // Opaque true maps to BackStyle 1, which turns autoFillBackground on.
  if (want.Opaque != had.Opaque) SetBackStyle(label, want.Opaque ? 1 : 0);
  if (want.Visible != had.Visible) label->setVisible(want.Visible);
  if (want.ToolTip != had.ToolTip) label->setToolTip(want.ToolTip);
  // The whole wanted state is recorded, including invalid colours that were not applied, so the
  // next call compares against what was asked.
  had = want;
}

// Walks the label array's inclusive bounds Lower..Upper. The control array must accept each of
// those indexes; for L_MDV that is 0, 1 and 2.
template <class Controls, class Labels>
void PaintArray(const Controls& controls, const Labels& want, Labels& had) {
  for (int i = Labels::Lower; i <= Labels::Upper; ++i) PaintOne(controls(i), want(i), had(i));
}

// Applies the members of `want` that differ from `had` to `rose`: the wind
// in one redraw, then the background and the visibility.
void PaintRose(zv::Winder* rose, const WinderState& want, WinderState& had) {
  // A change in any one of the four wind members makes a single SetWind call with all four, rather
  // than one call per member.
  if (rose == nullptr || want == had) return;
  if (want.WindDir != had.WindDir || want.WindMin != had.WindMin || want.WindMax != had.WindMax ||
      want.PoinDir != had.PoinDir) {
    rose->SetWind(want.WindDir, want.WindMin, want.WindMax, want.PoinDir);
  }
  // An invalid background colour is recorded without being applied, so the rose keeps its current
  // background.
  if (want.BackColor != had.BackColor && want.BackColor.isValid()) rose->SetBackColor(want.BackColor);
  if (want.Visible != had.Visible) rose->setVisible(want.Visible);
  had = want;
}

// A title's text colour, once the screen gives it one.
void PaintTitle(QLabel* title, const QColor& want, QColor& had) {
  // An invalid colour is recorded but leaves the title's text colour as it is.
  if (title == nullptr || want == had) return;
  if (want.isValid()) SetTextColour(title, want);
  had = want;
}

// The dialog lives on the stack. exec blocks until the dialog closes, and the dialog is destroyed
// on return.
template <class Dialog>
void ExecDialog(Station& station, QWidget* parent) {
  Dialog dialog(station, parent);
  dialog.exec();
}

}  // namespace

// Any nonzero style counts as opaque, so style 2 acts like 1.
void SetBackStyle(QLabel* label, int style) { label->setAutoFillBackground(style != 0); }

// Reports only 0 or 1, whatever style was last set.
int BackStyle(const QLabel* label) { return label->autoFillBackground() ? 1 : 0; }

// Connect runs last because it hands the built label pointers to the gesture hooks. Before the
// build steps those pointers are still empty.
MainValuePanel::MainValuePanel(Station& station, const DialogHost& host, QWidget* parent)
    : QWidget(parent), station_(station), host_(host) {
  setObjectName(QStringLiteral("ValuePanel"));
  SetColours(this, kValuePanelBack, kValuePanelText);
  setAutoFillBackground(true);
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(4, 4, 4, 4);
  top->setSpacing(4);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  // Runway end 1 sits on the left and end 2 on the right. Both are fixed in width, so the middle
  // column, with stretch 1, takes the spare width.
  row->addWidget(BuildRunwayEndPanel(1));
  auto* middle = new QVBoxLayout;
  middle->setSpacing(4);
  middle->addWidget(BuildPointsPanel());
  middle->addWidget(BuildTenMinutePanel());
  // The stretch keeps the points and ten-minute boxes at the top of the middle column.
  middle->addStretch(1);
  row->addLayout(middle, 1);
  row->addWidget(BuildRunwayEndPanel(2));
  top->addLayout(row);
  top->addWidget(BuildMeteoPanel());
  top->addWidget(BuildReportGroups());
  Connect();
}

// The panel of one runway end: the wind rose with the last sample of the
// wind meter under it; beside the rose the 2-minute direction and speeds and
// the edges of the direction sector; under them the wind components.
QWidget* MainValuePanel::BuildRunwayEndPanel(int end) {
  auto* frame = new QGroupBox;
  // FrameV is indexed 0..1 while ends are 1..2, so end 1 becomes FrameV(0), named "FrameV_0".
  // Winder1 below keeps the end number itself.
  frame->setObjectName(Indexed("FrameV", end - 1));
  SetColours(frame, kValuePanelBack, kValuePanelTitle);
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
  // The rose spans rows 0 to 4 of column 0, beside the five title and caption rows.
  grid->addWidget(rose, 0, 0, 5, 1, Qt::AlignTop);

  const QString direction = QStringLiteral("360°");
  const QString speed = QStringLiteral("99.9 м/с");
  // Puts the title in column 1 and the caption in column 2 of row r, and stores the caption in the
  // array at this end.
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
  // The last wind sample goes in row 5, under the rose and in its column only.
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
  // The components span all three columns of row 6. Row 5 takes the spare height, so the
  // components stay at the bottom of the frame.
  grid->addLayout(components, 6, 0, 1, 3);
  grid->setRowStretch(5, 1);
  grid->setRowStretch(6, 0);
  return frame;
}

// The points: a column per point (the threshold of Kurs1, the main
// observation point, the reciprocal threshold) with MOR, RVR and cloud base;
// the 2-minute cloud base belongs to the runway ends, under their thresholds.
QWidget* MainValuePanel::BuildPointsPanel() {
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
    // End 1 goes under column 1 and end 2 under column 3. Row 4 of the middle column stays empty.
    grid->addWidget(Ngo_Ruch(end), 4, end == 1 ? 1 : 3);
  }
  // The three point columns share spare width equally, and the title column 0 keeps its hint
  // width.
  for (int c = 1; c <= 3; ++c) grid->setColumnStretch(c, 1);
  return box;
}

// Ten-minute wind and RVR of the runway end in use.
QWidget* MainValuePanel::BuildTenMinutePanel() {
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
  // Spare width in this row goes 2 : 3 : 3 to direction, mean speed and maximum speed.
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
  // The period caption gets the larger share, 3 against 2 for each of the two RVR values.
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
QWidget* MainValuePanel::BuildMeteoPanel() {
  auto* box = new QFrame;
  box->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(6, 4, 6, 4);
  row->setSpacing(12);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  const QString pressure = QStringLiteral("1099.9 гПа (824.9мм)");
  // Lays one title and caption pair at row r, columns c and c + 1. It returns the title so callers
  // can keep it for later colour changes.
  auto put = [&](QLabel*& label, const QString& name, const QString& title, int r, int c, const QString& sample) {
    QLabel* t = Title(box, title);
    grid->addWidget(t, r, c);
    label = ValueLabel(box, name, 11, sample);
    grid->addWidget(label, r, c + 1);
    return t;
  };
  // The pairs take column pairs (0,1), (2,3), (4,5) and (6,7) over two rows. The pressure captions
  // share the widest sample.
  LabZ(19) = put(L_QNH, QStringLiteral("L_QNH"), QStringLiteral("QNH"), 0, 0, pressure);
  // Title gives no object name, so each kept title is named here, for example "LabZ_19".
  LabZ(19)->setObjectName(Indexed("LabZ", 19));
  put(L_BAR, QStringLiteral("L_BAR"), QStringLiteral("P, гПа"), 1, 0, QStringLiteral("1099.9"));
  QfeTitle(1) = put(L_QFE(1), Indexed("L_QFE", 1), QStringLiteral("QFE 1"), 0, 2, pressure);
  QfeTitle(1)->setObjectName(Indexed("QfeTitle", 1));
  QfeTitle(2) = put(L_QFE(2), Indexed("L_QFE", 2), QStringLiteral("QFE 2"), 1, 2, pressure);
  QfeTitle(2)->setObjectName(Indexed("QfeTitle", 2));
  put(L_ITV(0), Indexed("L_ITV", 0), QStringLiteral("T°C"), 0, 4, QStringLiteral("-99.9"));
  LabZ(20) = put(L_TROSY, QStringLiteral("L_TROSY"), QStringLiteral("DP°C "), 1, 4, QStringLiteral("-99.9"));
  LabZ(20)->setObjectName(Indexed("LabZ", 20));
  put(L_ITV(1), Indexed("L_ITV", 1), QStringLiteral("f%"), 0, 6, QStringLiteral("100"));
  // The pressure captions take three parts of spare width to the temperature and humidity
  // captions' one each.
  for (int c : {1, 3}) grid->setColumnStretch(c, 3);
  for (int c : {5, 7}) grid->setColumnStretch(c, 1);
  for (int c : {2, 4, 6}) grid->setColumnMinimumWidth(c, 0);
  row->addLayout(grid, 1);

  DaTime = ValueLabel(box, QStringLiteral("DaTime"), 16, QStringLiteral("00.00.0000 00:00:00"));
  // Fixed horizontally, overriding ValueLabel's Ignored, so the time keeps its own width while the
  // grid, with stretch 1, takes the row's spare width.
  DaTime->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addWidget(DaTime, 0, Qt::AlignVCenter);
  return box;
}

QWidget* MainValuePanel::BuildReportGroups() {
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
    // Present weather, index 3, gets twice the spare width of each other group.
    row->addWidget(L_HNDL(i), i == 3 ? 2 : 1);
  }
  l_RE = ValueLabel(box, QStringLiteral("l_RE"), 11, QStringLiteral("SHRA"));
  L_SDVIG_Vetra = ValueLabel(box, QStringLiteral("L_SDVIG_Vetra"), 11, QStringLiteral("WS ALL RWY"));
  row->addWidget(l_RE, 1);
  row->addWidget(L_SDVIG_Vetra, 1);
  return box;
}

void MainValuePanel::Connect() {
  for (int end = 1; end <= 2; ++end) {
    // For each end, direction and speed get a press handler and a click handler, each bound to
    // that end's index.
    OnPressAndClick(
        L_Fsr2m(end), [this, end](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_Fsr2m_MouseDown(end, b, m); },
        [this, end](Qt::KeyboardModifiers m) { L_Fsr2m_Click(end, m); });
    OnPressAndClick(
        L_Vsr2m(end), [this, end](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_Vsr2m_MouseDown(end, b, m); },
        [this, end](Qt::KeyboardModifiers m) { L_Vsr2m_Click(end, m); });
  }
  // Points run 0..2 to match the point arrays' bounds.
  for (int point = 0; point <= 2; ++point) {
    // The cloud base opens its windows on the press: it has no click.
    OnPressAndClick(
        L_NGO(point),
        [this, point](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_NGO_MouseDown(point, b, m); }, nullptr);
    OnPressAndClick(
        L_MDV(point),
        [this, point](Qt::MouseButton b, Qt::KeyboardModifiers m) { return L_MDV_MouseDown(point, b, m); },
        [this, point](Qt::KeyboardModifiers m) { L_MDV_Click(point, m); });
  }
  // These labels react to a click only, with no key state passed on.
  for (int i = 0; i <= 1; ++i) OnClick(L_ITV(i), [this, i] { L_ITV_Click(i); });
  OnClick(L_BAR, [this] { L_BAR_Click(); });
  for (int i = 0; i <= 4; ++i) OnClick(L_HNDL(i), [this, i] { L_HNDL_Click(i); });
  OnClick(l_RE, [this] { l_RE_Click(); });
  OnClick(L_SDVIG_Vetra, [this] { L_SDVIG_Vetra_Click(); });
}

// ---- Paint ----

void MainValuePanel::PaintLabels(const MainWindowLabels& w) {
  // h is the painted copy and is updated in place by each PaintOne. LabZ(19) is not painted here;
  // only its text colour changes, through PaintTitle in Paint.
  MainWindowLabels& h = paintedLabels_;
  PaintArray(L_Fsr2m, w.L_Fsr2m, h.L_Fsr2m);
  PaintArray(L_Vsr2m, w.L_Vsr2m, h.L_Vsr2m);
  PaintArray(L_FMax2m, w.L_FMax2m, h.L_FMax2m);
  PaintArray(L_FMin2m, w.L_FMin2m, h.L_FMin2m);
  PaintArray(L_VMax2m, w.L_VMax2m, h.L_VMax2m);
  PaintArray(L_VPMax2m, w.L_VPMax2m, h.L_VPMax2m);
  PaintArray(L_VMaxProd, w.L_VMaxProd, h.L_VMaxProd);
  PaintArray(L_Fmgn, w.L_Fmgn, h.L_Fmgn);
  PaintArray(L_Vmgn, w.L_Vmgn, h.L_Vmgn);
  PaintArray(L_MDV, w.L_MDV, h.L_MDV);
  PaintArray(L_RVR, w.L_RVR, h.L_RVR);
  PaintArray(L_NGO, w.L_NGO, h.L_NGO);
  PaintArray(Ngo_Ruch, w.Ngo_Ruch, h.Ngo_Ruch);
  PaintOne(L_Fsr10m, w.L_Fsr10m, h.L_Fsr10m);
  PaintOne(L_Vsr10m, w.L_Vsr10m, h.L_Vsr10m);
  PaintOne(L_VMax10m, w.L_VMax10m, h.L_VMax10m);
  PaintOne(L_RVRS, w.L_RVRS, h.L_RVRS);
  PaintOne(L_DRVR, w.L_DRVR, h.L_DRVR);
  PaintOne(LabelToscRVR, w.LabelToscRVR, h.LabelToscRVR);
  PaintOne(LabelToscWind, w.LabelToscWind, h.LabelToscWind);
  PaintOne(L_DFsr10m, w.L_DFsr10m, h.L_DFsr10m);
  PaintOne(L_MDVS, w.L_MDVS, h.L_MDVS);
  PaintOne(L_BAR, w.L_BAR, h.L_BAR);
  PaintOne(L_QNH, w.L_QNH, h.L_QNH);
  PaintArray(L_QFE, w.L_QFE, h.L_QFE);
  PaintArray(L_ITV, w.L_ITV, h.L_ITV);
  PaintOne(L_TROSY, w.L_TROSY, h.L_TROSY);
  // The dew-point title is painted as a full label state, so its caption, colours and tooltip can
  // all follow the model.
  PaintOne(LabZ(20), w.LabZ(20), h.LabZ(20));
  PaintArray(L_HNDL, w.L_HNDL, h.L_HNDL);
  PaintOne(l_RE, w.l_RE, h.l_RE);
  PaintOne(L_SDVIG_Vetra, w.L_SDVIG_Vetra, h.L_SDVIG_Vetra);
}

// Paints in a fixed order: labels, roses, runway-end frames, titles, cycle time, then the look of
// the runway-state group.
void MainValuePanel::Paint(const MainWindowLabels& labels, const ObserverScreen& screen) {
  PaintLabels(labels);
  for (int end = 1; end <= 2; ++end) PaintRose(Winder1(end), screen.Roses.Winder1(end), paintedRoses_.Winder1(end));

  const RunwayEndPanels& ends = screen.Ends;
  // A whole-struct comparison skips both frames when nothing changed. The loop below then compares
  // each member per end.
  if (ends != paintedEnds_) {
    for (size_t i = 0; i <= 1; ++i) {
      // Frames are indexed from 0 here, while the rose of the same end is Winder1(i + 1).
      QGroupBox* frame = FrameV(static_cast<int>(i));
      if (ends.FrameTitles.at(i) != paintedEnds_.FrameTitles.at(i)) frame->setTitle(ends.FrameTitles.at(i));
      // An invalid background is recorded through paintedEnds_ but leaves the frame's colour as it
      // is.
      if (ends.FrameBacks.at(i) != paintedEnds_.FrameBacks.at(i) && ends.FrameBacks.at(i).isValid()) {
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, ends.FrameBacks.at(i));
        frame->setPalette(p);
      }
      const std::optional<float>& strip = ends.StripDirs.at(i);
      // An empty optional leaves the rose's strip where it was.
      if (strip != paintedEnds_.StripDirs.at(i) && strip) Winder1(static_cast<int>(i) + 1)->SetStripDir(*strip);
    }
    paintedEnds_ = ends;
  }

  const MainWindowAlarms& titles = screen.Alarms;
  PaintTitle(LabZ(19), titles.QnhTitle, paintedTitles_.QnhTitle);
  for (size_t i = 0; i <= 1; ++i) {
    PaintTitle(QfeTitle(static_cast<int>(i) + 1), titles.QfeTitles.at(i), paintedTitles_.QfeTitles.at(i));
  }

  // Compares with the label's current text, not with a painted copy. An empty cycle time keeps the
  // last time on screen.
  if (!screen.CycleTime.isEmpty() && DaTime->text() != screen.CycleTime) DaTime->setText(screen.CycleTime);
  // The painted value starts true, matching ValueLabel's opaque fill, so a first paint with true
  // changes nothing. PaintLabels may also have set L_HNDL(4)'s Opaque; this write comes after it.
  if (screen.RunwayStateOpaque != paintedRunwayStateOpaque_) {
    SetBackStyle(L_HNDL(4), screen.RunwayStateOpaque ? 1 : 0);
    paintedRunwayStateOpaque_ = screen.RunwayStateOpaque;
  }
}

// ---- Event handlers ----

bool MainValuePanel::OpenPanelWindow(const PanelRoute& route) {
  // Returns early for None, before MeterDialogIndex is touched.
  if (route.Window == PanelWindow::None) return false;
  // Written before any dialog is built, so a dialog built for this route sees the new index.
  if (route.MeterDialogIndex) station_.MeterWindowSinks.MeterDialogIndex = *route.MeterDialogIndex;
  QWidget* parent = host_.Window();
  switch (route.Window) {
    case PanelWindow::WindMeterDialog:
      ExecDialog<Form2>(station_, parent);
      break;
    case PanelWindow::WindServiceWindow:
      ExecDialog<Form8>(station_, parent);
      break;
    case PanelWindow::CloudMeterDialog:
      ExecDialog<Form3>(station_, parent);
      break;
    case PanelWindow::CloudServiceWindow:
      ExecDialog<Form9>(station_, parent);
      break;
    case PanelWindow::MorMeterDialog:
      // Unlike the others, this window is handed the dialog host rather than the parent widget.
      Form4::ShowModal(station_, host_);
      break;
    case PanelWindow::MorServiceWindow:
      Form7::ShowModal(station_, parent);
      break;
    case PanelWindow::MeteoMeterDialog:
      ExecDialog<Form5>(station_, parent);
      break;
    case PanelWindow::CloudsEntry:
    case PanelWindow::WeatherEntry:
    case PanelWindow::RunwayStateEntry:
    case PanelWindow::WindShearEntry:
      // The four report entries share one opener, which is told which window the route asked for.
      EntryDialogs.Open(route.Window, station_, host_);
      break;
    case PanelWindow::None:
      break;
  }
  // True for every route other than None, whichever kind of window it opened.
  return true;
}

// A click is routed as a left-button click with the keys held.
void MainValuePanel::L_Fsr2m_Click(int index, Qt::KeyboardModifiers shift) {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_Fsr2m, index, PanelGesture::Click, Qt::LeftButton, shift));
}

bool MainValuePanel::L_Fsr2m_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  return OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_Fsr2m, index, PanelGesture::Press, button, shift));
}

// The speed and the direction of a runway end are one button.
void MainValuePanel::L_Vsr2m_Click(int index, Qt::KeyboardModifiers shift) { L_Fsr2m_Click(index, shift); }

// Routes as a direction press with Qt::NoButton, so the button pressed on the speed never reaches
// RouteValuePanel.
bool MainValuePanel::L_Vsr2m_MouseDown(int index, Qt::MouseButton, Qt::KeyboardModifiers shift) {
  return L_Fsr2m_MouseDown(index, Qt::NoButton, shift);
}

// Only a press is routed for the cloud base; Connect gives it no click handler.
bool MainValuePanel::L_NGO_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  return OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_NGO, index, PanelGesture::Press, button, shift));
}

void MainValuePanel::L_MDV_Click(int index, Qt::KeyboardModifiers shift) {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_MDV, index, PanelGesture::Click, Qt::LeftButton, shift));
}

bool MainValuePanel::L_MDV_MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  return OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_MDV, index, PanelGesture::Press, button, shift));
}

// Index 0 is temperature and 1 is humidity, with no key state passed.
void MainValuePanel::L_ITV_Click(int index) {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_ITV, index, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

// A single label, so the route always uses index 0.
void MainValuePanel::L_BAR_Click() {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::L_BAR, 0, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

// The index is the group: clouds 0 to 2, weather 3, runway state 4.
void MainValuePanel::L_HNDL_Click(int index) {
  OpenPanelWindow(
      RouteValuePanel(station_, PanelLabel::L_HNDL, index, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

void MainValuePanel::l_RE_Click() {
  OpenPanelWindow(RouteValuePanel(station_, PanelLabel::l_RE, 0, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

void MainValuePanel::L_SDVIG_Vetra_Click() {
  OpenPanelWindow(
      RouteValuePanel(station_, PanelLabel::L_SDVIG_Vetra, 0, PanelGesture::Click, Qt::LeftButton, Qt::NoModifier));
}

}  // namespace ostrel
