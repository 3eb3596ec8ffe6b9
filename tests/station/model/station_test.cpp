// The station object: what it sets up for the program around its records.
#include <gtest/gtest.h>

#include "tests/support/pseudo_terminal.h"
#include "tests/support/station_fixture.h"

namespace {

// A serial line that hangs up is told once on the program's error output,
// however often it is read afterwards.
TEST(StationPty, SerialLineFailureIsReportedOnce) {
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  testing_support::StationFixture f;
  ostrel::Station& station = *f.station;
  ASSERT_TRUE(station.Ports.Take(u"COM5", pty.SlavePath()));
  const int32_t line = station.Comm._cmOpenComm(QStringLiteral("COM5"));
  ASSERT_GT(line, 0);
  pty.Close();

  testing::internal::CaptureStderr();
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(station.Comm._cmReadComm(line, 512).isEmpty());
  const std::string told = testing::internal::GetCapturedStderr();
  const auto first = told.find("serial line COM5 failed");
  ASSERT_NE(first, std::string::npos) << told;
  EXPECT_EQ(told.find("serial line COM5 failed", first + 1), std::string::npos) << told;
}

}  // namespace
