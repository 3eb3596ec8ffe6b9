#pragma once
// The receiver of the line, one for the three programs: what turns the bytes
// a serial line delivers, in pieces of any size, into the messages of the
// line: the observer's data frames (the controller's display and the
// forecaster's workstation) and the forecaster's replies (the observer's
// workstation).
//
// The bytes are collected in the buffer. A message ends at its end marker
// (a frame at ">}", a reply at "]" and the one checksum byte after it) and
// starts again at the last start marker before it ("{<", "["): a message the
// line cut short, whose end never came, is dropped with the bytes in front
// of the next start, and the next whole message is taken. Every end in the
// buffer is taken in turn, so two messages in one piece are both taken and
// the start of the next message behind an end waits for the rest of it. What
// can no longer belong to a message (fill bytes, noise, an end without a
// start) is dropped; when what it keeps of a message still coming passes its
// limit, the buffer is emptied and that message refused as too long.
//
// Each message taken is judged: its checksum first (a bad one is dropped
// without a trace, as the programs always did), then the trust check of
// common/link/link_trust.h. A message that fails the trust check is refused
// whole: the program shows, stores, answers and takes nothing of it, and
// notes the refusal once per burst of refusals: the receiver marks the
// refusal that opens a burst, and tells the trusted message that ends one
// how many it ended.
//
// Bytes are characters of code page 1251, one byte each; the fill byte 0xFF
// is the letter "я" there.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace zv {

enum class LinkMessageKind { kFrame, kReply };

// The limit of the listeners' buffer: a frame, fill bytes included, may have
// up to 1800 bytes (15 s on the 1200-baud line), so one whole frame and the
// start of the next always fit. The observer keeps as much of a reply.
inline constexpr qsizetype kReceiveBufferLimit = 3000;
inline constexpr qsizetype kReplyBufferLimit = 3000;

// Where the next message ends in `text` at or after `from`, and where it
// starts: the last start marker before its end; Start is -1 for an end with
// no start marker in front of it (after `from`). A reply's end is only taken
// once its checksum byte has arrived.
struct MessageSpan {
  qsizetype Start = -1;
  qsizetype End = 0;  // past the message (past the end of a lone end marker)
};
std::optional<MessageSpan> NextMessage(LinkMessageKind kind, QByteArrayView text, qsizetype from = 0);

enum class LinkVerdict {
  kTrusted,      // its checksum holds and it passed the trust check: take it
  kBadChecksum,  // dropped without a trace
  kRefused,      // passed the checksum, failed the trust check: refused whole
};

struct ReceivedMessage {
  // A frame from "{<" through ">}", a reply from "[" through its checksum
  // byte; for a message the buffer could not hold, what it held of it.
  QByteArray Bytes;
  LinkVerdict Verdict = LinkVerdict::kTrusted;
  QString Fault;            // refused: what failed, in words for the journal
  bool OpensBurst = false;  // refused: the first refusal since the last trusted message
  int BurstEnded = 0;       // trusted: the refusals in a row it ends (0: none)
  bool Trusted() const { return Verdict == LinkVerdict::kTrusted; }
};

class LinkReceiver {
 public:
  explicit LinkReceiver(LinkMessageKind kind, qsizetype limit = kReceiveBufferLimit) : kind_(kind), limit_(limit) {}

  // One receive event (or one read): appends what the line delivered and
  // gives every message it completed, in order, each judged.
  std::vector<ReceivedMessage> Receive(QByteArrayView bytes);

  // What is kept of a message still coming.
  const QByteArray& Bytes() const { return buffer_; }
  qsizetype Limit() const { return limit_; }
  void Clear() { buffer_.clear(); }

  // Messages refused since start (the trust check's refusals and the
  // messages longer than the buffer), and those dropped for their checksum.
  int RefusedCount() const { return refused_; }
  int BadChecksumCount() const { return badChecksum_; }

 private:
  ReceivedMessage Judge(QByteArrayView message);
  void Refuse(ReceivedMessage& message);

  LinkMessageKind kind_;
  qsizetype limit_;
  QByteArray buffer_;
  int refused_ = 0;
  int badChecksum_ = 0;
  int inBurst_ = 0;
};

}  // namespace zv
