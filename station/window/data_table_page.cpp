/*
 * Builds the data table page and fills its grid. Command5_Click reads one hour of records from the
 * station's daily database and turns them into a DataTable with DataTableOf, using the ticked
 * quantities and the station settings. Paint then hands that table to DataTableModel, which dgData
 * shows. lData holds the quantities as checkable items, and TickedItems returns their list
 * indices, so the order given to ShowQuantities is the order the table builder sees.
 * ShowCurrentHour sets the pickers to the whole hour of the main cycle's time and then runs the
 * same read.
 */
#include "station/window/data_table_page.h"

#include <QAbstractTableModel>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "station/display/data_table.h"
#include "station/model/day_database_reads.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Column widths: 900 twips for the time, 750 for the others (15 twips a
// pixel), wider where the desktop's font needs it.
constexpr int kTimeColumnWidth = 60;
// Both widths are only minimums: Paint keeps whichever is wider, this value or the width fitted to
// the contents.
constexpr int kValueColumnWidth = 50;

}  // namespace

// The rows of the data table for the grid, every cell centred.
class DataTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Resetting around the move makes every attached view drop its rows and columns and ask again,
  // since both counts can change with a new table.
  void SetTable(DataTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
  }
  const DataTable& Table() const { return table_; }

  // A table model has no children: only the invisible root parent has rows or columns.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(table_.Columns.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole) return {};
    // A row shorter than the column list shows empty text in its missing cells instead of reading
    // past the row's end.
    const QStringList& row = table_.Rows.at(static_cast<size_t>(index.row()));
    return index.column() < row.size() ? row.at(index.column()) : QString();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // Vertical headers and sections outside the columns fall back to the base class; the page
    // hides the vertical header anyway.
    if (orientation != Qt::Horizontal || section < 0 || section >= table_.Columns.size()) {
      return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) return table_.Columns.at(section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
  }

 private:
  DataTable table_;
};

// The quantity list and its two tick buttons go on the left; the pickers sit over the grid on the
// right, and the grid takes all spare width and height.
DataTablePage::DataTablePage(Station& station, QWidget* parent) : QWidget(parent), station_(station) {
  setObjectName(QStringLiteral("DataTablePage"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);

  auto* left = new QVBoxLayout;
  lData = new QListWidget(this);
  lData->setObjectName(QStringLiteral("lData"));
  lData->setMaximumWidth(200);
  Command7 = new QPushButton(QStringLiteral("Отметить все"), this);
  Command7->setObjectName(QStringLiteral("Command7"));
  Command8 = new QPushButton(QStringLiteral("Снять выделение"), this);
  Command8->setObjectName(QStringLiteral("Command8"));
  left->addWidget(lData, 1);
  left->addWidget(Command7);
  left->addWidget(Command8);
  row->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* pickers = new QHBoxLayout;
  DatePicker = new QDateEdit(this);
  DatePicker->setObjectName(QStringLiteral("DatePicker"));
  DatePicker->setCalendarPopup(true);
  DatePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  TimePicker = new QTimeEdit(this);
  TimePicker->setObjectName(QStringLiteral("TimePicker"));
  TimePicker->setDisplayFormat(QStringLiteral("HH:mm"));
  Command5 = new QPushButton(QStringLiteral("Получить данные"), this);
  Command5->setObjectName(QStringLiteral("Command5"));
  pickers->addWidget(DatePicker);
  pickers->addWidget(TimePicker);
  pickers->addWidget(Command5);
  pickers->addStretch(1);
  right->addLayout(pickers);
  dgData = new QTableView(this);
  dgData->setObjectName(QStringLiteral("dgData"));
  // The model is a child of the grid, so Qt deletes it together with the grid.
  model_ = new DataTableModel(dgData);
  dgData->setModel(model_);
  dgData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Row height follows the grid's font plus 4 pixels.
  dgData->verticalHeader()->setDefaultSectionSize(dgData->fontMetrics().height() + 4);
  dgData->verticalHeader()->setVisible(false);
  right->addWidget(dgData, 1);
  row->addLayout(right, 1);

  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
}

DataTablePage::~DataTablePage() = default;

void DataTablePage::ShowQuantities(const QStringList& items) {
  // Replacing the items drops every tick, so earlier ticks never carry over to the new names.
  lData->clear();
  for (const QString& item : items) {
    auto* row = new QListWidgetItem(item, lData);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
  }
}

std::vector<int> DataTablePage::TickedItems() const {
  std::vector<int> ticked;
  for (int i = 0; i < lData->count(); ++i) {
    if (lData->item(i)->checkState() == Qt::Checked) ticked.push_back(i);
  }
  return ticked;
}

const DataTable& DataTablePage::Shown() const { return model_->Table(); }

void DataTablePage::Command5_Click() {
  // The picked date and time are taken as UTC.
  const QDateTime from(DatePicker->date(), TimePicker->time(), Qt::UTC);
  // Without an open database no read is attempted, and the notice names no file.
  if (!station_.Database) {
    station_.Dialogs.ShowMessage(DayReadFailureText(QString(), QStringLiteral("the daily database is not open")));
    return;
  }
  DayRecords read = ReadHourRecords(*station_.Database, from);
  // Only an Ok read reaches Paint; the other two statuses return with the shown table untouched.
  switch (read.Status) {
    case DayReadStatus::NoFile:
      station_.Services.AskQuestion(QStringLiteral("Нет данных за указаную дату и время!!!"));
      return;
    case DayReadStatus::Failed:
      station_.Dialogs.ShowMessage(DayReadFailureText(read.File, read.Error));
      return;
    case DayReadStatus::Ok:
      break;
  }
  Paint(DataTableOf(read.Records, TickedItems(), DataTableSettingsOf(station_.Settings)));
}

void DataTablePage::Paint(DataTable table) {
  model_->SetTable(std::move(table));
  // Columns are first fitted to their contents and then widened to at least 60 pixels for column 0
  // (the time) or 50 for the others. For example, a value column fitted at 38 becomes 50, and one
  // fitted at 72 stays 72.
  dgData->resizeColumnsToContents();
  for (int c = 0; c < model_->columnCount(); ++c) {
    dgData->setColumnWidth(c, std::max(dgData->columnWidth(c), c == 0 ? kTimeColumnWidth : kValueColumnWidth));
  }
  // When there are rows, the last one (the latest record) becomes current and is scrolled into
  // view; an empty table leaves the selection alone.
  if (model_->rowCount() > 0) {
    const QModelIndex last = model_->index(model_->rowCount() - 1, 0);
    dgData->setCurrentIndex(last);
    dgData->scrollTo(last);
  }
}

void DataTablePage::Command7_Click() {
  for (int i = 0; i < lData->count(); ++i) lData->item(i)->setCheckState(Qt::Checked);
}

void DataTablePage::Command8_Click() {
  for (int i = 0; i < lData->count(); ++i) lData->item(i)->setCheckState(Qt::Unchecked);
}

void DataTablePage::ShowCurrentHour() {
  // An invalid NowTime falls back to the clock's time.
  QDateTime now = station_.Times.NowTime;
  if (!now.isValid()) now = station_.Clock.Now();
  DatePicker->setDate(now.date());
  // Minutes are cut off to the whole hour: a time of 14:37 sets the picker to 14:00.
  TimePicker->setTime(QTime(now.time().hour(), 0));
  Command5_Click();
}

}  // namespace ostrel
