#include "station/reports/workstation_link.h"

#include "platform/clock.h"
#include "platform/numtext.h"
#include "station/model/station.h"

namespace ostrel {

void ExchangeWithWorkstations(Station&) {
  // Filled when the workstation link is built.
}

void ForecasterLinkLost(Station& station) {
  station.Reports.ForecasterLinkUp = false;
  station.Journal.WriteJournal(QString::fromUtf16(kLinkLostJournalText));
  station.Services.SetStatusLine(12, true,
                                 zv::FormatTime(station.Clock.Now(), u"HH:NN:SS") + QString::fromUtf16(kLinkLostStatusText));
  station.Cycle.LinkSilenceSeconds = kLinkLostMark;
}

}  // namespace ostrel
