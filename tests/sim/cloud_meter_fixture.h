#pragma once
// One cloud-base meter of a type at a point and slot, played by the
// simulator and decoded by its decoder procedure in a station's tick: on
// in-memory lines pumped on a manual steady clock, or (CloudMeterPty) on
// pseudo-terminals with the threads and real time of the program.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/simulator.h"
#include "station/instruments/base/meter_type.h"
#include "station/instruments/kom_file.h"
#include "station/instruments/meter_types.h"
#include "tests/support/recording_cloud_windows.h"
#include "tests/support/station_fixture.h"

namespace cloud_test {

using namespace std::chrono_literals;
using ostrel::DecodeOutputs;
using zv::Devices;

// The protocols of the demo station's meters (demo/izmerit/NGO*.KOM), with
// two more commands: 1 sends what the measure command's first frame sends
// (so the simulator answers it), 2 sends what no meter answers.
inline QString Protocol(const QString& type, int port) {
  QString kom = QStringLiteral("Port=%1\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\nRTS=1\r\nDTR=1\r\n").arg(port);
  QString first;
  if (type == u"dvo") {
    kom += QStringLiteral("KOM=0\r\n");
    for (int ch = 0; ch < 5; ++ch)
      kom += QStringLiteral("KADR=%1\r\nSend=#01%1¶\r\nAnswer=>+00.000¶\r\nPause1=300\r\nPause2=50\r\nENDKADR\r\n").arg(ch);
    kom += QStringLiteral("ENDKOM\r\n");
    first = QStringLiteral("Send=#010¶\r\nAnswer=>+00.000¶");
  } else if (type == u"lvvh") {
    first = QStringLiteral("Send=$01M¶\r\nAnswer=#") + QString(32, u'X');
    kom += QStringLiteral("KOM=0\r\nKADR=0\r\n") + first + QStringLiteral("\r\nPause1=1000\r\nENDKADR\r\nENDKOM\r\n");
  } else {
    first = QStringLiteral("Send=PRM?¶\r\nAnswer=<PROMIN>¶");
    kom += QStringLiteral("KOM=0\r\nKADR=0\r\n") + first + QStringLiteral("\r\nPause1=1000\r\nENDKADR\r\nENDKOM\r\n");
  }
  kom += QStringLiteral("KOM=1\r\nKADR=0\r\n") + first + QStringLiteral("\r\nPause1=1000\r\nENDKADR\r\nENDKOM\r\n");
  kom += QStringLiteral("KOM=2\r\nKADR=0\r\nSend=ZZ¶\r\nAnswer=#X\r\nPause1=200\r\nENDKADR\r\nENDKOM\r\n");
  return kom;
}

// One cloud-base meter of a type at a point and slot, played by the
// simulator, decoded by its decoder procedure in a station's tick.
class CloudMeterTest : public ::testing::Test {
 protected:
  // `keys`: the scenario keys of the meter after its type.
  void Start(const QString& type, const QString& keys, int point = 0, int slot = 1) {
    ASSERT_TRUE(dir_.isValid() && station_.ok);
    type_ = type;
    point_ = point;
    slot_ = slot;
    QFile kom(dir_.filePath(QStringLiteral("NGO.KOM")));
    ASSERT_TRUE(kom.open(QIODevice::WriteOnly));
    kom.write(zv::ToCp1251(Protocol(type, 21)));
    kom.close();
    QString error;
    auto scenario = sim::ParseScenario(
        QStringLiteral("[meter NGO]\nprotocol = NGO.KOM\ntype = %1\ndelay = 40\n%2\n").arg(type, keys), dir_.path(),
        &error);
    ASSERT_TRUE(scenario) << error.toStdString();
    MakeLines(*scenario);
    record_.MeterName = QStringLiteral("ВНГО ОПН Основной.");
    record_.MeterType = type == u"dvo" ? ostrel::kDvo : type == u"lvvh" ? ostrel::kLvvh : ostrel::kPelengOrPromin;
    record_.CoefB1 = type == u"dvo" ? 100 : 1;
    record_.Complex = ostrel::LoadKomFile(dir_.filePath(QStringLiteral("NGO.KOM")), *devices_, dialogs_, table_);
    ASSERT_NE(record_.Complex, 0) << dialogs_.Texts().join(u'|').toStdString();
  }

  virtual void MakeLines(const sim::Scenario& scenario) {
    QString error;
    sim_ = sim::Simulator::CreateInMemory(scenario, steady_, &error);
    ASSERT_TRUE(sim_) << error.toStdString();
    sim_->SetWallClock(zv::WallTime(2026, 12, 10, 9, 0, 0));
    zv::ComPortMap map;
    sim_->AttachTo(map);
    devices_ = std::make_unique<Devices>(map, steady_, Devices::Drive::kPump);
    pumps_.Add(*devices_);
    pumps_.Add(*sim_);
  }

  int32_t State() {
    int32_t c = -1, p = 0;
    return devices_->_dvGetPerformedCommand(record_.Complex, c, p);
  }
  // Queues `command` and lets the lines run until it has finished or failed.
  virtual void Run(int command = 0, int parameter = 0) {
    devices_->_dvAddRequest(record_.Complex, command, parameter);
    ASSERT_TRUE(pumps_.RunUntil([&] { return State() != Devices::kUnderWay; }, 60s));
  }

  // One tick of the meter's decoder, as the poll calls it, through the table.
  int16_t Tick() {
    ostrel::Station& s = *station_.station;
    ostrel::MeterTick tick{*devices_, record_,  static_cast<int16_t>(point_), static_cast<int16_t>(slot_),
                           s.Settings, s.Clock.Now(), s.Journal, s.Services, s.RawLogs, windows_, s.MeterTypes,
                           activeMeter_};
    const auto* entry = ostrel::FindMeterType(ostrel::MeterGroup::Cloud, record_.MeterType);
    EXPECT_TRUE(entry && entry->Decode);
    return entry->Decode(tick, out_);
  }
  // A measurement and the tick that decodes it.
  int16_t Measure() {
    Run();
    return Tick();
  }
  void Set(const QString& key, const QString& value) {
    QString error;
    ASSERT_TRUE(sim_->Set(QStringLiteral("NGO"), key, value, &error)) << error.toStdString();
  }

  // The journal records written so far, without their times.
  QStringList Journal() const {
    QStringList out;
    for (const QString& r : station_.station->Journal.JournalLine().split(u'=', Qt::SkipEmptyParts)) out << r.mid(9);
    return out;
  }
  // Opens the service window (and the control window) for `point`.
  void OpenWindows(int point, bool control = true) {
    windows_.MeterDialogIndex = static_cast<int16_t>(point);
    windows_.CloudService = &form9_;
    windows_.CloudControl = control ? &form3_ : nullptr;
  }
  void CloseWindows() {
    windows_.CloudService = nullptr;
    windows_.CloudControl = nullptr;
  }

  QTemporaryDir dir_;
  testing_support::StationFixture station_;
  zv::ManualSteadyClock steady_;
  zv::PumpGroup pumps_{steady_};
  std::unique_ptr<sim::Simulator> sim_;
  std::unique_ptr<Devices> devices_;
  testing_support::RecordingDialogs dialogs_;
  ostrel::ComplexTable table_;
  ostrel::MeterRecord record_;
  ostrel::MeterWindows windows_;
  testing_support::RecordingCloudService form9_;
  testing_support::RecordingCloudControl form3_;
  DecodeOutputs out_{12345, 12345, 0};
  QString type_;
  int point_ = 0, slot_ = 1;
  int16_t activeMeter_ = 1;
};

// The same on pseudo-terminals: the simulator's thread and the engine's
// workers, in real time.
class CloudMeterPty : public CloudMeterTest {
 protected:
  void MakeLines(const sim::Scenario& scenario) override {
    QString error;
    sim_ = sim::Simulator::Create(scenario, &error);
    ASSERT_TRUE(sim_) << error.toStdString();
    sim_->SetWallClock(zv::WallTime(2026, 12, 10, 9, 0, 0));
    sim_->Start();
    zv::ComPortMap map;
    sim_->AttachTo(map);
    devices_ = std::make_unique<Devices>(map);
  }
  void Run(int command = 0, int parameter = 0) override {
    devices_->_dvAddRequest(record_.Complex, command, parameter);
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (State() == Devices::kUnderWay && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(1ms);
    ASSERT_NE(State(), Devices::kUnderWay);
  }
};

}  // namespace cloud_test
