/*
 * Simulates two far ends of an exchange. CommStation reads telegrams from a line (a
 * pseudo-terminal or an in-memory line), ends each on a fill byte or a silence gap, and queues a
 * receipt that is sent after a set delay. ExchangeSystem watches an outgoing folder for one file
 * and, after a delay, files it as sent or moves it to the error folder. The caller drives both:
 * Pump does the work that is due, NextDue says when to call it again, and Control applies text
 * commands that change the receipt kind, the mode or a delay.
 */
#include "sim/comm/comm_station.h"

#include <QDir>
#include <QFileInfo>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "platform/numtext.h"
#include "sim/base/pseudo_terminal.h"

namespace sim {

namespace {

// The echo receipt wraps the telegram between kSoh and kEtx.
constexpr char kSoh = 0x01;
constexpr char kEtx = 0x03;
// A fill byte is never part of a telegram; it can only end one.
constexpr char kFill = static_cast<char>(0xFF);

// Bytes for a log line: cp1251 text, control bytes (and "\") as \xHH.
QString Printable(const QByteArray& bytes) {
  QString out;
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    // 0xFF is the fill byte, and backslash is escaped so the \xHH form stays unambiguous; byte
    // 0x01 appears as \x01.
    if (u < 0x20 || u == 0x7F || u == 0xFF || b == '\\') {
      out += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    } else {
      // cp1251 is a one-byte code page, so each byte is decoded on its own.
      out += zv::FromCp1251(QByteArray(1, b));
    }
  }
  return out;
}

// Whole milliseconds from 0 to 600000 are accepted. A negative number or a text that is no number
// gives nothing.
std::optional<std::chrono::milliseconds> Milliseconds(const QString& text) {
  bool ok = false;
  const int ms = text.toInt(&ok);
  if (!ok || ms < 0 || ms > 600000) return std::nullopt;
  return std::chrono::milliseconds(ms);
}

}  // namespace

// ---- The station's end of the line ----

class CommStation::End {
 public:
  // The station's side of the line. PollFd is -1 and Line is null where an end has no descriptor
  // or memory line to offer.
  virtual ~End() = default;
  virtual QByteArray Read() = 0;
  virtual void Write(const QByteArray& bytes) = 0;
  virtual QString Path() const = 0;
  virtual int PollFd() const { return -1; }
  virtual std::shared_ptr<zv::MemoryLine> Line() const { return nullptr; }
};

// Write drops whatever the pseudo-terminal cannot take, as PseudoTerminal::Write does.
class CommStation::PtyEnd final : public End {
 public:
  bool Open(QString* error) { return pty_.Open(error); }
  QByteArray Read() override { return pty_.ReadAll(); }
  void Write(const QByteArray& bytes) override { pty_.Write(bytes); }
  QString Path() const override { return pty_.SlavePath(); }
  int PollFd() const override { return pty_.MasterFd(); }

 private:
  PseudoTerminal pty_;
};

// Uses the far side of a shared in-memory line. Line() hands that line out so another party can
// use its other side, and there is no descriptor to poll.
class CommStation::MemoryEnd final : public End {
 public:
  QByteArray Read() override { return line_->FarRead(); }
  void Write(const QByteArray& bytes) override { line_->FarWrite(bytes); }
  QString Path() const override { return QStringLiteral("memory:station"); }
  std::shared_ptr<zv::MemoryLine> Line() const override { return line_; }

 private:
  std::shared_ptr<zv::MemoryLine> line_ = zv::MemoryLine::Create();
};

// ---- The communications station ----

std::unique_ptr<CommStation> CommStation::CreateOnPty(const zv::Clock& clock, const zv::SteadyClock& steady,
                                                      QString* error) {
  // On failure, error holds the reason from PseudoTerminal::Open and no station is made.
  auto end = std::make_unique<PtyEnd>();
  if (!end->Open(error)) return nullptr;
  return std::unique_ptr<CommStation>(new CommStation(std::move(end), clock, steady));
}

std::unique_ptr<CommStation> CommStation::CreateInMemory(const zv::Clock& clock, const zv::SteadyClock& steady) {
  return std::unique_ptr<CommStation>(new CommStation(std::make_unique<MemoryEnd>(), clock, steady));
}

CommStation::CommStation(std::unique_ptr<End> end, const zv::Clock& clock, const zv::SteadyClock& steady)
    : end_(std::move(end)), clock_(clock), steady_(steady) {
  // Default replies: an ok reply framed by SOH and ETX bytes, and a reject made of an error head
  // followed by a cp1251 detail text. SetReplies can replace them.
  SetReplies(QByteArray("\x01QSL\x03"), QByteArray("\x01QTA"), zv::ToCp1251(u" НЕВЕРНЫЙ АДРЕС"));
}

CommStation::~CommStation() = default;

QString CommStation::Path() const { return end_->Path(); }
std::shared_ptr<zv::MemoryLine> CommStation::Line() const { return end_->Line(); }
int CommStation::PollFd() const { return end_->PollFd(); }

void CommStation::SetReplies(const QByteArray& ok, const QByteArray& error, const QByteArray& rejectDetail) {
  ok_ = ok;
  error_ = error;
  rejectDetail_ = rejectDetail;
}

// Takes the waiting bytes into the current telegram, ends a telegram on a fill byte or after
// kTelegramGap of silence, and writes each receipt whose time has come. Returns true when any byte
// arrived or anything was ended or sent.
bool CommStation::Pump() {
  // One reading for the whole call, so all bytes read now share the same arrival time.
  const zv::SteadyTime now = steady_.Now();
  bool moved = false;
  const QByteArray bytes = end_->Read();
  for (const char b : bytes) {
    moved = true;
    if (b == kFill) {
      // The fill bytes after a telegram end it; those before it are nothing.
      if (!incoming_.isEmpty()) TelegramEnded(now);
      continue;
    }
    incoming_ += b;
    lastByte_ = now;
  }
  // Silence ends a telegram too: if the last byte came at t and no fill byte followed, the
  // telegram ends at the first Pump at or after t + kTelegramGap.
  if (!incoming_.isEmpty() && now - lastByte_ >= kTelegramGap) {
    TelegramEnded(now);
    moved = true;
  }
  // Receipts go out only from the front, in the order the telegrams ended, so one receipt waits
  // behind an earlier one that is not yet due.
  while (!answers_.empty() && answers_.front().due <= now) {
    end_->Write(answers_.front().bytes);
    Log(QStringLiteral("receipt"), answers_.front().bytes);
    ++receipts_;
    answers_.erase(answers_.begin());
    moved = true;
  }
  return moved;
}

// The earlier of the partial telegram's silence deadline and the front receipt's due time, or
// kNever when idle. Only the front receipt counts, as in Pump.
zv::SteadyTime CommStation::NextDue() const {
  zv::SteadyTime due = zv::kNever;
  if (!incoming_.isEmpty()) due = lastByte_ + kTelegramGap;
  if (!answers_.empty()) due = std::min(due, answers_.front().due);
  return due;
}

// Records and logs the telegram, then queues the reply the current receipt mode picks. Silent mode
// records it without answering.
void CommStation::TelegramEnded(zv::SteadyTime now) {
  const QByteArray telegram = incoming_;
  incoming_.clear();
  telegrams_.push_back(telegram);
  Log(QStringLiteral("telegram"), telegram);
  QByteArray answer;
  switch (receipt_) {
    // For example, the telegram "AB" gives the bytes 0x01, 'A', 'B', 0x03.
    case Receipt::kEcho: answer = kSoh + telegram + kEtx; break;
    case Receipt::kOk: answer = ok_; break;
    case Receipt::kReject: answer = error_ + rejectDetail_; break;
    case Receipt::kSilent: return;
  }
  // The due time uses delay_ as it is when the telegram ends, so a later delay change affects only
  // later telegrams.
  answers_.push_back({now + delay_, answer});
}

// Accepts "receipt echo|ok|reject|silent" and "station delay MS". Empty words are skipped, so
// extra spaces are allowed. The answer is "ok" or an "error: ..." text.
QString CommStation::Control(const QString& line) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() == 2 && words[0] == u"receipt") {
    if (words[1] == u"echo") {
      receipt_ = Receipt::kEcho;
    } else if (words[1] == u"ok") {
      receipt_ = Receipt::kOk;
    } else if (words[1] == u"reject") {
      receipt_ = Receipt::kReject;
    } else if (words[1] == u"silent") {
      receipt_ = Receipt::kSilent;
    } else {
      return QStringLiteral("error: receipt echo|ok|reject|silent");
    }
    return QStringLiteral("ok");
  }
  if (words.size() == 3 && words[0] == u"station" && words[1] == u"delay") {
    const auto ms = Milliseconds(words[2]);
    if (!ms) return QStringLiteral("error: station delay wants milliseconds 0..600000");
    delay_ = *ms;
    return QStringLiteral("ok");
  }
  return QStringLiteral("error: unknown control line: ") + line;
}

// Append mode adds to an existing log. The earlier log file is replaced only when the new one
// opens.
bool CommStation::SetLogFile(const QString& path, QString* error) {
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::Append | QIODevice::Text)) {
    if (error) *error = path + QStringLiteral(": ") + file->errorString();
    return false;
  }
  log_ = std::move(file);
  return true;
}

void CommStation::Log(const QString& what, const QByteArray& bytes) {
  // Each line holds the clock time, the event, the byte count and the printable bytes. It goes to
  // the sink, and to the log file, which is flushed at once so the file can be read while the tool
  // runs.
  const QString line = zv::FormatTime(clock_.Now(), u"hh:mm:ss") + QLatin1Char(' ') + what + QLatin1Char(' ') +
                       QString::number(bytes.size()) + QStringLiteral(" bytes: ") + Printable(bytes);
  if (sink_) sink_(line);
  if (log_) {
    log_->write(line.toUtf8() + '\n');
    log_->flush();
  }
}

// ---- The exchange system ----

std::unique_ptr<ExchangeSystem> ExchangeSystem::Create(const Folders& folders, const zv::Clock& clock,
                                                       const zv::SteadyClock& steady, QString* error) {
  // mkpath also makes missing parent folders. A failure names the folder, and no system is made.
  for (const QString& dir : {folders.out, folders.errors, folders.sent}) {
    if (!QDir().mkpath(dir)) {
      if (error) *error = dir + QStringLiteral(": the folder cannot be made");
      return nullptr;
    }
  }
  return std::unique_ptr<ExchangeSystem>(new ExchangeSystem(folders, clock, steady));
}

ExchangeSystem::ExchangeSystem(const Folders& folders, const zv::Clock& clock, const zv::SteadyClock& steady)
    : folders_(folders), clock_(clock), steady_(steady) {}

QString ExchangeSystem::FileInOut() const {
  const QDir out(folders_.out);
  // Hidden files count too, and the name is matched case-insensitively. Returns the full path, or
  // an empty text when there is no match.
  for (const QString& name : out.entryList(QDir::Files | QDir::Hidden)) {
    if (name.compare(u"svodka.DAT", Qt::CaseInsensitive) == 0) return out.filePath(name);
  }
  return {};
}

// Looks at the folder at most once per kLookEvery. The file must stay present for delay_ from when
// it was first seen. It is then renamed into the sent folder under a count and time stamp, or into
// the error folder, unless the mode is keep. Returns true only when a file was moved.
bool ExchangeSystem::Pump() {
  const zv::SteadyTime now = steady_.Now();
  if (now < nextLook_) return false;
  nextLook_ = now + kLookEvery;
  const QString file = FileInOut();
  if (file.isEmpty()) {
    seen_ = false;  // gone (the workstation took it back)
    return false;
  }
  if (!seen_) {
    seen_ = true;
    seenAt_ = now;
  }
  // In keep mode the file stays and seen_ stays set, so after switching to take or error it moves
  // at the next look if delay_ has already passed.
  if (now - seenAt_ < delay_ || mode_ == Mode::kKeep) return false;
  const QString stamp = zv::FormatTime(clock_.Now(), u"yyyymmdd") + zv::FormatTime(clock_.Now(), u"-hhnnss");
  if (mode_ == Mode::kTake) {
    const QString kept = QDir(folders_.sent).filePath(
        QStringLiteral("%1-%2-svodka.DAT").arg(taken_ + 1, 4, 10, QLatin1Char('0')).arg(stamp));
    // A failed rename leaves seen_ set, so the next look tries again without a new delay.
    if (!QFile::rename(file, kept)) return false;
    ++taken_;
    sentFiles_.push_back(kept);
    if (sink_) sink_(QStringLiteral("taken: ") + QFileInfo(kept).fileName());
  } else {
    const QString into = QDir(folders_.errors).filePath(QStringLiteral("svodka.DAT"));
    // Any earlier file there is removed first, because QFile::rename does not overwrite an
    // existing target.
    QFile::remove(into);
    if (!QFile::rename(file, into)) return false;
    ++movedToErrors_;
    if (sink_) sink_(QStringLiteral("moved to the error folder"));
  }
  // Cleared so that the next file to appear starts its own delay.
  seen_ = false;
  return true;
}

// This is only the next folder look. The file delay is checked at those looks, so a move can come
// up to kLookEvery after delay_ has passed.
zv::SteadyTime ExchangeSystem::NextDue() const { return nextLook_; }

// Accepts "exchange take|error|keep" and "exchange delay MS", with empty words skipped, and
// answers "ok" or an "error: ..." text.
QString ExchangeSystem::Control(const QString& line) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() == 2 && words[0] == u"exchange") {
    if (words[1] == u"take") {
      mode_ = Mode::kTake;
    } else if (words[1] == u"error") {
      mode_ = Mode::kError;
    } else if (words[1] == u"keep") {
      mode_ = Mode::kKeep;
    } else {
      return QStringLiteral("error: exchange take|error|keep");
    }
    return QStringLiteral("ok");
  }
  if (words.size() == 3 && words[0] == u"exchange" && words[1] == u"delay") {
    const auto ms = Milliseconds(words[2]);
    if (!ms) return QStringLiteral("error: exchange delay wants milliseconds 0..600000");
    delay_ = *ms;
    return QStringLiteral("ok");
  }
  return QStringLiteral("error: unknown control line: ") + line;
}

}  // namespace sim
