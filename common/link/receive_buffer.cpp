#include "common/link/receive_buffer.h"

#include <utility>

#include "common/link/observer_data_frame.h"

namespace zv {

std::optional<QByteArrayView> FirstFrame(QByteArrayView taken) {
  const qsizetype start = taken.indexOf("{<");
  const qsizetype end = taken.indexOf(">}");
  if (start < 0 || end < 0 || end <= start) return std::nullopt;
  return taken.sliced(start, end + 2 - start);
}

std::optional<QByteArray> ReceiveBuffer::Receive(QByteArrayView bytes) {
  // A ">}" can only be new where the appended bytes begin: one byte back, in
  // case the ">" came with the previous piece.
  const qsizetype from = buffer_.isEmpty() ? 0 : buffer_.size() - 1;
  buffer_.append(bytes);
  std::optional<QByteArray> good;
  if (buffer_.indexOf(">}", from) >= 0) {
    const QByteArray taken = std::exchange(buffer_, QByteArray());
    if (const auto frame = FirstFrame(taken); frame && CheckFrameChecksum(*frame)) good = frame->toByteArray();
  }
  if (buffer_.size() > limit_) buffer_.clear();
  return good;
}

}  // namespace zv
