/*
 * Builds the display state, holding a reference to the caller's clock and taking the folders by
 * move.
 */
#include "controller/model/controller_display.h"

#include <utility>

namespace kestan {

ControllerDisplay::ControllerDisplay(zv::Clock& clock, zv::ProgramFolders folders)
    : Clock(clock), Folders(std::move(folders)) {}

}  // namespace kestan
