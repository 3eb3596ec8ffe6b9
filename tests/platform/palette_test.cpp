/*
 * Tests turning colour numbers and colour text into QColor values. PaletteColour maps 0 to 15 to
 * fixed colours. ParseVbColour and ColourFromBgr read values with red in the low byte, and
 * BgrFromColour packs them back the same way. Values with 0x80000000 set name system colours,
 * which SystemColour takes from a QPalette role.
 */
#include <gtest/gtest.h>

#include "platform/palette.h"

namespace {

// Numbers outside 0 to 15, such as 16 and -1, give black.
TEST(Palette, SixteenColours) {
  const struct {
    int n;
    int r, g, b;
  } cases[] = {
      {0, 0, 0, 0},       {1, 0, 0, 128},     {2, 0, 128, 0},     {3, 0, 128, 128},
      {4, 128, 0, 0},     {5, 128, 0, 128},   {6, 128, 128, 0},   {7, 192, 192, 192},
      {8, 128, 128, 128}, {9, 0, 0, 255},     {10, 0, 255, 0},    {11, 0, 255, 255},
      {12, 255, 0, 0},    {13, 255, 0, 255},  {14, 255, 255, 0},  {15, 255, 255, 255},
      {16, 0, 0, 0},      {-1, 0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::PaletteColour(c.n), QColor(c.r, c.g, c.b)) << c.n;
}

// Bytes run 0x00BBGGRR, so 0x4000 puts 0x40 in green. The text is read unsigned, so &H8000 is
// green 128 rather than Val's -32768. BgrFromColour drops alpha, so alpha 10 does not appear in
// 0x0080FF.
TEST(Palette, BgrValuesHaveRedInTheLowByte) {
  EXPECT_EQ(zv::ParseVbColour(u"&H4000"), QColor(0, 64, 0));  // dark green
  EXPECT_EQ(zv::ParseVbColour(u"&HFFFF80"), QColor(128, 255, 255));  // light cyan
  EXPECT_EQ(zv::ParseVbColour(u"&H00400000&"), QColor(0, 0, 64));  // dark blue
  EXPECT_EQ(zv::ParseVbColour(u"&H8000"), QColor(0, 128, 0));  // unsigned, not -32768
  EXPECT_EQ(zv::ParseVbColour(u" &hc0c0ff "), QColor(255, 192, 192));
  EXPECT_EQ(zv::ParseVbColour(u"255"), QColor(255, 0, 0));
  EXPECT_EQ(zv::ColourFromBgr(0x0080FF), QColor(255, 128, 0));
  EXPECT_EQ(zv::BgrFromColour(QColor(128, 255, 255)), 0xFFFF80u);
  EXPECT_EQ(zv::BgrFromColour(QColor(255, 128, 0, 10)), 0x0080FFu);
  for (quint32 v : {0x000000u, 0x123456u, 0xFFFFFFu}) EXPECT_EQ(zv::BgrFromColour(zv::ColourFromBgr(v)), v);
}

TEST(Palette, SystemColours) {
  // No QGuiApplication in this test program: the classic Windows scheme.
  EXPECT_EQ(zv::ParseVbColour(u"&H80000008"), QColor(0, 0, 0));  // window text
  EXPECT_EQ(zv::ParseVbColour(u"&H80000005&"), QColor(255, 255, 255));  // window
  EXPECT_EQ(zv::ColourFromBgr(0x8000000F), QColor(212, 208, 200));  // button face
  EXPECT_EQ(zv::ColourFromBgr(0x80000018), QColor(255, 255, 225));  // tooltip background

  // With an application palette the roles map as documented.
  QPalette p;
  p.setColor(QPalette::Text, QColor(1, 2, 3));
  p.setColor(QPalette::Button, QColor(4, 5, 6));
  p.setColor(QPalette::Highlight, QColor(7, 8, 9));
  p.setColor(QPalette::Base, QColor(10, 11, 12));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(13, 14, 15));
  // The low number picks the role: 8 is Text, 15 is Button, 13 is Highlight, 5 is Base, and 17 is
  // the disabled Text colour.
  EXPECT_EQ(zv::SystemColour(8, p), QColor(1, 2, 3));
  EXPECT_EQ(zv::SystemColour(15, p), QColor(4, 5, 6));
  EXPECT_EQ(zv::SystemColour(13, p), QColor(7, 8, 9));
  EXPECT_EQ(zv::SystemColour(5, p), QColor(10, 11, 12));
  EXPECT_EQ(zv::SystemColour(17, p), QColor(13, 14, 15));
}

}  // namespace
