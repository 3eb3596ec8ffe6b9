// The decoders of the pressure, ИТВ and soil meters: an answer frame in, the
// value out (frame checks, number reading and, for the thermometers, the
// resistance-to-temperature iteration). Target: under 5 µs each; the
// iteration for a Pt100 under 5 µs.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "station/instruments/bar1/bar1.h"
#include "station/instruments/itv/itv_decoder.h"
#include "station/instruments/itv/itv_numbers.h"
#include "station/instruments/itv/resistance_temperature.h"
#include "station/instruments/soil/soil_answer.h"

namespace {

using namespace ostrel;

constexpr float kA = 3.9083e-3F;
constexpr float kB = -5.775e-7F;
constexpr float kC = -4.183e-12F;

void BM_Bar1Frame(benchmark::State& state) {
  const QByteArray frame("#00186A0\r");
  for (auto _ : state) benchmark::DoNotOptimize(ReadBaroFrame(frame));
}
BENCHMARK(BM_Bar1Frame);

// A Pt100 at 25 °C in the older protocol: checks, the number, the temperature.
void BM_ItvOlderTemperature(benchmark::State& state) {
  const QByteArray frame("\\0001661147<8000079\r");  // 100 Ω
  for (auto _ : state) {
    const ItvFrameReading r = ReadItvFrame(frame, 0, ItvProtocol::Older);
    benchmark::DoNotOptimize(ItvChannelValue(r.Raw + 9.7347F, kA, kB, kC, 100));
  }
}
BENCHMARK(BM_ItvOlderTemperature);

void BM_ItvNewerHumidity(benchmark::State& state) {
  const QByteArray frame(":010442C80000F1\r");
  for (auto _ : state) {
    const ItvFrameReading r = ReadItvFrame(frame, 1, ItvProtocol::Newer);
    benchmark::DoNotOptimize(ItvRangeCheck(1, *ItvChannelValue(r.Raw, 0, 1, 0, 0)));
  }
}
BENCHMARK(BM_ItvNewerHumidity);

void BM_ItvPrecipitation(benchmark::State& state) {
  const QByteArray frame("\\000166300:3?000020\r");
  PrecipitationCounter counter;
  const QDateTime now = QDateTime::currentDateTime();
  for (auto _ : state) {
    const ItvFrameReading r = ReadItvFrame(frame, 2, ItvProtocol::Older);
    benchmark::DoNotOptimize(PrecipitationAmount(counter, r.Count, r.Status, 0.2F, now));
  }
}
BENCHMARK(BM_ItvPrecipitation);

void BM_HexToSingle(benchmark::State& state) {
  const QByteArray text("42DB75C3");
  for (auto _ : state) benchmark::DoNotOptimize(HexToSingle(text));
}
BENCHMARK(BM_HexToSingle);

void BM_HexToItvFloat(benchmark::State& state) {
  const QByteArray text("47<80000");
  for (auto _ : state) benchmark::DoNotOptimize(HexToItvFloat(text));
}
BENCHMARK(BM_HexToItvFloat);

// The soil sensor's frame in format A, then its temperature (a Pt100 at
// -12.5 °C, below R0: the C term in every step).
void BM_SoilFrameA(benchmark::State& state) {
  const QByteArray frame("\\0001661147<8000079\r");
  for (auto _ : state) {
    const SoilFrameReading r = ReadSoilFrameA(frame);
    benchmark::DoNotOptimize(SoilValueToTemperature(r.Raw - 4.9F, kA, kB, kC, 100));
  }
}
BENCHMARK(BM_SoilFrameA);

void BM_Pt100Iteration(benchmark::State& state) {
  const float r = static_cast<float>(state.range(0)) / 100.0F;
  for (auto _ : state) benchmark::DoNotOptimize(SoilValueToTemperature(r, kA, kB, kC, 100));
}
// -50 °C, -12.5 °C, 25 °C, 100 °C.
BENCHMARK(BM_Pt100Iteration)->Arg(8031)->Arg(9510)->Arg(10973)->Arg(13851);

}  // namespace
