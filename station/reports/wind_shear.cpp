/*
 * Turns the two ticked runway ends into a wind-shear group and splices it into, or removes it
 * from, the additional-information text. SpliceWindShear and WithdrawWindShear both locate the old
 * group with FindShearGroup and rebuild the text around it with RejoinAroundShear. AcceptWindShear
 * combines the group, the edited text, the caption colour, the journal line and, during the SPECI
 * watch, the SPECIAL reason.
 */
#include "station/reports/wind_shear.h"

#include "platform/numtext.h"
#include "station/reports/report_text.h"
#include "platform/palette.h"
#include "station/model/runway_end.h"

namespace ostrel {

namespace {

// "WS RWY" has 6 characters, so the text after it starts 9 on, past the 2 designator characters
// and the one after them; "WS ALL RWY" is 10 characters.
const QString kRunwayGroup = QStringLiteral("WS RWY");
const QString kAllRunwaysGroup = QStringLiteral("WS ALL RWY");

// The trimmed join, one blank apart, of what stands before the old group,
// the new group (none for a withdrawal) and what follows the old group from
// `restAt` on.
QString RejoinAroundShear(const QString& text, qsizetype at, const QString& group, qsizetype restAt) {
  // The middle is one blank on withdrawal, so the two parts stay apart: "A WS RWY09 B" gives
  // before "A" and after "B", which join as "A B".
  const QString before = TrimBlanks(text.left(at));
  // restAt can pass the end when the group closes the text, as with "WS RWY09" (length 8, restAt
  // 11).
  const QString after = restAt < text.size() ? TrimBlanks(text.mid(restAt)) : QString();
  const QString middle = group.isEmpty() ? QStringLiteral(" ") : QLatin1Char(' ') + group + QLatin1Char(' ');
  return TrimBlanks(before + middle + after);
}

// Where the first group of `text` stands and where the text after it
// begins; at -1 when it has none.
struct OldShearGroup {
  qsizetype At = -1;
  qsizetype RestAt = 0;
};
OldShearGroup FindShearGroup(const QString& text) {
  // "WS RWY" is looked for first, so when both forms occur it wins even if it stands later in the
  // text.
  if (const qsizetype p = text.indexOf(kRunwayGroup); p >= 0) return {p, p + 9};
  if (const qsizetype q = text.indexOf(kAllRunwaysGroup); q >= 0) return {q, q + 10};
  return {};
}

}  // namespace

QString WindShearCourseText(int course) { return zv::FormatNumber(course, u"000"); }

// For example, 270 gives 90 and 180 gives 0, which is shown as "000".
int ReciprocalCourse(int runwayCourse) { return (runwayCourse + 180) % 360; }

QString WindShearGroup(const WindShearEnds& ends, int runwayCourse) {
  if (ends[0] && ends[1]) return kAllRunwaysGroup;
  if (ends[0]) return kRunwayGroup + CourseDesignatorOf(runwayCourse);
  if (ends[1]) return kRunwayGroup + CourseDesignatorOf(ReciprocalCourse(runwayCourse));
  return {};
}

QString SpliceWindShear(const QString& text, const QString& group) {
  const OldShearGroup old = FindShearGroup(text);
  // With no old group the new one goes in front; an empty group just trims the text.
  if (old.At < 0) return TrimBlanks(group + QLatin1Char(' ') + text);
  return RejoinAroundShear(text, old.At, group, old.RestAt);
}

QString WithdrawWindShear(const QString& text) {
  const OldShearGroup old = FindShearGroup(text);
  if (old.At < 0) return text;
  return RejoinAroundShear(text, old.At, QString(), old.RestAt);
}

WindShearAccept AcceptWindShear(const WindShearInputs& in) {
  WindShearAccept out;
  out.Flags = in.Ticked;
  out.Caption = WindShearGroup(in.Ticked, in.RunwayCourse);
  // Any ticked end counts as an entry; with none ticked the caption is empty and the group is
  // withdrawn, with palette colour 7 as the background.
  if (in.Ticked[0] || in.Ticked[1]) {
    out.Back = zv::ColourFromBgr(kWindShearEnteredBack);
    out.Messages.Journal(QString::fromUtf16(kWindShearEntryJournal) + out.Caption);
    out.MessaSvodka = SpliceWindShear(in.MessaSvodka, out.Caption);
    if (in.SpeciWatch) out.SpecialReason = QString::fromUtf16(kWindShearEntryReason);
    out.UnlockMetReport = true;
  } else {
    out.MessaSvodka = WithdrawWindShear(in.MessaSvodka);
    out.Back = zv::PaletteColour(7);
    out.Messages.Journal(QString::fromUtf16(kWindShearWithdrawalJournal));
    if (in.SpeciWatch) out.SpecialReason = QString::fromUtf16(kWindShearWithdrawalReason);
  }
  return out;
}

}  // namespace ostrel
