#include "common/kalendar_days.h"

#include <QDate>

namespace zv {

bool isYearVis(int year) {
  if (year % 100 != 0) return year % 4 == 0;
  return (year / 100) % 4 == 0;
}

int DaysInMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return isYearVis(year) ? 29 : 28;
    default: return 0;
  }
}

int FirstCellOf(int month, int year) {
  // The 15th falls on the same day of the week as the 1st.
  const QDate fifteenth(year, month, 15);
  return fifteenth.isValid() ? fifteenth.dayOfWeek() - 1 : 0;
}

}  // namespace zv
