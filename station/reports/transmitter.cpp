#include "station/reports/transmitter.h"

namespace ostrel {

TransmitterStep CheckTelegramReceipt(const TransmitterInputs& in) {
  TransmitterStep out;
  out.TelegramPending = in.TelegramPending;
  // Filled when the transmitter is built.
  return out;
}

}  // namespace ostrel
