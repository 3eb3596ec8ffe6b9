/*
 * Checks the cp1251 and cp866 converters both ways: fixed characters map to exact bytes and back,
 * all 256 bytes round-trip through distinct characters, cp1251's undefined byte passes through as
 * the same code point, and characters a page lacks become "?".
 */
#include <gtest/gtest.h>

#include <QSet>

#include "platform/codepage.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

// Each case is a UTF-8 literal turned into QString by Q and is checked in both directions, text to
// bytes and bytes back to the same text.
TEST(Codepage, ExactBytesOfCp1251) {
  const struct {
    const char* text;
    QByteArray bytes;
  } cases[] = {
      {"¶", "\xB6"},   {"№", "\xB9"},   {"Ё", "\xA8"},   {"ё", "\xB8"},   {"А", "\xC0"},
      {"я", "\xFF"},   {"€", "\x88"},   {"«»", "\xAB\xBB"}, {"°", "\xB0"}, {"\xC2\xA0", "\xA0"},
      {"Ґґ", "\xA5\xB4"}, {"МДВ 1200м", "\xCC\xC4\xC2 1200\xEC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zv::ToCp1251(Q(c.text)), c.bytes) << c.text;
    EXPECT_EQ(zv::FromCp1251(c.bytes), Q(c.text)) << c.text;
  }
}

TEST(Codepage, ExactBytesOfCp866) {
  const struct {
    const char* text;
    QByteArray bytes;
  } cases[] = {
      {"А", "\x80"}, {"п", "\xAF"}, {"р", "\xE0"}, {"я", "\xEF"}, {"Ё", "\xF0"},
      {"ё", "\xF1"}, {"№", "\xFC"}, {"°", "\xF8"}, {"│", "\xB3"}, {"\xC2\xA0", "\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zv::ToCp866(Q(c.text)), c.bytes) << c.text;
    EXPECT_EQ(zv::FromCp866(c.bytes), Q(c.text)) << c.text;
  }
}

TEST(Codepage, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString cp1251 = zv::FromCp1251(all);
  const QString cp866 = zv::FromCp866(all);
  // One character per byte is checked here on cp1251 only; the set sizes below then show those
  // characters all differ.
  ASSERT_EQ(cp1251.size(), 256);
  EXPECT_EQ(zv::ToCp1251(cp1251), all);
  EXPECT_EQ(zv::ToCp866(cp866), all);
  // Each byte has a character of its own.
  EXPECT_EQ(QSet<QChar>(cp1251.begin(), cp1251.end()).size(), 256);
  EXPECT_EQ(QSet<QChar>(cp866.begin(), cp866.end()).size(), 256);
}

TEST(Codepage, UndefinedByteAndMissingCharacters) {
  // 0x98 has no character in cp1251: it reads as U+0098 and writes back.
  EXPECT_EQ(zv::FromCp1251("\x98"), QString(QChar(0x98)));
  EXPECT_EQ(zv::ToCp1251(QString(QChar(0x98))), QByteArray("\x98"));
  // Characters the code page lacks are written as "?", one byte each.
  EXPECT_EQ(zv::ToCp1251(Q("a✓b")), QByteArray("a?b"));
  EXPECT_EQ(zv::ToCp866(Q("€")), QByteArray("?"));
  EXPECT_EQ(zv::ToCp1251(Q("😀")), QByteArray("??"));  // a surrogate pair
  // An empty string gives an empty array.
  EXPECT_EQ(zv::ToCp1251(QString()), QByteArray());
}

}  // namespace
