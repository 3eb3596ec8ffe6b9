#pragma once
// The page "Таблица" of the main window (SSTab1 page 3): the data table of
// the day database (DataTablePage, its quantities lData as the observer
// screen lists them: Screen.DataTableItems) and beside it the operator's
// lower MOR limit (Text1 with "Установить MinMDV", Command9).
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace ostrel {

class DataTablePage;
class Station;

class TableTab : public QWidget {
  Q_OBJECT
 public:
  explicit TableTab(Station& station, QWidget* parent = nullptr);

  DataTablePage& Table() { return *table_; }
  // The quantities of the list, each with an empty tick box.
  void Paint(const QStringList& items);

  // "Установить MinMDV": the operator's MinMor from the box.
  void Command9_Click();

 private:
  Station& station_;
  DataTablePage* table_ = nullptr;
  QLineEdit* Text1 = nullptr;       // the operator's MinMor
  QPushButton* Command9 = nullptr;  // "Установить MinMDV"
  QStringList painted_;  // the items as last painted
};

}  // namespace ostrel
