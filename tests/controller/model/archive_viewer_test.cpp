// The archive viewer's data: the headings and their runway designators, the
// title, the current hour from memory up to ArchiveSlot, a past hour from
// its file (a missing one blank, a short one with the notice naming it),
// the steps and the calendar with their limits and notices (January back to
// December), the journal cut at every "." and its view file "111", the
// missing day's notice, and the print's pages and item lines.
#include "controller/model/archive_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/work_journal.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using kestan::ViewerTab;
using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

class Viewing {
 public:
  explicit Viewing(const QDateTime& start) : f(start), d(*f.display), journal(d) {
    f.WriteSettings(testing_support::kDemoControllerSettings);
    // The real work journal behind the display's hook.
    d.WriteJournal = [this](const QString& text) { journal.Write(d.JournalPath, text); };
    EXPECT_TRUE(kestan::StartController(d, f.notices).Running);
  }
  void TickTo(const QDateTime& t) {
    f.clock.SetTo(t);
    kestan::OnTimer1(d);
  }
  void FrameAt(const QDateTime& t) {
    TickTo(t);
    kestan::OnReceive(d, BracketedFrame(ControllerBody(zv::FormatTime(t, u"DD.MM.YYYY hh:mm:ss"))));
  }
  ControllerFixture f;
  kestan::ControllerDisplay& d;
  kestan::WorkJournal journal;
};

TEST(ArchiveViewer, HeadingsCarryTheRunwayDesignators) {
  struct Case {
    int left;
    const char* p;
    const char* q;
  };
  for (const Case c : {Case{360, " 36", " 18"}, Case{250, " 25", " 07"}, Case{180, " 18", " 36"}}) {
    EXPECT_EQ(kestan::LeftDesignator(c.left), Q(c.p)) << c.left;
    EXPECT_EQ(kestan::RightDesignator(c.left), Q(c.q)) << c.left;
  }
  const auto columns = kestan::SecondsGridColumns(360);
  ASSERT_EQ(columns.size(), 41u);
  EXPECT_EQ(columns[2].Heading, Q("ddd\r 36"));
  EXPECT_EQ(columns[9].Heading, Q("ddd\r 18"));
  EXPECT_EQ(columns[17].Heading, Q("МДВ\rсер"));
  EXPECT_EQ(columns[22].Heading, Q("Явления"));
  EXPECT_EQ(columns[22].WidthTwips, 2000);
  for (int hidden : {5, 7, 12, 14, 25}) EXPECT_EQ(columns[static_cast<std::size_t>(hidden)].WidthTwips, 0);
  EXPECT_EQ(kestan::SecondsTableTitle(zv::WallTime(2001, 11, 25, 12, 0, 0)),
            Q("Значение метеорологических велечин с 12час по 13час 25.11.2001"));
}

TEST(ArchiveViewer, CurrentHourFromMemoryUpToTheLastSlot) {
  Viewing v(zv::WallTime(2026, 12, 10, 13, 0, 0));
  for (int s = 0; s <= 80; ++s) v.FrameAt(zv::WallTime(2026, 12, 10, 13, 0, 0).addSecs(s * 15));
  v.TickTo(zv::WallTime(2026, 12, 10, 13, 20, 10));
  const kestan::SecondsTable table = kestan::SecondsTableOf(v.d);
  EXPECT_TRUE(table.CurrentHour);
  EXPECT_TRUE(table.Notice.isEmpty());
  EXPECT_EQ(table.Title, Q("Значение метеорологических велечин с 13час по 14час 10.12.2026"));
  for (int row = 1; row <= 240; ++row) {
    EXPECT_EQ(table.Records[static_cast<std::size_t>(row - 1)].IsBlank(), row > 81) << row;
  }
  const auto cells = kestan::SecondsGridRow(v.d.SecondsViewHour, 81, table.Records[80]);
  EXPECT_EQ(cells[0], QStringLiteral("13:20:00"));
  EXPECT_EQ(cells[1], QStringLiteral("125"));
  EXPECT_EQ(cells[2], QStringLiteral("140"));
  EXPECT_EQ(cells[5], QString());  // hidden
  EXPECT_EQ(cells[22], QStringLiteral("BR                "));
  EXPECT_EQ(cells[37], QStringLiteral("120"));
  EXPECT_EQ(kestan::SecondsGridRow(v.d.SecondsViewHour, 240, table.Records[239])[0], QStringLiteral("13:59:45"));
  EXPECT_EQ(kestan::SecondsGridRow(v.d.SecondsViewHour, 240, table.Records[239])[22], QString());
}

TEST(ArchiveViewer, PastHourFromItsFileAndAShortFileNamedInTheNotice) {
  Viewing v(zv::WallTime(2026, 12, 10, 12, 0, 0));
  v.FrameAt(zv::WallTime(2026, 12, 10, 12, 0, 15));
  v.FrameAt(zv::WallTime(2026, 12, 10, 12, 0, 45));
  v.TickTo(zv::WallTime(2026, 12, 10, 13, 0, 1));
  // The viewer still stands on 12 h, now a past hour.
  ASSERT_EQ(v.d.SecondsViewHour, zv::WallTime(2026, 12, 10, 12, 0, 0));
  kestan::SecondsTable table = kestan::SecondsTableOf(v.d);
  EXPECT_FALSE(table.CurrentHour);
  EXPECT_TRUE(table.Notice.isEmpty());
  // A slot without a frame is a blank row of the file.
  EXPECT_TRUE(table.Records[0].IsBlank());
  EXPECT_FALSE(table.Records[1].IsBlank());
  EXPECT_TRUE(table.Records[2].IsBlank());
  EXPECT_FALSE(table.Records[3].IsBlank());

  // Fault: a damaged file; the rows it lacks are blank, the notice names it.
  const QString file = v.d.Folders.FsPath(kestan::HourArchivePathFor(v.d, v.d.SecondsViewHour));
  ASSERT_TRUE(QFile::resize(file, 3 * 205 + 17));
  table = kestan::SecondsTableOf(v.d);
  EXPECT_FALSE(table.Records[1].IsBlank());
  EXPECT_TRUE(table.Records[3].IsBlank());
  EXPECT_TRUE(table.Notice.contains(QDir::toNativeSeparators(file))) << table.Notice.toStdString();
  EXPECT_TRUE(table.Notice.contains(Q("целых записей в нём 3 из 240")));

  // A past hour without a file: blank rows, no notice.
  ASSERT_TRUE(kestan::StepArchiveView(v.d, ViewerTab::SecondsTable, false).Changed);
  table = kestan::SecondsTableOf(v.d);
  EXPECT_TRUE(table.Notice.isEmpty());
  EXPECT_TRUE(table.Records[1].IsBlank());

  // A file that cannot be read (a folder in its place): the notice.
  ASSERT_TRUE(QDir().mkpath(v.d.Folders.FsPath(kestan::HourArchivePathFor(v.d, v.d.SecondsViewHour))));
  table = kestan::SecondsTableOf(v.d);
  EXPECT_TRUE(table.Notice.startsWith(Q("Не удалось открыть файл архива "))) << table.Notice.toStdString();
}

TEST(ArchiveViewer, StepsAndCalendarStayWithinTheCurrentAndPreviousMonth) {
  Viewing v(zv::WallTime(2026, 12, 10, 13, 20, 10));
  // Forward from the current hour: refused with the step's notice.
  kestan::ViewChange change = kestan::StepArchiveView(v.d, ViewerTab::SecondsTable, true);
  EXPECT_FALSE(change.Changed);
  EXPECT_EQ(change.Notice, Q("Вы хотите вывести данные за срок который ещё не наступил"));
  EXPECT_EQ(v.d.SecondsViewHour, zv::WallTime(2026, 12, 10, 13, 0, 0));
  // From 01:00 of 1 November to 00:00; from 00:00 refused.
  v.d.SecondsViewHour = zv::WallTime(2026, 11, 1, 1, 0, 0);
  EXPECT_TRUE(kestan::StepArchiveView(v.d, ViewerTab::SecondsTable, false).Changed);
  EXPECT_EQ(v.d.SecondsViewHour, zv::WallTime(2026, 11, 1, 0, 0, 0));
  change = kestan::StepArchiveView(v.d, ViewerTab::SecondsTable, false);
  EXPECT_FALSE(change.Changed);
  EXPECT_EQ(change.Notice, Q("Архив хранит данные только текущего и прошедшего месяца"));
  EXPECT_EQ(v.d.SecondsViewHour, zv::WallTime(2026, 11, 1, 0, 0, 0));

  // The calendar: today shows 00:00 to 01:00; a future day and one before
  // the previous month are refused with their notices.
  EXPECT_TRUE(kestan::ChooseArchiveViewDay(v.d, ViewerTab::SecondsTable, QDate(2026, 12, 10)).Changed);
  EXPECT_EQ(v.d.SecondsViewHour, zv::WallTime(2026, 12, 10, 0, 0, 0));
  change = kestan::ChooseArchiveViewDay(v.d, ViewerTab::Journal, QDate(2026, 12, 11));
  EXPECT_EQ(change.Notice, Q("Вы хотите вывести данные за срок, который еще не наступил"));
  change = kestan::ChooseArchiveViewDay(v.d, ViewerTab::Journal, QDate(2026, 10, 31));
  EXPECT_EQ(change.Notice, Q("Архив хранит данные только текущего и прошедшего месяца"));
  EXPECT_TRUE(kestan::ChooseArchiveViewDay(v.d, ViewerTab::Journal, QDate(2026, 11, 1)).Changed);
  EXPECT_EQ(v.d.JournalViewDay, QDate(2026, 11, 1));
}

TEST(ArchiveViewer, InJanuaryTheJournalStepsBackToTheFirstOfDecember) {
  Viewing v(zv::WallTime(2027, 1, 15, 9, 0, 0));
  int steps = 0;
  while (kestan::StepArchiveView(v.d, ViewerTab::Journal, false).Changed) ++steps;
  EXPECT_EQ(v.d.JournalViewDay, QDate(2026, 12, 1));
  EXPECT_EQ(steps, 45);
  EXPECT_TRUE(kestan::StepArchiveView(v.d, ViewerTab::Journal, true).Changed);
  EXPECT_EQ(v.d.JournalViewDay, QDate(2026, 12, 2));
}

TEST(ArchiveViewer, JournalCutAtEveryDotAndWrittenToTheViewFile) {
  Viewing v(zv::WallTime(2026, 12, 10, 23, 59, 59));
  v.TickTo(zv::WallTime(2026, 12, 11, 0, 0, 0));  // the day-change entry, without a final "."
  v.d.Journal(Q("10:00:00 Начали работу с системой."));
  v.d.JournalViewDay = QDate(2026, 12, 11);
  const kestan::JournalShowing shown = kestan::ShowWorkJournal(v.d);
  EXPECT_TRUE(shown.Shown);
  EXPECT_TRUE(shown.MissingDayNotice.isEmpty());
  EXPECT_TRUE(shown.Failure.isEmpty());
  EXPECT_EQ(shown.Title, Q("Журнал работы за 11.12.2026г."));
  EXPECT_EQ(shown.Lines, QStringList({Q("00:00:00 Начат новый суточный журнал."),
                                      Q(" Система продолжает работать10:00:00 Начали работу с системой.")}));
  QFile view(v.f.Path(QStringLiteral("111")));
  ASSERT_TRUE(view.open(QIODevice::ReadOnly));
  EXPECT_EQ(zv::FromCp1251(view.readAll()), shown.Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

  // Text after the last "." is not shown.
  EXPECT_EQ(kestan::WorkJournalLines(kestan::JournalEntryBytes(Q("a.b.c"))), QStringList({Q("a."), Q("b.")}));

  // A day without a journal: the notice, then today's journal.
  v.d.JournalViewDay = QDate(2026, 12, 3);
  const kestan::JournalShowing today = kestan::ShowWorkJournal(v.d);
  EXPECT_EQ(today.MissingDayNotice,
            Q("Нет журнала работы системы за указанную дату\rБудет выводиться журнал за текущие сутки"));
  EXPECT_EQ(v.d.JournalViewDay, QDate(2026, 12, 11));
  EXPECT_EQ(today.Title, Q("Журнал работы за 11.12.2026г."));
  EXPECT_EQ(today.Lines, shown.Lines);

  // A journal that cannot be read (a folder in its place): the notice.
  v.d.JournalViewDay = QDate(2026, 12, 9);
  ASSERT_TRUE(QDir().mkpath(v.d.Folders.FsPath(kestan::JournalPathFor(v.d, QDate(2026, 12, 9)))));
  const kestan::JournalShowing broken = kestan::ShowWorkJournal(v.d);
  EXPECT_FALSE(broken.Shown);
  EXPECT_TRUE(broken.Failure.startsWith(Q("Не удалось открыть файл "))) << broken.Failure.toStdString();
}

TEST(ArchiveViewer, PrintPagesAndItemLines) {
  // Items: cut at commas, leading blanks dropped.
  EXPECT_EQ(kestan::JournalPrintItems({Q("10:00:00 Потеряна cвязь c АРМ наблюдателя, отображаются.")}),
            QStringList({Q("10:00:00 Потеряна cвязь c АРМ наблюдателя"), Q("отображаются.")}));
  // 90 characters or more: broken at the last blank up to position 90.
  const QString longItem = QString(85, QLatin1Char('a')) + QStringLiteral(" bbbbbbbbbb");
  EXPECT_EQ(kestan::PrintedItemLines(longItem),
            QStringList({QString(85, QLatin1Char('a')) + QLatin1Char(' '), QString(15, QLatin1Char(' ')) + "bbbbbbbbbb"}));
  const QString noBlank(100, QLatin1Char('x'));
  EXPECT_EQ(kestan::PrintedItemLines(noBlank),
            QStringList({QString(90, QLatin1Char('x')), QString(15, QLatin1Char(' ')) + QString(10, QLatin1Char('x'))}));
  EXPECT_EQ(kestan::PrintedItemLines(QString(89, QLatin1Char('x'))).size(), 1);

  // 53 lines on page 1, 58 after.
  QStringList lines;
  for (int i = 0; i < 200; ++i) lines << QStringLiteral("%1.").arg(i);
  auto pages = kestan::LayoutWorkJournalPrint(lines);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].Lines.size(), 53);
  EXPECT_EQ(pages[1].Lines.size(), 58);
  EXPECT_EQ(pages[2].Lines.size(), 58);
  EXPECT_EQ(pages[3].Lines.size(), 200 - 53 - 58 - 58);
  EXPECT_EQ(pages[3].Number, 4);
  // A journal that fills a page exactly: one more page, its heading only.
  pages = kestan::LayoutWorkJournalPrint(lines.mid(0, 53));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[1].Lines.isEmpty());
  // An empty journal: page 1 with its heading.
  EXPECT_EQ(kestan::LayoutWorkJournalPrint({}).size(), 1u);
}

}  // namespace
