// FrmDaNet: the caller's caption and message, "Принять" (also Enter) gives
// 1, "Отмена", Esc and the close box give 0; the answer stays readable.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/window/frm_da_net.h"
#include "common/window/keypad_box.h"
#include "tests/support/utf8.h"

#include <QLineEdit>

namespace {

using testing_support::Q;
using zv::FrmDaNet;

// Runs `act` on the open window once its modal loop runs.
void WhenOpen(FrmDaNet& box, std::function<void()> act) {
  QTimer::singleShot(0, &box, [&box, act = std::move(act)] {
    ASSERT_TRUE(box.isVisible());
    act();
  });
}

TEST(FrmDaNet, DesignAndCallerTexts) {
  FrmDaNet box;
  EXPECT_EQ(box.btnOK->text(), Q("Принять"));
  EXPECT_EQ(box.btnCancel->text(), Q("Отмена"));
  EXPECT_TRUE(box.btnOK->isDefault());
  EXPECT_EQ(box.Label1->font().family(), Q("Courier New"));
  WhenOpen(box, [&] {
    EXPECT_EQ(box.windowTitle(), Q("Ошибка!!!"));
    EXPECT_EQ(box.Label1->text(), Q("Текст. Принять TREND?"));
    box.btnOK->click();
  });
  EXPECT_TRUE(box.Ask(Q("Ошибка!!!"), Q("Текст. Принять TREND?")));
  EXPECT_EQ(box.ModalResult, 1);
}

TEST(FrmDaNet, EachWayOfAnswering) {
  const struct {
    const char* how;
    std::function<void(FrmDaNet&)> answer;
    int16_t result;
  } rows[] = {
      {"Принять", [](FrmDaNet& b) { b.btnOK->click(); }, 1},
      {"Enter", [](FrmDaNet& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
      {"Отмена", [](FrmDaNet& b) { b.btnCancel->click(); }, 0},
      {"Esc", [](FrmDaNet& b) { QTest::keyClick(&b, Qt::Key_Escape); }, 0},
      {"close box", [](FrmDaNet& b) { b.close(); }, 0},
  };
  for (const auto& row : rows) {
    FrmDaNet box;
    box.ModalResult = 1;  // the answer before: each showing starts from 0
    WhenOpen(box, [&] { row.answer(box); });
    EXPECT_EQ(box.Ask(Q("Ошибка!!!"), Q("?")), row.result == 1) << row.how;
    EXPECT_EQ(box.ModalResult, row.result) << row.how;
    EXPECT_FALSE(box.isVisible()) << row.how;
  }
}

// The keypad rule on a real text box: the selection the box reports, the
// caret it ends with, the focus.
TEST(KeypadBox, ReadsAndWritesTheBoxsSelection) {
  QLineEdit box;
  box.setText(Q("BECMG ABC 3000"));
  box.setSelection(9, -3);  // selected backwards: the caret at 6
  zv::PressKey(box, Q("NOSIG"));
  EXPECT_EQ(box.text(), Q("BECMG NOSIG 3000"));
  EXPECT_EQ(box.cursorPosition(), 11);
  EXPECT_FALSE(box.hasSelectedText());
  zv::PressBackspace(box);
  EXPECT_EQ(box.text(), Q("BECMG NOSI 3000"));
  EXPECT_EQ(box.cursorPosition(), 10);
  box.setCursorPosition(0);
  zv::PressBackspace(box);
  EXPECT_EQ(box.text(), Q("BECMG NOSI 3000"));
  EXPECT_EQ(box.cursorPosition(), 0);
}

}  // namespace
