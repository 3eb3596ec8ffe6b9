// The desktop's layout names and the layouts kept where they cannot be
// switched.
#include "platform/keyboard_layouts.h"

#include <gtest/gtest.h>

namespace {

// Each case names an XKB layout and the eight-digit identifier it maps to; a variant in
// parentheses is ignored, blanks and letter case do not matter, and a name not in the table gives
// an empty string.
TEST(KeyboardLayouts, IdentifiersOfXkbLayouts) {
  EXPECT_EQ(zv::LayoutIdentifierOfXkb(u"us"), QStringLiteral("00000409"));
  EXPECT_EQ(zv::LayoutIdentifierOfXkb(u"ru(phonetic)"), QStringLiteral("00000419"));
  EXPECT_EQ(zv::LayoutIdentifierOfXkb(u" UA "), QStringLiteral("00000422"));
  EXPECT_EQ(zv::LayoutIdentifierOfXkb(u"de"), QStringLiteral("00000407"));
  EXPECT_EQ(zv::LayoutIdentifierOfXkb(u"xx"), QString());
}

// Only the XKBLAYOUT line is used: its value is split at commas, blanks around each name are
// dropped and quotes are optional. A text with no such line gives an empty list.
TEST(KeyboardLayouts, LayoutsOfTheSystemKeyboardConfiguration) {
  EXPECT_EQ(zv::XkbLayoutsOfKeyboardConfig(QStringLiteral("XKBMODEL=\"pc105\"\nXKBLAYOUT=\"us,ru, ua\"\nXKBVARIANT=\",\"\n")),
            (QStringList{QStringLiteral("us"), QStringLiteral("ru"), QStringLiteral("ua")}));
  EXPECT_EQ(zv::XkbLayoutsOfKeyboardConfig(QStringLiteral("XKBLAYOUT=de\n")), QStringList{QStringLiteral("de")});
  EXPECT_TRUE(zv::XkbLayoutsOfKeyboardConfig(QStringLiteral("XKBMODEL=pc105\n")).isEmpty());
}

// Handles count the kept layouts from 1, so asking for 3 gives {1, 2, 3} and handle 3 is "ru".
// Handle 1 is active at the start, and a handle beyond the list returns 0 and keeps the active
// one.
TEST(KeyboardLayouts, KeptLayoutsKeepTheChoice) {
  zv::KeptKeyboardLayouts kept({QStringLiteral("us"), QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("ua")});
  EXPECT_EQ(kept.GetKeyboardLayoutList(3), (std::vector<zv::LayoutHandle>{1, 2, 3}));
  EXPECT_EQ(kept.GetKeyboardLayoutName(), QStringLiteral("00000409"));
  EXPECT_EQ(kept.ActivateKeyboardLayout(3), 1);
  EXPECT_EQ(kept.GetKeyboardLayoutName(), QStringLiteral("00000419"));
  EXPECT_EQ(kept.ActivateKeyboardLayout(9), 0);  // not installed: nothing changes
  EXPECT_EQ(kept.Active(), 3);
}

}  // namespace
