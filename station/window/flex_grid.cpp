/*
 * Maps a grid whose row 0 and column 0 are fixed onto a QTableWidget that is one row and one
 * column smaller. Grid cell (r, c) is table item (r-1, c-1). Row 0 is the horizontal header,
 * column 0 is the vertical header, and (0, 0), which no header shows, is kept in cornerText_. For
 * example, FlexGrid(25, 3) makes a 24 x 2 table, and TextMatrix(1, 2) reads item (0, 1).
 */
#include "station/window/flex_grid.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace ostrel {

FlexGrid::FlexGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows - 1, columns - 1, parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Rows one line of text high, so a day's 24 hours fit the page.
  const int rowHeight = QFontMetrics(font()).height() + 4;
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  // Fixed cells are empty until written.
  for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  for (int r = 0; r < rowCount(); ++r) setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

QString FlexGrid::TextMatrix(int row, int column) const {
  // Any cell outside the grid reads as an empty string, and a write to it is ignored.
  if (row < 0 || column < 0 || row >= Rows() || column >= Cols()) return {};
  if (row == 0 && column == 0) return cornerText_;
  if (row == 0) return horizontalHeaderItem(column - 1)->text();
  if (column == 0) return verticalHeaderItem(row - 1)->text();
  const QTableWidgetItem* it = item(row - 1, column - 1);
  return it != nullptr ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int column, const QString& text) {
  if (row < 0 || column < 0 || row >= Rows() || column >= Cols()) return;
  if (row == 0 && column == 0) {
    cornerText_ = text;
    return;
  }
  if (row == 0) {
    horizontalHeaderItem(column - 1)->setText(text);
    return;
  }
  if (column == 0) {
    verticalHeaderItem(row - 1)->setText(text);
    return;
  }
  QTableWidgetItem* it = item(row - 1, column - 1);
  // Body items are made on their first write, centred; text that has not changed is not set again.
  if (it == nullptr) {
    it = new QTableWidgetItem(text);
    it->setTextAlignment(Qt::AlignCenter);
    setItem(row - 1, column - 1, it);
  } else if (it->text() != text) {
    it->setText(text);
  }
}

void FlexGrid::SetColumnChars(int column, int chars) {
  // The width is the advance of '0' times `chars`, plus 8; for example, an advance of 7 and 5
  // chars give 43 px. Column 0 sets the width of the vertical header.
  const int width = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * chars + 8;
  if (column == 0) {
    verticalHeader()->setFixedWidth(width);
  } else if (column < Cols()) {
    setColumnWidth(column - 1, width);
  }
}

}  // namespace ostrel
