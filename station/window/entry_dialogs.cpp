#include "station/window/entry_dialogs.h"

#include "station/model/station.h"

namespace ostrel {

void EntryDialogOpener::Open(PanelWindow dialog, Station& station, QWidget* /*parent*/) {
  switch (dialog) {
    case PanelWindow::CloudsEntry:
    case PanelWindow::WeatherEntry:
    case PanelWindow::RunwayStateEntry:
    case PanelWindow::WindShearEntry:
      // Not built yet: the request is kept.
      asked_.push_back({dialog, station.MeterWindowSinks.MeterDialogIndex});
      if (asked_.size() > kKeptRequests) asked_.pop_front();
      return;
    default:
      return;
  }
}

}  // namespace ostrel
