#pragma once
// The TREND boxes of the main window: TextTrend (TREND for METAR) and
// TextTrendMetrep (TREND for MET REPORT, hidden at start) in one place, with
// LabelTREND above them and beside it the button cbTrendMetar of the
// observer's TREND keypad (frmTrend). They show the report area's TREND
// texts (Station::ReportArea, painted with the report boxes), which the
// forecaster's replies and the keypad set; the boxes take no typing, and a
// click on the box shown swaps it for the other one. Beside the MET REPORT
// box's caption the button cmdZoomMR opens the enlarged MET REPORT
// (frmZoomMetRep).
class QBoxLayout;
class QHBoxLayout;
class QWidget;

namespace ostrel {

class Form1;

// Makes the four TREND controls of `form` in `parent` and adds them to
// `column`.
void BuildTrendBoxes(Form1& form, QWidget* parent, QBoxLayout* column);
// The button cmdZoomMR, made here and put at the end of the MET REPORT
// box's caption row.
void AddZoomMetReportButton(Form1& form, QWidget* parent, QHBoxLayout* captionRow);

// The clicks: cbTrendMetar, cmdZoomMR, and either TREND box.
void ConnectTrendBoxes(Form1& form);
// A click on the TREND box shown: the other one is shown in its place.
void TextTrend_Click(Form1& form);
void TextTrendMetrep_Click(Form1& form);

}  // namespace ostrel
