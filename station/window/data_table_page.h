#pragma once
// The data table page of the main window ("Таблица", SSTab1 page 3): the
// fifteen-second records of one hour of a day. The observer picks the date
// (DatePicker) and the hour (TimePicker), ticks the quantities in lData and
// presses "Получить данные" (Command5); "Отметить все" (Command7) and "Снять
// выделение" (Command8) tick or untick every quantity. The rows and their
// texts come from station/display/data_table.h; this page only shows them in
// dgData, the latest record in view.
#include <QStringList>
#include <QWidget>

#include <vector>

class QDateEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace ostrel {

class Station;
class DataTableModel;
struct DataTable;

class DataTablePage : public QWidget {
  Q_OBJECT
 public:
  explicit DataTablePage(Station& station, QWidget* parent = nullptr);
  ~DataTablePage() override;

  // Builds the table of the chosen hour: a day without a database asks "Нет
  // данных за указаную дату и время!!!" (only while the main window is the
  // active window), a database that cannot be read gets a notice naming it;
  // both leave the table as it was.
  void Command5_Click();
  void Command7_Click();
  void Command8_Click();
  // The page brought to the front: the pickers on the main cycle's date and
  // hour, then the table built as by Command5.
  void ShowCurrentHour();

  // The quantities of lData, none ticked (start-up names them).
  void ShowQuantities(const QStringList& items);
  // The indices of the ticked quantities, in list order.
  std::vector<int> TickedItems() const;
  // The table shown.
  const DataTable& Shown() const;

 private:
  void Paint(DataTable table);

  Station& station_;
  // The controls (tests find them by their names).
  QListWidget* lData = nullptr;  // the 32 quantities with ticks (filled by start-up)
  QDateEdit* DatePicker = nullptr;
  QTimeEdit* TimePicker = nullptr;
  QPushButton* Command5 = nullptr;  // "Получить данные"
  QPushButton* Command7 = nullptr;  // "Отметить все"
  QPushButton* Command8 = nullptr;  // "Снять выделение"
  QTableView* dgData = nullptr;
  DataTableModel* model_ = nullptr;
};

}  // namespace ostrel
