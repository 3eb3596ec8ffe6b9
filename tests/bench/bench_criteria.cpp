// The criteria: reading the demo's threshold file (both readers; target:
// under 1 ms), and both minute checks with every row configured and every
// criterion reached (target: under 50 us).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "station/reports/criteria_bands.h"
#include "station/reports/criteria_check.h"
#include "station/reports/criteria_thresholds.h"

namespace {

// Copies the demo's Porogi.ini into an izmerit subfolder of a temporary program folder and times
// both readers on it. Any notice from either reader ends the run with an error, so only a read
// without notices is timed.
void BM_ReadThresholdFile(benchmark::State& state) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("izmerit"));
  QFile::copy(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit/Porogi.ini"),
              dir.path() + QStringLiteral("/izmerit/Porogi.ini"));
  ostrel::ReportFileInputs files;
  files.Folders = zv::FoldersIn(dir.path());
  files.WorkFolder = dir.path() + QLatin1Char('\\');
  files.SpecialThresholdFile = QStringLiteral("Porogi.ini");
  const ostrel::ReportInputs in;
  for (auto _ : state) {
    ostrel::SpeciThresholdsRead speci = ostrel::ReadSpeciThresholds(files, in);
    ostrel::SpecialThresholdsRead special = ostrel::ReadSpecialThresholds(files, in);
    benchmark::DoNotOptimize(speci);
    benchmark::DoNotOptimize(special);
    // Checked each iteration, so a change to the demo file that raises notices stops the benchmark
    // at once.
    if (!speci.Messages.Items.empty() || !special.Messages.Items.empty()) state.SkipWithError("notices");
  }
}
BENCHMARK(BM_ReadThresholdFile)->Unit(benchmark::kMicrosecond);

// Value-initialises the list and copies v into its front, and the slots past v stay 0: List({5,
// -1}) gives 5, -1, 0, and so on.
ostrel::ThresholdList List(std::initializer_list<float> v) {
  ostrel::ThresholdList l{};
  std::copy(v.begin(), v.end(), l.begin());
  return l;
}

// Every row configured, the values beyond the bands so every criterion is
// evaluated to its end.
ostrel::ReportInputs EveryRow() {
  ostrel::ReportInputs in;
  in.MaxMor = 6000;
  in.LightsStage = 2;
  in.DayThresholdsInUse = true;
  in.ManualMorMode = true;
  in.ManualCloudMode = true;
  in.ActiveWindMeter = {1, 1};
  in.CeilingPresent = true;
  in.RefCeilingFlag = -1;
  in.References.SentMetarWindDir = 350;
  in.References.SentMetarRef.MeanSpeed = 3;
  in.References.SentMetarRef.MaxSpeed = 5;
  in.Labels.L_Fsr10m.Caption = QStringLiteral("120°");
  in.Labels.L_Vsr10m.Caption = QStringLiteral("9.0м/с");
  in.Labels.L_VMax10m.Caption = QStringLiteral("16.0м/с");
  in.Mor10m = 700;
  in.Rvr10m = 250;
  in.Values.ManualMor = 700;
  in.Values.ManualRvr = 250;
  in.Values.ManualCloudBase = {120, 120};
  in.Values.CrossMax2m = {12, 12, 12, 12};
  in.SpeciWindThresholds = {-1, 5, 10, 15, 20, 25, 99999};
  in.SpeciMorThresholds = {99999, 5000, 3000, 1500, 800, 400, 200, -1};
  in.SpeciRvrThresholds = {99999, 800, 550, 300, 175, -1};
  in.SpeciCloudBaseThresholds = {99999, 450, 300, 150, 60, 30, -1};
  in.SpeciBands = {{{10, 5, 9}, {1500, 3000, 9}, {550, 800, 9}, {150, 300, 9}}};
  ostrel::SpecialThresholds& t = in.Thresholds;
  // In each list the first number equals how many numbers follow it: 5 and then five values here,
  // 8 and then eight values for MOR.
  t.SpecialCrossWindDay = List({5, -1, 5, 10, 15, 9999});
  t.SpecialWindDay = List({7, -1, 5, 10, 15, 20, 25, 9999});
  t.SpecialMorDay = List({8, 99999, 5000, 3000, 1500, 800, 400, 200, -1});
  t.SpecialRvrDay = List({6, 99999, 800, 550, 300, 175, -1});
  t.SpecialCloudBaseDay = List({7, 99999, 450, 300, 150, 60, 30, -1});
  in.SpecialBand = {{{5, 10, 9}, {10, 15, 9}, {3000, 1500, 9}, {800, 550, 9}, {300, 150, 9}}};
  // Reports sent, no criterion held before: every crossing proposes.
  in.SpeciReferenceSent = true;
  in.SpecialReferenceSent = true;
  return in;
}

// The inputs are built once outside the loop, so only the two checks are timed. If either check
// proposes nothing to compose, the run ends with an error, because the timing would then not be of
// a run where every criterion is reached.
void BM_MinuteChecks_EveryRow(benchmark::State& state) {
  const ostrel::ReportInputs in = EveryRow();
  for (auto _ : state) {
    ostrel::CriteriaCheck speci = ostrel::CheckSpeciProposal(in);
    ostrel::CriteriaCheck special = ostrel::ProvSPECIAL(in);
    benchmark::DoNotOptimize(speci);
    benchmark::DoNotOptimize(special);
    if (speci.Compose.empty() || special.Compose.empty()) state.SkipWithError("nothing proposed");
  }
}
BENCHMARK(BM_MinuteChecks_EveryRow)->Unit(benchmark::kMicrosecond);

}  // namespace
