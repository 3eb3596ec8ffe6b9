#pragma once
// What the observer's data frame and the forecaster's reply have in common on
// the line: one byte per character in code page 1251, byte sums as
// checksums, runs of fill bytes around each message, and tagged items
// ("TAG:" text ";") behind the fixed part.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zv {

// The fill byte written around frames and replies (the letter "я" in code
// page 1251); readers skip everything outside a message's brackets.
inline constexpr char kFillByte = '\xFF';

// The sum of the byte values, modulo 256 (the checksum of both messages).
uint8_t ByteSum(QByteArrayView bytes);

// One tagged item: its tag and its text.
struct LinkItem {
  QString Tag;
  QString Value;
  bool operator==(const LinkItem&) const = default;
};

// The items read from a run of tagged items.
struct LinkItems {
  std::vector<LinkItem> Items;  // the items with a known tag, in the order they stand
  bool Complete = true;         // false: an item with a known tag had no ";"
};

// Reads tagged items as every reader of the link does: while the text holds
// a ":", the tag is the text before it; a known tag takes the text up to the
// next ";" as its value, and both are passed over; another tag takes nothing
// more, so the text behind its ":" up to the next ":" becomes the next tag
// (an unknown item spoils the item after it). A known tag without a ";"
// behind it ends the reading (Complete is false).
LinkItems ReadLinkItems(QByteArrayView text, std::initializer_list<QByteArrayView> knownTags);

}  // namespace zv
