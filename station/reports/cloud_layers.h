#pragma once
// The cloud layers a report states and their order, one rule for the METAR
// and SPECI (AppendMetarCloud) and the MET REPORT and SPECIAL
// (AppendMetReportCloud), so that the two reports of one minute state the
// same sky.
//
// The clouds dialog takes the layers from the lowest up (a layer below the
// one under it is refused, station/reports/cloud_entry.h), but the first
// layer's height is the cloud base in use: the meter's 2-minute cloud base
// moves after the entry and may rise above a layer entered over it. The
// reports then state every layer, from the lowest up: no layer the observer
// entered is dropped (a dropped lower layer would show the sky higher than it
// is), and no layer is stated above a higher one.
#include <QString>

#include <vector>

namespace ostrel {

struct ReportCloudLayer {
  int Layer = 1;       // 1, 2 or 3: the observer's layer it is
  QString Code;        // amount followed by the form ("BKNCB"), blanks cut off
  double Height = 0;   // metres; the first layer's as CloudBaseInUse gives it
  bool operator==(const ReportCloudLayer&) const = default;
};

// The layers with a code, from the lowest up; layers of one height keep the
// order they were entered in. The first layer's height is CloudBaseInUse:
// without a cloud base (1) or below the meter's range (0) it stays the
// lowest; above the range it counts as the range's top (1000, 2000, 7500).
std::vector<ReportCloudLayer> CloudLayersInOrder(std::vector<ReportCloudLayer> layers);

}  // namespace ostrel
