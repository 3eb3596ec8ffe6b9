/*
 * Builds the МАРК-60's measuring frame and switches its heaters. The heater commands change
 * lfHeater_ and hfHeater_, and every later measuring frame shows them in its status byte. Each
 * measuring request samples the wind afresh and applies the single fault returned by
 * StartMeasurement.
 */
#include "sim/meters/mark60_meter.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

QByteArray ThreeDigits(int value) { return QByteArray::number(value).rightJustified(3, '0'); }

// The low byte of the sum of all bytes.
uint8_t Checksum(const QByteArray& bytes) {
  unsigned sum = 0;
  for (const char c : bytes) sum += static_cast<uint8_t>(c);
  return static_cast<uint8_t>(sum);
}

}  // namespace

QByteArray Mark60Meter::Frame(double speed, double direction, uint8_t status) {
  // Speed goes out in tenths of m/s, clamped to 0..999: 5.24 m/s gives "052".
  const int tenths = static_cast<int>(std::clamp(std::lround(speed * 10), 0L, 999L));
  // The vane gives 1..360: north is 360.
  long degrees = std::lround(direction) % 360;
  // The remainder keeps the sign: -10 gives 350, while 0 and 360 both give 360.
  if (degrees <= 0) degrees += 360;
  // Bytes 0-1 are "/A", 2-4 speed, 5-7 direction, 8 status, 9 the checksum of bytes 0-8, 10 ".".
  QByteArray frame = "/A" + ThreeDigits(tenths) + ThreeDigits(static_cast<int>(degrees));
  frame.append(static_cast<char>(status));
  frame.append(static_cast<char>(Checksum(frame)));
  frame.append('.');
  return frame;
}

bool Mark60Meter::Configure(const QString& key, const QString& value, QString* error) {
  if (auto wind = wind_.Configure(key, value, error)) return *wind;
  if (key == u"heater.lf") return ParseFlag(value, &lfHeater_, error);
  if (key == u"heater.hf") return ParseFlag(value, &hfHeater_, error);
  if (key == u"fault")
    return faults_.Configure(value, {FrameFault::kChecksum, FrameFault::kStatus, FrameFault::kDirection}, error);
  if (error)
    *error = QStringLiteral("unknown key %1 (the МАРК-60 takes speed, gust, direction, heater.lf, heater.hf, fault)").arg(key);
  return false;
}

AnswerItem Mark60Meter::Answer(const FrameRequest& request) {
  // Every non-zero command, known or not, is answered "/AOK."; only 2 to 5 change a heater, and
  // the change lasts for later frames.
  if (request.command != 0) {
    switch (request.command) {
      case 2: hfHeater_ = true; break;
      case 3: hfHeater_ = false; break;
      case 4: lfHeater_ = true; break;
      case 5: lfHeater_ = false; break;
      default: break;
    }
    return {AnswerItem::kBytes, QByteArrayLiteral("/AOK."), {}};
  }
  const FrameFault fault = faults_.StartMeasurement();
  const double speed = wind_.Speed(request.wallTime, *request.rng);
  const double direction = wind_.Direction(request.wallTime, *request.rng);
  // With both heaters on and no fault the byte is 0x5F; the status fault turns that into 0x58.
  uint8_t status = 0x07;
  if (hfHeater_) status |= 0x48;
  if (lfHeater_) status |= 0x10;
  if (fault == FrameFault::kStatus) status &= ~0x07;
  QByteArray frame = Frame(speed, direction, status);
  if (fault == FrameFault::kDirection) {
    // The checksum is recomputed over the first nine bytes, so only the direction is wrong.
    frame.replace(5, 3, "999");
    frame[9] = static_cast<char>(Checksum(frame.left(9)));
  }
  // The char addition wraps, so a checksum of 0xFF becomes 0x00.
  if (fault == FrameFault::kChecksum) frame[9] = static_cast<char>(frame[9] + 1);
  return FaultyAnswer(frame, fault, *request.rng);
}

}  // namespace sim
