#pragma once
// The receiver of the listeners (the controller's display and the
// forecaster's workstation): what turns the bytes a serial line delivers, in
// pieces of any size, into observer's data frames.
//
// The bytes are collected in the buffer. As soon as a frame end ">}" stands
// anywhere in it, the whole buffer is taken and emptied, whatever happens
// next: the frame is the text from its first "{<" through its first ">}" when
// that end comes after that start; everything else taken with it (fill
// bytes, a second frame, the start of the next frame) is dropped. A frame
// whose FrameChecksum holds is handed on; any other is dropped without a
// trace. Then, when the buffer holds more than its limit (3000 bytes in both
// programs) without a frame end, it is emptied.
//
// Frames are bytes, one byte per character of code page 1251; the fill byte
// 0xFF is the letter "я" there. Nothing here counts frames or faults: the
// link supervision works from the time of the last good frame alone.
#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace zv {

// The limit of the listeners' buffer: a frame, fill bytes included, may have
// up to 1800 bytes (15 s on the 1200-baud line), so one whole frame and the
// start of the next always fit.
inline constexpr qsizetype kReceiveBufferLimit = 3000;

// The first frame of a text taken from the buffer: from the first "{<"
// through the first ">}", both included, when both stand there and the end
// comes after the start; nothing otherwise.
std::optional<QByteArrayView> FirstFrame(QByteArrayView taken);

class ReceiveBuffer {
 public:
  explicit ReceiveBuffer(qsizetype limit = kReceiveBufferLimit) : limit_(limit) {}

  // One receive event: appends what the line delivered; when the buffer now
  // holds ">}", takes it whole and gives its first frame if that frame's
  // checksum holds; then empties a buffer longer than the limit.
  std::optional<QByteArray> Receive(QByteArrayView bytes);

  // What has been received and not yet taken.
  const QByteArray& Bytes() const { return buffer_; }
  qsizetype Limit() const { return limit_; }
  void Clear() { buffer_.clear(); }

 private:
  qsizetype limit_;
  QByteArray buffer_;
};

}  // namespace zv
