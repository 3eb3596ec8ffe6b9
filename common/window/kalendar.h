#pragma once
// Kalendar: the modal date picker of the three programs.
//
// The host preloads a date with SetVals, shows the window modal, and then
// asks GetVals for the chosen day and whether the user confirmed it
// ("Выбрать"); "Отменить" leaves it unconfirmed but still gives back the day
// chosen. Closing the window (its close button, Escape) also leaves it
// unconfirmed and forgets the month shown, so the next SetVals builds the
// grid afresh. The window is kept between uses: a second SetVals with the
// same month and year only moves the highlight.
//
// The grid: seven columns Monday to Sunday under the titles "Пн" .. "Вс",
// 37 day cells DasList(0..36) row by row (a month starting on Sunday with 31
// days ends in the last cell). Days are white with black text, Sundays with
// dark red text, the chosen day white on dark blue; the cells outside the
// month are hidden. The arrow keys move the chosen day within the month.
#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zv {

class Kalendar : public QDialog {
  Q_OBJECT
 public:
  explicit Kalendar(QWidget* parent = nullptr);

  // Shows `day`, `month` 1..12 of `year`; a day beyond the month is cut to
  // its last day.
  void SetVals(int day, int month, int year);
  // True when the user confirmed; the day, month and year shown in any case.
  bool GetVals(int& day, int& month, int& year) const;

  static constexpr int kCells = 37;
  static constexpr int kYearMin = 1500;
  static constexpr int kYearMax = 3000;

  QComboBox* MonList = nullptr;      // "Январь" .. "Декабрь"
  QLineEdit* YearText = nullptr;     // the year as text
  QScrollBar* YearSwit = nullptr;    // the year, 1500 .. 3000
  QWidget* DasHolder = nullptr;      // the day grid; takes the keyboard focus
  std::array<QLabel*, kCells> DasList{};  // the day cells
  QGroupBox* Frame1 = nullptr;       // "Дата"
  QPushButton* OkBut = nullptr;      // "Выбрать"
  QPushButton* CancBut = nullptr;    // "Отменить"

  // The state of the window (read by the tests).
  int Day() const { return day_; }
  int Month() const { return month_; }
  int Year() const { return year_; }
  int FirstCell() const { return firstCell_; }
  int MonthDays() const { return monthDays_; }
  bool Confirmed() const { return confirmed_; }

  // ---- Event handlers ----
  void OkBut_Click();
  void CancBut_Click();
  void DasList_MouseDown(int index);
  void MonList_Click();
  void YearSwit_Change();
  void YearText_Change();
  void YearText_LostFocus();
  // Arrow keys (Qt key codes); others do nothing.
  void DasHolder_KeyDown(int key);

  // Closing the window: the month is forgotten, nothing confirmed.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CellLook(int index, bool chosen);

  int16_t day_ = 0;
  int16_t month_ = 0;
  int16_t year_ = 0;
  int16_t firstCell_ = 0;
  int16_t monthDays_ = 0;
  bool confirmed_ = false;
  bool busy_ = false;
};

}  // namespace zv
