#pragma once
// A request from the system to end the program (SIGTERM, SIGINT, SIGHUP)
// reaches the event loop as an ordinary call, so the program ends through its
// own exit sequence instead of being cut off in the middle of a write.
#include <functional>

namespace zv {

// Calls `onTerminate` on the event thread when a termination signal arrives.
// Needs a running Qt application; installed once per process.
void InstallTerminationHandler(std::function<void()> onTerminate);

}  // namespace zv
