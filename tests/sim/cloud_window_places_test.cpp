// A cloud-base decoder writes only into the windows of its own point: with
// the meter windows open for another point its answers show nowhere.
#include "tests/sim/cloud_meter_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace cloud_test;

class CloudWindowPlaces : public CloudMeterTest {
 protected:
  // The meter of `type` at point 1, the windows open for points 0 and 2, then 1.
  void ExpectOnlyItsPoint(const char* type, const char* keys) {
    Start(QString::fromLatin1(type), QString::fromLatin1(keys), 1, 1);
    form9_.Option1 = true;
    for (const int other : {0, 2}) {
      OpenWindows(other);
      EXPECT_EQ(Measure(), ostrel::kPollGood);
      EXPECT_TRUE(form9_.Calls.isEmpty()) << other;
      EXPECT_TRUE(form3_.Calls.isEmpty()) << other;
    }
    OpenWindows(1);
    EXPECT_EQ(Measure(), ostrel::kPollGood);
    EXPECT_TRUE(form9_.Has(QStringLiteral("lDiv(2)")));
    EXPECT_FALSE(form3_.Calls.isEmpty());
  }
};

TEST_F(CloudWindowPlaces, Dvo) { ExpectOnlyItsPoint("dvo", "calibration = 0 100 0\nsky = 1\nlayer1 = 450"); }
TEST_F(CloudWindowPlaces, Lvvh) { ExpectOnlyItsPoint("lvvh", "sky = 2\nlayer1 = 450\nlayer2 = 1200"); }
TEST_F(CloudWindowPlaces, Promin) { ExpectOnlyItsPoint("promin", "sky = 1\nlayer1 = 612"); }

}  // namespace
