/*
 * Moves report texts between the station's report area and the main window's boxes. Painting
 * copies each field into its widget only when they differ, leaves a caption alone when its field
 * is empty, and shows a reason label only while it holds text. Connecting installs handlers that
 * copy every edit back into the same fields. ApplyReportBoxesLook changes only the parts of a look
 * that hold a value.
 */
#include "station/window/report_boxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "station/model/station.h"
#include "station/window/additional_info_boxes.h"
#include "station/window/form1.h"
#include "station/window/synop_box.h"
#include "station/window/threshold_panel.h"

namespace ostrel {

QHBoxLayout* ComposeButtonRow(QLabel* caption, QPushButton*& button, const QString& name) {
  QWidget* parent = caption->parentWidget();
  button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(QStyle::SP_BrowserReload));
  button->setToolTip(QStringLiteral("Сформировать сообщение по текущим данным"));
  auto* row = new QHBoxLayout;
  // Stretch 1 gives the caption all spare width, keeping the button at the right end of the row.
  row->addWidget(caption, 1);
  row->addWidget(button);
  return row;
}

QLabel* AddReasonLabel(QWidget* parent, QBoxLayout* column, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  // Hidden from the start: PaintReasonLabel shows it once a reason arrives.
  label->setVisible(false);
  column->addWidget(label);
  return label;
}

void ApplyReportBoxesLook(Form1& form, const ReportBoxesLook& look) {
  const auto apply = [](QPlainTextEdit* box, const std::optional<bool>& locked, const std::optional<QColor>& back) {
    if (locked) box->setReadOnly(*locked);
    if (back) {
      QPalette p = box->palette();
      p.setColor(QPalette::Base, *back);
      box->setPalette(p);
    }
  };
  apply(form.txtMetar, look.MetarLocked, look.MetarBack);
  apply(form.txtMetRep, look.MetReportLocked, look.MetReportBack);
  // The single SendEnabled value sets both send buttons together.
  if (look.SendEnabled) {
    form.cmSendMETAR->setEnabled(*look.SendEnabled);
    form.cmSendMETREP->setEnabled(*look.SendEnabled);
  }
}

namespace {

void PaintReportBox(QPlainTextEdit* box, const QString& text) {
  // Comparing first avoids setPlainText when nothing changed, which would reset the cursor and
  // emit textChanged, writing the same text back through WriteReportBoxBack.
  if (box != nullptr && box->toPlainText() != text) box->setPlainText(text);
}

void PaintReportLine(QLineEdit* box, const QString& text) {
  if (box != nullptr && box->text() != text) box->setText(text);
}

void PaintReportCaption(QLabel* label, const QString& text) {
  if (label != nullptr && !text.isEmpty() && label->text() != text) label->setText(text);
}

// A reason is painted as it stands, so the caption empties with the send;
// the label shows only while there is a reason.
void PaintReasonLabel(QLabel* label, const QString& text) {
  if (label == nullptr) return;
  if (label->text() != text) label->setText(text);
  label->setVisible(!text.isEmpty());
}

void WriteReportBoxBack(QPlainTextEdit* box, QString& text) {
  // The lambda keeps a reference into Station::ReportArea, so the station must outlive the box;
  // every textChanged, those from painting included, stores the whole box text.
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, &text] { text = box->toPlainText(); });
}

}  // namespace

void PaintReportArea(const Station& station, Form1& form) {
  const MainWindowReportArea& a = station.ReportArea;
  PaintReportBox(form.txtMetar, a.txtMetar);
  PaintReportBox(form.txtMetRep, a.txtMetRep);
  PaintReportBox(form.TextSynop, a.TextSynop);
  PaintReportBox(form.txtCorMetar, a.txtCorMetar);
  PaintReportBox(form.TxtCorSpeci, a.TxtCorSpeci);
  PaintReportBox(form.TxtOpoz, a.TxtOpoz);
  PaintReportLine(form.txtRMK, a.txtRMK);
  PaintReportBox(form.TextTrend, a.TextTrend);
  PaintReportBox(form.TextTrendMetrep, a.TextTrendMetrep);
  PaintReportCaption(form.LabelTREND, a.LabelTREND);
  PaintReasonLabel(form.LabelPrS, a.LabelPrS);
  PaintReasonLabel(form.lbSPLmotiv, a.lbSPLmotiv);
  // LabelSROK runs from 0 to 2 and L_Synop from 0 to 13, so the station's arrays must be at least
  // that long.
  for (int i = 0; i <= 2; ++i) PaintReportCaption(form.LabelSROK(i), a.LabelSROK.at(static_cast<size_t>(i)));
  for (int i = 0; i <= 13; ++i) PaintReportCaption(form.L_Synop(i), a.L_Synop.at(static_cast<size_t>(i)));
  PaintThresholdPanel(a.Panel, form);
  PaintAdditionalInfoBoxes(station, form);
}

void ConnectReportArea(Station& station, Form1& form) {
  MainWindowReportArea& a = station.ReportArea;
  WriteReportBoxBack(form.txtMetar, a.txtMetar);
  WriteReportBoxBack(form.txtMetRep, a.txtMetRep);
  WriteReportBoxBack(form.TextSynop, a.TextSynop);
  WriteReportBoxBack(form.txtCorMetar, a.txtCorMetar);
  WriteReportBoxBack(form.TxtCorSpeci, a.TxtCorSpeci);
  WriteReportBoxBack(form.TxtOpoz, a.TxtOpoz);
  // textEdited fires only for the observer's typing, not for setText from PaintReportLine, so
  // painting does not write the line back.
  QObject::connect(form.txtRMK, &QLineEdit::textEdited, form.txtRMK, [&a](const QString& text) { a.txtRMK = text; });
  WriteReportBoxBack(form.TextTrend, a.TextTrend);
  WriteReportBoxBack(form.TextTrendMetrep, a.TextTrendMetrep);
  ConnectSynopBox(station, form);
}

}  // namespace ostrel
