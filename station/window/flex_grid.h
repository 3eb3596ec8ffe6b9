#pragma once
// FlexGrid: a grid of text cells whose first row and first column are fixed
// (they stay in place while the rest scrolls), addressed as the system's
// grids are: TextMatrix(row, column) with row 0 the fixed heading row and
// column 0 the fixed label column. The fixed row and column are the
// table's header sections; the other cells are read-only items.
#include <QTableWidget>

namespace ostrel {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  // `rows` and `columns` count the fixed row and column.
  FlexGrid(int rows, int columns, QWidget* parent = nullptr);

  int Rows() const { return rowCount() + 1; }
  int Cols() const { return columnCount() + 1; }

  QString TextMatrix(int row, int column) const;
  void SetTextMatrix(int row, int column, const QString& text);
  // Width of a column in characters of the grid's font.
  void SetColumnChars(int column, int chars);

 private:
  QString cornerText_;  // the fixed cell (0, 0), which no header shows
};

}  // namespace ostrel
