#include "sim/line/line_cutter.h"

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"

namespace sim {

namespace {

// Bytes held at most while a message's end does not come.
constexpr qsizetype kHeldLimit = 8192;

}  // namespace

LineCutter::LineCutter(zv::LinkMessageKind kind, Settings settings)
    : kind_(kind), settings_(settings), random_(settings.Seed) {}

void LineCutter::ShareRowWith(LineCutter& other) {
  inARow_ = other.inARow_;
  endsRow_ = false;
}

QByteArray LineCutter::CutShort(QByteArrayView message, bool close) {
  const bool frame = kind_ == zv::LinkMessageKind::kFrame;
  // The text between the markers: a frame's body, a reply's items.
  const qsizetype from = frame ? 2 : 1;
  const qsizetype inner = message.size() - (frame ? 5 : 3);
  if (inner < 2) return message.toByteArray();
  // Keep at least one byte of it and never all of it.
  const qsizetype keep = std::uniform_int_distribution<qsizetype>(1, inner - 1)(random_);
  QByteArray piece = message.first(from + keep).toByteArray();
  if (!close) return piece;
  if (frame) {
    piece += zv::FrameChecksum(piece.sliced(2));
    piece += ">}";
  } else {
    piece += ']';
    piece += zv::ReplyChecksum(piece);
  }
  return piece;
}

QByteArray LineCutter::Pass(QByteArrayView bytes, std::vector<Fate>* fates) {
  held_ += bytes;
  QByteArray out;
  const bool frame = kind_ == zv::LinkMessageKind::kFrame;
  const QByteArrayView startMarker = frame ? QByteArrayView("{<") : QByteArrayView("[");
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (;;) {
    const qsizetype start = held_.indexOf(startMarker);
    if (start < 0) {
      // Nothing to hold back but a "{" that may begin a frame.
      const qsizetype keep = frame && held_.endsWith('{') ? 1 : 0;
      out += held_.first(held_.size() - keep);
      held_ = held_.right(keep);
      break;
    }
    out += held_.first(start);
    held_.remove(0, start);
    const auto span = zv::NextMessage(kind_, held_, 0);
    if (!span) {
      if (held_.size() > kHeldLimit) {
        out += held_;
        held_.clear();
      }
      break;
    }
    if (span->Start < 0) {  // an end with no start: it passes as it is
      out += held_.first(span->End);
      held_.remove(0, span->End);
      continue;
    }
    out += held_.first(span->Start);  // a piece the sender's line cut already
    const QByteArrayView message = QByteArrayView(held_).sliced(span->Start, span->End - span->Start);
    ++messages_;
    Fate fate = Fate::kWhole;
    if (*inARow_ < settings_.MaxInARow && share(random_) < settings_.CutShare) {
      ++*inARow_;
      ++cut_;
      const bool close = share(random_) < settings_.CloseShare;
      if (close) ++cutClosed_;
      fate = close ? Fate::kCutClosed : Fate::kCut;
      out += CutShort(message, close);
    } else {
      if (endsRow_) *inARow_ = 0;
      out += message;
    }
    if (fates != nullptr) fates->push_back(fate);
    held_.remove(0, span->End);
  }
  return out;
}

}  // namespace sim
