/*
 * Marks stale readings on the main window. ProvRedLabel first counts the station's freshness
 * counters down once. Then, for each counted group whose bit comes back set, it looks up that
 * group's labels on Form1 and turns their text red. Labels are only ever made red here; nothing in
 * this file turns them back.
 */
#include "station/window/stale_labels.h"

#include <QLabel>

#include <vector>

#include "station/model/freshness.h"
#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

namespace {

// The labels of a group, as the main window shows them.
std::vector<QLabel*> LabelsOf(Form1& form, int group) {
  switch (group) {
    case FreshWind:
      return {form.L_Fsr2m(1), form.L_Fsr2m(2), form.L_Vsr2m(1), form.L_Vsr2m(2)};
    case FreshCloudBase:
      return {form.L_NGO(0)};
    case FreshTemperature:
      return {form.L_ITV(0)};
    case FreshHumidity:
      return {form.L_ITV(1)};
    case FreshPressure:
      return {form.L_BAR};
    case FreshManualClouds:
      return {form.L_HNDL(0)};
    case FreshManualWeather:
      return {form.L_HNDL(3)};
    default:  // FreshMor: no labels
      return {};
  }
}

// Red text, &H000000FF.
void PaintRed(QLabel* label) {
  if (label == nullptr) return;
  QPalette p = label->palette();
  // A label that is already red is skipped, so its palette is not rewritten on every pass.
  if (p.color(QPalette::WindowText) == QColor(255, 0, 0)) return;
  p.setColor(QPalette::WindowText, QColor(255, 0, 0));
  label->setPalette(p);
}

}  // namespace

void ProvRedLabel(Station& station, Form1& form) {
  const auto stale = CountDownFreshness(station.FreshnessCounters);
  // Only groups below kCountedFreshnessGroups are looked at. A group that LabelsOf has no case for
  // yields an empty list.
  for (int g = 0; g < kCountedFreshnessGroups; ++g) {
    if (!stale.test(g)) continue;
    for (QLabel* label : LabelsOf(form, g)) PaintRed(label);
  }
}

}  // namespace ostrel
