/*
 * Copies the first answer frame into a 32-byte buffer and cuts it to the engine's reported length,
 * clamped to 0..32.
 */
#include "station/instruments/itv/itv_answer.h"

#include <algorithm>

#include "platform/devices.h"

namespace ostrel {

QByteArray ReadItvAnswerFrame(zv::Devices& devices, int32_t complex) {
  constexpr int32_t kBuffer = 32;
  QByteArray buffer(kBuffer, '\0');
  int32_t length = 0;
  devices._dvGetResultKadr(complex, 0, buffer.data(), kBuffer, length);
  buffer.truncate(std::clamp(length, 0, kBuffer));
  return buffer;
}

}  // namespace ostrel
