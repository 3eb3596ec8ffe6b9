/*
 * Builds the three day pages and runs their handlers. The Build functions create the controls into
 * controls_, and ConnectHandlers reaches every control of all three, so it must run after them.
 * Views take their contents from the station/display functions and paint them. Every navigation
 * goes through Navigate, which stores an accepted step in that view's time in station_.Times and
 * refreshes the view. The journal read and the journal print each run through their own FileRetry,
 * whose second callback gives the file notice. Prints read the grid cells back from the screen,
 * lay them out for the printer from OpenPrinter and paint them.
 */
#include "station/window/day_pages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/window/kalendar.h"
#include "station/display/hourly_table.h"
#include "station/display/journal_view.h"
#include "station/display/print_layouts.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/window/flex_grid.h"
#include "station/window/dialog_host.h"
#include "station/window/print_painter.h"

namespace ostrel {

namespace {

// Object names of indexed controls: ("ComChasMin", 2) gives "ComChasMin_2".
QString PageControlName(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// The printer hint goes on a line of its own, after the first text.
QString NotPrinted(const QString& what) { return what + LineBreak + QStringLiteral("Возможно принтер не включен"); }

const QString kTableNotPrinted = QStringLiteral("Таблица на принтер не выведена.");
const QString kJournalNotPrinted = QStringLiteral("Журнал на принтер не выведен.");

// Grid column widths on the screen, in characters.
constexpr int kGrid1Chars[kHourlyColumns] = {7, 4, 4, 5, 5, 6, 4, 14, 7, 5, 6, 6, 6, 4, 7, 6, 5};

}  // namespace

// OpenPrinter starts as DefaultPrinter; a test may replace it before any print.
DayPages::DayPages(Station& station, const DialogHost& host)
    : OpenPrinter(DefaultPrinter), station_(station), host_(host) {}

DayPages::~DayPages() = default;

// ---- Pages ----

namespace {

// The row of a dated page: its title, then the date picker, the two steps
// and the print button.
QHBoxLayout* NavigationRow(DayPageControls& form, int index, QLabel* title, QPushButton* print, QWidget* page) {
  auto* row = new QHBoxLayout;
  // The title and the print button are made without a parent and are given the page here.
  title->setParent(page);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  // The title takes all the stretch, so the four buttons keep their own width at the right.
  row->addWidget(title, 1);
  // Only index 1 is the journal; views 0 and 2 both get the table tooltips.
  const bool journal = index == 1;
  form.KalendarTab(index) = new QPushButton(QStringLiteral("Календарь"), page);
  form.KalendarTab(index)->setObjectName(PageControlName("KalendarTab", index));
  form.ComChasMin(index) = new QPushButton(page);
  form.ComChasMin(index)->setObjectName(PageControlName("ComChasMin", index));
  form.ComChasMin(index)->setIcon(page->style()->standardIcon(QStyle::SP_ArrowLeft));
  form.ComChasMin(index)->setToolTip(journal ? QStringLiteral("Вывод журнала за предыдущий срок")
                                             : QStringLiteral("Вывод таблицы за предыдущий срок"));
  form.ComChasPlus(index) = new QPushButton(page);
  form.ComChasPlus(index)->setObjectName(PageControlName("ComChasPlus", index));
  form.ComChasPlus(index)->setIcon(page->style()->standardIcon(QStyle::SP_ArrowRight));
  form.ComChasPlus(index)->setToolTip(journal ? QStringLiteral("Вывод журнала за следующий срок")
                                              : QStringLiteral("Вывод таблицы за следующий срок"));
  print->setParent(page);
  row->addWidget(form.KalendarTab(index));
  row->addWidget(form.ComChasMin(index));
  row->addWidget(form.ComChasPlus(index));
  row->addWidget(print);
  return row;
}

QPushButton* PrintButton(const char* name) {
  auto* b = new QPushButton(QStringLiteral("Печать"));
  b->setObjectName(QLatin1String(name));
  return b;
}

QLabel* TitleLabel(int index) {
  auto* l = new QLabel;
  l->setObjectName(PageControlName("LabZ", index));
  return l;
}

// A dated page: the navigation row of view `view` with the title LabZ(title)
// and the print button, over the page's body.
struct DatedPage {
  QWidget* Page;
  QVBoxLayout* Column;
};

// The `print` out-parameter lets each caller store its button straight into its CommandN field.
DatedPage NewDatedPage(DayPageControls& form, int view, int title, QPushButton*& print, const char* printName) {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  form.LabZ(title) = TitleLabel(title);
  print = PrintButton(printName);
  col->addLayout(NavigationRow(form, view, form.LabZ(title), print, page));
  return {page, col};
}

FlexGrid* NewGrid(const DatedPage& page, const char* name, int rows, int columns) {
  // The grid takes the page's spare height below the navigation row.
  auto* grid = new FlexGrid(rows, columns, page.Page);
  grid->setObjectName(QLatin1String(name));
  page.Column->addWidget(grid, 1);
  return grid;
}

}  // namespace

QWidget* DayPages::BuildHourlyPage() {
  // View 0 with title LabZ(54): the hourly table's navigation.
  const DatedPage page = NewDatedPage(controls_, 0, 54, controls_.Command1, "Command1");
  controls_.Grid1 = NewGrid(page, "Grid1", kHourlyRows, kHourlyColumns);
  for (int c = 0; c < kHourlyColumns; ++c) controls_.Grid1->SetColumnChars(c, kGrid1Chars[c]);
  return page.Page;
}

QWidget* DayPages::BuildPeriodPage() {
  // View 2 with title LabZ(57): these steps move the period table's time, which only its print
  // uses.
  const DatedPage page = NewDatedPage(controls_, 2, 57, controls_.Command3, "Command3");
  controls_.Grid2 = NewGrid(page, "Grid2", kPeriodRows, kPeriodColumns);
  for (int c = 0; c < kPeriodColumns; ++c) controls_.Grid2->SetColumnChars(c, 6);
  return page.Page;
}

QWidget* DayPages::BuildJournalPage() {
  const DatedPage dated = NewDatedPage(controls_, 1, 56, controls_.Command2, "Command2");
  QWidget* page = dated.Page;
  auto* body = new QHBoxLayout;
  controls_.Frame11 = new QGroupBox(page);
  controls_.Frame11->setObjectName(QStringLiteral("Frame11"));
  auto* options = new QVBoxLayout(controls_.Frame11);
  const QString captions[] = {QStringLiteral("Все записи"), QStringLiteral("Только телеграммы"),
                              QStringLiteral("Сообщения о неисправностях")};
  // The filters in order All, Telegrams, Faults; ShowJournal reads them in the same order.
  for (int i = 0; i <= 2; ++i) {
    controls_.Optgurn(i) = new QRadioButton(captions[i], controls_.Frame11);
    controls_.Optgurn(i)->setObjectName(PageControlName("Optgurn", i));
    options->addWidget(controls_.Optgurn(i));
  }
  // Filter 0 starts checked, so a filter is chosen from the start.
  controls_.Optgurn(0)->setChecked(true);
  options->addStretch(1);
  body->addWidget(controls_.Frame11);
  controls_.TextArx = new QTextEdit(page);
  controls_.TextArx->setObjectName(QStringLiteral("TextArx"));
  controls_.TextArx->setReadOnly(true);
  // No wrapping, so each journal line stays on one screen line.
  controls_.TextArx->setLineWrapMode(QTextEdit::NoWrap);
  body->addWidget(controls_.TextArx, 1);
  dated.Column->addLayout(body, 1);
  return page;
}

void DayPages::ConnectHandlers() {
  // Each connection uses its control as the context, so it ends when that control is deleted.
  // Indices 0..2 of all four arrays must already exist.
  for (int i = 0; i <= 2; ++i) {
    QObject::connect(controls_.ComChasMin(i), &QPushButton::clicked, controls_.ComChasMin(i), [this, i] { ComChasMin_Click(i); });
    QObject::connect(controls_.ComChasPlus(i), &QPushButton::clicked, controls_.ComChasPlus(i), [this, i] { ComChasPlus_Click(i); });
    QObject::connect(controls_.KalendarTab(i), &QPushButton::clicked, controls_.KalendarTab(i), [this, i] { KalendarTab_Click(i); });
    QObject::connect(controls_.Optgurn(i), &QRadioButton::clicked, controls_.Optgurn(i), [this, i] { Optgurn_Click(i); });
  }
  QObject::connect(controls_.Command1, &QPushButton::clicked, controls_.Command1, [this] { Command1_Click(); });
  QObject::connect(controls_.Command2, &QPushButton::clicked, controls_.Command2, [this] { Command2_Click(); });
  QObject::connect(controls_.Command3, &QPushButton::clicked, controls_.Command3, [this] { Command3_Click(); });
}

// ---- Views ----

void DayPages::ShowHourlyValues() {
  const HourlyTable table = HourlyValues(HourlyTableInputOf(station_));
  controls_.LabZ(54)->setText(table.Title);
  // Row 0 of Grid1 is not written here; rows 1 up to kHourlyRows - 1 take the table's cells.
  for (int r = 1; r < kHourlyRows; ++r) {
    for (int c = 0; c < kHourlyColumns; ++c) {
      controls_.Grid1->SetTextMatrix(r, c, table.Cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    }
  }
}

void DayPages::ShowJournal() {
  // Any pending retry of an earlier read is cancelled first, so it cannot load its lines over the
  // new view.
  journalRetry_.Cancel();
  QFont font(QStringLiteral("Arial"), 9);
  font.setBold(true);
  controls_.TextArx->setFont(font);
  const QString journalPath = JournalViewPathOf(station_);
  // The checked filter decides the read; when neither 0 nor 1 is checked, Faults is used.
  const JournalFilter filter = controls_.Optgurn(0)->isChecked()   ? JournalFilter::All
                               : controls_.Optgurn(1)->isChecked() ? JournalFilter::Telegrams
                                                               : JournalFilter::Faults;
  controls_.LabZ(56)->setText(JournalTitle(filter, station_.Times.JournalViewDate));
  // The box is cleared before the read, so a read that keeps failing leaves it empty.
  controls_.TextArx->clear();
  const QString journalFs = station_.Folders.FsPath(journalPath);
  const QString viewFs = station_.Folders.FsPath(JournalViewFilePath(station_));
  // The name of the failing file is shared between the read callback, which sets it, and the
  // notice callback, which shows it.
  auto failed = std::make_shared<QString>();
  journalRetry_.Run(
      [this, journalFs, viewFs, filter, failed] {
        // A failed read records which file failed and returns false, which leaves the next try to
        // FileRetry.
        const JournalViewRead read = ReadJournalView(journalFs, viewFs, filter, station_.Files.Write);
        if (!read.Ok) {
          *failed = read.FailedFile;
          return false;
        }
        LoadJournalView(read.Lines);
        return true;
      },
      [this, failed] { station_.Dialogs.ShowMessage(FileNotOpenedNotice(*failed, QStringLiteral("Журнал не выведен"))); });
}

void DayPages::LoadJournalView(const QStringList& lines) {
  controls_.TextArx->setPlainText(lines.join(QLatin1Char('\n')));
  // The caret before the first comma, else at the end; the box shows it.
  const QString text = controls_.TextArx->toPlainText();
  // For example, text starting "12:00,..." puts the caret at position 5; text without a comma puts
  // it at the end.
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  QTextCursor cursor = controls_.TextArx->textCursor();
  cursor.setPosition(static_cast<int>(comma >= 0 ? comma : text.size()));
  controls_.TextArx->setTextCursor(cursor);
  controls_.TextArx->ensureCursorVisible();
}

// ---- Navigation ----

void DayPages::Refresh(DatedView view) {
  switch (view) {
    case DatedView::Hourly: ShowHourlyValues(); break;
    case DatedView::Journal: ShowJournal(); break;
    case DatedView::Period: break;  // nothing shows the period; its print uses it
  }
}

void DayPages::Navigate(DatedView view, const NavigationStep& step) {
  // A refused step only shows its refusal; the view's time and its page stay unchanged.
  if (!step.Accepted) {
    station_.Dialogs.ShowMessage(step.Refusal);
    return;
  }
  // ViewTime gives that view's time inside Times, so the assignment moves only this view.
  ViewTime(station_.Times, view) = step.Value;
  Refresh(view);
}

void DayPages::ComChasMin_Click(int index) {
  // Indices outside 0..2 are ignored because they match no DatedView.
  if (index < 0 || index > 2) return;
  const auto view = static_cast<DatedView>(index);
  // A step back is bounded by the clock's time, while a step forward is bounded by the main
  // cycle's NowTime.
  Navigate(view, StepBack(view, ViewTime(station_.Times, view), station_.Clock.Now()));
}

void DayPages::ComChasPlus_Click(int index) {
  if (index < 0 || index > 2) return;
  const auto view = static_cast<DatedView>(index);
  Navigate(view, StepForward(view, ViewTime(station_.Times, view), station_.Times.NowTime));
}

zv::Kalendar& DayPages::Kalendar() {
  // Built on first use with the host's window and kept in kalendar_ for later clicks.
  if (!kalendar_) kalendar_ = std::make_unique<zv::Kalendar>(host_.Window());
  return *kalendar_;
}

void DayPages::KalendarTab_Click(int index) {
  if (index < 0 || index > 2) return;
  const QDate today = station_.Clock.Now().date();
  zv::Kalendar& picker = Kalendar();
  // The picker opens on the clock's date of today, not on the view's current date.
  picker.SetVals(today.day(), today.month(), today.year());
  host_.ShowModal(picker);
  int d = 0;
  int m = 0;
  int y = 0;
  // When GetVals gives false, no day was taken and nothing changes.
  if (!picker.GetVals(d, m, y)) return;
  // The chosen day is checked against both the clock's time and NowTime before Navigate applies
  // it.
  Navigate(static_cast<DatedView>(index), ChosenDay(QDate(y, m, d), station_.Clock.Now(), station_.Times.NowTime));
}

// The index is not needed: ShowJournal reads whichever button is checked.
void DayPages::Optgurn_Click(int /*index*/) { ShowJournal(); }

// ---- Prints ----

void DayPages::Command1_Click() {
  WaitCursor hourglass;
  // An empty OpenPrinter counts as no printer.
  const std::unique_ptr<QPrinter> printer = OpenPrinter ? OpenPrinter() : nullptr;
  HourlyCells cells;
  // The print takes the cells exactly as the grid shows them, row 0 included, rather than
  // computing them again.
  for (int r = 0; r < kHourlyRows; ++r) {
    for (int c = 0; c < kHourlyColumns; ++c) {
      cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = controls_.Grid1->TextMatrix(r, c);
    }
  }
  // With no printer, the && skips painting; a failed PaintDocument gives the same notice.
  const bool printed =
      printer != nullptr &&
      PaintDocument(*printer, LayoutHourlyTablePrint(cells, controls_.LabZ(54)->text(), PrintableArea(*printer),
                                                     PrinterTextWidth(*printer)));
  if (!printed) station_.Dialogs.ShowMessage(NotPrinted(kTableNotPrinted));
}

void DayPages::Command3_Click() {
  WaitCursor hourglass;
  const std::unique_ptr<QPrinter> printer = OpenPrinter ? OpenPrinter() : nullptr;
  bool printed = false;
  if (printer != nullptr) {
    // The period print is portrait, and its layout gets only the text width, with no printable
    // area, along with MinuteTableTime and the runway course.
    printer->setPageOrientation(QPageLayout::Portrait);
    PeriodCells cells(kPeriodRows, std::vector<QString>(kPeriodColumns));
    for (int r = 0; r < kPeriodRows; ++r) {
      for (int c = 0; c < kPeriodColumns; ++c) {
        cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = controls_.Grid2->TextMatrix(r, c);
      }
    }
    printed = PaintDocument(*printer, LayoutPeriodTablePrint(cells, station_.Times.MinuteTableTime,
                                                             station_.Settings.RunwayCourse, PrinterTextWidth(*printer)));
  }
  // This failure uses ShowMessageBox, unlike the other two prints, which use ShowMessage.
  if (!printed) station_.Dialogs.ShowMessageBox(NotPrinted(kTableNotPrinted));
}

void DayPages::Command2_Click() {
  // The print reads only the view file, on the same path ShowJournal's read uses.
  const QString viewFs = station_.Folders.FsPath(JournalViewFilePath(station_));
  printRetry_.Run(
      [this, viewFs] {
        const std::optional<QStringList> lines = ReadJournalViewFile(viewFs);
        if (!lines) return false;
        // PrintJournal runs inside the retry callback; its own print failure still returns true,
        // so no file notice follows it.
        PrintJournal(*lines);
        return true;
      },
      [this, viewFs] { station_.Dialogs.ShowMessage(FileNotOpenedNotice(viewFs, kJournalNotPrinted)); });
}

void DayPages::PrintJournal(const QStringList& lines) {
  WaitCursor hourglass;
  const std::unique_ptr<QPrinter> printer = OpenPrinter ? OpenPrinter() : nullptr;
  // Between pages the main cycle goes on; the observer's input waits.
  const auto yield = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  const bool printed =
      printer != nullptr &&
      PaintDocument(*printer,
                    LayoutJournalPrint(lines, controls_.LabZ(56)->text(), PrintableArea(*printer), PrinterTextWidth(*printer)),
                    yield);
  if (!printed) station_.Dialogs.ShowMessage(NotPrinted(kJournalNotPrinted));
}

}  // namespace ostrel
