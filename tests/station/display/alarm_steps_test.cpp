/*
 * Tests the pure step functions behind the main window's alarms, with the caller keeping all
 * state. BlinkTitle takes a TitleBlinkState and the title's current colour and returns the next
 * colour, a beep flag and a stop flag. Further checks cover the radar button's colour toggle and
 * the keys that close the quick look.
 */
#include "station/display/alarm_steps.h"

#include <gtest/gtest.h>

namespace {

TEST(BlinkTitle, FiveCyclesWithABeepEachEndingInTheOwnColour) {
  ostrel::TitleBlinkState state;
  const QColor own(255, 255, 255);
  const QColor background(0, 64, 0);
  QColor shown = own;
  int beeps = 0;
  int steps = 0;
  bool stopped = false;
  // The cap of 20 steps only ends a run that never stops; a correct run stops after 10.
  while (!stopped && steps < 20) {
    const ostrel::TitleBlinkStep step = ostrel::BlinkTitle(state, shown, background);
    ++steps;
    // Odd steps hide the title, even steps show it again with a beep.
    EXPECT_EQ(step.TitleColour, steps % 2 == 1 ? background : own) << steps;
    EXPECT_EQ(step.Beep, steps % 2 == 0) << steps;
    shown = step.TitleColour;
    beeps += step.Beep ? 1 : 0;
    stopped = step.Stop;
  }
  EXPECT_EQ(steps, 10);  // 5 s at 500 ms
  EXPECT_EQ(beeps, 5);
  EXPECT_EQ(shown, own);
  EXPECT_FALSE(state.BlinkPhase);
  EXPECT_EQ(state.BlinkCount, 0);

  // The next sequence starts afresh and keeps a changed own colour.
  const QColor other(255, 255, 0);
  // A new sequence hides the title first and restores the colour passed in at its first step, here
  // the changed yellow.
  EXPECT_EQ(ostrel::BlinkTitle(state, other, background).TitleColour, background);
  EXPECT_EQ(ostrel::BlinkTitle(state, background, background).TitleColour, other);
}

TEST(MainWindowAlarms, RadarButtonAndQuickLookKeys) {
  const QColor face(212, 208, 200);
  const QColor red(255, 0, 0);
  // The face colour gives red, red gives the face, and any other colour gives red.
  EXPECT_EQ(ostrel::NextMrlButtonColour(face, face), red);
  EXPECT_EQ(ostrel::NextMrlButtonColour(red, face), face);
  EXPECT_EQ(ostrel::NextMrlButtonColour(QColor(0, 0, 255), face), red);
  EXPECT_TRUE(ostrel::QuickLookClosesOnKeyUp(121));
  EXPECT_TRUE(ostrel::QuickLookClosesOnKeyUp(122));
  EXPECT_FALSE(ostrel::QuickLookClosesOnKeyUp(120));
  EXPECT_FALSE(ostrel::QuickLookClosesOnKeyUp(13));
}

}  // namespace
