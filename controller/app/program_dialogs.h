#pragma once
// The dialogs of the running program: the real notice boxes, silenced once
// the system asks the program to end, or the test hook's log named by
// KESTAN_TEST_DIALOG_LOG (common/window/program_dialogs.h).
#include "common/window/program_dialogs.h"
#include "controller/model/controller_dialogs.h"

namespace kestan {

using ProgramDialogs = zv::ProgramDialogsOf<ControllerDialogs>;

}  // namespace kestan
