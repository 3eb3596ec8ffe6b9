#include "platform/sound.h"

#include <unistd.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "platform/paths.h"

namespace zv {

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
      if (!f.seek(f.pos() + qint64(size - quint32(fmt.size())) + (size & 1))) return -1;
    } else if (ch.startsWith("data")) {
      if (byteRate == 0) return -1;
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
  const quint64 play = ++play_;
  playing_ = true;

  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) {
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
    if (e == QProcess::FailedToStart) FinishLater(play);
  });

  const qint64 length = WavDurationMs(info.absoluteFilePath());
  const qint64 limit = length >= 0 ? length + slackMs_ : unknownLimitMs_;
  auto* overrun = new QTimer(p);
  overrun->setSingleShot(true);
  connect(overrun, &QTimer::timeout, p, [p] {
    if (p->state() != QProcess::NotRunning) p->kill();  // its finished ends the play
  });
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
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
  }
  NotifyDone();
}

void AplayPlayer::StopProcess() {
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
    queue_ += name + QLatin1Char(';');
    return;
  }
  StartPlay(name);
}

void VoicePlayer::StartPlay(const QString& name) { player_.Play(folders_.FsPath(folder_ + name)); }

void VoicePlayer::OnDone() {
  if (queue_.isEmpty()) return;
  const qsizetype p = queue_.indexOf(QLatin1Char(';'));
  const QString next = queue_.left(p);
  queue_ = queue_.mid(p + 1);
  StartPlay(next);
}

}  // namespace zv
