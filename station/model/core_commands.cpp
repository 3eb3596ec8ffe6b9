/*
 * Carries out the core's small commands: MinMor read from text, chart captions with the reciprocal
 * course derived, and the summary-send switch, which stores the flag, has the button shown and
 * marks the screen changed.
 */
#include "station/model/core_commands.h"

#include "platform/numtext.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

void SetSendSvodka(Station& station, bool enabled) {
  CommandsState& c = station.Commands;
  c.SendSvodkaEnabled = enabled;
  ShowSendSvodka(station);
  ScreenChanged(station);
}

}  // namespace

float MinMorFromText(const QString& text) { return static_cast<float>(zv::Val(text)); }

std::array<QString, 3> CloudStatCaptions(int runwayCourse) {
  const QString course = QStringLiteral("Высота НГО курс ");
  // The reciprocal end adds 180 modulo 360: course 270 gives 090, course 90 gives 270.
  return {QStringLiteral("Высота НГО ОПН"), course + zv::FormatNumber(runwayCourse, u"000"),
          course + zv::FormatNumber((runwayCourse + 180) % 360, u"000")};
}

void DisableSendSvodka(Station& station) { SetSendSvodka(station, false); }

void EnableSendSvodka(Station& station) { SetSendSvodka(station, true); }

}  // namespace ostrel
