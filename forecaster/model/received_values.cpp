/*
 * Turns the term file's 120-byte minute record and the month file's 45-byte hour record into bytes
 * and back, one field after another, through ByteWriter and ByteReader. The two must list the
 * fields in the same order. It also builds a minute record from the window's captions: NumericPart
 * pulls the number out of each caption, and ValuesFromCaptions picks the captions by label index.
 * HourSummaryOf then makes the hour record, with HourMinMor, HourRvr and HourCloudBase choosing
 * its derived values. The readers check no length and expect a whole record at the pointer.
 */
#include "forecaster/model/received_values.h"

#include "platform/codepage.h"
#include "platform/numtext.h"

#include <bit>
#include <cstring>

namespace prenta {

namespace {

// Writes the fields one after another, little-endian, whatever the machine.
class ByteWriter {
 public:
  explicit ByteWriter(int size) { bytes_.reserve(size); }
  // Low byte first: -2 is 0xFFFE and goes out as FE FF.
  void Int16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    bytes_.append(static_cast<char>(u & 0xFF));
    bytes_.append(static_cast<char>(u >> 8));
  }
  // The float's bit pattern goes out low byte first: 1.0f is 0x3F800000 and goes out as 00 00 80
  // 3F.
  void Single(float v) {
    const auto u = std::bit_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes_.append(static_cast<char>((u >> shift) & 0xFF));
  }
  template <std::size_t N>
  void Text(const std::array<char, N>& text) {
    bytes_.append(text.data(), static_cast<qsizetype>(N));
  }
  // Moves the bytes out, which leaves the writer empty; call it once, after the last field.
  QByteArray Take() { return std::move(bytes_); }

 private:
  QByteArray bytes_;
};

// A cursor with no bounds: each call moves it past what it read, so the caller must hand it a
// whole record.
class ByteReader {
 public:
  explicit ByteReader(const char* bytes) : p_(reinterpret_cast<const unsigned char*>(bytes)) {}
  int16_t Int16() {
    // The bytes are unsigned and widen to int before the shift, so FE FF makes 0xFFFE and reads
    // back as -2.
    const auto u = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
    p_ += 2;
    return static_cast<int16_t>(u);
  }
  float Single() {
    const uint32_t u = uint32_t(p_[0]) | (uint32_t(p_[1]) << 8) | (uint32_t(p_[2]) << 16) | (uint32_t(p_[3]) << 24);
    p_ += 4;
    return std::bit_cast<float>(u);
  }
  template <std::size_t N>
  void Text(std::array<char, N>& text) {
    std::memcpy(text.data(), p_, N);
    p_ += N;
  }

 private:
  const unsigned char* p_;
};

// A caption left-aligned in a text field, cut or filled with blanks.
template <std::size_t N>
std::array<char, N> TextField(const QString& caption) {
  // The blank fill comes first, so a short caption is padded: "SKC" in a 6-byte field becomes
  // "SKC" and three blanks. A caption longer than N cp1251 bytes is cut at N.
  std::array<char, N> field;
  field.fill(' ');
  const QByteArray bytes = zv::ToCp1251(caption);
  std::memcpy(field.data(), bytes.constData(), std::min<std::size_t>(N, static_cast<std::size_t>(bytes.size())));
  return field;
}

// A caption with no number gives "0", and so 0.
int16_t IntegerOf(const QString& caption) { return zv::CInt(zv::Val(NumericPart(caption, QString()))); }
// A caption with no number gives -99.9, the mark a stored record uses for a missing value.
float SingleOf(const QString& caption) { return zv::CSng(zv::Val(NumericPart(caption, QStringLiteral("-99.9")))); }

}  // namespace

QByteArray RecordBytes(const ReceivedValuesRecord& r) {
  ByteWriter w(kReceivedValuesRecordSize);
  // The first 16 bytes: the eight 16-bit values; the winds follow at byte 16 and the directions
  // and sectors at byte 48.
  for (int16_t v : {r.MorMid, r.Mor1, r.Mor2, r.RvrMid, r.Rvr1, r.Rvr2, r.CloudBase1, r.CloudBase2}) w.Int16(v);
  for (float v : {r.WindMax1, r.WindMax2, r.CrossWindMax1, r.CrossWindMax2, r.AlongWindMax1, r.AlongWindMax2,
                  r.WindMean1, r.WindMean2})
    w.Single(v);
  for (int16_t v : {r.WindDir1, r.WindDir2, r.SectorTo1, r.SectorTo2, r.SectorFrom1, r.SectorFrom2}) w.Int16(v);
  // Reserved1 and Reserved2 go out as they are held, so the record keeps exactly 120 bytes.
  w.Text(r.Reserved1);
  w.Single(r.AirTemp);
  w.Int16(r.Humidity);
  w.Single(r.QfeHpa1);
  w.Single(r.QfeHpa2);
  w.Text(r.Reserved2);
  w.Text(r.PresentWeather);
  w.Text(r.CloudMain);
  return w.Take();
}

QByteArray RecordBytes(const HourSummaryRecord& r) {
  ByteWriter w(kHourSummaryRecordSize);
  w.Single(r.AirTemp);
  w.Single(r.Humidity);
  w.Int16(r.MinMor);
  w.Int16(r.Rvr);
  w.Int16(r.CloudBase);
  w.Single(r.Qfe);
  w.Single(r.WindMean);
  w.Single(r.WindMax);
  w.Int16(r.WindDir);
  w.Text(r.Reserved);
  w.Text(r.Weather);
  w.Int16(r.Recorded);
  return w.Take();
}

ReceivedValuesRecord ReceivedValuesFromBytes(const char* bytes) {
  ByteReader in(bytes);
  ReceivedValuesRecord r;
  for (int16_t* v : {&r.MorMid, &r.Mor1, &r.Mor2, &r.RvrMid, &r.Rvr1, &r.Rvr2, &r.CloudBase1, &r.CloudBase2})
    *v = in.Int16();
  for (float* v : {&r.WindMax1, &r.WindMax2, &r.CrossWindMax1, &r.CrossWindMax2, &r.AlongWindMax1,
                   &r.AlongWindMax2, &r.WindMean1, &r.WindMean2})
    *v = in.Single();
  for (int16_t* v : {&r.WindDir1, &r.WindDir2, &r.SectorTo1, &r.SectorTo2, &r.SectorFrom1, &r.SectorFrom2})
    *v = in.Int16();
  in.Text(r.Reserved1);
  r.AirTemp = in.Single();
  r.Humidity = in.Int16();
  r.QfeHpa1 = in.Single();
  r.QfeHpa2 = in.Single();
  in.Text(r.Reserved2);
  in.Text(r.PresentWeather);
  in.Text(r.CloudMain);
  return r;
}

HourSummaryRecord HourSummaryFromBytes(const char* bytes) {
  ByteReader in(bytes);
  HourSummaryRecord r;
  r.AirTemp = in.Single();
  r.Humidity = in.Single();
  r.MinMor = in.Int16();
  r.Rvr = in.Int16();
  r.CloudBase = in.Int16();
  r.Qfe = in.Single();
  r.WindMean = in.Single();
  r.WindMax = in.Single();
  r.WindDir = in.Int16();
  in.Text(r.Reserved);
  in.Text(r.Weather);
  r.Recorded = in.Int16();
  return r;
}

QString NumericPart(const QString& caption, const QString& defaultText) {
  QString result;
  // Characters before the first run are skipped, and the first character outside it ends the scan:
  // "R12L/CLRD95" gives "12".
  for (const QChar c : caption) {
    const bool numeric = c == u'+' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
    if (numeric) {
      result += c;
    } else if (!result.isEmpty()) {
      break;
    }
  }
  if (!result.isEmpty()) return result;
  return defaultText.isEmpty() ? QStringLiteral("0") : defaultText;
}

ReceivedValuesRecord ValuesFromCaptions(const ShownCaptions& shown) {
  const auto& l = shown.Lisva;
  ReceivedValuesRecord r;
  // The indices are the label numbers Form1 gives the Lisva labels. For example, 24, 26 and 28 are
  // the three columns of the МДВ row, left to right. Renumbering a label there changes what is
  // stored here.
  r.MorMid = IntegerOf(l[26]);
  r.Mor1 = IntegerOf(l[24]);
  r.Mor2 = IntegerOf(l[28]);
  r.RvrMid = IntegerOf(l[27]);
  r.Rvr1 = IntegerOf(l[25]);
  r.Rvr2 = IntegerOf(l[29]);
  r.CloudBase1 = IntegerOf(l[18]);
  r.CloudBase2 = IntegerOf(l[21]);
  r.WindMax1 = SingleOf(l[6]);
  r.WindMax2 = SingleOf(l[15]);
  r.CrossWindMax1 = SingleOf(l[8]);
  r.CrossWindMax2 = SingleOf(l[17]);
  r.AlongWindMax1 = SingleOf(l[0]);
  r.AlongWindMax2 = SingleOf(l[3]);
  r.WindMean1 = SingleOf(l[5]);
  r.WindMean2 = SingleOf(l[14]);
  r.WindDir1 = IntegerOf(l[4]);
  r.WindDir2 = IntegerOf(l[13]);
  r.SectorTo1 = IntegerOf(l[2]);
  r.SectorTo2 = IntegerOf(l[11]);
  r.SectorFrom1 = IntegerOf(l[1]);
  r.SectorFrom2 = IntegerOf(l[10]);
  r.AirTemp = SingleOf(l[34]);
  r.Humidity = IntegerOf(l[36]);
  // QFE defaults to 0, not -99.9: a minute without a QFE is no minute.
  r.QfeHpa1 = zv::CSng(zv::Val(NumericPart(l[32], QString())));
  r.QfeHpa2 = zv::CSng(zv::Val(NumericPart(l[39], QString())));
  // The text fields are always blank-filled here, so a stored record never equals the all-zero
  // record that HoldsNoRecord tests for.
  r.PresentWeather = TextField<18>(shown.PresentWeather);
  r.CloudMain = TextField<6>(shown.CloudMain);
  return r;
}

float HourMinMor(const ReceivedValuesRecord& v) {
  // The smallest positive value of the three is kept, and anything outside 50..50000 becomes 1.
  // For example, 0, 800 and 600 give 600, while all zero leaves 100000 and so gives 1.
  float m = 100000;
  for (const int16_t mor : {v.MorMid, v.Mor1, v.Mor2}) {
    if (mor > 0 && mor < m) m = mor;
  }
  return (m >= 50 && m <= 50000) ? m : 1;
}

float HourRvr(const ReceivedValuesRecord& v) {
  // RvrMid if positive, then Rvr1 if positive and smaller; if both give nothing, Rvr2 is used as
  // it stands. For example, 550 and 400 give 400. A value that is not a multiple of 25 and is
  // below 9990, such as 130, becomes 1; all three zero gives 0.
  float x = v.RvrMid > 0 ? v.RvrMid : 0;
  if (v.Rvr1 > 0 && (x == 0 || v.Rvr1 < x)) x = v.Rvr1;
  if (x == 0) x = v.Rvr2;
  const auto whole = static_cast<int>(x);
  return (whole % 25 == 0 || x >= 9990) ? x : 1;
}

float HourCloudBase(const ReceivedValuesRecord& v) {
  // CloudBase2 stands in when CloudBase1 is below 1, and the value -2 is stored as 0.
  const float base = v.CloudBase1 >= 1 ? v.CloudBase1 : v.CloudBase2;
  return base == -2 ? 0 : base;
}

HourSummaryRecord HourSummaryOf(const ReceivedValuesRecord& v, const HourSummaryRecord& before) {
  // Starting from `before` keeps its Reserved bytes; every other field is overwritten, and
  // Recorded -1 marks the hour as written.
  HourSummaryRecord h = before;
  h.Qfe = v.QfeHpa1;
  h.WindDir = v.WindDir1;
  h.Recorded = -1;
  h.MinMor = zv::CInt(HourMinMor(v));
  h.Humidity = v.Humidity;
  h.Rvr = zv::CInt(HourRvr(v));
  // Only the first 9 of the 18 present-weather bytes fit the hour record.
  std::memcpy(h.Weather.data(), v.PresentWeather.data(), h.Weather.size());
  h.AirTemp = v.AirTemp;
  h.WindMax = v.WindMax1;
  h.WindMean = v.WindMean1;
  h.CloudBase = zv::CInt(HourCloudBase(v));
  return h;
}

QString FieldText(const char* bytes, int size) {
  int n = size;
  while (n > 0 && (bytes[n - 1] == ' ' || bytes[n - 1] == '\0')) --n;
  return zv::FromCp1251(QByteArrayView(bytes, n));
}

}  // namespace prenta
