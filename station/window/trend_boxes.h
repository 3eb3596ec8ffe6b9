#pragma once
// The TREND boxes of the main window: TextTrend (TREND for METAR) and
// TextTrendMetrep (TREND for MET REPORT, hidden at start) in one place, with
// LabelTREND above them. They show the report area's TREND texts
// (Station::ReportArea, painted with the report boxes); the observer's own
// TREND entry is not built yet, so the boxes take no typing.
class QBoxLayout;
class QWidget;

namespace ostrel {

class Form1;

// Makes the three controls of `form` in `parent` and adds them to `column`.
void BuildTrendBoxes(Form1& form, QWidget* parent, QBoxLayout* column);

}  // namespace ostrel
