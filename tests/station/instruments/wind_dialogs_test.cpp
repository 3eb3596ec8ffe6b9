// What the wind meter dialog and the wind meters' service window show and
// do, without windows.
#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "platform/palette.h"
#include "station/instruments/wind_dialogs.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"
#include "station/model/value_label_looks.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// Both ends use slot 1. Every meter is answering with poll period 3, the runway course is 250 and
// each change notice is kept in notices.
class WindDialogs : public ::testing::Test {
 protected:
  // Runway end 1: МАРК-60 main, М63 reserve; end 2: М63 main, no reserve.
  void SetUp() override {
    // Tests with case tables call SetUp again for each case, so everything is reset here first.
    ResetCurrentValues(st.CurrentValues);
    Meter(1, 1, kMark60, QStringLiteral("Ветер 1 Основной."));
    Meter(1, 2, kM63, QStringLiteral("Ветер 1 Резервный."));
    Meter(2, 1, kM63, QStringLiteral("Ветер 2 Основной."));
    st.Meters.ActiveWindMeter = {1, 1};
    st.Settings.RunwayCourse = 250;
    st.Changes.Listen([this](ValueGroup g) { notices.push_back(g); });
  }
  // Fills the record at WindIndex(end, slot), the same one Rec returns, and marks it answering.
  MeterRecord& Meter(int end, int slot, int16_t type, const QString& name) {
    MeterRecord& r = st.Meters.WindMeters[static_cast<size_t>(WindIndex(end, slot))];
    r.MeterType = type;
    r.MeterName = name;
    r.LinkOk = true;
    r.PollPeriod = 3;
    return r;
  }
  MeterRecord& Rec(int end, int slot) { return st.Meters.WindMeters[static_cast<size_t>(WindIndex(end, slot))]; }
  // The journal records written, without their times.
  QStringList Journal() const { return testing_support::UnwrittenJournal(st); }

  testing_support::StationFixture fixture;
  Station& st = *fixture.station;
  std::vector<ValueGroup> notices;
};

// Each case starts again from SetUp, then sets the slot in use for end 1 and, when it is not 0,
// that record's link and type. The caption names end 1's main meter in every case. The link picks
// the label text and colour. МАРК-60 and М63 get their own frames, and an imitator or a lost link
// gets none. Slot 0 leaves the label empty with an invalid colour.
TEST_F(WindDialogs, TheDialogShowsTheMeterInUseByItsLinkAndType) {
  const QColor green = zv::PaletteColour(2), red = zv::PaletteColour(4);
  struct Case {
    int end;
    int16_t active;
    int16_t type;  // of the meter in use (0: as set up)
    bool link;
    QString labelW;
    QColor fore;
    WindValueFrame frame;
  } cases[] = {
      {1, 1, 0, true, QStringLiteral("Измеритель исправен"), green, WindValueFrame::Mark60},
      {1, 2, 0, true, QStringLiteral("Измеритель исправен"), green, WindValueFrame::M63},
      {1, 1, 0, false, QStringLiteral("Измеритель неисправен"), red, WindValueFrame::None},
      {1, 2, 0, false, QStringLiteral("Измеритель неисправен"), red, WindValueFrame::None},
      {1, 1, kImitator, true, QStringLiteral("Измеритель исправен"), green, WindValueFrame::None},
      {1, 0, 0, true, QString(), QColor(), WindValueFrame::None},
  };
  for (const Case& c : cases) {
    SetUp();
    st.Meters.ActiveWindMeter[static_cast<size_t>(c.end - 1)] = c.active;
    if (c.active > 0) {
      Rec(c.end, c.active).LinkOk = c.link;
      if (c.type != 0) Rec(c.end, c.active).MeterType = c.type;
    }
    const WindDialogView v = WindMeterDialogView(st, static_cast<int16_t>(c.end));
    // Tells each failure apart by its end and slot.
    const std::string at = "end " + std::to_string(c.end) + " slot " + std::to_string(c.active);
    EXPECT_EQ(v.Caption, QStringLiteral("Управление измерителем - Ветер 1 Основной.")) << at;
    EXPECT_EQ(v.SlotAtOpen, c.active) << at;
    EXPECT_EQ(v.LabelWText, c.labelW) << at;
    EXPECT_EQ(v.LabelWFore, c.fore) << at;
    EXPECT_EQ(v.Frame, c.frame) << at;
    EXPECT_EQ(v.Choices.Ticked, c.active) << at;
  }
}

// Choice 0 is all off, and choices 1 and 2 name the meter's type in brackets, imitator included. A
// slot with no meter gets a bare caption and is disabled, and when that slot is the one in use
// nothing is ticked (-1).
TEST_F(WindDialogs, ChoicesFollowTheMetersTypesAndThoseWithoutAMeterAreDisabled) {
  Rec(2, 2).MeterType = kImitator;
  WindDialogView v = WindMeterDialogView(st, 1);
  EXPECT_EQ(v.Choices.Caption, (std::array<QString, 3>{QStringLiteral("Все отключены"), QStringLiteral("Основной (МАРК 60)"),
                                                      QStringLiteral("Резервный (M - 63)")}));
  // "M - 63" with a Latin M.
  EXPECT_EQ(v.Choices.Caption[2].at(11), QLatin1Char('M'));
  EXPECT_EQ(v.Choices.Enabled, (std::array<bool, 3>{true, true, true}));

  v = WindMeterDialogView(st, 2);
  EXPECT_EQ(v.Choices.Caption[1], QStringLiteral("Основной (M - 63)"));
  EXPECT_EQ(v.Choices.Caption[2], QStringLiteral("Резервный (имитатор)"));

  Rec(2, 2).MeterType = kNoMeter;
  st.Meters.ActiveWindMeter[1] = 2;  // the slot in use has no meter: nothing ticked
  v = WindMeterDialogView(st, 2);
  EXPECT_EQ(v.Choices.Caption[2], QStringLiteral("Резервный"));
  EXPECT_EQ(v.Choices.Enabled, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(v.Choices.Ticked, -1);
}

// A choice equal to the old slot, or -1, returns false and changes no journal line, label, slot or
// notice.
TEST_F(WindDialogs, EnterWithTheChoiceUnchangedChangesNothing) {
  st.Labels.L_Fsr2m(1).Caption = QStringLiteral("123°");
  EXPECT_FALSE(ApplyWindMeterChoice(st, 1, 1, 1));
  EXPECT_FALSE(ApplyWindMeterChoice(st, 1, 1, -1));  // nothing ticked
  EXPECT_TRUE(Journal().isEmpty());
  EXPECT_EQ(st.Labels.L_Fsr2m(1).Caption, QStringLiteral("123°"));
  EXPECT_EQ(st.Meters.ActiveWindMeter[0], 1);
  EXPECT_TRUE(notices.empty());
}

// The journal ends with the course of the end. End 1 shows the runway course itself, end 2 the
// opposite one (250 + 180 = 430, less 360, gives "070"), and a course of 360 shows as "000". The
// rose is hidden and both direction labels are cleared. Both slots' two-minute values become
// NoData, and exactly one ValueLabels notice is sent.
TEST_F(WindDialogs, AllOffJournalsTheEndsCourseHidesTheRoseAndDropsTheTwoMinuteValues) {
  struct Case {
    int end;
    int course;
    QString line;
  } cases[] = {
      {2, 250, QStringLiteral("Оператор отключил все измерители ветра рабочего старта 070")},
      {1, 360, QStringLiteral("Оператор отключил все измерители ветра рабочего старта 000")},
      {1, 250, QStringLiteral("Оператор отключил все измерители ветра рабочего старта 250")},
  };
  for (const Case& c : cases) {
    SetUp();
    st.Settings.RunwayCourse = static_cast<int16_t>(c.course);
    CurrentValuesRecord& cv = st.CurrentValues;
    for (int slot = 1; slot <= 2; ++slot) {
      const auto i = static_cast<size_t>(EndMeterIndex(c.end, slot));
      cv.WindSpeed2m[i] = 5;
      cv.WindDir2m[i] = 120;
      cv.WindMax2m[i] = 8;
      cv.CrossMax2m[i] = 2;
      cv.CrossMean2m[i] = 1;
      cv.AlongMax2m[i] = 3;
      cv.AlongMean2m[i] = 2;
      cv.WindSpeed1m[i] = 6;
    }
    st.Labels.L_Fsr2m(c.end).Caption = QStringLiteral("120°");
    st.Labels.L_Fmgn(c.end).Caption = QStringLiteral("121°");
    notices.clear();
    // Going from slot 1 to 0 counts as a change and returns true.
    ASSERT_TRUE(ApplyWindMeterChoice(st, static_cast<int16_t>(c.end), 1, 0));
    EXPECT_EQ(Journal().last(), c.line);
    EXPECT_EQ(st.Meters.ActiveWindMeter[static_cast<size_t>(c.end - 1)], 0);
    EXPECT_FALSE(st.Screen.Roses.Winder1(c.end).Visible);
    EXPECT_TRUE(st.Labels.L_Fsr2m(c.end).Caption.isEmpty());
    EXPECT_TRUE(st.Labels.L_Fmgn(c.end).Caption.isEmpty());
    for (int slot = 1; slot <= 2; ++slot) {
      const auto i = static_cast<size_t>(EndMeterIndex(c.end, slot));
      for (const float v : {cv.WindSpeed2m[i], cv.WindMax2m[i], cv.CrossMax2m[i], cv.CrossMean2m[i], cv.AlongMax2m[i],
                            cv.AlongMean2m[i]}) {
        EXPECT_EQ(v, zv::NoData);
      }
      EXPECT_EQ(cv.WindDir2m[i], zv::NoData);
      EXPECT_EQ(cv.WindSpeed1m[i], 6);  // the 1-minute values stay
    }
    EXPECT_EQ(notices, std::vector<ValueGroup>{ValueGroup::ValueLabels});
  }
}

// Choosing the reserve from all off marks it answering with error count 0 before any poll. It also
// shows the rose and clears the speed label, and a later switch to the main meter journals the
// main meter's line.
TEST_F(WindDialogs, ChoosingAMeterMarksItAnsweringBeforeAnyAnswer) {
  st.Meters.ActiveWindMeter[0] = 0;
  st.Screen.Roses.Winder1(1).Visible = false;
  MeterRecord& reserve = Rec(1, 2);
  reserve.LinkOk = false;
  reserve.ErrorCounter = 4;
  st.Labels.L_Vsr2m(1).Caption = QStringLiteral("5.0 м/с");
  ASSERT_TRUE(ApplyWindMeterChoice(st, 1, 0, 2));
  EXPECT_EQ(Journal(), QStringList{QStringLiteral("Оператор включил резервный измеритель ветра рабочего старта 250")});
  EXPECT_EQ(st.Meters.ActiveWindMeter[0], 2);
  EXPECT_TRUE(reserve.LinkOk);
  EXPECT_EQ(reserve.ErrorCounter, 0);
  EXPECT_TRUE(st.Screen.Roses.Winder1(1).Visible);
  EXPECT_TRUE(st.Labels.L_Vsr2m(1).Caption.isEmpty());

  ASSERT_TRUE(ApplyWindMeterChoice(st, 1, 2, 1));
  EXPECT_EQ(Journal().last(), QStringLiteral("Оператор включил основной измеритель ветра рабочего старта 250"));
}

TEST_F(WindDialogs, RequestAsksTheMeterAtTheNextTick) {
  Rec(1, 2).PollCounter = 1;
  // The poll counter jumps from 1 to the poll period, 3, and slot 0 touches no record.
  RequestWindMeasurement(st, 1, 2);
  EXPECT_EQ(Rec(1, 2).PollCounter, 3);
  RequestWindMeasurement(st, 1, 0);  // no meter in use: nothing
  EXPECT_EQ(Rec(1, 1).PollCounter, 0);
}

// Closing drops the two-minute direction only under the manual look and only with a meter in use.
TEST_F(WindDialogs, ClosingUnderTheManualWindLookDropsTheDirectionOfTheMeterInUse) {
  const auto dir = [this](int end, int slot) -> int16_t& {
    return st.CurrentValues.WindDir2m[static_cast<size_t>(EndMeterIndex(end, slot))];
  };
  dir(1, 1) = 200;
  CloseWindMeterDialog(st, 1);
  EXPECT_EQ(dir(1, 1), 200);  // the sensor look

  MarkWindManual(st.Labels, 1);
  ASSERT_TRUE(HasManualWindLook(st.Labels, 1));
  CloseWindMeterDialog(st, 1);
  EXPECT_EQ(dir(1, 1), zv::NoData);

  // No meter in use: nothing to drop.
  dir(1, 1) = 200;
  st.Meters.ActiveWindMeter[0] = 0;
  CloseWindMeterDialog(st, 1);
  EXPECT_EQ(dir(1, 1), 200);

  // Back on the sensor look: the background colour alone is no manual wind.
  st.Meters.ActiveWindMeter[0] = 1;
  MarkWindSensor(st.Labels, 1);
  CloseWindMeterDialog(st, 1);
  EXPECT_EQ(dir(1, 1), 200);
}

// The caption carries the end's number, and each side's frame caption follows its type. М63 gets
// speed, direction and reed-switch titles with no state frame. МАРК 60 gets frame, speed and
// direction titles with a state frame.
TEST_F(WindDialogs, TheServiceWindowFramesFollowEachSidesType) {
  WindServiceView v = WindServiceWindowView(st, 2);
  EXPECT_EQ(v.Caption, QStringLiteral("Сервисное обслужевание измерителей ветра № 2"));

  // End 1 turned round: М63 main, МАРК-60 reserve.
  Rec(1, 1).MeterType = kM63;
  Rec(1, 2).MeterType = kMark60;
  v = WindServiceWindowView(st, 1);
  EXPECT_EQ(v.Sides[0].FrameCaption, QStringLiteral("Основной (M - 63)"));
  EXPECT_EQ(v.Sides[0].Titles, (std::array<QString, 3>{QStringLiteral("Скорость"), QStringLiteral("Направление"),
                                                        QStringLiteral("Геркон")}));
  EXPECT_FALSE(v.Sides[0].StateFrameVisible);
  EXPECT_EQ(v.Sides[1].FrameCaption, QStringLiteral("Резервный (МАРК 60)"));
  EXPECT_EQ(v.Sides[1].Titles, (std::array<QString, 3>{QStringLiteral("Кадр"), QStringLiteral("Скорость"),
                                                        QStringLiteral("Направление")}));
  EXPECT_TRUE(v.Sides[1].StateFrameVisible);

  // An imitator and a missing meter keep the design's titles.
  Rec(1, 1).MeterType = kImitator;
  Rec(1, 2).MeterType = kNoMeter;
  v = WindServiceWindowView(st, 1);
  EXPECT_EQ(v.Sides[0].FrameCaption, QStringLiteral("Основной (имитатор)"));
  EXPECT_EQ(v.Sides[1].FrameCaption, QStringLiteral("Измеритель ОТСУТСТВУЕТ"));
  // An imitator and a missing meter both keep "Кадр" as the first title, with no state frame.
  for (const WindServiceSide& side : v.Sides) {
    EXPECT_EQ(side.Titles[0], QStringLiteral("Кадр"));
    EXPECT_FALSE(side.StateFrameVisible);
  }
}

// Opening writes one line per slot, then closing writes one per slot, main before reserve. The
// missing reserve gives an empty name between two blanks. Closing also sets MeterDialogIndex back
// to 0.
TEST_F(WindDialogs, OpeningAndClosingTheServiceWindowWriteFourLinesInOrder) {
  st.MeterWindowSinks.MeterDialogIndex = 2;
  OpenWindService(st, 2);
  CloseWindService(st, 2);
  // End 2 has no reserve meter: its lines are written all the same.
  EXPECT_EQ(Journal(), (QStringList{QStringLiteral("Измеритель Ветер 2 Основной. на сервисном обслуживании"),
                                    QStringLiteral("Измеритель  на сервисном обслуживании"),
                                    QStringLiteral("Сервисное обслуживание измерителя Ветер 2 Основной. закончено "),
                                    QStringLiteral("Сервисное обслуживание измерителя  закончено ")}));
  EXPECT_EQ(st.MeterWindowSinks.MeterDialogIndex, 0);
}

// The lost meter is marked answering with error count 0, and its poll counter is set to its poll
// period.
TEST_F(WindDialogs, ServiceRequestShowsALostMeterAnsweringUntilThePollsFindOtherwise) {
  MeterRecord& r = Rec(1, 2);
  r.LinkOk = false;
  r.ErrorCounter = 4;
  RequestWindServiceMeasurement(st, 1, 2);
  EXPECT_TRUE(r.LinkOk);
  EXPECT_EQ(r.ErrorCounter, 0);
  EXPECT_EQ(r.PollCounter, r.PollPeriod);
}

// The caption decides the commands: high-frequency on is 2 and off is 3, while low-frequency on is
// 4 and off is 5 then 3. The slot picks the main or reserve wording in the journal text, and every
// case is on end 1.
TEST_F(WindDialogs, HeaterButtonsQueueTheCommandsTheirCaptionsTell) {
  struct Case {
    int slot;
    WindHeater heater;
    const char* caption;
    std::vector<int32_t> commands;
    QString journal;
  } cases[] = {
      {1, WindHeater::HighFrequency, "Вкл. ВЧ подогрев", {2},
       QStringLiteral("Оператор включил подогрев на основном измерителе Ветер 1 Основной.")},
      {1, WindHeater::HighFrequency, "Выкл. ВЧ подогрев", {3},
       QStringLiteral("Оператор выключил подогрев на основном измерителе Ветер 1 Основной.")},
      {2, WindHeater::HighFrequency, "Вкл. ВЧ подогрев", {2},
       QStringLiteral("Оператор включил подогрев на резервном измерителе Ветер 1 Резервный.")},
      {2, WindHeater::HighFrequency, "Выкл. ВЧ подогрев", {3},
       QStringLiteral("Оператор выключил подогрев на резервном измерителе Ветер 1 Резервный.")},
      {1, WindHeater::LowFrequency, "Вкл. НЧ подогрев", {4},
       QStringLiteral("Оператор включил НЧ подогрев на основном измерителе Ветер 1 Основной.")},
      {1, WindHeater::LowFrequency, "Выкл. НЧ подогрев", {5, 3},
       QStringLiteral("Оператор выключил НЧ подогрев на основном измерителе Ветер 1 Основной.")},
      {2, WindHeater::LowFrequency, "Вкл. НЧ подогрев", {4},
       QStringLiteral("Оператор включил НЧ подогрев на резервном измерителе Ветер 1 Резервный.")},
      {2, WindHeater::LowFrequency, "Выкл. НЧ подогрев", {5, 3},
       QStringLiteral("Оператор выключил НЧ подогрев на резервном измерителе Ветер 1 Резервный.")},
  };
  for (const Case& c : cases) {
    const HeaterAction a = HeaterButtonAction(st, 1, static_cast<int16_t>(c.slot), c.heater, QString::fromUtf8(c.caption));
    EXPECT_EQ(a.Commands, c.commands) << c.caption;
    EXPECT_EQ(a.Journal, c.journal) << c.caption;
  }
}

TEST_F(WindDialogs, ClosingTheServiceWindowShowsTheRoseOnlyForAWindSomebodyMeasures) {
  // All off in the meter dialog, then the service window opened and closed:
  // the rose stays hidden.
  ApplyWindMeterChoice(st, 1, 1, 0);
  ASSERT_FALSE(st.Screen.Roses.Winder1(1).Visible);
  CloseWindService(st, 1);
  EXPECT_FALSE(st.Screen.Roses.Winder1(1).Visible);
  // A lost meter in use: hidden too.
  st.Meters.ActiveWindMeter[0] = 1;
  Rec(1, 1).LinkOk = false;
  CloseWindService(st, 1);
  EXPECT_FALSE(st.Screen.Roses.Winder1(1).Visible);
  // An answering meter in use: shown.
  Rec(1, 1).LinkOk = true;
  CloseWindService(st, 1);
  EXPECT_TRUE(st.Screen.Roses.Winder1(1).Visible);
}

// Under the manual look, closing the service window keeps the direction of a lost meter (90) and
// drops that of an answering one.
TEST_F(WindDialogs, ClosingTheServiceWindowUnderTheManualLookDropsTheDirectionOfAnAnsweringMeter) {
  int16_t& dir = st.CurrentValues.WindDir2m[static_cast<size_t>(EndMeterIndex(1, 1))];
  dir = 90;
  MarkWindManual(st.Labels, 1);
  Rec(1, 1).LinkOk = false;
  CloseWindService(st, 1);
  EXPECT_EQ(dir, 90);
  Rec(1, 1).LinkOk = true;
  CloseWindService(st, 1);
  EXPECT_EQ(dir, zv::NoData);
}

}  // namespace
