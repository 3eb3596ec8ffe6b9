#pragma once
// The line joiner: the one serial line of the aerodrome that joins the three
// workstations, with an end for each. What Ostrel sends reaches Kestan's and
// Prenta's ends; what Prenta sends reaches Ostrel's; Kestan only listens.
// An end nobody reads never holds the others up: what it cannot take is
// lost, as on a wire, and bytes left unread on it are dropped after a while
// (kStaleAfter), so a program that opens its end late starts on fresh bytes.
//
// The joiner writes the line monitor: one line per frame or reply that goes
// by (sim/line/link_messages.h), to a file or a function.
//
// Two ways to run it, as the instrument simulator does:
//   - on pseudo-terminals (zorvek-line, the demo): each end is the slave
//     side of a pseudo-terminal whose path a program opens; the owner waits
//     on PollFds() and calls Pump();
//   - on in-memory lines (tests, in-process): each end is the port end of a
//     zv::MemoryLine, put into a port map by name or opened directly; the
//     owner pumps it, usually in a zv::PumpGroup.
#include <QDateTime>
#include <QFile>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/line/line_cutter.h"
#include "sim/line/link_messages.h"

namespace zv {
class Clock;
class MemoryLine;
}  // namespace zv

namespace sim {

class LineJoiner : public zv::Pumped {
 public:
  enum class End { kOstrel, kKestan, kPrenta };
  static constexpr std::array<End, 3> kEnds = {End::kOstrel, End::kKestan, End::kPrenta};
  // Bytes unread on Kestan's and Prenta's ends (which read at once) are
  // dropped after kStaleAfter; on Ostrel's end (read every 15 s) after
  // kOstrelStaleAfter.
  static constexpr std::chrono::seconds kStaleAfter{2};
  static constexpr std::chrono::seconds kOstrelStaleAfter{20};

  // `clock` gives the monitor's times; `steady` measures how long bytes wait.
  static std::unique_ptr<LineJoiner> CreateOnPtys(const zv::Clock& clock, const zv::SteadyClock& steady,
                                                  QString* error);
  static std::unique_ptr<LineJoiner> CreateInMemory(const zv::Clock& clock, const zv::SteadyClock& steady);
  ~LineJoiner() override;

  // The device path of an end's pseudo-terminal, or "memory:<end>".
  QString Path(End end) const;
  // An end's in-memory line; nothing on pseudo-terminals.
  std::shared_ptr<zv::MemoryLine> Line(End end) const;
  // "ostrel", "kestan", "prenta".
  static QString Name(End end);

  // The line monitor goes to this file (appended, one line each) ...
  bool SetMonitorFile(const QString& path, QString* error);
  // ... or to this function.
  void SetMonitorSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }

  // Moves what arrived at the ends on, and drops bytes left unread too long.
  bool Pump() override;
  zv::SteadyTime NextDue() const override;
  // Pseudo-terminals: the descriptors to wait on for bytes (POLLIN).
  std::vector<int> PollFds() const;

  // What went by, for tests: frames from Ostrel, replies from Prenta.
  int Frames() const { return frames_; }
  int Replies() const { return replies_; }

  // The relay of the tests (zorvek-line --cut, sim/line/line_cutter.h): cuts
  // frames on their way to Kestan and Prenta and replies on their way to
  // Ostrel, notes each cut in the monitor, and counts what became of the
  // frames: those passed whole, cut, cut and closed with a good checksum,
  // and which of them Prenta answered (a reply before the next frame).
  struct CutCounts {
    int FramesSent = 0, FramesCut = 0, FramesCutClosed = 0;
    int RepliesSent = 0, RepliesCut = 0, RepliesCutClosed = 0;
    int WholeFrames = 0, WholeAnswered = 0;                // frames passed whole (the last one not yet judged)
    int WholeAfterCut = 0, WholeAfterCutAnswered = 0;      // whole frames right after a cut one
    int CutAnswered = 0;                                   // cut frames Prenta answered (must stay 0)
    int RepliesUnasked = 0;                                // replies with no frame to answer
  };
  void SetCutters(LineCutter::Settings settings);
  const CutCounts& Cuts() const { return cuts_; }
  // The counts, one "name = value" a line, rewritten after every message.
  bool SetCutCountsFile(const QString& path, QString* error);

 private:
  class EndPort;
  class PtyEnd;
  class MemoryEnd;
  LineJoiner(const zv::Clock& clock, const zv::SteadyClock& steady);
  void Monitor(LineSender sender, QByteArrayView message);
  void MonitorText(const QString& line);
  QByteArray PassFrames(const QByteArray& bytes);
  QByteArray PassReplies(const QByteArray& bytes);
  void WriteCutCounts();
  EndPort& Port(End end) const { return *ends_[static_cast<std::size_t>(end)]; }

  const zv::Clock& clock_;
  const zv::SteadyClock& steady_;
  std::array<std::unique_ptr<EndPort>, 3> ends_;
  MessageCutter frameCutter_{MessageCutter::Kind::kFrame};
  MessageCutter replyCutter_{MessageCutter::Kind::kReply};
  std::function<void(const QString&)> sink_;
  std::unique_ptr<QFile> monitor_;
  int frames_ = 0;
  int replies_ = 0;

  std::unique_ptr<LineCutter> frameRelay_;
  std::unique_ptr<LineCutter> replyRelay_;
  CutCounts cuts_;
  // The last frame passed on: not yet one, whole or cut; answered; whether
  // the one before it was cut.
  enum class LastFrame { kNone, kWhole, kCut } lastFrame_ = LastFrame::kNone;
  bool lastAnswered_ = false;
  bool lastAfterCut_ = false;
  QString cutCountsPath_;
};

}  // namespace sim
