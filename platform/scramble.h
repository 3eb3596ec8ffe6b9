#pragma once
// The byte scramble of the journals and of the controller's archive.
//
// Every byte of the observer's journal, the controller's work journal and the
// forecaster's link journal is XORed with kJournalXor; every byte of the
// controller's 15-second archive with kArchiveXor. Every writer and reader
// uses these two constants and nothing else.
//
// Both keys are below 0x20, so a scramble changes only the five low bits of a
// byte: printable cp1251 characters (0x20..0xFF) stay printable and control
// characters stay control characters. A scrambled text thus never holds a
// line end, NUL or end-of-file byte, and the record separator "=" (0x3D)
// becomes one fixed printable byte that no other character becomes.
#include <QByteArray>

namespace zv {

inline constexpr unsigned char kJournalXor = 0x17;
inline constexpr unsigned char kArchiveXor = 0x1D;

// XOR of every byte with `key`; applying it twice gives the bytes back.
inline QByteArray Scrambled(QByteArray bytes, unsigned char key) {
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  return bytes;
}

}  // namespace zv
