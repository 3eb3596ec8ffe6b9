#pragma once
// The ten-minute cloud-base chart (page " 10мин. НГО граф." of the main
// window): the choice of point (ViborIzm), the chart TChart1 of that point's
// cloud-base samples over the last 10 minutes, the value marks (Ocifrovka),
// the logarithmic scale and the height limit (OgrVisoti). What the chart
// shows comes from station/display/cloud_chart.h; what its controls change in
// the station from station/processing/cloud_chart_marks.h. The main window's
// Timer3 runs Timer3_Timer every 10 s.
//
// On the chart, series 0 of the design is a silver step line in pieces (it
// breaks where the meter was above its range or failed) with blue circle
// pointers that carry the value marks; series 1 is the red failure bar, a
// 5-pixel line at 11 m over each failure inside the window.
#include <QWidget>

#include <cstdint>
#include <vector>

#include "station/display/cloud_chart.h"
#include "station/window/control_array.h"

class QChart;
class QChartView;
class QCheckBox;
class QDateTimeAxis;
class QGroupBox;
class QLineEdit;
class QLineSeries;
class QLogValueAxis;
class QPushButton;
class QRadioButton;
class QScatterSeries;
class QValueAxis;
class QAbstractAxis;

namespace ostrel {

class Station;

class CloudChartPage : public QWidget {
  Q_OBJECT
 public:
  explicit CloudChartPage(Station& station, QWidget* parent = nullptr);

  // What the chart shows (its controls are the page's own; tests find them
  // by their names).
  QChart* Chart = nullptr;
  QScatterSeries* Pointers = nullptr;  // the samples: circles with their value marks
  std::vector<QLineSeries*> LinePieces;  // the step line, one series a piece (unused ones empty)
  std::vector<QLineSeries*> BarPieces;   // the failure bar, one series a piece (unused ones empty)
  QDateTimeAxis* TimeAxis = nullptr;
  QLogValueAxis* LogAxis = nullptr;
  QValueAxis* LinearAxis = nullptr;

  // The point whose option is chosen.
  int ChosenPoint() const;
  // Redraws the chart for point 0..2.
  void DrawStatisticsGraph(int point);
  // Every 10 s: the failure marks, then the chart of the chosen point.
  void Timer3_Timer();
  // The page brought to the front: the captions of the choice of point
  // (OptViborIzm), then the chart of the point chosen.
  void ShowCaptions();
  void OcifrovkaOpt_Click();
  void LogScaleCheck_Click();
  void OgrVisCheck_Click();
  void OgrVisButton_Click();
  // A sample of the chart clicked (index into the samples shown): taken as
  // the manual cloud base while that is entered by hand; the focus goes to
  // LogScaleCheck.
  void PointClicked(int index);

  // What the chart shows now.
  const CloudChartView& Shown() const { return shown_; }
  // The height axis in use (logarithmic or linear).
  QAbstractAxis* HeightAxis() const;

 private:
  QLineSeries* PieceSeries(std::vector<QLineSeries*>& pool, size_t index, const QPen& pen);
  void Paint(const CloudChartView& view);
  int IndexOfClicked(const QPointF& point) const;

  Station& station_;
  CloudChartView shown_;
  QGroupBox* ViborIzm = nullptr;  // the point whose samples are shown
  ControlArray<QRadioButton, 0, 2> OptViborIzm;
  QGroupBox* OcifrovkaFrame = nullptr;  // "Оцифровка значений"
  ControlArray<QRadioButton, 0, 3> OcifrovkaOpt;
  QCheckBox* LogScaleCheck = nullptr;  // "Логарифмическая шкала"
  QGroupBox* OgrVisoti = nullptr;
  QCheckBox* OgrVisCheck = nullptr;  // "Ограничить высоту показываемых облаков"
  QLineEdit* OgrVisText = nullptr;
  QPushButton* OgrVisButton = nullptr;  // "Ввод"
  QChartView* TChart1 = nullptr;
};


}  // namespace ostrel
