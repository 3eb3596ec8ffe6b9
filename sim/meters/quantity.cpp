/*
 * Turns a scenario value into a constant or a day profile with optional uniform noise, and
 * evaluates it at a time of day. Parse splits off the noise after "~" first, so both forms can
 * carry it. It then reads either the "profile" points, stored sorted by second of the day, or a
 * single number stored as one point at midnight. At interpolates between the points around the
 * given time, wrapping past midnight. The overload taking a generator adds the noise draw on top.
 */
#include "sim/meters/quantity.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace sim {

namespace {

std::optional<double> Number(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

}  // namespace

// `*into` is assigned only after a successful parse, so a bad "set" leaves the old quantity in
// force.
bool Quantity::ParseInto(const QString& text, Quantity* into, QString* error) {
  auto q = Parse(text, error);
  if (!q) return false;
  *into = std::move(*q);
  return true;
}

// This overload also turns an empty optional into a set one, which is how a meter's optional near
// or far quantity comes into being.
bool Quantity::ParseInto(const QString& text, std::optional<Quantity>* into, QString* error) {
  auto q = Parse(text, error);
  if (!q) return false;
  *into = std::move(q);
  return true;
}

std::optional<Quantity> Quantity::Parse(const QString& text, QString* error) {
  auto fail = [&](const QString& why) -> std::optional<Quantity> {
    if (error) *error = why;
    return std::nullopt;
  };
  Quantity q;
  QString body = text.trimmed();
  // Only the first "~" splits the text; whatever follows it must parse as a number of 0 or more.
  const qsizetype tilde = body.indexOf(QLatin1Char('~'));
  if (tilde >= 0) {
    const auto n = Number(body.mid(tilde + 1));
    if (!n || *n < 0) return fail(QStringLiteral("the noise after ~ must be a number of 0 or more: %1").arg(text));
    q.noise_ = *n;
    body = body.left(tilde).trimmed();
  }
  if (body.startsWith(QStringLiteral("profile"), Qt::CaseInsensitive)) {
    static const QRegularExpression point(QStringLiteral("^(\\d{1,2}):(\\d{2})\\s+(\\S+)$"));
    // The seven letters of "profile" are dropped, matched in any case, and empty items between
    // commas are skipped.
    for (const QString& item : body.mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const auto m = point.match(item.trimmed());
      const auto v = m.hasMatch() ? Number(m.captured(3)) : std::nullopt;
      // Without a match these captures read as 0, but `v` is then empty, so the check below fails
      // the point anyway.
      const int h = m.captured(1).toInt();
      const int min = m.captured(2).toInt();
      if (!v.has_value() || h > 23 || min > 59) {
        return fail(QStringLiteral("a profile point is \"HH:MM value\": %1").arg(item.trimmed()));
      }
      const double value = v.value_or(0.0);
      q.points_.emplace_back(h * 3600 + min * 60, value);
    }
    if (q.points_.empty()) return fail(QStringLiteral("a profile needs at least one point: %1").arg(text));
    // Pairs sort by second and then by value, which keeps the ascending order that At's search
    // needs.
    std::sort(q.points_.begin(), q.points_.end());
    return q;
  }
  const auto v = Number(body);
  if (!v) return fail(QStringLiteral("not a number or a profile: %1").arg(text));
  // A constant is one point at second 0, which At returns whatever the time.
  q.points_ = {{0, *v}};
  return q;
}

double Quantity::At(const QTime& time) const {
  if (points_.empty()) return 0;
  if (points_.size() == 1) return points_.front().second;
  // An invalid time reads as midnight.
  const int t = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
  constexpr int kDay = 24 * 3600;
  // The points before and after t, wrapping round midnight.
  auto after = std::upper_bound(points_.begin(), points_.end(), t,
                                [](int s, const std::pair<int, double>& p) { return s < p.first; });
  const auto& next = after == points_.end() ? points_.front() : *after;
  const auto& prev = after == points_.begin() ? points_.back() : *(after - 1);
  int span = next.first - prev.first;
  int into = t - prev.first;
  if (span <= 0) span += kDay;
  if (into < 0) into += kDay;
  // With points at 06:30 = 0.8 and 14:00 = 9, at 10:00 span is 27000 s and into is 12600 s, giving
  // 0.8 + 8.2 × 12600 / 27000 ≈ 4.63. Past the last point, at 16:40 with 00:00 = 3, span is 0 −
  // 50400 + 86400 = 36000 and into is 9600, giving 9 − 6 × 9600 / 36000 = 7.4.
  return prev.second + (next.second - prev.second) * into / span;
}

double Quantity::At(const QTime& time, std::mt19937& rng) const {
  const double v = At(time);
  // No draw is made when there is no noise, so a noiseless quantity leaves the meter's generator
  // where it was.
  if (noise_ <= 0) return v;
  return v + std::uniform_real_distribution<double>(-noise_, noise_)(rng);
}

}  // namespace sim
