#pragma once
// Telegram templates and the exchange folders of the telegram exchange
// system: plain readers of the start-up's snapshot
// (station/model/report_inputs.h) that return what they read; start-up
// applies it (station/app/report_runs.h).
#include <QString>
#include <QStringList>

#include <optional>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// What the exchange-folder reader read.
struct ExchangeFoldersRead {
  bool Ok = true;  // false: a folder is missing and the program must end
  std::optional<QString> OutBoxFolder;
  OperatorMessages Messages;
};

// What the template reader read.
struct TelegramTemplatesRead {
  bool Ok = true;  // false: a key is missing and the program must end
  // Names of the extra telegrams, which start-up adds to the main window's
  // list of other telegrams without choosing one.
  QStringList ExtraTelegramNames;
  OperatorMessages Messages;
};

// Reads Outbox, SendErrorBox, InBox and Zadergka of section VEKL_Svyaz
// (DispatchMode 2).
ExchangeFoldersRead ReadExchangeFolders(const ReportFileInputs& files);

// Reads the telegram template file (DispatchMode above 1).
TelegramTemplatesRead ReadTelegramTemplates(const ReportFileInputs& files);

}  // namespace ostrel
