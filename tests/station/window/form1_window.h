#pragma once
// The main window on a station as the shared fixture makes it.
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/station_fixture.h"

namespace window_testing {

struct Window {
  testing_support::StationFixture fixture;
  ostrel::Station& station = *fixture.station;
  ostrel::Form1 form{station};
};

}  // namespace window_testing
