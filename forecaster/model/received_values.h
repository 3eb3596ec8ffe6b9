#pragma once
// The forecaster's numeric copy of the values it shows, and the hour summary
// made of it.
//
// After every accepted frame the value captions of the main window are read
// back into one ReceivedValuesRecord (ValuesFromCaptions); the main timer
// files it into the minute slot of the current 3-hour term, and at each new
// hour an HourSummaryRecord is made of it. Both records are stored in files
// of fixed-length records (the term files "DD_HH.3AM", 120 bytes a record,
// and the month file "ALLmonth.TCH", 45 bytes a record) written byte by
// byte, little-endian, with no help from a struct layout: 16-bit signed
// integers, IEEE 754 singles and cp1251 texts filled with blanks.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace prenta {

inline constexpr int kReceivedValuesRecordSize = 120;
inline constexpr int kHourSummaryRecordSize = 45;

// One minute of received values (the term file's record).
struct ReceivedValuesRecord {
  int16_t MorMid = 0;
  int16_t Mor1 = 0;
  int16_t Mor2 = 0;
  int16_t RvrMid = 0;
  int16_t Rvr1 = 0;
  int16_t Rvr2 = 0;
  int16_t CloudBase1 = 0;
  int16_t CloudBase2 = 0;
  float WindMax1 = 0;
  float WindMax2 = 0;
  float CrossWindMax1 = 0;
  float CrossWindMax2 = 0;
  float AlongWindMax1 = 0;
  float AlongWindMax2 = 0;
  float WindMean1 = 0;
  float WindMean2 = 0;
  int16_t WindDir1 = 0;
  int16_t WindDir2 = 0;
  int16_t SectorTo1 = 0;
  int16_t SectorTo2 = 0;
  int16_t SectorFrom1 = 0;
  int16_t SectorFrom2 = 0;
  std::array<char, 16> Reserved1{};  // always zero bytes
  float AirTemp = 0;
  int16_t Humidity = 0;
  float QfeHpa1 = 0;
  float QfeHpa2 = 0;
  std::array<char, 6> Reserved2{};  // always zero bytes
  // cp1251 bytes, blank-filled; all zero bytes when never given a value.
  std::array<char, 18> PresentWeather{};
  std::array<char, 6> CloudMain{};

  bool operator==(const ReceivedValuesRecord&) const = default;
};

// A minute without a record (never written, no frame in it, or after the
// exit) is the all-zero record: a stored one never is, its missing numbers
// being -99.9 and its texts blank-filled. Every other minute holds a value
// for a quantity unless that quantity's own field holds none.
inline bool HoldsNoRecord(const ReceivedValuesRecord& minute) { return minute == ReceivedValuesRecord{}; }

// The summary of one hour (the month file's record).
struct HourSummaryRecord {
  float AirTemp = 0;
  float Humidity = 0;
  int16_t MinMor = 0;
  int16_t Rvr = 0;
  int16_t CloudBase = 0;
  float Qfe = 0;
  float WindMean = 0;
  float WindMax = 0;
  int16_t WindDir = 0;
  std::array<char, 6> Reserved{' ', ' ', ' ', ' ', ' ', ' '};
  std::array<char, 9> Weather{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  int16_t Recorded = 0;  // -1 when the hour was written, 0 for a blank hour

  bool operator==(const HourSummaryRecord&) const = default;
};

// The bytes of a record as the files hold them, and back. A reader is given
// exactly one record's bytes.
QByteArray RecordBytes(const ReceivedValuesRecord& record);
QByteArray RecordBytes(const HourSummaryRecord& record);
ReceivedValuesRecord ReceivedValuesFromBytes(const char* bytes);
HourSummaryRecord HourSummaryFromBytes(const char* bytes);

// The number part of a caption: the characters "+", "-", "." and digits of
// its first run of them ("1013.2 гПа (759.9 мм)" -> "1013.2", "BLW 50" ->
// "50"); `defaultText` (or "0" when that is empty) when it holds none.
QString NumericPart(const QString& caption, const QString& defaultText);

// The captions the record is read back from: the value labels `Lisva` by
// index, the present weather `CABOK` and the first cloud group `L_KNGO`(0).
struct ShownCaptions {
  std::array<QString, 40> Lisva;
  QString PresentWeather;
  QString CloudMain;
};

// StoreCurrentValues as a plain function: the record of the captions shown.
ReceivedValuesRecord ValuesFromCaptions(const ShownCaptions& shown);

// The hour summary's derived values.
float HourMinMor(const ReceivedValuesRecord& values);
float HourRvr(const ReceivedValuesRecord& values);
float HourCloudBase(const ReceivedValuesRecord& values);

// The hour record made of `values` over what slot held (`before` keeps its
// reserved text).
HourSummaryRecord HourSummaryOf(const ReceivedValuesRecord& values, const HourSummaryRecord& before);

// A text field's cp1251 bytes as a text, trailing blanks and zero bytes cut.
QString FieldText(const char* bytes, int size);

}  // namespace prenta
