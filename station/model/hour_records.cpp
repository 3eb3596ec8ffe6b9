/*
 * Converts hour records to and from their fixed-size little-endian byte form, and keeps a month of
 * them in one file of HourRecordTable::Slots records in slot order. Writer and Reader lay out the
 * fields in sequence, so EncodeHourRecord and DecodeHourRecord must list the fields in the same
 * order. ReadMonthFile and WriteMonthFile wrap DecodeMonthFile and EncodeMonthFile with file
 * access.
 */
#include "station/model/hour_records.h"

#include "station/model/archive_folders.h"
#include "station/model/file_writing.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <bit>
#include <memory>

namespace ostrel {

namespace {

// Appends fields in file order.
class Writer {
 public:
  explicit Writer(QByteArray& out) : out_(out) {}
  void I16(int16_t v) { Raw(qToLittleEndian(v)); }
  void I32(int32_t v) { Raw(qToLittleEndian(v)); }
  // Floats are stored as their IEEE bit pattern in little-endian order, so the bytes do not depend
  // on the host.
  void F32(float v) { Raw(qToLittleEndian(std::bit_cast<uint32_t>(v))); }
  template <int N>
  void Text(const zv::FixedText<N>& t) { out_.append(t.ToCp1251()); }

 private:
  template <typename T>
  void Raw(T v) { out_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  QByteArray& out_;
};

// Reads fields in file order from exactly HourRecordBytes bytes.
class Reader {
 public:
  explicit Reader(const char* data) : p_(data) {}
  int16_t I16() { return qFromLittleEndian<int16_t>(Take(2)); }
  int32_t I32() { return qFromLittleEndian<int32_t>(Take(4)); }
  float F32() { return std::bit_cast<float>(qFromLittleEndian<uint32_t>(Take(4))); }
  template <int N>
  zv::FixedText<N> Text() { return zv::FixedText<N>::FromCp1251(QByteArrayView(Take(N), N)); }

 private:
  // No bounds check is made here: the caller must supply enough bytes, which DecodeHourRecord does
  // by copying into a full-size buffer.
  const char* Take(int n) {
    const char* at = p_;
    p_ += n;
    return at;
  }
  const char* p_;
};

}  // namespace

QByteArray EncodeHourRecord(const HourRecord& r) {
  QByteArray out;
  out.reserve(HourRecordBytes);
  Writer w(out);
  w.F32(r.Temperature);
  w.F32(r.RelativeHumidity);
  w.I16(r.LowestMor);
  w.I16(r.HourRvr);
  w.I16(r.HourCloudBase);
  w.F32(r.Qfe);
  w.F32(r.MeanWind);
  w.F32(r.MaxWind);
  w.I16(r.WindDirection);
  w.Text(r.ShortText);
  w.Text(r.WeatherText);
  w.I16(r.Filled);
  w.I16(r.Spare1);
  w.F32(r.Column15Value);
  w.I32(r.Spare2);
  w.F32(r.Precipitation);
  w.F32(r.MinTemperature);
  w.F32(r.MaxTemperature);
  w.I32(r.Spare3);
  w.Text(r.SpareText1);
  w.Text(r.SpareText2);
  w.Text(r.SpareText3);
  w.Text(r.SpareText4);
  Q_ASSERT(out.size() == HourRecordBytes);
  return out;
}

HourRecord DecodeHourRecord(QByteArrayView bytes) {
  // Input shorter than a record is padded with zero bytes, so a 10-byte tail yields its first
  // fields and zeros for the rest. Bytes past HourRecordBytes are ignored.
  QByteArray buf(HourRecordBytes, '\0');
  std::copy_n(bytes.data(), std::min<qsizetype>(bytes.size(), HourRecordBytes), buf.data());
  Reader in(buf.constData());
  HourRecord r;
  r.Temperature = in.F32();
  r.RelativeHumidity = in.F32();
  r.LowestMor = in.I16();
  r.HourRvr = in.I16();
  r.HourCloudBase = in.I16();
  r.Qfe = in.F32();
  r.MeanWind = in.F32();
  r.MaxWind = in.F32();
  r.WindDirection = in.I16();
  r.ShortText = in.Text<6>();
  r.WeatherText = in.Text<14>();
  r.Filled = in.I16();
  r.Spare1 = in.I16();
  r.Column15Value = in.F32();
  r.Spare2 = in.I32();
  r.Precipitation = in.F32();
  r.MinTemperature = in.F32();
  r.MaxTemperature = in.F32();
  r.Spare3 = in.I32();
  r.SpareText1 = in.Text<6>();
  r.SpareText2 = in.Text<6>();
  r.SpareText3 = in.Text<6>();
  r.SpareText4 = in.Text<14>();
  return r;
}

// Delegates to the day-and-hour overload with the day of the month and the hour of time.
int HourSlotOf(const QDateTime& time) { return HourSlotOf(time.date().day(), time.time().hour()); }

QString MonthFilePath(const QString& archiveRoot, const QDateTime& time) {
  return MonthFolder(archiveRoot, time.date()) + QStringLiteral("ALLmonth.TCH");
}

bool ReadMonthFile(const QString& fsPath, HourRecordTable& table, QString* error) {
  // A month without a file reads as an empty table and counts as success.
  if (!QFileInfo::exists(fsPath)) {
    table.Clear();
    return true;
  }
  QFile file(fsPath);
  constexpr qint64 kFileBytes = qint64(HourRecordTable::Slots) * HourRecordBytes;
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  // At most one full month is read. A shorter file leaves its later slots at their defaults, and
  // the extra bytes of a longer file are not read.
  const QByteArray data = file.read(kFileBytes);
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  DecodeMonthFile(data, table);
  return true;
}

void DecodeMonthFile(QByteArrayView data, HourRecordTable& table) {
  // Decoded aside and then taken over whole.
  auto fresh = std::make_unique<HourRecordTable>();
  for (int slot = 1; slot <= HourRecordTable::Slots; ++slot) {
    const qsizetype at = qsizetype(slot - 1) * HourRecordBytes;
    // Slots are numbered from 1, so slot s starts at (s - 1) * HourRecordBytes. Decoding stops at
    // the first slot whose start lies at or past the end of the data.
    if (at >= data.size()) break;
    fresh->Slot(slot) = DecodeHourRecord(data.sliced(at));
  }
  table = *fresh;
}

QByteArray EncodeMonthFile(const HourRecordTable& table) {
  QByteArray data;
  data.reserve(HourRecordTable::Slots * HourRecordBytes);
  // Every slot is encoded, empty or not, so the data holds Slots records in slot order.
  for (int slot = 1; slot <= HourRecordTable::Slots; ++slot) data.append(EncodeHourRecord(table.Slot(slot)));
  return data;
}

bool WriteMonthFile(const QString& path, const HourRecordTable& table, QString* error) {
  // The month file is put in place whole through SystemWrite; on failure, error receives the text
  // of the system's error number.
  const WriteOutcome outcome = ReplaceWhole(path, EncodeMonthFile(table), SystemWrite);
  if (!outcome.Ok() && error) *error = OsErrorText(outcome.OsError);
  return outcome.Ok();
}

}  // namespace ostrel
