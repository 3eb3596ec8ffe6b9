#include "station/window/cloud_stat_chart.h"

#include <QRadioButton>

#include "station/model/core_commands.h"
#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

void DrawStatisticsGraph(Station&, Form1&, int16_t) {
  // Filled when the cloud-base chart is built.
}

void ShowCloudStatCaptions(Station& station, Form1& form) {
  const std::array<QString, 3> captions = CloudStatCaptions(station.Settings.RunwayCourse);
  for (int i = 0; i <= 2; ++i) form.OptViborIzm(i)->setText(captions.at(static_cast<size_t>(i)));
  for (int16_t i = 0; i <= 2; ++i) {
    if (form.OptViborIzm(i)->isChecked()) DrawStatisticsGraph(station, form, i);
  }
}

}  // namespace ostrel
