// The demo station's ПЕЛЕНГ meter at the main observation point, played
// in-process by the simulator from the demo scenario: its MOR reaches the
// main window and its line's log, and a meter that sends only zeros is
// declared lost within its silence count.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "platform/clock.h"
#include "platform/numtext.h"
#include "station/model/meter_records.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;

using testing_support::Q;

TEST(PelengDemo, TheMeterShowsTheScenariosMorAndItsLineIsLogged) {
  // In the fog: the day's MOR runs from 300 m at 03:30 to 170 m at 04:30.
  WindowCycleStation w(zv::WallTime(2026, 12, 10, 4, 20, 0));
  ASSERT_TRUE(w.Start());
  ostrel::Station& st = *w.station;
  EXPECT_TRUE(w.dialogs.shown.empty());
  const ostrel::MeterRecord& meter = st.Meters.MorMeters[ostrel::MorIndex(0, 1)];
  EXPECT_EQ(meter.MeterType, ostrel::kPelengOrPromin);
  EXPECT_EQ(meter.MeterName, Q("МДВ ОПН Основной."));
  EXPECT_EQ(st.Meters.ActiveMorMeter[0], 1);
  w.RunSeconds(70);
  EXPECT_TRUE(meter.LinkOk);
  // The one-minute mean of the meter's messages (about 190 m at 04:21, each
  // with up to 30 m of noise), as processing took it and the window shows it.
  const float mor = st.RunwayEnd.MorSamples[0 + 3 * 1];
  EXPECT_NEAR(mor, 190, 25);
  EXPECT_EQ(st.Labels.L_MDV_Dop(0).Caption, zv::FormatSingle(mor, u"#0000"));
  EXPECT_FALSE(st.Labels.L_MDV(0).Caption.isEmpty());
  EXPECT_EQ(w.Controls().L_MDV(0)->text(), st.Labels.L_MDV(0).Caption);
  EXPECT_TRUE(st.MeterTypes.Peleng[ostrel::MorIndex(0, 1)].ModeCode == 0);  // the near base in the fog
  for (const QString& line : w.Journal(w.clock.Now())) EXPECT_FALSE(line.contains(Q("измерител"))) << line.toStdString();

  // Its line's log holds what the line delivered, a line per read.
  QFile log(w.DayFolder(w.clock.Now()) + QStringLiteral("/Peleng1.DAT"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = log.readAll().split('\n');
  EXPECT_GE(lines.count(), 14);  // a message every 5 s
  EXPECT_TRUE(lines[0].startsWith("04:20:01  0")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith("\r1\r")) << lines[0].toStdString();
}

TEST(PelengDemo, AMeterSendingOnlyZerosIsDeclaredLostWithinItsSilenceCount) {
  CycleStation w(zv::WallTime(2026, 12, 10, 10, 0, 0));
  ASSERT_TRUE(w.Start());
  ostrel::Station& st = *w.station;
  QString error;
  ASSERT_TRUE(w.meters.simulator->Set("MDV0M", "mor", "0", &error)) << error.toStdString();
  // One line: every tick reads it once for the meter, 60 counts.
  w.RunSeconds(59);
  EXPECT_TRUE(st.Meters.MorMeters[ostrel::MorIndex(0, 1)].LinkOk);
  w.RunSeconds(1);
  const QStringList journal = w.Journal(w.clock.Now());
  ASSERT_FALSE(journal.isEmpty());
  EXPECT_EQ(journal.last(), Q("10:01:00  Нарушение связи с измерителем: МДВ ОПН Основной.="));
  EXPECT_EQ(st.Services.StatusText(), Q("10:01:00  Нарушение связи с измерителем МДВ ОПН Основной."));
  EXPECT_FALSE(st.Meters.MorMeters[ostrel::MorIndex(0, 1)].LinkOk);
  EXPECT_EQ(st.CurrentValues.Mor[ostrel::MorIndex(0, 1)], -1000);
  EXPECT_TRUE(st.Labels.L_MDV_Dop(0).Caption.isEmpty());
  // Valid messages again: the link is restored.
  ASSERT_TRUE(w.meters.simulator->Set("MDV0M", "mor", "2500", &error));
  w.RunSeconds(6);
  EXPECT_TRUE(w.Journal(w.clock.Now()).last().contains(Q("Восстановлена связь с измерителем: МДВ ОПН Основной.")));
  EXPECT_TRUE(st.Meters.MorMeters[ostrel::MorIndex(0, 1)].LinkOk);
}

}  // namespace
