/*
 * Builds the TREND part of the main window into Form1's members. It makes a caption row of a label
 * and a picture button, and below it two read-only boxes stacked in one grid cell, so the box
 * shown fills that cell. It wires the picture buttons to the frmTrend and frmZoomMetRep handlers,
 * and wires a click on each box to swap which box is visible. BuildTrendBoxes and
 * AddZoomMetReportButton set the pointers that ConnectTrendBoxes reads, so both must run before
 * it.
 */
#include "station/window/trend_boxes.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "station/window/form1.h"
#include "station/window/frm_trend.h"
#include "station/window/frm_zoom_met_rep.h"
#include "station/window/label_click.h"

namespace ostrel {
namespace {

// The box is read-only and Tab passes focus to the next control, so it shows text but takes no
// keystrokes. Its height is two line spacings plus a fixed 12 pixels: with a 16-pixel line spacing
// the box is 44 pixels high.
QPlainTextEdit* TrendBox(QWidget* parent, const QString& name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setTabChangesFocus(true);
  // Two lines of text.
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 12);
  return box;
}

// A picture button without caption text.
QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture,
                           const QString& tip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  // The icon comes from the parent's style, so parent must not be null.
  button->setIcon(parent->style()->standardIcon(picture));
  button->setToolTip(tip);
  return button;
}

}  // namespace

void BuildTrendBoxes(Form1& form, QWidget* parent, QBoxLayout* column) {
  form.LabelTREND = new QLabel(QStringLiteral("TREND"), parent);
  form.LabelTREND->setObjectName(QStringLiteral("LabelTREND"));
  form.cbTrendMetar = PictureButton(parent, QStringLiteral("cbTrendMetar"), QStyle::SP_FileDialogDetailedView,
                                    QStringLiteral("TREND"));
  form.TextTrend = TrendBox(parent, QStringLiteral("TextTrend"));
  form.TextTrendMetrep = TrendBox(parent, QStringLiteral("TextTrendMetrep"));
  // Hidden at start, so TextTrend is the box seen first.
  form.TextTrendMetrep->hide();
  // Both boxes stand in the same place; the one shown covers the other.
  auto* place = new QGridLayout;
  place->setContentsMargins(0, 0, 0, 0);
  place->addWidget(form.TextTrend, 0, 0);
  place->addWidget(form.TextTrendMetrep, 0, 0);
  auto* caption = new QHBoxLayout;
  // Stretch 1 gives the label all spare width and keeps the button at the right end.
  caption->addWidget(form.LabelTREND, 1);
  caption->addWidget(form.cbTrendMetar);
  column->addLayout(caption);
  column->addLayout(place);
}

void AddZoomMetReportButton(Form1& form, QWidget* parent, QHBoxLayout* captionRow) {
  form.cmdZoomMR = PictureButton(parent, QStringLiteral("cmdZoomMR"), QStyle::SP_TitleBarMaxButton,
                                 QStringLiteral("METREP/SPECIAL"));
  captionRow->addWidget(form.cmdZoomMR);
}

void TextTrend_Click(Form1& form) {
  form.TextTrendMetrep->setVisible(true);
  form.TextTrend->setVisible(false);
}

void TextTrendMetrep_Click(Form1& form) {
  form.TextTrendMetrep->setVisible(false);
  form.TextTrend->setVisible(true);
}

void ConnectTrendBoxes(Form1& form) {
  // The form is the connection context, so the connection ends with the form and the lambda's
  // reference to it is not called after that.
  QObject::connect(form.cbTrendMetar, &QPushButton::clicked, &form,
                   [&form] { frmTrend::cbTrendMetar_Click(form.station(), form); });
  QObject::connect(form.cmdZoomMR, &QPushButton::clicked, &form,
                   [&form] { frmZoomMetRep::cmdZoomMR_Click(form.station(), form); });
  // The clicks land on the boxes' text areas.
  OnClick(form.TextTrend->viewport(), [&form] { TextTrend_Click(form); });
  OnClick(form.TextTrendMetrep->viewport(), [&form] { TextTrendMetrep_Click(form); });
}

}  // namespace ostrel
