// The station object: what it sets up for the program around its records.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/clock.h"
#include "station/model/station.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"

namespace {

// A serial line that hangs up is told once on the program's error output,
// however often it is read afterwards.
TEST(Station, SerialLineFailureIsReportedOnce) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 9, 0, 0));
  testing_support::RecordingDialogs dialogs;
  testing_support::RecordingPlayer player;
  testing_support::RecordingBeeper beeper;
  ostrel::Station station(clock, dialogs, player, beeper);
  ASSERT_TRUE(station.Ports.Take(u"COM5", QString::fromLocal8Bit(::ptsname(master))));
  const int32_t line = station.Comm._cmOpenComm(QStringLiteral("COM5"));
  ASSERT_GT(line, 0);
  ::close(master);

  testing::internal::CaptureStderr();
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(station.Comm._cmReadComm(line, 512).isEmpty());
  const std::string told = testing::internal::GetCapturedStderr();
  const auto first = told.find("serial line COM5 failed");
  ASSERT_NE(first, std::string::npos) << told;
  EXPECT_EQ(told.find("serial line COM5 failed", first + 1), std::string::npos) << told;
}

}  // namespace
