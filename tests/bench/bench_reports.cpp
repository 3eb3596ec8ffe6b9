// The report composer: the routine MET REPORT with every group present (wind
// of both ends with gusts and a variable sector, the three points' visibility,
// RVR, weather, three cloud layers, temperature, QNH and QFE, additional
// information, recent weather, a TREND with remarks and the observer's
// remarks), and the METAR of the same values, with their endings, box texts
// and journal lines, from one snapshot (target of the pair: under 1 ms); and
// the same run on a started workstation: the snapshot of the station, the
// composition, the boxes painted, the journal lines written.
#include <benchmark/benchmark.h>

#include "station/app/report_runs.h"
#include "station/reports/report_compose.h"
#include "tests/station/reports/report_snapshot.h"
#include "tests/support/cycle_station.h"

namespace {

ostrel::ReportInputs EveryGroupSnapshot() {
  ostrel::ReportInputs in = testing_support::FullReportSnapshot();
  in.ReportWind[0] = {230, 310, 80, 2, 11, 0};  // a variable sector and a gust at the end in use
  in.ReportWind[1] = {100, 300, 200, 1, 10, 0};
  in.Values.CloudAmountUpper = {};
  in.Values.CloudAmountUpper[0] = QStringLiteral("SCT");
  in.Values.CloudHeightUpper[0] = 900;
  in.Values.CloudAmountUpper[1] = QStringLiteral("OVC");
  in.Values.CloudHeightUpper[1] = 2400;
  in.ReportArea.TextTrendMetrep = QStringLiteral("TEMPO VIS 1500M FBL SHRA RMK QBB 200");
  in.ReportArea.txtRMK = QStringLiteral("RMK OBST OBSC * MRL CB 30KM W");
  return in;
}

void BM_PrepareReport_MetReportEveryGroup(benchmark::State& state) {
  const ostrel::ReportInputs in = EveryGroupSnapshot();
  for (auto _ : state) {
    ostrel::ReportProposal p = ostrel::PrepareReport(in, ostrel::kRoutineReports, true);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_PrepareReport_MetReportEveryGroup)->Unit(benchmark::kMicrosecond);

void BM_RunPrepareReport_OnTheStation(benchmark::State& state) {
  testing_support::CycleStation w(zv::WallTime(2026, 12, 10, 9, 20, 0), testing_support::CycleStation::Meters::None);
  if (!w.Start()) {
    state.SkipWithError("the demo workstation did not start");
    return;
  }
  ostrel::Station& s = *w.station;
  const ostrel::ReportInputs in = EveryGroupSnapshot();
  s.Labels = in.Labels;
  s.CurrentValues = in.Values;
  s.Meters.ActiveMorMeter = in.ActiveMorMeter;
  s.Meters.ActiveCloudMeter = in.ActiveCloudMeter;
  s.Meters.ActiveWindMeter = in.ActiveWindMeter;
  s.Daylight.LightsStage = in.LightsStage;
  s.ReportArea.TextTrendMetrep = in.ReportArea.TextTrendMetrep;
  s.ReportArea.txtRMK = in.ReportArea.txtRMK;
  s.ReportArea.MessaSvodka = in.ReportArea.MessaSvodka;
  for (auto _ : state) ostrel::RunPrepareReport(s, ostrel::kRoutineReports, true);
}
BENCHMARK(BM_RunPrepareReport_OnTheStation)->Unit(benchmark::kMicrosecond);

}  // namespace
