/*
 * Supplies the observer line's serial settings and parses field 1's time stamp into a UTC date and
 * time, giving nothing for text that is no real date.
 */
#include "common/link/listener_line.h"

#include <QRegularExpression>

namespace zv {

TtySettings ListenerLineSettings() {
  TtySettings s;
  s.baud = 1200;
  s.parity = 0;
  s.bits = 8;
  s.stops = 2;
  s.rtsCtsHandshake = false;
  return s;
}

std::optional<QDateTime> ReadObservationTime(const QString& field) {
  static const QRegularExpression stamp(
      QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s+(\d{1,2}):(\d{1,2}):(\d{1,2})\s*$)"));
  const auto m = stamp.match(field);
  if (!m.hasMatch()) return std::nullopt;
  // The captures run day, month, year, and QDate takes year first. So "31.02.2024 10:00:00"
  // matches but gives an invalid date, and nothing.
  const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time, Qt::UTC);
}

}  // namespace zv
