#pragma once
// What the main cycle keeps from pass to pass beyond the station's shared
// records: the backup marker, the silence of the forecaster's link, the data
// frame being built and the telegram header counters.
#include <QString>

#include <cstdint>

#include "station/model/cycle_files.h"
#include "station/model/telegram_state.h"

namespace ostrel {

// What the cycle keeps from pass to pass beyond the station's shared records.
struct MainCycleState {
  BackupMarkerWatch Backup;                 // BackupMarker, BackupInProgress
  int16_t LinkSilenceSeconds = 0;           // seconds without a valid reply from the forecaster
  QString LinkFrame;                        // the data frame being built for the other workstations
  TelegramCounterArray TelegramCounters{};  // header sequence numbers of the telegram filler
  bool HourRecordsStarted = false;          // the month file has been read and HourSlot set
  bool InPass = false;                      // a tick is running
};

// LinkSilenceSeconds above kLinkSilenceLimit is a lost link; the count stops
// at kLinkCountStop (ForecasterLinkLost parks the counter above it, so the
// loss is reported once, until a valid reply sets the counter back to 0).
inline constexpr int16_t kLinkSilenceLimit = 60;
inline constexpr int16_t kLinkCountStop = 100;

}  // namespace ostrel
