// The forecaster's TREND keypad accept: a 200-character TREND converted and
// both boxes' texts made, the RMK part kept (target under 100 µs).
#include <benchmark/benchmark.h>

#include "forecaster/editors/trend_editing.h"

namespace {

void BM_Prenta_TrendKeypadAccept200(benchmark::State& state) {
  QString trend = QStringLiteral("BECMG FM1030 TL1200 25010G15MPS 3000 -SHRA BR SCT005 BKN010CB OVC020");
  trend += QStringLiteral(" TEMPO AT1400 VRB03MPS 0800 FG VV002 TEMPO 1500 +TSRAGR FEW010CB SCT020TCU BKN030");
  trend += QStringLiteral(" BECMG 9999 NSW NSC TEMPO FM1600 TL1800 27015G25MPS 2000 SHSN BKN008");
  const prenta::TrendTexts boxes{QStringLiteral("NOSIG"), QStringLiteral("TREND NOSIG RMK WS WRNG")};
  state.counters["chars"] = static_cast<double>(trend.size());
  for (auto _ : state) benchmark::DoNotOptimize(prenta::AcceptTrendKeypad(trend, boxes));
}
BENCHMARK(BM_Prenta_TrendKeypadAccept200)->Unit(benchmark::kMicrosecond);

}  // namespace
