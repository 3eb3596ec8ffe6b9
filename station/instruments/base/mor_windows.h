#pragma once
// The MOR meters' windows as the MOR meters write into them (sinks,
// registered by a window while it is the active window: see
// station/model/meter_windows.h). Tests use recording sinks.
#include <QColor>
#include <QString>

namespace ostrel {

// Form7, the MOR meters' service window " Сервисное окно измерителей МДВ".
class MorMeterServiceSink {
 public:
  virtual ~MorMeterServiceSink() = default;
  // lind(slot): the state text of the main (1) or reserve (2) meter.
  virtual void SetLind(int slot, const QString& caption, const QColor& fore) = 0;
};

}  // namespace ostrel
