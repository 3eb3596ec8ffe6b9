#pragma once
// The telegram transmitter of the communications-station line: one run is a
// plain function of its snapshot (what the line brought, the armed
// telegram's state, station/model/report_inputs.h) that returns what to do;
// the orchestration reads and writes the line and applies the rest
// (RunCheckTelegramReceipt, station/app/report_runs.h).
#include <QByteArray>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// What one run leaves.
struct TransmitterStep {
  bool TelegramPending = false;  // a telegram still waits for its receipt
  QByteArray Send;               // bytes for the communications-station line; empty: none
  bool EnableSendSvodka = false;  // the summary send button usable again
  OperatorMessages Messages;     // journal, status line, notice, in order
};

// Returns at once (nothing changed) unless a telegram is pending; otherwise
// judges the receipt the line brought and resends or gives up.
TransmitterStep CheckTelegramReceipt(const TransmitterInputs& in);

}  // namespace ostrel
