#pragma once
// The small commands of the main window that belong to the station core:
// the operator's lower MOR limit, the captions of the cloud-base chart's
// choice of point, and the switch of the summary-send button.
#include <QString>

#include <array>

namespace ostrel {

class Station;

// What the core commands keep.
struct CommandsState {
  bool SendSvodkaEnabled = true;  // the summary-send button can be pressed
};

// The operator's MinMor from the text of its box: the number at the start of
// the text with "." as the decimal point ("300,5" gives 300, a text without a
// number 0). Taken as it is: no range check.
float MinMorFromText(const QString& text);

// Captions of the chart's three choices: the main observation point, the end
// of `runwayCourse` and the reciprocal end (courses as three digits).
std::array<QString, 3> CloudStatCaptions(int runwayCourse);

// The summary-send button off (a telegram has been handed over for sending)
// and on again (its outcome is known); the screen shows it (ShowSendSvodka).
void DisableSendSvodka(Station& station);
void EnableSendSvodka(Station& station);

}  // namespace ostrel
