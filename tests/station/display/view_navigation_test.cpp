// The date navigation of the hourly table, the journal view and the period
// table: the limits of the archive and of time.
#include "station/display/view_navigation.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "station/model/core_state.h"

namespace {

using ostrel::DatedView;

TEST(ViewNavigation, LowerLimitIsTheFirstOfThePreviousMonth) {
  EXPECT_EQ(ostrel::ArchiveLowerLimit(zv::WallTime(2026, 3, 17, 10, 0, 0)), zv::WallTime(2026, 2, 1));
  EXPECT_EQ(ostrel::ArchiveLowerLimit(zv::WallTime(2026, 1, 1, 0, 0, 1)), zv::WallTime(2025, 12, 1));
}

TEST(ViewNavigation, StepsByView) {
  const QDateTime present = zv::WallTime(2026, 3, 17, 10, 20, 0);
  struct Case {
    DatedView view;
    QDateTime from;
    bool back;
    bool accepted;
    QDateTime to;
  };
  const Case cases[] = {
      // Back from the first day of the previous month: refused; from the second: accepted.
      {DatedView::Hourly, zv::WallTime(2026, 2, 1), true, false, {}},
      {DatedView::Hourly, zv::WallTime(2026, 2, 2), true, true, zv::WallTime(2026, 2, 1)},
      {DatedView::Journal, zv::WallTime(2026, 2, 2), true, true, zv::WallTime(2026, 2, 1)},
      // Forward from today: tomorrow lies after NowTime.
      {DatedView::Hourly, zv::WallTime(2026, 3, 17), false, false, {}},
      {DatedView::Journal, zv::WallTime(2026, 3, 16), false, true, zv::WallTime(2026, 3, 17)},
      // The period table moves three hours.
      {DatedView::Period, zv::WallTime(2026, 3, 17, 9, 0, 0), true, true, zv::WallTime(2026, 3, 17, 6, 0, 0)},
      {DatedView::Period, zv::WallTime(2026, 3, 17, 6, 0, 0), false, true, zv::WallTime(2026, 3, 17, 9, 0, 0)},
      {DatedView::Period, zv::WallTime(2026, 3, 17, 9, 0, 0), false, false, {}},
      {DatedView::Period, zv::WallTime(2026, 2, 1, 2, 0, 0), true, false, {}},
  };
  for (const Case& c : cases) {
    const ostrel::NavigationStep step =
        c.back ? ostrel::StepBack(c.view, c.from, present) : ostrel::StepForward(c.view, c.from, present);
    EXPECT_EQ(step.Accepted, c.accepted) << c.from.toString().toStdString() << c.back;
    if (c.accepted) {
      EXPECT_EQ(step.Value, c.to) << c.from.toString().toStdString();
    } else {
      EXPECT_EQ(step.Refusal, c.back ? ostrel::ArchiveLimitNotice() : ostrel::FutureNotice());
    }
  }
  EXPECT_EQ(ostrel::ArchiveLimitNotice(), QStringLiteral("Архив хранит данные только текущего и прошедшего месяца"));
  EXPECT_EQ(ostrel::FutureNotice(), QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил"));
}

TEST(ViewNavigation, StepEndingAtNowTime) {
  // A step that ends right at NowTime is accepted. The three-hour step's
  // last digit is below what a day number of these years holds.
  const QDateTime now = zv::WallTime(2026, 3, 17, 12, 0, 0);
  EXPECT_TRUE(ostrel::StepForward(DatedView::Journal, zv::WallTime(2026, 3, 16, 12, 0, 0), now).Accepted);
  EXPECT_TRUE(ostrel::StepForward(DatedView::Period, zv::WallTime(2026, 3, 17, 9, 0, 0), now).Accepted);
  EXPECT_FALSE(ostrel::StepForward(DatedView::Period, zv::WallTime(2026, 3, 17, 9, 0, 1), now).Accepted);
}

TEST(ViewNavigation, ChosenDays) {
  const QDateTime present = zv::WallTime(2026, 3, 17, 10, 20, 0);
  EXPECT_EQ(ostrel::ChosenDay(QDate(2026, 3, 17), present, present).Value, zv::WallTime(2026, 3, 17));
  EXPECT_EQ(ostrel::ChosenDay(QDate(2026, 2, 1), present, present).Value, zv::WallTime(2026, 2, 1));
  EXPECT_EQ(ostrel::ChosenDay(QDate(2026, 3, 18), present, present).Refusal, ostrel::FutureNotice());
  EXPECT_EQ(ostrel::ChosenDay(QDate(2026, 1, 31), present, present).Refusal, ostrel::ArchiveLimitNotice());
}

TEST(ViewNavigation, ViewVariables) {
  ostrel::CycleTimes times;
  ostrel::ViewTime(times, DatedView::Hourly) = zv::WallTime(2026, 1, 1);
  ostrel::ViewTime(times, DatedView::Journal) = zv::WallTime(2026, 1, 2);
  ostrel::ViewTime(times, DatedView::Period) = zv::WallTime(2026, 1, 3);
  EXPECT_EQ(times.HourlyViewTime, zv::WallTime(2026, 1, 1));
  EXPECT_EQ(times.JournalViewDate, zv::WallTime(2026, 1, 2));
  EXPECT_EQ(times.MinuteTableTime, zv::WallTime(2026, 1, 3));
}

}  // namespace
