#pragma once
// The other telegrams (the tab "Другие телеграммы" of the main window): free
// texts of the kinds the template file lists, typed by the observer, wrapped
// in the kind's template and laid out in 57 columns. The window keeps what
// was typed for each kind and hands the send to the orchestration
// (RunSendSummary, station/app/report_runs.h), which gives the telegram to
// the exchange folders, or in dispatch mode 4 to the transmitter.
#include <QDateTime>
#include <QString>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/telegram_state.h"

namespace ostrel {

// The telegram of a send, and what the observer is told.
struct SummaryTelegram {
  QString Telegram;     // "": nothing to hand over
  QString JournalText;  // the editor's text, for the hand-over journal line
  TelegramCounterArray Counters;
  OperatorMessages Messages;
};

// The editor's line ends (CR LF) become telegram line ends (CR CR LF); the
// text is filled into the kind's template with the date group of NowTime
// and laid out (WrapTelegramLinesWx). Empty when the layout refuses a group
// (its notice), the template holds no "{TEXT}", or in dispatch mode 3, which
// hands telegrams to nobody (a notice says so).
SummaryTelegram BuildSummaryTelegram(const SummaryInputs& in);

// The kinds "AVIA" and "STORM" (any letter case) open with the date group.
bool HasDateOpening(const QString& kindName);

// The editor's text when a kind is chosen: for AVIA and STORM the date group
// of `now` followed by "1 ", for any other kind its kept text without blanks
// at either end.
QString SummaryEditorText(const QString& kindName, const QString& kept, const QDateTime& now);

}  // namespace ostrel
