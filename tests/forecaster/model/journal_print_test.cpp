// The printed journal's layout: records read field by field, the received
// reports' filter, and the line breaking of both modes.
#include "forecaster/model/journal_print.h"
#include "forecaster/model/journal_views.h"

#include <gtest/gtest.h>

namespace prenta {
namespace {

// A record of `length` characters: words of four letters and a blank.
QString Record(int length) {
  // Appends "METAR " whole, or cut to the characters still missing, so the text reaches exactly
  // length - 1 characters before the closing '='. For length 10 that is "METAR " plus "MET",
  // giving "METAR MET=". A blank comes every six characters, which gives the line breaking places
  // to cut.
  QString text;
  while (text.size() < length - 1) text += QStringLiteral("METAR ").left(std::min<qsizetype>(6, length - 1 - text.size()));
  return text + QLatin1Char('=');
}

TEST(JournalRecordsTest, FieldsJoinIntoRecords) {
  const QString journal = QStringLiteral(
      "10:00 METAR UUWW 101000Z 27005MPS 9999, SCT030 05/01 Q1013 NOSIG=\r\n"
      "10:30 MET REPORT UUWW 101030Z\r\n"
      "  WIND 270/5MPS VIS 10KM=\r\n"
      "\"10:31 quoted, with a comma=\"\r\n"
      "10:40 left open");
  // A CR LF inside a record joins its lines with one blank, even after the indent of "  WIND". A
  // comma outside quotes becomes a blank. Quotes keep their comma and are themselves dropped.
  const QStringList records = TelegramJournalEntries(journal);
  // Text after the last '=', here "10:40 left open", makes no record.
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(records[0], QStringLiteral("10:00 METAR UUWW 101000Z 27005MPS 9999 SCT030 05/01 Q1013 NOSIG="));
  EXPECT_EQ(records[1], QStringLiteral("10:30 MET REPORT UUWW 101030Z WIND 270/5MPS VIS 10KM="));
  EXPECT_EQ(records[2], QStringLiteral("10:31 quoted, with a comma="));
  EXPECT_TRUE(TelegramJournalEntries(QString()).isEmpty());
}

TEST(JournalPrintLinesTest, ReceivedReportsFilter) {
  const QStringList records = {
      QStringLiteral("10:00 METAR UUWW ...="),
      QStringLiteral("10:05 Отправлен TREND для METAR: NOSIG="),
      QStringLiteral("10:06 SPECI UUWW ...="),
      QStringLiteral("10:07 Связь восстановлена="),
      QStringLiteral("10:08 metar lower case="),
  };
  // With the filter on, only the METAR and SPECI records stay. The TREND notice that merely
  // contains METAR, the link notice and the lower-case "metar" record are dropped. With it off,
  // every record passes unchanged.
  EXPECT_EQ(JournalPrintLines(records, true), (QStringList{records[0], records[2]}));
  EXPECT_EQ(JournalPrintLines(records, false), records);
}

TEST(JournalPrintLinesTest, LineBreaking) {
  const QString r89 = Record(89);
  const QString r90 = Record(90);
  ASSERT_EQ(r89.size(), 89);
  ASSERT_EQ(r90.size(), 90);
  // 89 characters stay one line in both modes, so breaking starts only at 90.
  EXPECT_EQ(JournalPrintLines({r89}, true), QStringList{r89});
  EXPECT_EQ(JournalPrintLines({r89}, false), QStringList{r89});

  // In the filtered mode a 90-character record is cut once, after a blank. The continuation is
  // indented by 15 blanks, and joining the lines without that indent gives the record back.
  const QStringList cut90 = JournalPrintLines({r90}, true);
  ASSERT_EQ(cut90.size(), 2);
  EXPECT_TRUE(cut90[0].endsWith(QLatin1Char(' ')));
  EXPECT_LE(cut90[0].size(), 90);
  EXPECT_EQ(cut90[0] + cut90[1].mid(15), r90);
  EXPECT_TRUE(cut90[1].startsWith(QString(15, QLatin1Char(' '))));

  const QString r250 = Record(250);
  // In the unfiltered mode 250 characters go into lines of at most 80, each ending at a blank.
  // Only the last line carries the 15-blank indent, so lines two and three join unchanged.
  const QStringList all = JournalPrintLines({r250}, false);
  ASSERT_EQ(all.size(), 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(all[i].size(), 80);
    EXPECT_TRUE(all[i].endsWith(QLatin1Char(' ')));
  }
  EXPECT_TRUE(all[3].startsWith(QString(15, QLatin1Char(' '))));
  EXPECT_EQ(all[0] + all[1] + all[2] + all[3].mid(15), r250);

  // The filtered mode cuts only once, so the continuation keeps the remaining 160 or more
  // characters on one line.
  const QStringList once = JournalPrintLines({r250}, true);
  ASSERT_EQ(once.size(), 2);
  EXPECT_GE(once[1].size() - 15, 160);

  // No blank within the limit: cut at the limit.
  const QString solid = QString(100, QLatin1Char('X')) + QLatin1Char('=');
  const QStringList solidLines = JournalPrintLines({solid}, false);
  ASSERT_EQ(solidLines.size(), 2);
  EXPECT_EQ(solidLines[0].size(), 80);
}

TEST(JournalPrintoutTest, TitleAndHeader) {
  // An empty journal lays out no lines. The title is two lines joined by a bare CR, padded by 42
  // and by 18 blanks.
  const JournalPrintout p = LayOutJournalPrint(QString(), QStringLiteral("Метеосообщения  за 25.03.26г"), false);
  EXPECT_EQ(p.Header, QStringLiteral("Система ЗОРВЕК"));
  EXPECT_EQ(p.Title, QString(42, QLatin1Char(' ')) + QStringLiteral("АРМ синоптика аэродрома\r") +
                         QString(18, QLatin1Char(' ')) + QStringLiteral("Метеосообщения  за 25.03.26г"));
  EXPECT_TRUE(p.Lines.isEmpty());
  EXPECT_EQ(PrintFailedNotice(), QStringLiteral("Журнал на принтер не выведен.\rВозможно принтер не включен"));
}

}  // namespace
}  // namespace prenta
