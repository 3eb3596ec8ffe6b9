/*
 * Blanks a slot's five lDiv items (0..4 for slot 1, 5..9 otherwise) and every one of the 25 ЛВВХ
 * text boxes and indicators.
 */
#include "station/instruments/base/cloud_windows.h"

namespace ostrel {

void ClearCloudStatus(CloudMeterServiceSink& sink, int slot) {
  const int b = CloudLDivBase(slot);
  for (int i = b; i < b + 5; ++i) sink.SetLDiv(i, QString());
  for (int k = 1; k <= 25; ++k) {
    sink.SetText(k, QString());
    sink.SetIndicator1(k - 1, ClearedIndicatorColour());
  }
}

}  // namespace ostrel
