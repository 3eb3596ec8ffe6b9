/*
 * Parses the "fault" key into a frame fault with an optional count of measurements, and applies
 * the generic kinds to a meter's finished frame. A meter calls StartMeasurement on the first frame
 * of a measurement and passes Current() to FaultyAnswer for every frame of it, so all its frames
 * share one fault. Hex2 and ParseFlag are small helpers used when meter types build frames and
 * read keys.
 */
#include "sim/meters/frame_faults.h"

#include <QStringList>

#include <algorithm>

namespace sim {

namespace {

struct Kind {
  const char* name;
  FrameFault fault;
};
// Names are matched exactly against the lower-cased first word; the same table, filtered to what
// the meter accepts, lists the choices in the error text.
constexpr Kind kKinds[] = {
    {"none", FrameFault::kNone},           {"checksum", FrameFault::kChecksum},
    {"status", FrameFault::kStatus},       {"direction", FrameFault::kDirection},
    {"short", FrameFault::kShort},         {"truncated", FrameFault::kTruncated},
    {"empty", FrameFault::kEmpty},         {"garbage", FrameFault::kGarbage},
    {"silent", FrameFault::kSilent},
};

// These kinds are open to every meter because FaultyAnswer can apply them to any frame.
bool IsGeneric(FrameFault f) {
  return f == FrameFault::kNone || f == FrameFault::kTruncated || f == FrameFault::kEmpty ||
         f == FrameFault::kGarbage || f == FrameFault::kSilent;
}

}  // namespace

bool FrameFaults::Configure(const QString& value, std::initializer_list<FrameFault> accepted, QString* error) {
  const QStringList words = value.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const Kind* kind = nullptr;
  if (!words.isEmpty()) {
    for (const Kind& k : kKinds)
      if (words[0] == QLatin1String(k.name)) kind = &k;
  }
  const bool known = kind && (IsGeneric(kind->fault) || std::find(accepted.begin(), accepted.end(), kind->fault) !=
                                                            accepted.end());
  int64_t count = -1;
  bool countOk = true;
  // Only a second word is read as a count; a third word fails the check below.
  if (words.size() == 2) count = words[1].toLongLong(&countOk);
  // On any failure the previous fault and count stay in force.
  if (!known || words.size() > 2 || !countOk || (words.size() == 2 && count < 1)) {
    QStringList names;
    for (const Kind& k : kKinds)
      if (IsGeneric(k.fault) || std::find(accepted.begin(), accepted.end(), k.fault) != accepted.end())
        names << QLatin1String(k.name);
    if (error)
      *error = QStringLiteral("fault is one of %1, optionally followed by a count of measurements: %2")
                   .arg(names.join(QStringLiteral(", ")), value);
    return false;
  }
  fault_ = kind->fault;
  left_ = count;
  return true;
}

FrameFault FrameFaults::StartMeasurement() {
  current_ = fault_;
  // For "checksum 2", measurements one and two get checksum; the second decrement reaches 0 and
  // resets to none with no count.
  if (left_ > 0 && --left_ == 0) {
    fault_ = FrameFault::kNone;
    left_ = -1;
  }
  return current_;
}

AnswerItem FaultyAnswer(const QByteArray& frame, FrameFault fault, std::mt19937& rng) {
  AnswerItem item;
  if (fault == FrameFault::kSilent) {
    item.kind = AnswerItem::kSilent;
    return item;
  }
  // An empty frame has no ends to keep, so it goes out unchanged whatever the fault.
  if (frame.isEmpty()) return {AnswerItem::kBytes, frame, {}};
  const char start = frame.front();
  const char end = frame.back();
  switch (fault) {
    case FrameFault::kTruncated:
      // A 10-byte frame keeps its first 4 bytes, and a frame of 2 to 5 bytes keeps only its start
      // byte, so the end character never arrives.
      item.bytes = frame.left(std::max<qsizetype>(1, frame.size() / 2 - 1));
      break;
    case FrameFault::kEmpty:
      item.bytes = QByteArray(1, start) + end;
      break;
    case FrameFault::kGarbage: {
      item.bytes = frame;
      std::uniform_int_distribution<int> printable(0x21, 0x7E);
      // Only the inner bytes are replaced, by printable characters different from both ends, so
      // the frame keeps its length and cannot seem to end early.
      for (qsizetype i = 1; i + 1 < item.bytes.size(); ++i) {
        char c;
        do c = static_cast<char>(printable(rng));
        while (c == start || c == end);
        item.bytes[i] = c;
      }
      break;
    }
    // Checksum, status, direction, short and none leave the frame as the meter built it.
    default:
      item.bytes = frame;
      break;
  }
  return item;
}

// Only the low byte is written: 0x1AB gives AB, and 5 gives 05.
QByteArray Hex2(unsigned value) { return QByteArray::number(value & 0xFF, 16).toUpper().rightJustified(2, '0'); }

bool ParseFlag(const QString& value, bool* flag, QString* error) {
  const QString v = value.trimmed().toLower();
  // Only these exact words, after trimming and lower-casing, are accepted; anything else leaves
  // *flag unchanged.
  if (v == u"on" || v == u"yes" || v == u"1") {
    *flag = true;
  } else if (v == u"off" || v == u"no" || v == u"0") {
    *flag = false;
  } else {
    if (error) *error = QStringLiteral("on or off: %1").arg(value);
    return false;
  }
  return true;
}

}  // namespace sim
