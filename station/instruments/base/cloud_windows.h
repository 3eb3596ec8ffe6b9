#pragma once
// The cloud-base meters' windows as the cloud-base meters write into them
// (sinks, registered by a window while it is the active window: see
// station/model/meter_windows.h). Tests use recording sinks.
#include <QColor>
#include <QString>

namespace ostrel {

// Form9, the cloud-base meters' service window " Сервисное окно измерителей ВНГО".
class CloudMeterServiceSink {
 public:
  virtual ~CloudMeterServiceSink() = default;
  // The state text of the main meter (slot 1: lind) or the reserve meter
  // (slot 2: lind2).
  virtual void SetLind(int slot, const QString& caption, const QColor& fore) = 0;
};

}  // namespace ostrel
