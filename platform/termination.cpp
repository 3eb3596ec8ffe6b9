/*
 * Carries SIGTERM, SIGINT and SIGHUP into the Qt event loop through a pipe. The handler only
 * writes a byte, and a notifier on the read end drains it and calls the callback.
 */
#include "platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace zv {

namespace {

// Read end, then write end. A read end of -1 means not yet installed.
int g_pipe[2] = {-1, -1};

void OnSignal(int) {
  const char c = 1;
  // The write end is non-blocking, so a full pipe drops the byte instead of stalling the handler.
  [[maybe_unused]] const auto n = ::write(g_pipe[1], &c, 1);
}

}  // namespace

void InstallTerminationHandler(std::function<void()> onTerminate) {
  // A later call keeps the first callback.
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onTerminate = std::move(onTerminate)] {
    char buf[16];
    // Draining every byte gives one call for signals that arrived together.
    while (::read(g_pipe[0], buf, sizeof buf) > 0) {
    }
    onTerminate();
  });
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

}  // namespace zv
