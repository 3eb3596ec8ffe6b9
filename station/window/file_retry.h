#pragma once
// FileRetry: a file the observer's command needs that cannot be opened now
// (held by another program, a folder briefly gone) is tried again a few
// times on a timer, the window working meanwhile; after the last try the
// observer is told. A new command of the same kind replaces the one
// waiting.
#include <QObject>
#include <QTimer>

#include <functional>

namespace ostrel {

class FileRetry : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTries = 5;         // in all, the first one included
  static constexpr int kIntervalMs = 200;  // between two tries

  explicit FileRetry(QObject* parent = nullptr);

  // Runs `attempt` now and, while it returns false, again every
  // kIntervalMs, kTries times in all; then runs `giveUp`.
  void Run(std::function<bool()> attempt, std::function<void()> giveUp);
  // Forgets a try that waits.
  void Cancel();
  bool Pending() const { return timer_.isActive(); }
  // The next try (the timer runs it; tests call it in its place).
  void TryAgain();

 private:
  QTimer timer_;
  int triesLeft_ = 0;
  std::function<bool()> attempt_;
  std::function<void()> giveUp_;
};

}  // namespace ostrel
