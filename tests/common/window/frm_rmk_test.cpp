// frmRMK, the observer's RMK keypad: its keys (the observer's set), each
// inserting its caption at the caret, the start from the remarks as they
// stand, the accept in capitals without outer blanks, the refusal of a text
// over 500 characters, and the close box that leaves no result.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <set>

#include "common/window/frm_rmk.h"
#include "common/window/frm_rmk_keys.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
using zv::frmRMK;

// The keys by array and index, with their captions.
std::map<std::pair<char, int>, QString> Keys(const frmRMK& keypad) {
  // Keys are held by array letter ('T' for Text, 'B' for Button) and index; null slots in either
  // array are skipped, so only keys that were built are counted.
  std::map<std::pair<char, int>, QString> keys;
  for (size_t i = 0; i < keypad.Text.size(); ++i) {
    if (keypad.Text[i]) keys[{'T', static_cast<int>(i)}] = keypad.Text[i]->text();
  }
  for (size_t i = 0; i < keypad.Button.size(); ++i) {
    if (keypad.Button[i]) keys[{'B', static_cast<int>(i)}] = keypad.Button[i]->text();
  }
  return keys;
}

TEST(FrmRmk, TheObserversKeysEachInsertingItsCaption) {
  frmRMK keypad{QString()};
  const auto keys = Keys(keypad);
  // The observer's layout has 110 keys across both arrays, so a key dropped from or added to
  // either array changes this count.
  EXPECT_EQ(keys.size(), 110U);
  const std::vector<std::pair<std::pair<char, int>, const char*>> someKeys = {
      {{'B', 30}, "AND"}, {{'B', 36}, "OBST"}, {{'T', 60}, "#"},        {{'T', 3}, "FM"},
      {{'T', 4}, "TL"},   {{'B', 3}, "RMK"},   {{'T', 29}, "IN CLIMB-OUT"}, {{'T', 66}, "CNL AD WRNG"},
      {{'B', 0}, "PRFG"}, {{'T', 35}, "560001"}, {{'B', 53}, "GS"},
  };
  for (const auto& [key, caption] : someKeys) EXPECT_EQ(keys.at(key), Q(caption)) << key.first << key.second;
  std::set<QString> captions;
  for (const auto& [key, caption] : keys) captions.insert(caption);
  // The map holds one entry per key, so equal sizes mean that no two keys share a caption.
  EXPECT_EQ(captions.size(), keys.size());  // no caption twice
  // None of these words may appear on any key of the observer's keypad.
  for (const char* absent : {"NOSIG", "BECMG", "TEMPO", "END"}) EXPECT_EQ(captions.count(Q(absent)), 0U) << absent;
  EXPECT_EQ(keypad.Button[30]->toolTip(), Q("\"И\""));
  EXPECT_EQ(keypad.Text[28]->toolTip(), Q("предупреждение о сдвиге ветра"));

  // Each click inserts the key's caption at the caret between "a" and "b" and leaves the caret
  // just after it: "FM" turns "ab" into "aFMb" with the caret at 3.
  for (const auto& [key, caption] : keys) {
    keypad.Text1->setText(QStringLiteral("ab"));
    keypad.Text1->setCursorPosition(1);
    // The map stores the index as an int, so it is cast back to size_t before it indexes the
    // arrays.
    const size_t index = static_cast<size_t>(key.second);
    (key.first == 'T' ? keypad.Text[index] : keypad.Button[index])->click();
    EXPECT_EQ(keypad.Text1->text(), "a" + caption + "b");
    EXPECT_EQ(keypad.Text1->cursorPosition(), 1 + caption.size());
  }
  keypad.Text1->setText(QStringLiteral("ab"));
  // setText left the caret at the end, so the blank is appended; the two Back presses then delete
  // the blank and then "b".
  keypad.Probel->click();
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("ab "));
  keypad.Back->click();
  keypad.Back->click();
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("a"));
  // Key presses alone set no result.
  EXPECT_FALSE(keypad.Result);
}

TEST(FrmRmk, StartsFromTheRemarksAndAcceptsThemTrimmedInCapitals) {
  frmRMK keypad(QStringLiteral("RMK WS WRNG"));
  EXPECT_EQ(keypad.windowTitle(), QStringLiteral("RMK"));
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("RMK WS WRNG"));
  // The caret starts at 0, before the remarks the keypad was opened with.
  EXPECT_EQ(keypad.Text1->cursorPosition(), 0);
  EXPECT_TRUE(keypad.Command1->isDefault());
  keypad.Text1->setText(QStringLiteral("  rmk mod ws in apch  "));
  // On accept the text is trimmed and upper-cased: "  rmk mod ws in apch  " becomes "RMK MOD WS IN
  // APCH".
  keypad.Command1->click();
  EXPECT_EQ(keypad.Result, QStringLiteral("RMK MOD WS IN APCH"));
  EXPECT_EQ(keypad.result(), QDialog::Accepted);

  frmRMK emptied(QStringLiteral("RMK WS WRNG"));
  // An emptied box is still accepted, and its result compares equal to an empty string.
  emptied.Text1->clear();
  emptied.Command1->click();
  EXPECT_EQ(emptied.Result, QString());
}

TEST(FrmRmk, ATextOverTheLimitIsRefusedAndTheCloseBoxLeavesNoResult) {
  frmRMK keypad{QString()};
  QStringList refused;
  // Refuse receives the notice text, and the lambda collects it so that the test can compare it.
  keypad.Refuse = [&refused](const QString& notice) { refused << notice; };
  // 501 characters is one more than the 500 allowed; the notice names this length and breaks its
  // line with a carriage return.
  keypad.Text1->setText(QString(501, u'X'));
  keypad.Command1->click();
  EXPECT_EQ(refused, QStringList{Q("Текст RMK длиннее 500 знаков (501).\rТекст не принят, сократите его")});
  EXPECT_FALSE(keypad.Result);
  EXPECT_NE(keypad.result(), QDialog::Accepted);
  // reject stands in for the close box and also leaves Result unset.
  keypad.reject();
  EXPECT_FALSE(keypad.Result);
}

// Both keypads (the observer's and the forecaster's) keep within a 1280-pixel
// screen, "Ввести RMK" included, and every key shows its caption whole.
TEST(FrmRmk, EachVariantFitsTheStationScreenWithItsCaptionsWhole) {
  frmRMK observer{QString()};
  // The forecaster's keypad is built with the title "Trend" and the forecaster's left rows, while
  // the observer's keypad uses the constructor's defaults.
  frmRMK forecaster(QString(), QStringLiteral("Trend"), zv::ForecasterRmkKeypadLeftRows(), zv::RmkKeypadRightRows());
  for (frmRMK* keypad : {&observer, &forecaster}) {
    SCOPED_TRACE(keypad->windowTitle().toStdString());
    keypad->show();
    EXPECT_LE(keypad->frameGeometry().width(), 1280);
    // Command1's right edge, mapped into the keypad's coordinates, must not pass beyond the
    // window's width.
    EXPECT_LE(keypad->Command1->mapTo(keypad, QPoint(keypad->Command1->width(), 0)).x(), keypad->width());
    for (const auto& [at, caption] : Keys(*keypad)) {
      const QPushButton* key = at.first == 'T' ? keypad->Text[static_cast<size_t>(at.second)]
                                               : keypad->Button[static_cast<size_t>(at.second)];
      // A caption counts as whole when the key is at least as wide as the caption's horizontal
      // advance in that key's own font.
      EXPECT_GE(key->width(), key->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
    }
  }
}

}  // namespace
