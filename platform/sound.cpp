/*
 * Plays sounds through a SoundPlayer. ToneBeeper writes one generated WAV tone into a temporary
 * folder of its own and replays it. VoicePlayer plays named files one after another, and
 * AplayPlayer runs an external player process for each file. Each user installs a done handler on
 * the player in its constructor and clears it in its destructor, and starts its next play from
 * that handler: ToneBeeper from a bounded count of waiting beeps, VoicePlayer from a ';'-separated
 * queue. AplayPlayer numbers each play so that a late finish of a stopped process never reports
 * done, and it kills a process that runs past the file's length plus slack.
 */
#include "platform/sound.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/paths.h"

namespace zv {

// ---------------------------------------------------------------- tone beeper

namespace {

// Writes the low byte first, as the RIFF format requires for every header field.
void PutLe16(QByteArray& out, quint16 v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}

void PutLe32(QByteArray& out, quint32 v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray ToneBeeper::ToneWav(const Tone& tone) {
  constexpr int kRate = 22050;
  const double kFrequency = tone.Hz;
  // Sample counts come from milliseconds, with a tone of at least 1 ms and a gap of at least 0.
  // For example, ToneMs 200 and GapMs 100 give 4410 and 2205 samples, which make 13230 data bytes
  // at two bytes a sample.
  const int kToneSamples = kRate * std::max(1, tone.ToneMs) / 1000;
  const int kSilenceSamples = kRate * std::max(0, tone.GapMs) / 1000;
  constexpr int kFadeSamples = kRate * 5 / 1000;  // no click at either end
  constexpr double kAmplitude = 0.5 * 32767;
  constexpr double kPi = 3.14159265358979;
  const quint32 kDataBytes = quint32(kToneSamples + kSilenceSamples) * 2;

  QByteArray wav;
  wav.reserve(44 + int(kDataBytes));
  wav.append("RIFF");
  // The RIFF size counts everything after its own field: the 36 header bytes still to come plus
  // the data.
  PutLe32(wav, 36 + kDataBytes);
  wav.append("WAVEfmt ");
  PutLe32(wav, 16);
  PutLe16(wav, 1);           // PCM
  PutLe16(wav, 1);           // mono
  PutLe32(wav, kRate);
  PutLe32(wav, kRate * 2);   // bytes per second
  PutLe16(wav, 2);           // bytes per frame
  PutLe16(wav, 16);          // bits per sample
  wav.append("data");
  PutLe32(wav, kDataBytes);
  for (int i = 0; i < kToneSamples; ++i) {
    // The envelope rises and falls linearly over the 110 fade samples at each end and stays at 1
    // in between. A tone shorter than two fades peaks below 1.
    const double fade = std::min({1.0, double(i) / kFadeSamples, double(kToneSamples - 1 - i) / kFadeSamples});
    const double v = kAmplitude * fade * std::sin(2 * kPi * kFrequency * i / kRate);
    // Negative samples pass through qint16 so that their two's-complement bits are written.
    PutLe16(wav, quint16(qint16(std::lround(v))));
  }
  for (int i = 0; i < kSilenceSamples; ++i) PutLe16(wav, 0);
  return wav;
}

ToneBeeper::ToneBeeper(SoundPlayer& player, Tone tone) : player_(player), tone_(tone) {
  QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("zorvek-beep-XXXXXX")));
  if (dir.isValid()) {
    dir.setAutoRemove(false);  // removed by the destructor
    QFile f(dir.filePath(QStringLiteral("beep.wav")));
    // Only a fully written and flushed file is kept. Otherwise the folder is removed and file_
    // stays empty, so Beep then does nothing.
    if (f.open(QIODevice::WriteOnly) && f.write(ToneWav(tone_)) == ToneWav(tone_).size() && f.flush()) {
      dir_ = dir.path();
      file_ = f.fileName();
    } else {
      dir.remove();
    }
  }
  player_.SetDoneHandler([this] { OnDone(); });
}

ToneBeeper::~ToneBeeper() {
  player_.SetDoneHandler({});
  if (!dir_.isEmpty()) QDir(dir_).removeRecursively();
}

void ToneBeeper::Beep() {
  if (file_.isEmpty()) return;
  if (player_.IsPlaying()) {
    // A beep during a play is counted, up to MaxWaiting, and played later from OnDone. Beeps
    // beyond that limit are dropped.
    if (waiting_ < tone_.MaxWaiting) ++waiting_;
    return;
  }
  player_.Play(file_);
}

void ToneBeeper::OnDone() {
  if (waiting_ == 0) return;
  --waiting_;
  player_.Play(file_);
}

// ---------------------------------------------------------------- aplay

namespace {

quint32 Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

}  // namespace

qint64 AplayPlayer::WavDurationMs(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return WavDurationMs(f);
}

qint64 AplayPlayer::WavDurationMs(QIODevice& f) {
  const QByteArray head = f.read(12);
  // The 12-byte RIFF/WAVE header is required. Anything else gives -1, which Play treats as an
  // unknown length.
  if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
  quint32 byteRate = 0;
  // Walk the chunks until "data"; "fmt " comes before it in every valid file.
  for (int guard = 0; guard < 64; ++guard) {
    const QByteArray ch = f.read(8);
    if (ch.size() != 8) return -1;
    const quint32 size = Le32(ch.constData() + 4);
    if (ch.startsWith("fmt ")) {
      const QByteArray fmt = f.read(qMin<quint32>(size, 16));
      if (fmt.size() < 12) return -1;
      byteRate = Le32(fmt.constData() + 8);
      // Skips the rest of a longer fmt chunk and the pad byte that follows every odd-sized chunk.
      if (!f.seek(f.pos() + qint64(size - quint32(fmt.size())) + (size & 1))) return -1;
    } else if (ch.startsWith("data")) {
      if (byteRate == 0) return -1;
      // The duration comes from the data size and the fmt byte rate: 13230 bytes at 44100 bytes a
      // second give 300 ms.
      return qint64(size) * 1000 / byteRate;
    } else if (!f.seek(f.pos() + qint64(size) + (size & 1))) {
      return -1;
    }
  }
  return -1;
}

AplayPlayer::AplayPlayer(QString program, QObject* parent) : QObject(parent), program_(std::move(program)) {}

AplayPlayer::~AplayPlayer() {
  StopProcess();
  // Players stopped a moment ago may not have been reaped yet.
  for (QProcess* p : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
    p->disconnect();
    if (p->state() != QProcess::NotRunning) {
      p->kill();
      // Waits at most a second for each killed process, so none outlives the player.
      p->waitForFinished(1000);
    }
  }
}

void AplayPlayer::SetOverrunLimits(int slackMs, int unknownLengthLimitMs) {
  slackMs_ = slackMs;
  unknownLimitMs_ = unknownLengthLimitMs;
}

void AplayPlayer::Play(const QString& file) {
  StopProcess();
  // Each play gets a new number. Callbacks of earlier plays carry an old number, and Finish
  // ignores them.
  const quint64 play = ++play_;
  playing_ = true;

  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) {
    // A file that cannot be played still reports done, but from the event loop after Play has
    // returned.
    FinishLater(play);
    return;
  }

  auto* p = new QProcess(this);
  process_ = p;
  p->setProgram(program_);
  // -N: a busy device makes aplay end at once instead of waiting for it.
  // "--" keeps a file name from ever being read as an option.
  p->setArguments({QStringLiteral("-q"), QStringLiteral("-N"), QStringLiteral("--"), info.absoluteFilePath()});
  p->setStandardInputFile(QProcess::nullDevice());
  p->setStandardOutputFile(QProcess::nullDevice());
  p->setStandardErrorFile(QProcess::nullDevice());
  connect(p, &QProcess::finished, this, [this, play] { Finish(play); });
  connect(p, &QProcess::errorOccurred, this, [this, play](QProcess::ProcessError e) {
    // A process that fails to start emits no finished signal, so done is reported this way
    // instead.
    if (e == QProcess::FailedToStart) FinishLater(play);
  });

  const qint64 length = WavDurationMs(info.absoluteFilePath());
  // The timer allows the WAV length plus slackMs_, or unknownLimitMs_ when the length cannot be
  // read. As a child of the process, the timer goes away with it.
  const qint64 limit = length >= 0 ? length + slackMs_ : unknownLimitMs_;
  auto* overrun = new QTimer(p);
  overrun->setSingleShot(true);
  connect(overrun, &QTimer::timeout, p, [p] {
    if (p->state() != QProcess::NotRunning) p->kill();  // its finished ends the play
  });
  // Clamped to one day so the milliseconds fit the int that QTimer takes.
  overrun->start(int(std::clamp<qint64>(limit, 0, 24 * 3600 * 1000)));

  p->start();
}

void AplayPlayer::FinishLater(quint64 play) {
  QTimer::singleShot(0, this, [this, play] { Finish(play); });
}

void AplayPlayer::Finish(quint64 play) {
  if (play != play_ || !playing_) return;  // a stopped play, or done already given
  playing_ = false;
  if (process_ != nullptr) {
    // The process is deleted later because Finish may run inside its own finished signal.
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
  }
  NotifyDone();
}

void AplayPlayer::StopProcess() {
  // Clearing playing_ makes any pending Finish of the stopped play return at once.
  playing_ = false;
  if (process_ == nullptr) return;
  QProcess* p = process_;
  process_ = nullptr;
  p->disconnect(this);
  if (p->state() == QProcess::NotRunning) {
    p->deleteLater();
    return;
  }
  // Reaped when it ends; the QProcess goes with it.
  connect(p, &QProcess::finished, p, &QObject::deleteLater);
  p->kill();
}

// ---------------------------------------------------------------- queue

VoicePlayer::VoicePlayer(SoundPlayer& player, ProgramFolders folders, QString folder)
    : player_(player), folders_(std::move(folders)), folder_(std::move(folder)) {
  player_.SetDoneHandler([this] { OnDone(); });
}

VoicePlayer::~VoicePlayer() { player_.SetDoneHandler({}); }

void VoicePlayer::PlaySound(const QString& name) {
  if (player_.IsPlaying()) {
    // Names wait in one string, each followed by ';', and play in order as each play ends.
    queue_ += name + QLatin1Char(';');
    return;
  }
  StartPlay(name);
}

void VoicePlayer::StartPlay(const QString& name) { player_.Play(folders_.FsPath(folder_ + name)); }

void VoicePlayer::OnDone() {
  if (queue_.isEmpty()) return;
  // The next name is everything before the first ';', and the rest stays queued.
  const qsizetype p = queue_.indexOf(QLatin1Char(';'));
  const QString next = queue_.left(p);
  queue_ = queue_.mid(p + 1);
  StartPlay(next);
}

}  // namespace zv
