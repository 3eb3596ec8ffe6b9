// Telegrams out. Targets: filling a template and laying out a telegram of
// 400 characters under 50 µs; a run of the transmitter (a full read of 512
// bytes judged against the telegram or the replies) and a tick of the
// exchange-folder watch under 0.2 ms each, the line and the disk aside; one
// METAR send (the telegram built and laid out, the transmitter armed, the
// link texts and references set) under 0.2 ms.
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/reports/exchange_folders.h"
#include "station/reports/report_send.h"
#include "station/reports/telegrams.h"
#include "station/reports/transmitter.h"

namespace {

using namespace ostrel;

const QString kTemplate = QStringLiteral(
    "ZCZC {ЦЦЦ}\r\r\nGG UUUUYMYX UUEEYMYX UUWWYMYX\r\r\n{DATE} ZQDMYMYX\r\r\n{TEXT}=\r\r\nNNNN");

// A SPECI of about 400 characters with weather runs, RMK and TREND.
QString LongReport() {
  QString text = QStringLiteral(
      "SPECI ZQDM 101405Z 27012G22MPS 240V310 0800 R12/0550V1200U R30/0600N +TSRA BR BKN005 OVC020CB "
      "12/11 Q1013 RESHRA WS R12 R12/290050 TEMPO 0500 FG BKN002 ");
  while (text.size() < 400) text += QStringLiteral("RMK QBB150 QFE742/0989 MT OBSC ");
  return text.left(400).trimmed();
}

void BM_FillAndLayOutTelegram(benchmark::State& state) {
  const QString report = LongReport();
  TelegramCounterArray counters{};
  KeepTelegramCounters(counters, 5);
  qsizetype size = 0;
  for (auto _ : state) {
    OperatorMessages messages;
    const QString telegram =
        WrapTelegramLinesWx(FillTelegramTemplate(report, kTemplate, QStringLiteral("101405"), counters),
                            QStringLiteral("SPECI"), messages);
    size = telegram.size();
    benchmark::DoNotOptimize(telegram);
    KeepTelegramCounters(counters, 5);
  }
  if (size == 0) state.SkipWithError("the layout refused the telegram");
}
BENCHMARK(BM_FillAndLayOutTelegram);

// The METAR send of a 400-character METAR in dispatch mode 2: the send
// snapshot's boxes and templates, the telegram filled and laid out, the
// result with the link texts, references and boxes, and the transmitter
// armed with it.
void BM_SendMetar(benchmark::State& state) {
  SendInputs in;
  in.NowTime = QDateTime(QDate(2026, 12, 10), QTime(14, 28, 5), Qt::UTC);
  in.DispatchMode = 2;
  in.TelegramTemplates.fill(kTemplate);
  in.ReportArea.txtMetar = LongReport().replace(QStringLiteral("SPECI"), QStringLiteral("METAR"));
  in.ReportArea.txtMetRep = QStringLiteral("MET REPORT ZQDM 101430Z WIND RWY 12 TDZ 270/12MPS MAX22 VIS 800M");
  in.Direction10m = 273;
  KeepTelegramCounters(in.Counters, 5);
  TransmitterState transmitter;
  for (auto _ : state) {
    const ReportSend send = SendMetar(in);
    transmitter = ArmTelegram({}, *send.Telegram);
    benchmark::DoNotOptimize(send);
    benchmark::DoNotOptimize(transmitter);
  }
  if (transmitter.TelegramToSend.isEmpty()) state.SkipWithError("no telegram");
}
BENCHMARK(BM_SendMetar);

// A run at the third transmission: a full read of 512 bytes that is not the
// receipt (mode 1: SOH, another telegram, ETX; mode 4: none of the replies),
// so the whole judging is done and the telegram is sent again.
void BM_TransmitterRun(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  TransmitterInputs in;
  in.NowTime = QDateTime(QDate(2026, 12, 10), QTime(14, 5, 19), Qt::UTC);
  in.DispatchMode = static_cast<int16_t>(mode);
  in.ModeFourReplies = {QStringLiteral("\x01QSL\x03"), QStringLiteral("\x01QTA"), QStringLiteral("\x01QSL SPECI\x03"),
                        QStringLiteral("\x01QTA SPECI")};
  TelegramCounterArray counters{};
  KeepTelegramCounters(counters, 5);
  OperatorMessages messages;
  const QString telegram =
      WrapTelegramLinesWx(FillTelegramTemplate(LongReport(), kTemplate, QStringLiteral("101405"), counters),
                          QStringLiteral("SPECI"), messages);
  in.Transmitter.TelegramToSend = telegram;
  in.Transmitter.TelegramPending = true;
  in.Transmitter.TelegramRetries = 1;
  QByteArray received(kReceiptReadLimit, 'X');
  if (mode == 1) {
    received[0] = kSoh;
    received[kReceiptReadLimit - 1] = kEtx;
  }
  in.Received = received;
  for (auto _ : state) {
    TransmitterStep step = CheckTelegramReceipt(in);
    benchmark::DoNotOptimize(step);
  }
}
BENCHMARK(BM_TransmitterRun)->Arg(1)->Arg(4);

// A tick of the watch with two telegrams waiting behind the one in the
// folder, the file gone from the outgoing folder.
void BM_ExchangeFolderWatchTick(benchmark::State& state) {
  ExchangeFolderState folder;
  folder.FolderBusy = true;
  folder.FolderTelegramName = QStringLiteral("SPECI");
  folder.FolderSeconds = 1;
  folder.FolderGoneSeconds = 1;
  for (int i = 0; i < 2; ++i) folder.FolderQueue.push_back({QStringLiteral("STORM"), LongReport(), LongReport()});
  const FolderLook look{false, false};
  for (auto _ : state) {
    FolderStep step = WatchExchangeFolder(folder, 3, look);
    benchmark::DoNotOptimize(step);
  }
}
BENCHMARK(BM_ExchangeFolderWatchTick);

}  // namespace
