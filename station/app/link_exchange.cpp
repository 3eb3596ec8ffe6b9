/*
 * Builds the two views that the workstation link code works on from the station. FrameSnapshotOf
 * copies the values the data frame carries, and LinkOf gathers the station parts the exchange
 * reads and changes. Both take the same pass time from PassTime.
 */
#include "station/app/link_exchange.h"

#include "platform/clock.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// The clock of the pass (to the second): the time the frame says it was
// built, also while the cycle catches up with a clock that ran on.
QDateTime PassTime(const Station& station) {
  // NowTime is invalid before the main cycle's first pass sets it, and then the clock's current
  // time is used.
  return station.Times.NowTime.isValid() ? station.Times.NowTime : station.Clock.Now();
}

}  // namespace

ObserverFrameSnapshot FrameSnapshotOf(const Station& station) {
  const CurrentValuesRecord& v = station.CurrentValues;
  return ObserverFrameSnapshot{
      .ClockTime = PassTime(station),
      .CourseIndex = station.RunwayEnd.CourseIndex,
      .RunwayCourse = station.Settings.RunwayCourse,
      .ActiveWindMeter = station.Meters.ActiveWindMeter,
      .MeanWindDir2Min = v.WindDir2m,
      .ManualCloudMode = station.RunwayEnd.ManualCloudMode,
      .Labels = station.Labels,
      .QnhHpa = v.QnhHpa,
      .QfeHpa1 = v.QfeHpa1,
      .QfeHpa2 = v.QfeHpa2,
      .Texts = station.Link.Texts,
  };
}

WorkstationLink LinkOf(Station& station) {
  return WorkstationLink{
      .Comm = station.Comm,
      .LinkPort = station.Settings.LinkPort,
      .Journal = station.Journal,
      .Services = station.Services,
      .ForecasterLinkUp = station.Reports.ForecasterLinkUp,
      .LinkSilenceSeconds = station.Cycle.LinkSilenceSeconds,
      .LinkFrame = station.Cycle.LinkFrame,
      .State = station.Link,
      .ReportArea = station.ReportArea,
      .Changes = station.Changes,
      .NowTime = PassTime(station),
      .SpeciWatch = station.Minute.SpeciWatch,
      .MetarTermWindow = station.Minute.MetarTermWindow,
  };
}

void ExchangeWithWorkstations(Station& station) {
  WorkstationLink link = LinkOf(station);
  ExchangeWithWorkstations(link, FrameSnapshotOf(station));
}

void ForecasterLinkLost(Station& station) {
  WorkstationLink link = LinkOf(station);
  ForecasterLinkLost(link);
}

}  // namespace ostrel
