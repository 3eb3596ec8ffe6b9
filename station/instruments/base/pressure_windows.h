#pragma once
// The meter dialogs of the pressure and of the temperature, humidity and
// precipitation channels as their decoders see them: what the decoders show
// there, one method per control. A dialog implements its sink and registers
// it in MeterWindows (Pressure, Synop) while it is the active window; the
// ИТВ decoders write only through MeterWindows::SinkFor, that is only while
// the dialog serves the decoded channel (MeterDialogIndex 0 temperature,
// 1 humidity, 2 pressure).
#include <QString>

#include "station/model/synop_meter_sink.h"

namespace ostrel {

// The pressure and temperature/humidity meter dialog ("Управление
// измерителем - " + the channel's name).
class PressureMeterSink {
 public:
  virtual ~PressureMeterSink() = default;
  // lbT: the temperature just decoded ("#0.00").
  virtual void SetLbT(const QString& text) = 0;
  // lbH: the humidity just decoded ("#0.0").
  virtual void SetLbH(const QString& text) = 0;
  // lbR: the raw reading of the temperature or humidity meter ("##0.0000").
  virtual void SetLbR(const QString& text) = 0;
};

// The precipitation dialog's sink is SynopMeterSink (synop_meter_sink.h):
// the processing writes the hour's precipitation to it.

}  // namespace ostrel
