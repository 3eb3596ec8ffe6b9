#pragma once
// The reports' entry dialogs that the value panel opens: the clouds dialog of
// a layer (L_HNDL(0..2)), the weather dialog (L_HNDL(3) present weather,
// l_RE recent weather), the runway-state dialog (L_HNDL(4)) and the
// wind-shear dialog (L_SDVIG_Vetra). They all open through this one opener,
// modally over the main window, after the panel has set MeterDialogIndex.
//
// The runway-state dialog (FrmVVall) and the wind-shear dialog (FrmSdvV)
// are built. A dialog that is not built yet opens nothing: the opener records
// what it was asked (the dialog and the MeterDialogIndex it was to serve), so
// the panel's routing is seen working; each dialog plugs in here when it is
// built.
#include <cstdint>
#include <deque>

#include "station/display/value_panel.h"

class QWidget;

namespace ostrel {

class Station;

struct EntryDialogRequest {
  PanelWindow Dialog = PanelWindow::None;
  int16_t MeterDialogIndex = 0;
  bool operator==(const EntryDialogRequest&) const = default;
};

class EntryDialogOpener {
 public:
  // Opens `dialog` (CloudsEntry, WeatherEntry, RunwayStateEntry or
  // WindShearEntry) modally over `parent` and returns when it is closed.
  void Open(PanelWindow dialog, Station& station, QWidget* parent);

  // The requests for dialogs not built yet, oldest first (the last
  // kKeptRequests).
  static constexpr std::size_t kKeptRequests = 64;
  const std::deque<EntryDialogRequest>& Asked() const { return asked_; }

 private:
  std::deque<EntryDialogRequest> asked_;
};

}  // namespace ostrel
