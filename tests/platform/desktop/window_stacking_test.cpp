/*
 * Checks that zv::RaiseOrder turns the shown windows, listed from the bottom up, into the order in
 * which to raise them, so that each window is raised right after the window it belongs to. The
 * table covers windows lying in reverse, windows already in place, two programs, an owner that is
 * not shown, owners in a ring, and an empty list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/desktop/window_stacking.h"

namespace {

// Window ids of the cases: a program's main window, its archive viewer and
// the calendar opened over the viewer, its questions and notices; a window
// of another program and what belongs to it.
enum : std::uint64_t { kMain = 1, kViewer, kCalendar, kQuestion, kNotice, kOther, kOtherDialog, kHidden = 99 };

TEST(WindowStacking, EveryWindowIsRaisedRightAfterTheWindowItBelongsTo) {
  const struct {
    const char* what;
    // Each entry pairs a window id with its owner's id, where 0 means the window has no owner; the
    // first entry lies lowest.
    std::vector<zv::StackedWindow> bottomUp;
    // The window ids in the order they are raised, so the last one ends up on top.
    std::vector<std::uint64_t> raised;
  } cases[] = {
      {"the viewer lies under the main window raised over it",
       {{kViewer, kMain}, {kMain, 0}},
       {kMain, kViewer}},
      {"the calendar over the viewer over the main window, lying in reverse",
       {{kCalendar, kViewer}, {kViewer, kMain}, {kMain, 0}},
       {kMain, kViewer, kCalendar}},
      {"already in place, nothing moves",
       {{kMain, 0}, {kViewer, kMain}, {kCalendar, kViewer}},
       {kMain, kViewer, kCalendar}},
      {"two windows of one owner keep the order they lie in",
       {{kNotice, kMain}, {kMain, 0}, {kQuestion, kMain}},
       {kMain, kNotice, kQuestion}},
      {"what belongs to a window comes with it, before the next window of the owner",
       {{kMain, 0}, {kQuestion, kMain}, {kViewer, kMain}, {kCalendar, kViewer}},
       {kMain, kQuestion, kViewer, kCalendar}},
      {"two programs: each one's dialogs over its own window, the programs as they lie",
       {{kOtherDialog, kOther}, {kMain, 0}, {kOther, 0}, {kQuestion, kMain}},
       {kMain, kQuestion, kOther, kOtherDialog}},
      {"a window whose owner is not shown is a window of its own",
       {{kCalendar, kHidden}, {kMain, 0}},
       {kCalendar, kMain}},
      {"owners going round in a ring come last, each once",
       {{kViewer, kCalendar}, {kCalendar, kViewer}, {kMain, 0}, {kQuestion, kQuestion}},
       {kMain, kViewer, kCalendar, kQuestion}},
      {"nothing shown", {}, {}},
  };
  // Each case's text is printed on a failure, so it names the case that broke.
  for (const auto& c : cases) EXPECT_EQ(zv::RaiseOrder(c.bottomUp), c.raised) << c.what;
}

}  // namespace
