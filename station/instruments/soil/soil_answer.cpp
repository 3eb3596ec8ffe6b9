/*
 * Reads soil sensors' answer frames and turns them into temperatures. ReadSoilFrameA and
 * ReadSoilFrameB sort a frame into a raw value, a bad frame or a frame fault. ParseSoilAnswer
 * takes a finished answer, reads it with the reader for its format, converts the raw value using
 * the sensor's coefficients, and reports faults to the journal, the status line or a dialog. The
 * two public entry points differ only in the format they pass.
 */
#include "station/instruments/soil/soil_answer.h"

#include <algorithm>
#include <optional>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/itv/itv_decoder.h"
#include "station/instruments/itv/itv_numbers.h"
#include "station/instruments/itv/resistance_temperature.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

enum class Format { A, B };

int16_t ParseSoilAnswer(Station& st, int16_t sensor, int32_t complex, float& value, Format format) {
  ItvMeterState& itv = st.MeterTypes.Itv;
  zv::Devices& devices = *st.Devices;
  // Set before TakeAnswer, so an answer that returns early leaves the flag true; format B readings
  // never clear it.
  itv.ItvFrameOk = true;
  // Whatever command the answer is to, it is read as a sensor's frame.
  if (const auto taken = TakeAnswer(devices, complex, {.Other = OtherAnswer::Decode})) return *taken;
  const QByteArray frame = ReceivedFrame(devices, complex, 0, kItvFrameBuffer);
  const SoilFrameReading reading = format == Format::A ? ReadSoilFrameA(frame) : ReadSoilFrameB(frame);
  itv.ItvFrameOk = reading.FrameOk;
  // Starts bad, so a bad frame, a frame fault and wrong coefficients all give kPollBad; only an
  // accepted temperature changes it.
  int16_t result = kPollBad;
  switch (reading.kind) {
    case SoilFrameReading::kBad:
      break;
    case SoilFrameReading::kFrameFault: {
      const QString text = QString::fromUtf16(kSoilFrameFault);
      st.Journal.WriteJournal(text);
      st.Services.SetStatusLine(14, false, zv::FormatTime(st.Times.NowTime, u"hh:nn:ss ") + QLatin1Char(' ') + text);
      break;
    }
    case SoilFrameReading::kRaw: {
      const auto i = static_cast<size_t>(sensor);
      SoilState& soil = st.Soil;
      const std::optional<float> t =
          SoilValueToTemperature(reading.Raw, soil.SoilA[i], soil.SoilB[i], soil.SoilC[i], soil.SoilR0[i]);
      if (!t) {
        // Wrong coefficients: the sensor is off until the program starts
        // again; the observer is told whatever window is active.
        soil.SoilSensorEnabled[i] = false;
        st.Dialogs.ShowMessage(SoilCoefficientFaultText(sensor));
        break;
      }
      // Written even when out of range: 120 °C lands in value, but the result stays kPollBad.
      value = *t;
      if (SoilTemperatureAccepted(*t)) result = kPollGood;
      break;
    }
  }
  // Reached from every case, so a decoded frame is never read again on the next tick.
  devices._dvKillCurrentKadr(complex);
  return result;
}

}  // namespace

SoilFrameReading ReadSoilFrameA(QByteArrayView frame) {
  SoilFrameReading out;
  const bool checked = CheckItvFrame(frame);
  const bool kind = ItvFieldIs(frame, 6, "6611");
  const bool noValue = ItvFieldIs(frame, 10, "??");
  if (!checked || !kind || noValue) {
    out.FrameOk = false;
    return out;
  }
  out.kind = SoilFrameReading::kRaw;
  out.Raw = HexToItvFloat(ItvField(frame, 10, 8));
  return out;
}

SoilFrameReading ReadSoilFrameB(QByteArrayView frame) {
  SoilFrameReading out;
  if (!HexSumOk(frame)) return out;
  // A frame shorter than 7 characters has no marker and counts as a frame fault, as does a pair of
  // characters that is not hexadecimal.
  const std::optional<uint8_t> marker =
      frame.size() >= 7 ? StrictHexByte(frame[5], frame[6]) : std::optional<uint8_t>{};
  if (!marker) {
    out.kind = SoilFrameReading::kFrameFault;
    return out;
  }
  if (*marker == 0xFF) return out;
  const QByteArrayView number = ItvField(frame, 6, 8);
  // Only a full 8-character field is checked for hex digits; a shorter one goes to HexToSingle as
  // it is.
  if (number.size() == 8 && !AllHexDigits(number)) {
    out.kind = SoilFrameReading::kFrameFault;
    return out;
  }
  out.kind = SoilFrameReading::kRaw;
  out.Raw = HexToSingle(number);
  return out;
}

int16_t ParseSoilAnswerA(Station& station, int16_t sensor, int32_t complex, float& value) {
  return ParseSoilAnswer(station, sensor, complex, value, Format::A);
}

int16_t ParseSoilAnswerB(Station& station, int16_t sensor, int32_t complex, float& value) {
  return ParseSoilAnswer(station, sensor, complex, value, Format::B);
}

QString SoilCoefficientFaultText(int sensor) {
  return QStringLiteral("Для датчика почвы №") + QString::number(sensor) +
         QStringLiteral(" записанны неверные коэффициенты. ") + QStringLiteral("Датчик исключается из конфигурации.");
}

}  // namespace ostrel
