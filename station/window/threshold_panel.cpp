#include "station/window/threshold_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/palette.h"
#include "station/model/report_area.h"
#include "station/window/form1.h"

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
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, zv::PaletteColour(kLightGrey));
  box->setPalette(p);
  return box;
}

QString ThresholdBoxName(const char* array, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A frame of labelled boxes, one row per box: the label, then the box.
struct BoxRow {
  const char16_t* Label;
  QLineEdit** Box;
};

QGroupBox* BoxFrame(QWidget* page, Form1& form, int frame, const char16_t* caption,
                    std::initializer_list<BoxRow> rows) {
  auto* group = new QGroupBox(QString::fromUtf16(caption), page);
  group->setObjectName(ThresholdBoxName("Frame6", frame));
  form.Frame6(frame) = group;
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
void MakeBandBoxes(QWidget* page, Form1& form, int index) {
  form.TextPB(index) = ThresholdBox(page, ThresholdBoxName("TextPB", index), QString());
  form.TextPG(index) = ThresholdBox(page, ThresholdBoxName("TextPG", index), QString());
}

void PaintBox(QLineEdit* box, const PanelBox& look, bool paintText) {
  if (box == nullptr) return;
  if (paintText && box->text() != look.Text) box->setText(look.Text);
  const QColor back = zv::PaletteColour(look.Lit ? kLightCyan : kLightGrey);
  if (box->palette().color(QPalette::Base) != back) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, back);
    box->setPalette(p);
  }
  if (box->isEnabled() != look.Enabled) box->setEnabled(look.Enabled);
}

}  // namespace

QWidget* BuildSpeciThresholdsPage(Form1& form) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("SpeciThresholdsPage"));
  form.TextP1(0) = ThresholdBox(page, ThresholdBoxName("TextP1", 0), QStringLiteral("60"));
  form.TextP1(1) = ThresholdBox(page, ThresholdBoxName("TextP1", 1), QStringLiteral("5"));
  for (int i = 0; i <= 3; ++i) MakeBandBoxes(page, form, i);
  auto* column = new QVBoxLayout(page);
  column->addWidget(BoxFrame(page, form, 0, u"Порог на изменение",
                             {{u"направления на ", &form.TextP1(0)}, {u"скорости  =>", &form.TextP1(1)}}));
  column->addWidget(BoxFrame(page, form, 1, u"Порог на ухудшение",
                             {{u"Vветра  =>", &form.TextPB(0)},
                              {u"МДВ(м)   <", &form.TextPB(1)},
                              {u"RVR(м)    <", &form.TextPB(2)},
                              {u"ВНГО(м) <  ", &form.TextPB(3)}}));
  column->addWidget(BoxFrame(page, form, 2, u"Порог на улучшение",
                             {{u"Vветра     <", &form.TextPG(0)},
                              {u"МДВ(м)   =>", &form.TextPG(1)},
                              {u"RVR(м)    =>", &form.TextPG(2)},
                              {u"ВНГО(м) =>", &form.TextPG(3)}}));
  column->addStretch(1);
  return page;
}

QWidget* BuildSpecialThresholdsPage(Form1& form) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("SpecialThresholdsPage"));
  for (int i = 5; i <= 9; ++i) MakeBandBoxes(page, form, i);
  auto* column = new QVBoxLayout(page);
  column->addWidget(BoxFrame(page, form, 3, u"Порог на ухудш.",
                             {{u"Vветра   =>", &form.TextPB(9)},
                              {u"МДВ(м)    <", &form.TextPB(8)},
                              {u"RVR(м)     <", &form.TextPB(7)},
                              {u"ВНГО(м)  <", &form.TextPB(6)},
                              {u"Боковой порыв превысил (м/c)", &form.TextPB(5)}}));
  column->addWidget(BoxFrame(page, form, 4, u"Порог на улучш.",
                             {{u"Vветра      <", &form.TextPG(9)},
                              {u"МДВ(м)    =>", &form.TextPG(8)},
                              {u"RVR(м)     =>", &form.TextPG(7)},
                              {u"ВНГО(м)  =>", &form.TextPG(6)},
                              {u"Боковой порыв уменьш. до (м/с)", &form.TextPG(5)}}));
  column->addStretch(1);
  return page;
}

void PaintThresholdPanel(const ThresholdPanel& panel, Form1& form) {
  for (int i = 0; i <= 1; ++i) PaintBox(form.TextP1(i), panel.TextP1[static_cast<size_t>(i)], false);
  for (int i = 0; i <= 9; ++i) {
    if (i == 4) continue;  // no band has box 4
    PaintBox(form.TextPB(i), panel.TextPB[static_cast<size_t>(i)], true);
    PaintBox(form.TextPG(i), panel.TextPG[static_cast<size_t>(i)], true);
  }
}

}  // namespace ostrel
