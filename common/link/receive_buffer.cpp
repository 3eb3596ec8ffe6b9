#include "common/link/receive_buffer.h"

#include <utility>

#include "common/link/forecaster_reply.h"
#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"

namespace zv {

std::optional<MessageSpan> NextMessage(LinkMessageKind kind, QByteArrayView text, qsizetype from) {
  if (from < 0 || from >= text.size()) return std::nullopt;
  MessageSpan span;
  if (kind == LinkMessageKind::kFrame) {
    const qsizetype end = text.indexOf(">}", from);
    if (end < 0) return std::nullopt;
    // "{<" ends at or before the ">" of the end.
    const qsizetype start = end - 2 >= from ? text.lastIndexOf("{<", end - 2) : -1;
    span.Start = start >= from ? start : -1;
    span.End = end + 2;
    return span;
  }
  const qsizetype end = text.indexOf(']', from);
  if (end < 0) return std::nullopt;
  const qsizetype start = end - 1 >= from ? text.lastIndexOf('[', end - 1) : -1;
  if (start < from) {
    // A lone "]": only it is passed over (a "[" may follow at once).
    span.End = end + 1;
    return span;
  }
  if (end + 1 >= text.size()) return std::nullopt;  // the checksum byte is still coming
  span.Start = start;
  span.End = end + 2;
  return span;
}

ReceivedMessage LinkReceiver::Judge(QByteArrayView message) {
  ReceivedMessage out;
  out.Bytes = message.toByteArray();
  const bool frame = kind_ == LinkMessageKind::kFrame;
  if (!(frame ? CheckFrameChecksum(message) : CheckReplyChecksum(message))) {
    out.Verdict = LinkVerdict::kBadChecksum;
    ++badChecksum_;
    return out;
  }
  out.Fault = frame ? ObserverDataBodyFault(message.sliced(2, message.size() - 5)) : ForecasterReplyFault(message);
  if (out.Fault.isEmpty()) {
    out.BurstEnded = std::exchange(inBurst_, 0);
    return out;
  }
  Refuse(out);
  return out;
}

void LinkReceiver::Refuse(ReceivedMessage& message) {
  message.Verdict = LinkVerdict::kRefused;
  ++refused_;
  message.OpensBurst = inBurst_++ == 0;
}

std::vector<ReceivedMessage> LinkReceiver::Receive(QByteArrayView bytes) {
  buffer_.append(bytes);
  std::vector<ReceivedMessage> out;
  qsizetype at = 0;
  while (const auto span = NextMessage(kind_, buffer_, at)) {
    at = span->End;
    if (span->Start >= 0) out.push_back(Judge(QByteArrayView(buffer_).sliced(span->Start, span->End - span->Start)));
  }
  // Only the last start behind the ends taken can still begin a message (a
  // "{" at the very end may be the first half of "{<").
  const bool frame = kind_ == LinkMessageKind::kFrame;
  const QByteArrayView rest = QByteArrayView(buffer_).sliced(at);
  const qsizetype start = frame ? rest.lastIndexOf("{<") : rest.lastIndexOf('[');
  if (start >= 0) {
    buffer_ = rest.sliced(start).toByteArray();
  } else {
    buffer_ = frame && rest.endsWith('{') ? QByteArray("{") : QByteArray();
  }
  // A message still coming that has outgrown the buffer is longer than any
  // its writer sends: refused as one, so that nothing from the line goes
  // without a word but a bad checksum.
  if (buffer_.size() > limit_) {
    ReceivedMessage overflow;
    overflow.Bytes = std::exchange(buffer_, QByteArray());
    overflow.Fault = QString::fromUtf16(frame ? kFrameOverSlotFault : kReplyOverSlotFault);
    Refuse(overflow);
    out.push_back(std::move(overflow));
  }
  return out;
}

}  // namespace zv
