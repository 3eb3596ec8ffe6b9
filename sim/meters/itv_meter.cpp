/*
 * Builds ИТВ answer frames in two protocol formats and simulates a temperature, humidity or
 * precipitation channel. Answer samples the selected channel and takes one AnswerFault per
 * request. Body writes leading bytes, data bytes and a checksum as digit pairs, and ItvFrame wraps
 * the body in the request's start and end characters. The older format spells nibbles '0'..'?'
 * after a backslash and has no start character; the newer one spells them in upper-case
 * hexadecimal after the start character. The precipitation channel adds rain between requests to a
 * 16-bit counter in count_.
 */
#include "sim/meters/itv_meter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sim {

namespace {

// A nibble in the older protocol's digits: "0".."9", ":".."?".
char OlderDigit(unsigned nibble) { return static_cast<char>('0' + (nibble & 15)); }

// Bytes written as digit pairs, in either protocol's digits (the newer's
// are hexadecimal, upper case).
QByteArray Digits(ItvFormat format, const QByteArray& bytes) {
  // The byte 0x4A becomes "4A" in the newer format and "4:" in the older, where nibble 10 is ':'
  // and 15 is '?'.
  if (format != ItvFormat::kOlder) return bytes.toHex().toUpper();
  QByteArray out;
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    out.append(OlderDigit(u >> 4));
    out.append(OlderDigit(u));
  }
  return out;
}

// The older protocol's number: ±(mantissa / 2^24) x 2^(E - 64), the
// mantissa in [1/2, 1).
QByteArray ItvFloatBytes(double v) {
  QByteArray out(4, '\0');
  // Zero and non-finite values both give four zero bytes.
  if (v == 0 || !std::isfinite(v)) return out;
  int e = 0;
  // frexp gives m in [0.5, 1) with |v| = m·2^e; for 1.0, m is 0.5 and e is 1, so the mantissa is
  // 0x800000 and the exponent byte 65.
  const double m = std::frexp(std::fabs(v), &e);
  long mantissa = std::lround(std::ldexp(m, 24));
  // Rounding an m close to 1 can reach 2^24; halving it and raising e keeps the mantissa within 24
  // bits.
  if (mantissa >= (1L << 24)) {
    mantissa >>= 1;
    ++e;
  }
  // The exponent is held to seven bits because bit 7 of the first byte carries the sign.
  const int exponent = std::clamp(e + 64, 0, 127);
  out[0] = static_cast<char>((v < 0 ? 0x80 : 0) | exponent);
  out[1] = static_cast<char>((mantissa >> 16) & 0xFF);
  out[2] = static_cast<char>((mantissa >> 8) & 0xFF);
  out[3] = static_cast<char>(mantissa & 0xFF);
  return out;
}

QByteArray SingleBytes(double v) {
  const float f = static_cast<float>(v);
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  QByteArray out;
  // The single-precision bits go out most significant byte first.
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((bits >> shift) & 0xFF));
  return out;
}

// The byte that makes the bytes add up to 0 modulo 256 (one more when the
// checksum must be wrong).
char Checksum(const QByteArray& bytes, bool bad) {
  unsigned sum = 0;
  for (const char b : bytes) sum += static_cast<unsigned char>(b);
  // Bytes summing to 0x1F0 give the checksum 0x10, so the total is 0x200; a bad checksum is 0x11.
  return static_cast<char>((256 - sum % 256 + (bad ? 1 : 0)) % 256);
}

// The body: the leading bytes (address and kind), the data bytes and the
// checksum, in the protocol's digits; the older protocol's frames begin "\".
QByteArray Body(ItvFormat format, const QByteArray& lead, const QByteArray& data, bool badChecksum,
                const QByteArray& dataDigits = {}) {
  // The checksum covers the real bytes of lead and data, even when dataDigits replaces how the
  // data is spelled.
  QByteArray bytes = lead + data;
  const QByteArray digits = Digits(format, lead) + (dataDigits.isEmpty() ? Digits(format, data) : dataDigits) +
                            Digits(format, QByteArray(1, Checksum(bytes, badChecksum)));
  return format == ItvFormat::kOlder ? QByteArray("\\") + digits : digits;
}

}  // namespace

double ThermometerResistance(double t, double r0, double a, double b, double c) {
  // The c term counts only for negative t; with t 0 the result is r0 itself.
  return r0 * (1 + a * t + b * t * t + (t < 0 ? c * (t - 100) * t * t * t : 0));
}

QByteArray ItvValueBody(ItvFormat format, double value, bool noValue, bool badChecksum) {
  if (format == ItvFormat::kOlder) {
    // "\0001" "6611": address 00 01, kind 66 11.
    const QByteArray lead("\x00\x01\x66\x11", 4);
    if (noValue) {
      // "??" for the value: the digits of F, counted as such by the sum.
      return Body(format, lead, QByteArray(4, '\xFF'), badChecksum, QByteArray(8, '?'));
    }
    return Body(format, lead, ItvFloatBytes(value), badChecksum);
  }
  const QByteArray lead("\x01\x04", 2);
  return Body(format, lead, noValue ? QByteArray(4, '\xFF') : SingleBytes(value), badChecksum);
}

QByteArray ItvCounterBody(ItvFormat format, uint16_t count, uint8_t status, bool badChecksum) {
  QByteArray data;
  data.append(static_cast<char>(count >> 8));
  data.append(static_cast<char>(count & 0xFF));
  data.append(static_cast<char>(status));
  // The counter body's leading bytes differ between formats, unlike the value body, which has a
  // four-byte lead in the older format and a two-byte lead in the newer.
  const QByteArray lead = format == ItvFormat::kOlder ? QByteArray("\x00\x01\x66\x30", 4) : QByteArray("\x01\x04\x66\x30", 4);
  return Body(format, lead, data, badChecksum);
}

QByteArray ItvFrame(ItvFormat format, const QByteArray& body, const zv::KadrSpec& kadr) {
  QByteArray frame = body;
  // Only the newer format gets a start character; an end character is added whenever the protocol
  // fixes one.
  if (format == ItvFormat::kNewer) frame.prepend(static_cast<char>(kadr.startChar));
  if (kadr.endFixed) frame.append(static_cast<char>(kadr.endChar));
  return frame;
}

bool ParseItvFormat(const QString& value, ItvFormat* format, QString* error) {
  const QString v = value.trimmed().toLower();
  if (v == u"older") {
    *format = ItvFormat::kOlder;
  } else if (v == u"newer") {
    *format = ItvFormat::kNewer;
  } else {
    if (error) *error = QStringLiteral("format: %1 (older or newer)").arg(value);
    return false;
  }
  return true;
}

bool ItvMeter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"format") return ParseItvFormat(value, &format_, error);
  if (key == u"channel") {
    const QString v = value.trimmed().toLower();
    if (v == u"temperature") channel_ = Channel::kTemperature;
    else if (v == u"humidity") channel_ = Channel::kHumidity;
    else if (v == u"precipitation") channel_ = Channel::kPrecipitation;
    else {
      if (error) *error = QStringLiteral("channel: %1 (temperature, humidity or precipitation)").arg(value);
      return false;
    }
    return true;
  }
  if (key == u"temperature") return Quantity::ParseInto(value, &temperature_, error);
  if (key == u"humidity") return Quantity::ParseInto(value, &humidity_, error);
  if (key == u"rain") return Quantity::ParseInto(value, &rain_, error);
  if (key == u"r0") return ParseSimNumber(value, &r0_, error);
  if (key == u"a") return ParseSimNumber(value, &a_, error);
  if (key == u"b") return ParseSimNumber(value, &b_, error);
  if (key == u"c") return ParseSimNumber(value, &c_, error);
  if (key == u"step") {
    if (!ParseSimNumber(value, &step_, error)) return false;
    if (step_ > 0) return true;
    if (error) *error = QStringLiteral("step: %1 (mm per count, above 0)").arg(value);
    return false;
  }
  if (key == u"count" || key == u"status") {
    bool ok = false;
    const uint v = value.trimmed().toUInt(&ok);
    // Negative or non-numeric text fails toUInt; count may be at most 65535 and status at most
    // 255.
    if (!ok || v > (key == u"count" ? 0xFFFFu : 0xFFu)) {
      if (error) *error = QStringLiteral("%1: %2 (count 0..65535, status 0..255)").arg(key, value);
      return false;
    }
    if (key == u"count") count_ = v;
    else status_ = static_cast<uint8_t>(v);
    return true;
  }
  if (key == u"fault") return faults_.Configure(value, {AnswerFault::kChecksum, AnswerFault::kNoValue}, error);
  if (error)
    *error = QStringLiteral(
                 "unknown key %1 (the ИТВ takes format, channel, temperature, r0, a, b, c, humidity, rain, step, "
                 "count, status, fault)")
                 .arg(key);
  return false;
}

AnswerItem ItvMeter::Answer(const FrameRequest& request) {
  if (request.command != 0 || request.frame != 0) return {AnswerItem::kSilent, {}, {}};
  const QTime time = request.wallTime.time();
  if (channel_ == Channel::kPrecipitation) {
    // The rain since the last request fills the bucket; every step counts.
    if (lastRequest_.isValid() && request.wallTime > lastRequest_) {
      const double hours = lastRequest_.msecsTo(request.wallTime) / 3600000.0;
      // A rain rate of 6 per hour over 30 minutes, with step 0.2, adds 15 counts.
      count_ += std::max(0.0, rain_.At(time, *request.rng)) * hours / step_;
    }
    lastRequest_ = request.wallTime;
    // The counter wraps at 65536 like a 16-bit register; its fraction is kept for later requests
    // and dropped only in the frame.
    count_ = std::fmod(count_, 65536.0);
  }
  // The fault is taken after the counter has advanced, so rain keeps adding up through silent
  // answers.
  const AnswerFault fault = faults_.Next();
  if (fault == AnswerFault::kSilent) return {AnswerItem::kSilent, {}, {}};
  const bool bad = fault == AnswerFault::kChecksum;
  QByteArray body;
  switch (channel_) {
    case Channel::kTemperature: {
      const double t = temperature_.At(time, *request.rng);
      // With r0 set, the temperature goes out as a thermometer resistance; with r0 at 0, the
      // temperature itself is sent.
      body = ItvValueBody(format_, r0_ != 0 ? ThermometerResistance(t, r0_, a_, b_, c_) : t,
                          fault == AnswerFault::kNoValue, bad);
      break;
    }
    case Channel::kHumidity:
      body = ItvValueBody(format_, humidity_.At(time, *request.rng), fault == AnswerFault::kNoValue, bad);
      break;
    case Channel::kPrecipitation:
      // The floor sends whole counts only, 0..65535 after the wrap above.
      body = ItvCounterBody(format_, static_cast<uint16_t>(std::floor(count_)), status_, bad);
      break;
  }
  return {AnswerItem::kBytes, ItvFrame(format_, body, *request.kadr), {}};
}

}  // namespace sim
