// The forecaster's TREND keypad frmTrend offscreen: its captions and keys,
// the caret at the start, the question before anything is stored (the
// declined question leaves no result and the keypad open), Enter accepting,
// the refusal notice.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/window/frm_da_net.h"
#include "forecaster/editors/trend_keys.h"
#include "forecaster/editors/window/frm_trend.h"
#include "support/utf8.h"

namespace {

using prenta::frmTrend;
using prenta::TrendTexts;
using testing_support::Q;

struct Keypad : ::testing::Test {
  // Builds the keypad on the two boxes and hooks both outputs. Notices are collected in notices.
  // Every modal window is answered at once: OK when answer is true, Cancel otherwise. The title
  // and question, joined by "|", go to asked. show() is needed so the isVisible checks mean
  // something.
  void Open(const TrendTexts& boxes, bool answer) {
    keypad = std::make_unique<frmTrend>(boxes);
    keypad->Notice = [this](const QString& text) { notices << text; };
    keypad->ModalWindowHook = [this, answer](QDialog& window) {
      // dynamic_cast on a reference throws std::bad_cast, so any modal window other than the
      // yes/no question fails the test.
      auto& question = dynamic_cast<zv::FrmDaNet&>(window);
      asked << question.windowTitle() + Q("|") + question.Label1->text();
      (answer ? question.btnOK : question.btnCancel)->click();
    };
    keypad->show();
  }
  std::unique_ptr<frmTrend> keypad;
  QStringList asked;
  QStringList notices;
};

TEST_F(Keypad, OpensWithItsCaptionsAndKeys) {
  Open({Q("NOSIG"), Q("TREND NOSIG")}, true);
  EXPECT_EQ(keypad->windowTitle(), Q("Trend"));
  EXPECT_EQ(keypad->Command1->text(), Q("Ввести тренд"));
  EXPECT_EQ(keypad->Back->text(), Q("Backspase"));
  EXPECT_EQ(keypad->Probel->text(), Q("Пробел"));
  EXPECT_TRUE(keypad->Command1->isDefault());
  // Checks every key of the shared table against its button, taken from Text or Button according
  // to In. The count pins the table at 78 keys.
  int keys = 0;
  for (const prenta::KeypadRow& row : prenta::TrendKeypadRows()) {
    for (const zv::KeypadKey& k : row) {
      const auto i = static_cast<size_t>(k.Index);
      QPushButton* key = k.In == zv::KeypadKey::Text ? keypad->Text.at(i) : keypad->Button.at(i);
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(key->text(), QString::fromUtf16(k.Caption));
      EXPECT_EQ(key->toolTip(), QString::fromUtf16(k.Tooltip));
      ++keys;
    }
  }
  EXPECT_EQ(keys, 78);
  EXPECT_EQ(keypad->Text.at(0)->toolTip(), Q("Нет значительных изменений"));
  EXPECT_EQ(keypad->Button.at(53)->text(), Q("GS"));
  EXPECT_TRUE(keypad->Text.at(0)->font().bold());
  // The caret at the start: BECMG goes in before NOSIG, without a blank.
  EXPECT_EQ(keypad->Text1->text(), Q("NOSIG"));
  // The caret is at position 0, so BECMG goes in ahead of NOSIG: "BECMG" + "NOSIG" gives
  // "BECMGNOSIG".
  keypad->Text.at(1)->click();
  EXPECT_EQ(keypad->Text1->text(), Q("BECMGNOSIG"));
  // The caret now sits after BECMG, so Probel puts the blank there and Back removes that same
  // character.
  keypad->Probel->click();
  EXPECT_EQ(keypad->Text1->text(), Q("BECMG NOSIG"));
  keypad->Back->click();
  EXPECT_EQ(keypad->Text1->text(), Q("BECMGNOSIG"));
}

TEST_F(Keypad, DeclinedQuestionStoresNothingAndStaysOpen) {
  // Passing false makes the hook press Cancel on the question about the unknown group GS.
  Open({Q("NOSIG"), Q("TREND NOSIG RMK WS WRNG")}, false);
  keypad->Text1->setText(Q("TEMPO GS"));
  keypad->Command1->click();
  EXPECT_EQ(asked, QStringList{Q("Ошибка!!!|Неизвестная группа: \"GS\" . Принять TREND?")});
  EXPECT_FALSE(keypad->Result);
  EXPECT_TRUE(keypad->isVisible());
  EXPECT_EQ(keypad->Text1->text(), Q("TEMPO GS"));
}

TEST_F(Keypad, TakenQuestionGivesBothBoxes) {
  Open({Q("NOSIG"), Q("TREND NOSIG RMK WS WRNG")}, true);
  // Lower-case input comes back upper-cased. In the second box only the trend part is replaced,
  // and the " RMK WS WRNG" tail is kept.
  keypad->Text1->setText(Q("tempo gs"));
  keypad->Command1->click();
  ASSERT_TRUE(keypad->Result);
  EXPECT_EQ(*keypad->Result, (TrendTexts{Q("TEMPO GS"), Q("TREND TEMPO GS RMK WS WRNG")}));
  EXPECT_FALSE(keypad->isVisible());
}

TEST_F(Keypad, EnterAccepts) {
  // Starting from empty boxes, NOSIG is known, so Return accepts it without any question.
  Open({Q(""), Q("")}, true);
  keypad->Text1->setText(Q("NOSIG"));
  QTest::keyClick(keypad->Text1, Qt::Key_Return);
  ASSERT_TRUE(keypad->Result);
  EXPECT_EQ(*keypad->Result, (TrendTexts{Q("NOSIG"), Q("TREND NOSIG")}));
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(Keypad, ForbiddenCharacterGivesTheNoticeAndStaysOpen) {
  Open({Q("NOSIG"), Q("TREND NOSIG")}, true);
  keypad->Text1->setText(Q("NOSIG;"));
  keypad->Command1->click();
  ASSERT_EQ(notices.size(), 1);
  // startsWith is used because the notice goes on past the named character.
  EXPECT_TRUE(notices[0].startsWith(Q("В тексте TREND недопустимый знак \";\"")));
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_FALSE(keypad->Result);
  EXPECT_TRUE(keypad->isVisible());
}

}  // namespace
