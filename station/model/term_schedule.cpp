/*
 * Turns the minute of the hour into the METAR term steps, gives the report-box looks for a window
 * opening, the term itself and a window closing, switches the minute state between the term window
 * and the SPECI watch, and builds the vapour-pressure note from a dew point.
 */
#include "station/model/term_schedule.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/model/station.h"

namespace ostrel {

TermSteps TermStepsAt(int minute, bool forecasterLinkUp) {
  TermSteps s;
  // The trend reminder is raised only while the forecaster link is down.
  s.TrendReminder = (minute == 25 || minute == 55) && !forecasterLinkUp;
  s.WindowWarning = minute == 27 || minute == 57;
  s.WindowOpens = minute == 29 || minute == 59;
  s.Term = minute == 0 || minute == 30;
  s.WindowCloses = minute == 2 || minute == 32;
  return s;
}

QColor TermWindowColour() { return QColor(255, 255, 0); }
QColor ClosedWindowColour() { return zv::PaletteColour(7); }

ReportBoxesLook WindowOpensLook() {
  ReportBoxesLook look;
  look.MetarLocked = true;
  look.MetarBack = TermWindowColour();
  look.MetReportLocked = true;
  look.MetReportBack = TermWindowColour();
  look.SendEnabled = false;
  return look;
}

ReportBoxesLook TermLook() {
  ReportBoxesLook look;
  look.MetarLocked = false;
  look.MetReportLocked = false;
  look.SendEnabled = true;
  return look;
}

ReportBoxesLook WindowClosesLook() {
  ReportBoxesLook look;
  look.MetarLocked = true;
  look.MetarBack = ClosedWindowColour();
  return look;
}

void OpenTermWindow(MinuteState& minute) {
  minute.SpeciWatch = false;
  minute.MetarTermWindow = true;
}

void CloseTermWindow(MinuteState& minute) {
  minute.MetarTermWindow = false;
  minute.SpeciWatch = true;
}

void TakeMinuteState(MinuteState& minute, int minuteOfHour) {
  const int m = minuteOfHour;
  // Minutes 2–28 and 32–58 lie outside a term window; for example, minute 30 or 59 opens it and
  // minute 45 closes it.
  if ((m >= 2 && m < 29) || (m >= 32 && m < 59)) {
    CloseTermWindow(minute);
  } else {
    OpenTermWindow(minute);
  }
}

VapourNoteTexts VapourNoteFor(float dewPoint) {
  // A no-data dew point gives the fixed note and an empty tooltip.
  if (dewPoint == static_cast<float>(zv::NoData)) return {QString::fromUtf16(kNoVapourNote), QString()};
  const double td = dewPoint;
  const double e = 6.1121 * std::exp(17.5043 * td / (241.2 + td));
  // For td = 0, e = 6.1121 and a = 6.1121 / 272.881 × 216.7 ≈ 4.85.
  const double a = e / (td + 272.881) * 0.2167 * 1000;
  VapourNoteTexts out;
  out.VapourNote = QStringLiteral(" ПР.E=") + zv::FormatNumber(e, u"##0.00");
  out.Tooltip = QStringLiteral("E=") + zv::FormatNumber(e, u"##0.00") + QStringLiteral("  A=") +
                zv::FormatNumber(a, u"##0.00") + out.VapourNote;
  return out;
}

}  // namespace ostrel
