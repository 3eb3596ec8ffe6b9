/*
 * Decodes answers of the ИТВ family for the temperature, humidity and precipitation channels, in
 * an older and a newer frame protocol. DecodeItv takes the finished exchange, repeating failed
 * control commands. It reads frame 0, classifies it with ReadItvFrame, and then either converts a
 * raw signal through the active slot's coefficients and range check, or turns a counter reading
 * into a precipitation amount. State is shared across calls through ItvMeterState (frame flag,
 * doubtful flags, precipitation counter) and each channel's ItvMeterRecord (retry count, active
 * slot, coefficients). Each decoded or bad frame is dismissed at the end.
 */
#include "station/instruments/itv/itv_decoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/pressure_windows.h"
#include "station/instruments/itv/itv_numbers.h"
#include "station/instruments/itv/resistance_temperature.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// ItvRangeCheck applies the temperature limits only to channel 0; any other channel gets the
// humidity limits.
constexpr int kTemperature = 0;
constexpr int kHumidity = 1;
constexpr int kPrecipitation = 2;

int16_t DecodeItv(Station& st, int16_t channel, int32_t complex, float& value, ItvProtocol protocol) {
  ItvMeterState& state = st.MeterTypes.Itv;
  ItvMeterRecord& rec = st.Meters.ItvMeters[static_cast<size_t>(channel)];
  zv::Devices& devices = *st.Devices;
  // The flag is reset on every call, and only a bad frame clears it.
  state.ItvFrameOk = true;
  const auto failed = [&](const ExchangeState& e) {
    // Failures of commands numbered 0 or below are not repeated.
    if (e.Command <= 0) return;
    // A control command is repeated a few times; then the observer is told,
    // after the poll (a notice never waits inside it), and the next failing
    // command gets its repeats again.
    ++rec.RetryCounter;
    // The retry count belongs to the channel record, so successive failures on one channel add up
    // until the limit is reached.
    if (rec.RetryCounter < kItvCommandRetries) {
      devices._dvAddRequest(complex, e.Command, e.Parameter);
    } else {
      st.Dialogs.ShowMessage(QString::fromUtf16(kItvCommandFailed1) + LineBreak +
                             QString::fromUtf16(kItvCommandFailed2));
      rec.RetryCounter = 0;
    }
  };
  ExchangeState e;
  if (const auto taken = TakeAnswer(devices, complex, {.Other = OtherAnswer::Decode}, failed, &e)) return *taken;
  // A finished control command yields kPollUnderWay and no value.
  if (e.Command != kCommandMeasure) {
    rec.RetryCounter = 0;  // a control command carried out: the next one gets its repeats
    devices._dvKillCurrentKadr(complex);
    return kPollUnderWay;
  }

  const QByteArray frame = ReceivedFrame(devices, complex, 0, kItvFrameBuffer);
  const ItvFrameReading reading = ReadItvFrame(frame, channel, protocol);
  // The result stays kPollBad unless a count is read or a raw value passes calibration and the
  // range check.
  int16_t result = kPollBad;
  const MeterWindows& windows = st.MeterWindowSinks;
  switch (reading.kind) {
    case ItvFrameReading::kBadFrame:
      state.ItvFrameOk = false;
      break;
    case ItvFrameReading::kNoValue:
      state.ItvValuesDoubtful[static_cast<size_t>(channel)] = true;
      break;
    case ItvFrameReading::kCount: {
      // Slot 2 is used only when it is active. Slot 1 is used otherwise, including when ActiveSlot
      // is 0.
      const int slot = rec.ActiveSlot == 2 ? 2 : 1;
      value = PrecipitationAmount(state.Precipitation, reading.Count, reading.Status,
                                  rec.CoefB[static_cast<size_t>(slot - 1)], st.Times.NowTime);
      result = kPollGood;
      break;
    }
    case ItvFrameReading::kRaw: {
      const float r = reading.Raw;
      // The raw signal is shown before calibration, so the window shows it even when the
      // coefficients are then rejected.
      if (PressureMeterSink* sink = windows.SinkFor(windows.Pressure, channel)) {
        sink->SetLbR(zv::FormatSingle(r, u"##0.0000"));
      }
      const auto s = static_cast<size_t>((rec.ActiveSlot == 2 ? 2 : 1) - 1);
      const std::optional<float> v = ItvChannelValue(r, rec.CoefA[s], rec.CoefB[s], rec.CoefC[s], rec.CoefR0[s]);
      if (!v) {
        // Wrong coefficients: the channel drops out of the poll, and the
        // observer is told whatever window is active.
        const QString text = QString::fromUtf16(kItvCoefficientFault);
        st.Dialogs.ShowMessage(text);
        st.Journal.WriteJournal(text);
        // The active slot's type becomes kNoMeter and ActiveSlot 0, so later reads fall back to
        // slot 1's coefficients.
        rec.MeterType[s] = kNoMeter;
        rec.ActiveSlot = 0;
        rec.LinkOk = false;
        break;
      }
      // Temperature goes to LbT. Any other channel is shown through the humidity window's LbH.
      if (channel == kTemperature) {
        if (PressureMeterSink* sink = windows.SinkFor(windows.Pressure, kTemperature)) {
          sink->SetLbT(zv::FormatSingle(*v, u"#0.00"));
        }
      } else if (PressureMeterSink* sink = windows.SinkFor(windows.Pressure, kHumidity)) {
        const QString shown = zv::FormatSingle(*v, u"#0.0");
        sink->SetLbH(shown);
        // The dialog humidity takes the rounded text shown. Example: 63.47 is shown as "63.5" and
        // stored as 63.5.
        st.PressureHumidity.DialogHumidity = zv::CSng(zv::Val(shown));
      }
      // An out-of-range value marks the channel doubtful and leaves `value` unchanged.
      if (const std::optional<float> checked = ItvRangeCheck(channel, *v)) {
        value = *checked;
        result = kPollGood;
      } else {
        state.ItvValuesDoubtful[static_cast<size_t>(channel)] = true;
      }
      break;
    }
  }
  devices._dvKillCurrentKadr(complex);
  return result;
}

}  // namespace

ItvFrameReading ReadItvFrame(QByteArrayView frame, int channel, ItvProtocol protocol) {
  ItvFrameReading out;
  const bool older = protocol == ItvProtocol::Older;
  // If the frame fails its checksum check, the reading is returned as it was constructed: the
  // older protocol uses CheckItvFrame, and the newer one needs both hex sums to pass.
  if (older ? !CheckItvFrame(frame) : (!HexByteSumOk(frame) || !HexSumOk(frame))) return out;
  if (channel == kPrecipitation) {
    // A precipitation frame must carry "6630" at field 6; otherwise it is returned unread.
    if (!ItvFieldIs(frame, 6, "6630")) return out;
    const PrecipitationField f = ReadPrecipitationField(frame, older);
    out.kind = ItvFrameReading::kCount;
    out.Count = f.Count;
    out.Status = f.Status;
    return out;
  }
  if (older) {
    if (!ItvFieldIs(frame, 6, "6611") || ItvFieldIs(frame, 10, "??")) return out;
    out.kind = ItvFrameReading::kRaw;
    out.Raw = HexToItvFloat(ItvField(frame, 10, 8));
    return out;
  }
  // In the newer protocol, a byte 0xFF at characters 6 and 7 means no value. This marks the
  // channel doubtful; the frame itself is not treated as bad.
  if (frame.size() >= 7 && StrictHexByte(frame[5], frame[6]) == uint8_t{0xFF}) {
    out.kind = ItvFrameReading::kNoValue;
    return out;
  }
  const QByteArrayView number = ItvField(frame, 6, 8);
  // Exactly eight hex digits are required before the number is converted to a float.
  if (number.size() != 8 || !AllHexDigits(number)) return out;
  out.kind = ItvFrameReading::kRaw;
  out.Raw = HexToSingle(number);
  return out;
}

std::optional<float> ItvChannelValue(float r, float a, float b, float c, float r0) {
  // A nonzero R0 selects the resistance-to-temperature conversion. Otherwise a y² + b y + c is
  // used; for example, a 0, b 2, c -10 and r 20 give 30.
  if (r0 != 0) return SoilValueToTemperature(r, a, b, c, r0);
  const double v = double(a) * std::pow(double(r), 2) + double(b) * r + c;
  // A non-finite or out-of-range result gives nullopt, which DecodeItv treats as wrong
  // coefficients.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<float> ItvRangeCheck(int channel, float value) {
  if (channel == kTemperature) {
    // Temperatures from -45 to 50 are accepted unchanged.
    if (value < -45 || value > 50) return std::nullopt;
    return value;
  }
  // Other channels accept 5 to 105 and clip the top. Example: 103 becomes 100, while 4.9 is
  // rejected.
  if (value < 5 || value > 105) return std::nullopt;
  return value > 100 ? 100.0F : value;
}

float PrecipitationAmount(PrecipitationCounter& counter, int16_t count, uint8_t status, float step,
                          const QDateTime& now) {
  float amount = 0;
  const int previous = static_cast<int>(counter.PrecipPrevCount);
  const int d = count - previous;
  bool counted = false;
  // The first reading only sets the base and gives amount 0.
  if (!counter.BaseSet) {
    counted = true;  // the first reading after start is the base
  } else if (status == 0) {
    if (d >= 0) {
      amount = zv::CSng(double(d) * step);
      counted = true;
    } else if (-d <= kPrecipitationStepBack) {
      counted = true;  // a small step back: nothing
    } else if (d + 65536 <= kPrecipitationWrapSteps) {
      amount = zv::CSng(double(d + 65536) * step);
      counted = true;
    }
  }
  // An uncounted reading gives 0, or the no-data amount when the counter has been lost for more
  // than 30 minutes.
  if (!counted) {
    const bool lostLong = counter.PrecipLost && counter.PrecipLostTime.isValid() &&
                          counter.PrecipLostTime.secsTo(now) > 30 * 60;
    amount = lostLong ? kNoPrecipitationAmount : 0.0F;
  }
  // Every call stores this count as the new base and clears the lost flag, counted or not.
  counter.PrecipPrevCount = count;
  counter.BaseSet = true;
  counter.PrecipLost = false;
  return amount;
}

int16_t DecodeItvAnswer(Station& station, int16_t channel, int32_t complex, float& value) {
  // DecodeItvAnswer and DecodeItvAnswer2 differ only in the protocol passed: Older here, Newer in
  // DecodeItvAnswer2.
  return DecodeItv(station, channel, complex, value, ItvProtocol::Older);
}

int16_t DecodeItvAnswer2(Station& station, int16_t channel, int32_t complex, float& value) {
  return DecodeItv(station, channel, complex, value, ItvProtocol::Newer);
}

}  // namespace ostrel
