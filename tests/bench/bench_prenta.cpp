// The forecaster's workstation on one observer's frame: the receive event
// (buffer, frame cut, checksum), the decoder writing the main window as
// data, the reply built and written to the line, and the window painting
// what changed (both roses redrawn): target under 1 ms. Two frames that
// differ in the wind of both runway ends and in most values alternate; in
// the second benchmark each frame also brings a new METAR and MET REPORT
// (two telegram-journal lines written). The journal tab of a day with 1000
// reports (a METAR and a three-line MET REPORT each, and the forecaster's
// TREND lines): read, joined, filtered and shown, target under 50 ms. Times
// per iteration.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <array>

#include "common/window/winder.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/journals.h"
#include "forecaster/window/form1.h"
#include "platform/codepage.h"
#include "tests/support/forecaster_fixture.h"

namespace {

std::array<QByteArray, 2> TwoFrames(bool newReports, int k) {
  zv::ObserverDataBody a = testing_support::ForecasterBody();
  zv::ObserverDataBody b = testing_support::OtherValuesBody(a);
  if (newReports) {
    a.MetarBlock = QStringLiteral("METAR ZQDM 101200Z 15004MPS %1 BR BKN015 M02/M05 Q1013 NOSIG=").arg(2500 + k);
    b.MetarBlock = QStringLiteral("METAR ZQDM 101200Z 17006MPS %1 BR BKN015 M03/M05 Q1012 NOSIG=").arg(1800 + k);
    a.MetReportBlock = QStringLiteral("MET REPORT ZQDM 101200Z WIND RWY 12 TDZ 150/4MPS VIS %1M=").arg(2500 + k);
    b.MetReportBlock = QStringLiteral("MET REPORT ZQDM 101200Z WIND RWY 12 TDZ 170/6MPS VIS %1M=").arg(1800 + k);
  }
  return {zv::WriteObserverDataFrame(a), zv::WriteObserverDataFrame(b)};
}

void Frames(benchmark::State& state, bool newReports) {
  testing_support::ForecasterFixture f;
  if (!f.Start().Running) {
    state.SkipWithError("start-up");
    return;
  }
  prenta::Form1 form(*f.workstation);
  form.setGeometry(0, 0, 1280, 1000);
  form.show();
  form.Paint(f.workstation->Display);
  std::array<std::array<QByteArray, 2>, 64> frames;
  for (int k = 0; k < 64; ++k) frames[static_cast<std::size_t>(k)] = TwoFrames(newReports, k);
  std::size_t i = 0;
  for (auto _ : state) {
    const QByteArray& frame = frames[i / 2 % frames.size()][i % 2];
    ++i;
    if (!prenta::OnComm(*f.workstation, frame).empty()) form.Paint(f.workstation->Display);
    benchmark::DoNotOptimize(f.line->FarRead());
  }
  state.counters["rose_px"] = form.Winder1->width();
}

void BM_Prenta_ReceiveDecodeReplyAndPaint(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_Prenta_ReceiveDecodeReplyAndPaint)->Unit(benchmark::kMicrosecond);

void BM_Prenta_ReceiveDecodeJournalReplyAndPaint(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_Prenta_ReceiveDecodeJournalReplyAndPaint)->Unit(benchmark::kMicrosecond);

void BM_Prenta_JournalTabOf1000Reports(benchmark::State& state) {
  testing_support::ForecasterFixture f;
  if (!f.Start().Running) {
    state.SkipWithError("start-up");
    return;
  }
  QByteArray day;
  for (int k = 0; k < 1000; ++k) {
    const QString time = QStringLiteral("%1:%2:00").arg(k / 60 % 24, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0'));
    QString entry = k % 2 == 0
                        ? QStringLiteral("METAR ZQDM 101200Z 15004MPS 2500 BR BKN015 M02/M05 Q1013 NOSIG")
                        : QStringLiteral("MET REPORT ZQDM 101200Z WIND RWY 12 TDZ 150/4MPS\r\nVIS RWY 12 TDZ 2500M "
                                         "BR CLD BKN 450M\r\nT MS02 DP MS05 QNH 1013HPA QFE 998 749MM TREND NOSIG");
    day += zv::ToCp1251(time + QLatin1Char(' ') + entry + QStringLiteral("=\r\n"));
    if (k % 10 == 0) {
      day += zv::ToCp1251(time + QStringLiteral(" Отправлен TREND для METAR: NOSIG=\r\n"));
    }
  }
  QFile file(f.folders.FsPath(f.workstation->Files.TelegramJournalPath));
  file.open(QIODevice::WriteOnly);
  file.write(day);
  file.close();
  prenta::Form1 form(*f.workstation);
  form.setGeometry(0, 0, 1280, 1000);
  form.show();
  for (auto _ : state) {
    form.Option1_Click();
    benchmark::DoNotOptimize(form.TextArx->document()->blockCount());
  }
  state.counters["lines"] = form.TextArx->document()->blockCount();
}
BENCHMARK(BM_Prenta_JournalTabOf1000Reports)->Unit(benchmark::kMillisecond);

}  // namespace
