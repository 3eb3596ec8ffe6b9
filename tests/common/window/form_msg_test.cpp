#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/window/form_msg.h"
#include "platform/desktop/window_decorations.h"

namespace {

using zv::FormMSG;

// Runs `act` on the open box once its modal loop runs.
void WhenOpen(FormMSG& box, std::function<void()> act) {
  QTimer::singleShot(0, &box, [&box, act = std::move(act)] {
    ASSERT_TRUE(box.isVisible());
    act();
  });
}

TEST(FormMSG, CaptionsAndFont) {
  FormMSG box;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Замечания при выполнении программы "));
  EXPECT_EQ(box.Command1->text(), QStringLiteral("Замечание принято"));
  EXPECT_EQ(box.cmOk->text(), QStringLiteral("Да"));
  EXPECT_EQ(box.cmEsc->text(), QStringLiteral("Нет"));
  EXPECT_EQ(box.Label1->font().family(), QStringLiteral("Courier New"));
  EXPECT_FALSE(box.Answer);
}

// The notice's look: dark red, the message in yellow Courier New 12 pt bold,
// centred and wrapped within a fixed width (a long notice grows the box in
// height, never in width), no close box in the title bar.
TEST(FormMSG, NoticeIsDarkRedWithItsMessageYellowBoldCentredAndWrappedAndNoCloseBox) {
  FormMSG box;
  box.PrepareNotice(QStringLiteral("Укажите магнитную девиацию для Вашего аэродрома в ini-файле,           например "
                                   "M_Devic=8,         без этого параметра программа работать не будет!  "));
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(128, 0, 0));
  const QFont font = box.Label1->font();
  EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(box.Label1->alignment(), Qt::AlignCenter);
  EXPECT_TRUE(box.Label1->wordWrap());
  EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowTitleHint));
  box.show();
  EXPECT_EQ(box.Label1->width(), FormMSG::kMessageWidth);
  EXPECT_LT(box.width(), FormMSG::kMessageWidth + 100);
  EXPECT_GT(box.Label1->height(), 2 * QFontMetrics(font).height()) << "wrapped onto several lines";
  box.hide();

  FormMSG question;  // the observer's question keeps its close box
  EXPECT_TRUE(question.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Qt's flags alone leave the window manager's functions unsaid (and a close
// button drawn); the notice asks for them: moving only, a border and a
// title, no button.
TEST(FormMSG, NoticeAsksTheWindowManagerForATitleWithoutButtons) {
  const zv::MotifWmHints hints = zv::TitleWithoutCloseButton();
  EXPECT_EQ(hints.Flags, zv::kMwmHintsFunctions | zv::kMwmHintsDecorations) << "the functions are said";
  EXPECT_EQ(hints.Functions & zv::kMwmFuncClose, 0U);
  EXPECT_EQ(hints.Functions & zv::kMwmFuncAll, 0U) << "all functions would include closing";
  EXPECT_EQ(hints.Functions, zv::kMwmFuncMove);
  EXPECT_EQ(hints.Decorations, zv::kMwmDecorBorder | zv::kMwmDecorTitle);
  // The offscreen test screen has no window manager to ask.
  FormMSG box;
  EXPECT_FALSE(zv::AskWindowManager(box, hints));
}

TEST(FormMSG, NoticeShowsOneButtonAndEachLineOnItsOwn) {
  FormMSG box;
  bool checked = false;
  WhenOpen(box, [&] {
    EXPECT_TRUE(box.Command1->isVisible());
    EXPECT_FALSE(box.cmOk->isVisible());
    EXPECT_FALSE(box.cmEsc->isVisible());
    EXPECT_FALSE(box.Command2->isVisible());
    EXPECT_EQ(box.Label1->text(), QStringLiteral("Первая строка\n\nУкажите параметр <NameAp>"));
    checked = true;
    box.Command1->click();
  });
  box.ExecNotice(QStringLiteral("Первая строка") + zv::LineBreak + zv::LineBreak +
                 QStringLiteral("Укажите параметр <NameAp>"));
  EXPECT_TRUE(checked);
  EXPECT_FALSE(box.isVisible());
}

TEST(FormMSG, QuestionAnswers) {
  struct Case {
    const char* how;
    std::function<void(FormMSG&)> act;
    bool answer;
  } cases[] = {
      {"Да", [](FormMSG& b) { b.cmOk->click(); }, true},
      {"Нет", [](FormMSG& b) { b.cmEsc->click(); }, false},
      {"close button", [](FormMSG& b) { b.close(); }, false},
      {"Escape", [](FormMSG& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
  };
  for (const auto& c : cases) {
    FormMSG box;
    box.Answer = true;  // the load resets it
    WhenOpen(box, [&] {
      EXPECT_FALSE(box.Command1->isVisible());
      EXPECT_TRUE(box.cmOk->isVisible());
      EXPECT_TRUE(box.cmEsc->isVisible());
      EXPECT_FALSE(box.Command2->isVisible());
      c.act(box);
    });
    EXPECT_EQ(box.ExecQuestion(QStringLiteral("Закончить работу?")), c.answer) << c.how;
    EXPECT_EQ(box.Answer, c.answer) << c.how;
  }
}

TEST(FormMSG, DisplayTextTurnsCarriageReturnsIntoLines) {
  struct Case {
    QString in, out;
  } cases[] = {
      {QStringLiteral("a\rb"), QStringLiteral("a\nb")},
      {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
      {QStringLiteral("a\r\rb\r"), QStringLiteral("a\n\nb\n")},
      {QStringLiteral("a\nb"), QStringLiteral("a\nb")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::NoticeDisplayText(c.in), c.out);
}

}  // namespace
