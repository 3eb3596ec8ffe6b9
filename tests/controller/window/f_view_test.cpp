// The archive viewer window "База.": the seconds grid laid out and filled
// (headings, hidden columns, rows up to the last slot), the steps and their
// notice, the calendar on both tabs, the journal tab with its title, and
// the journal print: to a PDF file, and the notice without a printer.
#include "controller/window/f_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QPlainTextEdit>

#include "common/window/kalendar.h"
#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/work_journal.h"
#include "platform/numtext.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

// Every test starts from the same display: started with the demo settings at 13:00:00 on 10
// December 2026, five frames received, and the viewer opened with its seconds grid laid out and
// filled.
class ViewerWindow : public ::testing::Test {
 protected:
  // The members are built in the order they are declared: f makes the display, d binds to it and
  // journal writes for d. Moving f below them would leave d and journal bound to nothing.
  ViewerWindow() : f(zv::WallTime(2026, 12, 10, 13, 0, 0)), d(*f.display), journal(d) {
    f.WriteSettings(testing_support::kDemoControllerSettings);
    // The display's journal entries go through this WorkJournal into the journal file, so the
    // journal tab later reads what the start wrote there.
    d.WriteJournal = [this](const QString& text) { journal.Write(d.JournalPath, text); };
    EXPECT_TRUE(kestan::StartController(d, f.notices).Running);
    // There are five slots, at 0, 15, 30, 45 and 60 s past 13:00. Each tick comes before the frame
    // of the same second, so the grid holds rows 1 to 5 and row 6 stays empty.
    for (int s = 0; s <= 4; ++s) {
      const QDateTime t = zv::WallTime(2026, 12, 10, 13, 0, 0).addSecs(s * 15);
      f.clock.SetTo(t);
      kestan::OnTimer1(d);
      kestan::OnReceive(d, BracketedFrame(ControllerBody(zv::FormatTime(t, u"DD.MM.YYYY hh:mm:ss"))));
    }
    viewer = std::make_unique<kestan::fView>(d, f.notices);
    viewer->SetupSecondsGrid();
    viewer->FillSecondsGrid();
  }
  ~ViewerWindow() override { d.Commer.Close(); }

  // Tests give rows and columns from 1, and the grid counts from 0. A cell without an item reads
  // as an empty string, so an unfilled slot compares equal to QString().
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = viewer->Grid->item(row - 1, column - 1);
    return item == nullptr ? QString() : item->text();
  }
  // Each page object is counted once. The \b keeps "/Pages" out of the count, and Latin-1 keeps
  // every byte of the file as one character. An unreadable file gives -1, so a print that wrote
  // nothing cannot pass as three pages.
  static int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
  }

  ControllerFixture f;
  kestan::ControllerDisplay& d;
  kestan::WorkJournal journal;
  std::unique_ptr<kestan::fView> viewer;
};

TEST_F(ViewerWindow, SecondsGridLaidOutAndFilledUpToTheLastSlot) {
  EXPECT_EQ(viewer->windowTitle(), Q("База."));
  EXPECT_EQ(viewer->Tab->tabText(0), Q("Таблицы 1час"));
  EXPECT_EQ(viewer->Tab->tabText(1), Q("Журнал"));
  // The hour has one row for each 15 s slot: 3600 / 15 = 240, so the last heading is 13:59:45.
  EXPECT_EQ(viewer->Grid->rowCount(), 240);
  EXPECT_EQ(viewer->Grid->columnCount(), 40);
  EXPECT_EQ(viewer->Grid->horizontalHeaderItem(1)->text(), Q("ddd\n 13"));  // LeftCourse 125
  EXPECT_EQ(viewer->Grid->horizontalHeaderItem(8)->text(), Q("ddd\n 31"));
  // The hidden columns are given counting from 1, like Cell, and turned into the grid's 0-based
  // index.
  for (int hidden : {5, 7, 12, 14, 25}) EXPECT_TRUE(viewer->Grid->isColumnHidden(hidden - 1)) << hidden;
  EXPECT_FALSE(viewer->Grid->isColumnHidden(0));
  EXPECT_EQ(viewer->Label1->text(), Q("Значение метеорологических велечин с 13час по 14час 10.12.2026"));
  EXPECT_EQ(viewer->Grid->verticalHeaderItem(0)->text(), QStringLiteral("13:00:00"));
  EXPECT_EQ(viewer->Grid->verticalHeaderItem(239)->text(), QStringLiteral("13:59:45"));
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(Cell(row, 2), QStringLiteral("140")) << row;
  EXPECT_EQ(Cell(6, 2), QString());
  EXPECT_EQ(Cell(5, 16), QStringLiteral("2500  "));
  EXPECT_TRUE(f.notices.texts.isEmpty());
}

TEST_F(ViewerWindow, StepsCalendarAndJournalTab) {
  // A step past the current hour is refused with the notice. The step back then lands on 12:00, an
  // hour without frames.
  viewer->ComChasPlus_Click(0);
  EXPECT_EQ(f.notices.texts, QStringList({Q("Вы хотите вывести данные за срок который ещё не наступил")}));
  viewer->ComChasMin_Click(0);
  EXPECT_EQ(viewer->Label1->text(), Q("Значение метеорологических велечин с 12час по 13час 10.12.2026"));
  EXPECT_EQ(Cell(2, 2), QString());

  // The calendar on tab 0: today, confirmed: the hour from 00:00.
  viewer->ShowModal = [](QDialog& dialog) { static_cast<zv::Kalendar&>(dialog).OkBut_Click(); };
  // ShowModal is replaced, so the calendar confirms at once without an event loop. Confirming
  // today takes the hour to 00:00.
  viewer->KalendarTab_Click(0);
  EXPECT_EQ(d.SecondsViewHour, zv::WallTime(2026, 12, 10, 0, 0, 0));
  EXPECT_EQ(viewer->Label1->text(), Q("Значение метеорологических велечин с 00час по 01час 10.12.2026"));
  // Cancelled: nothing changes.
  viewer->ShowModal = [](QDialog& dialog) { static_cast<zv::Kalendar&>(dialog).CancBut_Click(); };
  // The step first moves the hour to 01:00. The cancelled calendar must leave it there.
  viewer->ComChasPlus_Click(0);
  viewer->KalendarTab_Click(0);
  EXPECT_EQ(d.SecondsViewHour, zv::WallTime(2026, 12, 10, 1, 0, 0));

  // The journal tab fills when chosen.
  f.notices.texts.clear();
  // Choosing tab 1 is what fills the journal text and its day title.
  viewer->Tab->setCurrentIndex(1);
  EXPECT_EQ(viewer->Label2->text(), Q("Журнал работы за 10.12.2026г."));
  EXPECT_TRUE(viewer->TextArx->toPlainText().startsWith(Q("13:00:00 Начали работу с системой.\n13:00:00 Установлена")))
      << viewer->TextArx->toPlainText().toStdString();
  EXPECT_FALSE(viewer->GurPrint->isHidden());
  // 9 December has no journal file, so the step back gives the notice and the tab stays on the
  // 10th.
  viewer->ComChasMin_Click(1);  // 9 December has no journal
  EXPECT_EQ(f.notices.texts,
            QStringList({Q("Нет журнала работы системы за указанную дату\rБудет выводиться журнал за текущие сутки")}));
  EXPECT_EQ(viewer->Label2->text(), Q("Журнал работы за 10.12.2026г."));
}

// Mended: the viewer opened on the hour and the day it was left on (at the
// first opening, those of the start), not on the current ones.
TEST_F(ViewerWindow, OpensOnTheCurrentHourAndDay) {
  viewer->ComChasMin_Click(0);
  viewer->ComChasMin_Click(1);
  EXPECT_EQ(d.SecondsViewHour, zv::WallTime(2026, 12, 10, 12, 0, 0));
  // The next day's tick reaches the display through OnTimer1 before the viewer opens again.
  f.clock.SetTo(zv::WallTime(2026, 12, 11, 9, 20, 5));
  kestan::OnTimer1(d);
  QString title;
  // OpenArchiveViewer runs the viewer modally and returns only when it closes. The zero-delay shot
  // runs inside that modal loop, reads the title and closes the window, so the call below can
  // return.
  QTimer::singleShot(0, [&title] {
    auto* open = qobject_cast<kestan::fView*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    title = open->Label1->text();
    open->close();
  });
  kestan::OpenArchiveViewer(d, f.notices, nullptr);
  EXPECT_EQ(title, Q("Значение метеорологических велечин с 09час по 10час 11.12.2026"));
  // The hour is the tick's 09:20:05 taken down to 09:00, and the day is the tick's day.
  EXPECT_EQ(d.SecondsViewHour, zv::WallTime(2026, 12, 11, 9, 0, 0));
  EXPECT_EQ(d.JournalViewDay, QDate(2026, 12, 11));
}

TEST_F(ViewerWindow, JournalPrintsToPdfAndTellsWhenThereIsNoPrinter) {
  // 120 items (the start, the link's two halves at its comma, 117 more):
  // 53 lines on page 1, 58 on page 2, 9 on page 3.
  for (int i = 0; i < 117; ++i) d.Journal(QStringLiteral("13:01:%1 Запись номер %2.").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i));
  viewer->ShowWorkJournal();
  ASSERT_EQ(viewer->JournalLines().size(), 119);
  const QString pdf = f.Path(QStringLiteral("journal.pdf"));
  // The printer writes into a PDF file, so the print runs with no printer attached.
  viewer->OpenPrinter = [pdf] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
  };
  viewer->GurPrint_Click();
  EXPECT_TRUE(f.notices.texts.isEmpty());
  EXPECT_EQ(PdfPages(pdf), 3);

  // An empty pointer is what OpenPrinter gives when no printer opens. The print then only gives
  // the notice.
  viewer->OpenPrinter = [] { return std::unique_ptr<QPrinter>(); };
  viewer->GurPrint_Click();
  EXPECT_EQ(f.notices.texts, QStringList({Q("Журнал на принтер не выведен.\rВозможно принтер не включен")}));
}

}  // namespace
