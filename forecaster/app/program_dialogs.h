#pragma once
// The dialogs of the running program: the real notice boxes, silenced once
// the system asks the program to end, or the test hook's log named by
// PRENTA_TEST_DIALOG_LOG (common/window/program_dialogs.h).
#include "common/window/program_dialogs.h"
#include "forecaster/model/forecaster_dialogs.h"

namespace prenta {

using ProgramDialogs = zv::ProgramDialogsOf<ForecasterDialogs>;

}  // namespace prenta
