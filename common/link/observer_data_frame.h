#pragma once
// The observer's data frame: what the observer's workstation sends every 15 s
// on the serial line, and what the controller's display and the forecaster's
// workstation read from it.
//
// On the line (one byte per character, code page 1251; no length field, no
// line end):
//
//   FF FF FF FF FF  "{<"  body  FrameChecksum  ">}"  FF FF
//
// The body (ObserverDataBody) is 38 positional fields, each followed by ";",
// then the four tagged blocks "MR:" METAR ";" "MP:" MET REPORT ";" "MPR:"
// reasons of the SPECIAL ";" "SN:" additional information ";", present in
// every frame, also when their text is empty. FrameChecksum is one byte, the
// sum of the body's bytes modulo 256; it may be any byte, 0 and ">"
// included. Nothing is escaped: the writer keeps ";" (which would end a
// field at the readers) and "{" "}" (which could make a frame's brackets)
// out of every text it writes, putting "," for ";" and "(" ")" for "{" "}".
//
// The readers take one frame's bytes, from "{<" through ">}": finding the
// frame in what a line delivers is the receiver's business.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "common/link/link_items.h"

namespace zv {

inline constexpr int kObserverDataFieldCount = 38;
// Fill bytes before and after a frame.
inline constexpr int kFrameFillBefore = 5;
inline constexpr int kFrameFillAfter = 2;
// A frame goes out every 15 s; the line carries 1200 baud, ten bits a byte.
inline constexpr int kFrameSlotSeconds = 15;
inline constexpr int kLineBytesPerSecond = 1200 / 10;
// The most bytes a frame (fill bytes included) may have so that it goes out
// within its slot: the writer cuts its texts to it, and the listeners' trust
// check refuses a longer frame (common/link/link_trust.h).
inline constexpr qsizetype kFrameSlotBytes = qsizetype{kLineBytesPerSecond} * kFrameSlotSeconds;
// The bytes on the line of a frame whose body has `bodyBytes` bytes: fill
// bytes, "{<", body, checksum, ">}", fill bytes.
inline constexpr qsizetype FrameLineBytes(qsizetype bodyBytes) {
  return kFrameFillBefore + 2 + bodyBytes + 1 + 2 + kFrameFillAfter;
}

// The positional fields, numbered from 1 as on the line.
enum class ObserverDataField : int {
  ObservationTime = 1,  // "dd.mm.yyyy hh:nn:ss", the observer's clock
  RunwayCourseInUse,    // magnetic course of the runway end in use, three digits, "360" for north
  WindDir1,             // 2-minute wind of runway end 1: direction
  WindMean1,            //   mean speed
  WindMax1,             //   maximum speed
  SectorFrom1,          //   direction sector
  SectorTo1,
  CrossWindMax1,        //   maximum crosswind component
  AlongWindMax1,        //   maximum along-runway component
  WindDir2,             // the same for runway end 2
  WindMean2,
  WindMax2,
  SectorFrom2,
  SectorTo2,
  CrossWindMax2,
  AlongWindMax2,
  CloudBase1,           // cloud base at runway end 1 and 2
  CloudBase2,
  CloudMain,            // cloud groups
  CloudLayer2,
  CloudLayer3,
  Mor1,                 // MOR at end 1, the main point, end 2
  MorMid,
  Mor2,
  Rvr1,                 // RVR at end 1, the main point, end 2
  RvrMid,
  Rvr2,
  PresentWeather,
  RunwayState,
  AirTemp,
  Humidity,
  DewPoint,
  QnhHpa,               // "#000.0" hPa, "-1000.0" for none
  QnhMm,                // mm Hg, one decimal
  QfeHpa1,
  QfeMm1,
  QfeHpa2,
  QfeMm2,
};

// A runway course in the form field 2 carries it: whole degrees 1 to 360,
// north as 360. Any whole number of degrees folds into it (0 and 720 are
// 360, 485 is 125, -400 is 320). The observer writes the course in use so,
// and the controller's display and the forecaster's workstation read their
// own runway course (Kurs1) so, so that the same runway end compares equal
// with the field on every side of the line.
int ObserverCourse(int degrees);
// That course as field 2 writes it, three figures: "045", "125", "360".
QString ObserverCourseText(int degrees);

// The tags of the four blocks, in the order the writer puts them.
inline constexpr char kMetarTag[] = "MR";
inline constexpr char kMetReportTag[] = "MP";
inline constexpr char kSpecialReasonTag[] = "MPR";
inline constexpr char kAdditionalInfoTag[] = "SN";

struct ObserverDataBody {
  std::array<QString, kObserverDataFieldCount> Fields;
  QString MetarBlock;           // MR: the last METAR or SPECI
  QString MetReportBlock;       // MP: the last MET REPORT or SPECIAL
  QString SpecialReasonBlock;   // MPR: the reasons of the last SPECIAL
  QString AdditionalInfoBlock;  // SN: the observer's additional information; empty: withdrawn

  QString& Field(ObserverDataField f) { return Fields[static_cast<std::size_t>(f) - 1]; }
  const QString& Field(ObserverDataField f) const { return Fields[static_cast<std::size_t>(f) - 1]; }
  bool operator==(const ObserverDataBody&) const = default;
};

// ---- Writing ----

// The text as the writer puts it into a field or block: "," for ";", "("
// and ")" for "{" and "}"; line breaks and everything else stay.
QString LinkSafeText(const QString& text);
// The body's bytes: every text made link-safe and written in code page 1251.
QByteArray WriteObserverDataBody(const ObserverDataBody& body);
// FrameChecksum of a body: its bytes summed modulo 256.
inline char FrameChecksum(QByteArrayView body) { return static_cast<char>(ByteSum(body)); }
// The whole frame as it goes on the line, fill bytes included.
QByteArray WriteObserverDataFrame(const ObserverDataBody& body);
QByteArray FrameOfBody(QByteArrayView bodyBytes);

// A block text the frame could not carry whole.
struct CutBlock {
  QByteArrayView Tag;  // the block's tag: kMetReportTag, kAdditionalInfoTag ...
  qsizetype Length;    // characters kept
};
// Shortens the MET REPORT and the additional information, when the frame
// would be longer than `limit` bytes, so that it fits: each of the two keeps
// at least half the room left beside the rest of the frame, or all it needs
// when that is less. Should the frame still be too long without them, the
// SPECIAL's reasons and then the METAR are cut too, each by what is still
// over. Gives the blocks cut (none when the frame fits).
std::vector<CutBlock> FitObserverDataBody(ObserverDataBody& body, qsizetype limit = kFrameSlotBytes);

// ---- Reading ----

enum class LinkReadFault {
  kNone,
  kNotFramed,     // not "{<" ... ">}" with a checksum byte between
  kChecksum,      // FrameChecksum does not hold
  kFieldUnended,  // fewer than 38 fields
  kBlockUnended,  // a block without its ";"
};

struct ObserverDataReading {
  LinkReadFault Fault = LinkReadFault::kNone;
  // The fields read (FieldCount of them: 38 unless a field had no ";") and
  // the texts of the blocks found (a block not found stays empty).
  ObserverDataBody Body;
  int FieldCount = 0;
  // The blocks in the order they stand: a reader that reacts to each block
  // in turn takes them from here. An unknown tag loses the block behind it.
  std::vector<LinkItem> Blocks;
  bool Good() const { return Fault == LinkReadFault::kNone; }
};

// The checksum test of the listeners: the byte before ">}" is the sum of the
// bytes between "{<" and it. `frame` runs from "{<" through ">}"; a frame of
// fewer than 5 bytes holds no checksum and fails.
bool CheckFrameChecksum(QByteArrayView frame);
// Reads one frame, "{<" through ">}": its framing and checksum first (a bad
// frame is not read further), then its body.
ObserverDataReading ReadObserverDataFrame(QByteArrayView frame);
// Reads a body (the bytes between "{<" and the checksum byte): the 38
// fields, each up to the next ";", then the tagged blocks.
ObserverDataReading ReadObserverDataBody(QByteArrayView body);

}  // namespace zv
