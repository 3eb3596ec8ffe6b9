#pragma once
// The send buttons of the report area, as plain functions: each takes the
// boxes as the observer left them and the time (SendInputs), builds its
// telegram afresh from its own box, and returns everything the press
// changes: the report area (the COR and late boxes prepared, the reasons
// emptied), the link texts the next data frame carries, the references the
// SPECI check measures from, the telegram to arm, the criteria bands to
// renew, what the window locks, colours and focuses, and the status and
// journal lines. The orchestration applies it (station/app/send_runs.h).
//
// The telegram of each button, by the dispatch mode (VidPosilkiSvodki):
//
//   button        box          keyword  mode 1              modes 2, 3, 4
//   METAR         txtMetar     METAR    box laid out        Metar_M (header at :00) / Metar_D, laid out
//                              SPECI    box laid out        Speci, laid out
//   METAR COR     txtCorMetar  METAR    box laid out        Metar_M_COR / Metar_D_COR, not laid out
//   SPECI COR     TxtCorSpeci  SPECI    box laid out        Speci_COR, laid out
//   late METAR    TxtOpoz      METAR    box laid out        Metar_M_OPOZ / Metar_D_OPOZ, not laid out
//   SYNOP         TextSynop    -        box in 70 columns   not sent (a notice says so)
//
// A box holding both METAR and SPECI sends the SPECI. Every report telegram
// takes the time of the report's own header (DDHHMMZ) for its template and
// date group, the term time (SPECI, SPECI COR: now) only when the text has
// none: a METAR of 13:00 sent again at 13:27 and a late METAR of 12:30 sent
// at 12:57 go out as the reports they are. A
// correction goes out only as a report: its text begins with "METAR COR" or
// "SPECI COR", the aerodrome and a DDHHMMZ group, else a notice stops it.
//
// A report that says "SKC" while a cloud-base meter in use measures a base
// is sent only when the observer has answered yes to the question
// (ReportSend::Question, SendInputs::SkyClearConfirmed); until then the press
// changes nothing. The METAR send asks about the METAR or SPECI and the MET
// REPORT or SPECIAL it hands to the link along with it, the MET REPORT send
// about the MET REPORT or SPECIAL: the same question, whichever button sends
// the "SKC".
//
// The telegram is built first: when it comes out empty (the box holds none
// of its keywords, the layout refused a group, the template has no {TEXT})
// the press stops there with a notice and changes nothing else, so the
// tower and the forecaster never see a report that did not leave.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "station/model/link_state.h"
#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"
#include "station/model/report_reference.h"
#include "station/model/telegram_state.h"
#include "station/model/term_schedule.h"

namespace ostrel {

// A box of the report area the press gives the focus to.
enum class ReportBox { None, txtMetar, txtMetRep, txtCorMetar, TxtCorSpeci, TxtOpoz, TextSynop };

// The criteria bands a send renews, in the order it asks for them.
enum class CriteriaBandsCall { Metar, MetReport };

// The back colour of a MET REPORT box handed to the link (the system colour
// of menus).
QColor SentMetReportColour();

// What the window does after a press; a field left empty is not touched.
struct SendWindowEffects {
  ReportBoxesLook Boxes;  // txtMetar and txtMetRep (SendEnabled is not used)
  std::optional<bool> SendMetReportEnabled;  // cmSendMETREP
  std::optional<bool> SynopLocked;
  std::optional<QColor> SynopBack;
  std::optional<QString> LTimeSYNOP;  // the caption under the SYNOP box
  ReportBox Focus = ReportBox::None;
};

// What a press leaves. Every member holds the new value of what the press
// may change (as it came in where it changes nothing).
struct ReportSend {
  MainWindowReportArea ReportArea;
  LinkTexts Link;
  bool MetReportSentFlag = false;  // set: a MET REPORT or SPECIAL just went to the link
  ReportReferences References;
  std::optional<QString> SynopTelegramText;
  // The telegram to arm, with the box text it was built from; none: nothing
  // is armed and the telegram armed before stays.
  std::optional<ArmedTelegram> Telegram;
  TelegramCounterArray Counters{};
  bool DisableSendSvodka = false;  // dispatch mode 2: the summary send waits for the outcome
  std::vector<CriteriaBandsCall> Bands;
  SendWindowEffects Window;
  OperatorMessages Messages;
  // Set: nothing else is; the press waits for the observer's yes to this
  // question (the yes/no box) and is made again with the texts it asks about
  // (QuestionFor: the box texts the press carries) confirmed.
  std::optional<QString> Question;
  QStringList QuestionFor;
};

// The question before reports of which one says "SKC" (`texts`: the box
// texts a press carries) go out while a cloud-base meter in use measures a
// base; none otherwise. The lowest base of the two runway ends' meters in use
// is named.
std::optional<QString> SkyClearQuestion(const SendInputs& in, const QStringList& texts);
// The box states the sky clear: "SKC" among the groups before the TREND
// (NOSIG, BECMG, TEMPO) and the remarks; a METAR's "SKC" or a MET REPORT's
// "CLD SKC".
bool ReportsSkyClear(const QString& box);
// The text begins with `kind` & " COR", the aerodrome `aerodrome` and a
// DDHHMMZ group (day 01-31, hour 00-23, minute 00-59), letter case aside.
bool HasCorrectionHeader(const QString& text, const QString& kind, const QString& aerodrome);

// cmSendMETAR: the METAR or SPECI to the communications station, with the
// MET REPORT or SPECIAL along to the link.
ReportSend SendMetar(const SendInputs& in);
// cmSendMETREP: the MET REPORT or SPECIAL to the link alone (no telegram).
ReportSend SendMetReport(const SendInputs& in);
// cmSendCorM, cmSendCorS: the METAR COR, the SPECI COR.
ReportSend SendCorMetar(const SendInputs& in);
ReportSend SendCorSpeci(const SendInputs& in);
// cmSendOpoz: the late METAR.
ReportSend SendLateMetar(const SendInputs& in);
// Comm2_Peredacha(2): the SYNOP (dispatch mode 1 only).
ReportSend SendSynop(const SendInputs& in);

// The date group of a report's own header: the first group of six digits
// followed by "Z" (DDHHMMZ, day 01-31, hour 00-23, minute 00-59), standing
// between blanks (or "=" after it), as DDHHMM;
// none when the text has no such group.
std::optional<QString> ReportHeaderDateGroup(const QString& text);

}  // namespace ostrel
