#pragma once
// A station whose pressure, ИТВ and soil meters are played by the simulator
// on in-memory lines, the exchange engine pumped on a manual steady clock:
// a second of the station is one poll and one second of line work, in no
// real time and always the same.
//
// The protocol files (ports 31 pressure, 32 the ИТВ unit, 33 the soil
// sensors) are written into the station's folder; the test sets the meter
// records up itself, as the meter readers would.
#include <QDir>
#include <QFile>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/simulator.h"
#include "station/instruments/kom_file.h"
#include "station/model/archive_folders.h"
#include "station/model/current_values.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"

namespace meteo_test {

// A protocol file of one measuring command with one frame.
inline QByteArray KomFile(int port, const QString& send, const QString& answer, int pause1 = 500) {
  return zv::ToCp1251(QStringLiteral("Port=%1\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\nRTS=1\r\nDTR=1\r\n"
                                     "KOM=0\r\nKADR=0\r\nSend=%2\r\nAnswer=%3\r\nPause1=%4\r\nENDKADR\r\nENDKOM\r\n")
                          .arg(port)
                          .arg(send, answer)
                          .arg(pause1));
}

// The older ИТВ frames: "\" and 18 characters (temperature, humidity, soil)
// or 16 (precipitation), ended by CR; the newer: ":" and 14 or 16
// characters, ended by CR.
inline QString OlderValueAnswer() { return QStringLiteral("\\") + QString(18, u'X') + QStringLiteral("¶"); }
inline QString OlderCounterAnswer() { return QStringLiteral("\\") + QString(16, u'X') + QStringLiteral("¶"); }
inline QString NewerValueAnswer() { return QStringLiteral(":") + QString(14, u'X') + QStringLiteral("¶"); }
inline QString NewerCounterAnswer() { return QStringLiteral(":") + QString(16, u'X') + QStringLiteral("¶"); }

class MeteoLine {
  zv::ManualSteadyClock steadyClock_;  // outlives the engine and the simulator

 public:
  explicit MeteoLine(const QDateTime& start = zv::WallTime(2026, 12, 10, 9, 0, 0)) : fixture(start) {
    // What start-up presets.
    ostrel::ResetCurrentValues(st.CurrentValues);
    st.Soil.SoilValue.fill(-1000);
    st.Soil.Tg0Max = st.Soil.Tg0Min = st.Soil.Ta2Min = -1000;
    st.Manual.ManualPressure = 1000;
    st.Manual.ManualTemperature = 10;
    st.Manual.ManualHumidity = 70;
    st.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    st.MainIniPath = fixture.Path(QStringLiteral("Velk2_N.ini"));
    st.Times.NowTime = fixture.clock.Now();
    st.Times.PrevTime = st.Times.NowTime;
    ostrel::MakeDayDir(st.Folders, st.Settings.ArchiveRoot, st.Times.NowTime);
    st.Journal.SetJournalPath(ostrel::JournalPathFor(st.Settings.ArchiveRoot, st.Times.NowTime.date()));
    QDir(fixture.dir.path()).mkpath(QStringLiteral("izmerit"));
  }
  ~MeteoLine() {
    st.Devices.reset();
    simulator.reset();
  }
  MeteoLine(const MeteoLine&) = delete;
  MeteoLine& operator=(const MeteoLine&) = delete;

  // Writes a protocol file into izmerit/.
  void WriteKom(const QString& name, const QByteArray& bytes) {
    QFile f(fixture.dir.filePath(QStringLiteral("izmerit/") + name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }

  // Starts the simulator on `scenario` (protocol paths relative to izmerit/)
  // and the engine; false with the reason in `error`.
  bool Start(const QString& scenario, QString* error) {
    const auto parsed = sim::ParseScenario(scenario, fixture.dir.filePath(QStringLiteral("izmerit")), error);
    if (!parsed) return false;
    simulator = sim::Simulator::CreateInMemory(*parsed, steady, error);
    if (!simulator) return false;
    simulator->SetWallClock(fixture.clock.Now());
    simulator->AttachTo(st.Ports);
    st.Devices = std::make_unique<zv::Devices>(st.Ports, steady, zv::Devices::Drive::kPump);
    lines.Add(*st.Devices);
    lines.Add(*simulator);
    return true;
  }

  // The complex of a protocol file in izmerit/.
  int32_t Load(const QString& name) {
    return ostrel::LoadKomFile(st.Folders, QStringLiteral("izmerit\\") + name, *st.Devices, fixture.dialogs,
                               st.Complexes);
  }

  // One second: the clock moves on, `poll` runs (the poll of the main
  // cycle's pass), then the lines work for the rest of the second.
  void Second(const std::function<void()>& poll) {
    fixture.clock.Advance(1000);
    st.Times.NowTime = fixture.clock.Now();
    poll();
    lines.Advance(std::chrono::seconds(1));
    st.Times.PrevTime = st.Times.NowTime;
  }
  void Seconds(int n, const std::function<void()>& poll) {
    for (int i = 0; i < n; ++i) Second(poll);
  }

  // The journal records of the day, without their times.
  QStringList Journal() const {
    QStringList out;
    const QString path = st.Folders.FsPath(ostrel::JournalPathFor(st.Settings.ArchiveRoot, st.Times.NowTime.date()));
    for (const QString& r : ostrel::ReadJournal(path)) out << r.mid(9).chopped(1);
    return out;
  }
  // Lines of a day file in the day folder.
  QStringList DayFile(const QString& name) const {
    QFile f(st.Folders.FsPath(ostrel::DayFolder(st.Settings.ArchiveRoot, st.Times.NowTime.date()) + name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = zv::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  // The requests the simulator recognised for `meter`.
  int RequestsOf(const QString& meter) const { return static_cast<int>(simulator->RequestCount(meter)); }

  testing_support::StationFixture fixture;
  ostrel::Station& st = *fixture.station;
  zv::ManualSteadyClock& steady = steadyClock_;
  std::unique_ptr<sim::Simulator> simulator;
  zv::PumpGroup lines{steady};
};

}  // namespace meteo_test
