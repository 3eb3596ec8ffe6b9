#include "station/instruments/itv_poll.h"

#include <algorithm>

#include "platform/devices.h"
#include "platform/palette.h"
#include "station/instruments/bar1/bar1.h"
#include "station/instruments/base/meter_type.h"
#include "station/instruments/itv/itv_decoder.h"
#include "station/model/station.h"
#include "station/processing/samples.h"

namespace ostrel {

namespace {

constexpr int kItvRestoredColour = 10;
constexpr int kItvLostColour = 14;
// Requests since the last good value beyond which the link counts as lost.
constexpr int16_t kItvLossCount = 3;

// What differs between the pressure meter and the ИТВ channels.
struct Channel {
  ItvMeterRecord& Record;
  int16_t Number;       // ИТВ channel 0..2; -1 the pressure meter
  bool& Doubtful;       // BaroValuesDoubtful or ItvValuesDoubtful(channel)
  int16_t& UnderWay;    // ticks its exchange has been under way
  LabelState* Label;    // L_BAR or L_ITV(channel); none for precipitation
  bool Itv() const { return Number >= 0; }
};

void SensorLook(LabelState& label) {
  label.Opaque = false;
  label.Fore = zv::PaletteColour(11);
}

void FaultLook(LabelState& label) {
  label.Opaque = true;
  label.Back = zv::PaletteColour(11);  // the ИТВ's &HFFFF00 is the same light cyan
  label.Fore = zv::PaletteColour(0);
}

// A message of the channel: on the status line after the time, and in the
// journal (its own wording there).
void Tell(Station& st, int colour, bool beep, const QString& status, const QString& journal, const QString& name) {
  st.Services.SetStatusLine(colour, beep, MeterStatusText(st.Times.NowTime, status, name));
  st.Journal.WriteJournal(journal + name);
}

// Link lost (or a checksum fault): link flag off, the label's fault look;
// the precipitation channel notes when.
void MarkLost(Station& st, const Channel& ch) {
  ch.Record.LinkOk = false;
  if (ch.Label != nullptr) FaultLook(*ch.Label);
  if (ch.Number == 2) {
    PrecipitationCounter& counter = st.MeterTypes.Itv.Precipitation;
    counter.PrecipLost = true;
    counter.PrecipLostTime = st.Times.NowTime;
  }
}

// A value for the processing.
void Deliver(Station& st, const Channel& ch, float value) {
  if (!ch.Itv()) {
    ComputePressureValues(st, value, false);
  } else if (!(ch.Number == 2 && value == kNoPrecipitationAmount)) {
    ComputeHumidityValues(st, ch.Number, value, false);
  }
}

// The imitator's value of a channel.
float ImitatorValue(Station& st, const Channel& ch) {
  ImitatorRandom& rnd = st.MeterTypes.Imitator;
  ManualEntries& manual = st.Manual;
  switch (ch.Number) {
    case 0:
      return rnd.Rnd() * 4 + manual.ManualTemperature;
    case 1:
      return rnd.Rnd() * 15 + manual.ManualHumidity;
    case 2:
      manual.ManualPrecipitation = std::clamp(manual.ManualPrecipitation, 0.0F, 12.0F);
      return (manual.ManualPrecipitation + rnd.Rnd()) / 10;
    default:
      return rnd.Rnd() * 14 + manual.ManualPressure;
  }
}

// One poll tick of a channel: its decoder's result turned into link
// supervision and values, and every poll period a measuring request.
void PollChannel(Station& st, const Channel& ch) {
  ItvMeterRecord& rec = ch.Record;
  const int16_t slot = rec.ActiveSlot;
  if (slot != 1 && slot != 2) return;
  const int16_t type = rec.MeterType[static_cast<size_t>(slot - 1)];
  const int32_t complex = rec.Complex[static_cast<size_t>(slot - 1)];
  const QString& name = rec.ParamName;
  ItvMeterState& itv = st.MeterTypes.Itv;
  const bool requestType = ch.Itv() ? type == kItv : type == kBar1;

  float value = 0;
  int16_t result = kPollNothing;
  bool decoded = false;
  if (requestType && st.Devices) {
    result = ch.Itv() ? (st.Settings.TypeItv == 0 ? DecodeItvAnswer(st, ch.Number, complex, value)
                                                  : DecodeItvAnswer2(st, ch.Number, complex, value))
                      : DecodeBaroAnswer(st, complex, value);
    decoded = ch.Itv();
  }
  // An exchange still under way a whole poll period after it was asked for
  // is dismissed and counts as a bad answer, so that a hung exchange cannot
  // freeze the value without the loss being told.
  ch.UnderWay = result == kPollUnderWay ? static_cast<int16_t>(ch.UnderWay + 1) : int16_t{0};
  if (result == kPollUnderWay && ch.UnderWay >= std::max<int16_t>(rec.PollPeriod, 1)) {
    st.Devices->_dvKillCurrentKadr(complex);
    ch.UnderWay = 0;
    result = kPollBad;
  }

  if (result == kPollGood) {
    if (!rec.LinkOk) {
      if (ch.Doubtful) {
        Tell(st, kItvRestoredColour, false, QStringLiteral(" Восстановлены показания измерителя "),
             QStringLiteral(" Восстановлены показания измерителя: "), name);
        ch.Doubtful = false;
      } else {
        Tell(st, kItvRestoredColour, false, QStringLiteral(" Восстановлена связь с измерителем "),
             QStringLiteral(" Восстановлена связь с измерителем: "), name);
      }
      rec.LinkOk = true;
      if (ch.Label != nullptr) SensorLook(*ch.Label);
    }
    Deliver(st, ch, value);
    rec.PollCounter = 0;
    rec.ErrorCounter = 0;
  }

  const bool badWithLink = result == kPollBad && rec.LinkOk;
  if ((rec.PollCounter < rec.PollPeriod || result == kPollUnderWay) && !badWithLink) {
    ++rec.PollCounter;
    return;
  }

  // The request step.
  if (!rec.LinkOk) {
    rec.PollCounter = 0;
    rec.ErrorCounter = 4;
  }
  if (ch.Itv() && rec.LinkOk && decoded && !itv.ItvFrameOk) {
    const QString text = QStringLiteral(" Неправильная контрольная сумма измерителя ");
    Tell(st, kItvLostColour, true, text, text, name);
    MarkLost(st, ch);
  }
  if (rec.LinkOk && rec.ErrorCounter > kItvLossCount) {
    if (ch.Doubtful) {
      Tell(st, kItvLostColour, false, QStringLiteral(" Сбой в показаниях измерителя "),
           QStringLiteral(" Сбой в показаниях измерителя: "), name);
    } else {
      Tell(st, kItvLostColour, ch.Itv(), QStringLiteral(" Потеряна связь с измерителем "),
           QStringLiteral(" Потеряна связь с измерителем: "), name);
    }
    MarkLost(st, ch);
  }
  if (requestType) {
    if (st.Devices) st.Devices->_dvAddRequest(complex, kCommandMeasure, 0);
  } else if (IsImitator(type)) {
    Deliver(st, ch, ImitatorValue(st, ch));
    rec.PollCounter = 0;
    rec.ErrorCounter = 0;
  }
  ++rec.ErrorCounter;
  ++rec.PollCounter;
}

}  // namespace

void PollBaroMeters(Station& station) {
  Bar1MeterState& bar1 = station.MeterTypes.Bar1;
  PollChannel(station,
              {station.Meters.BaroMeter, -1, bar1.BaroValuesDoubtful, bar1.UnderWayTicks, &station.Labels.L_BAR});
}

void PollItvMeters(Station& station) {
  ItvMeterState& itv = station.MeterTypes.Itv;
  for (int16_t channel = 0; channel <= 2; ++channel) {
    const auto c = static_cast<size_t>(channel);
    bool& doubtful = itv.ItvValuesDoubtful[c];
    PollChannel(station, {station.Meters.ItvMeters[c], channel, doubtful, itv.UnderWayTicks[c],
                          channel < 2 ? &station.Labels.L_ITV(channel) : nullptr});
  }
}

}  // namespace ostrel
