#pragma once
// The report term schedule: routine METAR and MET REPORT every half hour, for
// the terms at minutes 0 and 30. At each minute change the main cycle runs,
// by the minute M of its time:
//   25, 55  TREND reminder while the forecaster's workstation is silent;
//   27, 57  the warning sound "formMetar.wav";
//   29, 59  the window opens: reports prepared, "formMetar.wav", both report
//           boxes locked yellow, send buttons off, SPECI/SPECIAL watch off;
//   0, 30   the term: reports prepared again, "sendMetar.wav", boxes
//           unlocked (still yellow), send buttons on, vapour-pressure note;
//   2, 32   the window closes: the METAR box locked light grey, watch on;
// then, while SpeciWatch holds, the SPECI/SPECIAL check. (In every pass the
// three telegram header counters are kept too: KeepTelegramCounters,
// station/reports/telegrams.h.)
//
// This file holds the schedule as data: which steps a minute runs, how the
// report boxes look and the vapour-pressure note. The main cycle applies them
// to the window.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace ostrel {

struct MinuteState;

// The steps of the schedule due at minute `minute`, in the order they run.
struct TermSteps {
  bool TrendReminder = false;  // 25, 55 with the forecaster silent
  bool WindowWarning = false;  // 27, 57
  bool WindowOpens = false;    // 29, 59
  bool Term = false;           // 0, 30
  bool WindowCloses = false;   // 2, 32
};
TermSteps TermStepsAt(int minute, bool forecasterLinkUp);

// Texts and sounds of the schedule.
inline constexpr char16_t kTrendReminderText[] = u"Уточните текущий TREND";
inline constexpr int kTrendReminderColour = 14;
inline constexpr char16_t kFormMetarSound[] = u"formMetar.wav";
inline constexpr char16_t kSendMetarSound[] = u"sendMetar.wav";
inline constexpr char16_t kProvSpecialTrace[] = u";; прошел Call ProvSPECIAL";

// Back colour of the report boxes while the term window is open (yellow),
// and of the METAR box once it has closed (palette colour 7, light grey).
QColor TermWindowColour();
QColor ClosedWindowColour();

// How the report boxes and send buttons are left by a step; a field that is
// empty is not touched.
struct ReportBoxesLook {
  std::optional<bool> MetarLocked;      // the main window's txtMetar read-only
  std::optional<QColor> MetarBack;      // its back colour
  std::optional<bool> MetReportLocked;  // the main window's txtMetRep read-only
  std::optional<QColor> MetReportBack;
  std::optional<bool> SendEnabled;  // the main window's cmSendMETAR and cmSendMETREP
};
ReportBoxesLook WindowOpensLook();   // both locked yellow, buttons off
ReportBoxesLook TermLook();          // both unlocked (colours kept), buttons on
ReportBoxesLook WindowClosesLook();  // METAR box locked light grey

// The flags of the two minute states at the steps that change them.
void OpenTermWindow(MinuteState& minute);   // SpeciWatch off, MetarTermWindow on
void CloseTermWindow(MinuteState& minute);  // MetarTermWindow off, SpeciWatch on
// The state of a minute of the hour taken whole, as the schedule leaves it
// by that minute: watching for SPECI from minute 2 to 28 and 32 to 58, in
// the term window from 29 to 1 and 59 to 31.
void TakeMinuteState(MinuteState& minute, int minuteOfHour);

// The vapour-pressure note of a term, from the dew point Td in °C (-1000
// none): E = 6.1121 exp(17.5043 Td / (241.2 + Td)) hPa and
// A = E / (Td + 272.881) x 0.2167 x 1000; the note " ПР.E=" & E ("##0.00")
// and the tooltip "E=" & E & "  A=" & A & note; without a dew point the note
// " ПР.Е=нет" (a Cyrillic Е) and an empty tooltip.
struct VapourNoteTexts {
  QString VapourNote;
  QString Tooltip;  // of the main window's LabZ(20) and L_TROSY
};
VapourNoteTexts VapourNoteFor(float dewPoint);

// The note before the first term.
inline constexpr char16_t kNoVapourNote[] = u" ПР.Е=нет";

}  // namespace ostrel
