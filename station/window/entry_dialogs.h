#pragma once
// The reports' entry dialogs that the value panel opens: the clouds dialog
// FrmOblN (L_HNDL(0..2)), the weather keypad frmatmj (L_HNDL(3) present
// weather, l_RE recent weather), the runway-state dialog FrmVVall
// (L_HNDL(4)) and the wind-shear dialog FrmSdvV (L_SDVIG_Vetra). They all
// open through this one opener, modally over the main window, after the
// panel has set MeterDialogIndex.
#include "station/display/value_panel.h"

namespace ostrel {

class DialogHost;
class Station;

class EntryDialogOpener {
 public:
  // Opens `dialog` (CloudsEntry, WeatherEntry, RunwayStateEntry or
  // WindShearEntry) modally over the host's window and returns when it is
  // closed.
  void Open(PanelWindow dialog, Station& station, const DialogHost& host);
};

}  // namespace ostrel
