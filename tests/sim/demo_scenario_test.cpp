// The demo station's scenario (demo/simulator/demo.scenario): the day its
// meters follow is made of well-formed quantities, and once it names meters
// the simulator can play them from the demo's protocol files.
#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include <optional>

#include <gtest/gtest.h>

#include "platform/steady_clock.h"
#include "platform/tod.h"
#include "sim/meters/quantity.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"

namespace {

TEST(DemoScenario, TheDaysQuantitiesAndTheMetersAreWellFormed) {
  const QString path = QStringLiteral(ZORVEK_SOURCE_DIR "/demo/simulator/demo.scenario");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  // Every profile, the sketches of the meters to come included.
  static const QRegularExpression profile(QStringLiteral("(profile\\s.*)$"));
  int profiles = 0;
  for (const QString& line : text.split(u'\n')) {
    const auto m = profile.match(line);
    if (!m.hasMatch()) continue;
    ++profiles;
    QString error;
    EXPECT_TRUE(sim::Quantity::Parse(m.captured(1).trimmed(), &error).has_value())
        << line.toStdString() << ": " << error.toStdString();
  }
  EXPECT_GE(profiles, 9);
  static const QRegularExpression meter(QStringLiteral("^\\s*\\[\\s*meter\\s"), QRegularExpression::MultilineOption);
  if (!text.contains(meter)) return;  // no simulated meter in the demo yet
  QString error;
  const auto scenario = sim::LoadScenario(path, &error);
  ASSERT_TRUE(scenario.has_value()) << error.toStdString();
  zv::ManualSteadyClock clock;
  EXPECT_TRUE(sim::Simulator::CreateInMemory(*scenario, clock, &error)) << error.toStdString();
}

// The scenario's day and the demo's time-of-day table read one clock (the
// station's, on UTC): on the demo's day the gusty hours (the gusts at least
// 4 m/s over the mean) are day, and the thick of the morning fog (MOR below
// 300 m) is night or morning twilight, so the lights the fog needs are asked
// for and the afternoon asks for none.
TEST(DemoScenario, TheTimeOfDayTableAgreesWithTheScenariosDay) {
  QString error;
  const auto scenario = sim::LoadScenario(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/simulator/demo.scenario"), &error);
  ASSERT_TRUE(scenario.has_value()) << error.toStdString();
  auto quantity = [&](const char* meter, const char* key) -> std::optional<sim::Quantity> {
    for (const sim::MeterConfig& m : scenario->meters) {
      if (m.name != QLatin1String(meter)) continue;
      for (const auto& k : m.typeKeys) {
        if (k.key == QLatin1String(key)) return sim::Quantity::Parse(k.value, &error);
      }
    }
    return std::nullopt;
  };
  QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/TOD.TXT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  int32_t day = 0, month = 0;
  const auto table = zv::ParseTimeOfDayTable(f.readAll(), day, month);
  ASSERT_TRUE(table.has_value());
  const zv::TimeOfDayEntry& entry = (*table)[static_cast<size_t>(zv::TimeOfDayTableIndex(12, 10))];
  for (const char* wind : {"WIND1M", "WIND2M"}) {
    SCOPED_TRACE(wind);
    const auto gust = quantity(wind, "gust");
    ASSERT_TRUE(gust.has_value());
    int gusty = 0;
    for (int minute = 0; minute < 1440; ++minute) {
      if (gust->At(QTime(0, 0).addSecs(minute * 60)) < 4) continue;
      ++gusty;
      EXPECT_EQ(zv::TimeOfDayCode(entry, minute), zv::TodDay) << minute / 60 << ":" << minute % 60;
    }
    EXPECT_GE(gusty, 60);
  }
  for (const char* mor : {"MDV0M", "MDV1M", "MDV2M"}) {
    SCOPED_TRACE(mor);
    const auto visibility = quantity(mor, "mor");
    ASSERT_TRUE(visibility.has_value());
    int fog = 0;
    for (int minute = 0; minute < 1440; ++minute) {
      if (visibility->At(QTime(0, 0).addSecs(minute * 60)) >= 300) continue;
      ++fog;
      const int32_t code = zv::TimeOfDayCode(entry, minute);
      EXPECT_TRUE(code == zv::TodNight || code == zv::TodMorningTwilight) << minute / 60 << ":" << minute % 60;
    }
    EXPECT_GE(fog, 60);
  }
}

}  // namespace
