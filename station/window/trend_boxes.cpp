#include "station/window/trend_boxes.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "station/window/form1.h"

namespace ostrel {
namespace {

QPlainTextEdit* TrendBox(QWidget* parent, const QString& name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setTabChangesFocus(true);
  // Two lines of text.
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 12);
  return box;
}

}  // namespace

void BuildTrendBoxes(Form1& form, QWidget* parent, QBoxLayout* column) {
  form.LabelTREND = new QLabel(QStringLiteral("TREND"), parent);
  form.LabelTREND->setObjectName(QStringLiteral("LabelTREND"));
  form.TextTrend = TrendBox(parent, QStringLiteral("TextTrend"));
  form.TextTrendMetrep = TrendBox(parent, QStringLiteral("TextTrendMetrep"));
  form.TextTrendMetrep->hide();
  // Both boxes stand in the same place; the one shown covers the other.
  auto* place = new QGridLayout;
  place->setContentsMargins(0, 0, 0, 0);
  place->addWidget(form.TextTrend, 0, 0);
  place->addWidget(form.TextTrendMetrep, 0, 0);
  column->addWidget(form.LabelTREND);
  column->addLayout(place);
}

}  // namespace ostrel
