/*
 * Runs the archive viewer dialog and prints its work journal. OpenArchiveViewer points the
 * display's view at now, builds an fView, lays out the seconds grid before filling it, and blocks
 * in exec until the dialog closes. Each button passes its tab index to a model call
 * (StepArchiveView or ChooseArchiveViewDay). Apply then either shows the refusal notice or refills
 * that tab through Tab_Click. The journal tab keeps the lines it shows in journalLines_, and
 * GurPrint_Click prints exactly those through PrintWorkJournal while the hourglass is up.
 */
#include "controller/window/f_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/window/kalendar.h"
#include "controller/model/controller_dialogs.h"
#include "controller/model/controller_display.h"
#include "platform/palette.h"

namespace kestan {

namespace {

// Twips to pixels at the screen's 96 dots an inch, widened in proportion
// when the grid's font is wider than the 8-point font the widths were made
// for (a figure of 6 pixels).
int Pixels(int twips, double scale = 1.0) { return static_cast<int>(twips / 15.0 * scale + 0.5); }

// A bold italic 9-point Arial title whose text colour comes from a BGR value; its text is set
// later by FillSecondsGrid or ShowWorkJournal.
QLabel* TitleLabel(uint32_t bgr, QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font(QStringLiteral("Arial"), 9);
  font.setBold(true);
  font.setItalic(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, zv::ColourFromBgr(bgr));
  label->setPalette(palette);
  return label;
}

// The hourglass while a print runs.
class WaitCursor {
 public:
  // Pushed on construction and popped in the destructor, so the cursor comes back on every return
  // from the print, the early false ones included; copying is deleted so the pop happens only
  // once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The printer's pen: a position that moves down one line of the font
// printed, the text drawn on its baseline.
class PrintPen {
 public:
  PrintPen(QPainter& painter, QPrinter& printer) : painter_(painter), printer_(printer) {}
  // The metrics are measured against the printer, so ascent and line spacing are in the printer's
  // device pixels, the same units as the paint rectangle that PrintWorkJournal works in.
  void Font(double points, bool bold) {
    QFont font(QStringLiteral("Arial"), 10);
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_.setFont(font);
    metrics_ = QFontMetricsF(font, &printer_);
  }
  // Prints `text` at x and moves to the next line.
  void Line(double x, const QString& text) {
    // y_ is the top of the line, so the text goes at y_ plus the ascent; an empty text draws
    // nothing but still moves down one line, which is how the blank lines are made.
    if (!text.isEmpty()) painter_.drawText(QPointF(x, y_ + metrics_.ascent()), text);
    y_ += metrics_.lineSpacing();
  }
  void MoveTo(double y) { y_ = y; }

 private:
  QPainter& painter_;
  QPrinter& printer_;
  // Default-font metrics until the first Font call; PrintWorkJournal calls Font before any Line.
  QFontMetricsF metrics_{QFont()};
  double y_ = 0;
};

}  // namespace

// The heading is printed once, on the first sheet above page 1; each later page starts at the top
// of a new sheet. A failed begin, newPage or end returns false.
bool PrintWorkJournal(QPrinter& printer, const QStringList& viewLines) {
  const std::vector<JournalPrintPage> pages = LayoutWorkJournalPrint(viewLines);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The paint area in device pixels at the printer's resolution; the margin is a twelfth of its
  // width, and the heading starts a twenty-fifth of its height down.
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  const double margin = area.width() / 12;
  PrintPen pen(painter, printer);
  // The heading of the printout.
  pen.Font(12, false);
  pen.MoveTo(area.height() / 25);
  pen.Line(margin, QString::fromUtf16(kPrintHeading));
  pen.Font(14, true);
  // The subheading starts at the left edge of the paint area, not at the margin.
  pen.Line(0, PrintSubheading());
  pen.Line(0, {});
  for (const JournalPrintPage& page : pages) {
    if (page.Number > 1) {
      if (!printer.newPage()) return false;
      pen.MoveTo(0);
      // The clock and the line go on between pages.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    pen.Font(12, true);
    // The blank line before each page number is as tall as a line of the 12-point bold font.
    pen.Line(margin, {});
    pen.Font(10, false);
    pen.Line(margin, QStringLiteral("Стр ") + QString::number(page.Number));
    pen.Line(margin, {});
    for (const QString& line : page.Lines) pen.Line(margin, line);
  }
  return painter.end();
}

// The dialog lives on the stack: exec blocks until it is closed, and the dialog is destroyed on
// return.
void OpenArchiveViewer(ControllerDisplay& display, ControllerDialogs& dialogs, QWidget* parent) {
  OpenArchiveViewOnNow(display);
  fView viewer(display, dialogs, parent);
  // Layout comes before fill: FillSecondsGrid skips the columns that SetupSecondsGrid hid, so
  // filling first would make items in every column.
  viewer.SetupSecondsGrid();
  viewer.FillSecondsGrid();
  // Maximised: also where no window manager honours the request.
  if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    // The parent's screen is used, or the primary screen when there is no parent; with neither,
    // only the maximise request is made.
    viewer.setGeometry(screen->availableGeometry());
  }
  viewer.setWindowState(Qt::WindowMaximized);
  viewer.exec();
}

fView::fView(ControllerDisplay& display, ControllerDialogs& dialogs, QWidget* parent)
    : QDialog(parent), display_(display), dialogs_(dialogs) {
  setWindowTitle(QStringLiteral("База."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The two hooks' defaults: the calendar is shown with exec, and the printer is the system's
  // default printer at high resolution, or nullptr when the system has no default printer.
  ShowModal = [](QDialog& dialog) { dialog.exec(); };
  OpenPrinter = []() -> std::unique_ptr<QPrinter> {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  };

  Tab = new QTabWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Tab);
  const std::array<QString, 2> backTips{QStringLiteral("Вывод данных за предыдущий срок"),
                                        QStringLiteral("Вывод журнала за предыдущий срок")};
  const std::array<QString, 2> forwardTips{QStringLiteral("Вывод данных за следующий срок"),
                                           QStringLiteral("Вывод журнала за следующий срок")};
  std::array<QWidget*, 2> pages{};
  std::array<QVBoxLayout*, 2> pageLayouts{};
  // Both pages get the same bar of back, forward and calendar buttons; each lambda captures its
  // page index i, so a click tells the handler which tab it belongs to.
  for (int i = 0; i < 2; ++i) {
    pages[i] = new QWidget(Tab);
    pageLayouts[i] = new QVBoxLayout(pages[i]);
    auto* bar = new QHBoxLayout;
    ComChasMin[i] = new QPushButton(pages[i]);
    ComChasMin[i]->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ComChasMin[i]->setToolTip(backTips[i]);
    ComChasPlus[i] = new QPushButton(pages[i]);
    ComChasPlus[i]->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ComChasPlus[i]->setToolTip(forwardTips[i]);
    KalendarTab[i] = new QPushButton(QStringLiteral("Календарь"), pages[i]);
    bar->addWidget(ComChasMin[i]);
    bar->addWidget(ComChasPlus[i]);
    bar->addWidget(KalendarTab[i]);
    pageLayouts[i]->addLayout(bar);
    connect(ComChasMin[i], &QPushButton::clicked, this, [this, i] { ComChasMin_Click(i); });
    connect(ComChasPlus[i], &QPushButton::clicked, this, [this, i] { ComChasPlus_Click(i); });
    connect(KalendarTab[i], &QPushButton::clicked, this, [this, i] { KalendarTab_Click(i); });
  }
  Label1 = TitleLabel(0xC00000, pages[0]);
  // itemAt(0) is the button bar the loop added first to each page, so the title joins it after the
  // calendar button and, with stretch 1, takes the spare width.
  static_cast<QHBoxLayout*>(pageLayouts[0]->itemAt(0)->layout())->addWidget(Label1, 1);
  // One row and one column fewer than the model's counts: the model numbers cell rows and columns
  // from 1, and its column 0, the time, is shown as the vertical header.
  Grid = new QTableWidget(kSecondsGridRows - 1, kSecondsGridColumns - 1, pages[0]);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pageLayouts[0]->addWidget(Grid, 1);

  Label2 = TitleLabel(0xFF0000, pages[1]);
  auto* journalBar = static_cast<QHBoxLayout*>(pageLayouts[1]->itemAt(0)->layout());
  journalBar->addWidget(Label2, 1);
  GurPrint = new QPushButton(QStringLiteral("Печать"), pages[1]);
  journalBar->addWidget(GurPrint);
  connect(GurPrint, &QPushButton::clicked, this, [this] { GurPrint_Click(); });
  TextArx = new QPlainTextEdit(pages[1]);
  TextArx->setReadOnly(true);
  pageLayouts[1]->addWidget(TextArx, 1);

  Tab->addTab(pages[0], QStringLiteral("Таблицы 1час"));
  Tab->addTab(pages[1], QStringLiteral("Журнал"));
  // Switching tab refills the tab now shown, so the journal is first read when its tab is opened.
  connect(Tab, &QTabWidget::currentChanged, this, [this](int tab) { Tab_Click(tab); });
}

fView::~fView() = default;

void fView::Notice(const QString& text) { dialogs_.ShowMessage(text); }

// The scale is the grid font's width of '0' divided by the 6 pixels the twip widths were made for,
// never below 1. With a '0' 7.5 pixels wide the scale is 1.25, and a 900-twip column gets
// 900/15*1.25 = 75 pixels.
void fView::SetupSecondsGrid() {
  const std::vector<SecondsGridColumn> columns = SecondsGridColumns(display_.Settings.LeftCourse);
  const double scale = std::max(1.0, Grid->fontMetrics().horizontalAdvance(QLatin1Char('0')) / 6.0);
  QHeaderView* top = Grid->horizontalHeader();
  top->setDefaultAlignment(Qt::AlignCenter);
  top->setMinimumHeight(Pixels(500, scale));
  Grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Wide enough for either the time column's width or the text "00:00:00 ", whichever is larger.
  Grid->verticalHeader()->setFixedWidth(
      std::max(Pixels(columns[0].WidthTwips, scale), Grid->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00 "))));
  for (int column = 1; column < kSecondsGridColumns; ++column) {
    const SecondsGridColumn& c = columns[static_cast<std::size_t>(column)];
    QString heading = c.Heading;
    // A carriage return in a heading starts its second line.
    heading.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Grid->setHorizontalHeaderItem(column - 1, new QTableWidgetItem(heading));
    // A width of 0 hides the column; hidden columns keep their old width and get no items when
    // filled.
    Grid->setColumnHidden(column - 1, c.WidthTwips == 0);
    if (c.WidthTwips > 0) Grid->setColumnWidth(column - 1, Pixels(c.WidthTwips, scale));
  }
}

// Model row r fills grid row r-1 from Records[r-1], so the table must hold kSecondsGridRows - 1
// records; cells[0], the time, goes to the row header.
void fView::FillSecondsGrid() {
  const SecondsTable table = SecondsTableOf(display_);
  Label1->setText(table.Title);
  const QDateTime hour = display_.SecondsViewHour;
  QStringList times;
  // Repaints are held off while the cells change and the header labels are set.
  Grid->setUpdatesEnabled(false);
  for (int row = 1; row < kSecondsGridRows; ++row) {
    const auto cells = SecondsGridRow(hour, row, table.Records[static_cast<std::size_t>(row - 1)]);
    times << cells[0];
    for (int column = 1; column < kSecondsGridColumns; ++column) {
      if (Grid->isColumnHidden(column - 1)) continue;
      QTableWidgetItem* item = Grid->item(row - 1, column - 1);
      // Items are made on the first fill and reused on every later one, with only their text
      // replaced.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        Grid->setItem(row - 1, column - 1, item);
      }
      item->setText(cells[static_cast<std::size_t>(column)]);
    }
  }
  Grid->setVerticalHeaderLabels(times);
  Grid->setUpdatesEnabled(true);
  // The notice comes after the fill, over a grid that already shows the hour.
  if (!table.Notice.isEmpty()) Notice(table.Notice);
}

// journalLines_ follows what TextArx shows, so a print prints the lines on screen; it is emptied
// when the day is not shown.
void fView::ShowWorkJournal() {
  const JournalShowing showing = kestan::ShowWorkJournal(display_);
  // The missing-day notice comes before the title and text change; the failure notice comes after
  // them.
  if (!showing.MissingDayNotice.isEmpty()) Notice(showing.MissingDayNotice);
  Label2->setText(showing.Title);
  if (showing.Shown) {
    journalLines_ = showing.Lines;
    TextArx->setPlainText(showing.Lines.join(QLatin1Char('\n')));
  } else {
    journalLines_.clear();
    TextArx->clear();
  }
  if (!showing.Failure.isEmpty()) Notice(showing.Failure);
}

// A refused change leaves the view and the tab as they were. An accepted one refills the button's
// tab, which is the tab on screen, since each button lives on its own page.
void fView::Apply(const ViewChange& change, int index) {
  if (!change.Changed) {
    Notice(change.Notice);
  } else {
    Tab_Click(index);
  }
}

// Index 0 is ViewerTab::SecondsTable and 1 is the journal; false steps back, true steps forward.
void fView::ComChasMin_Click(int index) { Apply(StepArchiveView(display_, static_cast<ViewerTab>(index), false), index); }

void fView::ComChasPlus_Click(int index) { Apply(StepArchiveView(display_, static_cast<ViewerTab>(index), true), index); }

// The calendar is made once, as a child of the viewer, and opens on today's date from the
// display's clock, not on the day being viewed.
void fView::KalendarTab_Click(int index) {
  if (Kalendar == nullptr) Kalendar = new zv::Kalendar(this);
  const QDate today = display_.Clock.Now().date();
  Kalendar->SetVals(today.day(), today.month(), today.year());
  ShowModal(*Kalendar);
  int day = 0;
  int month = 0;
  int year = 0;
  // False from GetVals means no day was chosen; an impossible date such as 31 February is dropped
  // without a notice.
  if (!Kalendar->GetVals(day, month, year)) return;
  const QDate chosen(year, month, day);
  if (!chosen.isValid()) return;
  Apply(ChooseArchiveViewDay(display_, static_cast<ViewerTab>(index), chosen), index);
}

// Any tab other than the seconds table shows the journal.
void fView::Tab_Click(int tab) {
  if (tab == static_cast<int>(ViewerTab::SecondsTable)) {
    FillSecondsGrid();
  } else {
    ShowWorkJournal();
  }
}

void fView::GurPrint_Click() {
  // An empty OpenPrinter hook, no default printer, a printer that is not valid and a failed print
  // all end in the same print-failed notice.
  const std::unique_ptr<QPrinter> printer = OpenPrinter ? OpenPrinter() : nullptr;
  bool printed = false;
  if (printer != nullptr && printer->isValid()) {
    // The hourglass is up only while the print runs, and is gone before any notice appears.
    const WaitCursor hourglass;
    printed = PrintWorkJournal(*printer, journalLines_);
  }
  if (!printed) Notice(QString::fromUtf16(kPrintFailedNotice));
}

}  // namespace kestan
