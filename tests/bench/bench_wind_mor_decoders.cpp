// Decoding one answer of each wind and MOR meter type:
//   - the pure decoders: the frame buffers as the decoders read them from
//     the exchange engine (32 characters) to the result and values;
//   - the decoder the poll calls, with the service and control windows of
//     its place open (recording nothing): asking the engine for the state,
//     reading the frames, decoding, showing and dismissing. Each iteration
//     first runs one exchange with the simulator on an in-memory line (not
//     timed); the time is that of the decoder's call alone.
// The target is under 5 µs each.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "station/instruments/base/mor_windows.h"
#include "station/instruments/base/wind_windows.h"
#include "tests/bench/simulated_decoding.h"
#include "tests/support/station_fixture.h"

#include "station/instruments/fi1/fi1.h"
#include "station/instruments/m63/m63.h"
#include "station/instruments/mark60/mark60.h"
#include "station/instruments/vv1/vv1.h"

namespace {

// Builds a Mark60 answer in the form the decoder reads it: the text and one more byte, then a
// checksum byte equal to the sum of all earlier bytes modulo 256, a closing '.', and NUL padding
// up to the engine's 32 characters.
QByteArray Mark60Frame() {
  QByteArray f = "/A052123";
  f.append('\x5F');
  unsigned sum = 0;
  for (const char c : f) sum += static_cast<uint8_t>(c);
  f.append(static_cast<char>(sum % 256));
  f.append('.');
  return f.leftJustified(32, '\0');
}

// The frame is built once before the loop, so the loop times DecodeMark60Frame alone.
void BM_DecodeMark60Frame(benchmark::State& state) {
  const QByteArray frame = Mark60Frame();
  for (auto _ : state) {
    ostrel::Mark60Answer a = ostrel::DecodeMark60Frame(frame, 1.0F);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_DecodeMark60Frame);

// Three frames, one per reply the M63 decoder reads, each NUL-padded to 32 characters. The
// record's CoefB1 and both status fields are set once, and every iteration reuses the same record.
void BM_DecodeM63Frames(benchmark::State& state) {
  const QByteArray f0 = QByteArray("#52.37\r").leftJustified(32, '\0');
  const QByteArray f1 = QByteArray("#71.4\r").leftJustified(32, '\0');
  const QByteArray f2 = QByteArray("#SW:0A\r").leftJustified(32, '\0');
  ostrel::MeterRecord record;
  record.CoefB1 = 0.1F;
  record.StatusMask = 8;
  record.LastStatus = 8;
  for (auto _ : state) {
    ostrel::M63Answer a = ostrel::DecodeM63Frames(f0, f1, f2, record, 1, 1, 1.0F);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_DecodeM63Frames);

// Unlike the wind frames, the FI1 frames are padded with blanks, and a default MeterRecord is
// used.
void BM_DecodeFi1Frames(benchmark::State& state) {
  const QByteArray f0 = QByteArray("T0.941770\r").leftJustified(32, ' ');
  const QByteArray f1 = QByteArray("B0\r").leftJustified(32, ' ');
  ostrel::MeterRecord record;
  for (auto _ : state) {
    ostrel::Fi1Answer a = ostrel::DecodeFi1Frames(f0, f1, record);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_DecodeFi1Frames);

// The VV1 decoder takes one blank-padded frame and no record.
void BM_DecodeVv1Frame(benchmark::State& state) {
  const QByteArray frame = QByteArray("*0010000123401235012330F&").leftJustified(32, ' ');
  for (auto _ : state) {
    ostrel::Vv1Answer a = ostrel::DecodeVv1Frame(frame);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_DecodeVv1Frame);

// Windows that show nothing: the cost is the decoder's.
class QuietWindows : public ostrel::WindMeterControlSink,
                     public ostrel::WindMeterServiceSink,
                     public ostrel::MorMeterControlSink,
                     public ostrel::MorMeterServiceSink {
 public:
  // Reports option 1 as selected for every place, and every other override drops its arguments, so
  // the decoders' display calls cost only the virtual call.
  bool Option1Selected(int) const override { return true; }
  void SetLbSpeed(const QString&) override {}
  void SetLbDir(const QString&) override {}
  void SetLbKadr(const QString&) override {}
  void SetLabel2(const QString&) override {}
  void SetLabel3(const QString&) override {}
  void SetLabel4(const QString&) override {}
  void SetLabel5Back(int, const QColor&) override {}
  void SetLabel6(int, const QString&, const QColor&) override {}
  void SetLabel7(int, const QString&, const QColor&) override {}
  void ShowLabel7(int) override {}
  void SetLDiv(int, const QString&) override {}
  void SetLDiv2(int, const QString&) override {}
  void SetMarkPodogrevNC(int, const QString&) override {}
  void SetMarkPodogrev(int, const QString&) override {}
  void SetLind(int, const QString&, const QColor&) override {}
  void SetLbVVsred(int, const QString&) override {}
  void SetLbVVfirst(int, const QString&) override {}
  void SetLbVVsecond(int, const QString&) override {}
  void SetIndicatorBack(ostrel::MorIndicator, int, const QColor&) override {}
  void SetLbStat(int, const QString&) override {}
  void SetLbMode(int, const QString&) override {}
  void SetLbBB(int, const QString&) override {}
  void SetLbDB(int, const QString&) override {}
  void SetLindText(int, const QString&) override {}
};

// Shared body of the engine benchmarks. It builds the simulated line from the scenario text and
// loads the protocol file kom to get the record's complex. It then points all four window sinks at
// one QuietWindows before handing over to TimeDecoder. If the simulator cannot be made, the
// benchmark is skipped with its error text.
void DecodeThroughTheEngine(benchmark::State& state, const char* scenario, const char* kom,
                            ostrel::DecodeAnswerFn decode, int16_t place, float coefB1 = 1.0F) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  bench_support::SimulatedLine line(scenario);
  if (!line.Ok()) {
    state.SkipWithError(line.Error.toStdString().c_str());
    return;
  }
  ostrel::MeterRecord record;
  // The complex returned by loading the protocol file is the one TimeDecoder sends its requests
  // to.
  record.Complex = line.Complex(kom, fixture.dialogs);
  record.MeterName = QStringLiteral("Измеритель Основной.");
  record.CoefB1 = coefB1;
  record.StatusMask = 2;
  record.LastStatus = 2;
  QuietWindows windows;
  // The dialog index is the same place that is passed to TimeDecoder, so the decoder's window
  // calls go to the sinks set just below.
  s.MeterWindowSinks.MeterDialogIndex = place;
  s.MeterWindowSinks.WindControl = &windows;
  s.MeterWindowSinks.WindService = &windows;
  s.MeterWindowSinks.MorControl = &windows;
  s.MeterWindowSinks.MorService = &windows;
  bench_support::TimeDecoder(state, line, s, record, decode, place);
}

// The scenario defines one wind meter on WIND1M.KOM. With manual time, only the interval
// TimeDecoder measures around the decode call is reported, not the exchange that precedes it.
void BM_DecodeMark60Answer(benchmark::State& state) {
  DecodeThroughTheEngine(state, "[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\nspeed = 5.2\ndirection = 123\n",
                         "WIND1M.KOM", &ostrel::DecodeMark60Answer, 1);
}
BENCHMARK(BM_DecodeMark60Answer)->UseManualTime();

// This scenario adds speed.scale and bit entries. A coefB1 of 0.1F goes into the record, and
// decoding runs at place 2.
void BM_DecodeM63Answer(benchmark::State& state) {
  DecodeThroughTheEngine(
      state, "[meter W]\nprotocol = WIND2M.KOM\ntype = m63\nspeed = 5.2\nspeed.scale = 10\ndirection = 250\nbit = 2\n",
      "WIND2M.KOM", &ostrel::DecodeM63Answer, 2, 0.1F);
}
BENCHMARK(BM_DecodeM63Answer)->UseManualTime();

// The two MOR meters are FI1 at place 1 and VV1 at place 2, each with its own protocol file and a
// MOR of 1500 in the scenario.
void BM_DecodeFi1Answer(benchmark::State& state) {
  DecodeThroughTheEngine(state, "[meter F]\nprotocol = MDV1M.KOM\ntype = fi1\nmor = 1500\n", "MDV1M.KOM",
                         &ostrel::DecodeFi1Answer, 1);
}
BENCHMARK(BM_DecodeFi1Answer)->UseManualTime();

void BM_DecodeVv1Answer(benchmark::State& state) {
  DecodeThroughTheEngine(state, "[meter V]\nprotocol = MDV2M.KOM\ntype = vv1\nmor = 1500\n", "MDV2M.KOM",
                         &ostrel::DecodeVv1Answer, 2);
}
BENCHMARK(BM_DecodeVv1Answer)->UseManualTime();

}  // namespace
