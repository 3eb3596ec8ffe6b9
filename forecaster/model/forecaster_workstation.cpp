/*
 * Builds the workstation and reads the display's captions back for the numeric record. The
 * constructor's default StoreCurrentValues turns those captions into values and stores them into
 * the archives.
 */
#include "forecaster/model/forecaster_workstation.h"

#include "forecaster/model/memory_tick.h"

#include <utility>

namespace prenta {

ShownCaptions ShownCaptionsOf(const MainDisplay& display) {
  ShownCaptions shown;
  shown.Lisva = display.Lisva;
  shown.PresentWeather = display.CABOK;
  shown.CloudMain = display.L_KNGO[0];
  return shown;
}

ForecasterWorkstation::ForecasterWorkstation(zv::Clock& clock, zv::ProgramFolders folders)
    : Clock(clock), Folders(std::move(folders)) {
  // The lambda captures this, so it is valid only while this workstation lives.
  StoreCurrentValues = [this] { StoreReceivedValues(Archives, ValuesFromCaptions(ShownCaptionsOf(Display))); };
}

}  // namespace prenta
