// The demo station's scenario (demo/simulator/demo.scenario): the day its
// meters follow is made of well-formed quantities, and once it names meters
// the simulator can play them from the demo's protocol files.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "sim/quantity.h"
#include "sim/scenario.h"
#include "sim/simulator.h"
#include "platform/steady_clock.h"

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

}  // namespace
