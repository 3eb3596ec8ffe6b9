#pragma once
// Scenario files of the instrument simulator (docs/simulator.md): which
// instruments to play, on which ports, by which protocol files, and what to
// answer.
//
//   # a comment (at a line's start or after a blank, outside quotes)
//   [meter WIND1]
//   port = COM3                # default: the Port of the protocol file; meters
//                              # with one port share its pseudo-terminal
//   protocol = WIND1M.KOM      # the meter's protocol file, relative to the scenario
//   type = generic             # the answer generator
//   delay = 40                 # ms from a request to its answer
//   mode = normal              # normal | silent | garbage
//   noise = &H00 FF            # bytes sent before every answer
//   answer.0.0 = "<123>", silent, &H02 31 03, garbage
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "sim/base/script_lines.h"

namespace sim {

enum class Mode { kNormal, kSilent, kGarbage };
std::optional<Mode> ModeFromText(const QString& text);


struct MeterConfig {
  QString name;
  QString port;           // as the ports file writes it, e.g. COM3; empty: the protocol file's
  QString protocol;       // file-system path of the protocol file
  QString type = QStringLiteral("generic");
  int delayMs = 0;
  Mode mode = Mode::kNormal;
  QByteArray noise;
  // The keys the meter type reads, in file order, with their line numbers.
  struct Key {
    QString key;
    QString value;
    int line = 0;
  };
  std::vector<Key> typeKeys;
  int line = 0;
};

struct Scenario {
  std::vector<MeterConfig> meters;
};

// Reads a scenario; relative protocol paths are taken from `baseDir`. On
// error nothing, with "line N: reason" in `error`.
std::optional<Scenario> ParseScenario(const QString& text, const QString& baseDir, QString* error);
std::optional<Scenario> LoadScenario(const QString& path, QString* error);

}  // namespace sim
