/*
 * Sends each entry-dialog kind of the value panel to its dialog's ShowModal, with the station and
 * the host, and returns once that dialog is closed. Any other PanelWindow value opens nothing.
 */
#include "station/window/entry_dialogs.h"

#include "station/model/station.h"
#include "station/window/frm_atmj.h"
#include "station/window/frm_obl_n.h"
#include "station/window/frm_sdv_v.h"
#include "station/window/frm_vv_all.h"

namespace ostrel {

void EntryDialogOpener::Open(PanelWindow dialog, Station& station, const DialogHost& host) {
  switch (dialog) {
    case PanelWindow::CloudsEntry:
      FrmOblN::ShowModal(station, host);
      return;
    case PanelWindow::WeatherEntry:
      frmatmj::ShowModal(station, host);
      return;
    case PanelWindow::RunwayStateEntry:
      FrmVVall::ShowModal(station, host);
      return;
    case PanelWindow::WindShearEntry:
      FrmSdvV::ShowModal(station, host);
      return;
    default:
      return;
  }
}

}  // namespace ostrel
