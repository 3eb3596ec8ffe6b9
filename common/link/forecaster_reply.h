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

// The first of the two TREND texts, blanks trimmed at both ends as the reply
// carries them, that is longer than kTrendTextLimit (the observer's frame
// could not carry it whole): "Текст TREND для METAR длиннее 250 знаков (N)."
// (or "для MET REPORT"); empty when both keep within it. The first line of
// the notices of Prenta's editors and TREND button and of Ostrel's keypad.
QString TrendPastLimit(const QString& metar, const QString& metReport);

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

}  // namespace zv
