// The poll cycle against simulated meters on in-memory lines, second by
// second on manual clocks: the poll period, a request meeting one still
// under way, the link lost at the fourth bad answer counted since the last
// restore and restored at the next good one, the twin meters of a place,
// the lower MOR limit, service mode, and what the restore and fault
// procedures do to the main window and the service windows.
#include <gtest/gtest.h>

#include <QColor>

#include <tuple>

#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/instruments/base/cloud_windows.h"
#include "station/instruments/base/mor_windows.h"
#include "station/instruments/base/wind_windows.h"
#include "station/instruments/meter_configuration.h"
#include "station/instruments/meter_poll.h"
#include "tests/station/instruments/meter_fixture.h"
#include "tests/station/instruments/meter_tick_fixture.h"
#include "tests/support/recording_cloud_windows.h"

namespace {

using meter_testing::MeasureKom;
using meter_testing::MeterStation;
using meter_testing::Q;
using meter_testing::TestDecoder;
using ostrel::MeterGroup;
using ostrel::MorIndex;
using ostrel::WindIndex;

struct Sample {
  MeterGroup group;
  int16_t place, slot;
  float value1, value2;
  bool operator==(const Sample&) const = default;
};

// A station polled with the test decoder, the samples kept.
class PolledStation : public MeterStation {
 public:
  PolledStation() {
    TestDecoder::Calls.clear();
    seams.Decoders = &TestDecoder::Find;
    seams.OnSample = [this](MeterGroup g, int16_t place, int16_t slot, float v1, float v2) {
      samples.push_back({g, place, slot, v1, v2});
    };
  }
  // `n` seconds: a poll of the wind meters, then the second runs out.
  void WindSeconds(int n) {
    for (int i = 0; i < n; ++i) {
      ostrel::PollWindMeters(*station, seams);
      PassSecond();
    }
  }
  ostrel::PollSeams seams;
  std::vector<Sample> samples;
};

using meter_testing::kMdv2Imit;

TEST(MeterPoll, RequestsEveryPollPeriodAndAPendingOneIsDismissedFirst) {
  PolledStation w;
  w.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), MeasureKom(3));
  w.UseSimulator(QStringLiteral("[meter W]\nprotocol = IZMERIT/WIND1M.KOM\nanswer.0.0 = \"<5.5;180>\"\n"));
  w.WriteSettings(Q("[DATCHIK_WIND1]\nKolizmerit=1\nName_Param=Ветер 1\nIstochnik_dannih1=МАРК-60\n") + kMdv2Imit);
  ostrel::ReadWindMeters(*w.station);
  std::vector<size_t> requests;
  for (int tick = 1; tick <= 9; ++tick) {
    w.WindSeconds(1);
    requests.push_back(static_cast<size_t>(w.simulator->RequestCount()));
  }
  // The default period of 3: requests at ticks 3, 6, 9, each answered and
  // taken in at the next tick.
  EXPECT_EQ(requests, (std::vector<size_t>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
  const Sample good{MeterGroup::Wind, 1, 1, 5.5F, 180.0F};
  EXPECT_EQ(w.samples, (std::vector<Sample>{good, good}));

  // An answer time longer than the period: each new request finds the last
  // one under way and dismisses it first, so no request piles up.
  PolledStation slow;
  QString kom = MeasureKom(3);
  kom.replace(QStringLiteral("Pause1=300"), QStringLiteral("Pause1=60000"));
  slow.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), kom);
  slow.UseSimulator(QStringLiteral("[meter W]\nprotocol = IZMERIT/WIND1M.KOM\nmode = silent\n"));
  slow.WriteSettings(Q("[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=МАРК-60\n") + kMdv2Imit);
  ostrel::ReadWindMeters(*slow.station);
  slow.WindSeconds(12);
  EXPECT_TRUE(slow.samples.empty());
  zv::Devices& devices = *slow.station->Devices;
  const int32_t complex = slow.station->Meters.WindMeters[0].Complex;
  int queued = 0;
  int32_t c = 0, p = 0;
  while (devices._dvGetPerformedCommand(complex, c, p) != zv::Devices::kNothing && queued < 10) {
    devices._dvKillCurrentKadr(complex);
    ++queued;
  }
  EXPECT_EQ(queued, 1);
}

TEST(MeterPoll, TheLinkIsLostAtTheFourthBadAnswerSinceItsLastRestore) {
  PolledStation w;
  w.WriteFile(QStringLiteral("IZMERIT/WIND1M.KOM"), MeasureKom(3));
  w.WriteFile(QStringLiteral("IZMERIT/WIND1R.KOM"), MeasureKom(4));
  w.UseSimulator(QStringLiteral("[meter W]\nprotocol = IZMERIT/WIND1M.KOM\nanswer.0.0 = \"<4;90>\"\n"
                                "[meter R]\nprotocol = IZMERIT/WIND1R.KOM\nanswer.0.0 = \"<6;95>\"\n"));
  w.WriteSettings(Q("[DATCHIK_WIND1]\nKolizmerit=2\nPeriod_Oprosa=2\nName_Param=Ветер 1\n"
                    "Istochnik_dannih1=МАРК-60\nIstochnik_dannih2=МАРК-60\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ostrel::ReadWindMeters(st);
  st.Labels.L_Fsr2m(1).Caption = QStringLiteral("090");
  const ostrel::MeterRecord& main = st.Meters.WindMeters[WindIndex(1, 1)];
  const auto mainSamples = [&w] {
    std::vector<float> v;
    for (const Sample& s : w.samples)
      if (s.slot == 1) v.push_back(s.value1);
    return v;
  };
  // Each request's answer is taken in at the tick after it: a request every
  // other second, so one answer per two seconds.
  w.simulator->SetMode(QStringLiteral("W"), sim::Mode::kSilent);
  w.WindSeconds(2 * 3 + 1);  // three bad answers in the morning
  EXPECT_EQ(main.ErrorCounter, 3);
  EXPECT_TRUE(main.LinkOk);
  w.simulator->SetMode(QStringLiteral("W"), sim::Mode::kNormal);
  w.clock.Advance(6 * 3600 * 1000);  // the afternoon
  st.Times.NowTime = w.clock.Now();
  w.WindSeconds(2 * 5);  // good answers do not clear the count
  EXPECT_EQ(main.ErrorCounter, 3);
  EXPECT_EQ(mainSamples(), (std::vector<float>{-1000, -1000, -1000, 4, 4, 4, 4, 4}));
  EXPECT_TRUE(w.Journal().isEmpty());
  w.samples.clear();
  w.simulator->SetMode(QStringLiteral("W"), sim::Mode::kSilent);
  w.WindSeconds(2);  // one bad answer in the afternoon: the fourth
  EXPECT_FALSE(main.LinkOk);
  EXPECT_EQ(main.ErrorCounter, 4);
  const QString lostAt = zv::FormatTime(st.Times.NowTime.addSecs(-1), u"hh:nn:ss");
  EXPECT_EQ(st.Services.StatusText(), lostAt + Q("  Потеряна связь с измерителем Ветер 1 Основной."));
  EXPECT_EQ(st.Services.StatusColour(), 14);
  EXPECT_EQ(w.Journal(), QStringList{lostAt + Q("  Потеряна связь с измерителем: Ветер 1 Основной.=")});
  // The meter in use: one more no-data sample, the rose hidden, the labels
  // emptied; it stays the meter in use.
  EXPECT_EQ(mainSamples(), (std::vector<float>{-1000, -1000}));
  EXPECT_EQ(st.Screen.Roses.Winder1(1).Visible, false);
  EXPECT_TRUE(st.Labels.L_Fsr2m(1).Caption.isEmpty());
  EXPECT_EQ(st.Meters.ActiveWindMeter[0], 1);
  EXPECT_TRUE(st.Meters.WindMeters[WindIndex(1, 2)].LinkOk);  // the reserve is polled and answers

  // Further bad answers tell nothing more; the next good one restores.
  w.WindSeconds(4);
  EXPECT_EQ(w.Journal().size(), 1);
  w.simulator->SetMode(QStringLiteral("W"), sim::Mode::kNormal);
  w.WindSeconds(2);
  const QString restoredAt = zv::FormatTime(st.Times.NowTime.addSecs(-1), u"hh:nn:ss");
  EXPECT_TRUE(main.LinkOk);
  EXPECT_EQ(main.ErrorCounter, 0);
  EXPECT_EQ(st.Services.StatusText(), restoredAt + Q("  Восстановлена связь с измерителем Ветер 1 Основной."));
  EXPECT_EQ(st.Services.StatusColour(), 10);
  EXPECT_EQ(w.Journal().last(), restoredAt + Q("  Восстановлена связь с измерителем: Ветер 1 Основной.="));
  EXPECT_TRUE(st.Screen.Roses.Winder1(1).Visible);
  EXPECT_EQ(mainSamples().back(), 4.0F);
}

TEST(MeterPoll, ALostReserveMeterNotInUseKeepsTheRoseAndGivesOneNoDataSample) {
  PolledStation w;
  w.WriteFile(QStringLiteral("IZMERIT/WIND2M.KOM"), MeasureKom(3));
  w.WriteFile(QStringLiteral("IZMERIT/WIND2R.KOM"), MeasureKom(4));
  w.UseSimulator(QStringLiteral("[meter M]\nprotocol = IZMERIT/WIND2M.KOM\nanswer.0.0 = \"<4;90>\"\n"
                                "[meter R]\nprotocol = IZMERIT/WIND2R.KOM\nmode = silent\n"));
  w.WriteSettings(Q("[DATCHIK_WIND2]\nKolizmerit=2\nPeriod_Oprosa=2\nName_Param=Ветер 2\n"
                    "Istochnik_dannih1=МАРК-60\nIstochnik_dannih2=МАРК-60\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ostrel::ReadWindMeters(st);
  w.WindSeconds(2 * 4 + 1);
  EXPECT_FALSE(st.Meters.WindMeters[WindIndex(2, 2)].LinkOk);
  EXPECT_TRUE(st.Screen.Roses.Winder1(2).Visible);
  int reserveNoData = 0;
  for (const Sample& s : w.samples) reserveNoData += s.slot == 2 ? 1 : 0;
  EXPECT_EQ(reserveNoData, 4);  // one per bad answer, none extra
}

TEST(MeterPoll, TwinMetersOfAPlacePollOnlyTheOneInUse) {
  struct Case {
    const char* reserveType;
    int16_t active;
    std::vector<int> polledSlots;
  };
  for (const Case& c : {Case{"ДВО", 2, {2}}, Case{"ДВО", 1, {1}}, Case{"ЛВВХ", 2, {1, 2}}}) {
    PolledStation w;
    w.UseEngine();
    w.WriteFile(QStringLiteral("IZMERIT/NGO1M.KOM"), MeasureKom(3));
    w.WriteFile(QStringLiteral("IZMERIT/NGO1R.KOM"), MeasureKom(4));
    w.WriteSettings(Q("[DATCHIK_NGO1]\nKolizmerit=2\nPeriod_Oprosa1=10\nPeriod_Oprosa2=10\n"
                      "Istochnik_dannih1=ДВО\nIstochnik_dannih2=") +
                    Q(c.reserveType) + QStringLiteral("\n"));
    ostrel::Station& st = *w.station;
    ostrel::ReadCloudMeters(st);
    st.Meters.ActiveCloudMeter[1] = c.active;
    ostrel::PollCloudMeters(st, w.seams);
    std::vector<int> polled;
    for (const ostrel::MeterRecord* r : TestDecoder::Calls) {
      polled.push_back(r == &st.Meters.CloudMeters[MorIndex(1, 1)] ? 1 : 2);
    }
    EXPECT_EQ(polled, c.polledSlots) << c.reserveType << " " << c.active;
  }
}

TEST(MeterPoll, TheLowerMorLimitIsTheLargestOfTheMetersInUse) {
  PolledStation w;
  w.UseEngine();
  w.WriteFile(QStringLiteral("IZMERIT/MDV0M.KOM"), MeasureKom(3));
  w.WriteFile(QStringLiteral("IZMERIT/MDV1M.KOM"), MeasureKom(4));
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=1\nMinVal1=300\nIstochnik_dannih1=ВВ-1\n"
                    "[DATCHIK_MDV1]\nKolizmerit=1\nMinVal1=500\nIstochnik_dannih1=ВВ-1\n"
                    "[DATCHIK_MDV2]\nKolizmerit=1\nMinVal1=900\nIstochnik_dannih1=Imit\n"));
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  st.Meters.ActiveMorMeter[1] = 0;  // point 1: no meter in use
  ostrel::PollMorMeters(st, w.seams);
  // The imitator of point 2 is no meter in use either.
  EXPECT_EQ(st.Settings.MinMor, 300.0F);
  ASSERT_EQ(TestDecoder::Calls.size(), 1u);
  EXPECT_EQ(TestDecoder::Calls[0], &st.Meters.MorMeters[MorIndex(0, 1)]);
  st.Meters.ActiveMorMeter[0] = 0;
  ostrel::PollMorMeters(st, w.seams);
  EXPECT_EQ(st.Settings.MinMor, 0.0F);
}

TEST(MeterPoll, InServiceModeGoodAnswersRestoreTheLinkButGiveNoData) {
  PolledStation w;
  w.WriteFile(QStringLiteral("IZMERIT/MDV0M.KOM"), MeasureKom(3));
  w.UseSimulator(QStringLiteral("[meter V]\nprotocol = IZMERIT/MDV0M.KOM\nanswer.0.0 = \"<1500;1>\"\n"));
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=1\nPeriod_Oprosa=1\nName_Param=МДВ\nIstochnik_dannih1=ВВ-1\n") +
                  kMdv2Imit);
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(ostrel::ReadMorMeters(st));
  ostrel::MeterRecord& rec = st.Meters.MorMeters[MorIndex(0, 1)];
  rec.LinkOk = false;
  rec.ServiceMode = true;
  for (int i = 0; i < 3; ++i) {
    ostrel::PollMorMeters(st, w.seams);
    w.PassSecond();
  }
  EXPECT_TRUE(rec.LinkOk);
  const Sample noData{MeterGroup::Mor, 0, 1, -1000, -1000};
  EXPECT_EQ(w.samples, (std::vector<Sample>{noData, noData}));
  rec.ServiceMode = false;
  ostrel::PollMorMeters(st, w.seams);
  EXPECT_EQ(w.samples.back(), (Sample{MeterGroup::Mor, 0, 1, 1500, 1}));
}

// The service windows as a test sees them.
using testing_support::ColourText;
using testing_support::RecordingMorWindows;
using testing_support::RecordingWindWindows;


TEST(MeterPoll, RestoreAndFaultProceduresOnTheMainWindowAndTheServiceWindows) {
  MeterStation w;
  ostrel::Station& st = *w.station;
  st.Meters.ActiveWindMeter = {1, 2};
  st.Meters.ActiveMorMeter = {1, 1, 0};
  st.Meters.MorMeters[MorIndex(1, 2)].MeterType = ostrel::kPelengOrPromin;
  st.MeterTypes.Peleng[MorIndex(1, 2)].SilenceCount = 7;
  for (int p = 0; p <= 2; ++p) {
    st.Labels.L_MDV(p).Caption = st.Labels.L_RVR(p).Caption = st.Labels.L_NGO(p).Caption = QStringLiteral("x");
  }
  RecordingWindWindows wind;
  RecordingMorWindows mor;
  testing_support::RecordingCloudService cloud;
  st.MeterWindowSinks.WindService = &wind;
  st.MeterWindowSinks.MorService = &mor;
  st.MeterWindowSinks.CloudService = &cloud;
  st.MeterWindowSinks.MeterDialogIndex = 1;  // the windows serve course 1 and point 1
  const QColor red = zv::PaletteColour(4);
  const QString faulty = Q("Измеритель неисправен");

  ostrel::MarkWindMeterFaulty(st, 1, 2);  // course 1's reserve, not in use: the rose stays
  EXPECT_TRUE(st.Screen.Roses.Winder1(1).Visible);
  ostrel::MarkWindMeterFaulty(st, 2, 2);  // course 2's meter in use, in a window of course 1
  EXPECT_FALSE(st.Screen.Roses.Winder1(2).Visible);
  ostrel::MarkMorMeterFaulty(st, 0, 1);  // in use at point 0: captions emptied
  EXPECT_TRUE(st.Labels.L_MDV(0).Caption.isEmpty());
  EXPECT_TRUE(st.Labels.L_RVR(0).Caption.isEmpty());
  st.RunwayEnd.ManualMorMode = true;  // a manual MOR keeps its captions
  ostrel::MarkMorMeterFaulty(st, 1, 1);
  EXPECT_EQ(st.Labels.L_MDV(1).Caption, QStringLiteral("x"));
  ostrel::MarkCloudMeterFaulty(st, 1, 2);  // whichever slot: the caption is emptied
  EXPECT_TRUE(st.Labels.L_NGO(1).Caption.isEmpty());
  EXPECT_EQ(st.Labels.L_NGO(0).Caption, QStringLiteral("x"));
  // Only the meters of the place the window serves are shown in it.
  const QString shown = QStringLiteral(" ") + faulty + QStringLiteral(" ") + ColourText(red);
  EXPECT_EQ(wind.calls, QStringList{QStringLiteral("Label7(2)") + shown});
  EXPECT_EQ(mor.calls, QStringList{QStringLiteral("lind(1)") + shown});
  EXPECT_EQ(cloud.Calls, QStringList{QStringLiteral("lind2=") + red.name() + QStringLiteral(" ") + faulty});

  // A restore shows the rose again and ends a manual wind of the end in use.
  st.RunwayEnd.CourseIndex = 1;
  st.RunwayEnd.ManualWindInput = true;
  st.RunwayEnd.ManualWindTexts.fill(QStringLiteral("5"));
  st.Labels.L_Fsr2m(2).Opaque = true;
  st.Labels.L_VMax2m(2).Caption = QStringLiteral("12");
  ostrel::MarkWindMeterRestored(st, 2, 2);
  EXPECT_TRUE(st.Screen.Roses.Winder1(2).Visible);
  EXPECT_FALSE(st.RunwayEnd.ManualWindInput);
  EXPECT_EQ(st.RunwayEnd.ManualWindTexts[4], QStringLiteral("-1000"));
  EXPECT_FALSE(st.Labels.L_Fsr2m(2).Opaque);
  EXPECT_EQ(st.Labels.L_Fsr2m(2).Fore, zv::PaletteColour(11));
  EXPECT_TRUE(st.Labels.L_VMax2m(2).Caption.isEmpty());
  EXPECT_TRUE(st.Meters.WindMeters[WindIndex(2, 2)].LinkOk);
  ostrel::MarkMorMeterRestored(st, 1, 2);
  EXPECT_EQ(st.MeterTypes.Peleng[MorIndex(1, 2)].SilenceCount, 0);
  EXPECT_TRUE(ostrel::IsActiveMorMeterOk(st.Meters, 1) == st.Meters.MorMeters[MorIndex(1, 1)].LinkOk);
  EXPECT_FALSE(ostrel::IsActiveMorMeterOk(st.Meters, 2));  // no meter in use
  EXPECT_TRUE(ostrel::IsActiveWindMeterOk(st.Meters, 2));
  EXPECT_FALSE(ostrel::IsActiveCloudMeterOk(st.Meters, 0));
}

}  // namespace
