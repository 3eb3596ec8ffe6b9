#pragma once
// The instrument simulator: plays the instruments of a scenario on
// pseudo-terminals. Each request the exchange engine sends is recognised as a
// frame of a command of the meter's protocol file and answered as the
// meter's type says, after its delay, with its noise, or not at all. Runs on
// a thread of its own; all calls here are thread-safe.
#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "sim/scenario.h"

namespace sim {

class Simulator {
 public:
  struct Request {
    QString meter;
    int command = 0;
    int frame = 0;
    QByteArray bytes;
  };

  // Reads the protocol files of a scenario, makes the meter types and opens
  // a pseudo-terminal per port. Nothing, with the reason in `error`, when a
  // part cannot be set up.
  static std::unique_ptr<Simulator> Create(const Scenario& scenario, QString* error);
  ~Simulator();

  void Start();
  void Stop();

  // Port names and the device paths of their lines, in scenario order.
  std::vector<std::pair<QString, QString>> Ports() const;
  // One line "COM3=/dev/pts/7" per port: a [Ports] section for the settings.
  QString PortsText() const;

  bool SetMode(const QString& meter, Mode mode);
  bool SetDelay(const QString& meter, int ms);
  // A key of the meter's type, as in the scenario (e.g. answer.0.0).
  bool Set(const QString& meter, const QString& key, const QString& value, QString* error);
  // The line of the port goes dead: the engine sees a hang-up.
  bool HangUp(const QString& port);
  // One control line: "mode METER normal|silent|garbage", "delay METER MS",
  // "set METER KEY VALUE", "hangup PORT". Gives "ok" or "error: ...".
  QString Control(const QString& line);

  // Every request recognised so far, oldest first.
  std::vector<Request> Requests() const;

 private:
  Simulator();
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace sim
