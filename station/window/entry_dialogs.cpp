#include "station/window/entry_dialogs.h"

#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/frm_atmj.h"
#include "station/window/frm_obl_n.h"
#include "station/window/frm_sdv_v.h"
#include "station/window/frm_vv_all.h"

namespace ostrel {

void EntryDialogOpener::Open(PanelWindow dialog, Station& station, QWidget* parent) {
  auto* form = qobject_cast<Form1*>(parent);
  if (form == nullptr) return;
  switch (dialog) {
    case PanelWindow::CloudsEntry:
      FrmOblN::ShowModal(station, *form);
      return;
    case PanelWindow::WeatherEntry:
      frmatmj::ShowModal(station, *form);
      return;
    case PanelWindow::RunwayStateEntry:
      FrmVVall::ShowModal(station, *form);
      return;
    case PanelWindow::WindShearEntry:
      FrmSdvV::ShowModal(station, *form);
      return;
    default:
      return;
  }
}

}  // namespace ostrel
