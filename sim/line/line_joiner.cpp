/*
 * Joins three ends of a line, ostrel, kestan and prenta, each on a pseudo-terminal or an in-memory
 * line, with the joiner playing the far side of every end. Pump is the one path data takes: what
 * Ostrel sends goes to both Kestan and Prenta, what Prenta sends goes to Ostrel, and what Kestan
 * sends is read and dropped. Each frame and reply is written to the monitor as its sender sent it,
 * before the optional relays set by SetCutters cut it. The fates of passed frames are counted into
 * cuts_ and rewritten to the cut-counts file. Bytes an end leaves unread too long are dropped on a
 * later Pump, and NextDue says when.
 */
#include "sim/line/line_joiner.h"

#include "platform/clock.h"
#include "platform/memory_line.h"
#include "platform/numtext.h"
#include "sim/base/pseudo_terminal.h"

namespace sim {

// One end of the line, as the joiner plays its far side.
class LineJoiner::EndPort {
 public:
  virtual ~EndPort() = default;
  virtual QString Path() const = 0;
  virtual std::shared_ptr<zv::MemoryLine> Line() const { return nullptr; }
  virtual int PollFd() const { return -1; }
  // What the program on this end sent.
  virtual QByteArray Read() = 0;
  // Sends toward the program; what the end cannot take is lost.
  virtual void Write(const QByteArray& bytes) = 0;
  // Bytes sent toward the program that it has not read yet.
  virtual int64_t Unread() const = 0;
  // Called only by Pump, once the bytes have lain unread past the end's stale time.
  virtual void DropUnread() = 0;
  // Since when Unread has not been 0.
  zv::SteadyTime unreadSince = zv::kNever;
};

// Open must succeed before any other call; Path is the slave device the program opens, PollFd the
// master side the joiner waits on.
class LineJoiner::PtyEnd final : public EndPort {
 public:
  bool Open(QString* error) { return pty_.Open(error); }
  QString Path() const override { return pty_.SlavePath(); }
  int PollFd() const override { return pty_.MasterFd(); }
  QByteArray Read() override { return pty_.ReadAll(); }
  void Write(const QByteArray& bytes) override { pty_.Write(bytes); }
  int64_t Unread() const override { return pty_.Unread(); }
  void DropUnread() override { pty_.DropUnread(); }

 private:
  PseudoTerminal pty_;
};

// An in-memory line keeps nothing for a port end that is not open and takes
// at most its capacity for one that does not read: nothing ages there.
class LineJoiner::MemoryEnd final : public EndPort {
 public:
  // Unread is always 0, so Pump never drops anything here and NextDue never schedules this end.
  explicit MemoryEnd(QString name) : name_(std::move(name)), line_(zv::MemoryLine::Create()) {}
  QString Path() const override { return QStringLiteral("memory:") + name_; }
  std::shared_ptr<zv::MemoryLine> Line() const override { return line_; }
  QByteArray Read() override { return line_->FarRead(); }
  void Write(const QByteArray& bytes) override { line_->FarWrite(bytes); }
  int64_t Unread() const override { return 0; }
  void DropUnread() override {}

 private:
  QString name_;
  std::shared_ptr<zv::MemoryLine> line_;
};

LineJoiner::LineJoiner(const zv::Clock& clock, const zv::SteadyClock& steady) : clock_(clock), steady_(steady) {}
LineJoiner::~LineJoiner() = default;

// One pseudo-terminal per end, in kEnds order; if any fails to open, nullptr is returned with
// Open's reason in `error`, and the ends already opened go with the joiner.
std::unique_ptr<LineJoiner> LineJoiner::CreateOnPtys(const zv::Clock& clock, const zv::SteadyClock& steady,
                                                     QString* error) {
  std::unique_ptr<LineJoiner> joiner(new LineJoiner(clock, steady));
  for (const End end : kEnds) {
    auto port = std::make_unique<PtyEnd>();
    if (!port->Open(error)) return nullptr;
    joiner->ends_[static_cast<std::size_t>(end)] = std::move(port);
  }
  return joiner;
}

std::unique_ptr<LineJoiner> LineJoiner::CreateInMemory(const zv::Clock& clock, const zv::SteadyClock& steady) {
  std::unique_ptr<LineJoiner> joiner(new LineJoiner(clock, steady));
  for (const End end : kEnds) joiner->ends_[static_cast<std::size_t>(end)] = std::make_unique<MemoryEnd>(Name(end));
  return joiner;
}

// The return after the switch covers a value outside the three ends.
QString LineJoiner::Name(End end) {
  switch (end) {
    case End::kOstrel: return QStringLiteral("ostrel");
    case End::kKestan: return QStringLiteral("kestan");
    case End::kPrenta: return QStringLiteral("prenta");
  }
  return {};
}

QString LineJoiner::Path(End end) const { return Port(end).Path(); }
std::shared_ptr<zv::MemoryLine> LineJoiner::Line(End end) const { return Port(end).Line(); }

// Opened for appending; on failure the monitor set before stays in place.
bool LineJoiner::SetMonitorFile(const QString& path, QString* error) {
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
    if (error) *error = path + QStringLiteral(": ") + file->errorString();
    return false;
  }
  monitor_ = std::move(file);
  return true;
}

void LineJoiner::Monitor(LineSender sender, QByteArrayView message) {
  MonitorText(MonitorLine(clock_.Now(), sender, message));
}

// Flushed after every line, so a reader of the file sees each line as soon as it is made.
void LineJoiner::MonitorText(const QString& line) {
  if (sink_) sink_(line);
  if (monitor_) {
    monitor_->write((line + u'\n').toUtf8());
    monitor_->flush();
  }
}

// True when any bytes were read or stale bytes were dropped. The monitor and frameCutter_ see
// Ostrel's bytes as sent, while both listeners get the same bytes as the frame relay passes them.
bool LineJoiner::Pump() {
  bool moved = false;
  // Ostrel talks to both listeners.
  if (const QByteArray bytes = Port(End::kOstrel).Read(); !bytes.isEmpty()) {
    moved = true;
    for (const QByteArray& frame : frameCutter_.Take(bytes)) {
      ++frames_;
      Monitor(LineSender::kOstrel, frame);
    }
    const QByteArray passed = PassFrames(bytes);
    Port(End::kKestan).Write(passed);
    Port(End::kPrenta).Write(passed);
  }
  // Prenta answers Ostrel.
  if (const QByteArray bytes = Port(End::kPrenta).Read(); !bytes.isEmpty()) {
    moved = true;
    // With a frame relay, only the first reply after a frame marks it answered; a second reply to
    // it, or a reply before any frame, counts as asked by nothing.
    for (const QByteArray& reply : replyCutter_.Take(bytes)) {
      ++replies_;
      Monitor(LineSender::kPrenta, reply);
      if (frameRelay_) {
        if (lastFrame_ != LastFrame::kNone && !lastAnswered_) {
          lastAnswered_ = true;
        } else {
          ++cuts_.RepliesUnasked;
        }
      }
    }
    Port(End::kOstrel).Write(PassReplies(bytes));
  }
  // Kestan only listens: whatever it sends goes nowhere.
  if (!Port(End::kKestan).Read().isEmpty()) moved = true;

  // The first Pump that sees unread bytes stamps the time; a later one that still sees them after
  // kOstrelStaleAfter (Ostrel) or kStaleAfter (the others) drops them. Any Pump that finds nothing
  // unread clears the stamp.
  const zv::SteadyTime now = steady_.Now();
  for (const End end : kEnds) {
    EndPort& port = Port(end);
    if (port.Unread() == 0) {
      port.unreadSince = zv::kNever;
    } else if (port.unreadSince == zv::kNever) {
      port.unreadSince = now;
    } else if (now - port.unreadSince >= (end == End::kOstrel ? kOstrelStaleAfter : kStaleAfter)) {
      port.DropUnread();
      port.unreadSince = zv::kNever;
      moved = true;
    }
  }
  return moved;
}

// The reply cutter's seed is one more, so the two generators make different choices (seed 1 gives
// frames 1, replies 2). ShareRowWith makes both count cuts in a row together, and then only whole
// replies end a row.
void LineJoiner::SetCutters(LineCutter::Settings settings) {
  frameRelay_ = std::make_unique<LineCutter>(zv::LinkMessageKind::kFrame, settings);
  settings.Seed += 1;
  replyRelay_ = std::make_unique<LineCutter>(zv::LinkMessageKind::kReply, settings);
  frameRelay_->ShareRowWith(*replyRelay_);
}

// Truncated now only to prove the file can be written; WriteCutCounts reopens it by path each
// time.
bool LineJoiner::SetCutCountsFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = path + QStringLiteral(": ") + file.errorString();
    return false;
  }
  cutCountsPath_ = path;
  return true;
}

// Rewrites the whole file with the current totals; if it cannot be opened, nothing is written that
// time.
void LineJoiner::WriteCutCounts() {
  if (cutCountsPath_.isEmpty()) return;
  const CutCounts& c = cuts_;
  const QString text = QStringLiteral(
                           "frames sent = %1\nframes cut = %2\nframes cut, closed with a good checksum = %3\n"
                           "frames passed whole (judged) = %4\nwhole frames answered = %5\n"
                           "whole frames right after a cut one = %6\n  of them answered = %7\n"
                           "cut frames answered = %8\nreplies sent = %9\nreplies cut = %10\n"
                           "replies cut, closed with a good checksum = %11\nreplies with no frame to answer = %12\n")
                           .arg(c.FramesSent)
                           .arg(c.FramesCut)
                           .arg(c.FramesCutClosed)
                           .arg(c.WholeFrames)
                           .arg(c.WholeAnswered)
                           .arg(c.WholeAfterCut)
                           .arg(c.WholeAfterCutAnswered)
                           .arg(c.CutAnswered)
                           .arg(c.RepliesSent)
                           .arg(c.RepliesCut)
                           .arg(c.RepliesCutClosed)
                           .arg(c.RepliesUnasked);
  QFile file(cutCountsPath_);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
}

// A frame is judged only when the next frame's fate comes, so the last frame passed is not yet
// counted. For whole, cut, whole: the cut's arrival judges the first whole, and the second whole's
// arrival judges the cut (CutAnswered if Prenta replied). That second whole is counted in
// WholeAfterCut once a fourth frame comes.
QByteArray LineJoiner::PassFrames(const QByteArray& bytes) {
  if (!frameRelay_) return bytes;
  std::vector<LineCutter::Fate> fates;
  const QByteArray passed = frameRelay_->Pass(bytes, &fates);
  for (const LineCutter::Fate fate : fates) {
    // The frame before this one is judged now: answered or not.
    if (lastFrame_ == LastFrame::kWhole) {
      ++cuts_.WholeFrames;
      if (lastAnswered_) ++cuts_.WholeAnswered;
      if (lastAfterCut_) {
        ++cuts_.WholeAfterCut;
        if (lastAnswered_) ++cuts_.WholeAfterCutAnswered;
      }
    } else if (lastFrame_ == LastFrame::kCut && lastAnswered_) {
      ++cuts_.CutAnswered;
    }
    // Taken from the frame being replaced, before lastFrame_ moves on.
    lastAfterCut_ = lastFrame_ == LastFrame::kCut;
    lastFrame_ = fate == LineCutter::Fate::kWhole ? LastFrame::kWhole : LastFrame::kCut;
    lastAnswered_ = false;
    if (fate != LineCutter::Fate::kWhole) {
      // Pump monitors the frame before it calls PassFrames, so this note follows the frame's own
      // monitor line.
      MonitorText(zv::FormatTime(clock_.Now(), u"yyyy-mm-dd hh:nn:ss") +
                  (fate == LineCutter::Fate::kCutClosed ? QStringLiteral("  relay: the frame above cut, closed with a good checksum")
                                                        : QStringLiteral("  relay: the frame above cut")));
    }
  }
  // Totals are copied from the cutter; the file is rewritten only when at least one frame was
  // completed.
  cuts_.FramesSent = frameRelay_->Messages();
  cuts_.FramesCut = frameRelay_->Cut();
  cuts_.FramesCutClosed = frameRelay_->CutClosed();
  if (!fates.empty()) WriteCutCounts();
  return passed;
}

// Reply fates are only noted in the monitor, not judged; the counts mirror the reply cutter.
QByteArray LineJoiner::PassReplies(const QByteArray& bytes) {
  if (!replyRelay_) return bytes;
  std::vector<LineCutter::Fate> fates;
  const QByteArray passed = replyRelay_->Pass(bytes, &fates);
  for (const LineCutter::Fate fate : fates) {
    if (fate == LineCutter::Fate::kWhole) continue;
    MonitorText(zv::FormatTime(clock_.Now(), u"yyyy-mm-dd hh:nn:ss") +
                (fate == LineCutter::Fate::kCutClosed ? QStringLiteral("  relay: the reply above cut, closed with a good checksum")
                                                      : QStringLiteral("  relay: the reply above cut")));
  }
  cuts_.RepliesSent = replyRelay_->Messages();
  cuts_.RepliesCut = replyRelay_->Cut();
  cuts_.RepliesCutClosed = replyRelay_->CutClosed();
  if (!fates.empty()) WriteCutCounts();
  return passed;
}

// The earliest time a stale drop falls due among ends holding unread bytes; kNever when none do.
zv::SteadyTime LineJoiner::NextDue() const {
  zv::SteadyTime due = zv::kNever;
  for (const End end : kEnds) {
    const EndPort& port = Port(end);
    if (port.unreadSince != zv::kNever) {
      due = std::min(due, port.unreadSince + (end == End::kOstrel ? kOstrelStaleAfter : kStaleAfter));
    }
  }
  return due;
}

// In-memory ends have no descriptor, so an in-memory joiner gives an empty list.
std::vector<int> LineJoiner::PollFds() const {
  std::vector<int> fds;
  for (const End end : kEnds) {
    if (const int fd = Port(end).PollFd(); fd >= 0) fds.push_back(fd);
  }
  return fds;
}

}  // namespace sim
