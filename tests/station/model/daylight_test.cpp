// The time of day, the runway lights and the RVR refreshes they run, on a
// plain station: which refresh rule runs, which captions, stored values and
// journal lines follow, and which choices are refused. The RVR computation
// is a stand-in whose answer the test gives.
#include <gtest/gtest.h>

#include <vector>

#include "common/value_codes.h"
#include "platform/tod.h"
#include "station/model/lights_stage.h"
#include "station/model/rvr_refresh.h"
#include "station/model/station.h"
#include "station/model/time_of_day.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::ManualRvrRule;
using ostrel::RvrCalls;
using ostrel::Station;

using testing_support::Q;

// A station whose journal lies in the program folder, and a stand-in RVR
// computation that records what it was asked.
class Daylight : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fx.ok);
    s().Journal.SetJournalPath(QStringLiteral("GUR.GUR"));
    rvr.RvrFromMor = [this](float mor) {
      asked.push_back(mor);
      return rvrAnswer;
    };
    rvr.StoreMorAndRvr = [this](int16_t point, int16_t slot, float mor) { stored.push_back({point, slot, mor}); };
    rvr.ShowRvr = [this](float mor) { shown.push_back(mor); };
  }
  Station& s() { return *fx.station; }
  QStringList Journal() const {
    QStringList out;
    for (const QString& r : ostrel::ReadJournal(fx.Path(QStringLiteral("GUR.GUR")))) out << r.mid(9).chopped(1);
    return out;
  }
  // Manual MOR `mor` at the end in use (end 1), with its caption.
  void ManualMor(int mor, const char* morCaption = "") {
    s().RunwayEnd.ManualMorMode = true;
    s().CurrentValues.ManualMor = static_cast<int16_t>(mor);
    s().RunwayEnd.MorSamples[1] = static_cast<float>(mor);
    s().Labels.L_MDV(1).Caption = Q(morCaption);
  }

  struct Store {
    int16_t point, slot;
    float mor;
    bool operator==(const Store&) const = default;
  };
  testing_support::StationFixture fx;
  RvrCalls rvr;
  float rvrAnswer = -1000;
  std::vector<float> asked;
  std::vector<Store> stored;
  std::vector<float> shown;
};

TEST_F(Daylight, SetTimeOfDayCaptionsJournalAndThresholds) {
  struct Case {
    int16_t code;
    const char* caption;  // nullptr: none
    const char* line;
    bool dayThresholds;
  };
  const Case cases[] = {
      {0, "Время суток определено автоматически: ДЕНЬ", "Автоматически установлено время суток - ДЕНЬ", true},
      {1, "Время суток определено автоматически: СУМЕРКИ", "Автоматически установлено время суток - СУМЕРКИ", false},
      {2, "Время суток определено автоматически: НОЧЬ", "Автоматически установлено время суток - НОЧЬ", false},
      {3, "Время суток определено автоматически: ЯРКИЙ ДЕНЬ", "Автоматически установлено время суток - ЯРКИЙ ДЕНЬ",
       true},
  };
  for (const Case& c : cases) {
    s().Daylight.TimeOfDay = -1;
    s().Daylight.DayThresholdsInUse = !c.dayThresholds;
    const ostrel::TimeOfDayChange change = ostrel::SetTimeOfDay(s(), c.code, rvr);
    EXPECT_TRUE(change.Changed);
    EXPECT_EQ(change.Caption.value_or(QString()), Q(c.caption)) << c.code;
    EXPECT_EQ(Journal().last(), Q(c.line));
    EXPECT_EQ(s().Daylight.DayThresholdsInUse, c.dayThresholds) << c.code;
    // The same again: nothing at all.
    const int lines = Journal().size();
    EXPECT_FALSE(ostrel::SetTimeOfDay(s(), c.code, rvr).Changed);
    EXPECT_EQ(Journal().size(), lines);
  }
  // A code outside the table is stored and changes nothing else.
  const int lines = Journal().size();
  const ostrel::TimeOfDayChange change = ostrel::SetTimeOfDay(s(), 7, rvr);
  EXPECT_TRUE(change.Changed);
  EXPECT_FALSE(change.Caption.has_value());
  EXPECT_EQ(s().Daylight.TimeOfDay, 7);
  EXPECT_EQ(Journal().size(), lines);
  EXPECT_TRUE(s().Daylight.DayThresholdsInUse);
}

// The two meter rules: the time of day stores MOR above 0 only (above the
// maximum as 6001); the lights store every MOR of an answering meter (above
// the maximum as -1004, 0 and codes included).
TEST_F(Daylight, MeterRefreshRulesOfTimeOfDayAndLights) {
  s().Meters.ActiveMorMeter = {1, 2, 0};
  s().RunwayEnd.MorSamples = {};
  s().RunwayEnd.MorSamples[0 + 3 * 1] = 7000;  // point 0, main meter: above MaxMor
  s().RunwayEnd.MorSamples[1 + 3 * 2] = 0;     // point 1, reserve meter: no data
  s().RunwayEnd.MorSamples[2 + 3 * 1] = 900;   // point 2 has no meter in use
  ostrel::RefreshMeterMorForTimeOfDay(s(), rvr);
  EXPECT_EQ(stored, (std::vector<Store>{{0, 1, 6001}}));

  stored.clear();
  s().RunwayEnd.MorSamples[1 + 3 * 2] = -1000;
  ostrel::RefreshMeterMorForLights(s(), rvr, {true, true, true});
  EXPECT_EQ(stored, (std::vector<Store>{{0, 1, -1004}, {1, 2, -1000}}));
  stored.clear();
  ostrel::RefreshMeterMorForLights(s(), rvr, {false, true, false});  // point 0's meter is silent
  EXPECT_EQ(stored, (std::vector<Store>{{1, 2, -1000}}));
}

// The manual RVR of the time of day for a manual MOR, the lights and the RVR
// the computation gives.
TEST_F(Daylight, ManualRvrOfTheTimeOfDay) {
  struct Case {
    int mor;
    int16_t lights;
    float rvr;
    const char* caption;
    int16_t manualRvr;
    const char* kept;  // ManualRvrText
  };
  const Case cases[] = {
      {1200, 1, 1234, "1200", 1200, "1200"},       // to 100 m
      {600, 1, 777, "750", 750, "750"},            // to 50 m
      {300, 1, 390, "375", 375, "375"},            // to 25 m
      {1499, 1, 2350, "2300", 2300, "2300"},       // no upper limit here
      {1200, 1, -1009, "BLW 200", -1009, "BLW 200"},  // kept whole
      {1200, 1, -1000, "", 0, ""},                 // no RVR: 0, no caption
      {1600, 1, 1700, "", 0, ""},                  // 1500 m and above: no RVR
      {30, 1, 120, "M100", 100, "M100"},           // below MinMorForRvr (50): "M" and the RVR of 50 m
      {30, 1, -1000, "M50", 50, "M50"},            // no RVR of 50 m: "M50"
      {30, 1, -1009, "BLW 200", -1009, "BLW 200"},
      {30, 0, 120, "", 0, ""},                     // lights off
      {0, 1, 120, "", 0, ""},                      // MOR 0
      {-1015, 1, 120, "////", -1015, "////"},      // "////" is no distance: never "M..."
  };
  for (const Case& c : cases) {
    ManualMor(c.mor, "1200");
    s().Daylight.LightsStage = c.lights;
    s().CurrentValues.ManualRvr = 1;
    s().Labels.L_RVR(1).Caption = QStringLiteral("old");
    rvrAnswer = c.rvr;
    ostrel::RefreshManualRvr(s(), rvr, ManualRvrRule::TimeOfDay);
    EXPECT_EQ(s().Labels.L_RVR(1).Caption, Q(c.caption)) << c.mor << " " << c.rvr;
    EXPECT_EQ(s().CurrentValues.ManualRvr, c.manualRvr) << c.mor << " " << c.rvr;
    EXPECT_EQ(s().RunwayEnd.ManualRvrText, Q(c.kept)) << c.mor;
  }
  // Below the RVR limit the RVR of the limit is asked; above it that of the manual MOR.
  asked.clear();
  ManualMor(30);
  s().Daylight.LightsStage = 1;
  ostrel::RefreshManualRvr(s(), rvr, ManualRvrRule::TimeOfDay);
  ManualMor(700, "700");
  ostrel::RefreshManualRvr(s(), rvr, ManualRvrRule::TimeOfDay);
  EXPECT_EQ(asked, (std::vector<float>{50, 700}));
  EXPECT_EQ(s().RunwayEnd.ManualMorText.ToString(), QStringLiteral("700  "));
  // With the lights off "////" keeps the caption it has.
  ManualMor(-1015);
  s().Daylight.LightsStage = 0;
  s().Labels.L_RVR(1).Caption = QStringLiteral("////");
  s().RunwayEnd.ManualRvrText.clear();
  ostrel::RefreshManualRvr(s(), rvr, ManualRvrRule::TimeOfDay);
  EXPECT_EQ(s().RunwayEnd.ManualRvrText, QStringLiteral("////"));
}

// The old method's manual switch stores -1000 from 1500 m on, and a negative
// RVR before it becomes 0.
TEST_F(Daylight, ManualRvrOfTheManualSwitch) {
  s().Daylight.LightsStage = 1;
  ManualMor(1600);
  ostrel::RefreshManualRvr(s(), rvr, ManualRvrRule::ManualSwitch);
  EXPECT_EQ(s().CurrentValues.ManualRvr, -1000);
  ManualMor(1200);
  rvrAnswer = -1000;
  ostrel::RefreshManualRvr(s(), rvr, ManualRvrRule::ManualSwitch);
  EXPECT_EQ(s().CurrentValues.ManualRvr, -1000);
  EXPECT_EQ(s().Labels.L_RVR(1).Caption, QString());
}

// The old method's lights rule for a manual MOR.
TEST_F(Daylight, ManualRvrOfTheOldLights) {
  struct Case {
    int mor;
    int16_t lights;
    const char* before;
    const char* caption;
    const char* kept;
  };
  const Case cases[] = {
      {0, 1, "M50", "M50", "M50"},          // MOR 0: the caption only kept again
      {-1015, 1, "", "////", "////"},       // "////" with the lights on
      {-1015, 0, "abc", "abc", "abc"},      // and with them off
      {1500, 1, "1400", "", ""},            // 1500 m and above: no RVR
      {1200, 1, "", "1200", "1200"},        // the RVR of the manual MOR
  };
  rvrAnswer = 1234;
  for (const Case& c : cases) {
    ManualMor(c.mor);
    s().Daylight.LightsStage = c.lights;
    s().Labels.L_RVR(1).Caption = Q(c.before);
    s().RunwayEnd.ManualRvrText = QStringLiteral("x");
    ostrel::RefreshManualRvrForOldLights(s(), rvr);
    EXPECT_EQ(s().Labels.L_RVR(1).Caption, Q(c.caption)) << c.mor;
    EXPECT_EQ(s().RunwayEnd.ManualRvrText, Q(c.kept)) << c.mor;
  }
}

TEST_F(Daylight, ManualSwitchRecomputesEveryTimeAndJournals) {
  s().Meters.ActiveMorMeter = {1, 0, 0};
  s().RunwayEnd.MorSamples[3] = 800;
  for (int16_t i : {0, 0, 2}) ostrel::SetTimeOfDayByHand(s(), i, true, rvr);
  EXPECT_EQ(stored.size(), 3U);  // no test against the time of day in force
  EXPECT_FALSE(s().Daylight.DayThresholdsInUse);
  ostrel::SetTimeOfDayByHand(s(), 3, false, rvr);  // bright day: no line
  EXPECT_TRUE(s().Daylight.DayThresholdsInUse);
  EXPECT_EQ(s().Daylight.TimeOfDay, 3);
  EXPECT_EQ(Journal(), (QStringList{Q("Установлено время суток - ДЕНЬ"), Q("Установлено время суток - ДЕНЬ"),
                                    Q("Установлено время суток - НОЧЬ")}));
  // The new method's switch has no manual RVR refresh.
  ManualMor(1200);
  asked.clear();
  ostrel::SetTimeOfDayByHand(s(), 1, false, rvr);
  EXPECT_TRUE(asked.empty());
  ostrel::SetTimeOfDayByHand(s(), 1, true, rvr);
  EXPECT_EQ(asked.size(), 1U);
}

TEST_F(Daylight, ForcingBoxLines) {
  EXPECT_EQ(ostrel::ForcingJournalLine(ostrel::ForcingBox::Twilight, true),
            Q("Оператор принудительно установил время суток - СУМЕРКИ"));
  EXPECT_EQ(ostrel::ForcingJournalLine(ostrel::ForcingBox::Twilight, false),
            Q("Оператор отменил принудительную установку времени суток - СУМЕРКИ"));
  EXPECT_EQ(ostrel::ForcingJournalLine(ostrel::ForcingBox::BrightDay, true),
            Q("Оператор принудительно установил время суток - ЯРКИЙ ДЕНЬ"));
  EXPECT_EQ(ostrel::ForcingJournalLine(ostrel::ForcingBox::BrightDay, false),
            Q("Оператор отменил принудительную установку времени суток - ЯРКИЙ ДЕНЬ"));
}

TEST(TimeOfDayAnswer, StepsByAnswerMethodAndControls) {
  using ostrel::PlanTimeOfDayAnswer;
  using ostrel::TimeOfDayControls;
  // Day: a checked box holds it off; the old method's lone "ОМИ" goes off.
  auto s = PlanTimeOfDayAnswer(zv::TodDay, TimeOfDayControls{false, false, 7}, true, 7, 1);
  EXPECT_TRUE(s.Act);
  EXPECT_EQ(s.LightsBefore, 0);
  EXPECT_EQ(s.ShowTwilight, true);
  EXPECT_FALSE(s.ShowBrightDay.has_value());
  EXPECT_EQ(s.TimeOfDay, 0);
  EXPECT_FALSE(PlanTimeOfDayAnswer(zv::TodDay, TimeOfDayControls{true, false, 1}, true, 1, 1).Act);
  EXPECT_FALSE(PlanTimeOfDayAnswer(zv::TodDay, TimeOfDayControls{false, true, 1}, false, 1, 0).Act);
  s = PlanTimeOfDayAnswer(zv::TodDay, TimeOfDayControls{false, false, 3}, false, 3, 0);
  EXPECT_EQ(s.ShowBrightDay, true);
  EXPECT_FALSE(s.LightsBefore.has_value());
  // Twilight (both codes): the boxes cleared and hidden.
  for (int32_t answer : {zv::TodMorningTwilight, zv::TodEveningTwilight}) {
    s = PlanTimeOfDayAnswer(answer, TimeOfDayControls{true, true, 7}, true, 7, 1);
    EXPECT_EQ(s.LightsBefore, 0);
    EXPECT_TRUE(s.UncheckTwilight);
    EXPECT_FALSE(s.UncheckBrightDay);  // no bright day under the old method
    EXPECT_EQ(s.TimeOfDay, 1);
    s = PlanTimeOfDayAnswer(answer, TimeOfDayControls{true, true, 2}, false, 2, 0);
    EXPECT_TRUE(s.UncheckBrightDay);
    EXPECT_EQ(s.ShowBrightDay, false);
  }
  // Night: lights that are off come on with the default stage, after the
  // time of day; the boxes keep their checks.
  s = PlanTimeOfDayAnswer(zv::TodNight, TimeOfDayControls{true, false, 0}, true, 0, 4);
  EXPECT_EQ(s.TimeOfDay, 2);
  EXPECT_EQ(s.LightsAfter, 4);
  EXPECT_FALSE(s.UncheckTwilight);
  EXPECT_EQ(s.ShowTwilight, false);
  EXPECT_FALSE(PlanTimeOfDayAnswer(zv::TodNight, TimeOfDayControls{}, true, 2, 4).LightsAfter.has_value());
  // Anything else: nothing.
  for (int32_t answer : {-1, 4, 9}) EXPECT_FALSE(PlanTimeOfDayAnswer(answer, TimeOfDayControls{}, true, 0, 1).Act);
}

TEST_F(Daylight, LightsRefusals) {
  struct Case {
    int32_t calc;
    int16_t timeOfDay;
    bool oldMethod;
    int item;
    bool refused;
  };
  const Case cases[] = {
      {1, 2, true, 0, true},    // lights off at night, calculator
      {1, 2, false, 0, true},
      {1, 2, true, 7, false},   // "ОМИ" at night
      {1, 0, true, 7, true},    // "ОМИ" by day
      {1, 1, true, 7, true},    // and at twilight
      {1, -1, true, 7, false},  // before the first answer (the night dialog at start)
      {1, 3, false, 3, false},
      {1, 0, true, 0, false},   // off by day
      {0, 2, true, 0, false},   // without a calculator nothing is refused
      {0, 0, true, 7, false},
  };
  for (const Case& c : cases) {
    s().Settings.TimeOfDayCalc = c.calc;
    s().Daylight.TimeOfDay = c.timeOfDay;
    EXPECT_EQ(ostrel::LightsChoiceRefused(s(), c.oldMethod, c.item), c.refused)
        << c.calc << " " << c.timeOfDay << " " << c.item;
  }
}

TEST_F(Daylight, LightsOffResetsTheRvrBandsAndTheTenMinuteRvr) {
  ostrel::ReportState& r = s().Reports;
  r.SpeciRvrThresholds = {99999, 800, 550, -1};
  r.Thresholds.SpecialRvrDay[1] = 150;
  r.Thresholds.SpecialRvrDay[2] = 350;
  s().TenMinute.Rvr10m = 900;
  ostrel::ResetRvrBandsForLightsOff(s());
  EXPECT_EQ(r.SpeciBands[ostrel::SpeciRvrRow].WorseThreshold, 800);
  EXPECT_EQ(r.SpeciBands[ostrel::SpeciRvrRow].BetterThreshold, 99999);
  EXPECT_EQ(r.SpecialBand[ostrel::BandRvr].BetterThreshold, 150);
  EXPECT_EQ(r.SpecialBand[ostrel::BandRvr].WorseThreshold, 350);
  EXPECT_EQ(s().TenMinute.Rvr10m, -1000);
  EXPECT_EQ(s().Labels.L_RVRS.Caption, QString());
  EXPECT_EQ(s().Labels.L_DRVR.Caption, QStringLiteral(" "));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(s().Labels));
  EXPECT_EQ(s().Labels.LabelToscRVR.Caption, Q("Нет данных RVR"));
}

TEST_F(Daylight, LightsRefreshJournalsTheTrimmedItemAndShowsManualMorAgain) {
  ostrel::RefreshForLights(s(), true, 5, {false, false, false}, rvr);
  ostrel::RefreshForLights(s(), false, 2, {false, false, false}, rvr);
  EXPECT_EQ(Journal(), (QStringList{Q("Огни на ВПП установлены в режим ОМИ ступень 5"),
                                    Q("Огни на ВПП установлены в режим 30%")}));
  ostrel::ShowManualMorAgain(s(), rvr);
  EXPECT_TRUE(shown.empty());
  ManualMor(-1015);
  ostrel::ShowManualMorAgain(s(), rvr);
  EXPECT_EQ(shown, std::vector<float>{-1015});
  // The new method's lights take the time-of-day rule for a manual MOR.
  ManualMor(30);
  s().Daylight.LightsStage = 1;
  rvrAnswer = -1000;
  ostrel::RefreshForLights(s(), false, 1, {false, false, false}, rvr);
  EXPECT_EQ(s().Labels.L_RVR(1).Caption, QStringLiteral("M50"));
  // The lone "ОМИ" without a calculator journals night.
  s().Settings.TimeOfDayCalc = 0;
  ostrel::LightsForceNight(s());
  EXPECT_EQ(Journal().last(), Q("Установлено время суток - НОЧЬ"));
  EXPECT_FALSE(s().Daylight.DayThresholdsInUse);
}

}  // namespace
