#pragma once
// The serial link to the controller's and the forecaster's workstations: the
// observer's data frame out every 15 s, the forecaster's reply back.
namespace ostrel {

class Station;

// One exchange on LinkPort: takes in the forecaster's reply (a valid reply
// sets LinkSilenceSeconds to 0), builds the data frame into LinkFrame and
// sends it.
void ExchangeWithWorkstations(Station& station);

// The forecaster's workstation has not answered for more than a minute:
// ForecasterLinkUp := false, the journal and the status line (palette colour
// 12, two beeps) say so, and LinkSilenceSeconds := 101 so that the loss is
// reported once, until a valid reply sets it back to 0.
void ForecasterLinkLost(Station& station);

inline constexpr char16_t kLinkLostJournalText[] = u"*** Потеряна связь с АРМ синоптика ***";
inline constexpr char16_t kLinkLostStatusText[] = u" - Потеряна связь с АРМ синоптика";
inline constexpr int kLinkLostMark = 101;

}  // namespace ostrel
