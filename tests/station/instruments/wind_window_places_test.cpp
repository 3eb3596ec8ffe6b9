// A wind decoder writes only into the windows of its own runway end: with the
// meter windows open for the other end its answers show nowhere. The service
// window's heater buttons reach the meter in the order they queue.
#include <gtest/gtest.h>

#include "station/instruments/m63/m63.h"
#include "station/instruments/mark60/mark60.h"
#include "station/instruments/wind_dialogs.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

using testing_support::MeterTickTest;

// Records every wind window call in one list so a test can see whether a decoder's answer reached
// the windows of its own runway end or of the other one.
class WindWindowPlaces : public MeterTickTest {
 protected:
  // For a meter at runway end `end` (1 or 2) this polls twice: first with the open meter dialog
  // set to the other end, where 3 - end gives 2 for end 1 and 1 for end 2, and then with it set to
  // its own end. Both polls must be good, so an empty call list after the first comes from the
  // place rule and not from a failed answer.
  void ExpectOnlyItsEnd(ostrel::DecodeAnswerFn decode, int16_t end) {
    // Control and service sinks point at the one recorder, so a call through either shows in
    // `windows.calls`.
    station().MeterWindowSinks.WindControl = &windows;
    station().MeterWindowSinks.WindService = &windows;
    place = end;
    station().MeterWindowSinks.MeterDialogIndex = static_cast<int16_t>(3 - end);
    EXPECT_EQ(Measure(decode), ostrel::kPollGood);
    // On failure the joined call list shows which window was written from the wrong end.
    EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(u'|').toStdString();
    station().MeterWindowSinks.MeterDialogIndex = end;
    EXPECT_EQ(Measure(decode), ostrel::kPollGood);
    // The second poll must reach both the lDiv and the Label7 window of its own end.
    EXPECT_FALSE(windows.With(QStringLiteral("lDiv(1)")).isEmpty());
    EXPECT_FALSE(windows.With(QStringLiteral("Label7(1)")).isEmpty());
  }
  // Shared by both polls; the first must leave it empty, so the second check sees only the second
  // poll's calls.
  testing_support::RecordingWindWindows windows;
};

TEST_F(WindWindowPlaces, Mark60) {
  Start(QStringLiteral("[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\nspeed = 5.2\ndirection = 123\n"),
        QStringLiteral("WIND1M.KOM"));
  ExpectOnlyItsEnd(ostrel::DecodeMark60Answer, 1);
}

TEST_F(WindWindowPlaces, M63) {
  Start(QStringLiteral("[meter W]\nprotocol = WIND2M.KOM\ntype = m63\nspeed = 5.2\nspeed.scale = 10\ndirection = "
                       "250\nbit = 2\n"),
        QStringLiteral("WIND2M.KOM"));
  record.CoefB1 = 0.1F;
  record.StatusMask = 2;
  // With the masked status preset, the first M63 poll here is expected to decode the wind, where
  // the simulated M63 test without it gets 0 first.
  record.LastStatus = 2;
  ExpectOnlyItsEnd(ostrel::DecodeM63Answer, 2);
}

TEST_F(WindWindowPlaces, SwitchingTheLowFrequencyHeaterOffRunsCommandFiveThenThree) {
  Start(QStringLiteral("[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\n"), QStringLiteral("WIND1M.KOM"));
  ostrel::Station& st = station();
  // After the move `devices` is empty; the heater button queues on `st.Devices`, which is the
  // engine on the simulator's line that the pumps drive.
  st.Devices = std::move(devices);  // the station's engine is the one on the simulator's line
  ostrel::MeterRecord& meter = st.Meters.WindMeters[0];
  meter.Complex = record.Complex;
  meter.MeterName = QStringLiteral("Ветер 1 Основной.");
  ostrel::PressHeaterButton(st, 1, 1, ostrel::WindHeater::LowFrequency, QStringLiteral("Выкл. НЧ подогрев"));
  QList<int32_t> performed;
  // At most three rounds, each waiting up to 10 s of pumped time for the current command; kNothing
  // ends the loop early, so a third queued command would show as an extra entry.
  for (int i = 0; i < 3; ++i) {
    int32_t command = -1, parameter = -1;
    const auto state = [&] { return st.Devices->_dvGetPerformedCommand(meter.Complex, command, parameter); };
    pumps.RunUntil([&] { return state() != zv::Devices::kUnderWay; }, std::chrono::seconds(10));
    if (state() == zv::Devices::kNothing) break;
    EXPECT_EQ(parameter, 0);
    performed << command;
    // Killed so that the next round reads the following queued command.
    st.Devices->_dvKillCurrentKadr(meter.Complex);
  }
  EXPECT_EQ(performed, (QList<int32_t>{5, 3}));
  EXPECT_EQ(Journal(), QStringList{QStringLiteral("Оператор выключил НЧ подогрев на основном измерителе Ветер 1 Основной.")});
}

}  // namespace
