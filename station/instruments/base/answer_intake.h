#pragma once
// The first step of a polled decoder: has the meter's last request finished,
// and what becomes of a request that is no finished measurement. Every
// polled decoder takes its answers here; what differs between the types is
// written as their AnswerRules.
#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>

#include "station/instruments/base/meter_type.h"

namespace zv {
class Devices;
}

namespace ostrel {

// A set of commands by their number (the measure command is 0).
enum class CommandSet {
  None,
  One,        // command 1 alone
  AboveZero,  // commands numbered above 0
  AboveOne,   // commands numbered above 1
  NotZero,    // every command but 0
};
bool InCommandSet(CommandSet set, int32_t command);

// What becomes of a finished answer to a command other than the measure
// command (a switch or service command).
enum class OtherAnswer {
  Dismiss,   // dismissed: kPollNothing
  LookPast,  // dismissed, and the next request looked at
  Decode,    // handed to the caller like a measurement
};

// How a meter type takes its answers.
struct AnswerRules {
  // Failed commands queued again with their parameter before they are
  // dismissed. A failed measure command is never queued again here: the
  // poll queues the next one at the meter's period.
  CommandSet Requeue = CommandSet::None;
  // Failed commands that are dismissed and the next request looked at (a
  // failed service command is no bad answer of the meter); any other failed
  // command ends the look as kPollBad.
  CommandSet LookPast = CommandSet::None;
  OtherAnswer Other = OtherAnswer::Dismiss;
};

// Asks for the state of the oldest request of `complex` (the command preset
// to -1) and deals with everything but an answer to decode:
//  - failed (state 3 or more): queued again when `rules.Requeue` holds the
//    command, `failed` called (when given), dismissed; then either the next
//    request looked at (`rules.LookPast`) or kPollBad;
//  - nothing finished (state 0 or 1): that state, nothing dismissed;
//  - a finished answer of another command than 0: as `rules.Other` says.
// Nothing when a finished answer waits to be decoded (a measurement, or any
// answer under OtherAnswer::Decode); the caller reads its frames and
// dismisses it. The looks end after as many as the queue can hold
// (kPollNothing). `seen`, when given, is the state of the last request
// looked at.
std::optional<int16_t> TakeAnswer(zv::Devices& devices, int32_t complex, const AnswerRules& rules,
                                  ExchangeState* seen = nullptr);
// The same, `failed` called with every failed request after the requeue
// rule and before it is dismissed: what a type does beyond the rules (the
// ИТВ repeats a control command a few times, then tells the observer).
std::optional<int16_t> TakeAnswer(zv::Devices& devices, int32_t complex, const AnswerRules& rules,
                                  const std::function<void(const ExchangeState&)>& failed,
                                  ExchangeState* seen = nullptr);

// The answer of frame `kadr` of the finished request as it was received
// (start and end characters included), at most `size` bytes; empty for a
// frame that did not run.
QByteArray ReceivedFrame(zv::Devices& devices, int32_t complex, int kadr, int size);

}  // namespace ostrel
