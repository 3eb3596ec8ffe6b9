#pragma once
// The runway course of the two listeners: the values of Kurs1 the
// controller's display and the forecaster's workstation are both started
// with (deviation 0, the controller along the observer's view), what each
// then shows, and which runway end each marks in use for one observer's
// frame. Both read every course as the observer writes one (1 to 360, north
// as 360), so a Kurs1 outside 0..360 names the same end the observer reports
// in use; they differ only where their settings differ (-1 is a course to
// the controller's display and a missing key to the forecaster's
// workstation: its notice and 45).
#include <vector>

namespace testing_support {

// What one program shows after its start-up.
struct RunwayCourseView {
  const char* end1;    // the course of runway end 1, three figures ("125")
  const char* end2;    // of the reciprocal end
  int strip1, strip2;  // the roses' runway strips (north as 0)
  bool notice;         // the start-up told that Kurs1 is missing
};

struct RunwayCourseCase {
  const char* kurs1;  // the value of Kurs1 in the settings file
  RunwayCourseView controller;
  RunwayCourseView forecaster;
  // The runway end (1 or 2) both programs mark in use after one frame, the
  // first after the start, whose course in use is "125" or "305", as the
  // demo's observer on the runway 125/305 writes them. (A frame carrying a
  // program's own `end1` marks end 1, one carrying its `end2` end 2.)
  int endFor125, endFor305;
};

inline std::vector<RunwayCourseCase> RunwayCourseCases() {
  return {
      {"0", {"360", "180", 0, 180, false}, {"360", "180", 0, 180, false}, 2, 2},
      {"125", {"125", "305", 125, 305, false}, {"125", "305", 125, 305, false}, 1, 2},
      {"180", {"180", "360", 180, 0, false}, {"180", "360", 180, 0, false}, 2, 2},
      {"250", {"250", "070", 250, 70, false}, {"250", "070", 250, 70, false}, 2, 2},
      {"360", {"360", "180", 0, 180, false}, {"360", "180", 0, 180, false}, 2, 2},
      // 485 - 360: the end 125, the one the observer reports in use.
      {"485", {"125", "305", 125, 305, false}, {"125", "305", 125, 305, false}, 1, 2},
      {"-400", {"320", "140", 320, 140, false}, {"320", "140", 320, 140, false}, 2, 2},
      {"720", {"360", "180", 0, 180, false}, {"360", "180", 0, 180, false}, 2, 2},
      {"-1", {"359", "179", 359, 179, false}, {"045", "225", 45, 225, true}, 2, 2},
  };
}

}  // namespace testing_support
