#include "station/reports/telegrams.h"

namespace ostrel {

ExchangeFoldersRead ReadExchangeFolders(const ReportFileInputs&) {
  // Filled when the exchange folders are built.
  return {};
}

TelegramTemplatesRead ReadTelegramTemplates(const ReportFileInputs&) {
  // Filled when the telegram templates are built.
  return {};
}

}  // namespace ostrel
