// Cloud-base meter answers as they come off the line: any bytes must give a
// result of 2 or 3 from each decoder, heights within their limits and the 25
// status boxes, without a crash, a read past the frame or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "station/instruments/dvo/dvo_decoder.h"
#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/lvvh/lvvh_status.h"
#include "station/instruments/promin/promin_decoder.h"
#include "station/model/meter_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  auto good = [](int16_t r) { return r == ostrel::kPollGood || r == ostrel::kPollBad; };

  // ДВО: the input split into its frames 3 and 4 at the first CR.
  const qsizetype cr = bytes.indexOf('\r');
  const QByteArray frame3 = cr < 0 ? bytes : bytes.left(cr + 1);
  const QByteArray frame4 = cr < 0 ? QByteArray() : bytes.mid(cr + 1);
  ostrel::MeterRecord record;
  record.CoefA1 = 0.5f;
  record.CoefB1 = 100;
  const auto dvo = ostrel::DecodeDvoFrames(frame3, frame4, record);
  if (!good(dvo.Result) || (dvo.Result == ostrel::kPollGood && dvo.Height > ostrel::kDvoMaxHeight)) std::abort();

  const auto lvvh = ostrel::DecodeLvvhFrame(bytes, QStringLiteral("ЛВВХ"));
  if (!good(lvvh.Result) || (lvvh.Result == ostrel::kPollGood && lvvh.Height > ostrel::kLvvhMaxHeight)) std::abort();
  for (const auto& row : ostrel::LvvhStatusRows(bytes))
    if (row.Text.isEmpty() || row.TextBox < 1 || row.TextBox > 25) std::abort();

  for (const bool serviceShown : {false, true}) {
    const auto promin = ostrel::DecodeProminFrame(bytes, QStringLiteral("ПРОМИНЬ"), serviceShown);
    if (!good(promin.Result) || (promin.Result == ostrel::kPollGood && promin.CloudBase > ostrel::kProminMaxHeight))
      std::abort();
  }
  return 0;
}
