#include "station/instruments/base/answer_intake.h"

#include <algorithm>

#include "platform/devices.h"
#include "station/instruments/base/meter_type.h"

namespace ostrel {

std::optional<int16_t> TakeAnswer(zv::Devices& devices, int32_t complex, RequeueFailed rule, bool* finished) {
  const ExchangeState s = AskExchange(devices, complex);
  if (finished) *finished = s.State == zv::Devices::kFinished;
  if (s.State >= zv::Devices::kNoAnswer) {
    const bool again = rule == RequeueFailed::AboveZero ? s.Command > 0 : s.Command != 0;
    if (again) devices._dvAddRequest(complex, s.Command, s.Parameter);
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }
  if (s.State != zv::Devices::kFinished) return static_cast<int16_t>(s.State);
  if (s.Command != kCommandMeasure) {
    // The answer to a switch or service command carries nothing to decode.
    devices._dvKillCurrentKadr(complex);
    return kPollNothing;
  }
  return std::nullopt;
}

QByteArray ReceivedFrame(zv::Devices& devices, int32_t complex, int kadr, int size) {
  QByteArray buffer(size, '\0');
  int32_t length = 0;
  devices._dvGetResultKadr(complex, kadr, buffer.data(), size, length);
  buffer.truncate(std::clamp(length, 0, size));
  return buffer;
}

}  // namespace ostrel
