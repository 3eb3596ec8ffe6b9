#pragma once
// Telegram templates and the exchange folders of the telegram exchange system.
namespace ostrel {

class Form1;
class Station;

// Reads Outbox, SendErrorBox, InBox and Zadergka of section VEKL_Svyaz
// (DispatchMode 2). False when a folder is missing: the program must end.
bool ReadExchangeFolders(Station& station);

// Reads the telegram template file and adds the names of the extra
// telegrams to Form1.VidTelegr (DispatchMode above 1). False when a key is
// missing: the program must end. The names are only added, none is chosen:
// start-up chooses the first at its end, which runs the list's handler.
bool ReadTelegramTemplates(Station& station, Form1& form);

}  // namespace ostrel
