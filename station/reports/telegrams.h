#pragma once
// Telegram templates and the exchange folders of the telegram exchange system.
namespace ostrel {

class Station;

// Reads Outbox, SendErrorBox, InBox and Zadergka of section VEKL_Svyaz
// (DispatchMode 2). False when a folder is missing: the program must end.
bool ReadExchangeFolders(Station& station);

// Reads the telegram template file (DispatchMode above 1) and keeps the names
// of the extra telegrams in ExtraTelegramNames, which start-up adds to the
// main window's list of other telegrams without choosing one. False when a
// key is missing: the program must end.
bool ReadTelegramTemplates(Station& station);

}  // namespace ostrel
