#pragma once
// What the decoder tests of the wind and MOR meters share: a station on a
// manual clock, the instrument simulator and the exchange engine on
// in-memory lines pumped on a manual steady clock, one meter record whose
// complex is made from a demo protocol file, the tick the poll would hand to
// the meter's decoder, and recording meter windows and status line.
#include <QColor>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/devices.h"
#include "platform/palette.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "station/instruments/base/meter_type.h"
#include "station/instruments/base/mor_windows.h"
#include "station/instruments/base/wind_windows.h"
#include "station/instruments/kom_file.h"
#include "support/station_fixture.h"

namespace testing_support {

inline QString ColourText(const QColor& c) { return c.name(); }

// The wind meter windows, recording what the decoders show: one line per
// call, "control text" or "control(index) text #rrggbb".
class RecordingWindWindows : public ostrel::WindMeterControlSink, public ostrel::WindMeterServiceSink {
 public:
  bool Option1Selected(int slot) const override { return slot == selectedSlot; }
  void SetLbSpeed(const QString& t) override { calls << "lbSpeed " + t; }
  void SetLbDir(const QString& t) override { calls << "lbDir " + t; }
  void SetLbKadr(const QString& t) override { calls << "lbKadr " + t; }
  void SetLabel2(const QString& t) override { calls << "Label2 " + t; }
  void SetLabel3(const QString& t) override { calls << "Label3 " + t; }
  void SetLabel4(const QString& t) override { calls << "Label4 " + t; }
  void SetLabel5Back(int i, const QColor& back) override {
    calls << QStringLiteral("Label5(%1).Back %2").arg(i).arg(ColourText(back));
  }
  void SetLabel6(int i, const QString& caption, const QColor& fore) override {
    calls << QStringLiteral("Label6(%1) %2 %3").arg(i).arg(caption, ColourText(fore));
  }
  void SetLabel7(int slot, const QString& caption, const QColor& fore) override {
    calls << QStringLiteral("Label7(%1) %2 %3").arg(slot).arg(caption, ColourText(fore));
  }
  void ShowLabel7(int slot) override { calls << QStringLiteral("Label7(%1).Visible").arg(slot); }
  void SetLDiv(int i, const QString& t) override { calls << QStringLiteral("lDiv(%1) %2").arg(i).arg(t); }
  void SetLDiv2(int i, const QString& t) override { calls << QStringLiteral("lDiv2(%1) %2").arg(i).arg(t); }
  void SetMarkPodogrevNC(int slot, const QString& c) override {
    calls << QStringLiteral("MarkPodogrevNC(%1) %2").arg(slot).arg(c);
  }
  void SetMarkPodogrev(int slot, const QString& c) override {
    calls << QStringLiteral("MarkPodogrev(%1) %2").arg(slot).arg(c);
  }
  // The calls whose line starts with `prefix`.
  QStringList With(const QString& prefix) const { return calls.filter(QRegularExpression("^" + QRegularExpression::escape(prefix))); }

  int selectedSlot = 1;
  QStringList calls;
};

// The MOR meter windows, recording the same way.
class RecordingMorWindows : public ostrel::MorMeterControlSink, public ostrel::MorMeterServiceSink {
 public:
  void SetLabel2(const QString& t) override { calls << "Label2 " + t; }
  void SetLabel3(const QString& t) override { calls << "Label3 " + t; }
  void SetLabel4(const QString& t) override { calls << "Label4 " + t; }
  void SetLDiv(int i, const QString& t) override { calls << QStringLiteral("lDiv(%1) %2").arg(i).arg(t); }
  void SetLind(int slot, const QString& caption, const QColor& fore) override {
    calls << QStringLiteral("lind(%1) %2 %3").arg(slot).arg(caption, ColourText(fore));
  }
  void SetLbVVsred(int slot, const QString& t) override { calls << QStringLiteral("lbVVsred(%1) %2").arg(slot).arg(t); }
  void SetLbVVfirst(int slot, const QString& t) override {
    calls << QStringLiteral("lbVVfirst(%1) %2").arg(slot).arg(t);
  }
  void SetLbVVsecond(int slot, const QString& t) override {
    calls << QStringLiteral("lbVVsecond(%1) %2").arg(slot).arg(t);
  }
  void SetIndicatorBack(ostrel::MorIndicator indicator, int slot, const QColor& back) override {
    static const char* const names[] = {"iStekla1",   "iStekla2",    "iContrPer1",  "iContrPer2", "iContrPr1",
                                        "iContrPr2",  "iPodogrPer1", "iPodogrPer2", "iPodogrPr1", "iPodogrPr2"};
    calls << QStringLiteral("%1(%2) %3").arg(QLatin1String(names[static_cast<int>(indicator)])).arg(slot).arg(
        ColourText(back));
  }
  void SetLbStat(int slot, const QString& t) override { calls << QStringLiteral("lbStat(%1) %2").arg(slot).arg(t); }
  void SetLbMode(int slot, const QString& t) override { calls << QStringLiteral("lbMode(%1) %2").arg(slot).arg(t); }
  void SetLbBB(int slot, const QString& t) override { calls << QStringLiteral("lbBB(%1) %2").arg(slot).arg(t); }
  void SetLbDB(int slot, const QString& t) override { calls << QStringLiteral("lbDB(%1) %2").arg(slot).arg(t); }
  void SetLindText(int slot, const QString& t) override { calls << QStringLiteral("lind(%1) %2").arg(slot).arg(t); }
  QStringList calls;
};

// Every status-line text, in order.
class RecordingStatusLine : public ostrel::StatusLine {
 public:
  void ShowStatusLine(const QColor& background, const QString& text) override {
    texts << text;
    colours.push_back(background);
  }
  QStringList texts;
  std::vector<QColor> colours;
};

// A meter on the simulator, its decoder ticked as the poll ticks it.
class MeterTickTest : public ::testing::Test {
 protected:
  // The simulator on `scenario` (protocol files relative to demo/izmerit),
  // the engine on its lines, and the record's complex from `komFile`.
  // With `pty` the simulator plays on pseudo-terminals and the engine runs
  // its worker threads, in real time, as in the program.
  void Start(const QString& scenario, const QString& komFile, bool pty = false) {
    ASSERT_TRUE(fixture.ok);
    pty_ = pty;
    const QString base = QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit");
    QString error;
    auto parsed = sim::ParseScenario(scenario, base, &error);
    ASSERT_TRUE(parsed) << error.toStdString();
    simulator = pty ? sim::Simulator::Create(*parsed, &error) : sim::Simulator::CreateInMemory(*parsed, clock, &error);
    ASSERT_TRUE(simulator) << error.toStdString();
    simulator->SetWallClock(zv::WallTime(2026, 12, 10, 9, 0, 0));
    zv::ComPortMap map;
    simulator->AttachTo(map);
    if (pty) {
      simulator->Start();
      devices = std::make_unique<zv::Devices>(map);
    } else {
      devices = std::make_unique<zv::Devices>(map, clock, zv::Devices::Drive::kPump);
      pumps.Add(*devices);
      pumps.Add(*simulator);
    }
    record.Complex = ostrel::LoadKomFile(base + "/" + komFile, *devices, fixture.dialogs, complexes);
    ASSERT_NE(record.Complex, 0) << fixture.dialogs.Texts().join(u'|').toStdString();
    station().Services.AttachStatusLine(&statusLine);
  }

  ostrel::Station& station() { return *fixture.station; }

  int32_t State() {
    int32_t c = -1, p = 0;
    return devices->_dvGetPerformedCommand(record.Complex, c, p);
  }
  // Queues a request and runs the lines until it has finished or failed.
  void Request(int command, int parameter = 0) {
    devices->_dvAddRequest(record.Complex, command, parameter);
    if (!pty_) {
      pumps.RunUntil([&] { return State() != zv::Devices::kUnderWay; }, std::chrono::seconds(30));
      return;
    }
    // Real lines answer in real time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (State() == zv::Devices::kUnderWay && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // One tick of the decoder, as the poll hands it.
  int16_t Tick(ostrel::DecodeAnswerFn decode) {
    ostrel::Station& s = station();
    ostrel::MeterTick tick{*devices,   record,   place,        slot,       s.Settings,  s.Clock.Now(),
                           s.Journal,  s.Services, s.RawLogs, s.MeterWindowSinks, s.MeterTypes, activeSlot,
                           &s.FreshnessCounters};
    return decode(tick, out);
  }
  // Measures once (command 0) and ticks the decoder.
  int16_t Measure(ostrel::DecodeAnswerFn decode) {
    Request(0);
    return Tick(decode);
  }

  // The journal records written since the start, without their times.
  QStringList Journal() {
    QStringList records;
    for (const QString& r : station().Journal.JournalLine().split(u'=', Qt::SkipEmptyParts)) records << r.mid(9);
    return records;
  }

  StationFixture fixture;
  zv::ManualSteadyClock clock;
  zv::PumpGroup pumps{clock};
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<zv::Devices> devices;
  ostrel::ComplexTable complexes;
  ostrel::MeterRecord record;
  int16_t place = 1;
  int16_t slot = 1;
  int16_t activeSlot = 1;
  ostrel::DecodeOutputs out;
  RecordingStatusLine statusLine;
  bool pty_ = false;
};

}  // namespace testing_support
