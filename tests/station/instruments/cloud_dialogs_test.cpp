// What the cloud-base meter dialog and the cloud-base meters' service window
// show and do, without windows.
#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "platform/palette.h"
#include "station/instruments/cloud_dialogs.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// A station whose three points have a ЛВВХ main and a ДВО reserve meter,
// the main meters in use.
struct CloudStation {
  // Builds points 0 to 2, each with an ЛВВХ main (slot 1, poll period 60) and a ДВО reserve (slot
  // 2, poll period 30), all with a working link. Every change notice the station sends is
  // recorded.
  CloudStation() {
    ResetCurrentValues(st.CurrentValues);
    const QString names[] = {QStringLiteral("ВНГО ОПН"), QStringLiteral("ВНГО Курс 1"), QStringLiteral("ВНГО Курс 2")};
    for (int p = 0; p <= 2; ++p) {
      for (int slot = 1; slot <= 2; ++slot) {
        MeterRecord& r = Rec(p, slot);
        r.ParamName = names[p];
        r.MeterName = names[p] + (slot == 1 ? QStringLiteral(" Основной.") : QStringLiteral(" Резервный."));
        r.MeterType = slot == 1 ? kLvvh : kDvo;
        r.LinkOk = true;
        r.PollPeriod = slot == 1 ? 60 : 30;
      }
    }
    // Slot 1 is in use at every point, so a choice of 1 matches the current state.
    st.Meters.ActiveCloudMeter = {1, 1, 1};
    st.Changes.Listen([this](ValueGroup g) { notices.push_back(g); });
  }
  // Looks a meter up in the flat CloudMeters array through MorIndex(point, slot).
  MeterRecord& Rec(int point, int slot) { return st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, slot))]; }
  QStringList Journal() const { return testing_support::UnwrittenJournal(st); }
  // The 2-minute cloud base of runway end 1 or 2 for a slot. The all-off test ties ends 1 and 2 to
  // points 1 and 2.
  int16_t& CloudBase2Min(int end, int slot) { return st.CurrentValues.CloudBase[static_cast<size_t>(EndMeterIndex(end, slot))]; }

  testing_support::StationFixture fixture;
  Station& st = *fixture.station;
  std::vector<ValueGroup> notices;
};

TEST(CloudDialogView, TheStateTextFollowsTheLinkAndTheFrameTheTypeWhateverTheLink) {
  const QColor green = zv::PaletteColour(2), red = zv::PaletteColour(4);
  // Rows vary the in-use slot of point 1, its type and its link. Slot 0 hides LabelW and shows no
  // frame, and the imitator shows a state but no value frame.
  struct Case {
    int16_t active;
    int16_t type;
    bool link;
    bool labelW;
    QString text;
    QColor fore;
    CloudValueFrame frame;
  } cases[] = {
      {1, kLvvh, true, true, QStringLiteral("Измеритель исправен"), green, CloudValueFrame::Lvvh},
      {1, kLvvh, false, true, QStringLiteral("Измеритель неисправен"), red, CloudValueFrame::Lvvh},
      {2, kDvo, true, true, QStringLiteral("Измеритель исправен"), green, CloudValueFrame::Dvo},
      {2, kDvo, false, true, QStringLiteral("Измеритель неисправен"), red, CloudValueFrame::Dvo},
      {1, kPelengOrPromin, true, true, QStringLiteral("Измеритель исправен"), green, CloudValueFrame::Promin},
      {1, kImitator, true, true, QStringLiteral("Измеритель исправен"), green, CloudValueFrame::None},
      {0, kLvvh, true, false, QString(), QColor(), CloudValueFrame::None},
  };
  for (const Case& c : cases) {
    CloudStation s;
    // Only point 1 is changed; the caption still carries that point's parameter name.
    s.st.Meters.ActiveCloudMeter[1] = c.active;
    if (c.active > 0) {
      s.Rec(1, c.active).MeterType = c.type;
      s.Rec(1, c.active).LinkOk = c.link;
    }
    const CloudDialogView v = CloudMeterDialogView(s.st, 1);
    const std::string at = "slot " + std::to_string(c.active) + " type " + std::to_string(c.type);
    EXPECT_EQ(v.Caption, QStringLiteral("Управление измерителем - ВНГО Курс 1")) << at;
    EXPECT_EQ(v.SelectedSlot, c.active) << at;
    EXPECT_EQ(v.LabelWVisible, c.labelW) << at;
    if (c.labelW) {
      EXPECT_EQ(v.LabelWText, c.text) << at;
      EXPECT_EQ(v.LabelWFore, c.fore) << at;
    }
    EXPECT_EQ(v.Frame, c.frame) << at;
    // The ticked choice is the in-use slot, 0 included.
    EXPECT_EQ(v.Choices.Ticked, c.active) << at;
  }
}

TEST(CloudDialogView, ChoicesFollowTheTypesAndThoseWithoutAMeterAreDisabled) {
  // Each meter's type is named in brackets. With no meter the caption is bare and the choice
  // disabled, and when the main choice is disabled, Ticked is −1 though ActiveCloudMeter is 1.
  struct Case {
    int16_t main, reserve;
    QString mainCaption, reserveCaption;
    bool mainEnabled, reserveEnabled;
  } cases[] = {
      {kLvvh, kDvo, QStringLiteral("Основной (ЛВВХ)"), QStringLiteral("Резервный (ДВО)"), true, true},
      {kPelengOrPromin, kLvvh, QStringLiteral("Основной (ПРОМИНЬ)"), QStringLiteral("Резервный (ЛВВХ)"), true, true},
      {kDvo, kPelengOrPromin, QStringLiteral("Основной (ДВО)"), QStringLiteral("Резервный (ПРОМИНЬ)"), true, true},
      {kImitator, kNoMeter, QStringLiteral("Основной (имитатор)"), QStringLiteral("Резервный"), true, false},
      {kNoMeter, kNoMeter, QStringLiteral("Основной"), QStringLiteral("Резервный"), false, false},
  };
  for (const Case& c : cases) {
    CloudStation s;
    s.Rec(0, 1).MeterType = c.main;
    s.Rec(0, 2).MeterType = c.reserve;
    const CloudDialogView v = CloudMeterDialogView(s.st, 0);
    // Choice 0 is enabled and reads Все отключены in every row.
    EXPECT_EQ(v.Choices.Caption[0], QStringLiteral("Все отключены"));
    EXPECT_EQ(v.Choices.Caption[1], c.mainCaption);
    EXPECT_EQ(v.Choices.Caption[2], c.reserveCaption);
    EXPECT_EQ(v.Choices.Enabled, (std::array<bool, 3>{true, c.mainEnabled, c.reserveEnabled}));
    EXPECT_EQ(v.Choices.Ticked, c.mainEnabled ? 1 : -1);
  }
}

TEST(CloudMeterChoice, EnterWithTheChoiceUnchangedWritesNothing) {
  CloudStation s;
  s.st.Labels.L_NGO(0).Caption = QStringLiteral("450");
  // Slot 1 is already in use at point 0, so choosing it again returns false. −1 also returns
  // false, and neither writes a journal line, touches L_NGO or sends a notice.
  EXPECT_FALSE(ApplyCloudMeterChoice(s.st, 0, 1));
  EXPECT_FALSE(ApplyCloudMeterChoice(s.st, 0, -1));
  EXPECT_TRUE(s.Journal().isEmpty());
  EXPECT_EQ(s.st.Labels.L_NGO(0).Caption, QStringLiteral("450"));
  EXPECT_TRUE(s.notices.empty());
}

TEST(CloudMeterChoice, AllOffByPointAndManualEntry) {
  // courseIndex is the runway end in use less one. The point's own end is switched off, and its
  // manual cloud-base label is kept only with manual mode on and that end in use.
  struct Case {
    int point;
    int16_t courseIndex;
    bool manual;
    bool ngoRuchKept;
  } cases[] = {
      {0, 0, false, true},  // the main point has no 2-minute cloud base
      {1, 0, true, true},   // the end in use under the manual cloud base
      {1, 0, false, false},
      {2, 0, true, false},  // the other end
      {2, 1, true, true},
      {1, 1, true, false},
  };
  for (const Case& c : cases) {
    CloudStation s;
    Station& st = s.st;
    st.RunwayEnd.CourseIndex = c.courseIndex;
    st.RunwayEnd.ManualCloudMode = c.manual;
    for (int end = 1; end <= 2; ++end) {
      st.Labels.Ngo_Ruch(end).Caption = QStringLiteral("300");
      for (int slot = 1; slot <= 2; ++slot) s.CloudBase2Min(end, slot) = 300;
    }
    st.Labels.L_NGO(c.point).Caption = QStringLiteral("310");
    const std::string at = "point " + std::to_string(c.point) + " end in use " + std::to_string(c.courseIndex + 1) +
                           (c.manual ? " manual" : "");

    // Choice 0 switches the point's meters off and returns true.
    ASSERT_TRUE(ApplyCloudMeterChoice(st, static_cast<int16_t>(c.point), 0)) << at;
    const QString names[] = {QStringLiteral("ВНГО ОПН"), QStringLiteral("ВНГО Курс 1"), QStringLiteral("ВНГО Курс 2")};
    EXPECT_EQ(s.Journal(), QStringList{QStringLiteral("Оператор отключил все измерители ") + names[c.point]}) << at;
    EXPECT_TRUE(st.Labels.L_NGO(c.point).Caption.isEmpty()) << at;
    EXPECT_EQ(st.Meters.ActiveCloudMeter[static_cast<size_t>(c.point)], 0) << at;
    EXPECT_FALSE(s.Rec(c.point, 1).LinkOk) << at;
    // The meter that was in use is marked as having lost its link, with ErrorCounter set to 4.
    EXPECT_EQ(s.Rec(c.point, 1).ErrorCounter, 4) << at;
    EXPECT_TRUE(s.Rec(c.point, 2).LinkOk) << at;  // only the meter that was in use
    for (int end = 1; end <= 2; ++end) {
      const bool switched = end == c.point;
      // Only the end matching the point loses its 2-minute values to zv::NoData; point 0 matches
      // no end.
      for (int slot = 1; slot <= 2; ++slot) EXPECT_EQ(s.CloudBase2Min(end, slot), switched ? zv::NoData : 300) << at;
      const bool kept = !switched || c.ngoRuchKept;
      EXPECT_EQ(st.Labels.Ngo_Ruch(end).Caption, kept ? QStringLiteral("300") : QString()) << at << " end " << end;
    }
    // Exactly one ValueLabels notice follows the change.
    EXPECT_EQ(s.notices, std::vector<ValueGroup>{ValueGroup::ValueLabels}) << at;
  }
}

TEST(CloudMeterChoice, ChoosingAMeterJournalsItAndAsksItAtTheNextTick) {
  CloudStation s;
  Station& st = s.st;
  // The clock is fixed so the change time can be compared exactly.
  s.fixture.clock.SetTo(zv::WallTime(2026, 12, 10, 9, 30, 5));
  MeterRecord& reserve = s.Rec(0, 2);
  // The reserve starts as a failed meter with counters already set, to show that the choice resets
  // all three.
  reserve.LinkOk = false;
  reserve.ErrorCounter = 4;
  reserve.PollCounter = 3;
  ASSERT_TRUE(ApplyCloudMeterChoice(st, 0, 2));
  EXPECT_EQ(s.Journal(), QStringList{QStringLiteral("Оператор включил резервный измеритель ВНГО ОПН Резервный.")});
  EXPECT_EQ(st.Meters.ActiveCloudMeter[0], 2);
  EXPECT_EQ(st.Cloud.CloudMeterChangeTime, zv::WallTime(2026, 12, 10, 9, 30, 5));
  EXPECT_TRUE(reserve.LinkOk);
  EXPECT_EQ(reserve.ErrorCounter, 0);
  // PollCounter becomes the reserve's PollPeriod, 30, instead of keeping its 3.
  EXPECT_EQ(reserve.PollCounter, 30);

  // Switching back to slot 1 journals the main meter by its name.
  ASSERT_TRUE(ApplyCloudMeterChoice(st, 0, 1));
  EXPECT_EQ(s.Journal().last(), QStringLiteral("Оператор включил основной измеритель ВНГО ОПН Основной."));
}

TEST(CloudMeterChoice, RequestAsksTheChosenMeter) {
  CloudStation s;
  // Slot 2 of point 2 gets its PollCounter set to its period. Slot 0 asks nothing, leaving the
  // main meter's counter at 0.
  RequestCloudMeasurement(s.st, 2, 2);
  EXPECT_EQ(s.Rec(2, 2).PollCounter, 30);
  RequestCloudMeasurement(s.st, 2, 0);
  EXPECT_EQ(s.Rec(2, 1).PollCounter, 0);
}

TEST(CloudServiceWindow, FramesAndStatePanelsByTheTypesOfBothMeters) {
  // The frame captions name each meter's type, and the state panels follow the main meter's type.
  // A reserve without a meter hides its option and disables its request.
  struct Case {
    int16_t main, reserve;
    QString mainCaption, reserveCaption;
    CloudStatePanels panels;
    bool reserveThere;
  } cases[] = {
      {kPelengOrPromin, kLvvh, QStringLiteral("Основной (ПРОМИНЬ)"), QStringLiteral("Резервный (ЛВВХ)"), {false, true}, true},
      {kLvvh, kDvo, QStringLiteral("Основной (ЛВВХ)"), QStringLiteral("Резервный (ДВО)"), {true, false}, true},
      {kDvo, kPelengOrPromin, QStringLiteral("Основной (ДВО)"), QStringLiteral("Резервный (ПРОМИНЬ)"), {false, false}, true},
      {kImitator, kImitator, QStringLiteral("Основной (имитатор)"), QStringLiteral("Резервный (имитатор)"), {true, false}, true},
      {kLvvh, kNoMeter, QStringLiteral("Основной (ЛВВХ)"), QStringLiteral("Измеритель ОТСУТСТВУЕТ"), {true, false}, false},
  };
  for (const Case& c : cases) {
    CloudStation s;
    s.Rec(1, 1).MeterType = c.main;
    s.Rec(1, 2).MeterType = c.reserve;
    const CloudServiceView v = CloudServiceWindowView(s.st, 1);
    EXPECT_EQ(v.Caption, QStringLiteral("ВНГО Курс 1(сервис)"));
    EXPECT_EQ(v.Sides[0].FrameCaption, c.mainCaption);
    EXPECT_EQ(v.Sides[1].FrameCaption, c.reserveCaption);
    EXPECT_EQ(v.Panels, c.panels) << c.mainCaption.toStdString();
    EXPECT_TRUE(v.Sides[0].OptionVisible);
    EXPECT_EQ(v.Sides[1].OptionVisible, c.reserveThere);
    EXPECT_EQ(v.Sides[1].RequestEnabled, c.reserveThere);
  }
  // No main meter: its option hidden, its request disabled, the panels as
  // designed.
  CloudStation s;
  s.Rec(2, 1).MeterType = kNoMeter;
  const CloudServiceView v = CloudServiceWindowView(s.st, 2);
  EXPECT_EQ(v.Sides[0].FrameCaption, QStringLiteral("Измеритель ОТСУТСТВУЕТ"));
  EXPECT_FALSE(v.Sides[0].OptionVisible);
  EXPECT_FALSE(v.Sides[0].RequestEnabled);
  EXPECT_EQ(v.Panels, (CloudStatePanels{true, false}));
}

TEST(CloudServiceWindow, TheStateChoiceSetsThePanelsByTheMetersType) {
  // The second argument is the current panel pair. The imitator row keeps it, while ЛВВХ, ДВО and
  // ПРОМИНЬ replace it with their own pair.
  const CloudStatePanels promin{false, true}, lvvh{true, false}, none{false, false};
  EXPECT_EQ(StatePanelsFor(kLvvh, promin), lvvh);
  EXPECT_EQ(StatePanelsFor(kDvo, promin), none);
  EXPECT_EQ(StatePanelsFor(kPelengOrPromin, lvvh), promin);
  EXPECT_EQ(StatePanelsFor(kImitator, promin), promin);
  EXPECT_EQ(StatePanelsFor(kNoMeter, none), none);
}

TEST(CloudServiceWindow, OpeningWritesTwoLinesAndAsksBothClosingOneLineOfTheParameter) {
  CloudStation s;
  // Opening writes one journal line per meter and sets each PollCounter to that meter's period, 60
  // and 30.
  OpenCloudService(s.st, 0);
  EXPECT_EQ(s.Journal(), (QStringList{QStringLiteral("Измеритель ВНГО ОПН Основной. на сервисном обслуживании"),
                                      QStringLiteral("Измеритель ВНГО ОПН Резервный. на сервисном обслуживании")}));
  EXPECT_EQ(s.Rec(0, 1).PollCounter, 60);
  EXPECT_EQ(s.Rec(0, 2).PollCounter, 30);
  // Closing adds one line naming the parameter, with a trailing blank.
  CloseCloudService(s.st, 0);
  EXPECT_EQ(s.Journal().size(), 3);
  EXPECT_EQ(s.Journal().last(), QStringLiteral("Сервисное обслуживание измерителя ВНГО ОПН закончено "));
}

TEST(CloudServiceWindow, RequestMarksTheMeterAnswering) {
  CloudStation s;
  MeterRecord& r = s.Rec(1, 2);
  r.LinkOk = false;
  r.ErrorCounter = 4;
  // A service request gives a failed meter a working link again, with ErrorCounter 0 and
  // PollCounter at its period.
  RequestCloudServiceMeasurement(s.st, 1, 2);
  EXPECT_TRUE(r.LinkOk);
  EXPECT_EQ(r.ErrorCounter, 0);
  EXPECT_EQ(r.PollCounter, 30);
}

}  // namespace
