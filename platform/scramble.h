#pragma once
// The scramble of the journals and of the controller's archive.
//
// Every byte of the observer's journal, the controller's work journal and the
// forecaster's link journal is XORed with kJournalXor (Scrambled). The
// controller's 15-second archive scrambles characters before they are stored
// in cp1251: the low eight bits of each character's code are XORed with
// kArchiveXor, the high bits stay (ScrambledChars). Every writer and reader
// uses these two constants and nothing else.
//
// Both keys are below 0x20, so a scramble changes only the five low bits of a
// byte: printable cp1251 characters (0x20..0xFF) stay printable and control
// characters stay control characters. A scrambled journal thus never holds a
// line end, NUL or end-of-file byte, and the record separator "=" (0x3D)
// becomes one fixed printable byte that no other character becomes.
//
// The archive key is below 0x10, so a Russian letter (U+0410..U+044F) stays
// one and an ASCII character stays ASCII; with 0x07 "Ё" and "ё" become "І"
// and "і", "°" becomes "·" and the no-break blank "§". Every character an
// archive field holds thus still has its cp1251 byte and reads back (a key
// such as 0x1D would turn "А" into "Ѝ", which cp1251 lacks).
#include <QByteArray>
#include <QString>

namespace zv {

inline constexpr unsigned char kJournalXor = 0x17;
inline constexpr unsigned char kArchiveXor = 0x07;

// XOR of every byte with `key`; applying it twice gives the bytes back.
inline QByteArray Scrambled(QByteArray bytes, unsigned char key) {
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  return bytes;
}

// XOR of the low eight bits of every character's code with `key`, the high
// eight bits kept; applying it twice gives the text back.
inline QString ScrambledChars(QString text, unsigned char key) {
  for (QChar& c : text) c = QChar(static_cast<char16_t>(c.unicode() ^ key));
  return text;
}

}  // namespace zv
