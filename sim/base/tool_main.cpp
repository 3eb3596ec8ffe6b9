/*
 * Command-line helpers shared by the tools. ReadToolOptions collects "--name value" pairs and
 * loose words, and ReadToolClock and MakeToolClock turn a --clock text into the system clock or a
 * scaled clock. BlockEndSignals turns SIGTERM, SIGINT and SIGHUP into a readable descriptor, and
 * ToolFail and ToolSay write to standard error and standard output.
 */
#include "sim/base/tool_main.h"

#include <cstdio>

#include <signal.h>
#include <sys/signalfd.h>

#include "sim/base/scaled_clock.h"

namespace sim {

std::optional<QHash<QString, QString>> ReadToolOptions(int argc, char** argv,
                                                       std::initializer_list<const char*> names,
                                                       QStringList* words) {
  QHash<QString, QString> options;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    bool known = false;
    // Only an exact match counts, so "--port=5" is refused as an unknown option.
    for (const char* name : names) known = known || arg == QLatin1String(name);
    if (known) {
      if (i + 1 >= argc) return std::nullopt;
      // A repeated option replaces the earlier value, since QHash::insert overwrites the key.
      options.insert(arg, QString::fromLocal8Bit(argv[++i]));
    } else if (words != nullptr && !arg.startsWith(QLatin1String("--"))) {
      words->append(arg);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::optional<zv::ClockSetting> ReadToolClock(const QString& text, QString* error) {
  if (text.isEmpty()) return std::nullopt;
  auto setting = zv::ParseClockSetting(text);
  if (!setting && error != nullptr) *error = QStringLiteral("--clock wants YYYY-MM-DDThh:mm:ss[xN], not ") + text;
  return setting;
}

std::unique_ptr<zv::Clock> MakeToolClock(const QString& text, QString* error) {
  if (text.isEmpty()) return std::make_unique<zv::SystemClock>();
  const auto setting = ReadToolClock(text, error);
  if (!setting) return nullptr;
  return std::make_unique<ScaledClock>(setting->start, setting->speed);
}

int BlockEndSignals() {
  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endSignals, s);
  // The signals must be blocked before signalfd can read them, or their default action would end
  // the process first.
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  return ::signalfd(-1, &endSignals, SFD_CLOEXEC);
}

int ToolFail(const char* tool, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", tool, text.toLocal8Bit().constData());
  return 1;
}

void ToolSay(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  // Flushed at once because standard output to a pipe is fully buffered.
  std::fflush(stdout);
}

}  // namespace sim
