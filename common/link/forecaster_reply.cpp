/*
 * Builds the forecaster's reply bytes and parses them back. WriteForecasterReply wraps the
 * bracketed text in fill bytes and adds its ReplyChecksum. ReadForecasterReply finds the first
 * bracket pair, checks that checksum, reads the flag letters at fixed offsets and hands the rest
 * to ReadLinkItems. TrendPastLimit words the length check on the two TREND texts.
 */
#include "common/link/forecaster_reply.h"

#include "common/link/observer_data_frame.h"
#include "common/trend_converter.h"
#include "platform/codepage.h"

namespace zv {

QString TrendPastLimit(const QString& metar, const QString& metReport) {
  // METAR is checked before MET REPORT, so when both are too long only the METAR text is named.
  for (const bool isMetReport : {false, true}) {
    const qsizetype length = TrimBlanks(isMetReport ? metReport : metar).size();
    if (length <= kTrendTextLimit) continue;
    return QStringLiteral("Текст TREND для ") + (isMetReport ? QStringLiteral("MET REPORT") : QStringLiteral("METAR")) +
           QStringLiteral(" длиннее %1 знаков (%2).").arg(kTrendTextLimit).arg(length);
  }
  return {};
}

QByteArray WriteForecasterReply(const TrendReply& trend, bool refresh) {
  QByteArray text = "[OK;";
  if (refresh) text += "RF;";
  if (!trend.ConfirmedMetarTrend.isEmpty() || !trend.ConfirmedMetReportTrend.isEmpty()) {
    text += kTrendForMetarTag;
    text += ':' + ToCp1251(trend.ConfirmedMetarTrend) + ';';
    text += kTrendForMetReportTag;
    text += ':' + ToCp1251(trend.ConfirmedMetReportTrend) + ';';
  }
  text += ']';
  QByteArray out;
  out.reserve(kReplyFillBefore + text.size() + 1 + kReplyFillAfter);
  out.append(kReplyFillBefore, kFillByte);
  out += text;
  out += ReplyChecksum(text);
  out.append(kReplyFillAfter, kFillByte);
  return out;
}

bool CheckReplyChecksum(QByteArrayView replyText) {
  if (replyText.isEmpty()) return false;
  // chopped(1) drops the checksum byte itself, so for "[OK;]" followed by 0x8D this compares 0x8D
  // with 0x8D.
  return ReplyChecksum(replyText.chopped(1)) == replyText.back();
}

std::optional<ForecasterReply> ReadForecasterReply(QByteArrayView received) {
  const qsizetype open = received.indexOf('[');
  const qsizetype close = received.indexOf(']');
  // The checksum byte must have arrived: a "]" at the end of the read would
  // otherwise be taken as the checksum of what stands before it.
  if (open < 0 || close < open || close + 1 >= received.size()) return std::nullopt;
  // The view runs from "[" through the byte after "]", so it includes the checksum.
  const QByteArrayView text = received.sliced(open, close + 2 - open);
  if (!CheckReplyChecksum(text)) return std::nullopt;

  ForecasterReply reply;
  // Characters counted from 1, "[" being the first; the last is the checksum.
  reply.Ok = text.sliced(1).startsWith("OK");
  reply.Refresh = text.size() > 4 && text.sliced(4).startsWith("RF");
  // With "RF;" the items start after "[OK;RF;" (7 bytes), else after "[OK;" (4).
  const qsizetype itemsFrom = reply.Refresh ? 7 : 4;
  const QByteArrayView items = text.size() - 1 > itemsFrom ? text.sliced(itemsFrom, text.size() - 1 - itemsFrom)
                                                           : QByteArrayView();
  LinkItems read = ReadLinkItems(items, {kTrendForMetarTag, kTrendForMetReportTag});
  reply.Items = std::move(read.Items);
  reply.Complete = read.Complete;
  return reply;
}

}  // namespace zv
