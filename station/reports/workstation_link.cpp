#include "station/reports/workstation_link.h"

#include "platform/clock.h"
#include "station/model/station.h"

namespace ostrel {

void ExchangeWithWorkstations(Station&) {
  // Filled when the workstation link is built.
}

void ForecasterLinkLost(Station& station) {
  station.Reports.ForecasterLinkUp = false;
  station.Journal.WriteJournal(QString::fromUtf16(kLinkLostJournalText));
  // The time as hours, minutes and seconds joined by ":", each as its plain number.
  const QTime t = station.Clock.Now().time();
  const QString time = QString::number(t.hour()) + QLatin1Char(':') + QString::number(t.minute()) + QLatin1Char(':') +
                       QString::number(t.second());
  station.Services.SetStatusLine(12, true, time + QString::fromUtf16(kLinkLostStatusText));
  station.Cycle.LinkSilenceSeconds = kLinkLostMark;
}

}  // namespace ostrel
