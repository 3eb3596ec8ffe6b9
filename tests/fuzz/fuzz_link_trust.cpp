// Fuzz target: the receiver of the line and its trust check. The first byte
// chooses frames (even) or replies (odd) and the size of the pieces the rest
// arrives in. Checked: what the receiver keeps stays within its limit;
// every message it trusts passed its checksum; a trusted frame reads whole
// (38 fields, each in a form the observer writes, the four blocks) and,
// written again by the observer's writer, is trusted again and re-reads to
// the same values; a trusted reply reads as a reply and, when it carries the
// TREND pair, written again by the forecaster's writer is trusted again and
// re-reads to the same marks and texts, each text within the TREND limit;
// no trusted frame holds a direction past 360 degrees; a refusal (also of a
// message longer than the buffer) says why, on one line (no control
// character of what came is quoted raw into the journals).
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/link/forecaster_reply.h"
#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "common/link/receive_buffer.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The one message `bytes` give when they arrive whole, trusted.
std::optional<QByteArray> TrustedAlone(zv::LinkMessageKind kind, const QByteArray& bytes) {
  zv::LinkReceiver receiver(kind);
  const auto got = receiver.Receive(bytes);
  if (got.size() != 1 || !got[0].Trusted()) return std::nullopt;
  return got[0].Bytes;
}

void CheckFrame(const QByteArray& frame) {
  Check(zv::CheckFrameChecksum(frame));
  const zv::ObserverDataReading r = zv::ReadObserverDataFrame(frame);
  Check(r.Good() && r.FieldCount == zv::kObserverDataFieldCount);
  for (int i = 1; i <= zv::kObserverDataFieldCount; ++i) {
    Check(zv::IsObserverFieldForm(i, r.Body.Fields[static_cast<std::size_t>(i - 1)]));
  }
  // No direction or sector edge past 360 degrees.
  for (const zv::ObserverDataField f : {zv::ObserverDataField::WindDir1, zv::ObserverDataField::SectorFrom1,
                                        zv::ObserverDataField::SectorTo1, zv::ObserverDataField::WindDir2,
                                        zv::ObserverDataField::SectorFrom2, zv::ObserverDataField::SectorTo2}) {
    const QString& d = r.Body.Field(f);
    Check(d.isEmpty() || d.startsWith(u'-') || QStringView(d).left(3).toInt() <= 360);
  }
  const auto again = TrustedAlone(zv::LinkMessageKind::kFrame, zv::WriteObserverDataFrame(r.Body));
  Check(again.has_value());
  const zv::ObserverDataReading reread = zv::ReadObserverDataFrame(*again);
  Check(reread.Good() && reread.Body == r.Body);
}

void CheckReply(const QByteArray& reply) {
  Check(zv::CheckReplyChecksum(reply));
  const auto r = zv::ReadForecasterReply(reply);
  Check(r.has_value() && r->Complete);
  for (const zv::LinkItem& item : r->Items) Check(item.Value.size() <= zv::kTrendTextLimit);
  if (!r->Ok || r->Items.size() != 2 || r->Items[0].Tag != QLatin1StringView(zv::kTrendForMetarTag)) return;
  const zv::TrendReply trend{r->Items[0].Value, r->Items[1].Value};
  if (trend.ConfirmedMetarTrend.isEmpty() && trend.ConfirmedMetReportTrend.isEmpty()) return;
  const auto again = TrustedAlone(zv::LinkMessageKind::kReply, zv::WriteForecasterReply(trend, r->Refresh));
  Check(again.has_value());
  const auto reread = zv::ReadForecasterReply(*again);
  Check(reread && reread->Ok && reread->Refresh == r->Refresh && reread->Items == r->Items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool frames = data[0] % 2 == 0;
  const qsizetype step = 1 + data[0] / 2;
  const zv::LinkMessageKind kind = frames ? zv::LinkMessageKind::kFrame : zv::LinkMessageKind::kReply;
  zv::LinkReceiver receiver(kind);
  const QByteArray input(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  for (qsizetype at = 0; at < input.size(); at += step) {
    for (const zv::ReceivedMessage& m : receiver.Receive(QByteArrayView(input).sliced(at, std::min(step, input.size() - at)))) {
      Check(receiver.Bytes().size() <= receiver.Limit());
      if (m.Verdict == zv::LinkVerdict::kRefused) {
        Check(!m.Fault.isEmpty());
        for (const QChar c : m.Fault) Check(c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() != 0x98);
      }
      if (!m.Trusted()) continue;
      if (frames) {
        CheckFrame(m.Bytes);
      } else {
        CheckReply(m.Bytes);
      }
    }
  }
  return 0;
}
