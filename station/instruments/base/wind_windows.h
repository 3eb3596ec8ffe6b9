#pragma once
// The wind meters' windows as the wind meters write into them (sinks,
// registered by a window while it is the active window: see
// station/model/meter_windows.h). Tests use recording sinks.
#include <QColor>
#include <QString>

namespace ostrel {

// Form8, the wind meters' service window " Сервисное окно измерителей ветра".
class WindMeterServiceSink {
 public:
  virtual ~WindMeterServiceSink() = default;
  // Label7(slot): the state text of the main (1) or reserve (2) meter.
  virtual void SetLabel7(int slot, const QString& caption, const QColor& fore) = 0;
};

}  // namespace ostrel
