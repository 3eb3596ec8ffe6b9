/*
 * Cuts the line's byte stream into frames or replies with the common link reader, and turns each
 * message into one monitor line. MessageCutter keeps the bytes of an unfinished message between
 * calls. MonitorLine needs only the message: it reads it again with the common frame or reply
 * reader, and the link trust checks give the verdict shown.
 */
#include "sim/line/link_messages.h"

#include "common/link/forecaster_reply.h"
#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "common/link/receive_buffer.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace sim {
namespace {

// The text with control characters (CR, LF, the checksum's NUL ...) as \xHH.
QString Visible(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      // Each control character becomes four characters with two lowercase, zero-padded hex digits;
      // CR (0x0D), for example, is written "\x0d".
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out;
}

QString FrameDescription(QByteArrayView message) {
  const zv::ObserverDataReading r = zv::ReadObserverDataFrame(message);
  QString verdict;
  // The body check runs only on a framed message whose checksum holds; the slice leaves out two
  // bytes at the start and three at the end.
  const QString distrust = r.Fault == zv::LinkReadFault::kChecksum || r.Fault == zv::LinkReadFault::kNotFramed
                               ? QString()
                               : zv::ObserverDataBodyFault(message.sliced(2, message.size() - 5));
  switch (r.Fault) {
    case zv::LinkReadFault::kNone:
      // A frame read without fault can still be refused by the body check; it then shows "checksum
      // good" with the reason after "REFUSED: ".
      verdict = distrust.isEmpty() ? QStringLiteral("checksum good") : QStringLiteral("checksum good, REFUSED: ") + distrust;
      break;
    // A bad checksum, unframed bytes or an unended field end the description at once, with no
    // fields or blocks listed.
    case zv::LinkReadFault::kChecksum: return QStringLiteral("checksum BAD");
    case zv::LinkReadFault::kNotFramed: return QStringLiteral("not a frame");
    case zv::LinkReadFault::kFieldUnended:
      return QStringLiteral("checksum good, only %1 fields").arg(r.FieldCount);
    case zv::LinkReadFault::kBlockUnended: verdict = QStringLiteral("checksum good, a block unended"); break;
  }
  // With fields "A" and "B", for example, the line carries "A;B" after the verdict and the field
  // count, then each block as "  TAG:value".
  QStringList fields;
  for (const QString& f : r.Body.Fields) fields << f;
  QString out = QStringLiteral("%1  %2 fields  %3").arg(verdict).arg(r.FieldCount).arg(Visible(fields.join(u';')));
  for (const zv::LinkItem& block : r.Blocks) out += QStringLiteral("  %1:%2").arg(block.Tag, Visible(block.Value));
  return out;
}

QString ReplyDescription(QByteArrayView message) {
  const auto reply = zv::ReadForecasterReply(message);
  // The reply reader giving nothing is shown as a bad checksum, whatever the reason.
  if (!reply) return QStringLiteral("checksum BAD");
  if (const QString fault = zv::ForecasterReplyFault(message); !fault.isEmpty()) {
    return QStringLiteral("checksum good, REFUSED: ") + fault;
  }
  QStringList marks;
  if (reply->Ok) marks << QStringLiteral("OK");
  if (reply->Refresh) marks << QStringLiteral("RF");
  for (const zv::LinkItem& item : reply->Items) marks << QStringLiteral("%1:%2").arg(item.Tag, Visible(item.Value));
  return QStringLiteral("checksum good  ") + marks.join(QStringLiteral("  "));
}

}  // namespace

std::vector<QByteArray> MessageCutter::Take(QByteArrayView bytes) {
  buffer_ += bytes;
  std::vector<QByteArray> out;
  const zv::LinkMessageKind kind = kind_ == Kind::kFrame ? zv::LinkMessageKind::kFrame : zv::LinkMessageKind::kReply;
  // The messages are cut as the workstations' receiver cuts them
  // (common/link): from the last start before each end; their checksums are
  // judged by the monitor line, not here.
  qsizetype at = 0;
  while (const auto span = zv::NextMessage(kind, buffer_, at)) {
    at = span->End;
    // A span with a negative Start gives no message, but `at` still moves past its end, so its
    // bytes are dropped.
    if (span->Start >= 0) out.push_back(buffer_.mid(span->Start, span->End - span->Start));
  }
  // Only what was consumed is removed; an unfinished message waits here for the next call.
  buffer_.remove(0, at);
  // More than kLimit bytes without an end (8193, for example) are all dropped, so a start that
  // never ends cannot grow the buffer without bound.
  if (buffer_.size() > kLimit) buffer_.clear();
  return out;
}

QString MonitorLine(const QDateTime& time, LineSender sender, QByteArrayView message) {
  const bool frame = sender == LineSender::kOstrel;
  return QStringLiteral("%1  %2  %3 %4 bytes  %5")
      .arg(zv::FormatTime(time, u"yyyy-mm-dd hh:nn:ss"),
           frame ? QStringLiteral("Ostrel > Kestan, Prenta") : QStringLiteral("Prenta > Ostrel"),
           frame ? QStringLiteral("frame") : QStringLiteral("reply"))
      .arg(message.size(), 4)
      .arg(frame ? FrameDescription(message) : ReplyDescription(message));
}

}  // namespace sim
