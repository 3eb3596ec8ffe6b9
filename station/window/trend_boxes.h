#pragma once
// The TREND boxes of the main window: TextTrend (TREND for METAR) and
// TextTrendMetrep (TREND for MET REPORT, hidden at start) in one place, with
// LabelTREND above them. They show what the station's TrendBoxes hold (the
// forecaster's reply fills them); the observer's own TREND entry is not
// built yet, so the boxes take no typing.
class QBoxLayout;
class QWidget;

namespace ostrel {

class Form1;
struct TrendBoxes;

// Makes the three controls of `form` in `parent` and adds them to `column`.
void BuildTrendBoxes(Form1& form, QWidget* parent, QBoxLayout* column);
// Paints the boxes and the label when their data changed since the last paint.
void PaintTrendBoxes(const TrendBoxes& boxes, Form1& form);

}  // namespace ostrel
