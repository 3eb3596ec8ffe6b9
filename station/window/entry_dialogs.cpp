#include "station/window/entry_dialogs.h"

#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/frm_sdv_v.h"
#include "station/window/frm_vv_all.h"

namespace ostrel {

void EntryDialogOpener::Open(PanelWindow dialog, Station& station, QWidget* parent) {
  auto* form = qobject_cast<Form1*>(parent);
  switch (dialog) {
    case PanelWindow::RunwayStateEntry:
      if (form != nullptr) FrmVVall::ShowModal(station, *form);
      return;
    case PanelWindow::WindShearEntry:
      if (form != nullptr) FrmSdvV::ShowModal(station, *form);
      return;
    case PanelWindow::CloudsEntry:
    case PanelWindow::WeatherEntry:
      // Not built yet: the request is kept.
      asked_.push_back({dialog, station.MeterWindowSinks.MeterDialogIndex});
      if (asked_.size() > kKeptRequests) asked_.pop_front();
      return;
    default:
      return;
  }
}

}  // namespace ostrel
