/*
 * Cuts ПЕЛЕНГ messages out of a line's receive buffer, checks and decodes their fixed-position
 * fields, picks the base that gives the MOR, averages a window of MORs and names the status and
 * mode codes. TakePelengMessage works on a buffer that AppendPelengBytes keeps bounded, and
 * DecodePelengMessage expects a message that IsValidPelengMessage passed.
 */
#include "station/instruments/peleng/peleng_message.h"

#include <QStringView>

#include <algorithm>

#include "common/notice_text.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

// A field of a message read as a number: its bytes widened one to one (no
// digit lies outside ASCII) and read by zv::Val, without an allocation.
double FieldNumber(QByteArrayView message, int position, int length) {
  char16_t text[8];
  const qsizetype from = position - 1;
  // A field that runs past the end of the message reads shorter, or empty (which reads 0). The
  // eight-character buffer caps the length.
  const qsizetype n = std::clamp<qsizetype>(message.size() - from, 0, std::min(length, 8));
  for (qsizetype k = 0; k < n; ++k) {
    const auto byte = static_cast<unsigned char>(message[from + k]);
    // A non-ASCII byte becomes DEL, which ends the numeric prefix.
    text[k] = byte < 0x80 ? char16_t(byte) : u'\x7F';
  }
  return zv::Val(QStringView(text, n));
}

uint8_t Digit(QByteArrayView message, int position) {
  // The clamp keeps a stray value from wrapping in uint8_t; a non-digit reads 0.
  return static_cast<uint8_t>(std::clamp<int32_t>(zv::CLng(FieldNumber(message, position, 1)), 0, 255));
}

}  // namespace

bool IsValidPelengMessage(QByteArrayView message) {
  // The byte at index 16 must be CR. A '?' anywhere in the message's length rejects it.
  if (message.size() < kPelengMessageLength || message[16] != '\r') return false;
  for (qsizetype k = 0; k < kPelengMessageLength; ++k)
    if (message[k] == '?') return false;
  return true;
}

PelengMessage DecodePelengMessage(QByteArrayView message) {
  PelengMessage m;
  // Positions are 1-based: status 3, mode 4, far base 5..9, near base 10..14, channel 18 (just
  // after the CR).
  m.StatusCode = Digit(message, 3);
  m.ModeCode = Digit(message, 4);
  m.FarBaseValue = zv::CLng(FieldNumber(message, 5, 5));
  m.NearBaseValue = zv::CLng(FieldNumber(message, 10, 5));
  m.Channel = zv::CInt(FieldNumber(message, 18, 1));
  return m;
}

std::optional<QByteArray> TakePelengMessage(QByteArray& buffer) {
  for (;;) {
    // A message starts at a blank. Bytes before the first blank are dropped, and a buffer without
    // a blank is emptied.
    const qsizetype blank = buffer.indexOf(' ');
    if (blank < 0) {
      buffer.clear();
      return std::nullopt;
    }
    buffer.remove(0, blank);
    // A partial message stays for the next read.
    if (buffer.size() < kPelengMessageLength) return std::nullopt;
    if (!IsValidPelengMessage(buffer)) {
      // Dropping the rejected blank moves the search on by at least one byte, so the loop ends.
      buffer.remove(0, 1);
      continue;
    }
    QByteArray message = buffer.left(kPelengMessageLength);
    buffer.remove(0, kPelengMessageLength);
    return message;
  }
}

void AppendPelengBytes(QByteArray& buffer, QByteArrayView chunk) {
  buffer.append(chunk);
  // The oldest bytes go, the newest stay.
  if (buffer.size() > kPelengBufferLimit) buffer.remove(0, buffer.size() - kPelengBufferLimit);
}

std::optional<int32_t> PelengMorOf(const PelengMessage& message) {
  // Modes 0 and 2 take the near base, 1 and 3 the far one. Any other mode has no MOR.
  switch (message.ModeCode) {
    case 0:
    case 2:
      return message.NearBaseValue;
    case 1:
    case 3:
      return message.FarBaseValue;
    default:
      return std::nullopt;
  }
}

float MeanMor(std::span<const int32_t> values) {
  // An empty window gives 0 instead of dividing by zero.
  if (values.empty()) return 0;
  float sum = 0;
  for (const int32_t v : values) sum += static_cast<float>(v);
  return sum / static_cast<float>(values.size());
}

QString PelengStatusText(int statusCode) {
  switch (statusCode) {
    case 0:
      return QStringLiteral("Нормальная работа ");
    case 1:
      return QStringLiteral("Вскрыта крышка измерителя ");
    case 2:
      return QStringLiteral("Необходима юстировка измерителя ");
    case 3:
      return QStringLiteral("Вскрыта крышка, необходима юстировка измерителя ");
    case 4:
      return QStringLiteral("Неисправна лампа измерителя ");
    case 5:
      return QStringLiteral("Вскрыта крышка, неисправна лампа измерителя ");
    case 6:
      return QStringLiteral("Неисправен блок питания лампы измерителя ");
    // An unknown code gives empty text.
    default:
      return {};
  }
}

QString PelengModeText(int modeCode) {
  const QString near = QStringLiteral("Ближняя база,");
  const QString far = QStringLiteral("Дальняя база,");
  switch (modeCode) {
    case 0:
      return near + zv::LineBreak + QStringLiteral("период 5 сек");
    case 1:
      return far + zv::LineBreak + QStringLiteral("период 5 сек");
    case 2:
      return near + zv::LineBreak + QStringLiteral("период 15 сек");
    case 3:
      return far + zv::LineBreak + QStringLiteral("период 15 сек");
    default:
      return {};
  }
}

}  // namespace ostrel
