// Decoding one answer of each cloud-base meter type: the pure decoder alone,
// and with the service and control windows open (the ЛВВХ with its status
// panel), into sinks that cost nothing. The exchange itself is not measured.
#include <benchmark/benchmark.h>

#include "station/instruments/base/cloud_windows.h"
#include "station/instruments/dvo/dvo_decoder.h"
#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/promin/promin_decoder.h"
#include "station/model/meter_records.h"

namespace {

// Every setter does nothing, so the show calls cost only their own work of making texts and
// colours.
class NullControl : public ostrel::CloudMeterControlSink {
 public:
  void SetLabel2(const QString&) override {}
  void SetLabel4(const QString&) override {}
  void SetLabel6(const QString&) override {}
  void SetLabel3(const QString&) override {}
  void SetLabel5(const QString&) override {}
  void SetLb_2s(const QString&) override {}
  void SetLb_3s(const QString&) override {}
  void SetLPromKadr(const QString&) override {}
  void SetLPromIsObl(const QString&) override {}
  void SetLPromVNGO(const QString&) override {}
  void SetLabelW(const QColor&, const QString&) override {}
};

class NullService : public ostrel::CloudMeterServiceSink {
 public:
  void SetLDiv(int, const QString&) override {}
  void SetLind(int, const QColor&, const QString&) override {}
  // Every option reads as selected, so no option check skips work in the measured path.
  bool OptionSelected(int) const override { return true; }
  void SetText(int, const QString&) override {}
  void SetIndicator1(int, const QColor&) override {}
  void SetLabel28(int, const QString&, const QColor&) override {}
  void SetLabel27(int, const QColor&) override {}
};

// The parameter name given to the LVVH and Promin decoders.
const QString kName = QStringLiteral("ВНГО ОПН Основной.");

// An ASCII body followed by bytes given in hex, then one check byte that is the XOR of every byte
// before it, then CR LF.
QByteArray LvvhFrame() {
  QByteArray f = QByteArray("#0100012W2004500120002500") + QByteArray::fromHex("7F7F7F7F7F7F4F");
  uint8_t x = 0;
  for (char c : f) x ^= static_cast<uint8_t>(c);
  return f + static_cast<char>(x) + "\r\n";
}

// The sum runs over every byte of the body except its last, is kept mod 256, and is written as two
// uppercase hex digits, so a sum of 266 gives 10, written 0A. The frame is the body and this sum
// between '<' and '>', then CR.
QByteArray ProminFrame() {
  const QByteArray body = "PROMIN2612100615000_612_087_3_";
  unsigned sum = 0;
  for (int i = 0; i < body.size() - 1; ++i) sum += static_cast<unsigned char>(body[i]);
  return '<' + body + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + ">\r";
}

void BM_DecodeDvo(benchmark::State& state) {
  ostrel::MeterRecord r;
  r.CoefB1 = 100;
  const QByteArray frame3 = ">-00.850\r", frame4 = ">+04.500\r";
  NullService service;
  NullControl control;
  // Argument 0 times the decoder alone, and argument 1 adds the show call into the null sinks.
  const bool windows = state.range(0) != 0;
  for (auto _ : state) {
    const auto a = ostrel::DecodeDvoFrames(frame3, frame4, r);
    if (windows) ostrel::ShowDvoAnswer(a, 1, &service, &control);
    // Keeps the decoded result in use, so the decode is not optimized away.
    benchmark::DoNotOptimize(a.Height);
  }
}
BENCHMARK(BM_DecodeDvo)->Arg(0)->Arg(1)->ArgName("windows");

void BM_DecodeLvvh(benchmark::State& state) {
  const QByteArray frame = LvvhFrame();
  NullService service;
  NullControl control;
  const bool windows = state.range(0) != 0;
  for (auto _ : state) {
    const auto a = ostrel::DecodeLvvhFrame(frame, kName);
    if (windows) ostrel::ShowLvvhAnswer(a, frame, 1, &service, &control);
    benchmark::DoNotOptimize(a.Height);
  }
}
BENCHMARK(BM_DecodeLvvh)->Arg(0)->Arg(1)->ArgName("windows");

void BM_DecodePromin(benchmark::State& state) {
  const QByteArray frame = ProminFrame();
  NullService service;
  NullControl control;
  const bool windows = state.range(0) != 0;
  for (auto _ : state) {
    // The Promin decoder itself gets the windows flag, so its own work may differ between the two
    // runs, not only the show call.
    const auto a = ostrel::DecodeProminFrame(frame, kName, windows);
    if (windows) ostrel::ShowProminAnswer(a, frame, 1, &service, &control);
    benchmark::DoNotOptimize(a.CloudBase);
  }
}
BENCHMARK(BM_DecodePromin)->Arg(0)->Arg(1)->ArgName("windows");

}  // namespace
