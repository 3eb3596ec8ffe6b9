// Fuzz target: what the observer's link line may bring as the forecaster's
// reply. A reply taken holds only TREND items; its TREND texts, written
// again by the forecaster's writer, read back the same as long as they hold
// neither ";" nor "]" (which the format cannot carry). Read over several
// reads through the receiver, the bytes give the same replies wherever the
// reads cut them, and what is kept of a reply still coming stays within the
// limit.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <algorithm>

#include "common/link/forecaster_reply.h"
#include "common/link/receive_buffer.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::vector<QByteArray> Trusted(zv::LinkReceiver& receiver, QByteArrayView read) {
  std::vector<QByteArray> out;
  for (const zv::ReceivedMessage& m : receiver.Receive(read)) {
    if (m.Trusted()) out.push_back(m.Bytes);
  }
  return out;
}

void CheckSeveralReads(const QByteArray& received) {
  zv::LinkReceiver whole(zv::LinkMessageKind::kReply, zv::kReplyBufferLimit);
  const std::vector<QByteArray> once = Trusted(whole, received);
  Check(whole.Bytes().size() <= zv::kReplyBufferLimit);
  for (const QByteArray& reply : once) Check(zv::ReadForecasterReply(reply).has_value());
  // Reads cut every `step` bytes (the step from the first byte).
  const qsizetype step = received.isEmpty() ? 1 : 1 + static_cast<unsigned char>(received.front()) % 97;
  zv::LinkReceiver pending(zv::LinkMessageKind::kReply, zv::kReplyBufferLimit);
  std::vector<QByteArray> pieces;
  for (qsizetype at = 0; at < received.size(); at += step) {
    const QByteArrayView read = QByteArrayView(received).sliced(at, std::min(step, received.size() - at));
    for (QByteArray& r : Trusted(pending, read)) pieces.push_back(std::move(r));
    Check(pending.Bytes().size() <= zv::kReplyBufferLimit);
  }
  // Nothing was dropped for the limit: the same replies, the same bytes kept.
  if (received.size() <= zv::kReplyBufferLimit) Check(once == pieces && pending.Bytes() == whole.Bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray received(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckSeveralReads(received);
  const auto reply = zv::ReadForecasterReply(received);
  if (!reply) return 0;
  zv::TrendReply trend;
  bool carried = true;
  for (const zv::LinkItem& item : reply->Items) {
    const bool metar = item.Tag == QLatin1StringView(zv::kTrendForMetarTag);
    Check(metar || item.Tag == QLatin1StringView(zv::kTrendForMetReportTag));
    (metar ? trend.ConfirmedMetarTrend : trend.ConfirmedMetReportTrend) = item.Value;
    carried = carried && !item.Value.contains(u']');
  }
  if (!carried || trend.ConfirmedMetarTrend.isEmpty() || trend.ConfirmedMetReportTrend.isEmpty()) return 0;
  const auto again = zv::ReadForecasterReply(zv::WriteForecasterReply(trend, reply->Refresh));
  Check(again && again->Ok && again->Refresh == reply->Refresh && again->Items.size() == 2 &&
        again->Items[0].Value == trend.ConfirmedMetarTrend && again->Items[1].Value == trend.ConfirmedMetReportTrend);
  return 0;
}
