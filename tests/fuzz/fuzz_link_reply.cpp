// Fuzz target: what one read of the observer's link line may bring as the
// forecaster's reply. A reply taken holds only TREND items; its TREND texts,
// written again by the forecaster's writer, read back the same as long as
// they hold neither ";" nor "]" (which the format cannot carry).
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/link/forecaster_reply.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray received(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
