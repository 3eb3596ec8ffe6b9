/*
 * Runs an attempt again on a single-shot timer until it succeeds or kTries tries are used. Then it
 * runs giveUp once. Run clears any waiting retry and tries at once. With 5 tries 200 ms apart, a
 * file that never opens is given up about 800 ms after the first try.
 */
#include "station/window/file_retry.h"

#include <utility>

namespace ostrel {

FileRetry::FileRetry(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { TryAgain(); });
}

void FileRetry::Run(std::function<bool()> attempt, std::function<void()> giveUp) {
  Cancel();
  attempt_ = std::move(attempt);
  giveUp_ = std::move(giveUp);
  triesLeft_ = kTries;
  TryAgain();
}

void FileRetry::Cancel() {
  timer_.stop();
  triesLeft_ = 0;
  attempt_ = nullptr;
  giveUp_ = nullptr;
}

void FileRetry::TryAgain() {
  timer_.stop();
  if (!attempt_ || triesLeft_ <= 0) return;
  --triesLeft_;
  // The attempt may show a box (events run): keep what it needs.
  const std::function<bool()> attempt = attempt_;
  if (attempt()) {
    // An active timer here means the attempt itself started a new Run, and that run is kept.
    if (!timer_.isActive()) Cancel();
    return;
  }
  if (triesLeft_ > 0) {
    timer_.start();
    return;
  }
  // giveUp is taken out before Cancel clears it, and runs last, so it may start a new Run.
  const std::function<void()> giveUp = std::move(giveUp_);
  Cancel();
  if (giveUp) giveUp();
}

}  // namespace ostrel
