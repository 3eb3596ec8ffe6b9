/*
 * Tests the 108-byte hour record codec, the numbering of the hours of a month, and the month file
 * that holds 770 such records. Sample gives every field its own value, so a field written at the
 * wrong offset or width shows up; At and F32At read values back from the raw bytes at fixed
 * offsets. The round trips run Sample through EncodeHourRecord and DecodeHourRecord. Tables go
 * through WriteMonthFile and ReadMonthFile and are compared whole with ==.
 */
#include "station/model/hour_records.h"

#include "platform/clock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>

namespace {

using ostrel::HourRecord;
using ostrel::HourRecordTable;

// A record with a distinct value in every field.
HourRecord Sample() {
  HourRecord r;
  r.Temperature = -12.5f;
  r.RelativeHumidity = 87.0f;
  // 6001 is 0x1771, which the last expectation of the encoding test uses to check that the low
  // byte is written first.
  r.LowestMor = 6001;
  r.HourRvr = 174;
  // Negative, so the 16-bit field has to keep its sign through encode and decode.
  r.HourCloudBase = -1000;
  r.Qfe = 1003.4f;
  r.MeanWind = 4.5f;
  r.MaxWind = 11.25f;
  // Also used by the cut-record check: a direction stored at offset 26 lies inside the first 30
  // bytes, so it survives the cut.
  r.WindDirection = -99;
  r.ShortText = QStringLiteral("BKN");
  r.WeatherText = QStringLiteral("СНЕГ -SN");
  r.Filled = 1;
  r.Spare1 = 0x1234;
  r.Column15Value = 1012.0f;
  // The top bit is set, so the int32 is negative; the encoder must keep all 32 bits, and these are
  // read back unsigned as 0x89ABCDEF.
  r.Spare2 = int32_t(0x89ABCDEF);
  r.Precipitation = 1.2f;
  r.MinTemperature = -13.0f;
  r.MaxTemperature = -11.75f;
  r.Spare3 = 7;
  r.SpareText1 = QStringLiteral("A1");
  r.SpareText2 = QStringLiteral("B22");
  r.SpareText3 = QStringLiteral("C333");
  // Sixteen characters for a 14-byte field: the encoded bytes from offset 94 to 108 hold only the
  // fourteen D's, and the XX is not in the output.
  r.SpareText4 = QStringLiteral("DDDDDDDDDDDDDDXX");
  return r;
}

// memcpy reads values at offsets such as 14 and 18, which are not aligned to their size.
// qFromLittleEndian then gives the file's byte order on any host.
template <typename T>
T At(const QByteArray& b, int offset) {
  T v;
  std::memcpy(&v, b.constData() + offset, sizeof v);
  return qFromLittleEndian(v);
}
// Reinterprets the four bytes as a float bit pattern, so exact float comparison works: the same
// constant is expected bit for bit.
float F32At(const QByteArray& b, int offset) { return std::bit_cast<float>(At<uint32_t>(b, offset)); }

// The layout this checks: floats at 0 and 4, int16 at 8, 10 and 12, floats at 14, 18 and 22, int16
// at 26, texts of 6 and 14 bytes at 28 and 34, int16 at 48 and 50, then 32-bit fields up to 72,
// three 6-byte texts and one 14-byte text, ending at 108.
TEST(HourRecord, EncodesEveryFieldAtItsOffset) {
  const QByteArray b = ostrel::EncodeHourRecord(Sample());
  ASSERT_EQ(b.size(), 108);
  EXPECT_EQ(F32At(b, 0), -12.5f);
  EXPECT_EQ(F32At(b, 4), 87.0f);
  EXPECT_EQ(At<int16_t>(b, 8), 6001);
  EXPECT_EQ(At<int16_t>(b, 10), 174);
  EXPECT_EQ(At<int16_t>(b, 12), -1000);
  EXPECT_EQ(F32At(b, 14), 1003.4f);
  EXPECT_EQ(F32At(b, 18), 4.5f);
  EXPECT_EQ(F32At(b, 22), 11.25f);
  EXPECT_EQ(At<int16_t>(b, 26), -99);
  // Texts shorter than their field are padded with blanks, here "BKN" plus three.
  EXPECT_EQ(b.mid(28, 6), QByteArray("BKN   "));
  EXPECT_EQ(b.mid(34, 14), QByteArray("\xD1\xCD\xC5\xC3 -SN      "));
  EXPECT_EQ(At<int16_t>(b, 48), 1);
  EXPECT_EQ(At<int16_t>(b, 50), 0x1234);
  EXPECT_EQ(F32At(b, 52), 1012.0f);
  EXPECT_EQ(At<uint32_t>(b, 56), 0x89ABCDEFu);
  EXPECT_EQ(F32At(b, 60), 1.2f);
  EXPECT_EQ(F32At(b, 64), -13.0f);
  EXPECT_EQ(F32At(b, 68), -11.75f);
  EXPECT_EQ(At<int32_t>(b, 72), 7);
  EXPECT_EQ(b.mid(76, 6), QByteArray("A1    "));
  EXPECT_EQ(b.mid(82, 6), QByteArray("B22   "));
  EXPECT_EQ(b.mid(88, 6), QByteArray("C333  "));
  EXPECT_EQ(b.mid(94, 14), QByteArray("DDDDDDDDDDDDDD"));
  // Little-endian byte order, checked on the raw bytes.
  EXPECT_EQ(b.mid(8, 2), QByteArray("\x71\x17", 2));  // 6001 = 0x1771
}

TEST(HourRecord, DecodesAHandBuiltRecordAndRoundTrips) {
  // The buffer starts all zero, so any field not set below decodes as zero, and the text bytes
  // that are not set stay code 0.
  QByteArray b(108, '\0');
  const auto put16 = [&](int at, int16_t v) { qToLittleEndian(v, b.data() + at); };
  const auto putF = [&](int at, float v) { qToLittleEndian(std::bit_cast<uint32_t>(v), b.data() + at); };
  putF(0, 21.5f);
  putF(4, 40.0f);
  put16(8, -1);
  put16(26, 270);
  b.replace(28, 6, "SCT030");
  b.replace(34, 3, "\xC4\xCE\xC6");  // "ДОЖ", the rest code 0
  put16(48, 1);
  putF(60, 0.4f);
  const HourRecord r = ostrel::DecodeHourRecord(b);
  EXPECT_EQ(r.Temperature, 21.5f);
  EXPECT_EQ(r.RelativeHumidity, 40.0f);
  EXPECT_EQ(r.LowestMor, -1);
  EXPECT_EQ(r.WindDirection, 270);
  EXPECT_EQ(r.ShortText.ToString(), QStringLiteral("SCT030"));
  EXPECT_EQ(r.WeatherText.ToString(), QStringLiteral("ДОЖ") + QString(11, QChar(0)));
  EXPECT_EQ(r.Filled, 1);
  EXPECT_EQ(r.Precipitation, 0.4f);
  EXPECT_EQ(ostrel::EncodeHourRecord(r), b);  // every byte kept, code-0 texts included

  const HourRecord s = Sample();
  EXPECT_EQ(ostrel::DecodeHourRecord(ostrel::EncodeHourRecord(s)), s);
  // A record cut short by the end of the file reads its bytes and zeros.
  const HourRecord cut = ostrel::DecodeHourRecord(ostrel::EncodeHourRecord(s).left(30));
  // Thirty bytes reach offset 29. WindDirection at 26 and 27 is whole, ShortText gets only "BK" at
  // 28 and 29 with zeros after, and Filled at 48 lies beyond the cut and reads 0.
  EXPECT_EQ(cut.WindDirection, -99);
  EXPECT_EQ(cut.ShortText.ToString(), QString::fromLatin1("BK\0\0\0\0", 6));
  EXPECT_EQ(cut.Filled, 0);
}

TEST(HourRecordTable, SlotsOfTheHoursOfAMonth) {
  // A slot is (day − 1)·24 + hour + 1: day 31, hour 23 gives 30·24 + 23 + 1 = 744, and day 1, hour
  // 0 gives 1.
  EXPECT_EQ(ostrel::HourSlotOf(31, 23), 744);
  EXPECT_EQ(ostrel::HourSlotOf(1, 0), 1);
  EXPECT_EQ(ostrel::HourSlotOf(zv::WallTime(2026, 1, 31, 23, 59, 59)), 744);
  EXPECT_EQ(ostrel::HourSlotOf(zv::WallTime(2026, 2, 1, 0, 0, 0)), 1);
  // Minutes are ignored: 10 February 14:30 gives 9·24 + 14 + 1 = 231.
  EXPECT_EQ(ostrel::HourSlotOf(zv::WallTime(2026, 2, 10, 14, 30)), 231);

  auto table = std::make_unique<HourRecordTable>();
  // Valid slots run from 1 to 770. Slot 0 is rejected, and Slot throws std::out_of_range for it.
  EXPECT_FALSE(HourRecordTable::IsSlot(0));
  EXPECT_TRUE(HourRecordTable::IsSlot(1));
  EXPECT_TRUE(HourRecordTable::IsSlot(770));
  EXPECT_FALSE(HourRecordTable::IsSlot(771));
  EXPECT_THROW(table->Slot(0), std::out_of_range);
  table->Slot(744).Precipitation = 1.2f;
  EXPECT_EQ(table->Slot(744).Precipitation, 1.2f);
  // A slot that has not been touched equals a default-made record.
  EXPECT_EQ(table->Slot(743), HourRecord{});
}

TEST(HourRecordTable, MonthFilePathAndFileRoundTrip) {
  // The year and month pick the folder, while day and hour do not matter; backslashes separate the
  // parts.
  EXPECT_EQ(ostrel::MonthFilePath(QStringLiteral("BASE\\"), zv::WallTime(2026, 12, 10, 9)),
            QStringLiteral("BASE\\2026_12\\ALLmonth.TCH"));

  QTemporaryDir dir;
  const QString path = dir.filePath("ALLmonth.TCH");
  auto table = std::make_unique<HourRecordTable>();
  table->Slot(1) = Sample();
  table->Slot(770).Filled = 5;
  ASSERT_TRUE(ostrel::WriteMonthFile(path, *table));
  // Every slot is written, 770 × 108 = 83160 bytes, whether filled or not.
  EXPECT_EQ(QFileInfo(path).size(), 770 * 108);

  auto read = std::make_unique<HourRecordTable>();
  read->Slot(5).Filled = 9;  // replaced by the file's content
  ASSERT_TRUE(ostrel::ReadMonthFile(path, *read));
  EXPECT_EQ(*read, *table);
}

TEST(HourRecordTable, ShortAndMissingFilesLeaveTheRestEmpty) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ALLmonth.TCH");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(ostrel::EncodeHourRecord(Sample()));
  // The second record stops at 50 bytes, so its WindDirection at 26 is read but Spare1 at offset
  // 50 is not and stays 0.
  f.write(ostrel::EncodeHourRecord(Sample()).left(50));  // record 2 cut short
  f.close();

  auto table = std::make_unique<HourRecordTable>();
  // This slot lies beyond what the file holds, yet the read empties it: the whole table is
  // replaced, not only the slots present in the file.
  table->Slot(3).Filled = 1;
  ASSERT_TRUE(ostrel::ReadMonthFile(path, *table));
  EXPECT_EQ(table->Slot(1), Sample());
  EXPECT_EQ(table->Slot(2).WindDirection, -99);
  EXPECT_EQ(table->Slot(2).Spare1, 0);
  EXPECT_EQ(table->Slot(3), HourRecord{});

  table->Slot(3).Filled = 1;
  // A missing file is not an error: the call returns true and the table ends up empty.
  ASSERT_TRUE(ostrel::ReadMonthFile(dir.filePath("NONE.TCH"), *table));
  EXPECT_EQ(*table, HourRecordTable{});
}

TEST(HourRecordTable, UnreadableFileLeavesTheTableAsItWas) {
  QTemporaryDir dir;
  auto table = std::make_unique<HourRecordTable>();
  table->Slot(7).Filled = 1;
  QString error;
  // A folder in place of the file cannot be read as one.
  EXPECT_FALSE(ostrel::ReadMonthFile(dir.path(), *table, &error));
  EXPECT_FALSE(error.isEmpty());
  // A failed read keeps the old content, unlike a missing file, which empties the table.
  EXPECT_EQ(table->Slot(7).Filled, 1);
  // Missing parent folders are not made, so the write fails.
  EXPECT_FALSE(ostrel::WriteMonthFile(dir.filePath("no/such/folder/ALLmonth.TCH"), *table, &error));
}

}  // namespace
