/*
 * Tests OperatorServices first against recording fakes for dialogs, player and beeper, then
 * against the real OperatorBoxes, where a ModalOperator clicks through the modal boxes. The
 * fake-based tests cover the status line's colour, text and beeps, which are kept and replayed
 * when a line attaches late. They also cover the decimal-comma notice, questions asked only while
 * the main window reports itself active, and the sound queue that plays one file at a time. The
 * real-box tests check how closing a box answers and how boxes opened under an already open box
 * are ordered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "common/form_msg.h"
#include "station/core/main_settings.h"
#include "station/core/operator_boxes.h"
#include "station/core/operator_services.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"

namespace {

using ostrel::OperatorServices;
using testing_support::RecordingBeeper;
using testing_support::RecordingDialogs;
using testing_support::RecordingPlayer;

// HasDecimalComma is expected to show exactly this text, whose two lines are split by a carriage
// return; the real-box test compares against zv::NoticeDisplayText of it.
const QString kCommaNotice = QStringLiteral(
    "В системе разделителем целой и дробной частей числа принят символ точка (.)\r"
    "Исправьте, пожалуйста вводимое Вами числовое значение");

// Keeps the last colour and text and counts the calls, so a test can tell whether attaching
// replayed the stored line.
class FakeStatusLine : public ostrel::StatusLine {
 public:
  void ShowStatusLine(const QColor& background, const QString& text) override {
    colour = background;
    this->text = text;
    ++shown;
  }
  QColor colour;
  QString text;
  int shown = 0;
};

// Members are built in declaration order, so the four objects that services_ takes by reference
// already exist when it is constructed.
class OperatorServicesTest : public ::testing::Test {
 protected:
  RecordingDialogs dialogs_;
  RecordingPlayer player_;
  RecordingBeeper beeper_;
  ostrel::MainSettings settings_;
  FakeStatusLine line_;
  OperatorServices services_{dialogs_, player_, beeper_, settings_};
};

// A beep request gives two beeps in every case here, and no request gives none; the count is reset
// before each case so it belongs to one call.
TEST_F(OperatorServicesTest, StatusLineColourTextAndBeeps) {
  services_.AttachStatusLine(&line_);
  struct Case {
    int colour;
    bool beep;
    QColor rgb;
    int beeps;
  } cases[] = {
      {14, true, QColor(255, 255, 0), 2},
      {14, false, QColor(255, 255, 0), 0},
      {10, false, QColor(0, 255, 0), 0},
      {4, true, QColor(128, 0, 0), 2},
      {0, false, QColor(0, 0, 0), 0},
      {15, false, QColor(255, 255, 255), 0},
  };
  for (const auto& c : cases) {
    beeper_.beeps = 0;
    const QString text = QStringLiteral("08:15:02 Связь восстановлена ") + QString::number(c.colour);
    // For example, colour 4 with a beep must paint the line (128, 0, 0) and beep twice.
    services_.SetStatusLine(c.colour, c.beep, text);
    EXPECT_EQ(line_.colour, c.rgb) << c.colour;
    EXPECT_EQ(line_.text, text);
    EXPECT_EQ(beeper_.beeps, c.beeps) << c.colour;
  }
}

// With no line attached, the call still beeps at once and keeps its text; attaching later shows it
// exactly once, with colour 14's yellow.
TEST_F(OperatorServicesTest, StatusLineSetBeforeTheWindowIsShownWhenItAttaches) {
  services_.SetStatusLine(14, true, QStringLiteral("Нет связи"));
  EXPECT_EQ(beeper_.beeps, 2);
  EXPECT_EQ(services_.StatusText(), QStringLiteral("Нет связи"));
  services_.AttachStatusLine(&line_);
  EXPECT_EQ(line_.shown, 1);
  EXPECT_EQ(line_.text, QStringLiteral("Нет связи"));
  EXPECT_EQ(line_.colour, QColor(255, 255, 0));
}

// A lone "," counts as a comma too; the list is cleared so the final check covers only the four
// accepted strings, including the empty one and an exponent.
TEST_F(OperatorServicesTest, DecimalCommaIsToldAndRefused) {
  EXPECT_TRUE(services_.HasDecimalComma(QStringLiteral("12,5")));
  EXPECT_EQ(dialogs_.Texts(), QStringList{kCommaNotice});
  EXPECT_EQ(dialogs_.shown[0].kind, RecordingDialogs::Shown::Notice);
  EXPECT_TRUE(services_.HasDecimalComma(QStringLiteral(",")));
  dialogs_.shown.clear();
  for (const char* ok : {"12.5", "", "-3", "1e3"}) EXPECT_FALSE(services_.HasDecimalComma(QString::fromUtf8(ok)));
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Without a window callback, and while the callback returns false, AskQuestion answers false and
// shows nothing; only an active window gets the dialog's own answer.
TEST_F(OperatorServicesTest, QuestionsAreAskedOnlyOverTheActiveMainWindow) {
  const QString q = QStringLiteral("Сформировать SPECI?");
  EXPECT_FALSE(services_.AskQuestion(q));  // no window yet
  bool active = false;
  services_.SetMainWindowActive([&] { return active; });
  EXPECT_FALSE(services_.AskQuestion(q));
  EXPECT_TRUE(dialogs_.shown.empty());

  active = true;
  dialogs_.answer = true;
  EXPECT_TRUE(services_.AskQuestion(q));
  dialogs_.answer = false;
  EXPECT_FALSE(services_.AskQuestion(q));
  ASSERT_EQ(dialogs_.shown.size(), 2U);
  EXPECT_EQ(dialogs_.shown[0].kind, RecordingDialogs::Shown::Question);
  EXPECT_EQ(dialogs_.shown[0].text, q);
}

TEST_F(OperatorServicesTest, ShowMessageGoesToTheNoticeBox) {
  const QString text = QStringLiteral("Нет параметра") + ostrel::LineBreak + QStringLiteral("вторая строка");
  services_.ShowMessage(text);
  ASSERT_EQ(dialogs_.shown.size(), 1U);
  EXPECT_EQ(dialogs_.shown[0].kind, RecordingDialogs::Shown::Notice);
  EXPECT_EQ(dialogs_.shown[0].text, text);
}

// Sounds resolve under Wav/ in the current directory, so the test switches to a temporary one and
// restores the old one at the end. The first file plays at once and the rest wait as "name;"
// entries. Each FinishPlay starts the next entry and removes it; the third finds the queue empty
// and plays nothing more.
TEST_F(OperatorServicesTest, ThreeSoundsInOneSecondPlayInTurn) {
  QTemporaryDir dir;
  const QString saved = QDir::currentPath();
  QDir::setCurrent(dir.path());
  services_.PlaySound(QStringLiteral("predlSpeci.wav"));
  services_.PlaySound(QStringLiteral("predlSpecial.wav"));
  services_.PlaySound(QStringLiteral("izmQNH.wav"));
  EXPECT_EQ(player_.played, QStringList{dir.filePath(QStringLiteral("Wav/predlSpeci.wav"))});
  EXPECT_EQ(services_.SoundQueue(), QStringLiteral("predlSpecial.wav;izmQNH.wav;"));
  player_.FinishPlay();
  EXPECT_EQ(services_.SoundQueue(), QStringLiteral("izmQNH.wav;"));
  player_.FinishPlay();
  EXPECT_EQ(services_.SoundQueue(), QString());
  player_.FinishPlay();
  EXPECT_EQ(player_.Names(), (QStringList{QStringLiteral("predlSpeci.wav"), QStringLiteral("predlSpecial.wav"),
                                          QStringLiteral("izmQNH.wav")}));
  EXPECT_EQ(beeper_.beeps, 0);
  QDir::setCurrent(saved);
}

// In beeps-only mode every request gives one beep and nothing reaches the player or the queue.
TEST_F(OperatorServicesTest, BeepsOnlyGivesOneBeepPerSoundAndQueuesNothing) {
  settings_.BeepsOnly = true;
  for (int i = 0; i < 3; ++i) services_.PlaySound(QStringLiteral("formMetar.wav"));
  EXPECT_EQ(beeper_.beeps, 3);
  EXPECT_TRUE(player_.played.isEmpty());
  EXPECT_TRUE(services_.SoundQueue().isEmpty());
}

// ------------------------------------------------------------ the real boxes

// Acts as the operator: each new modal box gets the next action; the text it
// showed is kept.
class ModalOperator {
 public:
  using Action = std::function<void(QWidget*)>;
  // A zero-interval timer keeps firing inside the event loop that each modal box runs, so Tick
  // sees the box while the call under test is still blocked.
  explicit ModalOperator(std::vector<Action> actions) : actions_(std::move(actions)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(0);
  }
  // A FormMSG is read through its Label1; any other widget kind gives an empty string.
  static QString TextOf(QWidget* w) {
    if (auto* f = qobject_cast<zv::FormMSG*>(w)) return f->Label1->text();
    if (auto* m = qobject_cast<QMessageBox*>(w)) return m->text();
    return {};
  }
  QStringList seen;

 private:
  void Tick() {
    QWidget* w = QApplication::activeModalWidget();
    // A box already handled is skipped; QPointer turns null once that box is deleted, so a later
    // box is not mistaken for it.
    if (w == nullptr || !w->isVisible() || (last_ && last_ == w)) return;
    last_ = w;
    seen << TextOf(w);
    if (next_ < actions_.size()) {
      actions_[next_++](w);
    } else {
      ADD_FAILURE() << "unexpected box";
      qobject_cast<QDialog*>(w)->reject();
    }
  }
  std::vector<Action> actions_;
  size_t next_ = 0;
  QPointer<QWidget> last_;
  QTimer timer_;
};

// Clicks whichever acknowledge button the box kind has.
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
  OperatorServices services_{boxes_, player_, beeper_, settings_};
};

// The three actions close the box, press cmOk and press cmEsc in turn; only cmOk gives true, and
// seen shows that all three boxes appeared.
TEST_F(OperatorBoxesTest, ClosingTheQuestionBoxAnswersNo) {
  services_.SetMainWindowActive([] { return true; });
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
    ModalOperator none({});
    EXPECT_FALSE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
    EXPECT_TRUE(none.seen.isEmpty());
  }

  form1.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
  ModalOperator yes({[](QWidget* w) { qobject_cast<zv::FormMSG*>(w)->cmOk->click(); }});
  EXPECT_TRUE(services_.AskQuestion(QStringLiteral("Закончить работу?")));
}

// The first action runs while its box is open. The nested notices are not shown there but follow
// it in order, and the nested question returns false at once. It never appears in seen, while
// LineBreak appears as "\n".
TEST_F(OperatorBoxesTest, NoticesAskedWhileABoxIsOpenFollowItOneAfterAnother) {
  bool nestedReturned = false;
  bool nestedAnswer = true;
  ModalOperator op({
      [&](QWidget* w) {
        // A timer handler running under the open box.
        services_.ShowMessage(QStringLiteral("вторая"));
        boxes_.ShowMessageBox(QStringLiteral("третья"));
        nestedAnswer = boxes_.AskYesNo(QStringLiteral("вопрос"));
        nestedReturned = true;
        Acknowledge(w);
      },
      Acknowledge,
      Acknowledge,
  });
  services_.ShowMessage(QStringLiteral("первая") + ostrel::LineBreak + QStringLiteral("строка"));
  EXPECT_TRUE(nestedReturned);
  EXPECT_FALSE(nestedAnswer);
  EXPECT_EQ(op.seen, (QStringList{QStringLiteral("первая\nстрока"), QStringLiteral("вторая"),
                                  QStringLiteral("третья")}));
  EXPECT_FALSE(boxes_.BoxOpen());
}

// The operator sees the display form of the notice, not its raw carriage-return text.
TEST_F(OperatorBoxesTest, DecimalCommaNoticeShowsTwoLines) {
  ModalOperator op({Acknowledge});
  EXPECT_TRUE(services_.HasDecimalComma(QStringLiteral("12,5")));
  EXPECT_EQ(op.seen, QStringList{zv::NoticeDisplayText(kCommaNotice)});
}

}  // namespace
