// The controller's display on one observer's frame: the receive event
// (buffer, frame cut, checksum), the decoder and the tower screen as data,
// target under 0.2 ms; the same with the window painting the changed
// captions and both roses, target under 1 ms. Two frames that differ in the
// wind of both runway ends and in most values alternate, so every iteration
// changes the captions and redraws both roses. Times per iteration. Also a
// frame with a new SPECIAL and three reasons (under 1 ms) and an idle clock
// tick (under 50 us).
#include <benchmark/benchmark.h>

#include <array>

#include "common/alarm_sounds.h"
#include "controller/model/clock_tick.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/work_settings.h"
#include "controller/window/form1.h"
#include "controller/window/winder.h"
#include "platform/sound.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/recording_sound.h"

namespace {

// The demo's frame, and one with another wind and other values.
std::array<QByteArray, 2> TwoLineFrames() {
  zv::ObserverDataBody a = testing_support::ControllerBody();
  zv::ObserverDataBody b = testing_support::OtherValuesBody(a);
  return {testing_support::LineFrame(a), testing_support::LineFrame(b)};
}

void LayOut(kestan::ControllerDisplay& d, zv::Clock& clock) {
  d.Settings.M_Deviac = 10;
  d.Settings.Kurs1 = 125;
  kestan::LayOutForPosition(d);
  d.TickTime = clock.Now();
}

void BM_Kestan_ReceiveCheckDecodeFrame(benchmark::State& state) {
  testing_support::ControllerFixture f;
  LayOut(*f.display, f.clock);
  const auto frames = TwoLineFrames();
  std::size_t i = 0;
  for (auto _ : state) {
    auto effects = kestan::OnComm(*f.display, frames[i++ % 2]);
    benchmark::DoNotOptimize(effects);
  }
}
BENCHMARK(BM_Kestan_ReceiveCheckDecodeFrame)->Unit(benchmark::kMicrosecond);

void BM_Kestan_ReceiveDecodeAndPaint(benchmark::State& state) {
  testing_support::ControllerFixture f;
  LayOut(*f.display, f.clock);
  kestan::Form1 form(*f.display);
  form.setGeometry(0, 0, 1280, 1024);
  form.show();
  form.Paint(f.display->Screen);
  const auto frames = TwoLineFrames();
  std::size_t i = 0;
  for (auto _ : state) {
    if (!kestan::OnComm(*f.display, frames[i++ % 2]).empty()) form.Paint(f.display->Screen);
  }
  state.counters["rose_px"] = form.Winder1->width();
}
BENCHMARK(BM_Kestan_ReceiveDecodeAndPaint)->Unit(benchmark::kMicrosecond);

// A player that is never busy: every voice file starts at once.
class InstantPlayer : public zv::SoundPlayer {
 public:
  void Play(const QString&) override { ++plays; }
  bool IsPlaying() const override { return false; }
  long plays = 0;
};

// A frame with a new SPECIAL and three reasons: decoded, its blocks handled
// and its four voice files asked for. Target under 1 ms.
void BM_Kestan_NewSpecialWithThreeReasons(benchmark::State& state) {
  testing_support::ControllerFixture f;
  LayOut(*f.display, f.clock);
  InstantPlayer player;
  zv::VoicePlayer voice(player, f.folders);
  testing_support::RecordingBeeper tone, alert;
  zv::AlarmSounds sounds(voice, tone, alert, false);
  std::array<QByteArray, 2> frames;
  for (int k = 0; k < 2; ++k) {
    zv::ObserverDataBody b = testing_support::ControllerBody();
    b.MetReportBlock = QStringLiteral("SPECIAL ZQDM 101210Z WIND RWY 12 150/4MPS VIS %1M=").arg(800 + k * 100);
    b.SpecialReasonBlock = QString::fromUtf8("Уменьшение МДВ, Уменьшение RVR, Уменьшение ВНГО(ВВ)");
    frames[static_cast<std::size_t>(k)] = testing_support::LineFrame(b);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    for (const kestan::FrameEffects& effects : kestan::OnComm(*f.display, frames[i++ % 2])) {
      for (const QString& name : effects.Sounds) sounds.PlaySound(name);
    }
  }
  state.counters["plays_per_frame"] = double(player.plays) / double(state.iterations());
}
BENCHMARK(BM_Kestan_NewSpecialWithThreeReasons)->Unit(benchmark::kMicrosecond);

// An idle tick of the clock: a new second, the link up, no roll-over. Target
// under 50 us.
void BM_Kestan_IdleTick(benchmark::State& state) {
  testing_support::ControllerFixture f;
  LayOut(*f.display, f.clock);
  f.display->PrevTickTime = f.clock.Now();
  kestan::OnTimer1(*f.display);
  std::size_t i = 0;
  for (auto _ : state) {
    // Within one hour: forward a second, back to its start now and then.
    if (++i % 3000 == 0) {
      f.clock.AdvanceSeconds(-2999);
    } else {
      f.clock.AdvanceSeconds(1);
    }
    f.display->Link.LastReceiveTime = f.clock.Now();
    benchmark::DoNotOptimize(kestan::OnTimer1(*f.display));
  }
}
BENCHMARK(BM_Kestan_IdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace
