// Fuzz target: what a ПЕЛЕНГ line and a ПЕЛЕНГ description file can bring.
// The first byte chooses: even, the input is a description file; odd, it is
// what a line delivers, fed to a receive buffer in pieces (split at each
// 0xFF) with the messages cut out after each piece. A message taken must be
// whole and valid, the buffer must stay within its limit, and nothing may
// crash or read outside the bytes.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "station/instruments/peleng/peleng_description.h"
#include "station/instruments/peleng/peleng_message.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  if (data[0] % 2 == 0) {
    ostrel::ParsePelengDescription(rest);
    return 0;
  }
  QByteArray buffer;
  for (const QByteArray& piece : rest.split('\xFF')) {
    ostrel::AppendPelengBytes(buffer, piece);
    Check(buffer.size() <= ostrel::kPelengBufferLimit);
    while (const auto message = ostrel::TakePelengMessage(buffer)) {
      Check(message->size() == ostrel::kPelengMessageLength && ostrel::IsValidPelengMessage(*message));
      const ostrel::PelengMessage m = ostrel::DecodePelengMessage(*message);
      ostrel::PelengMorOf(m);
      ostrel::PelengStatusText(m.StatusCode);
      ostrel::PelengModeText(m.ModeCode);
    }
  }
  return 0;
}
