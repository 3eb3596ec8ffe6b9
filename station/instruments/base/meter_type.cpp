/*
 * Implements the shared decoder helpers. AskExchange and ReadAnswerFrame wrap the exchange
 * engine's query and frame read. TellMeterFault writes the journal line and the status line,
 * building the status text with MeterStatusText.
 */
#include "station/instruments/base/meter_type.h"

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"

namespace ostrel {

ExchangeState AskExchange(zv::Devices& devices, int32_t complex) {
  ExchangeState s;
  s.Command = -1;
  s.State = devices._dvGetPerformedCommand(complex, s.Command, s.Parameter);
  return s;
}

QByteArray ReadAnswerFrame(zv::Devices& devices, int32_t complex, int kadr, int size, char fill) {
  QByteArray buffer(size, fill);
  int32_t length = 0;
  devices._dvGetResultKadr(complex, kadr, buffer.data(), size, length);
  // The reported length is not used: the whole fill-padded buffer is returned, unlike
  // ReceivedFrame, which trims it.
  return buffer;
}

QString MeterStatusText(const QDateTime& now, const QString& message, const QString& meterName) {
  return zv::FormatTime(now, u"hh:nn:ss") + QLatin1Char(' ') + message + meterName;
}

void TellMeterFault(MeterTick& tick, const QString& journalMessage, const QString& statusMessage) {
  if (!journalMessage.isEmpty()) tick.Journal.WriteJournal(journalMessage + tick.Record.MeterName);
  // The status line is written even when the journal message is empty.
  tick.Services.SetStatusLine(14, false, MeterStatusText(tick.NowTime, statusMessage, tick.Record.MeterName));
}

}  // namespace ostrel
