#pragma once
// The first step of a polled decoder: has the meter's last request finished,
// and what becomes of a request that is no finished measurement.
#include <QByteArray>

#include <cstdint>
#include <optional>

namespace zv {
class Devices;
}

namespace ostrel {

// Which failed commands a decoder queues again. A failed measure command is
// never queued again here: the poll queues the next one at the meter's
// period.
enum class RequeueFailed {
  AboveZero,  // commands numbered above 0
  NotZero,    // every command but 0
};

// Asks for the state of the oldest request of `complex` (the command preset
// to -1) and deals with everything but a finished measurement:
//  - failed (state 3 or more): the command is queued again with its
//    parameter when `rule` says so, then dismissed; kPollBad;
//  - nothing finished (state 0 or 1): that state, nothing dismissed;
//  - a finished command 1 or any other command but the measure command:
//    dismissed; kPollNothing.
// Nothing when a finished measurement (command 0) waits to be decoded; the
// caller reads its frames and dismisses it. `finished`, when given, tells
// whether the request had finished (state 2), whatever its command.
std::optional<int16_t> TakeAnswer(zv::Devices& devices, int32_t complex, RequeueFailed rule,
                                  bool* finished = nullptr);

// The answer of frame `kadr` of the finished request as it was received
// (start and end characters included), at most `size` bytes; empty for a
// frame that did not run.
QByteArray ReceivedFrame(zv::Devices& devices, int32_t complex, int kadr, int size);

}  // namespace ostrel
