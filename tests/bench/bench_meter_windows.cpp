// One wind answer (МАРК-60) and one cloud-base answer (ЛВВХ, its state panel
// shown) decoded while their service window is open: the decoder the poll
// calls, writing into the real window (Form8, Form9) through its sink. Each
// iteration first runs one exchange with the simulator on an in-memory line
// (not timed); the time is that of the decoder's call alone, the window's
// writes included. The target is under 50 µs each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/devices.h"
#include "platform/line_pump.h"
#include "sim/scenario.h"
#include "sim/simulator.h"
#include "station/instruments/kom_file.h"
#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/mark60/mark60.h"
#include "station/window/form8.h"
#include "station/window/form9.h"
#include "tests/support/station_fixture.h"

namespace {

// The meter of `scenario` answering through `kom`, decoded by `decode` at
// `place` while the window is shown for that place: `open` shows it and
// gives the meter's record.
void DecodeIntoTheWindow(benchmark::State& state, const char* scenario, const char* kom, ostrel::DecodeAnswerFn decode,
                         int16_t place,
                         const std::function<ostrel::MeterRecord&(ostrel::Station&, std::unique_ptr<QWidget>&)>& open) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  const QString base = QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit");
  QString error;
  auto parsed = sim::ParseScenario(QString::fromUtf8(scenario), base, &error);
  zv::ManualSteadyClock clock;
  auto simulator = parsed ? sim::Simulator::CreateInMemory(*parsed, clock, &error) : nullptr;
  if (!simulator) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  zv::ComPortMap map;
  simulator->AttachTo(map);
  zv::Devices devices(map, clock, zv::Devices::Drive::kPump);
  zv::PumpGroup pumps(clock);
  pumps.Add(devices);
  pumps.Add(*simulator);
  ostrel::ComplexTable table;
  s.MeterWindowSinks.MeterDialogIndex = place;
  std::unique_ptr<QWidget> window;  // ends before the station
  ostrel::MeterRecord& record = open(s, window);
  record.Complex = ostrel::LoadKomFile(base + "/" + kom, devices, fixture.dialogs, table);
  QCoreApplication::processEvents();
  ostrel::DecodeOutputs out;
  const auto finished = [&] {
    int32_t c = -1, p = 0;
    return devices._dvGetPerformedCommand(record.Complex, c, p) != zv::Devices::kUnderWay;
  };
  for (auto _ : state) {
    devices._dvAddRequest(record.Complex, 0, 0);
    pumps.RunUntil(finished, std::chrono::seconds(10));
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

void BM_Mark60AnswerIntoTheOpenServiceWindow(benchmark::State& state) {
  DecodeIntoTheWindow(
      state, "[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\nspeed = 5.2 ~ 2\ndirection = 123 ~ 20\n", "WIND1M.KOM",
      &ostrel::DecodeMark60Answer, 1, [](ostrel::Station& s, std::unique_ptr<QWidget>& window) -> ostrel::MeterRecord& {
        ostrel::MeterRecord& r = s.Meters.WindMeters[static_cast<size_t>(ostrel::WindIndex(1, 1))];
        r.MeterType = ostrel::kMark60;
        r.MeterName = QStringLiteral("Ветер 1 Основной.");
        r.LinkOk = true;
        s.Meters.ActiveWindMeter[0] = 1;
        window = std::make_unique<ostrel::Form8>(s);
        window->show();
        return r;
      });
}
BENCHMARK(BM_Mark60AnswerIntoTheOpenServiceWindow)->UseManualTime();

void BM_LvvhAnswerIntoTheOpenServiceWindow(benchmark::State& state) {
  DecodeIntoTheWindow(
      state, "[meter N]\nprotocol = NGO0M.KOM\ntype = lvvh\nsky = 2\nlayer1 = 450 ~ 40\nlayer2 = 1200 ~ 30\n",
      "NGO0M.KOM", &ostrel::DecodeLvvhAnswer, 0, [](ostrel::Station& s, std::unique_ptr<QWidget>& window) -> ostrel::MeterRecord& {
        ostrel::MeterRecord& r = s.Meters.CloudMeters[static_cast<size_t>(ostrel::MorIndex(0, 1))];
        r.MeterType = ostrel::kLvvh;
        r.ParamName = QStringLiteral("ВНГО ОПН");
        r.MeterName = QStringLiteral("ВНГО ОПН Основной.");
        r.LinkOk = true;
        s.Meters.ActiveCloudMeter[0] = 1;
        window = std::make_unique<ostrel::Form9>(s);
        window->show();  // the main meter's state option is ticked: the panel is written too
        return r;
      });
}
BENCHMARK(BM_LvvhAnswerIntoTheOpenServiceWindow)->UseManualTime();

}  // namespace
