#pragma once
// fView "База.": the archive viewer of the controller's display, opened by
// Shift+1 over the tower screen and modal for the controller only (the
// clock, the line and the archive go on working behind it).
//
// Tab 0 "Таблицы 1час": the seconds table of one hour (Grid, 240 rows of
// quarter-minute slots under two-line headings) with its title Label1; tab
// 1 "Журнал": the work journal of one day (TextArx) with its title Label2
// and the print button GurPrint "Печать". On each tab ComChasMin and
// ComChasPlus step an hour or a day back and forward, KalendarTab picks a
// day in the calendar. What each shows comes from
// controller/model/archive_viewer.h; notices go to the controller's dialogs.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "controller/model/archive_viewer.h"

class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QPlainTextEdit;

namespace zv {
class Kalendar;
}

namespace kestan {

class ControllerDialogs;
class ControllerDisplay;

class fView : public QDialog {
  Q_OBJECT
 public:
  fView(ControllerDisplay& display, ControllerDialogs& dialogs, QWidget* parent = nullptr);
  ~fView() override;

  // SetupSecondsGrid: headings, widths and alignment for LeftCourse.
  void SetupSecondsGrid();
  // FillSecondsGrid: Label1 and the grid for SecondsViewHour.
  void FillSecondsGrid();
  // ShowWorkJournal: Label2 and TextArx for JournalViewDay.
  void ShowWorkJournal();

  // The handlers; `index` is the tab of the button (0 the table, 1 the
  // journal).
  void ComChasMin_Click(int index);
  void ComChasPlus_Click(int index);
  void KalendarTab_Click(int index);
  void Tab_Click(int tab);
  void GurPrint_Click();

  // How a modal window of the viewer is shown (the calendar): exec() unless
  // a test puts its own hook here.
  std::function<void(QDialog&)> ShowModal;
  // The printer of the journal print: the default printer, or nullptr when
  // the system has none; tests give a PDF printer.
  std::function<std::unique_ptr<QPrinter>()> OpenPrinter;

  QTabWidget* Tab = nullptr;
  std::array<QPushButton*, 2> ComChasMin{};
  std::array<QPushButton*, 2> ComChasPlus{};
  std::array<QPushButton*, 2> KalendarTab{};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QTableWidget* Grid = nullptr;
  QPlainTextEdit* TextArx = nullptr;
  QPushButton* GurPrint = nullptr;
  zv::Kalendar* Kalendar = nullptr;  // made at the first use

  // The lines the journal tab shows (what the print prints).
  const QStringList& JournalLines() const { return journalLines_; }

 private:
  void Notice(const QString& text);
  // A step or a calendar day on tab `index`: refused with its notice, or
  // the tab filled again.
  void Apply(const ViewChange& change, int index);
  ControllerDisplay& display_;
  ControllerDialogs& dialogs_;
  QStringList journalLines_;
};

// Shift+1: the viewer made on the current hour and day, its seconds table
// laid out and filled, and shown maximised and modal on tab 0 until it is
// closed.
void OpenArchiveViewer(ControllerDisplay& display, ControllerDialogs& dialogs, QWidget* parent);

// Prints the journal's view lines on `printer`: false when the printer
// fails at any step.
bool PrintWorkJournal(QPrinter& printer, const QStringList& viewLines);

}  // namespace kestan
