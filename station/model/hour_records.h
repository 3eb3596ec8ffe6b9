#pragma once
// Hour records: one `HourRecord` per hour of a month. `HourTable` (a HourRecordTable) holds the
// current month, `PrevHourTable` (another HourRecordTable) the previous one.
// The record is also the 108-byte record of the month file "ALLmonth.TCH":
// fields in order without gaps, numbers little-endian (Integer int16_t,
// Single IEEE float), texts one cp1251 byte per character. Record n of the
// file (from 1) is slot n of the table.
#include "platform/fixed_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

namespace ostrel {

struct HourRecord {                  // file offset
  float Temperature = 0;             // 0   air temperature of the hour
  float RelativeHumidity = 0;        // 4   %
  int16_t LowestMor = 0;             // 8   m; 6001 = above 6000
  int16_t HourRvr = 0;               // 10
  int16_t HourCloudBase = 0;         // 12
  float Qfe = 0;                     // 14  hPa
  float MeanWind = 0;                // 18  m/s
  float MaxWind = 0;                 // 22  m/s
  int16_t WindDirection = 0;         // 26  degrees, -99 for none
  zv::FixedText<6> ShortText;        // 28
  zv::FixedText<14> WeatherText;     // 34
  int16_t Filled = 0;                // 48  not 0 when the hour holds a record
  int16_t Spare1 = 0;                // 50
  float Column15Value = 0;           // 52
  int32_t Spare2 = 0;                // 56  32 bits kept as they are
  float Precipitation = 0;           // 60
  float MinTemperature = 0;          // 64
  float MaxTemperature = 0;          // 68
  int32_t Spare3 = 0;                // 72  32 bits kept as they are
  zv::FixedText<6> SpareText1;       // 76
  zv::FixedText<6> SpareText2;       // 82
  zv::FixedText<6> SpareText3;       // 88
  zv::FixedText<14> SpareText4;      // 94

  friend bool operator==(const HourRecord&, const HourRecord&) = default;
};

inline constexpr int HourRecordBytes = 108;

// The 108 bytes of the month file form.
QByteArray EncodeHourRecord(const HourRecord& record);
// Reads the month file form. Bytes missing at the end (a record cut short by
// the end of the file) read as zero bytes.
HourRecord DecodeHourRecord(QByteArrayView bytes);

// Slots 1..770 of HourRecord, addressed 1-based. A month uses slots 1..744
// (the slot of an hour is HourSlotOf); a value-initialised table is all zero.
class HourRecordTable {
 public:
  static constexpr int Slots = 770;

  static constexpr bool IsSlot(int slot) { return slot >= 1 && slot <= Slots; }
  // Precondition: IsSlot(slot); anything else throws std::out_of_range
  // rather than touch another hour's record.
  HourRecord& Slot(int slot) { return records_.at(static_cast<size_t>(slot - 1)); }
  const HourRecord& Slot(int slot) const { return records_.at(static_cast<size_t>(slot - 1)); }

  void Clear() { records_.fill(HourRecord{}); }

  friend bool operator==(const HourRecordTable&, const HourRecordTable&) = default;

 private:
  std::array<HourRecord, Slots> records_{};
};

// (day - 1) x 24 + hour + 1: 31 January 23 h is 744, 1 February 00 h is 1.
constexpr int HourSlotOf(int day, int hour) { return (day - 1) * 24 + hour + 1; }
int HourSlotOf(const QDateTime& time);

// The month file's path as the system writes it: `archiveRoot` (ending in
// a backslash) & "YYYY_MM" & "\ALLmonth.TCH", for the month of `time`.
QString MonthFilePath(const QString& archiveRoot, const QDateTime& time);

// Both file functions take a path of this file system (a Windows path mapped
// with zv::ProgramFolders::FsPath).

// Reads a month file into `table`: record n into slot n for n = 1..770.
// Slots whose record lies beyond the end of the file are left all zero (the
// file of a new month is normally short or empty); a missing file reads as
// an empty table. Bytes beyond record 770 are ignored. Returns false, with
// `table` unchanged and the reason in `error`, when the file exists but
// cannot be read.
bool ReadMonthFile(const QString& path, HourRecordTable& table, QString* error = nullptr);

// The records of a month file's bytes into `table`, by the same rules.
void DecodeMonthFile(QByteArrayView data, HourRecordTable& table);

// The 770 records (83160 bytes) of the month file.
QByteArray EncodeMonthFile(const HourRecordTable& table);

// Writes all 770 records to the month file. The new file is written aside,
// synced and then put in the old one's place (ReplaceWhole), so a failed
// write leaves the old file whole. Returns false with the reason in `error`.
bool WriteMonthFile(const QString& path, const HourRecordTable& table, QString* error = nullptr);

}  // namespace ostrel
