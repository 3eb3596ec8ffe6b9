#pragma once
// What every meter type builds on: the tick a decoder runs in, the outputs it
// gives, and the entry by which a type is registered in the table of meter
// types (station/instruments/meter_types.h).
//
// A meter type lives in a folder of its own under station/instruments: a pure
// decoder of the answer bytes (bytes and the meter's record in; result,
// values and messages out; no globals, no windows) and the decoder procedure
// the poll calls once a tick, which asks the exchange engine for a finished
// exchange, reads its frames, decodes them and dismisses the exchange.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

#include "station/model/freshness.h"
#include "station/model/meter_records.h"

namespace zv {
class Devices;
}

namespace ostrel {

class OperatorJournal;
class OperatorServices;
class RawFrameLogs;
struct MainSettings;
struct MeterTypeStates;
struct MeterWindows;

// One tick of one meter, as the poll hands it to the meter's decoder.
struct MeterTick {
  zv::Devices& Devices;     // the instrument exchange engine
  MeterRecord& Record;      // the meter's record (the decoder may keep state in it)
  int16_t Place = 0;        // course 1..2 (wind) or point 0..2 (cloud base, MOR)
  int16_t Slot = 1;         // 1 main, 2 reserve
  const MainSettings& Settings;
  QDateTime NowTime;        // time of the main-cycle pass
  OperatorJournal& Journal;
  OperatorServices& Services;  // status line
  RawFrameLogs& Logs;
  const MeterWindows& Windows;  // the sinks of the open meter windows
  MeterTypeStates& TypeStates;  // what a type keeps between its ticks
  // The meter in use at the place (ActiveMorMeter, ActiveCloudMeter or
  // ActiveWindMeter): 0 none, 1 main, 2 reserve. A control window shows only
  // the meter in use.
  int16_t ActiveMeter = 0;
  // The station's FreshnessCounters, for a decoder that marks its value
  // group fresh (the ФИ-1); nullptr: nothing is marked.
  FreshnessCounterArray* Freshness = nullptr;
};

// What a decoder hands to the poll with a good result: two values (wind:
// speed and direction; cloud base and MOR: the two outputs of the type's
// decoder) and, for the МАРК-60, its status byte.
struct DecodeOutputs {
  float Value1 = 0;
  float Value2 = 0;
  uint8_t Status = 0;
};

// The decoder procedure of a type: a PollResult, and on kPollGood the values.
using DecodeAnswerFn = int16_t (*)(MeterTick& tick, DecodeOutputs& out);

// One meter type of the table.
struct MeterTypeEntry {
  int16_t Code = kNoMeter;     // MeterTypeCode
  MeterGroup Group = MeterGroup::Mor;
  const char16_t* SettingsText = u"";  // its type text in the settings ("МАРК-60")
  DecodeAnswerFn Decode = nullptr;     // nullptr: the type has no polled decoder
};

// The state of the oldest request of a meter's complex, as
// _dvGetPerformedCommand gives it (the command preset to -1 before the call).
struct ExchangeState {
  int32_t State = 0;  // 0/1 nothing finished, 2 finished, 3 or more failed
  int32_t Command = -1;
  int32_t Parameter = 0;
};
ExchangeState AskExchange(zv::Devices& devices, int32_t complex);

// Frame `kadr` of the finished request, read into a buffer of `size`
// characters that is first filled with `fill` (NUL characters unless a
// decoder reads its frames into a blank-padded buffer): the whole buffer, as
// the decoders read it, fixed positions counted from its start (a shorter
// answer is followed by the fill).
QByteArray ReadAnswerFrame(zv::Devices& devices, int32_t complex, int kadr, int size, char fill = '\0');

// A status-line text of a meter message: the time of `now` "hh:mm:ss", a
// blank, the message (which begins with its own blank) and the meter name.
QString MeterStatusText(const QDateTime& now, const QString& message, const QString& meterName);

// A meter fault told to the observer: the journal line `journalMessage` +
// the meter name (none when the message is empty) and the status line
// MeterStatusText(`statusMessage`) in palette colour 14, without beeps.
void TellMeterFault(MeterTick& tick, const QString& journalMessage, const QString& statusMessage);

}  // namespace ostrel
