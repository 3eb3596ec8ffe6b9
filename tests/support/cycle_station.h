#pragma once
// A started demo workstation on a manual clock whose main cycle a test (or a
// benchmark) drives tick by tick: the station fixture with the demo
// station's files, start-up through Main, then Tick() and RunSeconds() in
// place of the 20-ms timer. It builds no window: what the workstation shows
// is on its observer screen (Station::Screen). A test of the window on a
// running workstation takes WindowCycleStation (window_cycle_station.h).
#include <QFile>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "platform/codepage.h"
#include "station/app/main_cycle.h"
#include "station/app/startup.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_journal.h"
#include "tests/support/gunzip.h"
#include "tests/support/simulated_meters.h"
#include "tests/support/station_fixture.h"

namespace testing_support {

class CycleStation : public StationFixture {
 public:
  // With `Meters::Simulated` the demo's meters are played in-process by the
  // simulator; with `Meters::None` the station has none (the test puts its
  // values in itself).
  enum class Meters { Simulated, None };
  explicit CycleStation(const QDateTime& start, Storage storage = Memory, Meters meters = Meters::Simulated)
      : StationFixture(start, Demo, storage), simulated_(meters == Meters::Simulated) {
    if (!simulated_) ok = RemoveDemoMeters(dir.path()) && ok;
  }
  CycleStation(const QDateTime& start, Meters meters) : CycleStation(start, Memory, meters) {}
  virtual ~CycleStation() = default;

  // Start-up; the test ticks the cycle. The night lights question of a start
  // at night is answered by `answerLights` as the observer would: the first
  // item of the list (the dialog's default button), unless the test says
  // otherwise (none: the question closed without a choice).
  bool Start() {
    if (simulated_ && !meters.Attach(*station, dir.path(), clock.Now())) {
      std::fprintf(stderr, "simulated meters: %s\n", meters.error.toLocal8Bit().constData());
      ok = false;
    }
    station->Services.SetMainWindowActive([] { return true; });
    BeforeMain();
    const ostrel::StartResult r = ostrel::Main(*station);
    AfterMain();
    meters.Started(*station);
    return ok && r.Running;
  }

  // A restart of the program `secondsAway` seconds later: the workstation
  // exits as at a system stop, and a new station starts on the same folder
  // (the demo's meters, when played, go on serving it).
  bool Restart(int secondsAway) {
    if (!ostrel::ExitWorkstation(*station, ostrel::ExitRequest::System)) return false;
    BeforeNewStation();
    NewStation();
    meters.Detach();
    clock.AdvanceSeconds(secondsAway);
    return Start();
  }

  // One tick of the main cycle (the window's Timer1).
  void Tick() { ostrel::MainCycleTick(*station); }

  // `seconds` seconds of the clock, `ticksPerSecond` ticks in each (the
  // first at the start of the second); `beforeTick` runs before each tick.
  void RunSeconds(int seconds, int ticksPerSecond = 1, const std::function<void()>& beforeTick = {}) {
    const qint64 step = 1000 / ticksPerSecond;
    for (int s = 0; s < seconds; ++s) {
      const QDateTime next = clock.Now().addSecs(1);
      const QDateTime whole = next.addMSecs(-next.time().msec());
      meters.Advance(clock.Now().msecsTo(whole));
      clock.SetTo(whole);
      for (int t = 0; t < ticksPerSecond; ++t) {
        if (beforeTick) beforeTick();
        Tick();
        if (t + 1 < ticksPerSecond) {
          clock.Advance(step);
          meters.Advance(step);
        }
      }
    }
  }
  // Runs until the clock shows `time` (a pass of that second included).
  void RunUntil(const QDateTime& time, const std::function<void()>& beforeTick = {}) {
    const QDateTime now = clock.Now();
    RunSeconds(static_cast<int>(now.addMSecs(-now.time().msec()).secsTo(time)), 1, beforeTick);
  }

  // File-system paths of the archive.
  QString DayFolder(const QDateTime& day) const {
    return station->Folders.FsPath(ostrel::DayFolder(station->Settings.ArchiveRoot, day.date())).chopped(1);
  }
  QStringList Journal(const QDateTime& day) const {
    return ostrel::ReadJournal(
        station->Folders.FsPath(ostrel::JournalPathFor(station->Settings.ArchiveRoot, day.date())));
  }
  QStringList Trace(const QDateTime& day) const {
    station->Trace.Flush();  // the lines of the last second
    // A finished day's trace is compressed once the next day's is opened.
    station->Trace.WaitForCompression();
    QFile f(DayFolder(day) + QStringLiteral("/test.csv"));
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) {
      bytes = f.readAll();
    } else {
      const QString gz = DayFolder(day) + QStringLiteral("/test.csv.gz");
      if (!QFile::exists(gz)) return {};
      bytes = Gunzip(gz);
    }
    QStringList lines = zv::FromCp1251(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  QString DriveC(const char* name) const { return dir.filePath(QStringLiteral("drive_c/") + QLatin1String(name)); }

  SimulatedMeters meters;  // the demo's meters, in-process on the same time
  std::function<std::optional<int>()> answerLights = [] { return std::optional<int>(0); };

 protected:
  // What a window of the workstation adds around start-up.
  virtual void BeforeMain() {}
  virtual void AfterMain() {
    if (station->Screen.LightsQuestion && answerLights) ostrel::AnswerLightsQuestion(*station, answerLights());
  }
  virtual void BeforeNewStation() {}

 private:
  bool simulated_ = true;
};

}  // namespace testing_support
