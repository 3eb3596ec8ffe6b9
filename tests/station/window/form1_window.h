#pragma once
// The main window on a station as the shared fixture makes it, with its
// controls found by their names (the pages own them).
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/station_fixture.h"

namespace window_testing {

struct Window {
  testing_support::StationFixture fixture;
  ostrel::Station& station = *fixture.station;
  ostrel::Form1 form{station};
  const testing_support::MainWindowControls c{form};
};

}  // namespace window_testing
