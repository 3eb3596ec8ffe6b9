// The demo's weather-radar system: its script, the drops at their times of
// day on the workstation's clock (none of those passed before it started),
// the file's form, and the workstation's scan reading what it drops.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "sim/radar/radar_station.h"
#include "station/reports/radar_telegrams.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

TEST(RadarStation, TheScriptAndItsFaults) {
  QString error;
  const auto script = sim::ParseRadarScript(
      Q("[radar]\n# comment\ndrop = 10:05 \"Б=\"\ndrop = 10:01:30 \"А \\\"X\\\"=\"  # after\n"), &error);
  ASSERT_TRUE(script) << error.toStdString();
  ASSERT_EQ(script->drops.size(), 2u);
  EXPECT_EQ(script->drops[0].at, QTime(10, 1, 30));
  EXPECT_EQ(script->drops[0].text, Q("А \"X\"="));
  EXPECT_FALSE(sim::ParseRadarScript(QStringLiteral("drop = 25:00 \"X\""), &error));
  EXPECT_FALSE(sim::ParseRadarScript(QStringLiteral("drop = 10:00 X"), &error));
  EXPECT_FALSE(sim::ParseRadarScript(QStringLiteral("when = 10:00 \"X\""), &error));
  EXPECT_EQ(error, QStringLiteral("line 1: unknown key when"));
}

TEST(RadarStation, DropsAtTheirTimesAndTheWorkstationReadsThem) {
  QTemporaryDir dir;
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 10, 0, 30));
  QString error;
  auto script = sim::ParseRadarScript(Q("drop = 10:00 \"НАБЛЮДАТЕЛЮ ПРОШЛА=\"\n"
                                        "drop = 10:01 \"ЦМРЛ НАБЛЮДАТЕЛЮ CB АЗ 240 КМ\"\n"
                                        "drop = 10:01 \"ЦМРЛ НАБЛЮДАТЕЛЮ CB АЗ 240 КМ 60 ВЕРХ 6 КМ СМЕЩ СВ 40 КМ/Ч "
                                        "ОБЛАЧНОСТЬ РАЗВИВАЕТСЯ=КОНЕЦ\"\n"),
                                      &error);
  ASSERT_TRUE(script);
  sim::RadarStation radar(dir.path() + QStringLiteral("/MRL"), std::move(*script), clock);
  EXPECT_TRUE(radar.Tick().isEmpty());  // 10:00 passed before the start
  clock.SetTo(zv::WallTime(2026, 12, 10, 10, 0, 59));
  EXPECT_TRUE(radar.Tick().isEmpty());
  clock.SetTo(zv::WallTime(2026, 12, 10, 10, 1, 0));
  const QStringList dropped = radar.Tick(&error);
  ASSERT_EQ(dropped.size(), 2) << error.toStdString();
  EXPECT_EQ(dropped[0], QStringLiteral("MRL20261210_100100_001.txt"));
  EXPECT_TRUE(radar.Tick().isEmpty());
  // The file: start and end characters, lines of at most 60 characters, cp866.
  QFile f(dir.path() + QStringLiteral("/MRL/") + dropped[1]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith('\x02'));
  EXPECT_TRUE(bytes.endsWith("\x03\r\n"));
  EXPECT_EQ(bytes.indexOf("\r\n"), 61);
  // The unfinished telegram stays; the one behind it is taken.
  const ostrel::RadarScan scan = ostrel::ScanRadarFolder(dir.path() + QStringLiteral("/MRL"), clock.Now(), {});
  ASSERT_TRUE(scan.Telegram.has_value());
  EXPECT_EQ(*scan.Telegram, Q(" CB АЗ 240 КМ 60 ВЕРХ 6 КМ СМЕЩ СВ 40 КМ/Ч ОБЛАЧНОСТЬ РАЗВИВАЕТСЯ"));
  EXPECT_EQ(scan.Delete.size(), 1);
  EXPECT_EQ(scan.State.Faults.size(), 1);
  // The next day's 10:01 comes round again.
  clock.SetTo(zv::WallTime(2026, 12, 11, 10, 1, 0));
  EXPECT_EQ(radar.Tick().size(), 3);
}

}  // namespace
