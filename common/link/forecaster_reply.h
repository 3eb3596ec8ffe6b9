#pragma once
// The forecaster's reply: what the forecaster's workstation sends back at
// once for every good data frame, and how the observer's workstation takes
// it at its next exchange.
//
// On the line (one byte per character, code page 1251):
//
//   FF FF FF FF FF  "["  "OK;"  ["RF;"]  ["TM:" trend ";" "TMR:" trend ";"]  "]"  ReplyChecksum  FF FF FF
//
// "RF;" stands in the first reply after the forecaster confirmed a TREND;
// the two TREND blocks stand together whenever one of the two confirmed
// texts is not empty. ReplyChecksum is one byte, the sum of the bytes from
// "[" through "]" modulo 256 (0x8D for "[OK;]").
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

#include "common/link/link_items.h"

namespace zv {

// Fill bytes before and after a reply.
inline constexpr int kReplyFillBefore = 5;
inline constexpr int kReplyFillAfter = 3;

inline constexpr char kTrendForMetarTag[] = "TM";
inline constexpr char kTrendForMetReportTag[] = "TMR";

// The two TREND texts the forecaster last confirmed.
struct TrendReply {
  QString ConfirmedMetarTrend;
  QString ConfirmedMetReportTrend;
};

// A reply as the observer's workstation takes it.
struct ForecasterReply {
  bool Ok = false;       // "OK" at characters 2-3
  bool Refresh = false;  // "RF" at characters 5-6: take the TREND texts even when unchanged
  // The TrendForMetarBlock (tag "TM") and TrendForMetReportBlock ("TMR")
  // items in the order they stand.
  std::vector<LinkItem> Items;
  bool Complete = true;  // false: a TREND item had no ";" (nothing behind it was read)
};

// ReplyChecksum of the bytes from "[" through "]".
inline char ReplyChecksum(QByteArrayView bracketed) { return static_cast<char>(ByteSum(bracketed)); }

// The reply the forecaster's workstation writes, fill bytes included:
// "RF;" when `refresh`, the TREND blocks unless both texts are empty. The
// texts go as they are (a ";" or "]" in one cuts it at the reader).
QByteArray WriteForecasterReply(const TrendReply& trend, bool refresh);

// True when the last byte of `replyText` ("[" through "]" and the checksum
// byte) is the sum of the bytes before it.
bool CheckReplyChecksum(QByteArrayView replyText);

// Takes the reply out of one text: the first "[" and the first "]" (which
// must come after it), and the one byte after the "]" as the checksum.
// Nothing when there is no such pair, no byte after the "]" yet, or the
// checksum does not hold.
std::optional<ForecasterReply> ReadForecasterReply(QByteArrayView received);

// The most bytes the observer keeps of a reply still coming: a reply may
// take the whole 15-s slot of the 1200-baud line (1800 bytes), so one whole
// reply and the start of the next always fit.
inline constexpr qsizetype kReplyBufferLimit = 3000;

// The observer's reading of the link line, a reply of any length arriving
// over several reads: `received` is appended to `pending` (the bytes kept
// since the last reads), and every whole reply in it is taken, in order:
// from a "[" through the first "]" after it and the checksum byte after
// that. A reply whose checksum does not hold is dropped (up to the next "["
// inside it, where a reply cut short on the line may be followed by a whole
// one). What lies before a "[" is dropped; the start of a reply still
// coming is kept in `pending`, unless it has grown beyond `limit`.
std::vector<ForecasterReply> ReadForecasterReplies(QByteArray& pending, QByteArrayView received,
                                                   qsizetype limit = kReplyBufferLimit);

}  // namespace zv
