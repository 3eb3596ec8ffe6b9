#pragma once
// Stale-value marking of the main window's value labels: the labels of every
// group whose freshness counter has run out turn red.
#include "station/model/freshness.h"
#include "station/model/main_window_labels.h"

namespace ostrel {

class Station;

// The labels of a freshness group (none for the MOR group), applied to `f`.
template <class F>
void ForEachLabelOf(MainWindowLabels& labels, int group, F&& f) {
  switch (group) {
    case FreshWind:
      for (int end : {1, 2}) {
        f(labels.L_Fsr2m(end));
        f(labels.L_Vsr2m(end));
      }
      return;
    case FreshCloudBase: f(labels.L_NGO(0)); return;
    case FreshTemperature: f(labels.L_ITV(0)); return;
    case FreshHumidity: f(labels.L_ITV(1)); return;
    case FreshPressure: f(labels.L_BAR); return;
    case FreshManualClouds: f(labels.L_HNDL(0)); return;
    case FreshManualWeather: f(labels.L_HNDL(3)); return;
    default: return;  // FreshMor: no labels
  }
}

// The minute step of the main cycle: CountDownFreshness, then the text of
// every label of a stale group red (&H000000FF), again at every minute until
// a fresh value gives it its own colour.
void ProvRedLabel(Station& station);

}  // namespace ostrel
