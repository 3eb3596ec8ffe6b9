/*
 * Builds the graph's controls (two radio groups for span and source, the archive frame with its
 * arrows, calendar button and value list LIST1) above a GraphView, and turns each click into a
 * change of the shared GraphState reached through Sources. Every handler first updates that state,
 * calling the model's functions for archive moves, and then calls DrawGraph, which renders the
 * state into a picture for PicGraf. A move the model refuses comes back as text, is passed to
 * Notice, and leaves the picture as it was. Sources.Graph and Sources.Archives are dereferenced
 * without checks, so both must be set before FillGraphList or any handler runs.
 */
#include "forecaster/window/graph_panel.h"

#include "forecaster/window/graph_view.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace prenta {

namespace {

// Makes a titled frame parented to `parent`; the frames are then placed side by side in the top
// row.
QGroupBox* Group(const QString& title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  return box;
}

}  // namespace

GraphPanel::GraphPanel(Sources sources, QWidget* parent) : QWidget(parent), s_(std::move(sources)) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  rows->addLayout(top);

  Frame6 = Group(QStringLiteral("Вид график"), this);
  auto* spanRows = new QVBoxLayout(Frame6);
  OptVidGrapf[0] = new QRadioButton(QStringLiteral("За 3часа"), Frame6);
  OptVidGrapf[1] = new QRadioButton(QStringLiteral("За сутки"), Frame6);
  // The button ids 0 and 1 equal the array indices; OptSrGrapf_Click relies on this for the source
  // group, using the id both as an index and as the archive test (1).
  auto* spanGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    spanRows->addWidget(OptVidGrapf[static_cast<std::size_t>(i)]);
    spanGroup->addButton(OptVidGrapf[static_cast<std::size_t>(i)], i);
  }
  // FillGraphList reads the span from this button, so the three-hour span is the one drawn until
  // the forecaster picks another.
  OptVidGrapf[0]->setChecked(true);
  top->addWidget(Frame6);

  Frame10 = Group(QStringLiteral("Тип  графика"), this);
  auto* sourceRows = new QVBoxLayout(Frame10);
  OptSrGrapf[0] = new QRadioButton(QStringLiteral("Текущий"), Frame10);
  OptSrGrapf[1] = new QRadioButton(QStringLiteral("Архивный"), Frame10);
  auto* sourceGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    sourceRows->addWidget(OptSrGrapf[static_cast<std::size_t>(i)]);
    sourceGroup->addButton(OptSrGrapf[static_cast<std::size_t>(i)], i);
  }
  OptSrGrapf[0]->setChecked(true);
  top->addWidget(Frame10);

  Frame7 = Group(QStringLiteral("Архив"), this);
  auto* archiveRows = new QVBoxLayout(Frame7);
  auto* buttons = new QHBoxLayout;
  archiveRows->addLayout(buttons);
  Comm3_Mn3H = new QToolButton(Frame7);
  Comm3_Mn3H->setArrowType(Qt::LeftArrow);
  Comm3_Pl3H = new QToolButton(Frame7);
  Comm3_Pl3H->setArrowType(Qt::RightArrow);
  CommKalendar = new QPushButton(QStringLiteral("Календарь"), Frame7);
  buttons->addWidget(Comm3_Mn3H);
  buttons->addWidget(Comm3_Pl3H);
  buttons->addStretch();
  buttons->addWidget(CommKalendar);
  LIST1 = new QComboBox(Frame7);
  QFont listFont(QStringLiteral("Arial"));
  listFont.setPointSizeF(8.25);
  listFont.setBold(true);
  LIST1->setFont(listFont);
  archiveRows->addWidget(LIST1);
  top->addWidget(Frame7, 1);
  // Archive navigation starts disabled because "Текущий" (id 0) is checked; only OptSrGrapf_Click
  // with id 1 enables it.
  SetArchiveButtons(false);

  PicGraf = new GraphView(this);
  rows->addWidget(PicGraf, 1);

  // The id is dropped; OptVidGrapf_Click reads the checked button itself.
  connect(spanGroup, &QButtonGroup::idClicked, this, [this](int) { OptVidGrapf_Click(); });
  connect(sourceGroup, &QButtonGroup::idClicked, this, [this](int id) { OptSrGrapf_Click(id); });
  // `activated` fires only on a user's choice, so the setCurrentIndex in FillGraphList does not
  // come back here.
  connect(LIST1, &QComboBox::activated, this, [this](int index) { LIST1_Click(index); });
  connect(Comm3_Mn3H, &QToolButton::clicked, this, [this] { Comm3_Mn3H_Click(); });
  connect(Comm3_Pl3H, &QToolButton::clicked, this, [this] { Comm3_Pl3H_Click(); });
  connect(CommKalendar, &QPushButton::clicked, this, [this] { CommKalendar_Click(); });
}

void GraphPanel::SetArchiveButtons(bool enabled) {
  Comm3_Mn3H->setEnabled(enabled);
  Comm3_Pl3H->setEnabled(enabled);
  CommKalendar->setEnabled(enabled);
}

void GraphPanel::FillGraphList(int parameter) {
  GraphState& g = *s_.Graph;
  // The span is taken from the radio button, so this call also stores a span change made by
  // OptVidGrapf_Click.
  g.Span = OptVidGrapf[0]->isChecked() ? GraphSpan::ThreeHours : GraphSpan::Day;
  // Blocks LIST1's signals during clear, refill and setCurrentIndex; they come back when the
  // function returns, after the redraw.
  const QSignalBlocker quiet(LIST1);
  LIST1->clear();
  // Without a PrimaryCourse callback the list is built with 45.
  LIST1->addItems(GraphParameterNames(g.Span, s_.PrimaryCourse ? s_.PrimaryCourse() : 45));
  g.GraphParameter = parameter;
  // Only a three-hour choice is remembered, so a later switch back from the day span can restore
  // it through GraphParameterForSpan.
  if (g.Span == GraphSpan::ThreeHours) g.LastTermParameter = parameter;
  LIST1->setCurrentIndex(parameter);
  DrawGraph();
}

void GraphPanel::DrawGraph() {
  // LastTick is read anew on every redraw, so a picture drawn later reflects the newest tick.
  PicGraf->SetPicture(prenta::DrawGraph(*s_.Graph, *s_.Archives, s_.Folders, s_.LastTick()));
}

// Both return false whenever "Архивный" is checked, whatever the span.
bool GraphPanel::LiveTermShown() const { return OptSrGrapf[0]->isChecked() && OptVidGrapf[0]->isChecked(); }
bool GraphPanel::LiveDayShown() const { return OptSrGrapf[0]->isChecked() && OptVidGrapf[1]->isChecked(); }

void GraphPanel::LIST1_Click(int index) {
  s_.Graph->GraphParameter = index;
  if (s_.Graph->Span == GraphSpan::ThreeHours) s_.Graph->LastTermParameter = index;
  DrawGraph();
}

void GraphPanel::OptSrGrapf_Click(int index) {
  // Checked again here so that a direct call, not only a click, moves the radio button too;
  // `index` must be 0 or 1.
  OptSrGrapf[static_cast<std::size_t>(index)]->setChecked(true);
  if (index == 1) {
    // The model chooses the archive from the last tick; any other index means the live source.
    ChooseArchiveSource(*s_.Graph, s_.LastTick());
  } else {
    s_.Graph->Source = GraphSource::Live;
  }
  SetArchiveButtons(index == 1);
  DrawGraph();
}

void GraphPanel::OptVidGrapf_Click() {
  // The span changes, the quantity graphed stays.
  const GraphState& g = *s_.Graph;
  const GraphSpan to = OptVidGrapf[0]->isChecked() ? GraphSpan::ThreeHours : GraphSpan::Day;
  // Clicking the span that is already shown keeps the current value. A real change of span lets
  // the model map the value to the new span, with the remembered three-hour value available.
  FillGraphList(to == g.Span ? g.GraphParameter : GraphParameterForSpan(to, g.GraphParameter, g.LastTermParameter));
}

void GraphPanel::Comm3_Mn3H_Click() {
  // Going back is checked against the program clock, going forward against the last tick. An empty
  // optional means the move was made.
  if (const auto refusal = GraphBack(*s_.Graph, s_.Now())) {
    s_.Notice(*refusal);
    return;
  }
  DrawGraph();
}

void GraphPanel::Comm3_Pl3H_Click() {
  if (const auto refusal = GraphForward(*s_.Graph, s_.LastTick())) {
    s_.Notice(*refusal);
    return;
  }
  DrawGraph();
}

void GraphPanel::CommKalendar_Click() {
  // An empty result means the picker was not confirmed, and nothing changes.
  const std::optional<QDate> day = s_.ChooseDate();
  if (!day) return;
  // The chosen day is checked against both the program clock and the last tick before the state
  // moves.
  if (const auto refusal = GraphCalendarDay(*s_.Graph, *day, s_.Now(), s_.LastTick())) {
    s_.Notice(*refusal);
    return;
  }
  DrawGraph();
}

}  // namespace prenta
