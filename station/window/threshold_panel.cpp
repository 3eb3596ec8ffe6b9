/*
 * Builds the two threshold pages of TabReport and paints the station's ThresholdPanel into them.
 * ThresholdBox makes every box as a read-only, unfocusable, right-aligned field on light grey.
 * BoxFrame then lays boxes that already exist into captioned frames and records each frame in
 * Frame6. Paint sets each box's colour and enabled state from its PanelBox, and sets the text only
 * for the band boxes.
 */
#include "station/window/threshold_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/palette.h"
#include "station/model/report_area.h"

namespace ostrel {

namespace {

constexpr int kLightGrey = 7;
constexpr int kLightCyan = 11;

QLineEdit* ThresholdBox(QWidget* parent, const QString& name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  // The box is made wide enough for six digits plus 12 pixels of margin and frame.
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, zv::PaletteColour(kLightGrey));
  box->setPalette(p);
  return box;
}

// Forms names in the array form; for example, ("TextPB", 3) gives "TextPB(3)".
QString ThresholdBoxName(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A frame of labelled boxes, one row per box: the label, then the box.
struct BoxRow {
  const char16_t* Label;
  QLineEdit** Box;
};

// Stores the new group in made, a Frame6 slot, and adds one row per entry in list order. Each
// row's box pointer is read here, so its box must be made before the frame.
QGroupBox* BoxFrame(QWidget* page, QGroupBox*& made, int frame, const char16_t* caption,
                    std::initializer_list<BoxRow> rows) {
  auto* group = new QGroupBox(QString::fromUtf16(caption), page);
  group->setObjectName(ThresholdBoxName("Frame6", frame));
  made = group;
  auto* grid = new QGridLayout(group);
  int r = 0;
  for (const BoxRow& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf16(row.Label), group), r, 0);
    grid->addWidget(*row.Box, r, 1);
    ++r;
  }
  return group;
}

// Makes band box `index` of TextPB and TextPG in `page`.
template <class Boxes>
void MakeBandBoxes(QWidget* page, Boxes& pb, Boxes& pg, int index) {
  pb(index) = ThresholdBox(page, ThresholdBoxName("TextPB", index), QString());
  pg(index) = ThresholdBox(page, ThresholdBoxName("TextPG", index), QString());
}

// When paintText is false, the box keeps its own text, as the TextP1 boxes do.
void PaintBox(QLineEdit* box, const PanelBox& look, bool paintText) {
  if (box == nullptr) return;
  if (paintText && box->text() != look.Text) box->setText(look.Text);
  // Lit chooses light cyan (11) and unlit chooses light grey (7); the palette is rewritten only
  // when the colour differs.
  const QColor back = zv::PaletteColour(look.Lit ? kLightCyan : kLightGrey);
  if (box->palette().color(QPalette::Base) != back) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, back);
    box->setPalette(p);
  }
  box->setEnabled(look.Enabled);  // its own state (a page out of use disables it too)
}

}  // namespace

ThresholdTabs::ThresholdTabs() {
  speciPage_ = BuildSpeciPage();
  specialPage_ = BuildSpecialPage();
}

QWidget* ThresholdTabs::BuildSpeciPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("SpeciThresholdsPage"));
  // The TextP1 boxes keep these texts, because Paint never writes their text.
  TextP1(0) = ThresholdBox(page, ThresholdBoxName("TextP1", 0), QStringLiteral("60"));
  TextP1(1) = ThresholdBox(page, ThresholdBoxName("TextP1", 1), QStringLiteral("5"));
  // Band boxes 0..3 are made before the frames, which read them through their pointers.
  for (int i = 0; i <= 3; ++i) MakeBandBoxes(page, TextPB, TextPG, i);
  auto* column = new QVBoxLayout(page);
  column->addWidget(BoxFrame(page, Frame6(0), 0, u"Порог на изменение",
                             {{u"направления на ", &TextP1(0)}, {u"скорости  =>", &TextP1(1)}}));
  column->addWidget(BoxFrame(page, Frame6(1), 1, u"Порог на ухудшение",
                             {{u"Vветра  =>", &TextPB(0)},
                              {u"МДВ(м)   <", &TextPB(1)},
                              {u"RVR(м)    <", &TextPB(2)},
                              {u"ВНГО(м) <  ", &TextPB(3)}}));
  column->addWidget(BoxFrame(page, Frame6(2), 2, u"Порог на улучшение",
                             {{u"Vветра     <", &TextPG(0)},
                              {u"МДВ(м)   =>", &TextPG(1)},
                              {u"RVR(м)    =>", &TextPG(2)},
                              {u"ВНГО(м) =>", &TextPG(3)}}));
  column->addStretch(1);
  return page;
}

QWidget* ThresholdTabs::BuildSpecialPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("SpecialThresholdsPage"));
  // The SPECIAL frames list their boxes from 9 down: wind in 9, MOR in 8, RVR in 7, cloud base in
  // 6 and crosswind gust in 5.
  for (int i = 5; i <= 9; ++i) MakeBandBoxes(page, TextPB, TextPG, i);
  auto* column = new QVBoxLayout(page);
  column->addWidget(BoxFrame(page, Frame6(3), 3, u"Порог на ухудш.",
                             {{u"Vветра   =>", &TextPB(9)},
                              {u"МДВ(м)    <", &TextPB(8)},
                              {u"RVR(м)     <", &TextPB(7)},
                              {u"ВНГО(м)  <", &TextPB(6)},
                              {u"Боковой порыв превысил (м/c)", &TextPB(5)}}));
  column->addWidget(BoxFrame(page, Frame6(4), 4, u"Порог на улучш.",
                             {{u"Vветра      <", &TextPG(9)},
                              {u"МДВ(м)    =>", &TextPG(8)},
                              {u"RVR(м)     =>", &TextPG(7)},
                              {u"ВНГО(м)  =>", &TextPG(6)},
                              {u"Боковой порыв уменьш. до (м/с)", &TextPG(5)}}));
  column->addStretch(1);
  return page;
}

void ThresholdTabs::Paint(const ThresholdPanel& panel) {
  // Index i of panel.TextP1, TextPB and TextPG paints the box with the same index.
  for (int i = 0; i <= 1; ++i) PaintBox(TextP1(i), panel.TextP1[static_cast<size_t>(i)], false);
  for (int i = 0; i <= 9; ++i) {
    if (i == 4) continue;  // no band has box 4
    PaintBox(TextPB(i), panel.TextPB[static_cast<size_t>(i)], true);
    PaintBox(TextPG(i), panel.TextPG[static_cast<size_t>(i)], true);
  }
}

}  // namespace ostrel
