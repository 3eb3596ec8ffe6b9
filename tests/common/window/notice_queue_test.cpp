// The notices of the three programs: once the event loop runs, a notice asked
// for inside a timer's handler opens without holding that timer or any other;
// the next notice opens when the first is acknowledged. Before the loop runs
// (start-up), a notice returns only when it has been acknowledged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/window/form_msg.h"
#include "common/window/notice_queue.h"

namespace {

QString OpenText(const zv::NoticeQueue& queue) {
  auto* box = qobject_cast<zv::FormMSG*>(queue.OpenBox());
  return box != nullptr && box->isVisible() ? box->Label1->text() : QString();
}

TEST(NoticeQueue, NoticesOpenedInATimersHandlerLeaveEveryTimerRunning) {
  zv::NoticeQueue queue;
  QEventLoop loop;
  QTimer guard;  // a held timer would never let the test end
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the timers stopped";
    queue.CloseAll();
    loop.quit();
  });
  guard.start(20000);

  QTimer other;  // another window's timer
  int otherTicks = 0;
  QObject::connect(&other, &QTimer::timeout, [&] { ++otherTicks; });
  other.start(0);

  QTimer cycle;  // the main cycle's timer
  int ticks = 0;
  int otherAtOpen = 0;
  QStringList seen;
  QObject::connect(&cycle, &QTimer::timeout, [&] {
    ++ticks;
    if (ticks == 1) {
      queue.ShowMessage(QStringLiteral("первая"));
      queue.ShowMessage(QStringLiteral("вторая"));
      // Both calls returned at once: the first box is open, the second waits.
      seen << OpenText(queue);
      EXPECT_EQ(QApplication::activeModalWidget(), queue.OpenBox());
      EXPECT_EQ(queue.Waiting(), 1U);
      otherAtOpen = otherTicks;
    } else if (ticks == 50) {
      // Forty-nine ticks of this timer and more of the other one later the
      // first notice is still open.
      EXPECT_GT(otherTicks, otherAtOpen + 40);
      seen << OpenText(queue);
      qobject_cast<zv::FormMSG*>(queue.OpenBox())->Command1->click();
    } else if (ticks == 60) {
      seen << OpenText(queue);
      qobject_cast<zv::FormMSG*>(queue.OpenBox())->Command1->click();
    } else if (ticks == 70) {
      EXPECT_FALSE(queue.BoxOpen());
      loop.quit();
    }
  });
  cycle.start(0);
  loop.exec();
  EXPECT_EQ(seen, (QStringList{QStringLiteral("первая"), QStringLiteral("первая"), QStringLiteral("вторая")}));
}

TEST(NoticeQueue, BeforeTheEventLoopANoticeReturnsWhenAcknowledged) {
  zv::NoticeQueue queue;
  bool acknowledged = false;
  QTimer::singleShot(0, [&] {
    ASSERT_NE(queue.OpenBox(), nullptr);
    acknowledged = true;
    qobject_cast<zv::FormMSG*>(queue.OpenBox())->Command1->click();
  });
  queue.ShowMessage(QStringLiteral("Нет файла"));
  EXPECT_TRUE(acknowledged);
  EXPECT_FALSE(queue.BoxOpen());
}

TEST(NoticeQueue, HeldOrClosedAllNothingOpens) {
  zv::NoticeQueue queue;
  QEventLoop loop;
  QTimer::singleShot(0, [&] {
    queue.Hold(true);
    queue.ShowMessage(QStringLiteral("ждёт"));
    EXPECT_EQ(queue.OpenBox(), nullptr);
    queue.Hold(false);  // the question is answered
    EXPECT_EQ(OpenText(queue), QStringLiteral("ждёт"));
    queue.ShowMessage(QStringLiteral("не откроется"));
    queue.CloseAll();  // the program ends
    EXPECT_FALSE(queue.BoxOpen());
    EXPECT_EQ(queue.Waiting(), 0U);
    loop.quit();
  });
  loop.exec();
}

}  // namespace
