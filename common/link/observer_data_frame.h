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

// The 38 fields with their ";" as wide as the observer's workstation writes
// them: every caption at its widest form ("99.9 м/c Справа", "  32760
// OVCTCU", ">10000", "BLW 200", a weather group of all 18 characters,
// "R12/290155", "-99.9") and the pressures in their no-data form
// ("-1000.0", "-750.1"). The frame writer reserves this room for the fields
// whatever they hold now, so that what it cuts from a text does not move
// from frame to frame with the values.
inline constexpr qsizetype kWidestObserverFieldsBytes = 329;

// The longest TREND text the forecaster's reply may carry, each of the two
// (the TREND for METAR and the TREND for MET REPORT with its RMK part): the
// forecaster's workstation refuses a longer one wherever it is made, and the
// observer's trust check refuses a reply holding one. It is set so that the
// longest frame keeps within its slot with the METAR and the MET REPORT
// whole, both TRENDs at this limit:
//
//      12  fill bytes, brackets and checksum
//     329  the 38 fields at their widest (kWidestObserverFieldsBytes)
//      17  the four tags with their ";"
//     155  the longest METAR the composer writes, its TREND aside ("METAR
//          ZQWX 010000Z 36099G120MPS 300V050 1400 R12/0550VP2000U TSRAGS
//          SHRAGS RASN OVC990TCU OVC999TCU OVC999TCU M35/M35 Q1050 RETSRAGS WS
//          ALL RWY R12/290155 ")
//     363  the longest MET REPORT, its TREND aside (both runway ends' wind
//          with a sector and gusts, visibility and RVR of the three points,
//          three weather groups, three cloud layers with their forms,
//          temperature, dew point, QNH, QFE, the wind-shear group "WS ALL
//          RWY" of its additional information, recent weather)
//     500  the two TRENDs at 250 each
//      34  the longest reason of a SPECIAL ("Уменьшение скорости бокового
//          ветра")
//   -----
//    1410  of the slot's 1800 bytes: 390 are left for the observer's
//          additional information, which gives way beyond them (its entry
//          takes 500 characters; FitObserverDataBody).
//
// Free text the observer adds to the MET REPORT beyond this (a longer
// additional information of the MET REPORT, remarks, an edit of its box)
// takes its room from the additional information first, then from the
// reason; the MET REPORT gives way only after both.
//
// 250 characters hold the longest TREND pair the forecaster's keypad, field
// block and templates build: one change group with every element at its
// longest is 74 characters for the METAR ("TEMPO FM1200 TL1400 270P49GP60MPS
// 4900 +TSRA OVC099TCU OVC240TCU OVC330TCU") and 115 in the MET REPORT's
// wording; two such groups are 149 and 221, leaving an RMK part of 29
// characters. The slot itself would allow TRENDs of up to 462 characters
// with the additional information and the reason given up whole.
inline constexpr qsizetype kTrendTextLimit = 250;

// The mark a text cut for the frame ends in, after a blank (or alone, when
// nothing of the text was kept): plain characters no report group and no
// reason phrase holds, so the listeners show the text as cut, never as a
// whole one, and a text cut to nothing is never taken for an empty (withdrawn)
// one.
inline constexpr char kCutMark[] = "[...]";

// The four blocks' tags with their ":" and ";", "MR:;MP:;MPR:;SN:;".
inline constexpr qsizetype kBlockTagsBytes = 17;

// The longest METAR or SPECI text a frame carries: what the slot leaves
// beside the widest fields, the tags and the three other blocks given way
// to their marks (a text no longer than the mark and its end is not cut).
// The frame writer never cuts the METAR, so the send buttons refuse a longer
// one (only a text lengthened so by hand can be): the listeners would refuse
// every frame that carried it.
inline constexpr qsizetype kMetarTextLimit =
    kFrameSlotBytes -
    FrameLineBytes(kWidestObserverFieldsBytes + kBlockTagsBytes + 3 * qsizetype{sizeof kCutMark});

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
  QByteArrayView Tag;  // the block's tag: kAdditionalInfoTag, kSpecialReasonTag, kMetReportTag
  qsizetype Length;    // characters kept in front of the cut mark
};
// Makes the frame keep within `limit` bytes, the fields counted at least as
// wide as kWidestObserverFieldsBytes (so a cut does not move with the
// values). What gives way, each only as far as the frame is still over: the
// additional information, then the SPECIAL's reasons, and last the MET
// REPORT (reached only when free text has made it longer than the composer
// writes it). A text is cut behind its last whole group that leaves room for
// " " & kCutMark, never inside a group, and ends in the mark (the mark alone
// when nothing of it is kept). The METAR is never cut: a frame whose METAR
// alone overruns the slot stays too long. Gives the blocks cut (none when the
// frame fits).
std::vector<CutBlock> FitObserverDataBody(ObserverDataBody& body, qsizetype limit = kFrameSlotBytes);
// Whether `text` was cut for the frame (ends in the cut mark).
bool IsCutText(const QString& text);
// Whether a block's text `received` says no more than `shown` already does:
// the same text, or a cut of the same text (what either keeps in front of
// its cut mark begins the other). A listener takes such a text into its box
// without announcing it again as a new report or information.
bool SameTextOrItsCut(const QString& shown, const QString& received);
// A listener takes the text of a block it shows and announces (the MET
// REPORT, the additional information) into `known`: what it knows of the
// observer's text, as fully as the frames have shown it since the text last
// changed: the whole text once one came, else the longest cut of it (at
// start, the text the listener shows before any frame). True when
// `received` is a new text, to be announced and recorded: not when it is
// `known` or a cut of it (SameTextOrItsCut), and never when it is the cut
// mark alone, which keeps nothing of the text: a cut of whatever text the
// observer has, shown as it came, announced when something of the text
// comes. So a text cut to its mark and whole again is not new, a text that
// changed while cut to its mark is. `known` becomes `received` when that is
// new or tells more of the same text (the whole for a cut, a longer cut).
bool TakeObserverText(QString& known, const QString& received);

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
