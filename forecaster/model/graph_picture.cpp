/*
 * Builds the graph of one received value as a display list. The two collectors turn the live
 * tables or the archive into an array of points, with kNoPoint for none. DrawTermGraph and
 * DrawDayGraph start from Frame, add the grid and time labels, find the extremes, let
 * DrawGraphAxes pick the scale, and add the curve. GraphState is shared: the collectors rewrite
 * GraphDate, which the drawers then use as the graph's end, and the archive collector keeps the
 * term file it read in GraphMinutes and GraphFilePath. The navigation functions only move
 * GraphDate, so the next DrawGraph picks the change up.
 */
#include "forecaster/model/graph_picture.h"

#include "common/link/observer_data_frame.h"
#include "platform/numtext.h"

#include <QFile>

#include <cmath>

namespace prenta {

namespace {

// The "more than" marks: Curve draws a mark one unit lower, on a red segment, and Extremes keeps
// such a minimum two units under the mark.
constexpr float kMarks[] = {1001, 2001, 6001, 7501};

bool IsMark(double v) {
  for (const float m : kMarks) {
    if (v == m) return true;
  }
  return false;
}

// The value of a 3-hour parameter in a minute, kNoPoint when its own field
// holds none (a missing QFE blanks the QFE curve alone).
float TermValue(const ReceivedValuesRecord& r, int parameter) {
  // above keeps only values strictly over the limit, so a QFE of 10 or less gives no point; cloud
  // turns -2 into 0, keeps values over 1 and gives no point for every other value, 0 and 1
  // included.
  const auto above = [](float v, float limit) { return v > limit ? v : kNoPoint; };
  const auto cloud = [](int16_t v) { return v == -2 ? 0.0F : (v > 1 ? float(v) : kNoPoint); };
  switch (parameter) {
    case 0: return r.WindMean1;
    case 1: return r.WindMean2;
    case 2: return r.WindMax1;
    case 3: return r.WindMax2;
    case 4: return above(r.QfeHpa1, 10);
    case 5: return above(r.QfeHpa2, 10);
    case 6: return above(r.MorMid, 0);
    case 7: return above(r.Mor1, 0);
    case 8: return above(r.Mor2, 0);
    case 9: return above(r.RvrMid, 1);
    case 10: return above(r.Rvr1, 1);
    case 11: return above(r.Rvr2, 1);
    case 12: return cloud(r.CloudBase1);
    case 13: return cloud(r.CloudBase2);
    case 14: return r.AirTemp;
    case 15: return above(r.Humidity, 5);
    default: return kNoPoint;
  }
}

// Only QFE is filtered here; the other hourly fields go through as stored, and a stored value at
// or below -99 is still skipped by Extremes.
float DayValue(const HourSummaryRecord& h, int parameter) {
  switch (parameter) {
    case 0: return h.WindMean;
    case 1: return h.WindMax;
    case 2: return h.Qfe > 10 ? h.Qfe : kNoPoint;
    case 3: return h.MinMor;
    case 4: return h.Rvr;
    case 5: return h.CloudBase;
    case 6: return h.AirTemp;
    case 7: return h.Humidity;
    default: return kNoPoint;
  }
}

void Line(GraphPicture& p, double x1, double y1, double x2, double y2, unsigned rgb, int width = 1) {
  p.Lines.push_back({x1, y1, x2, y2, rgb, width});
}

// The scale levels lie 25 px apart (y 120, 95, 70, 45, 20), matching the five labels and the 25 /
// step scale of the drawers.
GraphPicture Frame() {
  GraphPicture p;
  Line(p, 50, 10, 50, 120, kGraphNavy);
  Line(p, 50, 120, 420, 120, kGraphNavy);
  Line(p, 50, 20, 410, 20, kGraphGreen);
  Line(p, 50, 45, 410, 45, kGraphLightGrey);
  Line(p, 50, 70, 410, 70, kGraphGreen);
  Line(p, 50, 95, 410, 95, kGraphLightGrey);
  return p;
}

// The extremes of the values above -99; in the 3-hour graph a value of 9990
// or more raises no maximum.
void Extremes(const float* values, int count, bool termGraph, double& maximum, double& minimum) {
  // These starting values are sentinels: a maximum still at -1000 means that no value counted, and
  // both drawers then return the grid without a curve.
  maximum = -1000;
  minimum = 500000;
  for (int i = 0; i < count; ++i) {
    const double v = values[i];
    if (v <= -99) continue;
    minimum = std::min(minimum, v);
    if (v > maximum && (!termGraph || v < 9990)) maximum = v;
  }
  if (IsMark(minimum)) minimum -= 2;
}

// The curve: gaps bridged in light grey, the first segment black, the others
// purple, a segment to a "more than" mark red.
void Curve(GraphPicture& p, const float* values, int count, const std::function<double(int)>& xOf,
           const std::function<double(double)>& yOf, int width) {
  // colour holds the colour of the next segment: black from the first point on, grey after a gap
  // so the bridge over missing points shows, and purple once a segment is drawn.
  bool havePrevious = false;
  double px = 0;
  double py = 0;
  unsigned colour = kGraphBlack;
  for (int i = 0; i < count; ++i) {
    double v = values[i];
    if (v <= -90) {
      colour = kGraphLightGrey;
      continue;
    }
    const bool mark = IsMark(v);
    if (mark) v -= 1;
    const double x = xOf(i);
    const double y = yOf(v);
    if (!havePrevious) {
      havePrevious = true;
      px = x;
      py = y;
      colour = kGraphBlack;
      continue;
    }
    unsigned segment = colour;
    if (mark) segment = colour == kGraphLightGrey ? kGraphLightGrey : kGraphRed;
    Line(p, px, py, x, y, segment, width);
    px = x;
    py = y;
    colour = kGraphPurple;
  }
}

// Rounded down to a multiple of `unit`, a hair's tolerance for the binary
// form of decimal values (5.1 is not 5.0999...).
double FloorTo(double v, double unit) { return std::floor(v / unit + 1e-7) * unit; }

// Midnight of the first day of the month before now, for example 1 February 00:00 for any time in
// March, the earliest date the archive navigation accepts.
QDateTime FirstOfPreviousMonth(const QDateTime& now) {
  const QDate first(now.date().year(), now.date().month(), 1);
  return QDateTime(first.addMonths(-1), QTime(0, 0), now.timeSpec());
}

const QString kOnlyTwoMonths = QStringLiteral("Архив хранит данные только текущего и прошедшего месяца");

}  // namespace

// The 24-hour list has 8 entries in DayValue's order and the 3-hour list 16 entries in TermValue's
// order; the second runway end is named from primaryCourse + 180.
QStringList GraphParameterNames(GraphSpan span, int primaryCourse) {
  if (span == GraphSpan::Day) {
    return {QStringLiteral("Скорость ветра рабоч.курса"), QStringLiteral("Макс. ветер"), QStringLiteral("QFE "),
            QStringLiteral("МДВ минимальная"), QStringLiteral("RVR рабочего курса"),
            QStringLiteral("Высота НГО рабочего курса"), QStringLiteral("Температура воздуха"),
            QStringLiteral("Отн. влажность воздуха")};
  }
  const QString c1 = zv::ObserverCourseText(primaryCourse);
  const QString c2 = zv::ObserverCourseText(primaryCourse + 180);
  return {QStringLiteral("Скорость ветра  МК ") + c1, QStringLiteral("Скорость ветра  МК ") + c2,
          QStringLiteral("Максим. ветер  МК ") + c1,  QStringLiteral("Максим. ветер  МК ") + c2,
          QStringLiteral(" QFE МК ") + c1,            QStringLiteral(" QFE МК ") + c2,
          QStringLiteral(" МДВ середины ВПП"),        QStringLiteral(" МДВ  МК ") + c1,
          QStringLiteral(" МДВ  МК ") + c2,           QStringLiteral(" RVR середины ВПП"),
          QStringLiteral(" RVR  МК ") + c1,           QStringLiteral(" RVR  МК ") + c2,
          QStringLiteral("Высота НГО МК ") + c1,      QStringLiteral("Высота НГО МК ") + c2,
          QStringLiteral("Температура воздуха"),      QStringLiteral("Отн. влажность воздуха")};
}

// Example: 3-hour entry 11 (RVR of the second end) maps to 24-hour entry 4. Going back, entry 4
// gives lastTermParameter when it is 9, 10 or 11, and 9 otherwise. Any index out of range gives 0.
int GraphParameterForSpan(GraphSpan to, int parameter, int lastTermParameter) {
  // The 24-hour entry of each 3-hour entry, and the first 3-hour entry of
  // each 24-hour one.
  static constexpr std::array<int, 16> kDayOfTerm{0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 7};
  static constexpr std::array<int, 8> kTermOfDay{0, 2, 4, 6, 9, 12, 14, 15};
  if (to == GraphSpan::Day) {
    return parameter >= 0 && parameter < 16 ? kDayOfTerm[static_cast<std::size_t>(parameter)] : 0;
  }
  if (parameter < 0 || parameter >= 8) return 0;
  if (lastTermParameter >= 0 && lastTermParameter < 16 &&
      kDayOfTerm[static_cast<std::size_t>(lastTermParameter)] == parameter) {
    return lastTermParameter;
  }
  return kTermOfDay[static_cast<std::size_t>(parameter)];
}

std::array<float, kTermMinutes> CollectTermGraphData(GraphState& g, const ForecasterArchives& a,
                                                     const zv::ProgramFolders& folders, const QDateTime& lastTick) {
  int s = 0;
  bool archive = g.Source == GraphSource::Archive;
  // Live: the table in memory, ending at the last tick, with s the slot of its running minute.
  if (!archive) {
    g.GraphMinutes = a.TermMinutes;
    g.GraphFilePath = a.TermArchivePath;
    g.GraphDate = lastTick;
    s = TermMinuteSlotOf(g.GraphDate);
  } else {
    // Archive: GraphDate is snapped to its term start, and the file is named from three hours
    // before that start.
    g.GraphDate = TermStartOf(g.GraphDate);
    const QString path = TermFilePath(a.ArchiveRoot, g.GraphDate.addSecs(-3 * 3600));
    // The file is read again only when the path changes, compared without case. The table is
    // cleared first, so a missing or unreadable file leaves no minutes of the previous term
    // behind.
    if (path.compare(g.GraphFilePath, Qt::CaseInsensitive) != 0) {
      g.GraphFilePath = path;
      g.GraphMinutes = TermMinuteTable{};
      QFile file(folders.FsPath(path));
      if (folders.PathExists(path) && file.open(QIODevice::ReadOnly)) g.GraphMinutes = ReadTermFile(file.readAll()).Minutes;
    }
  }
  std::array<float, kTermMinutes> values;
  for (int p = 1; p <= kTermMinutes; ++p) {
    // Live: point 180 is the running minute, point 1 the one after it (of
    // the term before). Archive: point p is the term's minute p - 1.
    const int slot = archive ? p - 1 : (s + p) % kTermMinutes;
    const ReceivedValuesRecord& r = g.GraphMinutes[static_cast<std::size_t>(slot)];
    values[static_cast<std::size_t>(p - 1)] = HoldsNoRecord(r) ? kNoPoint : TermValue(r, g.GraphParameter);
  }
  return values;
}

// The end is the last tick's whole hour when live, or the midnight of GraphDate from the archive.
std::array<float, 25> CollectDayGraphData(GraphState& g, const ForecasterArchives& a, const QDateTime& lastTick) {
  if (g.Source == GraphSource::Live) {
    g.GraphDate = QDateTime(lastTick.date(), QTime(lastTick.time().hour(), 0), lastTick.timeSpec());
  } else {
    g.GraphDate = QDateTime(g.GraphDate.date(), QTime(0, 0), g.GraphDate.timeSpec());
  }
  const QDate thisMonth(lastTick.date().year(), lastTick.date().month(), 1);
  const QDate prevMonth = thisMonth.addMonths(-1);
  std::array<float, 25> values;
  for (int p = 1; p <= 25; ++p) {
    // Point p is the hour GraphDate - 1 day + (p - 2) h. With a live end of 14:00, point 1 is
    // 13:00 two days before and point 25 is 13:00 today.
    const QDateTime t = g.GraphDate.addDays(-1).addSecs(qint64{p - 2} * 3600);
    const QDate month(t.date().year(), t.date().month(), 1);
    // Only hours in the month of lastTick or the month before are looked up; any other hour gives
    // no point.
    const MonthHourTable* table = month == thisMonth ? &a.MonthHours : month == prevMonth ? &a.PrevMonthHours : nullptr;
    float v = kNoPoint;
    if (table) {
      const HourSummaryRecord& h = (*table)[static_cast<std::size_t>(MonthHourSlotOf(t) - 1)];
      // Only a record whose Recorded is -1 gives a value.
      if (h.Recorded == -1) v = DayValue(h, g.GraphParameter);
    }
    values[static_cast<std::size_t>(p - 1)] = v;
  }
  return values;
}

// The scale has five labels and four steps, and step is chosen so that the four steps cover the
// span. Example: minimum 12 and maximum 87 give a span of 75 and a unit of 5, so minimum becomes
// 10 and step floor(77 / 5 / 4 + 1) * 5 = 20, with labels 10 through 90.
double DrawGraphAxes(double maximum, double& minimum, GraphPicture& picture) {
  const double span = maximum - minimum;
  double step = 0;
  if (span < 1) {
    minimum = FloorTo(minimum, 0.1);
    // Example: 0.53 to 0.91 gives minimum 0.5 and step floor(0.41 * 10 / 4 + 1) * 0.1 = 0.2.
    step = std::max(std::floor((maximum - minimum) * 10 / 4 + 1 + 1e-7) * 0.1, 0.1);
  } else if (span < 2) {
    minimum = FloorTo(minimum, 0.5);
    step = 0.5;
  } else if (span < 10) {
    minimum = FloorTo(minimum, 1);
    // Example: 3.2 to 7.9 gives minimum 3 and step floor(4.9 / 4 + 1) = 2, so the labels run 3, 5,
    // 7, 9, 11.
    step = std::floor((maximum - minimum) / 4 + 1);
    if (step == 0) step = 1;
  } else {
    const double unit = span < 100 ? 5 : span < 500 ? 10 : 50;
    minimum = FloorTo(minimum, unit);
    step = std::floor((maximum - minimum) / unit / 4 + 1) * unit;
  }
  for (int i = 0; i < 5; ++i) {
    // A whole value formatted with a trailing "." loses it. The label ends near x = 50, at about 8
    // px per character, and the bottom label sits higher, at y 110.
    QString label = zv::FormatNumber(minimum + i * step, u"####0.#").trimmed();
    if (label.endsWith(QLatin1Char('.'))) label.chop(1);
    picture.Texts.push_back({50.0 - 8.0 * label.size(), i == 0 ? 110.0 : 115.0 - 25.0 * i, label, kGraphBlack});
  }
  return step;
}

GraphPicture DrawTermGraph(const std::array<float, kTermMinutes>& values, const QDateTime& end, bool archive) {
  GraphPicture p = Frame();
  const int m = end.time().minute();
  for (int j = 1; j <= 15; ++j) {
    const int x = 50 + 30 * j - 2 * m;
    if (x >= 50 && x <= 410) Line(p, x, 20, x, 120, kGraphLightGrey);
  }
  for (const int x : {170, 290, 410}) Line(p, x - 2 * m, 20, x - 2 * m, 123, kGraphGreen);
  for (int b = 1; b <= 3; ++b) {
    const QDateTime at = end.addSecs(-qint64{3 - b} * 3600);
    double x = 120 * b + 40 - 2 * m;
    QString text = zv::FormatTime(at, u"HHчас");
    // The first label and any midnight label also carry the date, and are moved 25 px left to make
    // room for it.
    if (b == 1 || at.time().hour() == 0) {
      text = zv::FormatTime(at, u"DD.MM-") + text;
      x -= 25;
    }
    p.Texts.push_back({x, 121, text, kGraphBlack});
  }
  double maximum = 0;
  double minimum = 0;
  Extremes(values.data(), kTermMinutes, true, maximum, minimum);
  if (maximum == -1000) return p;
  const double step = DrawGraphAxes(maximum, minimum, p);
  const double scale = 25 / step;
  // Live point 180 falls at 52 + 2 * 179 = 410; archive points start at the axis.
  const double firstX = archive ? 50 : 52;
  Curve(
      p, values.data(), kTermMinutes, [&](int i) { return firstX + 2.0 * i; },
      [&](double v) { return 120 - (v - minimum) * scale; }, 2);
  return p;
}

GraphPicture DrawDayGraph(const std::array<float, 25>& values, const QDateTime& end) {
  GraphPicture p = Frame();
  int h = end.time().hour();
  // x runs from 410 down to 50, one hour per 15 px, while h counts down from the end's hour.
  for (int t = 0; t <= 24; ++t) {
    const int x = 410 - 15 * t;
    unsigned grid = kGraphLightGrey;
    if (h % 3 == 0) {
      grid = kGraphTeal;
      if (h != 0) {
        p.Texts.push_back({x - 5.0, 120, zv::FormatNumber(h, u"00"), kGraphBlack});
      } else {
        // A midnight at the left edge belongs to the day before the end; h then restarts at 24, so
        // the next line is hour 23.
        const QDateTime day = x == 50 ? end.addDays(-1) : end;
        p.Texts.push_back({x - 12.0, 120, zv::FormatTime(day, u"DD.MM"), kGraphDarkRed});
        h = 24;
      }
    }
    if (x != 50) Line(p, x, 20, x, 120, grid);
    h -= 1;
  }
  double maximum = 0;
  double minimum = 0;
  Extremes(values.data(), 25, false, maximum, minimum);
  if (maximum == -1000) return p;
  const double step = DrawGraphAxes(maximum, minimum, p);
  const double scale = 25 / step;
  Curve(
      p, values.data(), 25, [](int i) { return 35.0 + 15.0 * (i + 1); },
      [&](double v) { return 120 - zv::RoundHalfEven((v - minimum) * scale); }, 1);
  return p;
}

GraphPicture DrawGraph(GraphState& g, const ForecasterArchives& a, const zv::ProgramFolders& folders,
                       const QDateTime& lastTick) {
  // The collectors run first, because they set the GraphDate that the drawers take as the end.
  if (g.Span == GraphSpan::ThreeHours) {
    const auto values = CollectTermGraphData(g, a, folders, lastTick);
    return DrawTermGraph(values, g.GraphDate, g.Source == GraphSource::Archive);
  }
  const auto values = CollectDayGraphData(g, a, lastTick);
  return DrawDayGraph(values, g.GraphDate);
}

// One term or one day back. A refusal leaves GraphDate as it was.
std::optional<QString> GraphBack(GraphState& g, const QDateTime& now) {
  const QDateTime candidate = g.Span == GraphSpan::ThreeHours ? g.GraphDate.addSecs(-3 * 3600) : g.GraphDate.addDays(-1);
  if (candidate < FirstOfPreviousMonth(now)) return kOnlyTwoMonths;
  g.GraphDate = candidate;
  return std::nullopt;
}

std::optional<QString> GraphForward(GraphState& g, const QDateTime& lastTick) {
  const QDateTime candidate = g.Span == GraphSpan::ThreeHours ? g.GraphDate.addSecs(3 * 3600) : g.GraphDate.addDays(1);
  // One term or one day forward, refused past the last tick.
  if (candidate > lastTick) {
    return QStringLiteral(
        "Вы хотите вывести архивные данные за срок, который еще не наступил, или не записан как архивный");
  }
  g.GraphDate = candidate;
  return std::nullopt;
}

std::optional<QString> GraphCalendarDay(GraphState& g, const QDate& day, const QDateTime& now,
                                        const QDateTime& lastTick) {
  // The chosen day's midnight is checked against both limits.
  const QDateTime d(day, QTime(0, 0), now.timeSpec());
  if (d < FirstOfPreviousMonth(now)) return kOnlyTwoMonths;
  if (d > lastTick) return QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил");
  if (g.Span == GraphSpan::ThreeHours) {
    // The 3-hour span goes to noon of the chosen day. When that noon is later than three hours
    // before now, the term before the last tick's term is used instead.
    g.GraphDate = d.addSecs(12 * 3600);
    if (g.GraphDate > now.addSecs(-3 * 3600)) g.GraphDate = TermStartOf(lastTick).addSecs(-3 * 3600);
  } else {
    g.GraphDate = d;
  }
  return std::nullopt;
}

void ChooseArchiveSource(GraphState& g, const QDateTime& lastTick) {
  g.Source = GraphSource::Archive;
  g.GraphDate = TermStartOf(lastTick);
}

}  // namespace prenta
