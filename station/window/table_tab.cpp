/*
 * Lays out the table page: the day database's DataTablePage takes the spare width, with the MinMDV
 * box and its button stacked at the right. Paint passes the quantity list to the table only when
 * it differs from the last list painted. Command9 stores MinMorFromText of the box's text as the
 * operator's MinMor.
 */
#include "station/window/table_tab.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "station/model/core_commands.h"
#include "station/model/station.h"
#include "station/window/data_table_page.h"

namespace ostrel {

TableTab::TableTab(Station& station, QWidget* parent) : QWidget(parent), station_(station) {
  auto* row = new QHBoxLayout(this);
  table_ = new DataTablePage(station, this);
  row->addWidget(table_, 1);
  auto* limit = new QVBoxLayout;
  Text1 = new QLineEdit(QStringLiteral("250"), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command9 = new QPushButton(QStringLiteral("Установить MinMDV"), this);
  Command9->setObjectName(QStringLiteral("Command9"));
  limit->addWidget(Text1);
  limit->addWidget(Command9);
  limit->addStretch(1);
  row->addLayout(limit);
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
}

void TableTab::Paint(const QStringList& items) {
  // An equal list, an empty one included, repaints nothing.
  if (items == painted_) return;
  painted_ = items;
  table_->ShowQuantities(items);
}

// Only the click takes effect; typing in the box alone changes nothing, and the box starts at
// "250".
void TableTab::Command9_Click() { station_.Settings.MinMor = MinMorFromText(Text1->text()); }

}  // namespace ostrel
