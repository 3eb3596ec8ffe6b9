/*
 * Tests the operator's modal boxes, reached through OperatorServices and OperatorBoxes.
 * ModalOperator runs a zero-interval timer that fires inside each box's modal loop, takes the
 * active modal widget, records its text and applies the next scripted action, so the blocking call
 * under test can return. The tests cover how questions are answered by OK, Esc and the close box,
 * how notices requested while a box is open follow one after another, and the title flags of the
 * notice.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "common/window/form_msg.h"
#include "station/model/main_settings.h"
#include "station/model/operator_services.h"
#include "station/window/operator_boxes.h"
#include "support/recording_sound.h"

namespace {

using ostrel::OperatorServices;
using testing_support::RecordingBeeper;
using testing_support::RecordingPlayer;

// This is the raw notice; the test compares against zv::NoticeDisplayText of it, the form the box
// shows.
const QString kCommaNotice = QStringLiteral(
    "В системе разделителем целой и дробной частей числа принят символ точка (.)\r"
    "Исправьте, пожалуйста вводимое Вами числовое значение");

// ------------------------------------------------------------ the real boxes

// Acts as the operator: each new modal box gets the next action; the text it
// showed is kept.
class ModalOperator {
 public:
  using Action = std::function<void(QWidget*)>;
  explicit ModalOperator(std::vector<Action> actions) : actions_(std::move(actions)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    // A zero interval makes the timer fire on each pass of whatever event loop is running,
    // including the loops of the boxes.
    timer_.start(0);
  }
  static QString TextOf(QWidget* w) {
    if (auto* f = qobject_cast<zv::FormMSG*>(w)) return f->Label1->text();
    if (auto* m = qobject_cast<QMessageBox*>(w)) return m->text();
    return {};
  }
  QStringList seen;

 private:
  void Tick() {
    QWidget* w = QApplication::activeModalWidget();
    // A box already handled is skipped; QPointer turns null when that box is deleted, so a new box
    // at the same address is still handled.
    if (w == nullptr || !w->isVisible() || (last_ && last_ == w)) return;
    last_ = w;
    seen << TextOf(w);
    if (next_ < actions_.size()) {
      actions_[next_++](w);
    } else {
      // An unscripted box fails the test and is rejected, so the blocking call returns instead of
      // hanging.
      ADD_FAILURE() << "unexpected box";
      qobject_cast<QDialog*>(w)->reject();
    }
  }
  std::vector<Action> actions_;
  size_t next_ = 0;
  QPointer<QWidget> last_;
  QTimer timer_;
};

// This works for either kind of box, by clicking its OK button.
void Acknowledge(QWidget* w) {
  if (auto* f = qobject_cast<zv::FormMSG*>(w)) f->Command1->click();
  if (auto* m = qobject_cast<QMessageBox*>(w)) m->button(QMessageBox::Ok)->click();
}

class OperatorBoxesTest : public ::testing::Test {
 protected:
  ostrel::OperatorBoxes boxes_;
  RecordingPlayer player_;
  RecordingBeeper beeper_;
  ostrel::MainSettings settings_;
  // Declared last, since it takes the four members above, which are initialised first.
  OperatorServices services_{boxes_, player_, beeper_, settings_, zv::FoldersIn(QDir::tempPath())};
};

TEST_F(OperatorBoxesTest, ClosingTheQuestionBoxAnswersNo) {
  services_.SetMainWindowActive([] { return true; });
  // The three answers are the close box, OK and Esc, so the three questions return false, true and
  // false.
  ModalOperator op({
      [](QWidget* w) { w->close(); },
      [](QWidget* w) { qobject_cast<zv::FormMSG*>(w)->cmOk->click(); },
      [](QWidget* w) { qobject_cast<zv::FormMSG*>(w)->cmEsc->click(); },
  });
  EXPECT_FALSE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
  EXPECT_TRUE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
  EXPECT_FALSE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
  EXPECT_EQ(op.seen.size(), 3);
}

TEST_F(OperatorBoxesTest, QuestionIsNotAskedWhenAnotherWindowIsActive) {
  QWidget form1;
  QWidget other;
  form1.show();
  other.show();
  services_.SetMainWindowActive([&] { return QApplication::activeWindow() == &form1; });
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  {
    // With another window active, no box appears and the question answers false.
    ModalOperator none({});
    EXPECT_FALSE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
    EXPECT_TRUE(none.seen.isEmpty());
  }

  form1.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
  ModalOperator yes({[](QWidget* w) { qobject_cast<zv::FormMSG*>(w)->cmOk->click(); }});
  EXPECT_TRUE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
}

TEST_F(OperatorBoxesTest, NoticesAskedWhileABoxIsOpenFollowItOneAfterAnother) {
  bool nestedReturned = false;
  bool nestedAnswer = true;
  ModalOperator op({
      [&](QWidget* w) {
        // A timer handler running under the open box.
        boxes_.ShowMessage(QStringLiteral("вторая"));
        boxes_.ShowMessageBox(QStringLiteral("третья"));
        // Asked while a box is open, the question shows no box (only three texts are seen) and
        // returns false.
        nestedAnswer = boxes_.AskYesNo(QStringLiteral("вопрос"));
        nestedReturned = true;
        Acknowledge(w);
      },
      Acknowledge,
      Acknowledge,
  });
  boxes_.ShowMessage(QStringLiteral("первая") + ostrel::LineBreak + QStringLiteral("строка"));
  EXPECT_TRUE(nestedReturned);
  EXPECT_FALSE(nestedAnswer);
  // LineBreak comes out as a newline in the shown text.
  EXPECT_EQ(op.seen, (QStringList{QStringLiteral("первая\nстрока"), QStringLiteral("вторая"),
                                  QStringLiteral("третья")}));
  EXPECT_FALSE(boxes_.BoxOpen());
}

// The notice has a title without a close button; the question keeps its
// close box (closing it answers "Нет").
TEST_F(OperatorBoxesTest, NoticeHasATitleWithoutACloseButton) {
  Qt::WindowFlags flags;
  ModalOperator op({[&flags](QWidget* w) {
    flags = w->windowFlags();
    Acknowledge(w);
  }});
  boxes_.ShowMessage(QStringLiteral("Замечание"));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(OperatorBoxesTest, DecimalCommaNoticeShowsTwoLines) {
  ModalOperator op({Acknowledge});
  EXPECT_TRUE(services_.HasDecimalComma(QStringLiteral("12,5")));
  EXPECT_EQ(op.seen, QStringList{zv::NoticeDisplayText(kCommaNotice)});
}

}  // namespace
