#pragma once
// The telegram transmitter of the communications-station line, as a state
// machine of plain functions. The senders arm it with a telegram
// (ArmTelegram); the main cycle runs it at the seconds 9, 19, ... 59
// (CheckTelegramReceipt): each run judges what the line brought since the
// last run as the receipt of the armed telegram and otherwise transmits it
// again, three times at most, before it gives up with the alarm. How it
// transmits and what counts as the receipt is the dispatch mode's:
//
//   mode 1  five fill bytes (FF), the telegram (cp1251), five fill bytes;
//           the receipt is the text from SOH through ETX, and it confirms
//           the telegram when the text between the marks is the telegram's,
//           line breaks and outer blanks aside;
//   mode 2  the first run hands the telegram to the exchange folders and
//           forgets it (station/reports/exchange_folders.h);
//   mode 3  nothing is transmitted: the alarm comes at the fourth run;
//   mode 4  the telegram's bytes alone; the receipt is everything read
//           through the first ETX, compared with the station's replies of
//           both pairs (OK: sent; Error: rejected, with a notice).
//
// A telegram armed while another is pending waits its turn: it is armed
// when the one before has ended, with its own three transmissions. The first
// run after a telegram is armed takes no receipt: what the line holds then
// was sent before the telegram went out. A receipt split over two runs is
// not recognised (each run reads its own bytes).
//
// The orchestration reads and writes the line and applies the step
// (RunCheckTelegramReceipt, station/app/report_runs.h).
#include <QByteArray>
#include <QString>

#include <vector>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/telegram_state.h"

namespace ostrel {

// Control bytes of the communications-station line.
inline constexpr char kSoh = 0x01;
inline constexpr char kEtx = 0x03;
inline constexpr char kFillByte = static_cast<char>(0xFF);
inline constexpr int kFillBytes = 5;
// The most bytes one run reads from the line.
inline constexpr int kReceiptReadLimit = 512;
// Runs without a receipt after which the transmitter gives up.
inline constexpr int kGiveUpRun = 4;

// What one run leaves.
struct TransmitterStep {
  TransmitterState State;
  QByteArray Send;  // bytes for the communications-station line; empty: none
  // Dispatch mode 2: telegrams for the exchange folders, in order, to be
  // handed over without a name (DispatchTelegram).
  std::vector<ArmedTelegram> ToFolders;
  bool EnableSendSvodka = false;  // the summary send button usable again
  OperatorMessages Messages;      // journal, status line, notice, in order
};

// Arms the transmitter with `telegram` (TelegramToSend, an empty receipt,
// pending, no runs yet), or, while a telegram is pending, queues it behind
// the ones waiting.
TransmitterState ArmTelegram(const TransmitterState& state, ArmedTelegram telegram);

// One run. Returns at once (nothing changed) unless a telegram is pending.
TransmitterStep CheckTelegramReceipt(const TransmitterInputs& in);

// The receipt a run takes from `bytes` (at most kReceiptReadLimit of them):
// in modes 1 to 3 from the first SOH through the first ETX (an ETX before any
// SOH alone), in mode 4 from the first byte through the first ETX, or all.
QString TelegramReceiptOf(const QByteArray& bytes, int dispatchMode);

// Mode 1: whether `receipt` (SOH, text, ETX) confirms `telegram`: the text
// equals the telegram once each line break with the blanks around it is
// taken as one blank and blanks at both ends are dropped.
bool ReceiptConfirms(const QString& receipt, const QString& telegram);

}  // namespace ostrel
