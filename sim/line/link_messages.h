#pragma once
// The messages of the observers' data line as the line joiner and the
// scripted forecaster see them go by: a stream of bytes cut into data frames
// ("{<" through ">}") or forecaster's replies ("[" through "]" and the
// checksum byte after it), and the line monitor's description of each.
//
// This is a tool's view of the line (tests and the demo), not a receiver of
// the workstations: it keeps every message, also a second one in one piece.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

namespace sim {

class MessageCutter {
 public:
  enum class Kind { kFrame, kReply };
  // Bytes kept at most while no message end arrives.
  static constexpr qsizetype kLimit = 8192;

  explicit MessageCutter(Kind kind) : kind_(kind) {}
  // Takes the bytes that arrived; gives the messages they completed, in
  // order. Bytes before a message's start are dropped.
  std::vector<QByteArray> Take(QByteArrayView bytes);

 private:
  Kind kind_;
  QByteArray buffer_;
};

// Who sent a message on the line.
enum class LineSender { kOstrel, kPrenta };

// One line of the line monitor (no line end): the time, the direction, the
// message kind, its length, the checksum verdict and what it carries (a
// frame's observation time and 38 fields and its blocks; a reply's marks and
// TREND texts), control characters written as \xHH.
QString MonitorLine(const QDateTime& time, LineSender sender, QByteArrayView message);

}  // namespace sim
