#pragma once
// The graphs page of the main window ("Графики", SSTab1 page 4): the observer
// chooses a quantity (List1), one or more points (List2) and the interval
// (oInt) and presses "Построить график" (cbBuildGraph); the chart chGrafiki
// then shows one point series per chosen point over the interval ending now,
// and for some quantities the frame frMinMax the largest and smallest value.
// The graph itself comes from station/display/day_graphs.h; this page paints
// it. Nothing is redrawn by itself.
#include <QString>
#include <QWidget>

#include <array>

#include "station/window/control_array.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class QChart;
class QChartView;
class QDateTimeAxis;
class QScatterSeries;
class QValueAxis;

namespace ostrel {

class Station;
struct DayGraph;

class GraphsPage : public QWidget {
  Q_OBJECT
 public:
  explicit GraphsPage(Station& station, QWidget* parent = nullptr);

  // What the chart shows (its controls are the page's own; tests find them
  // by their names).
  QChart* Chart = nullptr;
  std::array<QScatterSeries*, 3> Series{};
  QDateTimeAxis* TimeAxis = nullptr;
  QValueAxis* ValueAxis = nullptr;

  // The runway ends in the point lists: "МК " & course.
  QString GraphEndCaption1;
  QString GraphEndCaption2;

  // The quantity chosen: its points in List2, the first chosen.
  void List1_Click();
  // Builds the graph; a day database that cannot be read gets a notice and
  // leaves the chart reset.
  void cbBuildGraph_Click();
  // The page brought to the front: the runway ends' captions from the
  // course, then quantity 0 chosen (its points listed); no graph is built.
  void ShowPointCaptions(int runwayCourse);

  // Paints a graph into the chart.
  void Paint(const DayGraph& graph);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceLegend();

  Station& station_;
  QGroupBox* Frame = nullptr;  // "Выбор параметров"
  QListWidget* List1 = nullptr;  // the quantities
  QListWidget* List2 = nullptr;  // the points of the quantity chosen; several may be chosen
  ControlArray<QRadioButton, 0, 2> oInt;  // "10 мин.", "1 час", "3 часа"
  QPushButton* cbBuildGraph = nullptr;
  QChartView* chGrafiki = nullptr;
  QGroupBox* frMinMax = nullptr;
  QLabel* lMax = nullptr;
  QLabel* lMin = nullptr;
};

}  // namespace ostrel
