#pragma once
// The state of the measurement processing kept between samples: the windows
// of the averages and what the processing remembers of the meters in use.
#include <QDateTime>

#include <array>
#include <cstdint>

namespace ostrel {

// Wind processing.
struct WindProcessing {
  // Samples in the 2-minute wind window of each runway end (index end - 1),
  // 120 s over the poll period of its meter in use.
  std::array<int16_t, 2> WindWindowLength{};
};

// Cloud-base processing.
struct CloudProcessing {
  QDateTime CloudMeterChangeTime;  // when the cloud-base meter in use last changed
  bool ChartLogScale = false;      // the height axis of the cloud-base chart is logarithmic
};

}  // namespace ostrel
