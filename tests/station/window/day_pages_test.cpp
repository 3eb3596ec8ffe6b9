// The pages "Таблицы сут.", "Таблицы 3час" and "Журнал" of the main window:
// the tab refresh, the date navigation, the journal view and the prints (to
// PDF files, or to no printer).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include "common/window/kalendar.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "station/display/journal_view.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_journal.h"
#include "station/window/day_pages.h"
#include "station/window/flex_grid.h"
#include "station/window/print_painter.h"
#include "tests/station/window/form1_window.h"

namespace {

using testing_support::RecordingDialogs;

// Lines in these messages are separated by \r. The no-printer test compares the whole text.
const QString kTableNotPrinted = QStringLiteral("Таблица на принтер не выведена.\rВозможно принтер не включен");
const QString kJournalNotPrinted = QStringLiteral("Журнал на принтер не выведен.\rВозможно принтер не включен");

// Counts PDF page objects in a Latin-1 reading of the file, or returns -1 if it cannot be opened.
// The \b keeps "/Type /Pages" from counting.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// The main window of a station running on 10 December 2026 at 14:35.
class DayPagesTest : public ::testing::Test {
 protected:
  // The fixed time is 14:35, so hour 14 is still open and 15:00 lies in the future for the
  // navigation tests.
  DayPagesTest() {
    w.fixture.clock.SetTo(zv::WallTime(2026, 12, 10, 14, 35, 0));
    s.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    s.Settings.WorkFolder = QStringLiteral(".\\");
    s.Settings.RunwayCourse = 125;
    s.Settings.SynopCourse = 1;
    s.Settings.MinMor = 250;
    const QDateTime now = w.fixture.clock.Now();
    s.Times.NowTime = now;
    // Hourly and journal views start on today. The period table starts at 12:00, three hours
    // before the refused 15:00.
    s.Times.HourlyViewTime = zv::WallTime(2026, 12, 10);
    s.Times.JournalViewDate = zv::WallTime(2026, 12, 10);
    s.Times.MinuteTableTime = zv::WallTime(2026, 12, 10, 12, 0, 0);
    s.HourRecords.HourSlot = static_cast<int16_t>(ostrel::HourSlotOf(now));
    s.Journal.SetJournalPath(JournalOf(QDate(2026, 12, 10)));
    // The day folder must exist before WriteJournal can put records into the day's journal.
    s.Folders.MakeFolders(ostrel::DayFolder(s.Settings.ArchiveRoot, QDate(2026, 12, 10)));
    // Every print goes to one PDF in the temporary folder, so page counts can be read back. Tests
    // that need a missing or failing printer replace this.
    window.DayViews().OpenPrinter = [this] { return ostrel::PdfPrinter(Pdf()); };
  }
  QString JournalOf(const QDate& day) const { return ostrel::JournalPathFor(s.Settings.ArchiveRoot, day); }
  QString Pdf() const { return out.filePath(QStringLiteral("print.pdf")); }
  QString ViewFs() const { return s.Folders.FsPath(ostrel::JournalViewFilePath(s)); }
  RecordingDialogs& Dialogs() { return w.fixture.dialogs; }
  QStringList ViewLines() const {
    const QString text = form.TextArx->toPlainText();
    // On an empty string, split returns one empty item, so empty text is turned into an empty
    // list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
  // Answers the date picker with a day, or cancels it.
  void PickInCalendar(QDate day, bool confirm) {
    // The hook runs on each modal dialog the window shows. The cast relies on the date picker
    // being the only modal window these tests open through it.
    window.Host().ModalWindowHook = [day, confirm](QDialog& window) {
      auto& k = static_cast<zv::Kalendar&>(window);
      k.SetVals(day.day(), day.month(), day.year());
      (confirm ? k.OkBut : k.CancBut)->click();
    };
  }

  // s, window and form are references into w, so w must stay declared before them to be built
  // first.
  window_testing::Window w;
  ostrel::Station& s = w.station;
  ostrel::Form1& window = w.form;
  const testing_support::MainWindowControls& form = w.c;
  QTemporaryDir out;
};

TEST_F(DayPagesTest, HourlyTableShownWhenItsTabComesToTheFront) {
  ostrel::HourRecord hour;
  hour.Filled = 1;
  hour.WindDirection = 250;
  hour.MeanWind = 4;
  hour.MaxWind = 9;
  hour.Precipitation = 0.5F;
  // Every hour of 10 December is filled, so any "---" below comes from the view and not from
  // missing data.
  for (int h = 0; h < 24; ++h) s.HourTable.Slot(ostrel::HourSlotOf(10, h)) = hour;
  form.SSTab1->setCurrentIndex(5);
  EXPECT_EQ(form.LabZ(54)->text(), QStringLiteral("Значения метеорологических величин за 10.12.2026г."));
  // 25 rows is one header row plus 24 hours, and row h stands for the hour ending at h:00.
  EXPECT_EQ(form.Grid1->Rows(), 25);
  EXPECT_EQ(form.Grid1->Cols(), 17);
  EXPECT_EQ(form.Grid1->TextMatrix(1, 0), QStringLiteral("01 час"));
  EXPECT_EQ(form.Grid1->TextMatrix(24, 0), QStringLiteral("00 час"));
  EXPECT_EQ(form.Grid1->TextMatrix(14, 2), QStringLiteral("250"));
  // At 14:35 the hour ending at 15:00 is not finished and shows "---".
  EXPECT_EQ(form.Grid1->TextMatrix(15, 2), QStringLiteral("---"));  // 14 h is running
  EXPECT_EQ(form.Grid1->TextMatrix(0, 5), QString());
  // The table is not refreshed by itself, nor by a click on its own tab.
  s.HourTable.Slot(ostrel::HourSlotOf(10, 1)).WindDirection = 90;
  // A click on the already-open tab does not rebuild the grid. Only bringing the tab to the front
  // again does.
  window.SSTab1_Click(5);
  EXPECT_EQ(form.Grid1->TextMatrix(2, 2), QStringLiteral("250"));
  form.SSTab1->setCurrentIndex(0);
  form.SSTab1->setCurrentIndex(5);
  EXPECT_EQ(form.Grid1->TextMatrix(2, 2), QStringLiteral("90"));

  // The day before: no hour there; cell 16 of an earlier day does not stay.
  EXPECT_EQ(form.Grid1->TextMatrix(2, 16), QStringLiteral("0.5"));
  // On 9 December only hour 1 is filled, with precipitation -1000. Column 16 must come out empty,
  // not keep the 0.5 shown for the 10th.
  s.HourTable.Slot(ostrel::HourSlotOf(9, 1)) = hour;
  s.HourTable.Slot(ostrel::HourSlotOf(9, 1)).Precipitation = -1000;
  form.ComChasMin(0)->click();
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 12, 9));
  EXPECT_EQ(form.LabZ(54)->text(), QStringLiteral("Значения метеорологических величин за 09.12.2026г."));
  EXPECT_EQ(form.Grid1->TextMatrix(2, 2), QStringLiteral("250"));
  EXPECT_EQ(form.Grid1->TextMatrix(2, 16), QString());
  // Hour 2 of the 9th has no data, so it shows "---".
  EXPECT_EQ(form.Grid1->TextMatrix(3, 2), QStringLiteral("---"));
  form.ComChasPlus(0)->click();
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 12, 10));
  EXPECT_TRUE(Dialogs().shown.empty());
}

TEST_F(DayPagesTest, NavigationLimits) {
  // Forward to tomorrow: refused, nothing changes.
  form.ComChasPlus(0)->click();
  // A step past today is refused with a message and leaves the view date as it was.
  EXPECT_EQ(Dialogs().Texts(), QStringList{QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил")});
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 12, 10));
  // Back from the first day of the previous month: refused; from the second: accepted.
  s.Times.HourlyViewTime = zv::WallTime(2026, 11, 1);
  form.ComChasMin(0)->click();
  EXPECT_EQ(Dialogs().Texts().last(), QStringLiteral("Архив хранит данные только текущего и прошедшего месяца"));
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 11, 1));
  s.Times.HourlyViewTime = zv::WallTime(2026, 11, 2);
  form.ComChasMin(0)->click();
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 11, 1));
  EXPECT_EQ(Dialogs().shown.size(), 2U);

  // The period table moves three hours, and nothing on the screen changes.
  const QString periodTitle = form.LabZ(57)->text();
  // Index 2 moves the period table by three hours, 12:00 to 09:00 and back.
  form.ComChasMin(2)->click();
  EXPECT_EQ(s.Times.MinuteTableTime, zv::WallTime(2026, 12, 10, 9, 0, 0));
  form.ComChasPlus(2)->click();
  EXPECT_EQ(s.Times.MinuteTableTime, zv::WallTime(2026, 12, 10, 12, 0, 0));
  form.ComChasPlus(2)->click();  // 15:00 lies after NowTime
  EXPECT_EQ(s.Times.MinuteTableTime, zv::WallTime(2026, 12, 10, 12, 0, 0));
  EXPECT_EQ(Dialogs().shown.size(), 3U);
  // The period buttons change only MinuteTableTime. The title label is not redrawn.
  EXPECT_EQ(form.LabZ(57)->text(), periodTitle);
}

TEST_F(DayPagesTest, DatePicker) {
  // Today: accepted; tomorrow: refused; cancelled: nothing.
  s.Times.HourlyViewTime = zv::WallTime(2026, 12, 1);
  PickInCalendar(QDate(2026, 12, 10), true);
  form.KalendarTab(0)->click();
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 12, 10));
  EXPECT_EQ(form.LabZ(54)->text(), QStringLiteral("Значения метеорологических величин за 10.12.2026г."));
  PickInCalendar(QDate(2026, 12, 11), true);
  form.KalendarTab(0)->click();
  EXPECT_EQ(Dialogs().Texts(), QStringList{QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил")});
  PickInCalendar(QDate(2026, 10, 31), true);
  form.KalendarTab(0)->click();
  EXPECT_EQ(Dialogs().Texts().last(), QStringLiteral("Архив хранит данные только текущего и прошедшего месяца"));
  // Cancel leaves the date at the 10th and shows no dialog, so the count stays at the 2 refusals.
  PickInCalendar(QDate(2026, 12, 3), false);
  form.KalendarTab(0)->click();
  EXPECT_EQ(s.Times.HourlyViewTime, zv::WallTime(2026, 12, 10));
  EXPECT_EQ(Dialogs().shown.size(), 2U);
  // The period table starts at midnight of the chosen day.
  PickInCalendar(QDate(2026, 12, 3), true);
  // The period table takes midnight of the picked day, not the time it had.
  form.KalendarTab(2)->click();
  EXPECT_EQ(s.Times.MinuteTableTime, zv::WallTime(2026, 12, 3));
  // The picker opens on today and is kept between uses.
  window.Host().ModalWindowHook = [](QDialog& window) { static_cast<zv::Kalendar&>(window).CancBut->click(); };
  form.KalendarTab(1)->click();
  EXPECT_EQ(window.DayViews().Kalendar().Day(), 10);
  EXPECT_EQ(window.DayViews().Kalendar().Month(), 12);
}

TEST_F(DayPagesTest, JournalViewAndItsFilters) {
  // All four records carry the fixed clock time 14:35:00, and the view lists them in writing
  // order.
  s.Journal.WriteJournal(QStringLiteral("Начали работу с системой"));
  s.Journal.WriteJournal(QStringLiteral("Потеряна связь с измерителем ветра"));
  s.Journal.WriteJournal(QStringLiteral("Передана телеграмма metar"));
  s.Journal.WriteJournal(QStringLiteral("Восстановлена связь с измерителем ветра"));
  form.SSTab1->setCurrentIndex(7);
  EXPECT_EQ(form.LabZ(56)->text(), QStringLiteral("Журнал работы за 10.12.2026г."));
  EXPECT_EQ(ViewLines().size(), 4);
  EXPECT_EQ(ViewLines()[0], QStringLiteral("14:35:00 Начали работу с системой="));
  EXPECT_EQ(form.TextArx->font().bold(), true);
  EXPECT_EQ(form.TextArx->font().pointSize(), 9);
  // "Сообщения о неисправностях": the link lines only; the view file holds the same.
  form.Optgurn(2)->click();
  EXPECT_EQ(form.LabZ(56)->text(), QStringLiteral("Неисправности за 10.12.2026г."));
  EXPECT_EQ(ViewLines(), (QStringList{"14:35:00 Потеряна связь с измерителем ветра=",
                                      "14:35:00 Восстановлена связь с измерителем ветра="}));
  EXPECT_EQ(ostrel::ReadJournalViewFile(ViewFs()), ViewLines());
  form.Optgurn(1)->click();
  EXPECT_EQ(ViewLines(), QStringList{"14:35:00 Передана телеграмма metar="});
  EXPECT_EQ(form.LabZ(56)->text(), QStringLiteral("Метеосообщения за 10.12.2026г."));
  // Records written later show at the next rebuild only.
  s.Journal.WriteJournal(QStringLiteral("SPECI ZQDM"));
  EXPECT_EQ(ViewLines().size(), 1);
  form.Optgurn(1)->click();
  EXPECT_EQ(ViewLines().size(), 2);
  EXPECT_TRUE(Dialogs().shown.empty());
}

TEST_F(DayPagesTest, JournalOfAMissingDayFallsBackToToday) {
  s.Journal.WriteJournal(QStringLiteral("Начали работу с системой"));
  form.SSTab1->setCurrentIndex(7);
  // A step back to a day without a journal shows one message and returns the view date to today,
  // not to the 9th.
  form.ComChasMin(1)->click();  // 9 December has no journal
  EXPECT_EQ(Dialogs().Texts(), QStringList{QStringLiteral("Нет журнала работы системы за указанную дату\rБудет "
                                                          "выводиться журнал за текущие сутки")});
  EXPECT_EQ(s.Times.JournalViewDate, zv::WallTime(2026, 12, 10));
  EXPECT_EQ(form.LabZ(56)->text(), QStringLiteral("Журнал работы за 10.12.2026г."));
  EXPECT_EQ(ViewLines(), QStringList{"14:35:00 Начали работу с системой="});
  // The next step back starts from today again.
  s.Folders.MakeFolders(ostrel::DayFolder(s.Settings.ArchiveRoot, QDate(2026, 12, 9)));
  QFile yesterday(s.Folders.FsPath(JournalOf(QDate(2026, 12, 9))));
  ASSERT_TRUE(yesterday.open(QIODevice::WriteOnly));
  yesterday.close();
  form.ComChasMin(1)->click();
  EXPECT_EQ(s.Times.JournalViewDate, zv::WallTime(2026, 12, 9));
  EXPECT_TRUE(ViewLines().isEmpty());
  EXPECT_EQ(Dialogs().shown.size(), 1U);
}

TEST_F(DayPagesTest, JournalFilesThatCannotBeOpenedAreTriedAgainThenTold) {
  s.Journal.WriteJournal(QStringLiteral("Начали работу с системой"));
  // A folder at the view file's path makes opening it fail on every try.
  QDir().mkpath(ViewFs());  // a folder where the view file should be
  form.SSTab1->setCurrentIndex(7);
  ostrel::FileRetry& retry = window.DayViews().JournalRetry();
  EXPECT_TRUE(retry.Pending());
  EXPECT_TRUE(ViewLines().isEmpty());
  // The first attempt counts as try 1, so kTries - 1 more tries end the retry. The message appears
  // only after the last one.
  for (int i = 1; i < ostrel::FileRetry::kTries; ++i) {
    EXPECT_TRUE(Dialogs().shown.empty());
    retry.TryAgain();
  }
  EXPECT_FALSE(retry.Pending());
  EXPECT_EQ(Dialogs().Texts(), QStringList{QStringLiteral("Не удалось открыть файл ") + ViewFs() + QStringLiteral("\rЖурнал не выведен")});
  // Back in order before the last try: the view comes.
  form.Optgurn(0)->click();
  ASSERT_TRUE(retry.Pending());
  QDir().rmdir(ViewFs());
  retry.TryAgain();
  EXPECT_FALSE(retry.Pending());
  EXPECT_EQ(ViewLines().size(), 1);
  EXPECT_EQ(Dialogs().shown.size(), 1U);
}

TEST_F(DayPagesTest, PrintsToTheDefaultPrinter) {
  form.SSTab1->setCurrentIndex(5);
  form.Command1->click();
  // Each print goes to the same PDF path, so each count is that of the latest print, here 2 pages.
  EXPECT_EQ(PdfPages(Pdf()), 2);
  form.Command3->click();
  EXPECT_EQ(PdfPages(Pdf()), 9);
  // 60 records plus none before them fill the journal view, which is expected to print on 2 pages.
  for (int i = 0; i < 60; ++i) s.Journal.WriteJournal(QStringLiteral("Запись %1").arg(i));
  form.SSTab1->setCurrentIndex(7);
  form.Command2->click();
  EXPECT_EQ(PdfPages(Pdf()), 2);
  EXPECT_TRUE(Dialogs().shown.empty());
  // The busy cursor set during printing must be removed after each print.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DayPagesTest, NoPrinterOrAFailingOne) {
  form.SSTab1->setCurrentIndex(7);
  for (int failing = 0; failing <= 1; ++failing) {
    Dialogs().shown.clear();
    // No default printer, or one that cannot take the job.
    window.DayViews().OpenPrinter = [failing]() -> std::unique_ptr<QPrinter> {
      if (failing == 0) return nullptr;
      return ostrel::PdfPrinter(QStringLiteral("/nonexistent-folder/print.pdf"));
    };
    form.Command1->click();
    form.Command3->click();
    form.Command2->click();
    ASSERT_EQ(Dialogs().shown.size(), 3U) << failing;
    EXPECT_EQ(Dialogs().shown[0].kind, RecordingDialogs::Shown::Notice);
    EXPECT_EQ(Dialogs().shown[0].text, kTableNotPrinted);
    // Command3 reports through a plain message box, while the other two use notices.
    EXPECT_EQ(Dialogs().shown[1].kind, RecordingDialogs::Shown::MessageBox);
    EXPECT_EQ(Dialogs().shown[1].text, kTableNotPrinted);
    EXPECT_EQ(Dialogs().shown[2].kind, RecordingDialogs::Shown::Notice);
    EXPECT_EQ(Dialogs().shown[2].text, kJournalNotPrinted);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST_F(DayPagesTest, JournalPrintWithoutItsViewFile) {
  s.Journal.WriteJournal(QStringLiteral("Начали работу с системой"));
  form.SSTab1->setCurrentIndex(7);
  // With the view file gone, printing the journal uses its own retry and never opens the printer.
  // After the last try it reports the path, and no PDF is written.
  QFile::remove(ViewFs());
  form.Command2->click();
  ostrel::FileRetry& retry = window.DayViews().PrintRetry();
  for (int i = 1; i < ostrel::FileRetry::kTries; ++i) retry.TryAgain();
  EXPECT_EQ(Dialogs().Texts(),
            QStringList{QStringLiteral("Не удалось открыть файл ") + ViewFs() + QStringLiteral("\rЖурнал на принтер не выведен.")});
  EXPECT_FALSE(QFile::exists(Pdf()));
}

}  // namespace
