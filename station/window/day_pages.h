#pragma once
// The observer's day on the main window and on paper: the pages "Таблицы
// сут." (5, the hourly values table Grid1), "Таблицы 3час" (6, the period
// table Grid2) and "Журнал" (7, the journal view TextArx), their date
// navigation, and the three prints.
//
// What is shown and printed is computed in station/display (hourly_table,
// view_navigation, journal_view, print_layouts); this class builds the
// pages' controls (and owns them: no one else reaches them), runs the
// handlers and paints.
//
// - The hourly table is rebuilt when its page is brought to the front and
//   after each step of its navigation; the journal view also when a filter
//   is chosen. No timer refreshes either.
// - The navigation (index 0 hourly table, 1 journal, 2 period table) keeps
//   to the current and the previous month and to what has happened; a
//   refusal is a notice and changes nothing. The period table's steps move
//   MinuteTableTime only (its print shows the period).
// - Journal and view file: a file that cannot be opened is tried again on a
//   timer (FileRetry), then the observer is told which file it was.
// - Prints go to the default printer (OpenPrinter); none, or one that
//   fails at any step, gives the notice "Таблица на принтер не выведена." /
//   "Журнал на принтер не выведен." with "Возможно принтер не включен" (the
//   period table in the plain message box). The pointer is the hourglass
//   while a print runs and comes back in every case.
#include <QString>

#include <functional>
#include <memory>

#include "station/display/view_navigation.h"
#include "station/window/control_array.h"
#include "station/window/file_retry.h"

class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;

namespace zv {
class Kalendar;
}

namespace ostrel {

class DialogHost;
class FlexGrid;
class Station;

// The controls of the three pages.
struct DayPageControls {
  FlexGrid* Grid1 = nullptr;     // the hourly values table (page 5)
  FlexGrid* Grid2 = nullptr;     // the period table (page 6)
  QTextEdit* TextArx = nullptr;  // the journal view (page 7)
  QGroupBox* Frame11 = nullptr;  // the journal's filters Optgurn
  ControlArray<QRadioButton, 0, 2> Optgurn;
  // Date navigation by view: 0 page 5, 1 page 7, 2 page 6.
  ControlArray<QPushButton, 0, 2> KalendarTab, ComChasMin, ComChasPlus;
  QPushButton* Command1 = nullptr;  // "Печать" of page 5
  QPushButton* Command2 = nullptr;  // "Печать" of page 7
  QPushButton* Command3 = nullptr;  // "Печать" of page 6
  // The pages' titles LabZ(54) (page 5), LabZ(56) (page 7), LabZ(57) (page 6).
  ControlArray<QLabel, 54, 57> LabZ;
};

class DayPages {
 public:
  // The date picker opens modally over the host's window.
  DayPages(Station& station, const DialogHost& host);
  ~DayPages();
  DayPages(const DayPages&) = delete;
  DayPages& operator=(const DayPages&) = delete;

  // The pages, built with their controls, in the order of the tabs.
  QWidget* BuildHourlyPage();
  QWidget* BuildPeriodPage();
  QWidget* BuildJournalPage();
  void ConnectHandlers();

  // ---- Views ----
  // Title LabZ(54) and the 24 rows of Grid1 for HourlyViewTime.
  void ShowHourlyValues();
  // The journal view of JournalViewDate with the filter chosen.
  void ShowJournal();

  // ---- Event handlers (index: 0 hourly table, 1 journal, 2 period table) ----
  void ComChasMin_Click(int index);
  void ComChasPlus_Click(int index);
  void KalendarTab_Click(int index);
  void Optgurn_Click(int index);
  void Command1_Click();  // PrintGrid1
  void Command2_Click();  // the journal print
  void Command3_Click();  // PrintGrid2

  // ---- Hooks ----
  // The printer a print goes to, nullptr for none; the default printer
  // unless a test gives a PDF file or no printer.
  std::function<std::unique_ptr<QPrinter>()> OpenPrinter;
  FileRetry& JournalRetry() { return journalRetry_; }
  FileRetry& PrintRetry() { return printRetry_; }
  // The date picker, made at its first use and kept.
  zv::Kalendar& Kalendar();

 private:
  void Refresh(DatedView view);
  void Navigate(DatedView view, const NavigationStep& step);
  void LoadJournalView(const QStringList& lines);
  void PrintJournal(const QStringList& lines);

  Station& station_;
  const DialogHost& host_;
  DayPageControls controls_;
  FileRetry journalRetry_;
  FileRetry printRetry_;
  std::unique_ptr<zv::Kalendar> kalendar_;
};

}  // namespace ostrel
