#pragma once
// A station whose meters are configured from settings a test writes, with a
// pumped exchange engine on a manual steady clock. Its lines are in-memory:
// either bare (the readers only need the ports to open) or those of the
// simulator playing a scenario, so the poll runs against simulated meters
// without real time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/memory_line.h"
#include "platform/steady_clock.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "station/instruments/base/meter_type.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace meter_testing {

using testing_support::Q;

// Point 2 must have a MOR meter, or the MOR reader ends the program: a
// simulated ("Imit") one.
inline const QString kMdv2Imit = QStringLiteral("[DATCHIK_MDV2]\nKolizmerit=1\nIstochnik_dannih1=Imit\n");

// A protocol file of one command (0, measure) with one frame sending `send`
// ("¶" for CR) and awaiting "<...>" within 300 ms, on COM `port`.
inline QString MeasureKom(int port, const QString& send = QStringLiteral("M?¶")) {
  return QStringLiteral("Port=%1\nBaud=9600\nParity=0\nBits=8\nStops=0\nRTS=1\nDTR=1\n"
                        "KOM=0\nKADR=0\nSend=%2\nAnswer=<XXXXXXXX>\nPause1=300\nENDKADR\nENDKOM\n")
      .arg(port)
      .arg(send);
}

class MeterStation : public testing_support::StationFixture {
 public:
  MeterStation() : StationFixture(zv::WallTime(2026, 12, 10, 9, 0, 0)) {
    station->MainIniPath = Path(QStringLiteral("Velk2_N.ini"));
    station->Settings.WorkFolder = QStringLiteral(".\\");
    station->Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    station->Settings.MinMor = 250;  // as the main settings leave it
    station->Settings.SynopCourse = 1;
    station->Times.NowTime = clock.Now();
    QDir(dir.path()).mkpath(QStringLiteral("IZMERIT"));
    ostrel::MakeDayDir(station->Folders, station->Settings.ArchiveRoot, clock.Now());
    station->Journal.SetJournalPath(ostrel::JournalPathFor(station->Settings.ArchiveRoot, clock.Now().date()));
  }
  ~MeterStation() {
    // The engine goes before the lines and the simulator it talks to.
    station->Devices.reset();
  }

  // A file of the program folder, written in cp1251 with CR LF line ends.
  void WriteFile(const QString& relative, const QString& text) {
    QDir().mkpath(QFileInfo(Path(relative)).path());
    QFile f(Path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    f.write(zv::ToCp1251(crlf));
  }
  void WriteSettings(const QString& text) { WriteFile(QStringLiteral("Velk2_N.ini"), text); }

  // The engine on bare in-memory lines COM1 .. COM20.
  void UseEngine() {
    AttachBareLines();
    MakeEngine();
  }

  // The engine on the lines of the simulator playing `scenario` (its
  // protocol paths taken from the program folder).
  void UseSimulator(const QString& scenario) {
    QString error;
    const auto parsed = sim::ParseScenario(scenario, dir.path(), &error);
    ASSERT_TRUE(parsed) << error.toStdString();
    simulator = sim::Simulator::CreateInMemory(*parsed, steady, &error);
    ASSERT_TRUE(simulator) << error.toStdString();
    simulator->SetWallClock(clock.Now());
    AttachBareLines();  // the ports the simulator does not serve
    simulator->AttachTo(station->Ports);
    MakeEngine();
    group.Add(*simulator);
  }

  // One second: the engine and the meters do what falls due in it; the
  // program clock and NowTime move on with it.
  void PassSecond() {
    group.Advance(std::chrono::seconds(1));
    clock.Advance(1000);
    station->Times.NowTime = clock.Now();
  }

  QStringList Journal() const {
    return ostrel::ReadJournal(station->Folders.FsPath(station->Journal.JournalPath()));
  }

  zv::ManualSteadyClock steady;
  zv::PumpGroup group{steady};
  std::vector<std::shared_ptr<zv::MemoryLine>> lines;
  std::unique_ptr<sim::Simulator> simulator;

 private:
  void AttachBareLines() {
    for (int n = 1; n <= 20; ++n) {
      auto line = zv::MemoryLine::Create();
      station->Ports.Attach(QStringLiteral("COM%1").arg(n), line);
      lines.push_back(line);
    }
  }
  void MakeEngine() {
    station->Devices = std::make_unique<zv::Devices>(station->Ports, steady, zv::Devices::Drive::kPump);
    group.Add(*station->Devices);
  }
};

// A decoder of the answers "<value1;value2>" of command 0: 1 while the
// exchange is under way, 2 with the values of a well-formed answer, 3 for
// any other answer or a failed exchange; the exchange is dismissed once it
// has ended. Counts its calls per record.
struct TestDecoder {
  static inline std::vector<const ostrel::MeterRecord*> Calls;
  static int16_t Decode(ostrel::MeterTick& tick, ostrel::DecodeOutputs& out) {
    Calls.push_back(&tick.Record);
    const int32_t complex = tick.Record.Complex;
    const ostrel::ExchangeState s = ostrel::AskExchange(tick.Devices, complex);
    if (s.State == zv::Devices::kNothing) return ostrel::kPollNothing;
    if (s.State == zv::Devices::kUnderWay) return ostrel::kPollUnderWay;
    int16_t result = ostrel::kPollBad;
    if (s.State == zv::Devices::kFinished) {
      const QByteArray frame = ostrel::ReadAnswerFrame(tick.Devices, complex, 0, 32);
      const qsizetype end = frame.indexOf('>');
      const QList<QByteArray> parts = frame.mid(1, end - 1).split(';');
      bool ok1 = false, ok2 = false;
      if (frame.startsWith('<') && end > 0 && parts.size() == 2) {
        out.Value1 = parts[0].toFloat(&ok1);
        out.Value2 = parts[1].toFloat(&ok2);
      }
      if (ok1 && ok2) result = ostrel::kPollGood;
    }
    tick.Devices._dvKillCurrentKadr(complex);
    return result;
  }
  static ostrel::DecodeAnswerFn Find(ostrel::MeterGroup, int16_t code) {
    return code == ostrel::kNoMeter ? nullptr : &TestDecoder::Decode;
  }
};

}  // namespace meter_testing
