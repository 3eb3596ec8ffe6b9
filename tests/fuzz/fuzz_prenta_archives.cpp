// Fuzz target: what Prenta reads back from its own folders, which a crash, a
// full disk or a hand can leave short or damaged: the month file of hour
// summaries and the term file of minute records (the same bytes are read as
// both), and the report journal as the print lays it out. Checked: the
// tables always have their 770 and 180 records, every whole record is kept
// byte for byte (written again it gives the bytes read), what follows reads
// blank, and no printed line is longer than its cut allows.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "forecaster/model/forecaster_archives.h"
#include "forecaster/model/journal_print.h"
#include "forecaster/model/journal_views.h"
#include "platform/codepage.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckMonth(QByteArrayView bytes) {
  const prenta::MonthFileContents month = prenta::ReadMonthFile(bytes);
  Check(month.Hours.size() == prenta::kMonthSlots);
  Check(month.Whole == (bytes.size() == prenta::kMonthFileSize));
  const QByteArray again = prenta::MonthFileBytes(month.Hours);
  Check(again.size() == prenta::kMonthFileSize);
  const qsizetype whole = std::min<qsizetype>(bytes.size() / prenta::kHourSummaryRecordSize, prenta::kMonthSlots) *
                          prenta::kHourSummaryRecordSize;
  Check(again.first(whole) == bytes.first(whole));
  for (std::size_t n = static_cast<std::size_t>(whole / prenta::kHourSummaryRecordSize); n < month.Hours.size(); ++n) {
    Check(month.Hours[n].Recorded == 0);
  }
}

void CheckTerm(QByteArrayView bytes) {
  const prenta::TermFileContents term = prenta::ReadTermFile(bytes);
  const QByteArray again = prenta::TermFileBytes(term.Minutes);
  Check(again.size() == prenta::kTermFileSize);
  const qsizetype whole = std::min<qsizetype>(bytes.size() / prenta::kReceivedValuesRecordSize, prenta::kTermMinutes) *
                          prenta::kReceivedValuesRecordSize;
  Check(again.first(whole) == bytes.first(whole));
  Check(again.mid(whole) == QByteArray(prenta::kTermFileSize - whole, '\0'));
}

void CheckJournal(QByteArrayView bytes) {
  const QString text = zv::FromCp1251(bytes);
  const QStringList records = prenta::TelegramJournalEntries(text);
  for (const QString& r : records) Check(r.endsWith(QLatin1Char('=')));
  for (const bool received : {true, false}) {
    const QStringList lines = prenta::JournalPrintLines(records, received);
    for (const QString& line : lines) {
      // A continuation (15 blanks first) may be long; every cut piece fits.
      if (line.startsWith(QString(prenta::kContinuationIndent, QLatin1Char(' ')))) continue;
      Check(line.size() <= prenta::kReceivedCut);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckMonth(bytes);
  CheckTerm(bytes);
  if (size <= 64 * 1024) CheckJournal(bytes);
  return 0;
}
