#pragma once
// What the benchmarks of the decoders the poll calls share: a meter played by
// the simulator on an in-memory line, the exchange engine on it pumped on a
// manual steady clock, and the timing of the decoder's call alone (each
// iteration first runs one measuring exchange, not timed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/devices.h"
#include "platform/line_pump.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "station/instruments/base/meter_type.h"
#include "station/instruments/kom_file.h"
#include "station/model/station.h"

namespace bench_support {

class SimulatedLine {
 public:
  // The meters of `scenario` (protocol files in demo/izmerit); `Error` tells
  // what went wrong when the simulator could not be made.
  explicit SimulatedLine(const char* scenario) {
    auto parsed = sim::ParseScenario(QString::fromUtf8(scenario), Base(), &Error);
    simulator = parsed ? sim::Simulator::CreateInMemory(*parsed, clock, &Error) : nullptr;
    if (!simulator) return;
    zv::ComPortMap map;
    simulator->AttachTo(map);
    devices = std::make_unique<zv::Devices>(map, clock, zv::Devices::Drive::kPump);
    pumps.Add(*devices);
    pumps.Add(*simulator);
  }
  bool Ok() const { return simulator != nullptr; }
  static QString Base() { return QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit"); }
  // The complex of the protocol file `kom` of demo/izmerit.
  int32_t Complex(const char* kom, ostrel::OperatorDialogs& dialogs) {
    return ostrel::LoadKomFile(Base() + "/" + kom, *devices, dialogs, table_);
  }

  QString Error;
  zv::ManualSteadyClock clock;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<zv::Devices> devices;
  zv::PumpGroup pumps{clock};

 private:
  ostrel::ComplexTable table_;
};

// Times `decode` of `record` at `place`, slot 1 in use, on the station's
// windows and states: one answer per iteration.
inline void TimeDecoder(benchmark::State& state, SimulatedLine& line, ostrel::Station& s, ostrel::MeterRecord& record,
                        ostrel::DecodeAnswerFn decode, int16_t place) {
  zv::Devices& devices = *line.devices;
  ostrel::DecodeOutputs out;
  const auto finished = [&] {
    int32_t c = -1, p = 0;
    return devices._dvGetPerformedCommand(record.Complex, c, p) != zv::Devices::kUnderWay;
  };
  for (auto _ : state) {
    devices._dvAddRequest(record.Complex, 0, 0);
    line.pumps.RunUntil(finished, std::chrono::seconds(10));
    ostrel::MeterTick tick{devices,   record,    place, 1, s.Settings, s.Clock.Now(), s.Journal, s.Services,
                           s.RawLogs, s.MeterWindowSinks, s.MeterTypes, 1, &s.FreshnessCounters};
    const auto t0 = std::chrono::steady_clock::now();
    const int16_t result = decode(tick, out);
    const auto t1 = std::chrono::steady_clock::now();
    if (result != ostrel::kPollGood) {
      state.SkipWithError("the answer was not decoded");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}

}  // namespace bench_support
