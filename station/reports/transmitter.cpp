#include "station/reports/transmitter.h"

namespace ostrel {

void CheckTelegramReceipt(Station&, Form1&) {
  // Filled when the transmitter is built.
}

}  // namespace ostrel
