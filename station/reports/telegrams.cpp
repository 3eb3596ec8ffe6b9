#include "station/reports/telegrams.h"

namespace ostrel {

bool ReadExchangeFolders(Station&) {
  // Filled when the exchange folders are built.
  return true;
}

bool ReadTelegramTemplates(Station&) {
  // Filled when the telegram templates are built.
  return true;
}

}  // namespace ostrel
