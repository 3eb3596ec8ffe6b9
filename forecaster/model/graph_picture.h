#pragma once
// Prenta's graph of one received value, over 3 hours (a point a minute) or
// over 24 hours (a point an hour), live from the tables in memory or from
// the archive, computed as a display list: the lines and texts in pixels of
// the 432 x 143 picture, in drawing order. The window paints the list scaled
// to its size; the list carries the geometry (scale bands, labels, hour
// lines, colours, gaps) and the tests.
#include "forecaster/model/forecaster_archives.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace prenta {

inline constexpr int kGraphWidth = 432;
inline constexpr int kGraphHeight = 143;
inline constexpr unsigned kGraphBackground = 0xE0E0E0;
inline constexpr unsigned kGraphBlack = 0x000000;
inline constexpr unsigned kGraphNavy = 0x000080;
inline constexpr unsigned kGraphGreen = 0x008000;
inline constexpr unsigned kGraphLightGrey = 0xC0C0C0;
inline constexpr unsigned kGraphTeal = 0x008080;
inline constexpr unsigned kGraphDarkRed = 0x800000;
inline constexpr unsigned kGraphRed = 0xFF0000;
inline constexpr unsigned kGraphPurple = 0x800080;
// No point: a value at or below this.
inline constexpr float kNoPoint = -99.9F;

struct GraphLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  unsigned Rgb = kGraphBlack;
  int Width = 1;
};
struct GraphText {
  double X = 0, Y = 0;  // left and top
  QString Text;
  unsigned Rgb = kGraphBlack;
};
struct GraphPicture {
  unsigned Background = kGraphBackground;
  std::vector<GraphLine> Lines;
  std::vector<GraphText> Texts;
};

enum class GraphSpan { ThreeHours, Day };
enum class GraphSource { Live, Archive };

struct GraphState {
  QDateTime GraphDate;
  int GraphParameter = 0;
  int LastTermParameter = 0;  // the 3-hour entry chosen last (the span switch takes it back)
  GraphSpan Span = GraphSpan::ThreeHours;
  GraphSource Source = GraphSource::Live;
  TermMinuteTable GraphMinutes{};
  QString GraphFilePath;
};

// The list of graphable values of a span (LIST1), with the runway courses
// of the main course `primaryCourse`.
QStringList GraphParameterNames(GraphSpan span, int primaryCourse);

// The entry of the `to` span's list that graphs the quantity of
// `parameter` (an entry of the other span's list): wind, maximum wind, QFE,
// MOR, RVR and cloud base of either runway end or the middle are the 24-hour
// list's one entry of that quantity; back to 3 hours the entry chosen last
// (`lastTermParameter`) when it is of that quantity, else the first of it.
int GraphParameterForSpan(GraphSpan to, int parameter, int lastTermParameter);

// The points of the 3-hour graph: value p - 1 is point p (kNoPoint: none).
// Reads the archive's term file when it is not the one held.
std::array<float, kTermMinutes> CollectTermGraphData(GraphState& graph, const ForecasterArchives& archives,
                                                     const zv::ProgramFolders& folders, const QDateTime& lastTick);
std::array<float, 25> CollectDayGraphData(GraphState& graph, const ForecasterArchives& archives,
                                          const QDateTime& lastTick);

// The value scale: returns the step, lowers `minimum` to the scale's bottom,
// adds the five labels.
double DrawGraphAxes(double maximum, double& minimum, GraphPicture& picture);
// `archive`: the points are the term's minutes 0..179 from x = 50 (each
// minute at its own place); live: the 180 minutes up to `end` at x 52..410.
GraphPicture DrawTermGraph(const std::array<float, kTermMinutes>& values, const QDateTime& end, bool archive);
GraphPicture DrawDayGraph(const std::array<float, 25>& values, const QDateTime& end);

// DrawGraph: collect and draw for the chosen span and source.
GraphPicture DrawGraph(GraphState& graph, const ForecasterArchives& archives, const zv::ProgramFolders& folders,
                       const QDateTime& lastTick);

// The archive navigation: the notice text of a refusal, or nothing (and
// GraphDate moved).
std::optional<QString> GraphBack(GraphState& graph, const QDateTime& now);
std::optional<QString> GraphForward(GraphState& graph, const QDateTime& lastTick);
std::optional<QString> GraphCalendarDay(GraphState& graph, const QDate& day, const QDateTime& now,
                                        const QDateTime& lastTick);
// "Архивный" chosen: GraphDate goes to the start of the term of the last tick.
void ChooseArchiveSource(GraphState& graph, const QDateTime& lastTick);

}  // namespace prenta
