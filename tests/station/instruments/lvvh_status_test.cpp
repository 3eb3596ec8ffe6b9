// The ЛВВХ status panel: seven status bytes into 25 text boxes with their
// indicators, and the clearing of the service window.
#include "station/instruments/lvvh/lvvh_status.h"

#include <gtest/gtest.h>

#include "station/instruments/base/cloud_windows.h"
#include "tests/support/recording_cloud_windows.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::LvvhStatusRow;

// Pure green, red and blue. The red and green are the "#ff0000" and "#00ff00" that ShowLvvhStatus
// writes into Indicator1 in the third test.
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// An answer whose characters 26..32 are `status`.
QByteArray Answer(const QByteArray& status) { return QByteArray(25, '0') + status + 'x'; }

// The seven bytes are picked so that both states of many fields appear. The whole panel is checked
// row by row, so the values and the order in which LvvhStatusRows returns its rows are both fixed
// here.
TEST(LvvhStatus, AllTwentyFiveBoxesOfChosenBytes) {
  // 26: 0x18  27: 0x26  28: 0x3F  29: 0x10  30: 0x0D  31: 0x2A  32: 0x0E
  const auto panel = ostrel::LvvhStatusRows(Answer(QByteArray::fromHex("18263F100D2A0E")));
  // Each row is: text box number, Indicator1 index, text, colour. Boxes 1 to 11 sit on the index
  // one below their number and boxes 12 to 22 on their own number. Box 23 sits on index 11, and
  // boxes 24 and 25 on 23 and 24. Box 25 is listed before boxes 22 to 24.
  const LvvhStatusRow expected[25] = {
      {1, 0, "Неисправно", kRed},    {2, 1, "Неисправно", kRed},    {3, 2, "Загрязнено", kRed},
      {4, 3, "В норме", kGreen},     {5, 4, "Некорректно", kRed},   {6, 5, "Выше нормы", kRed},
      {7, 6, "Ниже нормы", kRed},    {8, 7, "Выше нормы", kRed},    {9, 8, "В норме", kGreen},
      {10, 9, "В норме", kGreen},    {11, 10, "В норме", kGreen},   {12, 12, "Некорректно", kRed},
      {13, 13, "Некорректно", kRed}, {14, 14, "Ниже нормы", kRed},  {15, 15, "Ниже нормы", kRed},
      {16, 16, "В норме", kGreen},   {17, 17, "Некорректно", kRed}, {18, 18, "Выключены", kBlue},
      {19, 19, "Включен", kGreen},   {20, 20, "Неисправно", kBlue}, {21, 21, "Включены", kGreen},
      {25, 24, "Неисправен", kRed},  {22, 22, "Есть", kGreen},      {23, 11, "Выше нормы", kRed},
      {24, 23, "В норме", kGreen},
  };
  // Rows are compared by position, so a right row in the wrong place still fails. The message
  // names the expected box.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(panel[i], expected[i]) << "row " << i << ": Text" << expected[i].TextBox;
}

// Each case decodes one status and checks one box, found by its number rather than its position,
// so the case holds whatever order the rows come in.
TEST(LvvhStatus, EdgeBytesOfTheSelfTest) {
  struct Case {
    const char* status;  // characters 26..32 in hexadecimal
    int textBox;
    const char* text;
    QColor colour;
  } cases[] = {
      // Byte 31 of 0: fans and heater off in blue, faults in red.
      {"7F3F3F3F3F000F", 18, "Выключены", kBlue},
      {"7F3F3F3F3F000F", 19, "Выключен", kBlue},
      {"7F3F3F3F3F000F", 20, "Неисправно", kBlue},
      {"7F3F3F3F3F000F", 21, "Выключены", kBlue},
      {"7F3F3F3F3F000F", 25, "Неисправен", kRed},
      {"7F3F3F3F3F000F", 22, "Нет", kRed},
      // A sound meter with every one-bit field set.
      {"7F3F3F3F3F3F0F", 1, "Исправно", kGreen},
      {"7F3F3F3F3F3F0F", 3, "Чистое", kGreen},
      {"7F3F3F3F3F3F0F", 25, "Исправен", kGreen},
      {"7F3F3F3F3F3F0F", 23, "В норме", kGreen},
      // Bits outside the fields change nothing.
      {"FFFFFFFFFFFFFF", 24, "В норме", kGreen},
      {"80C0C0C0C0C0F0", 24, "Некорректно", kRed},
  };
  for (const Case& c : cases) {
    const auto panel = ostrel::LvvhStatusRows(Answer(QByteArray::fromHex(c.status)));
    bool found = false;
    for (const LvvhStatusRow& row : panel) {
      if (row.TextBox != c.textBox) continue;
      found = true;
      EXPECT_EQ(row.Text, QString::fromUtf8(c.text)) << c.status << " Text" << c.textBox;
      EXPECT_EQ(row.Colour, c.colour) << c.status << " Text" << c.textBox;
    }
    // Without this flag, a box number absent from the panel would pass, because the checks inside
    // the loop would never run.
    EXPECT_TRUE(found);
  }
}

// ShowLvvhStatus must write each of Text1 to Text25 and Indicator1(0) to Indicator1(24) once. That
// gives 25 + 25 = 50 recorded calls, beginning with box 1's text.
TEST(LvvhStatus, ShowWritesEveryBoxAndItsIndicatorAndAShortAnswerReadsBlanks) {
  testing_support::RecordingCloudService form9;
  ostrel::ShowLvvhStatus(form9, Answer(QByteArray::fromHex("18263F100D2A0E")));
  EXPECT_EQ(form9.Calls.size(), 50);
  EXPECT_EQ(form9.Calls.front(), QStringLiteral("Text1=Неисправно"));
  EXPECT_EQ(form9[QStringLiteral("Text23")], QStringLiteral("Выше нормы"));
  // Index 11 belongs to box 23 (see the first test), so it takes that box's red for "Выше нормы".
  // Index 23 takes box 24's green.
  EXPECT_EQ(form9[QStringLiteral("Indicator1(11)")], QStringLiteral("#ff0000"));
  EXPECT_EQ(form9[QStringLiteral("Indicator1(23)")], QStringLiteral("#00ff00"));
  for (int k = 1; k <= 25; ++k) EXPECT_TRUE(form9.Has(QStringLiteral("Text%1").arg(k))) << k;
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(form9.Has(QStringLiteral("Indicator1(%1)").arg(i))) << i;

  // Nothing past the answer is read: the missing bytes count as blanks (0x20).
  const auto shortPanel = ostrel::LvvhStatusRows(QByteArray("abc"));
  // Three bytes cannot reach character 26, so this checks that the decoder pads the answer rather
  // than reading past its end. Row 4 is box 5.
  EXPECT_EQ(shortPanel[4].Text, QStringLiteral("Ниже нормы"));  // byte 26 bits 5-6: only bit 5
  // 0x20 has its low bits clear, like the 0x18 of the first test, and box 1 gives the same fault
  // text.
  EXPECT_EQ(shortPanel[0].Text, QStringLiteral("Неисправно"));
}

// ClearCloudStatus with slot 2 blanks lDiv(5) to lDiv(9) and leaves lDiv(0) to lDiv(4). The status
// panel is blanked as well.
TEST(LvvhStatus, ClearingASlotBlanksItsValuesAndTheWholePanel) {
  testing_support::RecordingCloudService form9;
  // Every value starts as "x", so a blanked value can be told apart from one that was never
  // written.
  for (int i = 0; i < 10; ++i) form9.SetLDiv(i, QStringLiteral("x"));
  // A sound panel is shown first, so the clearing has texts and green indicators to overwrite.
  ostrel::ShowLvvhStatus(form9, Answer(QByteArray::fromHex("7F3F3F3F3F3F0F")));
  ostrel::ClearCloudStatus(form9, 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form9[QStringLiteral("lDiv(%1)").arg(i)], QStringLiteral("x")) << i;
  for (int i = 5; i < 10; ++i) EXPECT_EQ(form9[QStringLiteral("lDiv(%1)").arg(i)], QString()) << i;
  for (int k = 1; k <= 25; ++k) {
    EXPECT_EQ(form9[QStringLiteral("Text%1").arg(k)], QString()) << k;
    // Cleared indicators take "#ffe0c0", not an empty value.
    EXPECT_EQ(form9[QStringLiteral("Indicator1(%1)").arg(k - 1)], QStringLiteral("#ffe0c0")) << k;
  }
}

}  // namespace
