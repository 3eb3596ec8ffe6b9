#include "common/window/kalendar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using zv::Kalendar;

const QColor kWhite(255, 255, 255);

QColor Back(const QLabel* cell) { return cell->palette().color(QPalette::Window); }
QColor Text(const QLabel* cell) { return cell->palette().color(QPalette::WindowText); }

TEST(Kalendar, WindowAndControls) {
  Kalendar k;
  EXPECT_EQ(k.windowTitle(), QStringLiteral("Выберите дату"));
  EXPECT_EQ(k.MonList->count(), 12);
  EXPECT_EQ(k.MonList->itemText(0), QStringLiteral("Январь"));
  EXPECT_EQ(k.MonList->itemText(11), QStringLiteral("Декабрь"));
  EXPECT_EQ(k.YearText->text(), QStringLiteral("1996"));
  EXPECT_EQ(k.YearSwit->minimum(), 1500);
  EXPECT_EQ(k.YearSwit->maximum(), 3000);
  EXPECT_EQ(k.OkBut->text(), QStringLiteral("Выбрать"));
  EXPECT_EQ(k.CancBut->text(), QStringLiteral("Отменить"));
}

TEST(Kalendar, GridOfALeapFebruaryWithTheDayCut) {
  Kalendar k;
  k.SetVals(31, 2, 2024);
  EXPECT_EQ(k.FirstCell(), 3);
  EXPECT_EQ(k.MonthDays(), 29);
  EXPECT_EQ(k.Day(), 29);
  EXPECT_EQ(k.MonList->currentIndex(), 1);
  EXPECT_EQ(k.YearText->text(), QStringLiteral("2024"));
  EXPECT_EQ(k.YearSwit->value(), 2024);
  for (int i = 0; i < Kalendar::kCells; ++i) {
    const QLabel* cell = k.DasList[static_cast<std::size_t>(i)];
    const int day = i - 3 + 1;
    if (day < 1 || day > 29) {
      EXPECT_TRUE(cell->isHidden()) << i;
      EXPECT_TRUE(cell->text().isEmpty()) << i;
      continue;
    }
    EXPECT_FALSE(cell->isHidden()) << i;
    EXPECT_EQ(cell->text(), QStringLiteral("%1").arg(day, 2)) << i;
    if (day == 29) {
      EXPECT_EQ(Back(cell), QColor(0, 0, 128));
      EXPECT_EQ(Text(cell), kWhite);
    } else {
      EXPECT_EQ(Back(cell), kWhite) << i;
      EXPECT_EQ(Text(cell), i % 7 == 6 ? QColor(128, 0, 0) : QColor(0, 0, 0)) << i;
    }
  }
  EXPECT_EQ(k.DasList[3]->text(), QStringLiteral(" 1"));
  EXPECT_EQ(k.DasList[6]->text(), QStringLiteral(" 4"));  // a Sunday
}

TEST(Kalendar, MonthOf31DaysFromSundayEndsInTheLastCell) {
  Kalendar k;
  k.SetVals(1, 12, 2024);
  EXPECT_EQ(k.FirstCell(), 6);
  EXPECT_TRUE(k.DasList[5]->isHidden());
  EXPECT_EQ(k.DasList[6]->text(), QStringLiteral(" 1"));
  EXPECT_EQ(k.DasList[36]->text(), QStringLiteral("31"));
  EXPECT_FALSE(k.DasList[36]->isHidden());
}

TEST(Kalendar, ArrowKeysStayInTheMonthAndClicksChoose) {
  Kalendar k;
  k.SetVals(5, 3, 2023);
  k.DasHolder_KeyDown(Qt::Key_Up);  // day 5: nothing
  EXPECT_EQ(k.Day(), 5);
  k.DasHolder_KeyDown(Qt::Key_Down);
  EXPECT_EQ(k.Day(), 12);
  k.DasHolder_KeyDown(Qt::Key_Left);
  EXPECT_EQ(k.Day(), 11);
  // The highlight moved: the cell of day 12 has its normal look again.
  const int first = k.FirstCell();
  EXPECT_EQ(Back(k.DasList[static_cast<std::size_t>(first + 11)]), kWhite);
  EXPECT_EQ(Back(k.DasList[static_cast<std::size_t>(first + 10)]), QColor(0, 0, 128));
  k.SetVals(31, 3, 2023);
  k.DasHolder_KeyDown(Qt::Key_Right);  // the last day stays chosen
  EXPECT_EQ(k.Day(), 31);
  k.DasHolder_KeyDown(Qt::Key_Down);
  EXPECT_EQ(k.Day(), 31);
  k.SetVals(1, 3, 2023);
  k.DasHolder_KeyDown(Qt::Key_Left);
  EXPECT_EQ(k.Day(), 1);
  // Keys and presses reach the grid from the window.
  k.show();
  k.DasHolder->setFocus();
  QTest::keyClick(k.DasHolder, Qt::Key_Right);
  EXPECT_EQ(k.Day(), 2);
  // A press on a cell chooses its day.
  QTest::mousePress(k.DasList[static_cast<std::size_t>(first + 19)], Qt::LeftButton);
  EXPECT_EQ(k.Day(), 20);
}

TEST(Kalendar, MonthAndYearControls) {
  Kalendar k;
  k.SetVals(31, 1, 2023);
  k.MonList->setCurrentIndex(3);  // April: the day is cut to 30
  EXPECT_EQ(k.Month(), 4);
  EXPECT_EQ(k.Day(), 30);
  k.YearSwit->setValue(2024);
  EXPECT_EQ(k.Year(), 2024);
  EXPECT_EQ(k.YearText->text(), QStringLiteral("2024"));

  // A year outside 1501..2999 typed in changes nothing; a text that is no
  // number gives way to the spin value.
  k.YearText->setText(QStringLiteral("15"));
  EXPECT_EQ(k.Year(), 2024);
  k.YearText->setText(QStringLiteral("abc"));
  EXPECT_EQ(k.YearText->text(), QStringLiteral("2024"));
  EXPECT_EQ(k.Year(), 2024);
  k.YearText->setText(QStringLiteral("1999"));
  EXPECT_EQ(k.Year(), 1999);
  EXPECT_EQ(k.YearSwit->value(), 1999);
  // Leaving the box puts the spin value back.
  k.YearText->setText(QStringLiteral("3000"));
  EXPECT_EQ(k.Year(), 1999);
  k.YearText_LostFocus();
  EXPECT_EQ(k.YearText->text(), QStringLiteral("1999"));
}

TEST(Kalendar, ConfirmCancelAndClose) {
  Kalendar k;
  int d = 0, m = 0, y = 0;
  k.SetVals(10, 6, 2025);
  QTimer::singleShot(0, &k, [&k] {
    k.DasList_MouseDown(k.FirstCell() + 14);
    k.OkBut->click();
  });
  k.exec();
  EXPECT_TRUE(k.GetVals(d, m, y));
  EXPECT_EQ(d, 15);
  EXPECT_EQ(m, 6);
  EXPECT_EQ(y, 2025);

  // Cancel: not confirmed, the chosen day still given back; the window keeps
  // its month, so the next SetVals only moves the highlight.
  QTimer::singleShot(0, &k, [&k] {
    k.DasList_MouseDown(k.FirstCell() + 2);
    k.CancBut->click();
  });
  k.exec();
  EXPECT_FALSE(k.GetVals(d, m, y));
  EXPECT_EQ(d, 3);
  EXPECT_EQ(k.Month(), 6);

  // Closing the window forgets the month; the next SetVals builds the grid.
  QTimer::singleShot(0, &k, [&k] { k.close(); });
  k.exec();
  EXPECT_FALSE(k.GetVals(d, m, y));
  EXPECT_EQ(m, 0);
  k.SetVals(3, 6, 2025);
  EXPECT_EQ(k.Month(), 6);
  EXPECT_EQ(k.DasList[static_cast<std::size_t>(k.FirstCell() + 2)]->text(), QStringLiteral(" 3"));
}

}  // namespace
