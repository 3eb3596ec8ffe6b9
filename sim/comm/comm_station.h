#pragma once
// Stand-ins for the two outside systems Ostrel hands its telegrams to, for
// the tests and the demo station:
//
// - CommStation, the aerodrome's communications station on the far end of
//   the communications-station line (the workstation's PortTlgrf). It takes
//   each telegram that comes (the fill bytes FF around it dropped; a
//   telegram ends at the fill bytes after it, or when the line has been
//   quiet for kTelegramGap) and answers it after its delay with the receipt
//   its mode says:
//     echo    SOH, the telegram as it came, ETX (dispatch mode 1);
//     ok      the OK reply (dispatch mode 4);
//     reject  the Error reply and a detail (dispatch mode 4);
//     silent  nothing.
// - ExchangeSystem, the telegram exchange system on its folders (dispatch
//   mode 2): it looks into the outgoing folder for "svodka.DAT" (any letter
//   case; a file under another name, such as the workstation's file being
//   written, is not its business), and once the file has lain there for its
//   delay it takes it into its "sent" folder (mode take), moves it into the
//   error folder (mode error) or leaves it where it is (mode keep).
//
// Both run as the other simulators do: on a pseudo-terminal (zorvek-comm,
// the owner waits on PollFd and calls Pump) or on an in-memory line
// (tests, pumped with the workstation on one manual steady clock); the
// exchange system works on real folders in both.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/line_pump.h"
#include "platform/steady_clock.h"

namespace zv {
class Clock;
class MemoryLine;
}  // namespace zv

namespace sim {

class CommStation : public zv::Pumped {
 public:
  enum class Receipt { kEcho, kOk, kReject, kSilent };
  // The line quiet this long after a telegram's bytes ends the telegram.
  static constexpr std::chrono::milliseconds kTelegramGap{500};
  // The station's answer comes this long after the telegram by default.
  static constexpr std::chrono::milliseconds kDefaultDelay{1000};

  // `clock` stamps the log lines; `steady` measures the gap and the delay.
  static std::unique_ptr<CommStation> CreateOnPty(const zv::Clock& clock, const zv::SteadyClock& steady,
                                                  QString* error);
  static std::unique_ptr<CommStation> CreateInMemory(const zv::Clock& clock, const zv::SteadyClock& steady);
  ~CommStation() override;

  // The pseudo-terminal's device path (what the workstation opens), or
  // "memory:station".
  QString Path() const;
  // The in-memory line (its port end is the workstation's); nothing on a
  // pseudo-terminal.
  std::shared_ptr<zv::MemoryLine> Line() const;
  // A pseudo-terminal's descriptor to wait on for bytes, or -1.
  int PollFd() const;

  bool Pump() override;
  zv::SteadyTime NextDue() const override;

  // The replies of dispatch mode 4, as the station sends them (cp1251
  // bytes): OK, and Error, which a rejection follows with `rejectDetail`.
  void SetReplies(const QByteArray& ok, const QByteArray& error, const QByteArray& rejectDetail);
  void SetReceipt(Receipt receipt) { receipt_ = receipt; }
  void SetDelay(std::chrono::milliseconds delay) { delay_ = delay; }
  // "receipt echo|ok|reject|silent", "station delay MS": "ok" or "error: ...".
  QString Control(const QString& line);

  // One line per telegram taken and per receipt sent, to a file (appended)
  // or a function.
  bool SetLogFile(const QString& path, QString* error);
  void SetLogSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }

  // The telegrams taken so far, as they came (without fill bytes).
  const std::vector<QByteArray>& Telegrams() const { return telegrams_; }
  int Receipts() const { return receipts_; }

 private:
  class End;
  class PtyEnd;
  class MemoryEnd;
  CommStation(std::unique_ptr<End> end, const zv::Clock& clock, const zv::SteadyClock& steady);
  void TelegramEnded(zv::SteadyTime now);
  void Log(const QString& what, const QByteArray& bytes);

  std::unique_ptr<End> end_;
  const zv::Clock& clock_;
  const zv::SteadyClock& steady_;
  Receipt receipt_ = Receipt::kEcho;
  std::chrono::milliseconds delay_ = kDefaultDelay;
  QByteArray ok_, error_, rejectDetail_;
  QByteArray incoming_;                 // the telegram coming in
  zv::SteadyTime lastByte_{};           // when its last byte came
  struct Answer {
    zv::SteadyTime due;
    QByteArray bytes;
  };
  std::vector<Answer> answers_;  // receipts due, in order
  std::vector<QByteArray> telegrams_;
  int receipts_ = 0;
  std::function<void(const QString&)> sink_;
  std::unique_ptr<QFile> log_;
};

class ExchangeSystem : public zv::Pumped {
 public:
  enum class Mode { kTake, kError, kKeep };
  struct Folders {
    QString out;     // where the workstation puts "svodka.DAT"
    QString errors;  // where a telegram not sent goes
    QString sent;    // where what was taken is kept
  };
  // How long a file lies in the outgoing folder by default before it is
  // taken.
  static constexpr std::chrono::milliseconds kDefaultDelay{1000};
  // How often the folder is looked at.
  static constexpr std::chrono::milliseconds kLookEvery{100};

  // Makes the folders that are missing; false, with the reason in `error`,
  // when one cannot be made.
  static std::unique_ptr<ExchangeSystem> Create(const Folders& folders, const zv::Clock& clock,
                                                const zv::SteadyClock& steady, QString* error);

  bool Pump() override;
  zv::SteadyTime NextDue() const override;

  void SetMode(Mode mode) { mode_ = mode; }
  void SetDelay(std::chrono::milliseconds delay) { delay_ = delay; }
  // "exchange take|error|keep", "exchange delay MS": "ok" or "error: ...".
  QString Control(const QString& line);
  void SetLogSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }

  int Taken() const { return taken_; }
  int MovedToErrors() const { return movedToErrors_; }
  // The files kept in the sent folder, in the order they were taken.
  const std::vector<QString>& SentFiles() const { return sentFiles_; }

 private:
  ExchangeSystem(const Folders& folders, const zv::Clock& clock, const zv::SteadyClock& steady);
  QString FileInOut() const;

  Folders folders_;
  const zv::Clock& clock_;
  const zv::SteadyClock& steady_;
  Mode mode_ = Mode::kTake;
  std::chrono::milliseconds delay_ = kDefaultDelay;
  bool seen_ = false;
  zv::SteadyTime seenAt_{};
  zv::SteadyTime nextLook_{};
  int taken_ = 0;
  int movedToErrors_ = 0;
  std::vector<QString> sentFiles_;
  std::function<void(const QString&)> sink_;
};

}  // namespace sim
