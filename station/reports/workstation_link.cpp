#include "station/reports/workstation_link.h"

#include "platform/clock.h"
#include "station/core/station.h"

namespace ostrel {

void ExchangeWithWorkstations(Station&, Form1&) {
  // Filled when the workstation link is built.
}

void ForecasterLinkLost(Station& station, Form1&) {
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
