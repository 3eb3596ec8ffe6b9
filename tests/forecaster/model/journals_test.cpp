// The forecaster's journals: the lines and bytes of the three day files,
// the journal views with their filters, the missing-day notices, the
// additional information of a day, and a link journal that cannot be
// written waiting for the next write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>

#include "forecaster/model/journal_views.h"
#include "forecaster/model/journals.h"
#include "forecaster/model/main_timer.h"
#include "platform/scramble.h"
#include "support/forecaster_fixture.h"

namespace {

using testing_support::ForecasterFixture;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

// The bytes of the three files.
TEST(ForecasterJournals, LinesAndBytes) {
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  f.clock.AdvanceSeconds(3 * 3600 + 7 * 60 + 5);  // 15:07:05
  ASSERT_TRUE(prenta::AppendTelegramJournal(*f.workstation, QStringLiteral("METAR ZQDM\r\nNOSIG")));
  EXPECT_EQ(f.DayFile(QStringLiteral("GUR10_12.GUR")), zv::ToCp1251(QStringLiteral("15:07:05 METAR ZQDM\r\nNOSIG=\r\n")));
  ASSERT_TRUE(prenta::AppendAdditionalInfo(*f.workstation, QStringLiteral("Гололед")));
  ASSERT_TRUE(prenta::AppendAdditionalInfo(*f.workstation, QString()));
  EXPECT_EQ(f.DayFile(QStringLiteral("DopInf.Dat")),
            zv::ToCp1251(QStringLiteral("15:07:05 Гололед\r\n15:07:05 Дополнительная информация удалена\r\n")));
  prenta::WriteLinkJournal(*f.workstation, prenta::LinkJournalLine(f.clock.Now(), QStringLiteral(" Тест")));
  const QByteArray net = f.DayFile(QStringLiteral("NET10_12.NET"));
  EXPECT_EQ(net, zv::Scrambled(zv::ToCp1251(QStringLiteral("12:00:00 Начали работу с системой.\r\n15:07:05 Тест\r\n")),
                               zv::kJournalXor));
  EXPECT_EQ(net.count('\n'), 0);  // scrambled: no plain line end
}

// A link journal line whose file cannot be written waits and goes out, in
// order, at the next write or tick.
TEST(ForecasterJournals, LinkLinesWaitForTheirFile) {
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  bool full = true;
  f.workstation->LinkLines.SetWriteCall([&full](int fd, const char* data, qint64 size) -> qint64 {
    if (full) {
      errno = ENOSPC;
      return -1;
    }
    return zv::SystemWrite(fd, data, size);
  });
  prenta::WriteLinkJournal(*f.workstation, prenta::LinkJournalLine(f.clock.Now(), QStringLiteral(" A")));
  prenta::WriteLinkJournal(*f.workstation, prenta::LinkJournalLine(f.clock.Now(), QStringLiteral(" B")));
  EXPECT_EQ(f.workstation->LinkLines.Waiting(), 2u);
  full = false;
  prenta::OnTimer1(*f.workstation);
  EXPECT_EQ(f.workstation->LinkLines.Waiting(), 0u);
  EXPECT_TRUE(f.LinkJournal().endsWith(QStringLiteral("12:00:00 A\r\n12:00:00 B\r\n")));
}

// The telegram journal view: entries joined into lines, commas as blanks,
// the filter of "Принятые телеграммы", text after the last "=" not shown.
TEST(ForecasterJournalViews, TelegramJournalText) {
  const QByteArray file = zv::ToCp1251(QStringLiteral(
      "12:00:01 METAR ZQDM 101200Z 15004MPS\r\n 2500 BR=\r\n"
      "12:00:02 MET REPORT ZQDM 101200Z, WIND RWY 12=\r\n"
      "12:05:07 Отправлен TREND для METAR: NOSIG=\r\n"
      "12:06:00 Что-то еще=\r\n"
      "12:07:00 speci ZQDM 101207Z=\r\n"
      "12:08:00 METAR неоконченная"));
  EXPECT_EQ(prenta::TelegramJournalText(file, true),
            QStringLiteral("12:00:01 METAR ZQDM 101200Z 15004MPS 2500 BR=\r\n"
                           "12:00:02 MET REPORT ZQDM 101200Z WIND RWY 12=\r\n"
                           "12:07:00 speci ZQDM 101207Z=\r\n"));
  EXPECT_EQ(prenta::TelegramJournalText(file, false),
            QStringLiteral("12:00:01 METAR ZQDM 101200Z 15004MPS 2500 BR=\r\n"
                           "12:00:02 MET REPORT ZQDM 101200Z WIND RWY 12=\r\n"
                           "12:05:07 Отправлен TREND для METAR: NOSIG=\r\n"
                           "12:06:00 Что-то еще=\r\n"
                           "12:07:00 speci ZQDM 101207Z=\r\n"));
  EXPECT_EQ(prenta::TelegramJournalText(zv::ToCp1251(QStringLiteral("\"a, b=\"\r\n")), false), QStringLiteral("a, b=\r\n"));
  EXPECT_EQ(prenta::TelegramJournalText(QByteArray(), false), QString());
}

// The link journal view: up to and with the last CR, then CR LF; nothing
// without a CR.
TEST(ForecasterJournalViews, LinkJournalText) {
  const QByteArray file = zv::Scrambled(zv::ToCp1251(QStringLiteral("12:00:00 A\r\n12:01:00 B\r\n12:02")),
                                        zv::kJournalXor);
  EXPECT_EQ(prenta::LinkJournalText(file), QStringLiteral("12:00:00 A\r\n12:01:00 B\r\r\n"));
  EXPECT_FALSE(prenta::LinkJournalText(zv::Scrambled(QByteArray("12:02"), zv::kJournalXor)));
}

// A day without a journal: the notice, today's journal and title.
TEST(ForecasterJournalViews, MissingDaysFallBackToToday) {
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  f.clock.AdvanceSeconds(25 * 60);
  ASSERT_TRUE(prenta::AppendTelegramJournal(*f.workstation, QStringLiteral("METAR ZQDM 101200Z")));
  WriteFile(f.Path(QStringLiteral("BASE/2026_12/08_12/GUR08_12.GUR")),
            zv::ToCp1251(QStringLiteral("09:00:00 METAR ZQDM 080900Z=\r\n09:00:01 Отправлен TREND для METAR: NOSIG=\r\n")));

  prenta::JournalTab tab = prenta::ChooseJournalDay(*f.workstation, QDate(2026, 12, 8), true, f.notices);
  EXPECT_TRUE(f.notices.texts.isEmpty());
  EXPECT_EQ(tab.LabelArx, QStringLiteral("Метеосообщения  за 08.12.26г"));
  EXPECT_EQ(tab.TextArx, QStringLiteral("09:00:00 METAR ZQDM 080900Z=\r\n"));
  EXPECT_EQ(f.workstation->Views.JournalViewDate, zv::WallTime(2026, 12, 8, 12, 0, 0));

  tab = prenta::ChooseJournalDay(*f.workstation, QDate(2026, 11, 30), true, f.notices);
  EXPECT_EQ(f.notices.texts, QStringList{QStringLiteral("Нет журнала работы за указанную дату")});
  EXPECT_EQ(tab.LabelArx, QStringLiteral("Метеосообщения  за 10.12.26г"));
  EXPECT_EQ(tab.TextArx, QStringLiteral("12:25:00 METAR ZQDM 101200Z=\r\n"));
  EXPECT_EQ(f.workstation->Views.JournalViewDate, zv::WallTime(2026, 12, 10, 12, 0, 0));

  // The link journal of a day without one: the two-line notice, today's.
  f.workstation->Views.JournalViewDate = zv::WallTime(2026, 11, 30, 12, 0, 0);
  f.notices.texts.clear();
  const auto link = prenta::ShowLinkJournal(*f.workstation, f.notices);
  EXPECT_EQ(f.notices.texts, QStringList{prenta::NoLinkJournalNotice()});
  EXPECT_EQ(prenta::NoLinkJournalNotice(), QStringLiteral("Нет журнала отображения связи за указанную дату\r"
                                                          "Будет выводиться журнал за текущие сутки"));
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->TextArx.startsWith(u"12:00:00 Начали работу с системой."));
  EXPECT_EQ(link->LabelArx, QStringLiteral("Журнал связи с АРМ наблюдателя  за 10.12.26г"));
}

// The additional information of a day; none; a future day refused.
TEST(ForecasterJournalViews, AdditionalInformation) {
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  prenta::OnTimer1(*f.workstation);
  ASSERT_TRUE(prenta::AppendAdditionalInfo(*f.workstation, QStringLiteral("Гололед")));
  prenta::AdditionalInfoTab tab = prenta::ShowAdditionalInfo(*f.workstation, QDate(2026, 12, 10));
  EXPECT_EQ(tab.LabelDopInf, QStringLiteral("Дополнительная информация от наблюдателя за  10.12.2026"));
  EXPECT_EQ(tab.Text, QStringLiteral("12:00:00 Гололед\r\n"));
  tab = prenta::ShowAdditionalInfo(*f.workstation, QDate(2026, 12, 9));
  EXPECT_EQ(tab.Text, QStringLiteral("Дополнительная информация от наблюдателя за  09.12.2026 не поступала"));

  EXPECT_TRUE(prenta::ChooseAdditionalInfoDay(*f.workstation, QDate(2026, 12, 10), f.notices));
  EXPECT_TRUE(f.notices.texts.isEmpty());
  EXPECT_FALSE(prenta::ChooseAdditionalInfoDay(*f.workstation, QDate(2026, 12, 11), f.notices));
  EXPECT_EQ(f.notices.texts, QStringList{QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил")});
}

}  // namespace
