// The criteria threshold file: any bytes must be read without a crash or a
// hang; every SPECI list it gives is in the band search's order between its
// sentinels, every SPECIAL list it gives holds its closing sentinel within
// the array, and the bands and both minute checks run on what it gave.
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

#include "platform/paths.h"
#include "station/reports/criteria_bands.h"
#include "station/reports/criteria_check.h"
#include "station/reports/criteria_thresholds.h"

namespace {

void CheckSpeciList(const std::vector<int32_t>& list, bool rising) {
  if (list.size() < 3 || list.size() > 41) std::abort();
  for (size_t i = 2; i + 1 < list.size(); ++i) {
    if (rising ? list[i] < list[i - 1] : list[i] > list[i - 1]) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString folder = [] {
    const QString path = QDir::tempPath() + QStringLiteral("/fuzz_threshold_file_%1").arg(::getpid());
    QDir().mkpath(path + QStringLiteral("/izmerit"));
    return path;
  }();
  QFile f(folder + QStringLiteral("/izmerit/Porogi.ini"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  f.close();

  ostrel::ReportFileInputs files;
  files.Folders = zv::FoldersIn(folder);
  files.WorkFolder = folder + QLatin1Char('\\');
  files.SpecialThresholdFile = QStringLiteral("Porogi.ini");
  ostrel::ReportInputs in;
  in.MaxMor = 6000;
  in.LightsStage = 2;
  in.CeilingPresent = true;
  const ostrel::SpeciThresholdsRead speci = ostrel::ReadSpeciThresholds(files, in);
  std::vector<int32_t>* lists[4] = {&in.SpeciWindThresholds, &in.SpeciMorThresholds, &in.SpeciRvrThresholds,
                                    &in.SpeciCloudBaseThresholds};
  for (size_t row = 0; row < 4; ++row) {
    if (!speci.Lists[row]) continue;
    CheckSpeciList(*speci.Lists[row], row == 0);
    *lists[row] = *speci.Lists[row];
  }
  const ostrel::SpecialThresholdsRead special = ostrel::ReadSpecialThresholds(files, in);
  in.Thresholds = special.Thresholds;
  for (int row = 0; row < 5; ++row) {
    for (bool day : {true, false}) {
      const ostrel::ThresholdList& l = ostrel::SpecialListInUse(in.Thresholds, row, day);
      if (l[0] != 0 && !ostrel::HoldsThresholds(l)) std::abort();
    }
  }
  // The bands and checks on what was read, with values beyond every list.
  in.References.LastMetarRef.MaxSpeed = 1e6F;
  in.References.LastMetarRef.Visibility = 32000;
  in.References.LastMetReportRef.CrosswindMax = -1e6F;
  in.SpeciBands = ostrel::ComputeMetarCriteriaBands(in).SpeciBands;
  in.SpecialBand = ostrel::ComputeMetReportCriteriaBands(in).SpecialBand;
  in.DayThresholdsInUse = !in.DayThresholdsInUse;
  in.SpecialBand = ostrel::ComputeMetReportCriteriaBands(in).SpecialBand;
  (void)ostrel::CheckSpeciProposal(in);
  (void)ostrel::ProvSPECIAL(in);
  return 0;
}
