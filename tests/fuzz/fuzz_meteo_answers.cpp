// Answers of the pressure, ИТВ and soil meters: any bytes must be read
// without a crash or a hang; a value taken in must be a number, and the
// temperature iteration must end for any coefficients.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QByteArrayView>
#include <QDateTime>

#include "station/instruments/bar1/bar1.h"
#include "station/instruments/itv/itv_decoder.h"
#include "station/instruments/itv/itv_numbers.h"
#include "station/instruments/itv/resistance_temperature.h"
#include "station/instruments/soil/soil_answer.h"

namespace {

float FloatAt(const uint8_t* data, size_t size, size_t at) {
  float f = 0;
  if (at + sizeof f <= size) std::memcpy(&f, data + at, sizeof f);
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  (void)ostrel::ReadBaroFrame(frame);
  ostrel::PrecipitationCounter counter;
  const QDateTime now(QDate(2026, 12, 10), QTime(9, 0), Qt::UTC);
  for (const auto protocol : {ostrel::ItvProtocol::Older, ostrel::ItvProtocol::Newer}) {
    for (int channel = 0; channel <= 2; ++channel) {
      const ostrel::ItvFrameReading r = ostrel::ReadItvFrame(frame, channel, protocol);
      if (r.kind == ostrel::ItvFrameReading::kCount) {
        const float amount = ostrel::PrecipitationAmount(counter, r.Count, r.Status, 0.2F, now);
        if (std::isnan(amount)) std::abort();
      }
    }
  }
  for (const ostrel::SoilFrameReading& r : {ostrel::ReadSoilFrameA(frame), ostrel::ReadSoilFrameB(frame)}) {
    if (r.kind == ostrel::SoilFrameReading::kRaw) {
      if (const auto t = ostrel::SoilValueToTemperature(r.Raw, 3.9083e-3F, -5.775e-7F, -4.183e-12F, 100)) {
        if (!std::isfinite(*t)) std::abort();
      }
    }
  }
  (void)ostrel::HexToSingle(frame.first(std::min<qsizetype>(8, frame.size())));
  (void)ostrel::HexToItvFloat(frame.first(std::min<qsizetype>(8, frame.size())));
  // Any coefficients: the iteration ends, with a number or nothing.
  const auto t = ostrel::SoilValueToTemperature(FloatAt(data, size, 0), FloatAt(data, size, 4), FloatAt(data, size, 8),
                                                FloatAt(data, size, 12), FloatAt(data, size, 16));
  if (t && std::isnan(*t)) std::abort();
  return 0;
}
