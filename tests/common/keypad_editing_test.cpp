// The keypads' editing rule: a key over the caret or a selection, the
// backspace key, and the caret after each.
#include <gtest/gtest.h>

#include "common/keypad_editing.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
using zv::KeypadText;

TEST(KeypadEditing, KeysAndBackspace) {
  enum Op { Key, Back };
  const struct {
    const char* text;
    int selStart, selLength;
    Op op;
    const char* key;
    const char* after;
    int caret;
  } rows[] = {
      {"", 0, 0, Key, "BECMG", "BECMG", 5},
      {"BECMG", 5, 0, Key, " ", "BECMG ", 6},
      {"BECMG 3000", 6, 0, Key, "FM", "BECMG FM3000", 8},                 // at the caret, mid-text
      {"BECMG ABC 3000", 6, 3, Key, "NOSIG", "BECMG NOSIG 3000", 11},     // three characters replaced
      {"BECMG", 0, 5, Key, "TEMPO", "TEMPO", 5},                          // the whole text selected
      {"BECMG", 0, 0, Back, "", "BECMG", 0},                              // at the start: nothing
      {"BECMG", 3, 0, Back, "", "BEMG", 2},                               // in the middle
      {"BECMG", 5, 0, Back, "", "BECM", 4},                               // at the end
      {"BECMG 3000", 2, 4, Back, "", "BE3000", 2},                        // a selection deleted
      {"", 0, 0, Back, "", "", 0},
      {"AB", 9, 4, Key, "C", "ABC", 3},                                   // out of range: held to the text
      {"AB", 1, 9, Back, "", "A", 1},
  };
  for (const auto& row : rows) {
    KeypadText box{Q(row.text), row.selStart, row.selLength};
    if (row.op == Key) {
      zv::InsertAtCaret(box, Q(row.key));
    } else {
      zv::KeypadBackspace(box);
    }
    EXPECT_EQ(box, (KeypadText{Q(row.after), row.caret, 0})) << row.text << " " << row.selStart << "+" << row.selLength;
  }
}

// What a keypad stores on its accept: trimmed of blanks, in capitals, and
// nothing at all over 500 characters (the outer blanks not counted).
TEST(KeypadEditing, AcceptedTextTrimmedInCapitalsAndRefusedOverTheLimit) {
  EXPECT_EQ(zv::KeypadAcceptedText(Q("  rmk ws wrng  ")), Q("RMK WS WRNG"));
  EXPECT_EQ(zv::KeypadAcceptedText(Q("   ")), QString());
  EXPECT_EQ(zv::KeypadAcceptedText(Q("\trmk\t")), Q("\tRMK\t"));  // blanks only
  const QString limit(zv::kKeypadTextLimit, u'x');
  EXPECT_EQ(zv::KeypadAcceptedText("  " + limit + "  "), limit.toUpper());
  EXPECT_EQ(zv::KeypadAcceptedText(limit + "y"), std::nullopt);
  EXPECT_EQ(zv::KeypadTooLongNotice(Q("Текст RMK"), 501), Q("Текст RMK длиннее 500 знаков (501).\rТекст не принят, сократите его"));
}

}  // namespace
