#include "station/display/alarm_steps.h"

namespace ostrel {

namespace {

// Cycles of one blink sequence.
constexpr int kBlinkCycles = 5;

const QColor kMrlRed(255, 0, 0);

}  // namespace

TitleBlinkStep BlinkTitle(TitleBlinkState& state, const QColor& titleColour, const QColor& background) {
  TitleBlinkStep step;
  if (!state.BlinkPhase) {
    state.BlinkSavedColor = titleColour;
    step.TitleColour = background;
    state.BlinkPhase = true;
  } else {
    step.Beep = true;
    step.TitleColour = state.BlinkSavedColor;
    state.BlinkPhase = false;
    ++state.BlinkCount;
  }
  if (state.BlinkCount >= kBlinkCycles) {
    step.Stop = true;
    state.BlinkCount = 0;
  }
  return step;
}

QColor NextMrlButtonColour(const QColor& current, const QColor& buttonFace) {
  return current.rgb() != kMrlRed.rgb() ? kMrlRed : buttonFace;
}

bool QuickLookClosesOnKeyUp(int keyCode) { return keyCode == 121 || keyCode == 122; }

}  // namespace ostrel
