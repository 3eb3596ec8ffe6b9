#pragma once
// The instrument simulator: plays the instruments of a scenario. Each request
// the exchange engine sends is recognised as a frame of a command of the
// meter's protocol file and answered as the meter's type says, after its
// delay, with its noise, or not at all.
//
// It serves its ports in one of two ways:
//   - on pseudo-terminals (zorvek-sim, the demo station, integration tests):
//     a thread of its own answers in real time;
//   - on in-memory lines (platform/memory_line.h), in-process: no thread; the
//     owner pumps it (Pump, as zv::PumpGroup does) together with the
//     exchange engine, and answer delays are measured on the steady clock it
//     was given, a manual one in tests and headless simulated days.
// All calls here are thread-safe.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/scenario.h"

namespace zv {
class ComPortMap;
class MemoryLine;
}  // namespace zv

namespace sim {

class Simulator : public zv::Pumped {
 public:
  struct Request {
    QString meter;
    int command = 0;
    int frame = 0;
    QByteArray bytes;
  };

  // Reads the protocol files of a scenario, makes the meter types and opens
  // a pseudo-terminal per port. Nothing, with the reason in `error`, when a
  // part cannot be set up. Answer delays and the messages of meters that send
  // on their own are timed on `clock` (the real one, or one run as fast as
  // the workstation's simulated clock: zorvek-sim --clock ...xN), which must
  // outlive the simulator.
  static std::unique_ptr<Simulator> Create(const Scenario& scenario, QString* error,
                                           const zv::SteadyClock& clock = zv::SystemSteadyClock());
  // The same on in-memory lines, one per port, timed by `clock` (which must
  // outlive the simulator). Pumped; Start and Stop do nothing.
  static std::unique_ptr<Simulator> CreateInMemory(const Scenario& scenario, const zv::SteadyClock& clock,
                                                   QString* error);
  ~Simulator() override;

  // Pseudo-terminals: starts and stops the thread that serves them.
  void Start();
  void Stop();

  // In-memory lines: takes what the engine sent, answers what is due at the
  // clock's time; true when it did anything.
  bool Pump() override;
  // In-memory lines: when the next delayed answer is due.
  zv::SteadyTime NextDue() const override;

  // The wall clock the meters' quantities follow (scenario profiles by the
  // time of day): `start` now, running `speed` times faster than the steady
  // clock. By default the system's time at creation, at speed 1. The demo
  // starts it on the workstation's simulated clock (zorvek-sim --clock, whose
  // steady clock then runs at that speed already).
  void SetWallClock(const QDateTime& start, double speed = 1.0);
  QDateTime WallTime() const;

  // Port names and the device paths of their lines ("memory:COMn" for
  // in-memory lines), in scenario order.
  std::vector<std::pair<QString, QString>> Ports() const;
  // One line "COM3=/dev/pts/7" per port: a [Ports] section for the settings.
  QString PortsText() const;
  // Puts the simulator's lines into a port map: the pseudo-terminals'
  // paths, or the in-memory lines themselves.
  void AttachTo(zv::ComPortMap& map) const;
  // The in-memory line of a port (for faults a test sets on the line
  // itself); nothing for pseudo-terminals or an unknown port.
  std::shared_ptr<zv::MemoryLine> Line(const QString& port) const;

  bool SetMode(const QString& meter, Mode mode);
  bool SetDelay(const QString& meter, int ms);
  // A key of the meter's type, as in the scenario (e.g. answer.0.0).
  bool Set(const QString& meter, const QString& key, const QString& value, QString* error);
  // The line of the port goes dead: the engine sees a hang-up.
  bool HangUp(const QString& port);
  // One control line: "mode METER normal|silent|garbage", "delay METER MS",
  // "set METER KEY VALUE", "hangup PORT". Gives "ok" or "error: ...".
  QString Control(const QString& line);

  // The requests recognised most recently (at most kRequestsKept), oldest
  // first: a simulator that runs for days keeps no more.
  static constexpr size_t kRequestsKept = 1000;
  std::vector<Request> Requests() const;
  // How many requests were recognised for `meter` (every meter when empty),
  // since the start.
  int64_t RequestCount(const QString& meter = {}) const;

 private:
  explicit Simulator(const zv::SteadyClock& clock);
  static std::unique_ptr<Simulator> Make(const Scenario& scenario, const zv::SteadyClock& clock, bool inMemory,
                                         QString* error);
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace sim
