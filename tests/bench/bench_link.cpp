// The data link: Ostrel building one data frame with every field and block
// filled, from its captions and values to the bytes (target under 20 µs),
// the writer alone, reading one frame (under 20 µs) and reading one
// forecaster's reply (under 5 µs). Times per iteration.
#include <benchmark/benchmark.h>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "station/model/station.h"
#include "station/reports/workstation_link.h"
#include "tests/support/link_bodies.h"
#include "tests/support/station_fixture.h"

namespace {

// The body is built once, so only the byte writer is timed.
void BM_WriteObserverDataFrame(benchmark::State& state) {
  const zv::ObserverDataBody body = testing_support::FullObserverDataBody();
  for (auto _ : state) benchmark::DoNotOptimize(zv::WriteObserverDataFrame(body));
}
BENCHMARK(BM_WriteObserverDataFrame)->Unit(benchmark::kMicrosecond);

// Ostrel's frame: the body from the station's captions and values, the cut
// to the slot, the bytes.
void BM_BuildObserverDataFrame(benchmark::State& state) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  const zv::ObserverDataBody full = testing_support::FullObserverDataBody();
  ostrel::MainWindowLabels& l = s.Labels;
  using F = zv::ObserverDataField;
  for (int end = 1; end <= 2; ++end) {
    // End 1 takes its wind fields from index 3 and end 2 from index 10; for example, end 2's mean
    // and max come from fields 10 and 11, and its other two from 14 and 15.
    const int first = end == 1 ? 3 : 10;
    l.L_Fsr2m(end).Caption = QStringLiteral("VRB");
    l.L_Vsr2m(end).Caption = full.Fields[static_cast<std::size_t>(first)];
    l.L_VMax2m(end).Caption = full.Fields[static_cast<std::size_t>(first + 1)];
    l.L_FMin2m(end).Caption = QStringLiteral("120°");
    l.L_FMax2m(end).Caption = QStringLiteral("180°");
    l.L_VPMax2m(end).Caption = full.Fields[static_cast<std::size_t>(first + 4)];
    l.L_VMaxProd(end).Caption = full.Fields[static_cast<std::size_t>(first + 5)];
    l.Ngo_Ruch(end).Caption = QStringLiteral("180");
  }
  // All three points get the same mid MOR and RVR 1 captions.
  for (int i = 0; i <= 2; ++i) {
    l.L_MDV(i).Caption = full.Field(F::MorMid);
    l.L_RVR(i).Caption = full.Field(F::Rvr1);
  }
  // Fields 18 to 22 go into HNDL 0 to 4, then the next two lines replace HNDL 3 and 4 with present
  // weather and runway state.
  for (int i = 0; i <= 4; ++i) l.L_HNDL(i).Caption = full.Fields[static_cast<std::size_t>(18 + i)];
  l.L_HNDL(3).Caption = full.Field(F::PresentWeather);
  l.L_HNDL(4).Caption = full.Field(F::RunwayState);
  l.L_ITV(0).Caption = full.Field(F::AirTemp);
  l.L_ITV(1).Caption = full.Field(F::Humidity);
  l.L_TROSY.Caption = full.Field(F::DewPoint);
  s.Meters.ActiveWindMeter = {1, 2};
  s.CurrentValues.WindDir2m = {150, 160, 170, 180};
  s.CurrentValues.QnhHpa = 1013.6F;
  s.CurrentValues.QfeHpa1 = 997.26F;
  s.CurrentValues.QfeHpa2 = 996.9F;
  s.Link.Texts = {full.MetarBlock, full.MetReportBlock, full.SpecialReasonBlock, full.AdditionalInfoBlock};
  // The snapshot copies the labels and texts once, so the loop times only the build from it, not
  // the gathering from the station.
  const ostrel::ObserverFrameSnapshot snapshot{.ClockTime = fixture.clock.Now(),
                                               .CourseIndex = 0,
                                               .RunwayCourse = 125,
                                               .ActiveWindMeter = s.Meters.ActiveWindMeter,
                                               .MeanWindDir2Min = s.CurrentValues.WindDir2m,
                                               .ManualCloudMode = false,
                                               .Labels = s.Labels,
                                               .QnhHpa = s.CurrentValues.QnhHpa,
                                               .QfeHpa1 = s.CurrentValues.QfeHpa1,
                                               .QfeHpa2 = s.CurrentValues.QfeHpa2,
                                               .Texts = s.Link.Texts};
  for (auto _ : state) {
    zv::ObserverDataBody body = ostrel::BuildObserverDataBody(snapshot);
    zv::FitObserverDataBody(body);
    benchmark::DoNotOptimize(zv::WriteObserverDataFrame(body));
  }
}
BENCHMARK(BM_BuildObserverDataFrame)->Unit(benchmark::kMicrosecond);

void BM_ReadObserverDataFrame(benchmark::State& state) {
  const QByteArray written = zv::WriteObserverDataFrame(testing_support::FullObserverDataBody());
  // Drops the first 5 and the last 2 bytes of the written frame before reading; for example, 100
  // written bytes leave bytes 5 to 97, 93 in all.
  const QByteArray frame = written.mid(5, written.size() - 7);
  for (auto _ : state) {
    const zv::ObserverDataReading r = zv::ReadObserverDataFrame(frame);
    // A frame that cannot be read marks the benchmark as failed, not merely slow.
    if (!r.Good()) state.SkipWithError("frame not read");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadObserverDataFrame)->Unit(benchmark::kMicrosecond);

void BM_ReadForecasterReply(benchmark::State& state) {
  // The reply is written once, before the loop, from two texts with the flag set, so only the read
  // is timed.
  const QByteArray reply = zv::WriteForecasterReply(
      {QStringLiteral("BECMG FM0600 0300 FG VV002"), QStringLiteral("TREND BECMG FM0600 VIS 300M FG CLD OBSC VER VIS 60M")},
      true);
  for (auto _ : state) {
    const auto r = zv::ReadForecasterReply(reply);
    if (!r) state.SkipWithError("reply not read");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadForecasterReply)->Unit(benchmark::kMicrosecond);

}  // namespace
