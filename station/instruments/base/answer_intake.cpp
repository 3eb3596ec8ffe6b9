/*
 * Settles the oldest requests of a meter's complex before a decoder reads anything. Take loops
 * over them, queueing failed commands again and dismissing them under the rules, and it also
 * dismisses finished answers that carry nothing to decode. It stops at the first state to report
 * or answer to decode. The two TakeAnswer overloads differ only in the failed callback they pass.
 * ReceivedFrame reads one frame trimmed to its received length.
 */
#include "station/instruments/base/answer_intake.h"

#include <algorithm>

#include "platform/devices.h"

namespace ostrel {

namespace {

std::optional<int16_t> Take(zv::Devices& devices, int32_t complex, const AnswerRules& rules,
                            const std::function<void(const ExchangeState&)>* failed, ExchangeState* seen) {
  // The loop is bounded at kMaxQueue + 1 looks, so a queue of dismissible requests ends as
  // kPollNothing.
  for (int look = 0; look <= zv::Devices::kMaxQueue; ++look) {
    const ExchangeState s = AskExchange(devices, complex);
    if (seen) *seen = s;
    if (s.State >= zv::Devices::kNoAnswer) {
      // The command is queued again and the callback runs before the request is dismissed, so both
      // still see it.
      if (InCommandSet(rules.Requeue, s.Command)) devices._dvAddRequest(complex, s.Command, s.Parameter);
      if (failed) (*failed)(s);
      devices._dvKillCurrentKadr(complex);
      if (InCommandSet(rules.LookPast, s.Command)) continue;
      return kPollBad;
    }
    // State 0 or 1 is returned as the result, and nothing is dismissed.
    if (s.State != zv::Devices::kFinished) return static_cast<int16_t>(s.State);
    if (s.Command == kCommandMeasure || rules.Other == OtherAnswer::Decode) return std::nullopt;
    // The answer to a switch or service command carries nothing to decode.
    devices._dvKillCurrentKadr(complex);
    // Under LookPast the loop goes on to the next request.
    if (rules.Other == OtherAnswer::Dismiss) return kPollNothing;
  }
  return kPollNothing;
}

}  // namespace

bool InCommandSet(CommandSet set, int32_t command) {
  switch (set) {
    case CommandSet::None: return false;
    case CommandSet::One: return command == 1;
    case CommandSet::AboveZero: return command > 0;
    case CommandSet::AboveOne: return command > 1;
    case CommandSet::NotZero: return command != 0;
  }
  return false;
}

std::optional<int16_t> TakeAnswer(zv::Devices& devices, int32_t complex, const AnswerRules& rules,
                                  ExchangeState* seen) {
  return Take(devices, complex, rules, nullptr, seen);
}

std::optional<int16_t> TakeAnswer(zv::Devices& devices, int32_t complex, const AnswerRules& rules,
                                  const std::function<void(const ExchangeState&)>& failed, ExchangeState* seen) {
  return Take(devices, complex, rules, &failed, seen);
}

QByteArray ReceivedFrame(zv::Devices& devices, int32_t complex, int kadr, int size) {
  QByteArray buffer(size, '\0');
  int32_t length = 0;
  devices._dvGetResultKadr(complex, kadr, buffer.data(), size, length);
  // Worked example: with a reported length of 70 and a size of 64, 64 bytes are kept. A negative
  // length leaves the frame empty.
  buffer.truncate(std::clamp(length, 0, size));
  return buffer;
}

}  // namespace ostrel
