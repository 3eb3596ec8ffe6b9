// The MOR meter dialog and the MOR meters' service window as plain
// functions over a station: what they show, the journal lines, the records
// and captions they change, and the switch requests they send, these last
// recorded by a pumped exchange engine on an in-memory line.
#include "station/instruments/mor_dialogs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "common/value_codes.h"
#include "platform/palette.h"
#include "station/model/current_values.h"
#include "station/processing/rvr_new.h"
#include "tests/station/instruments/meter_fixture.h"

namespace {

using namespace ostrel;
using meter_testing::Q;
using Requests = std::vector<std::pair<int32_t, int32_t>>;  // (command, parameter)

// Marks an empty main or reserve slot in Meters; such a slot starts with LinkOk false.
constexpr int16_t kNone = kNoMeter;

// Every test gets a fresh MeterStation w set up as below. notices collects each ValueGroup the
// station's Changes reports, in order, so a test can check which refreshes a step asked for.
class MorDialogs : public ::testing::Test {
 protected:
  MorDialogs() {
    Station& s = st();
    ResetCurrentValues(s.CurrentValues);
    // MaxMor 6000 is what Text1 shows as " 6000" for a MOR of -1004 in
    // Text1StartsFromTheMorOfTheRunwayEndInUse.
    s.Settings.MaxMor = 6000;
    s.Settings.MinMorForRvr = 50;
    // Uses the first four entries of the new-method threshold table; ManualValuesAsTyped uses
    // entry 2 of the same table to compute its expected single-light MOR.
    s.MorRvr.ThresholdIlluminance = {kThresholdIlluminanceNew[0], kThresholdIlluminanceNew[1],
                                     kThresholdIlluminanceNew[2], kThresholdIlluminanceNew[3]};
    // 0 is a day in TheQuantitiesFollowTheTimeOfDay, so by default the single-light quantity is
    // off; tests that need it set 1 or 2.
    s.Daylight.TimeOfDay = 0;
    // The listener is registered once for the whole test, so tests clear notices before the step
    // whose notices they check.
    s.Changes.Listen([this](ValueGroup g) { notices.push_back(g); });
    // Point 0 a ПЕЛЕНГ, point 1 two ФИ-1, point 2 a ВВ-1 (the demo's kinds).
    Meters({kPelengOrPromin, kNone}, {kFi1, kFi1}, {kVv1, kNone});
    // ActiveMorMeter holds one entry per point: 0 for no meter, 1 for the main meter, 2 for the
    // reserve meter. The dialog's OptionTicked uses the same numbers.
    s.Meters.ActiveMorMeter = {1, 1, 1};
  }
  Station& st() { return *w.station; }
  // MorIndex turns point 0..2 and slot 1 (main) or 2 (reserve) into the MorMeters index. The
  // reference lets tests edit the station's record in place.
  MeterRecord& Rec(int point, int slot) { return st().Meters.MorMeters[static_cast<size_t>(MorIndex(point, slot))]; }

  // The meter types of the three points, main and reserve.
  void Meters(std::pair<int16_t, int16_t> p0, std::pair<int16_t, int16_t> p1, std::pair<int16_t, int16_t> p2) {
    const std::pair<int16_t, int16_t> types[] = {p0, p1, p2};
    const char* names[] = {"МДВ ОПН", "МДВ ВПП 125", "МДВ ВПП 305"};
    for (int point = 0; point <= 2; ++point) {
      for (int slot = 1; slot <= 2; ++slot) {
        MeterRecord& r = Rec(point, slot);
        r.ParamName = Q(names[point]);
        // The MeterName appears whole in journal lines, e.g. "Оператор включил резервный
        // измеритель МДВ ВПП 125 Резервный."
        r.MeterName = Q(names[point]) + (slot == 1 ? Q(" Основной.") : Q(" Резервный."));
        r.MeterType = slot == 1 ? types[point].first : types[point].second;
        // A slot given a type starts answering and an empty slot does not. A call therefore also
        // resets any LinkOk a test changed earlier.
        r.LinkOk = r.MeterType != kNone;
        // 15 is the PollCounter the request tests expect on the meter that was asked.
        r.PollPeriod = 15;
        // Complex 0 means the record has no exchange complex. Calling Meters therefore removes any
        // switch receiver, and tests set it again afterwards.
        r.Complex = 0;
      }
    }
  }
  MorDialogState Open(int point) {
    // The dialog takes its point from MeterDialogIndex, so that must be set before
    // ActivateMorDialog fills the fresh state.
    st().MeterWindowSinks.MeterDialogIndex = static_cast<int16_t>(point);
    MorDialogState d;
    ActivateMorDialog(st(), d);
    return d;
  }
  // The journal's records since the last look, without time and "=".
  QStringList Journal() {
    QStringList out;
    const QStringList all = w.Journal();
    // journalSeen_ moves to the end, so each call returns only the lines written since the
    // previous call. mid(9) assumes each line starts with nine characters of time.
    for (qsizetype i = journalSeen_; i < all.size(); ++i) out << all[i].mid(9).chopped(1);
    journalSeen_ = all.size();
    return out;
  }

  // The switch receiver, the reserve meter of point 2, on an in-memory
  // line whose meter never answers: each request the engine runs ends
  // failed, and its command and parameter are read back.
  int32_t SwitchReceiver() {
    // The engine is created on first use only, so a second call works on the same Devices.
    if (!st().Devices) w.UseEngine();
    zv::Devices& d = *st().Devices;
    // A positive handle means the complex was created.
    const int32_t complex = d._dvCreateComplex(QStringLiteral("COM9"), 1200, 0, 8, 0, 1, 1);
    EXPECT_GT(complex, 0);
    for (int command : {0, 1})
      EXPECT_NE(d._dvStartNewKadr(complex, command, QByteArray("S"), 1, 'A', 1, 'Z', 1, 0, 300, 16, 0, 0, 0, 0), 0);
    // The reserve meter of point 2 carries the complex. The tests expect switch requests to name
    // this handle, as in MorSwitchRequest{7, …} when Complex is 7.
    Rec(2, 2).Complex = complex;
    return complex;
  }
  // The requests the engine ran on `complex` since the last look.
  Requests Ran(int32_t complex) {
    Requests out;
    zv::Devices& d = *st().Devices;
    // At most 100 looks, so a request that never ends cannot hang the test. Each unfinished look
    // pumps 100 ms, at most 10 s in all.
    for (int step = 0; step < 100; ++step) {
      int32_t command = -1, parameter = -1;
      const int32_t state = d._dvGetPerformedCommand(complex, command, parameter);
      if (state == zv::Devices::kNothing) break;
      // A request that has ended (failed, since the line never answers) is recorded with its
      // command and parameter, then killed before the next look.
      if (state >= zv::Devices::kFinished) {
        out.emplace_back(command, parameter);
        d._dvKillCurrentKadr(complex);
      } else {
        // The request is still running, so the group's clock is advanced to let the engine time it
        // out.
        w.group.Advance(std::chrono::milliseconds(100));
      }
    }
    return out;
  }

  meter_testing::MeterStation w;
  std::vector<ValueGroup> notices;

 private:
  // The index of the first journal line that Journal has not yet returned.
  qsizetype journalSeen_ = 0;
};

// ---- Opening the dialog ----

TEST_F(MorDialogs, TheQuantitiesFollowTheTimeOfDay) {
  // singleLightBefore presets both the station's ManualSingleLight and the dialog's SingleLight.
  // The expected pair tells what activation keeps or drops.
  struct Case {
    int16_t timeOfDay;
    bool singleLightBefore;
    bool ogonEnabled, singleLight;
  } cases[] = {
      {0, true, false, false}, {3, true, false, false},  // day, bright day: MOR only
      {1, true, true, true},   {2, true, true, true},    // twilight, night: as chosen before
      {1, false, true, false}, {-1, true, false, false},  // no answer of the calculator yet: as by day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeOfDay);
    st().Daylight.TimeOfDay = c.timeOfDay;
    st().Manual.ManualSingleLight = c.singleLightBefore;
    MorDialogState d;
    d.SingleLight = c.singleLightBefore;
    // OgonEnabled starts as the opposite of the expected value, so a pass shows that activation
    // wrote it.
    d.OgonEnabled = !c.ogonEnabled;
    st().MeterWindowSinks.MeterDialogIndex = 1;
    ActivateMorDialog(st(), d);
    EXPECT_EQ(d.OgonEnabled, c.ogonEnabled);
    EXPECT_EQ(d.SingleLight, c.singleLight);
    // The choice is also written back to the station: by day, and for -1, an earlier single-light
    // choice is dropped from Manual.ManualSingleLight.
    EXPECT_EQ(st().Manual.ManualSingleLight, c.singleLight);
  }
}

TEST_F(MorDialogs, Text1StartsFromTheMorOfTheRunwayEndInUse) {
  struct Case {
    int16_t mor;
    const char* text;
  } cases[] = {{-1004, " 6000"}, {-1000, "0"}, {-1011, "0"}, {-1005, "0"}, {1500, " 1500"}, {-1006, "-1006"}};
  // The cases read the MOR of point 1's main meter. -1004 shows MaxMor as " 6000". -1000, -1011
  // and -1005 show "0". -1006 is shown unchanged. A distance is shown with a leading space.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mor);
    // The end in use is point 1; the dialog of point 2 starts from it too.
    st().CurrentValues.Mor[PointMeterIndex(1, 1)] = c.mor;
    // Point 2 holds 777, so " 777" can only come from point 2; for point 1 in use it must not leak
    // into Text1.
    st().CurrentValues.Mor[PointMeterIndex(2, 1)] = 777;
    EXPECT_EQ(Open(2).Text1, Q(c.text));
  }
  // With CourseIndex 1 the end in use is point 2, so even the dialog of point 1 starts from point
  // 2's 777.
  st().RunwayEnd.CourseIndex = 1;  // the other end: point 2
  EXPECT_EQ(Open(1).Text1, Q(" 777"));
}

TEST_F(MorDialogs, InManualModeText1StartsFromTheManualValue) {
  struct Case {
    int16_t singleLight, manualMor;
    const char* text;
  } cases[] = {{0, -1015, "////"}, {0, -1000, "0"}, {0, -1006, "0"}, {0, 0, "0"},
               {0, 800, " 800"},   {300, 186, " 300"}};
  st().RunwayEnd.ManualMorMode = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    st().CurrentValues.SingleLightDistance = c.singleLight;
    st().CurrentValues.ManualMor = c.manualMor;
    const MorDialogState d = Open(1);
    EXPECT_EQ(d.Text1, Q(c.text));
    // "Ручной ввод" ticked, its frame shown, and "Отмена" gone.
    EXPECT_TRUE(d.Check1);
    EXPECT_TRUE(d.Frame1Visible);
    EXPECT_FALSE(d.Frame2Visible);
    EXPECT_FALSE(d.CommandQEnabled);
    EXPECT_FALSE(d.OptionEnabled[1]);
  }
}

TEST_F(MorDialogs, StateLineCaptionAndMeterChoices) {
  // The main meter of point 1 is in use and does not answer. The state line therefore reads faulty
  // in palette colour 4; after the switch to a working reserve it reads working in colour 2.
  Rec(1, 1).LinkOk = false;
  MorDialogState d = Open(1);
  EXPECT_EQ(d.Caption, Q("Управление измерителем - МДВ ВПП 125"));
  EXPECT_TRUE(d.LabelWVisible);
  EXPECT_TRUE(d.Frame2Visible);
  EXPECT_EQ(d.LabelWText, Q("Измеритель неисправен"));
  EXPECT_EQ(d.LabelWFore, zv::PaletteColour(4));
  EXPECT_EQ(d.OptionCaption, (std::array<QString, 3>{Q("Все отключены"), Q("Основной (ФИ-1)"), Q("Резервный (ФИ-1)")}));
  EXPECT_EQ(d.OptionTicked, 1);
  EXPECT_TRUE(d.Command1Enabled);
  EXPECT_FALSE(d.Frame1Visible);
  EXPECT_TRUE(d.CommandQEnabled);

  Rec(1, 2).LinkOk = true;
  st().Meters.ActiveMorMeter[1] = 2;
  d = Open(1);
  EXPECT_EQ(d.LabelWText, Q("Измеритель исправен"));
  EXPECT_EQ(d.LabelWFore, zv::PaletteColour(2));
  EXPECT_EQ(d.OptionTicked, 2);

  // A ПЕЛЕНГ is not asked; a slot without a meter cannot be chosen.
  d = Open(0);
  EXPECT_EQ(d.OptionCaption[1], Q("Основной (ПЕЛЕНГ)"));
  // For a ПЕЛЕНГ in use "Запрос" is disabled, because such a meter is not asked.
  EXPECT_FALSE(d.Command1Enabled);
  EXPECT_EQ(d.OptionCaption[2], Q("Резервный"));
  EXPECT_FALSE(d.OptionEnabled[2]);

  // Re-typing the meters also restores LinkOk on every slot.
  Meters({kImitator, kNone}, {kFi1, kFi1}, {kVv1, kVv1});
  EXPECT_EQ(Open(0).OptionCaption[1], Q("Основной (имитатор)"));
  EXPECT_EQ(Open(2).OptionCaption[2], Q("Резервный (ВВ-1)"));

  // No meter in use: no state line, no measured values.
  st().Meters.ActiveMorMeter[2] = 0;
  d = Open(2);
  EXPECT_FALSE(d.LabelWVisible);
  EXPECT_FALSE(d.Frame2Visible);
  EXPECT_EQ(d.OptionTicked, 0);
}

TEST_F(MorDialogs, AChoiceHidesTheValuesAndOffersManualEntryOnlyWhenNoOtherPointAnswers) {
  // Choosing a slot other than the one in use hides the values, the state line and the manual
  // frame. The new choice is held in SelectedSlot until Enter.
  MorDialogState d = Open(1);
  ChooseMorMeter(st(), d, 2);
  EXPECT_EQ(d.SelectedSlot, 2);
  EXPECT_FALSE(d.Frame2Visible);
  EXPECT_FALSE(d.LabelWVisible);
  EXPECT_FALSE(d.Frame1Visible);

  st().RunwayEnd.ManualMorMode = true;
  d = Open(1);
  // Reset so that a later true can only come from ChooseMorMeter.
  d.Frame1Visible = false;
  ChooseMorMeter(st(), d, 0);
  EXPECT_FALSE(d.Frame1Visible);  // points 0 and 2 answer: kept
  // Point 0's meter stops answering and point 2 is switched off, so no other point answers.
  // Choosing "all off" for point 1 then offers manual entry.
  Rec(0, 1).LinkOk = false;
  st().Meters.ActiveMorMeter[2] = 0;
  ChooseMorMeter(st(), d, 0);
  EXPECT_TRUE(d.Frame1Visible);
}

// ---- "Ручной ввод" and "Запрос" ----

TEST_F(MorDialogs, ManualEntryStartsAndEndsAtOnce) {
  // Captions on other points' labels show that entering manual mode clears them too, not just
  // point 1's.
  st().Labels.L_MDV(0).Caption = Q("1200");
  st().Labels.L_RVR(2).Caption = Q("900");
  MorDialogState d = Open(1);
  TickManualEntry(st(), d, true);
  EXPECT_TRUE(st().RunwayEnd.ManualMorMode);
  EXPECT_FALSE(d.CommandQEnabled);
  EXPECT_TRUE(d.Frame1Visible);
  EXPECT_FALSE(d.Frame2Visible);
  EXPECT_FALSE(d.OptionEnabled[1]);
  EXPECT_FALSE(d.OptionEnabled[2]);
  EXPECT_TRUE(st().Labels.L_MDV(0).Caption.isEmpty());
  EXPECT_TRUE(st().Labels.L_RVR(2).Caption.isEmpty());
  EXPECT_EQ(st().Labels.L_MDV(1).Back, QColor(0, 255, 255));  // black on light cyan
  EXPECT_EQ(st().Labels.L_MDV(1).Fore, QColor(0, 0, 0));
  // One ValueLabels notice only, for the label changes.
  EXPECT_EQ(notices, std::vector<ValueGroup>{ValueGroup::ValueLabels});

  TickManualEntry(st(), d, false);
  EXPECT_FALSE(st().RunwayEnd.ManualMorMode);
  EXPECT_FALSE(d.CommandQEnabled);  // not given back while the dialog is loaded
  EXPECT_FALSE(d.Frame1Visible);
  EXPECT_TRUE(d.Frame2Visible);
  // Leaving manual mode resets the MOR to ManualNotAvailable, not to NoData, while the RVR goes to
  // NoData. The label foreground turns back to light cyan.
  EXPECT_EQ(st().CurrentValues.ManualMor, zv::ManualNotAvailable);
  EXPECT_EQ(st().CurrentValues.ManualRvr, zv::NoData);
  EXPECT_EQ(st().Labels.L_MDV(1).Fore, QColor(0, 255, 255));
}

TEST_F(MorDialogs, LeavingManualEntryOffersOnlyTheMetersThereAre) {
  // Point 2 has a main meter only, and no meter is in use there.
  st().Meters.ActiveMorMeter[2] = 0;
  MorDialogState d = Open(2);
  TickManualEntry(st(), d, true);
  TickManualEntry(st(), d, false);
  EXPECT_TRUE(d.OptionEnabled[1]);
  EXPECT_FALSE(d.OptionEnabled[2]);  // point 2 has no reserve meter
  EXPECT_FALSE(d.Frame2Visible);     // no meter chosen: no values, no "Запрос"
  RequestMorMeasurement(st(), d);    // nothing to ask
  // The main meter was not chosen, so its PollCounter stays 0.
  EXPECT_EQ(Rec(2, 1).PollCounter, 0);
}

TEST_F(MorDialogs, RequestAsksTheChosenMeterAtTheNextTick) {
  MorDialogState d = Open(1);
  ChooseMorMeter(st(), d, 2);
  // Filled so the test sees the request blank the measured-value labels.
  d.Label2 = d.Label3 = d.Label4 = Q("x");
  RequestMorMeasurement(st(), d);
  // Only the chosen reserve is asked, although the meter in use is still the main one.
  EXPECT_EQ(Rec(1, 2).PollCounter, 15);
  EXPECT_EQ(Rec(1, 1).PollCounter, 0);
  EXPECT_TRUE(d.Label2.isEmpty() && d.Label3.isEmpty() && d.Label4.isEmpty());
}

// ---- "Ввод": the meter in use ----

TEST(MorSwitchMask, ReserveFi1PointsOnTheirReserveOrWithoutAMainFi1) {
  // Bit p is set for a point whose reserve is a ФИ-1 when it is on that reserve, or when its main
  // meter is not a ФИ-1. Case 2: point 0 on a main ВВ-1 with a reserve ФИ-1 gives 1. Point 1 on
  // its main ФИ-1 gives nothing. Point 2 on its reserve ФИ-1 gives 4, so 5 in all. Case 4 gives 0:
  // point 0 has no reserve, point 1's reserve is a ВВ-1, and point 2 is off.
  struct Case {
    std::array<int16_t, 3> main, reserve, active;
    int32_t mask;
  } cases[] = {
      {{kFi1, kFi1, kFi1}, {kFi1, kFi1, kFi1}, {1, 2, 1}, 2},
      {{kVv1, kFi1, kFi1}, {kFi1, kFi1, kFi1}, {1, 1, 2}, 5},  // point 0: a reserve ФИ-1 beside a ВВ-1
      {{kVv1, kVv1, kVv1}, {kVv1, kVv1, kVv1}, {2, 2, 2}, 0},
      {{kFi1, kFi1, kFi1}, {kNoMeter, kVv1, kFi1}, {2, 2, 0}, 0},
  };
  for (const Case& c : cases) {
    MeterTables m;
    for (int p = 0; p <= 2; ++p) {
      m.MorMeters[static_cast<size_t>(MorIndex(p, 1))].MeterType = c.main[static_cast<size_t>(p)];
      m.MorMeters[static_cast<size_t>(MorIndex(p, 2))].MeterType = c.reserve[static_cast<size_t>(p)];
    }
    EXPECT_EQ(MorSwitchMask(m, c.active), c.mask);
  }
}

TEST_F(MorDialogs, AChangeOfMeterIsJournalledWithItsSwitchRequest) {
  Rec(2, 2).Complex = 7;
  struct Case {
    const char* what;
    std::pair<int16_t, int16_t> point1;
    int16_t chosen;
    std::optional<MorMeterChange> change;
  } cases[] = {
      {"two ФИ-1: the main one's values go, bit 1", {kFi1, kFi1}, 2,
       MorMeterChange{1, 2, Q("Оператор включил резервный измеритель МДВ ВПП 125 Резервный."),
                      PointMeterIndex(1, 1), MorSwitchRequest{7, 2}}},
      {"back to the main ФИ-1", {kFi1, kFi1}, 1,
       MorMeterChange{1, 1, Q("Оператор включил основной измеритель МДВ ВПП 125 Основной."),
                      PointMeterIndex(1, 2), MorSwitchRequest{7, 0}}},
      {"two ВВ-1: nothing cleared, still a request", {kVv1, kVv1}, 2,
       MorMeterChange{1, 2, Q("Оператор включил резервный измеритель МДВ ВПП 125 Резервный."), -1,
                      MorSwitchRequest{7, 0}}},
      {"all off: no line", {kFi1, kFi1}, 0, MorMeterChange{1, 0, QString(), -1, MorSwitchRequest{7, 0}}},
      {"unchanged: nothing", {kFi1, kFi1}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Meters({kPelengOrPromin, kNone}, c.point1, {kFi1, kFi1});
    // Meters has just reset every Complex to 0, so the receiver handle 7 is set again.
    Rec(2, 2).Complex = 7;
    // For "back to the main ФИ-1" the reserve starts in use, so choosing 1 is a change. For
    // "unchanged" the main meter starts in use, so choosing 1 changes nothing.
    st().Meters.ActiveMorMeter = {1, static_cast<int16_t>(c.chosen == 1 && c.change ? 2 : 1), 1};
    MorDialogState d = Open(1);
    ChooseMorMeter(st(), d, c.chosen);
    const MorDialogEntry e = PlanMorDialogEntry(st(), d);
    EXPECT_EQ(e.Change, c.change);
    // Manual values are cleared in every case, even with no change, because the manual frame is
    // not shown.
    EXPECT_TRUE(e.ClearManualValues);
    EXPECT_EQ(e.Outcome, MorDialogOutcome::Hide);
  }
}

TEST_F(MorDialogs, EnterAppliesTheChangeAndClearsTheManualValuesWithoutTheManualFrame) {
  // Gives point 2's reserve the complex, so the switch request has a receiver.
  const int32_t receiver = SwitchReceiver();
  st().CurrentValues.Mor[PointMeterIndex(1, 1)] = 1200;
  st().CurrentValues.Rvr[PointMeterIndex(1, 1)] = 1500;
  st().CurrentValues.ManualMor = 800;
  st().CurrentValues.ManualRvr = 900;
  st().Labels.L_MDV(1).Caption = Q("1200");
  MorDialogState d = Open(1);
  ChooseMorMeter(st(), d, 2);
  EXPECT_EQ(EnterMorDialog(st(), d), MorDialogOutcome::Hide);
  EXPECT_EQ(st().Meters.ActiveMorMeter[1], 2);
  // Switching to the reserve clears point 1's main-meter MOR and RVR. The manual values also go to
  // NoData.
  EXPECT_EQ(st().CurrentValues.Mor[PointMeterIndex(1, 1)], zv::NoData);
  EXPECT_EQ(st().CurrentValues.Rvr[PointMeterIndex(1, 1)], zv::NoData);
  EXPECT_EQ(st().CurrentValues.ManualMor, zv::NoData);
  EXPECT_EQ(st().CurrentValues.ManualRvr, zv::NoData);
  EXPECT_TRUE(st().Labels.L_MDV(1).Caption.isEmpty());  // the next refresh shows the reserve's
  EXPECT_EQ(Journal(), QStringList{Q("Оператор включил резервный измеритель МДВ ВПП 125 Резервный.")});
  // The planned request {receiver, 2} reached the engine as command 1 with parameter 2, the mask
  // with point 1 on its reserve ФИ-1.
  EXPECT_EQ(Ran(receiver), (Requests{{1, 2}}));
  EXPECT_EQ(notices.back(), ValueGroup::ValueLabels);
}

TEST_F(MorDialogs, NoSwitchRequestWithoutAReceiver) {
  // Point 2 has no reserve meter with a complex: the request has nowhere to
  // go, and none goes to a handle of nothing.
  const int32_t other = SwitchReceiver();
  Rec(2, 2).Complex = 0;
  Rec(1, 1).Complex = other;  // a complex of another meter stays untouched
  MorDialogState d = Open(1);
  ChooseMorMeter(st(), d, 2);
  // The change is planned, but with no switch request to send.
  EXPECT_FALSE(PlanMorDialogEntry(st(), d).Change->Switch);
  EXPECT_EQ(EnterMorDialog(st(), d), MorDialogOutcome::Hide);
  EXPECT_EQ(st().Meters.ActiveMorMeter[1], 2);
  // Nothing was sent to the complex held by point 1's main meter.
  EXPECT_TRUE(Ran(other).empty());
  EXPECT_FALSE(MorSwitchRequestOf(st(), 3));
}

// ---- "Ввод": the manual value ----

TEST_F(MorDialogs, ManualValuesAsTyped) {
  // Taken together with TimeOfDay 2 set below: it gives the expected MOR for a single light of 300
  // m.
  const double et = kThresholdIlluminanceNew[2];
  struct Case {
    const char* text;
    bool singleLight;
    bool oldMethod;
    float value;
    std::optional<int16_t> distance;
    const char* journal;
  } cases[] = {
      {"800", false, false, 800, 0, "Оператор вручную ввел значение М Д В равное 800м"},
      {"30", false, false, 0, 0, "Оператор вручную ввел значение М Д В равное 30м"},
      {"12000", false, false, 9999, 0, "Оператор вручную ввел значение М Д В равное 12000м"},
      {" 650.5 ", false, false, 650.5F, 0, "Оператор вручную ввел значение М Д В равное 650м"},
      {"0", false, false, 0, 0, "Оператор вручную ввел значение М Д В равное 0м"},
      {"////", false, false, -1015, std::nullopt, "Оператор вручную ввел значение одиночного огня равное ////м"},
      {" 1/2", true, false, -1015, std::nullopt, "Оператор вручную ввел значение одиночного огня равное ////м"},
      {"30", true, false, 0, 0, "Оператор вручную ввел значение одиночного огня равное 0м"},
      {"300", true, false, static_cast<float>(MorFromSingleLight(300, et)), 300,
       "Оператор вручную ввел значение одиночного огня равное 300м"},
      {"32767", true, false, 9999, 32767, "Оператор вручную ввел значение одиночного огня равное 32767м"},
      {"300.4", true, true, 300.4F, 300, "Оператор вручную ввел значение одиночного огня равное 300м"},
      {"80", true, true, 0, 80, "Оператор вручную ввел значение одиночного огня равное 80м"},
      {"12000", true, true, 9999, 12000, "Оператор вручную ввел значение одиночного огня равное 12000м"},
  };
  // Night, so the single-light quantity can be chosen.
  st().Daylight.TimeOfDay = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    st().Settings.RvrOldMethod = c.oldMethod;
    MorDialogState d = Open(1);
    TickManualEntry(st(), d, true);
    ChooseManualQuantity(st(), d, c.singleLight);
    d.Text1 = Q(c.text);
    const MorDialogEntry e = PlanMorDialogEntry(st(), d);
    ASSERT_TRUE(e.Manual);
    EXPECT_FLOAT_EQ(e.Manual->Value, c.value);
    EXPECT_EQ(e.Manual->SingleLightDistance, c.distance);
    EXPECT_EQ(e.Manual->Journal, Q(c.journal));
    EXPECT_FALSE(e.Refusal);
    EXPECT_EQ(e.Outcome, MorDialogOutcome::Hide);
  }
}

TEST_F(MorDialogs, AManualMorEnteredShowsOnTheMainWindow) {
  MorDialogState d = Open(1);
  TickManualEntry(st(), d, true);
  // 830 is journalled as typed but stored as 800. The label, its palette colour 11 background and
  // the ten-minute MOR use the stored 800.
  d.Text1 = Q("830");
  notices.clear();
  EXPECT_EQ(EnterMorDialog(st(), d), MorDialogOutcome::Hide);
  EXPECT_EQ(st().CurrentValues.ManualMor, 800);  // rounded for the reports
  EXPECT_EQ(st().Labels.L_MDV(1).Caption, Q("800"));
  EXPECT_EQ(st().Labels.L_MDV(1).Back, zv::PaletteColour(11));
  EXPECT_EQ(st().TenMinute.Mor10m, 800);
  EXPECT_EQ(Journal(), QStringList{Q("Оператор вручную ввел значение М Д В равное 830м")});
  // Only the ValueLabels notice of this entry, since notices was cleared just before.
  EXPECT_EQ(notices, std::vector<ValueGroup>{ValueGroup::ValueLabels});
}

TEST_F(MorDialogs, TheQuantityShownIsTheOneTyped) {
  // A dialog loaded afresh shows "МДВ" while ManualSingleLight is still set
  // from an earlier single light: the MOR typed is what the main window shows.
  st().Daylight.TimeOfDay = 1;
  st().Manual.ManualSingleLight = true;
  st().CurrentValues.SingleLightDistance = 300;
  MorDialogState d = Open(1);
  TickManualEntry(st(), d, true);
  d.Text1 = Q("1200");
  EnterMorDialog(st(), d);
  // Entering a MOR drops the single-light choice and its distance, so the main window shows the
  // MOR.
  EXPECT_FALSE(st().Manual.ManualSingleLight);
  EXPECT_EQ(st().CurrentValues.SingleLightDistance, 0);
  EXPECT_EQ(st().Labels.L_MDV(1).Caption, Q("1200"));
  EXPECT_EQ(st().CurrentValues.ManualMor, 1200);
}

TEST_F(MorDialogs, ACommaIsToldAndTheMeterChangeStays) {
  MorDialogState d = Open(1);
  TickManualEntry(st(), d, true);
  // Manual entry disabled the options, so they are enabled again to let "all off" be chosen.
  d.OptionEnabled = {true, true, true};
  ChooseMorMeter(st(), d, 0);
  d.Frame1Visible = true;
  d.Text1 = Q("1,5");
  // A known manual MOR, so the test sees the refused entry leave it unchanged.
  st().CurrentValues.ManualMor = 700;
  EXPECT_EQ(EnterMorDialog(st(), d), MorDialogOutcome::StayOpen);
  EXPECT_EQ(w.dialogs.Texts(), QStringList{Q("В системе разделителем целой и дробной частей числа принят символ "
                                             "точка (.)\rИсправьте, пожалуйста вводимое Вами числовое значение")});
  // Unlike the refusals in the next test, the meter change is already applied when the comma is
  // reported.
  EXPECT_EQ(st().Meters.ActiveMorMeter[1], 0);  // kept as made
  EXPECT_EQ(st().CurrentValues.ManualMor, 700);
  EXPECT_TRUE(Journal().isEmpty());
}

// Texts that are no distance (once taken as 0 m or as their absolute value)
// and values the station cannot hold.
TEST_F(MorDialogs, EntriesThatAreNoDistanceAreRefusedBeforeAnythingChanges) {
  struct Case {
    const char* text;
    bool singleLight;
    QString notice;
  } cases[] = {
      {"abc", false, ManualValueNotNumberNotice(Q("abc"))},
      {"12abc", true, ManualValueNotNumberNotice(Q("12abc"))},
      {"", false, ManualValueMissingNotice()},
      {"   ", true, ManualValueMissingNotice()},
      {"-650.5", false, ManualValueNegativeNotice(Q("-650.5"))},
      {"-40000", true, ManualValueNegativeNotice(Q("-40000"))},
      {"32768", true, SingleLightTooFarNotice()},
      {"1e39", false, NumberOutOfRangeNotice()},
      {"1e400", true, NumberOutOfRangeNotice()},
  };
  st().Daylight.TimeOfDay = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    w.dialogs.shown.clear();
    // Known values before each entry, so the checks below show that a refusal changes neither.
    st().Meters.ActiveMorMeter[1] = 1;
    st().CurrentValues.SingleLightDistance = 5;
    MorDialogState d = Open(1);
    TickManualEntry(st(), d, true);
    ChooseManualQuantity(st(), d, c.singleLight);
    d.OptionEnabled = {true, true, true};
    ChooseMorMeter(st(), d, 2);
    d.Frame1Visible = true;
    d.Text1 = Q(c.text);
    // The value is refused before anything applies: the chosen reserve is not switched in and no
    // line is journalled.
    EXPECT_EQ(EnterMorDialog(st(), d), MorDialogOutcome::StayOpen);
    EXPECT_EQ(w.dialogs.Texts(), QStringList{c.notice});
    EXPECT_EQ(st().Meters.ActiveMorMeter[1], 1);
    EXPECT_EQ(st().CurrentValues.SingleLightDistance, 5);
    EXPECT_TRUE(Journal().isEmpty());
  }
  // 32767 is accepted in ManualValuesAsTyped, so 32768 is the first distance refused as too far.
  EXPECT_TRUE(
      SingleLightTooFarNotice().startsWith(Q("Расстояние видимости одиночного огня не может быть больше 32767 м")));
  // The notice quotes the text trimmed: " abc " shows as "abc".
  EXPECT_EQ(ManualValueNotNumberNotice(Q(" abc ")),
            Q("Значение видимости должно быть числом метров или //// (не наблюдается): abc\r"
              "Исправьте, пожалуйста вводимое Вами числовое значение"));
  EXPECT_EQ(ManualValueNegativeNotice(Q("-5")), Q("Значение видимости не может быть отрицательным: -5\r"
                                                  "Исправьте, пожалуйста вводимое Вами числовое значение"));
  EXPECT_EQ(ManualValueMissingNotice(),
            Q("Не введено значение видимости\rВведите, пожалуйста числовое значение или //// (не наблюдается)"));
}

// ---- The service window ----

TEST_F(MorDialogs, TheServiceWindowShowsEachMeterInTheFrameOfItsType) {
  Meters({kPelengOrPromin, kNone}, {kFi1, kVv1}, {kImitator, kPelengOrPromin});
  Rec(2, 2).Complex = 9;
  Rec(1, 2).LinkOk = false;
  // Only computes the opening. ClosingTheServiceWindow uses OpenMorService for the journal line
  // and the request.
  MorServiceOpening o = MorServiceOpeningOf(st(), 1);
  EXPECT_EQ(o.Caption, Q("МДВ ВПП 125 (сервис)"));
  EXPECT_EQ(o.Journal, Q("Измерители МДВ ВПП 125 на сервисном обслуживании"));
  const MorServiceSide& fi1 = o.Sides[0];
  EXPECT_EQ(fi1.FrameCaption, Q("Основной (ФИ-1)"));
  // The ФИ-1 main meter shows only the ФИ-1 frame, and the ВВ-1 reserve only the ВВ-1 frame.
  EXPECT_EQ(std::make_tuple(fi1.Fi1, fi1.Vv1, fi1.Peleng),
            std::make_tuple(FrameShow::Shown, FrameShow::Hidden, FrameShow::Hidden));
  EXPECT_TRUE(fi1.CommandEnabled);
  EXPECT_EQ(fi1.LindText, Q("Измеритель исправен"));
  EXPECT_EQ(fi1.LindFore, zv::PaletteColour(2));
  const MorServiceSide& vv1 = o.Sides[1];
  EXPECT_EQ(vv1.FrameCaption, Q("Резервный (ВВ-1)"));
  EXPECT_EQ(std::make_tuple(vv1.Fi1, vv1.Vv1, vv1.Peleng),
            std::make_tuple(FrameShow::Hidden, FrameShow::Shown, FrameShow::Hidden));
  EXPECT_TRUE(vv1.CommandEnabled);
  EXPECT_EQ(vv1.LindText, Q("Измеритель неисправен"));
  EXPECT_EQ(vv1.LindFore, zv::PaletteColour(4));
  // Point 2's reserve has complex 9, so the opening carries a switch request.
  EXPECT_TRUE(o.Switch);

  // A ПЕЛЕНГ main meter: no request, not asked, its fields empty; no reserve.
  o = MorServiceOpeningOf(st(), 0);
  EXPECT_FALSE(o.Switch);
  EXPECT_EQ(o.Sides[0].FrameCaption, Q("Основной (ПЕЛЕНГ)"));
  EXPECT_EQ(o.Sides[0].Peleng, FrameShow::Shown);
  EXPECT_TRUE(o.Sides[0].ClearPeleng);
  EXPECT_FALSE(o.Sides[0].CommandEnabled);
  EXPECT_TRUE(o.Sides[1].FrameCaption.isEmpty());
  EXPECT_FALSE(o.Sides[1].FrameEnabled);
  EXPECT_EQ(o.Sides[1].Fi1, FrameShow::Unchanged);

  o = MorServiceOpeningOf(st(), 2);
  EXPECT_EQ(o.Sides[0].FrameCaption, Q("Основной (имитатор)"));
  // An imitator uses the ФИ-1 frame, hides the ПЕЛЕНГ frame and leaves the ВВ-1 frame alone.
  EXPECT_EQ(std::make_tuple(o.Sides[0].Fi1, o.Sides[0].Vv1, o.Sides[0].Peleng),
            std::make_tuple(FrameShow::Shown, FrameShow::Unchanged, FrameShow::Hidden));
  EXPECT_EQ(o.Sides[1].FrameCaption, Q("Резервный (ПЕЛЕНГ)"));
  EXPECT_FALSE(o.Sides[1].CommandEnabled);
}

TEST_F(MorDialogs, TheServiceWindowCountsItsPointOnTheMainMeter) {
  Meters({kFi1, kFi1}, {kFi1, kFi1}, {kFi1, kFi1});
  Rec(2, 2).Complex = 9;
  st().Meters.ActiveMorMeter = {1, 2, 2};
  // The point under service counts as on its main meter. From {1, 2, 2}, points 1 and 2 on their
  // reserve ФИ-1 give 2 + 4 = 6.
  EXPECT_EQ(MorServiceOpeningOf(st(), 0).Switch, (MorSwitchRequest{9, 6}));
  st().Meters.ActiveMorMeter = {2, 2, 2};
  // Point 0's reserve choice is ignored for its own opening, so the mask is still 6. For point 2
  // it is 1 + 2 = 3.
  EXPECT_EQ(MorServiceOpeningOf(st(), 0).Switch, (MorSwitchRequest{9, 6}));
  EXPECT_EQ(MorServiceOpeningOf(st(), 2).Switch, (MorSwitchRequest{9, 3}));
  // Computing the openings leaves the meters in use as they were.
  EXPECT_EQ(st().Meters.ActiveMorMeter, (std::array<int16_t, 3>{2, 2, 2}));
}

TEST_F(MorDialogs, ServiceRequestCountsTheMeterAnsweringUntilThePollFindsOtherwise) {
  Rec(1, 2).LinkOk = false;
  Rec(1, 2).ErrorCounter = 4;
  // The service request marks the meter as answering and resets its error count. It also sets
  // PollCounter to 15 on that slot only; a later poll can find otherwise.
  RequestMorServiceMeasurement(st(), 1, 2);
  EXPECT_TRUE(Rec(1, 2).LinkOk);
  EXPECT_EQ(Rec(1, 2).ErrorCounter, 0);
  EXPECT_EQ(Rec(1, 2).PollCounter, 15);
  EXPECT_EQ(Rec(1, 1).PollCounter, 0);
}

TEST_F(MorDialogs, ClosingTheServiceWindowPutsTheEquipmentBackOnTheMetersInUse) {
  Meters({kVv1, kFi1}, {kFi1, kFi1}, {kVv1, kFi1});
  const int32_t receiver = SwitchReceiver();
  st().Meters.ActiveMorMeter = {2, 2, 1};
  // Both meters of point 1 are in service, so the test sees closing clear both.
  Rec(1, 1).ServiceMode = true;
  Rec(1, 2).ServiceMode = true;
  const MorServiceOpening o = OpenMorService(st(), 1);
  ASSERT_TRUE(o.Switch);
  // Closes with a request to undo, as the opening sent one.
  CloseMorService(st(), 1, o.Switch.has_value());
  EXPECT_EQ(Journal(), (QStringList{Q("Измерители МДВ ВПП 125 на сервисном обслуживании"),
                                    Q("Сервисное обслуживание измерителя МДВ ВПП 125 закончено ")}));
  EXPECT_FALSE(Rec(1, 1).ServiceMode);
  EXPECT_FALSE(Rec(1, 2).ServiceMode);
  // Opening: point 1 on its main meter (point 0 uses its reserve); closing:
  // the meters in use again, the reserve ФИ-1 of points 0, 1 and 2.
  EXPECT_EQ(Ran(receiver), (Requests{{1, 1}, {1, 7}}));

  // An opening that sent nothing has nothing to undo; once the program
  // ends, the exit's request stays the last.
  CloseMorService(st(), 1, false);
  st().Program.Exiting = true;
  CloseMorService(st(), 1, true);
  EXPECT_TRUE(Ran(receiver).empty());
}

}  // namespace
