#pragma once
// What the demo's command-line tools (zorvek-sim, -line, -comm, -radar,
// -probe) share: reading their "--name VALUE" options, the clock of
// --clock, the end signals read from a descriptor, and their two output
// streams (control answers on standard output, failures on standard error).
#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

#include "platform/clock.h"

namespace sim {

// Reads argv[1..] as options "--name VALUE" of the names given (each with
// its "--"). Any other word goes to *words when words is given (a word
// starting with "--" never does); otherwise it is refused. Returns nullopt
// on an unknown option, an option without its value or a refused word.
std::optional<QHash<QString, QString>> ReadToolOptions(int argc, char** argv,
                                                       std::initializer_list<const char*> names,
                                                       QStringList* words = nullptr);

// The setting of --clock ("YYYY-MM-DDThh:mm:ss[xN]"): nullopt with *error
// set when the text is not of that form. An empty text gives no setting
// and no error (the system clock).
std::optional<zv::ClockSetting> ReadToolClock(const QString& text, QString* error);

// The clock a tool runs on: the system clock for an empty text, otherwise
// the scaled clock of the setting; nullptr with *error for a bad text.
std::unique_ptr<zv::Clock> MakeToolClock(const QString& text, QString* error);

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread (do it before any
// thread starts, so that every thread inherits the mask) and returns a
// signalfd that becomes readable when one of them arrives.
int BlockEndSignals();

// Writes "tool: text" to standard error; returns 1, the tools' failure code.
int ToolFail(const char* tool, const QString& text);

// Writes text to standard output at once (the demo reads it line by line).
void ToolSay(const QString& text);

}  // namespace sim
