#include "platform/tod_table.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kTwilightHeight = -6.0;
constexpr double kSunriseHeight = -0.833;

// Declination (degrees) and equation of time (minutes) at a Julian date.
struct SunPosition {
  double declination;
  double equationOfTime;
};

SunPosition SunAt(double julianDate) {
  const double t = (julianDate - 2451545.0) / 36525.0;
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double c = std::sin(m * kDeg) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                   std::sin(2 * m * kDeg) * (0.019993 - 0.000101 * t) + std::sin(3 * m * kDeg) * 0.000289;
  const double omega = 125.04 - 1934.136 * t;
  const double lambda = l0 + c - 0.00569 - 0.00478 * std::sin(omega * kDeg);
  const double eps0 = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
  const double eps = eps0 + 0.00256 * std::cos(omega * kDeg);
  const double declination = std::asin(std::sin(eps * kDeg) * std::sin(lambda * kDeg)) / kDeg;
  const double y = std::pow(std::tan(eps * kDeg / 2), 2);
  const double eq = y * std::sin(2 * l0 * kDeg) - 2 * e * std::sin(m * kDeg) +
                    4 * e * y * std::sin(m * kDeg) * std::cos(2 * l0 * kDeg) -
                    0.5 * y * y * std::sin(4 * l0 * kDeg) - 1.25 * e * e * std::sin(2 * m * kDeg);
  return {declination, 4.0 * eq / kDeg};
}

struct Place {
  double latitude;
  double longitude;
  double utcOffsetHours;
  double julianMidnight;  // Julian date of 00:00 UTC of the day
};

// Julian date of a local clock minute of the day.
double JulianAt(const Place& p, double localMinute) {
  return p.julianMidnight + (localMinute - p.utcOffsetHours * 60.0) / 1440.0;
}

double NoonMinute(const Place& p, const SunPosition& s) {
  return 720.0 - 4.0 * p.longitude - s.equationOfTime + p.utcOffsetHours * 60.0;
}

// Cosine of the hour angle at which the sun's centre stands at `height`;
// beyond -1 or 1 the sun stays above or below that height all day.
double CosHourAngle(const Place& p, const SunPosition& s, double height) {
  return (std::sin(height * kDeg) - std::sin(p.latitude * kDeg) * std::sin(s.declination * kDeg)) /
         (std::cos(p.latitude * kDeg) * std::cos(s.declination * kDeg));
}

TimeOfDayEntry::Pass PassOf(double cosH) {
  if (std::isnan(cosH)) return TimeOfDayEntry::Pass::AlwaysBelow;
  if (cosH < -1) return TimeOfDayEntry::Pass::AlwaysAbove;
  if (cosH > 1) return TimeOfDayEntry::Pass::AlwaysBelow;
  return TimeOfDayEntry::Pass::Crosses;
}

// The local minute (unbounded) at which the sun passes `height`, before noon
// (`side` -1) or after it (+1), refined once with the sun's position at that
// moment.
double CrossingMinute(const Place& p, double noon, const SunPosition& atNoon, double height, int side) {
  double minute = noon + side * 4.0 * std::acos(CosHourAngle(p, atNoon, height)) / kDeg;
  const SunPosition s = SunAt(JulianAt(p, minute));
  const double cosH = CosHourAngle(p, s, height);
  if (cosH >= -1 && cosH <= 1) minute = NoonMinute(p, s) + side * 4.0 * std::acos(cosH) / kDeg;
  return minute;
}

int ClockMinute(long minute) { return static_cast<int>(((minute % 1440) + 1440) % 1440); }

}  // namespace

TimeOfDayTable MakeTimeOfDayTable(double latitude, double longitude, double utcOffsetHours) {
  TimeOfDayTable table;
  const QDate first(2024, 1, 1);
  for (int i = 0; i < TimeOfDayTableDays; ++i) {
    const QDate date = first.addDays(i);
    Place p{latitude, longitude, utcOffsetHours, static_cast<double>(date.toJulianDay()) - 0.5};
    // Noon, found from the position at 12:00 local and once more at the noon found.
    double noon = NoonMinute(p, SunAt(JulianAt(p, 720)));
    const SunPosition atNoon = SunAt(JulianAt(p, noon));
    noon = NoonMinute(p, atNoon);

    TimeOfDayEntry& e = table[static_cast<size_t>(i)];
    e.day = date.day();
    e.month = date.month();
    // The sun's height at noon decides whether it crosses the heights that day.
    e.twilight = PassOf(CosHourAngle(p, atNoon, kTwilightHeight));
    e.sun = PassOf(CosHourAngle(p, atNoon, kSunriseHeight));
    // Whole minutes round the noon, kept in their order (dawn <= sunrise <=
    // noon <= sunset <= dusk, all within 12 hours of noon) where rounding or
    // the refinement would swap two of them near a polar day or night.
    const long n = std::lround(noon);
    long rise = n;
    long set = n;
    if (e.sun == TimeOfDayEntry::Pass::Crosses) {
      rise = std::clamp(std::lround(CrossingMinute(p, noon, atNoon, kSunriseHeight, -1)), n - 719, n);
      set = std::clamp(std::lround(CrossingMinute(p, noon, atNoon, kSunriseHeight, +1)), n, n + 719);
      e.sunrise = ClockMinute(rise);
      e.sunset = ClockMinute(set);
    }
    if (e.twilight == TimeOfDayEntry::Pass::Crosses) {
      e.dawn = ClockMinute(std::clamp(std::lround(CrossingMinute(p, noon, atNoon, kTwilightHeight, -1)), n - 719, rise));
      e.dusk = ClockMinute(std::clamp(std::lround(CrossingMinute(p, noon, atNoon, kTwilightHeight, +1)), set, n + 719));
    }
    e.noon = ClockMinute(n);
  }
  return table;
}

QString MakeTimeOfDayTableText(double latitude, double longitude, double utcOffsetHours) {
  const auto number = [](double v) { return QString::number(std::abs(v), 'f', 4); };
  const QString offset = (utcOffsetHours < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                         QString::number(std::abs(utcOffsetHours), 'g', 6);
  const QStringList header = {
      QStringLiteral("Time-of-day table: latitude %1 %2, longitude %3 %4, local time = UTC%5.")
          .arg(number(latitude), latitude < 0 ? QStringLiteral("S") : QStringLiteral("N"), number(longitude),
               longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"), offset),
      QStringLiteral("Made by zorvek-todgen from the sun's position: dawn and dusk at -6 degrees,"),
      QStringLiteral("sunrise and sunset at -0.833 degrees, noon at the sun's highest point."),
      QStringLiteral("UP / DOWN: the sun stays above / below that height all day."),
  };
  return FormatTimeOfDayTable(MakeTimeOfDayTable(latitude, longitude, utcOffsetHours), header);
}

}  // namespace zv
