#pragma once
// The demo station's meters played by the instrument simulator inside the
// test process: the demo scenario (simulator/demo.scenario in the station's
// folder) on in-memory lines put into the station's port map, the exchange
// engine and the simulator pumped on one manual steady clock that the test
// moves with the program clock. So a started demo station polls its real
// meter types through the real protocol files, in no real time.
#include <QDateTime>
#include <QDir>
#include <QString>

#include <chrono>
#include <memory>

#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "station/model/station.h"

namespace testing_support {

class SimulatedMeters {
 public:
  // Before start-up: the simulator on the scenario of the station folder
  // `folder`, its wall clock at `start`, its lines in the station's port map,
  // and the station's exchanges pumped on this clock. False, with the reason
  // in `error`, when the scenario cannot be set up.
  bool Attach(ostrel::Station& station, const QString& folder, const QDateTime& start) {
    const auto scenario = sim::LoadScenario(QDir(folder).filePath(QStringLiteral("simulator/demo.scenario")), &error);
    if (!scenario) return false;
    simulator = sim::Simulator::CreateInMemory(*scenario, steady, &error);
    if (!simulator) return false;
    simulator->SetWallClock(start);
    simulator->AttachTo(station.Ports);
    group->Add(*simulator);
    station.Exchanges.Clock = &steady;
    station.Exchanges.Drive = zv::Devices::Drive::kPump;
    station.Exchanges.Step = [this] {
      group->Settle();
      group->Advance(std::chrono::milliseconds(5));
    };
    return true;
  }
  // After start-up made the engine: it is pumped with the simulator.
  void Started(ostrel::Station& station) {
    if (station.Devices && !engineAdded_) {
      group->Add(*station.Devices);
      engineAdded_ = true;
    }
  }
  // Moves the lines' clock on by `ms`, doing the line work due on the way.
  void Advance(qint64 ms) {
    if (simulator) group->Advance(std::chrono::milliseconds(ms));
  }
  // The station the meters served is gone (a restart of the program): the
  // simulator and the pumping end, ready for Attach to a new station.
  void Detach() {
    group = std::make_unique<zv::PumpGroup>(steady);
    simulator.reset();
    engineAdded_ = false;
  }

  zv::ManualSteadyClock steady;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<zv::PumpGroup> group = std::make_unique<zv::PumpGroup>(steady);
  QString error;

 private:
  bool engineAdded_ = false;
};

}  // namespace testing_support
