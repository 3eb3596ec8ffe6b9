// Fuzz target: the answer decoders of the МАРК-60, М63, ФИ-1 and ВВ-1. The
// first byte chooses the meter type and its settings, the rest is cut into
// the frames the type reads (as the engine hands them: at most 32 bytes
// each, the buffer padded as the decoder pads it). Any bytes must decode to
// a result with values a meter can give, never a crash or a read outside
// the frames.
#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "station/instruments/fi1/fi1.h"
#include "station/instruments/m63/m63.h"
#include "station/instruments/mark60/mark60.h"
#include "station/instruments/vv1/vv1.h"

namespace {

// Frame `n` of the input: up to 32 bytes, split at each 0xFF.
QByteArray Frame(const QByteArray& rest, int n, char pad) {
  const QList<QByteArray> parts = rest.split('\xFF');
  QByteArray f = n < parts.size() ? parts[n].left(32) : QByteArray();
  return f.leftJustified(32, pad);
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  ostrel::MeterRecord record;
  record.CoefA1 = (choice & 0x10) ? 1e30F : 0;
  record.CoefA2 = (choice & 0x20) ? -2.5F : 0;
  record.StatusMask = static_cast<uint8_t>(choice & 0x0F);
  record.LastStatus = static_cast<uint8_t>((choice >> 2) & 0x0F);
  switch (choice % 4) {
    case 0: {
      const ostrel::Mark60Answer a = ostrel::DecodeMark60Frame(Frame(rest, 0, '\0'), 1.0F);
      if (a.Result == ostrel::kPollGood) Check(a.Speed >= 0 && a.Speed <= 60 && a.Direction >= 0 && a.Direction <= 360);
      ostrel::Mark60FrameText(Frame(rest, 0, '\0'));
      break;
    }
    case 1: {
      const ostrel::M63Answer a = ostrel::DecodeM63Frames(Frame(rest, 0, '\0'), Frame(rest, 1, '\0'),
                                                          Frame(rest, 2, '\0'), record, 1 + (choice >> 7), 1, 1.0F);
      if (a.Result != ostrel::kPollBad)
        Check(std::isfinite(a.Speed) && a.Direction >= 0 && a.Direction <= 360 && std::isfinite(a.ShownDirection));
      break;
    }
    case 2: {
      const ostrel::Fi1Answer a = ostrel::DecodeFi1Frames(Frame(rest, 0, ' '), Frame(rest, 1, ' '), record);
      if (a.Result == ostrel::kPollGood) Check(std::isfinite(a.Mor) && a.Mor > 0);
      break;
    }
    default: {
      const ostrel::Vv1Answer a = ostrel::DecodeVv1Frame(Frame(rest, 0, ' '));
      if (a.Result == ostrel::kPollGood) Check(std::isfinite(a.Mor) && a.Mor >= 0);
      break;
    }
  }
  return 0;
}
