// Kestan on a fast simulated clock, as the demo runs it (KESTAN_CLOCK at the
// observer's speed): its clock tick at the interval the program gives its
// timer, a little early or late as a desktop's timer is, and the observer's
// frames every 15 s of the observer's clock on the in-memory line. The
// clock's real time is the test's, so no test waits.
//
// Mended: at x10 Kestan's clock, read once per 980 ms and moving at most a
// second per reading, ran at about real speed; each frame set it forward and
// the record went into the slot of that lagging clock, so after a while only
// every other quarter-minute held a record, some labelled with the slot
// before, and the journal's clock ran 16-28 s behind the observer's; at x4
// some frames went one slot early.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <vector>

#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/hour_archive.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "platform/numtext.h"
#include "tests/support/controller_fixture.h"

namespace {

using kestan::ArchiveField;

class FastKestan {
 public:
  FastKestan(const QDateTime& start, double speed)
      : clock(start, speed, [this] { return real; }), folders(zv::FoldersIn(dir.path())), d(clock, folders) {
    QFile settings(QDir(dir.path()).filePath(QStringLiteral("Velk2_d.ini")));
    settings.open(QIODevice::WriteOnly);
    settings.write(zv::ToCp1251(QString::fromUtf8(testing_support::kDemoControllerSettings)));
    settings.close();
    d.Ports.Attach(u"COM2", line);
    d.Archive.SyncWrites = false;
    d.Commer.SetReceiver([this](const QByteArray& bytes) {
      for (const kestan::FrameEffects& e : kestan::OnComm(d, bytes)) {
        decoded += e.Decoded ? 1 : 0;
        if (e.ClockSetTo) clockSets.push_back(*e.ClockSetTo);
      }
    });
    EXPECT_TRUE(kestan::StartController(d, notices).Running);
    kestan::ActivateController(d);
  }

  // The observer's frame of `observed`, with a MET REPORT as the demo's
  // (4 s on the line), arrives whole.
  void Frame(const QDateTime& observed) {
    zv::ObserverDataBody body = testing_support::ControllerBody(zv::FormatTime(observed, u"DD.MM.YYYY hh:mm:ss"));
    body.MetReportBlock = testing_support::FullObserverDataBody().MetReportBlock;
    line->FarWrite(testing_support::LineFrame(body));
    d.Commer.ReadNow();
  }

  kestan::SecondsArchiveRecord Filed(const QDateTime& observed) const {
    QFile file(d.Folders.FsPath(kestan::HourArchivePathFor(d, observed)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return kestan::ArchiveRecordFromBytes(
        QByteArrayView(bytes).sliced(qsizetype{kestan::ArchiveSlotOf(observed)} * kestan::kArchiveRecordChars,
                                     kestan::kArchiveRecordChars));
  }

  qint64 real = 0;
  QTemporaryDir dir;
  zv::SimulatedClock clock;
  zv::ProgramFolders folders;
  std::shared_ptr<zv::MemoryLine> line = zv::MemoryLine::Create();
  kestan::ControllerDisplay d;
  testing_support::RecordingNotices notices;
  int decoded = 0;
  std::vector<QDateTime> clockSets;
};

struct FastRun {
  int frames = 0;
  std::vector<QDateTime> ticks;  // the seconds the tick saw, from the first frame on
};

// The observer's frames from `start` on, every 15 s of its clock (sent in
// the main cycle's pass of that second, within 20 ms real), and Kestan's
// ticks at the program's interval with a desktop timer's few per cent early
// or late, for `minutes` of the clock.
FastRun RunAt(FastKestan& k, const QDateTime& start, double speed, int minutes) {
  FastRun run;
  const int interval = zv::ScaledTimerIntervalMs(k.clock, kestan::kTimer1IntervalMs);
  const std::array<int, 7> lateness = {5, -5, 3, -2, 4, -4, 1};  // per cent of the interval
  qint64 nextTick = interval;
  int tickIndex = 0;
  const int frames = minutes * 4;
  for (int frame = 0; frame < frames;) {
    const qint64 frameReal = static_cast<qint64>(frame * 15000 / speed) + 7;
    if (nextTick < frameReal) {
      k.real = nextTick;
      const kestan::TickEffects tick = kestan::OnTimer1(k.d);
      if (tick.NewSecond && frame > 0) run.ticks.push_back(k.d.TickTime);
      nextTick += interval + interval * lateness[static_cast<std::size_t>(tickIndex++) % lateness.size()] / 100;
    } else {
      k.real = frameReal;
      k.Frame(start.addSecs(qint64{frame} * 15));
      ++frame;
    }
  }
  run.frames = frames;
  return run;
}

TEST(KestanOnAFastClock, FilesEveryFrameInItsOwnSlotAndTicksEverySecond) {
  for (const double speed : {10.0, 4.0}) {
    // The README's foggy night, across an hour.
    const QDateTime start = zv::WallTime(2026, 12, 10, 2, 52, 0);
    FastKestan k(start, speed);
    const FastRun run = RunAt(k, start, speed, 20);
    EXPECT_EQ(k.decoded, run.frames) << speed;

    // Every frame in the slot of its own time, labelled with it.
    int missing = 0;
    for (int frame = 0; frame < run.frames; ++frame) {
      const QDateTime observed = start.addSecs(qint64{frame} * 15);
      const kestan::SecondsArchiveRecord r = k.Filed(observed);
      if (r.IsBlank() || r.Field(ArchiveField::SlotTime) != zv::FormatTime(observed, u"hh:mm:ss")) {
        ++missing;
        ADD_FAILURE() << "x" << speed << ": the frame of " << zv::FormatTime(observed, u"hh:mm:ss").toStdString()
                      << " is filed as \"" << r.Field(ArchiveField::SlotTime).toStdString() << "\"";
      }
    }
    EXPECT_EQ(missing, 0) << speed;

    // Kestan's clock keeps the observer's pace: the first frame sets it (its
    // transmission time on a line that takes none), no frame after it.
    ASSERT_EQ(k.clockSets.size(), 1U) << speed;
    EXPECT_GT(k.clockSets.front(), start.addSecs(3)) << speed;
    EXPECT_LT(k.clockSets.front(), start.addSecs(15)) << speed;
    // The tick saw every second after it, each once.
    ASSERT_FALSE(run.ticks.empty());
    for (std::size_t i = 1; i < run.ticks.size(); ++i) {
      if (run.ticks[i].toSecsSinceEpoch() - run.ticks[i - 1].toSecsSinceEpoch() != 1) {
        ADD_FAILURE() << "x" << speed << ": the tick went from " << zv::FormatTime(run.ticks[i - 1], u"hh:mm:ss").toStdString()
                      << " to " << zv::FormatTime(run.ticks[i], u"hh:mm:ss").toStdString();
        break;
      }
    }
    EXPECT_GE(run.ticks.back(), start.addSecs(qint64{run.frames - 1} * 15)) << speed;
  }
}

}  // namespace
