// Fuzz target: what the readers of the observer's data frame may be handed.
// The first byte chooses: even, the rest is one frame ("{<" through ">}",
// checksum tested first); odd, the rest is a body read without a checksum.
// A body read whole must have its 38 fields, and writing it again must give
// a frame that reads back as the same body, made link-safe. A body the trust
// check takes holds no "{" or "}", has all four blocks and reads back the
// same once written again.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const zv::ObserverDataReading r = data[0] % 2 == 0 ? zv::ReadObserverDataFrame(rest) : zv::ReadObserverDataBody(rest);
  if (r.Fault == zv::LinkReadFault::kNone || r.Fault == zv::LinkReadFault::kBlockUnended) {
    Check(r.FieldCount == zv::kObserverDataFieldCount);
  } else {
    Check(r.FieldCount < zv::kObserverDataFieldCount);
  }
  if (!r.Good()) return 0;
  const QByteArrayView body = data[0] % 2 == 0 ? QByteArrayView(rest).sliced(2, rest.size() - 5) : QByteArrayView(rest);
  const bool trusted = zv::ObserverDataBodyFault(body).isEmpty();
  if (trusted) Check(!body.contains('{') && !body.contains('}') && r.FieldCount == zv::kObserverDataFieldCount);
  zv::ObserverDataBody safe = r.Body;
  for (QString& field : safe.Fields) field = zv::LinkSafeText(field);
  for (QString* block : {&safe.MetarBlock, &safe.MetReportBlock, &safe.SpecialReasonBlock, &safe.AdditionalInfoBlock}) {
    *block = zv::LinkSafeText(*block);
  }
  const QByteArray frame = zv::WriteObserverDataFrame(r.Body);
  const zv::ObserverDataReading again = zv::ReadObserverDataFrame(frame.mid(5, frame.size() - 7));
  Check(again.Good() && again.Body == safe && again.Blocks.size() == 4);
  if (trusted) {
    Check(again.Body == r.Body);
    Check(zv::ObserverDataBodyFault(QByteArrayView(frame).sliced(7, frame.size() - 12)).isEmpty());
  }
  return 0;
}
