// Fuzz target: the files the controller's archive viewer reads back, an
// hour file of the fifteen-second archive and a day's work journal. The
// first byte chooses the reader; the rest is the file. Checked: the hour
// reader gives 240 records of 205 characters, reads no more whole records
// than the bytes hold, and every record it read gives its own bytes back
// when stored again; the journal reader gives
// lines that each end at their only "."; the print lays them out in pages
// of at most 54 lines (a broken last item may take one line more).
#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controller/model/archive_viewer.h"
#include "controller/model/hour_archive.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void HourFile(const QByteArray& bytes) {
  const kestan::HourFileReading reading = kestan::ReadHourFile(bytes);
  Check(reading.RecordsRead >= 0 && reading.RecordsRead <= kestan::kArchiveSlotsPerHour);
  Check(qint64{reading.RecordsRead} * kestan::kArchiveRecordChars <= bytes.size());
  for (int slot = 0; slot < kestan::kArchiveSlotsPerHour; ++slot) {
    const kestan::SecondsArchiveRecord& r = reading.Records[static_cast<std::size_t>(slot)];
    Check(r.Text.size() == kestan::kArchiveRecordChars);
    if (slot >= reading.RecordsRead) {
      Check(r.IsBlank());
      continue;
    }
    const QByteArray stored = bytes.mid(qsizetype{slot} * kestan::kArchiveRecordChars, kestan::kArchiveRecordChars);
    Check(kestan::ArchiveRecordBytes(r) == stored);
    for (int column = 1; column < kestan::kSecondsGridColumns; ++column) {
      Check(kestan::SecondsGridRow(QDateTime(), 1, r)[static_cast<std::size_t>(column)].size() <= 18);
    }
  }
}

void Journal(const QByteArray& bytes) {
  const QStringList lines = kestan::WorkJournalLines(bytes);
  for (const QString& line : lines) {
    Check(line.endsWith(QLatin1Char('.')));
    Check(line.count(QLatin1Char('.')) == 1);
  }
  const auto pages = kestan::LayoutWorkJournalPrint(lines);
  Check(!pages.empty());
  for (const kestan::JournalPrintPage& page : pages) {
    Check(page.Lines.size() <= (page.Number == 1 ? kestan::kPrintLinesFirstPage : kestan::kPrintLinesLaterPages) + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  if (data[0] & 1) {
    Journal(bytes);
  } else {
    HourFile(bytes);
  }
  return 0;
}
