#pragma once
// The wind-shear group (the dialog FrmSdvV, "Ввод группы <Сдвиг ветра> "), as
// data. The observer ticks the runway ends with wind shear; the group ("WS
// RWY" and the designator of that end, "WS ALL RWY" for both, nothing for
// none) stands in the main window's L_SDVIG_Vetra, from which every METAR
// takes it, and is spliced into the additional information of the MET
// REPORT and SPECIAL (MessaSvodka). During the SPECI watch each "OK" proposes
// a SPECIAL with the reason of the entry or the withdrawal.
//
// The group names the end it was reported for: the designator comes from
// that end's course, never from the end in use, so a runway-end switch
// leaves the group as it is (SetCourseInUse moves only the runway state).
#include <QColor>
#include <QString>

#include <array>

#include "station/model/operator_messages.h"

namespace ostrel {

// Runway end 1 (RunwayCourse) and the reciprocal end, as WindShearFlags.
using WindShearEnds = std::array<bool, 2>;

// The courses the dialog shows, three digits ("000" for a reciprocal
// course of 0).
QString WindShearCourseText(int course);
// The course of the reciprocal end.
int ReciprocalCourse(int runwayCourse);

// The group the two boxes give (the caption of L_SDVIG_Vetra).
QString WindShearGroup(const WindShearEnds& ends, int runwayCourse);

// The group spliced into the additional information `text` in place of the
// first group found ("WS RWY" with the 2 characters of its designator and
// the character after them, or "WS ALL RWY"), else in front of it.
QString SpliceWindShear(const QString& text, const QString& group);
// The first group found taken out of `text`; unchanged when it has none.
QString WithdrawWindShear(const QString& text);

// "OK": the boxes ticked, on the state the dialog was opened over.
struct WindShearInputs {
  WindShearEnds Ticked{};
  int RunwayCourse = 0;
  QString MessaSvodka;
  bool SpeciWatch = false;
};
struct WindShearAccept {
  WindShearEnds Flags{};  // WindShearFlags
  QString Caption;        // L_SDVIG_Vetra
  QColor Back;            // its background: light yellow after an entry, light grey after a withdrawal
  QString MessaSvodka;
  // During the SPECI watch: the reason (lbSPLmotiv) of the SPECIAL proposed
  // now; empty: none proposed.
  QString SpecialReason;
  // An entry unlocks the MET REPORT box for editing.
  bool UnlockMetReport = false;
  OperatorMessages Messages;  // the journal line
};
WindShearAccept AcceptWindShear(const WindShearInputs& in);

inline constexpr char16_t kWindShearEntryJournal[] = u"Оператор ввел код сдвига ветра равный ";
inline constexpr char16_t kWindShearWithdrawalJournal[] = u"Оператор обнулил код сдвига ветра";
inline constexpr char16_t kWindShearEntryReason[] = u"Ввод сдвига ветра";
inline constexpr char16_t kWindShearWithdrawalReason[] = u"Обнуление сдвига ветра";
// The caption's background after an entry (&H80FFFF).
inline constexpr quint32 kWindShearEnteredBack = 0x80FFFF;

}  // namespace ostrel
