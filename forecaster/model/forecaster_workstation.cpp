#include "forecaster/model/forecaster_workstation.h"

#include <utility>

namespace prenta {

ForecasterWorkstation::ForecasterWorkstation(zv::Clock& clock, zv::ProgramFolders folders)
    : Clock(clock), Folders(std::move(folders)) {}

}  // namespace prenta
