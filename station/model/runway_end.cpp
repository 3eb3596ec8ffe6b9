#include "station/model/runway_end.h"

#include "platform/numtext.h"

namespace ostrel {

namespace {

// A designator of the data-table list, without the leading blank.
QString Designator(int course) {
  QString d = zv::FormatNumber(course / 10.0, u"00");
  if (d == QLatin1String("00")) d = QStringLiteral("36");
  return d;
}

}  // namespace

QString DataTableDesignator(int course) { return QLatin1Char(' ') + Designator(course); }

QStringList DataTableItems(int runwayCourse) {
  const QString d1 = DataTableDesignator(runwayCourse);
  const QString d2 = DataTableDesignator((runwayCourse + 180) % 360);
  return {QStringLiteral("ddd") + d1,
          QStringLiteral("ff") + d1,
          QStringLiteral("ffm") + d1,
          QStringLiteral("cvm") + d1,
          QStringLiteral("lvm") + d1,
          QStringLiteral("ddd") + d2,
          QStringLiteral("ff") + d2,
          QStringLiteral("ffm") + d2,
          QStringLiteral("cvm") + d2,
          QStringLiteral("lvm") + d2,
          QStringLiteral("МДВр"),
          QStringLiteral("МДВ") + d1,
          QStringLiteral("МДВ сер"),
          QStringLiteral("МДВ") + d2,
          QStringLiteral("RVR") + d1,
          QStringLiteral("RVR сер"),
          QStringLiteral("RVR") + d2,
          QStringLiteral("Явления"),
          QStringLiteral("Облака"),
          QStringLiteral("ВНГОр"),
          QStringLiteral("ВНГО") + d1,
          QStringLiteral("ВНГО") + d2,
          QStringLiteral("Облака Слой 2"),
          QStringLiteral("ВНГО Слой 2"),
          QStringLiteral("Облака Слой 3"),
          QStringLiteral("ВНГО Слой 3"),
          QStringLiteral("T°C"),
          QStringLiteral("Td°C"),
          QStringLiteral("f%"),
          QStringLiteral("QNH"),
          QStringLiteral("QFE") + d1,
          QStringLiteral("QFE") + d2};
}


void SetCourseInUse(Station&) {
  // Filled when the runway-end switch is built.
}

}  // namespace ostrel
