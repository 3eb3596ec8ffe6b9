// The gusts of the simulated wind meters: the gust excess of the scenario
// rises above the mean in one gust a minute, at its full strength for long
// enough that a meter polled every few seconds measures it.
#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/clock.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/wind_gusts.h"

namespace {

// The speed a meter type's measuring answer gives, m/s.
double SpeedOf(const QString& type, const QByteArray& frame) {
  if (type == u"mark60") return frame.mid(2, 3).toInt() / 10.0;  // "/A" tenths ...
  return frame.mid(1, frame.size() - 2).toDouble();               // "#" speed CR
}

TEST(WindGusts, EveryMinuteOneGustAtTheFullExcessOverTheMean) {
  for (const QString& type : {QStringLiteral("mark60"), QStringLiteral("m63")}) {
    SCOPED_TRACE(type.toStdString());
    auto meter = sim::MakeMeterType(type);
    ASSERT_TRUE(meter);
    QString error;
    ASSERT_TRUE(meter->Configure(QStringLiteral("speed"), QStringLiteral("8"), &error)) << error.toStdString();
    ASSERT_TRUE(meter->Configure(QStringLiteral("gust"), QStringLiteral("5"), &error));
    EXPECT_FALSE(meter->Configure(QStringLiteral("gust"), QStringLiteral("strong"), &error));
    std::mt19937 rng(1);
    const QDateTime noon = zv::WallTime(2026, 12, 10, 12, 0, 0);
    // Every second of ten minutes: 8 between the gusts, 10.5 on a gust's
    // first and last second, 13 for six seconds.
    std::map<double, int> seconds;
    for (int s = 0; s < 600; ++s) {
      const sim::FrameRequest request{0, 0, nullptr, {}, s + 1, noon.addSecs(s), &rng};
      seconds[SpeedOf(type, meter->Answer(request).bytes)] += 1;
    }
    EXPECT_EQ(seconds, (std::map<double, int>{{8.0, 520}, {10.5, 20}, {13.0, 60}}));
    // Polled every 3 s, the meter catches the full gust in every
    // two-minute window, wherever the polls fall.
    for (int phase = 0; phase < 3; ++phase) {
      for (int from = 0; from + 120 <= 600; from += 7) {
        double highest = 0;
        for (int s = from + phase; s < from + 120; s += 3) {
          const sim::FrameRequest request{0, 0, nullptr, {}, 1, noon.addSecs(s), &rng};
          highest = std::max(highest, SpeedOf(type, meter->Answer(request).bytes));
        }
        EXPECT_DOUBLE_EQ(highest, 13.0) << "phase " << phase << " from " << from;
      }
    }
    // Where the profile's excess is 0, no gusts.
    ASSERT_TRUE(meter->Configure(QStringLiteral("gust"), QStringLiteral("profile 00:00 0, 06:00 0, 12:00 6"), &error));
    for (int s = 0; s < 120; ++s) {
      const sim::FrameRequest request{0, 0, nullptr, {}, 1, zv::WallTime(2026, 12, 10, 3, 0, 0).addSecs(s), &rng};
      EXPECT_DOUBLE_EQ(SpeedOf(type, meter->Answer(request).bytes), 8.0);
    }
  }
}

}  // namespace
