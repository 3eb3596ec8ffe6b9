// The report term schedule as data: the steps of each minute, the looks of
// the report boxes, the vapour-pressure note and the telegram counters; and
// the freshness count-down of the stale-value marking.
#include "station/model/term_schedule.h"

#include <gtest/gtest.h>

#include "station/model/freshness.h"
#include "station/model/station.h"

namespace {

using ostrel::TermSteps;

// The minute of a start (or of the lights question's answer) decides
// between the term window and the SPECI watch.
TEST(TermSchedule, TheMinuteStateOfAMinuteTakenWhole) {
  struct Case {
    int minute;
    bool termWindow;
  };
  for (const Case c : {Case{30, true}, Case{0, true}, Case{1, true}, Case{29, true}, Case{31, true},
                       Case{59, true}, Case{2, false}, Case{28, false}, Case{32, false}, Case{58, false},
                       Case{15, false}, Case{45, false}}) {
    EXPECT_EQ(ostrel::MinuteWatchAt(c.minute), (ostrel::MinuteWatch{!c.termWindow, c.termWindow})) << c.minute;
    ostrel::MinuteState minute;
    minute.SpeciWatch = c.termWindow;  // the opposite state before
    minute.MetarTermWindow = !c.termWindow;
    ostrel::TakeMinuteState(minute, c.minute);
    EXPECT_EQ(minute.MetarTermWindow, c.termWindow) << c.minute;
    EXPECT_EQ(minute.SpeciWatch, !c.termWindow) << c.minute;
  }
  // Six minutes of each hour are in the window, the others watch.
  int window = 0;
  for (int m = 0; m < 60; ++m) window += ostrel::MinuteWatchAt(m).MetarTermWindow ? 1 : 0;
  EXPECT_EQ(window, 6);
}

TEST(TermSchedule, StepsOfEachMinute) {
  for (int m = 0; m < 60; ++m) {
    for (bool linkUp : {true, false}) {
      const TermSteps s = ostrel::TermStepsAt(m, linkUp);
      EXPECT_EQ(s.TrendReminder, !linkUp && (m == 25 || m == 55)) << m;
      EXPECT_EQ(s.WindowWarning, m == 27 || m == 57) << m;
      EXPECT_EQ(s.WindowOpens, m == 29 || m == 59) << m;
      EXPECT_EQ(s.Term, m == 0 || m == 30) << m;
      EXPECT_EQ(s.WindowCloses, m == 2 || m == 32) << m;
    }
  }
}

TEST(TermSchedule, ReportBoxesThroughAHalfHour) {
  const auto open = ostrel::WindowOpensLook();
  EXPECT_EQ(open.MetarLocked, true);
  EXPECT_EQ(open.MetReportLocked, true);
  EXPECT_EQ(open.MetarBack, QColor(255, 255, 0));
  EXPECT_EQ(open.MetReportBack, QColor(255, 255, 0));
  EXPECT_EQ(open.SendEnabled, false);

  const auto term = ostrel::TermLook();  // unlocked, colours kept
  EXPECT_EQ(term.MetarLocked, false);
  EXPECT_EQ(term.MetReportLocked, false);
  EXPECT_FALSE(term.MetarBack.has_value());
  EXPECT_FALSE(term.MetReportBack.has_value());
  EXPECT_EQ(term.SendEnabled, true);

  const auto closes = ostrel::WindowClosesLook();  // the MET REPORT box is not touched
  EXPECT_EQ(closes.MetarLocked, true);
  EXPECT_EQ(closes.MetarBack, QColor(192, 192, 192));
  EXPECT_FALSE(closes.MetReportLocked.has_value());
  EXPECT_FALSE(closes.MetReportBack.has_value());
  EXPECT_FALSE(closes.SendEnabled.has_value());

  ostrel::MinuteState minute;
  minute.SpeciWatch = true;
  ostrel::OpenTermWindow(minute);
  EXPECT_FALSE(minute.SpeciWatch);
  EXPECT_TRUE(minute.MetarTermWindow);
  ostrel::CloseTermWindow(minute);
  EXPECT_TRUE(minute.SpeciWatch);
  EXPECT_FALSE(minute.MetarTermWindow);
}

TEST(TermSchedule, VapourNote) {
  const auto withDewPoint = ostrel::VapourNoteFor(10.0f);
  // " ПР.E=" with a Latin E.
  EXPECT_EQ(withDewPoint.VapourNote, QString::fromUtf8(" \xD0\x9F\xD0\xA0.E=12.27"));
  EXPECT_EQ(withDewPoint.Tooltip, QStringLiteral("E=12.27  A=9.40") + withDewPoint.VapourNote);

  const auto below = ostrel::VapourNoteFor(-25.5f);
  EXPECT_EQ(below.VapourNote, QString::fromUtf8(" \xD0\x9F\xD0\xA0.E=0.77"));

  // " ПР.Е=нет" with a Cyrillic Е.
  const auto none = ostrel::VapourNoteFor(-1000.0f);
  EXPECT_EQ(none.VapourNote, QString::fromUtf8(" \xD0\x9F\xD0\xA0.\xD0\x95=\xD0\xBD\xD0\xB5\xD1\x82"));
  EXPECT_TRUE(none.Tooltip.isEmpty());
}

TEST(Freshness, AGroupSetOnceTurnsStaleAtThe31stMinuteChange) {
  ostrel::FreshnessCounterArray counters{};
  ostrel::MarkFresh(counters, ostrel::FreshTemperature);
  counters[9] = 5;  // groups 8..10 are never counted
  for (int minute = 1; minute <= 30; ++minute) {
    const auto stale = ostrel::CountDownFreshness(counters);
    EXPECT_FALSE(stale.test(ostrel::FreshTemperature)) << minute;
    EXPECT_TRUE(stale.test(ostrel::FreshWind)) << minute;  // never set: stale from the first minute
  }
  EXPECT_EQ(counters[ostrel::FreshTemperature], 0);
  for (int minute = 31; minute <= 33; ++minute) {
    EXPECT_TRUE(ostrel::CountDownFreshness(counters).test(ostrel::FreshTemperature)) << minute;
  }
  EXPECT_EQ(counters[ostrel::FreshTemperature], 0);
  EXPECT_EQ(counters[9], 5);

  // Renewed every minute: never stale.
  for (int minute = 0; minute < 100; ++minute) {
    ostrel::MarkFresh(counters, ostrel::FreshPressure);
    EXPECT_FALSE(ostrel::CountDownFreshness(counters).test(ostrel::FreshPressure));
  }
}

}  // namespace
