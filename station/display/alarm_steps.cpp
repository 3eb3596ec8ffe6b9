/*
 * Steps the main window's small alarms. BlinkTitle is a two-phase state machine over a
 * TitleBlinkState. The station-level steps give it the title's shown colour and write the returned
 * colour back to the screen. They beep when told to, clear the blink flag on stop, and then report
 * a ValueLabels change. NextMrlButtonColour toggles the radar button by comparing RGB values.
 */
#include "station/display/alarm_steps.h"

#include "station/model/station.h"

namespace ostrel {

namespace {

// Cycles of one blink sequence.
constexpr int kBlinkCycles = 5;

const QColor kMrlRed(255, 0, 0);

// A title's text colour on the screen (invalid: white, as built).
QColor ShownColour(const QColor& colour) { return colour.isValid() ? colour : kValuePanelTitle; }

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
  // The check follows the shown phase, so the stop comes on the step that restores the saved
  // colour. With five cycles that is the tenth call from a fresh state.
  if (state.BlinkCount >= kBlinkCycles) {
    step.Stop = true;
    state.BlinkCount = 0;
  }
  return step;
}

QColor NextMrlButtonColour(const QColor& current, const QColor& buttonFace) {
  // rgb() drops the alpha channel, so a red of any alpha counts as red and switches the button
  // back to its face colour.
  return current.rgb() != kMrlRed.rgb() ? kMrlRed : buttonFace;
}

void BlinkQnhTitle(Station& station) {
  MainWindowAlarms& a = station.Screen.Alarms;
  const TitleBlinkStep step = BlinkTitle(a.Qnh, ShownColour(a.QnhTitle), kValuePanelBack);
  a.QnhTitle = step.TitleColour;
  if (step.Beep) station.Services.Beep();
  if (step.Stop) a.QnhBlinkOn = false;
  station.Changes.Changed(ValueGroup::ValueLabels);
}

void BlinkQfeTitles(Station& station) {
  MainWindowAlarms& a = station.Screen.Alarms;
  // The titles share their look: the first one's colour decides.
  const TitleBlinkStep step = BlinkTitle(a.Qfe, ShownColour(a.QfeTitles[0]), kValuePanelBack);
  a.QfeTitles = {step.TitleColour, step.TitleColour};
  if (step.Beep) station.Services.Beep();
  if (step.Stop) a.QfeBlinkOn = false;
  station.Changes.Changed(ValueGroup::ValueLabels);
}

bool QuickLookClosesOnKeyUp(int keyCode) { return keyCode == 121 || keyCode == 122; }

}  // namespace ostrel
