#pragma once
// The messages of the ПЕЛЕНГ visibility meters, cut out of what a line
// delivers and decoded: pure functions of the bytes.
//
// A meter sends 18 characters on its own every 5 or 15 seconds:
//
//   position  1      a blank: where a message starts
//             2      not interpreted
//             3      status digit (PelengStatusText)
//             4      mode digit: 0 near base every 5 s, 1 far base every 5 s,
//                    2 near base every 15 s, 3 far base every 15 s
//             5-9    far-base value, m
//             10-14  near-base value, m
//             15-16  checksum letters (not verified: no rule is known to
//                    verify them by)
//             17     CR
//             18     channel digit 1..4
//
// A message holding "?" anywhere, or without CR at position 17, is not valid.
// Digits and values are read as numbers (zv::Val).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace ostrel {

inline constexpr int kPelengMessageLength = 18;
// What one read of a line takes at most.
inline constexpr int kPelengReadSize = 512;
// What a line's receive buffer keeps at most: the oldest bytes beyond it are
// dropped (a meter sends 18 bytes every 5 s; four on a line are read well
// before this fills).
inline constexpr qsizetype kPelengBufferLimit = 4 * kPelengReadSize;

struct PelengMessage {
  uint8_t StatusCode = 0;
  uint8_t ModeCode = 0;
  int32_t FarBaseValue = 0;
  int32_t NearBaseValue = 0;
  int16_t Channel = 0;  // as read; 1..4 names a meter of the line
  bool operator==(const PelengMessage&) const = default;
};

// Whether 18 characters are a valid message.
bool IsValidPelengMessage(QByteArrayView message);
// The fields of a valid message.
PelengMessage DecodePelengMessage(QByteArrayView message);

// The next valid message cut out of a line's receive buffer, the buffer
// keeping what follows it; nothing when none is whole yet. Bytes before the
// first blank are dropped (no message starts there; a buffer without a blank
// is emptied). A candidate that is not valid costs only its leading blank:
// the search goes on at the next blank, so line noise costs at most the
// message it overlaps.
std::optional<QByteArray> TakePelengMessage(QByteArray& buffer);

// Appends what a line delivered to its receive buffer, keeping at most
// kPelengBufferLimit bytes (the newest).
void AppendPelengBytes(QByteArray& buffer, QByteArrayView chunk);

// The MOR a message gives by its mode: the near-base value for modes 0 and 2,
// the far-base value for 1 and 3; nothing for another mode.
std::optional<int32_t> PelengMorOf(const PelengMessage& message);

// The arithmetic mean of the values (their sum as a Single); 0 for none.
float MeanMor(std::span<const int32_t> values);

// The texts of the status digits 0..7, each ending with a blank (7, and the
// digits 8 and 9, which the meter does not define, give the empty text).
QString PelengStatusText(int statusCode);
// The texts of the mode digits 0..3, two lines joined by LineBreak (other
// digits give the empty text).
QString PelengModeText(int modeCode);

}  // namespace ostrel
