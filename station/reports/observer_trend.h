#pragma once
// The observer's own TREND (the keypad frmTrend, open only while the
// forecaster's workstation is silent): what the keypad's "Ввести тренд"
// decides, as data. A TREND whose text for the METAR or for the MET REPORT
// is longer than the line's TREND limit (zv::kTrendTextLimit: the frame must
// carry it in both reports) is refused with a notice naming the limit and
// the length, the keypad keeping the text. The TREND as typed is checked by
// the converter; a TREND with a faulty group is put to the observer as a
// question; once accepted,
// both TREND boxes, their caption, the status line and the journal take it
// at once. Nothing reaches the boxes before the accept: a declined question
// leaves the keypad open with the observer's text, a closed keypad changes
// nothing.
#include <QDateTime>
#include <QString>

#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_state.h"

namespace ostrel {

// The notice of the TREND button while the forecaster's link is up (the
// forecaster then owns the TREND).
inline constexpr char16_t kTrendEntryRefused[] =
    u"При наличии связи с ОСТРЕЛ Синоптика ручной ввода TREND-а невозможен!!!";
// The caption of the question over a TREND with a faulty group.
inline constexpr char16_t kTrendQuestionCaption[] = u"Ошибка!!!";

struct ObserverTrendCheck {
  QString MetarTrend;      // as typed, blanks cut off at both ends, in capitals
  QString MetReportTrend;  // converted to MET REPORT wording
  QString Error;           // the message of the last faulty group; empty: none
  QString Notice;          // not empty: refused (too long), nothing is taken
  // The question put to the observer when Error is set.
  QString Question() const { return Error + QStringLiteral(". Принять TREND?"); }
  bool operator==(const ObserverTrendCheck&) const = default;
};

// The TREND the observer typed, checked with the station's converter tables.
ObserverTrendCheck CheckObserverTrend(const TrendTokenTables& tables, const QString& typed);

// What an accepted TREND changes: the report area with both TREND boxes and
// their caption ("TREND  уточнен в HH:NN"), and what the observer is told (the
// status line in light green, the journal line).
struct ObserverTrendAccept {
  MainWindowReportArea ReportArea;
  OperatorMessages Messages;
};
ObserverTrendAccept AcceptObserverTrend(const ObserverTrendCheck& check, const QDateTime& now,
                                        MainWindowReportArea area);

}  // namespace ostrel
