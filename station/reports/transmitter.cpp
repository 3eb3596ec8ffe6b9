#include "station/reports/transmitter.h"

namespace ostrel {

void CheckTelegramReceipt(Station&) {
  // Filled when the transmitter is built.
}

}  // namespace ostrel
