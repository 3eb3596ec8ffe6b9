// One wind answer (МАРК-60) and one cloud-base answer (ЛВВХ, its state panel
// shown) decoded while their service window is open: the decoder the poll
// calls, writing into the real window (Form8, Form9) through its sink. Each
// iteration first runs one exchange with the simulator on an in-memory line
// (not timed); the time is that of the decoder's call alone, the window's
// writes included. The target is under 50 µs each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <functional>
#include <memory>

#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/mark60/mark60.h"
#include "station/window/form8.h"
#include "station/window/form9.h"
#include "tests/bench/simulated_decoding.h"
#include "tests/support/station_fixture.h"

namespace {

// The meter of `scenario` answering through `kom`, decoded by `decode` at
// `place` while its window is shown for that place: `open` sets the meter up,
// shows the window (kept in `window`) and gives the meter's record.
void DecodeIntoTheWindow(
    benchmark::State& state, const char* scenario, const char* kom, ostrel::DecodeAnswerFn decode, int16_t place,
    const std::function<ostrel::MeterRecord&(ostrel::Station&, std::unique_ptr<QWidget>&)>& open) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  bench_support::SimulatedLine line(scenario);
  if (!line.Ok()) {
    state.SkipWithError(line.Error.toStdString().c_str());
    return;
  }
  s.MeterWindowSinks.MeterDialogIndex = place;
  std::unique_ptr<QWidget> window;  // ends before the station
  ostrel::MeterRecord& record = open(s, window);
  record.Complex = line.Complex(kom, fixture.dialogs);
  QCoreApplication::processEvents();
  bench_support::TimeDecoder(state, line, s, record, decode, place);
}

void BM_Mark60AnswerIntoTheOpenServiceWindow(benchmark::State& state) {
  DecodeIntoTheWindow(
      state, "[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\nspeed = 5.2 ~ 2\ndirection = 123 ~ 20\n", "WIND1M.KOM",
      &ostrel::DecodeMark60Answer, 1,
      [](ostrel::Station& s, std::unique_ptr<QWidget>& window) -> ostrel::MeterRecord& {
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
      "NGO0M.KOM", &ostrel::DecodeLvvhAnswer, 0,
      [](ostrel::Station& s, std::unique_ptr<QWidget>& window) -> ostrel::MeterRecord& {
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
