#pragma once
// A started demo workstation on a manual clock whose main cycle a test (or a
// benchmark) drives tick by tick: the demo station's files in a temporary
// program folder, start-up through Main, then Tick() and RunSeconds() in
// place of the 20-ms timer. Needs a QApplication (widgets offscreen).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/app/startup.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/recording_sound.h"

// Texts in test messages as UTF-8.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace testing_support {

class CycleStation {
 public:
  explicit CycleStation(const QDateTime& start) : clock(start) {
    ok = dir.isValid() && zv::EnterProgramHome(dir.path());
    const QDir demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo"));
    QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString from = it.next();
      const QString to = dir.filePath(demo.relativeFilePath(from));
      QDir().mkpath(QFileInfo(to).path());
      QFile::copy(from, to);
    }
  }
  ~CycleStation() {
    form.reset();
    station.reset();
    QDir::setCurrent(QDir::tempPath());
  }

  // Start-up; the cycle's timer is stopped again: the test ticks it.
  bool Start() {
    station = std::make_unique<ostrel::Station>(clock, dialogs, player, beeper, dir.path());
    form = std::make_unique<ostrel::Form1>(*station);
    station->Services.SetMainWindowActive([] { return true; });
    const ostrel::StartResult r = ostrel::Main(*station, *form);
    form->Timer1->stop();
    form->Timer3->stop();
    return ok && r.Running;
  }

  // One tick of Form1.Timer1.
  void Tick() { form->Timer1_Timer(); }

  // `seconds` seconds of the clock, `ticksPerSecond` ticks in each (the
  // first at the start of the second); `beforeTick` runs before each tick.
  void RunSeconds(int seconds, int ticksPerSecond = 1, const std::function<void()>& beforeTick = {}) {
    const qint64 step = 1000 / ticksPerSecond;
    for (int s = 0; s < seconds; ++s) {
      const QDateTime next = clock.Now().addSecs(1);
      clock.SetTo(next.addMSecs(-next.time().msec()));
      for (int t = 0; t < ticksPerSecond; ++t) {
        if (beforeTick) beforeTick();
        Tick();
        if (t + 1 < ticksPerSecond) clock.Advance(step);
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
    return dir.filePath(QStringLiteral("BASE/") + zv::FormatTime(day, u"YYYY_MM/DD_MM"));
  }
  QStringList Journal(const QDateTime& day) const {
    return ostrel::ReadJournal(DayFolder(day) + QStringLiteral("/GUR") + zv::FormatTime(day, u"DD_MM") +
                               QStringLiteral(".GUR"));
  }
  QStringList Trace(const QDateTime& day) const {
    QFile f(DayFolder(day) + QStringLiteral("/test.csv"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = zv::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  QString DriveC(const char* name) const { return dir.filePath(QStringLiteral("drive_c/") + QLatin1String(name)); }

  QTemporaryDir dir;
  zv::ManualClock clock;
  RecordingDialogs dialogs;
  RecordingPlayer player;
  RecordingBeeper beeper;
  std::unique_ptr<ostrel::Station> station;
  std::unique_ptr<ostrel::Form1> form;
  bool ok = false;
};

}  // namespace testing_support
