/*
 * Tests the runway-end functions. Pure functions give the data-table items and designators for a
 * course, the season of the runway-state label, the two-digit designator of a course, and the
 * runway state rewritten to the end in use. On a Station built by StationFixture, the tests switch
 * the end in use and check the journal lines written and how manual cloud base, MOR, RVR and wind
 * captions move to the new end. QuickLookOf picks the captions of the end in use or of the other
 * end, and a manual MOR always comes from the end in use.
 */
#include "station/model/runway_end.h"

#include <gtest/gtest.h>

#include "platform/palette.h"
#include "station/model/quick_look.h"
#include "station/model/station.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

TEST(RunwayEnd, DataTableListForCourse125) {
  const QStringList items = ostrel::DataTableItems(125);
  // Course 125 gives ends 13 and 31, with five wind items for each end, then MOR, RVR, weather,
  // cloud, temperature and pressure items.
  ASSERT_EQ(items.size(), 32);
  const QStringList expected = {
      "ddd 13", "ff 13", "ffm 13", "cvm 13", "lvm 13", "ddd 31", "ff 31", "ffm 31", "cvm 31", "lvm 31",
      "МДВр", "МДВ 13", "МДВ сер", "МДВ 31", "RVR 13", "RVR сер", "RVR 31", "Явления", "Облака", "ВНГОр",
      "ВНГО 13", "ВНГО 31", "Облака Слой 2", "ВНГО Слой 2", "Облака Слой 3", "ВНГО Слой 3", "T°C", "Td°C",
      "f%", "QNH", "QFE 13", "QFE 31"};
  EXPECT_EQ(items, expected);
  // DataTableDesignator adds a leading blank. A course of 4 and a course of 355 both give 36,
  // because a rounded 0 is written as 36.
  EXPECT_EQ(ostrel::DataTableDesignator(355), QStringLiteral(" 36"));
  EXPECT_EQ(ostrel::DataTableDesignator(175), QStringLiteral(" 18"));
  EXPECT_EQ(ostrel::DataTableDesignator(4), QStringLiteral(" 36"));
  EXPECT_EQ(ostrel::DataTableDesignator(245), QStringLiteral(" 25"));
}

// The runway-state label is transparent from April to September.
TEST(RunwayEnd, SeasonOfTheRunwayStateLabel) {
  struct Case {
    int month;
    int backStyle;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 0}, Case{5, 0}, Case{6, 0}, Case{7, 0}, Case{8, 0},
                       Case{9, 0}, Case{10, 1}, Case{11, 1}, Case{12, 1}}) {
    // Months 4 to 9 give back style 0 and the other months give 1.
    EXPECT_EQ(ostrel::RunwayStateBackStyle(c.month), c.backStyle) << c.month;
  }
}

TEST(RunwayEnd, CourseDesignators) {
  struct Case {
    int course;
    const char* designator;
  };
  for (const Case c : {Case{250, "25"}, Case{70, "07"}, Case{4, "36"}, Case{184, "18"}, Case{245, "25"},
                       Case{5, "01"}, Case{14, "01"}, Case{355, "36"}, Case{0, "36"}, Case{125, "13"}, Case{305, "31"}}) {
    // The course is divided by 10 and rounded half up, and 0 becomes 36: 245 gives 25, 14 gives
    // 01, 5 gives 01, and 4 gives 0, shown as 36.
    EXPECT_EQ(ostrel::CourseDesignatorOf(c.course), QLatin1String(c.designator)) << c.course;
  }
}

TEST(RunwayEnd, RunwayStateFollowsTheDesignator) {
  struct Case {
    const char* label;
    const char* state;
  };
  // Only a leading "R" with a number has the number replaced, and surrounding blanks are trimmed.
  // "R/SNOCLO", an empty text and the wind-shear forms stay as they are.
  const Case cases[] = {
      {"R25/290050", "R07/290050"}, {" R25/290050 ", "R07/290050"}, {"R/SNOCLO", "R/SNOCLO"},
      {"", ""},                     {"WS RWY25", "WS RWY25"},       {"WS ALL RWY", "WS ALL RWY"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ostrel::RunwayStateWithDesignator(Q(c.label), QStringLiteral("07")), Q(c.state)) << c.label;
  }
}

class RunwaySwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fx.ok);
    // A relative journal path, which fx.Path resolves when the test reads the journal back.
    s().Journal.SetJournalPath(QStringLiteral("GUR.GUR"));
    // Course 250 makes the two ends 25 and 07.
    s().Settings.RunwayCourse = 250;
    // "-1000" in every manual wind text means no manual wind has been entered.
    s().RunwayEnd.ManualWindTexts.fill(QStringLiteral("-1000"));
  }
  ostrel::Station& s() { return *fx.station; }
  testing_support::StationFixture fx;
};

// The runway state follows the end in use; the wind shear keeps the end it
// was reported for, so the METAR and the MET REPORT's additional information
// name the same runway.
TEST_F(RunwaySwitch, TheEndInUseTakesItsDesignatorAndTheRunwayState) {
  s().Labels.L_HNDL(4).Caption = QStringLiteral("R25/290050");
  s().Labels.L_SDVIG_Vetra.Caption = QStringLiteral("WS RWY25");
  // Index 1 is the reciprocal end, 07; index 0 switches back to 25.
  ostrel::TakeRunwayEnd(s(), 1);
  EXPECT_EQ(s().RunwayEnd.CourseDesignator, QStringLiteral("07"));
  EXPECT_EQ(s().Labels.L_HNDL(4).Caption, QStringLiteral("R07/290050"));
  EXPECT_EQ(s().Labels.L_SDVIG_Vetra.Caption, QStringLiteral("WS RWY25"));
  ostrel::TakeRunwayEnd(s(), 0);
  EXPECT_EQ(s().Labels.L_HNDL(4).Caption, QStringLiteral("R25/290050"));
  QStringList lines;
  // mid(9) drops the "hh:mm:ss " prefix so only the text is compared.
  for (const QString& r : ostrel::ReadJournal(fx.Path(QStringLiteral("GUR.GUR")))) lines << r.mid(9);
  EXPECT_EQ(lines, (QStringList{Q("Установлен рабочий старт ВПП - 07="), Q("Установлен рабочий старт ВПП - 25=")}));
}

TEST_F(RunwaySwitch, ManualCloudBaseAndMorMoveToTheNewEnd) {
  s().RunwayEnd.ManualCloudMode = true;
  s().RunwayEnd.ManualCloudText = QStringLiteral("300");
  s().CurrentValues.ManualCloudBase = {300, 0};
  s().Labels.Ngo_Ruch(1).Caption = QStringLiteral("300");
  s().RunwayEnd.ManualMorMode = true;
  s().RunwayEnd.ManualMorText = QStringLiteral("800");
  s().RunwayEnd.ManualRvrText = QStringLiteral("BLW 200");
  s().Labels.L_MDV(1).Caption = QStringLiteral("800");
  s().Labels.L_RVR(1).Caption = QStringLiteral("BLW 200");
  // Captions move from end 1 to end 2 and end 1 is emptied. Each end gets its own back colour, and
  // ManualCloudBase goes from {300, 0} to {0, 300}.
  ostrel::MoveManualCloudAndMor(s(), 2);
  const ostrel::MainWindowLabels& l = s().Labels;
  EXPECT_EQ(l.Ngo_Ruch(2).Caption, QStringLiteral("300"));
  EXPECT_EQ(l.Ngo_Ruch(2).Back, zv::ColourFromBgr(0xFFFF80));
  EXPECT_EQ(l.Ngo_Ruch(1).Caption, QString());
  EXPECT_EQ(l.Ngo_Ruch(1).Back, zv::ColourFromBgr(16384));
  EXPECT_EQ(s().CurrentValues.ManualCloudBase, (std::array<int16_t, 2>{0, 300}));
  EXPECT_EQ(l.L_MDV(2).Caption, QStringLiteral("800"));
  EXPECT_EQ(l.L_MDV(2).Back, zv::ColourFromBgr(0xFFFF80));
  EXPECT_EQ(l.L_RVR(2).Caption, QStringLiteral("BLW 200"));
  EXPECT_EQ(l.L_MDV(1).Caption, QString());
  EXPECT_EQ(l.L_RVR(1).Caption, QString());
}

TEST_F(RunwaySwitch, ManualWindTurnsRoundWithTheEnd) {
  s().RunwayEnd.ManualWindTexts = {QStringLiteral("5"), QStringLiteral("70"), QStringLiteral("9.25"),
                                   QStringLiteral("4.2"), QStringLiteral("-3")};
  // Speeds and direction keep their values, and the maximum 9.25 is shown as 9.3. The crosswind
  // and the last value change sign in the stored texts, turning "Справа" into "Слева" when moved
  // back.
  ostrel::MoveManualWind(s(), 2);
  const ostrel::MainWindowLabels& l = s().Labels;
  EXPECT_EQ(l.L_Vsr2m(2).Caption, Q("5.0 м/c"));
  EXPECT_EQ(l.L_Fsr2m(2).Caption, Q("070°"));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(l));
  EXPECT_EQ(l.L_VMax2m(2).Caption, Q("9.3 м/c"));
  EXPECT_EQ(l.L_VPMax2m(2).Caption, Q("4.2 м/с Справа"));
  EXPECT_EQ(l.L_VMaxProd(2).Caption, Q("3.0 м/c"));
  EXPECT_EQ(s().RunwayEnd.ManualWindTexts[3], QStringLiteral("-4.2"));
  EXPECT_EQ(s().RunwayEnd.ManualWindTexts[4], QStringLiteral("3"));
  ostrel::MoveManualWind(s(), 1);
  EXPECT_EQ(l.L_VPMax2m(1).Caption, Q("4.2 м/с Слева"));
  EXPECT_EQ(l.L_VMaxProd(1).Caption, Q("-3.0 м/c"));
  // No manual wind yet: the new end's wind labels are emptied.
  s().RunwayEnd.ManualWindTexts.fill(QStringLiteral("-1000"));
  ostrel::MoveManualWind(s(), 2);
  EXPECT_EQ(l.L_Vsr2m(2).Caption, QString());
  EXPECT_EQ(l.L_VPMax2m(2).Caption, QString());
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(l));
  EXPECT_EQ(s().RunwayEnd.ManualWindTexts[3], QStringLiteral("-1000"));
}

TEST_F(RunwaySwitch, QuickLookOfTheEndInUseAndTheOtherEnd) {
  ostrel::MainWindowLabels& l = s().Labels;
  for (int e = 1; e <= 2; ++e) {
    l.L_Fsr2m(e).Caption = QStringLiteral("ddd%1").arg(e);
    l.L_Vsr2m(e).Caption = QStringLiteral("ff%1").arg(e);
    l.L_VMax2m(e).Caption = QStringLiteral("max%1").arg(e);
    l.L_RVR(e).Caption = QStringLiteral("rvr%1").arg(e);
    l.Ngo_Ruch(e).Caption = QStringLiteral("ngo%1").arg(e);
    l.L_MDV(e).Caption = QStringLiteral("mdv%1").arg(e);
  }
  // With CourseIndex 1, end 2's captions are the end in use and end 1's are the other end.
  s().RunwayEnd.CourseIndex = 1;
  ostrel::QuickLookCaptions c = ostrel::QuickLookOf(s(), true, QStringLiteral("900"));
  EXPECT_EQ(c.Frame2, Q("Текущие данные (противоположный курс)"));
  EXPECT_EQ(c.Fsr1m, QStringLiteral("ddd1"));
  EXPECT_EQ(c.Vsr1m, QStringLiteral("ff1"));
  EXPECT_EQ(c.Vsr1m2, QStringLiteral("max1"));
  EXPECT_EQ(c.RVR1m, QStringLiteral("rvr1"));
  EXPECT_EQ(c.NGO1m, QStringLiteral("ngo1"));
  // With no manual MOR, the MOR passed in is shown, not the label's.
  EXPECT_EQ(c.MDV1m, QStringLiteral("900"));
  c = ostrel::QuickLookOf(s(), false, QStringLiteral("900"));
  EXPECT_EQ(c.Frame2, Q("Текущие данные (РАБОЧИЙ КУРС)"));
  EXPECT_EQ(c.RVR1m, QStringLiteral("rvr2"));
  // A manual MOR: the caption of the end in use for both keys.
  s().RunwayEnd.ManualMorMode = true;
  EXPECT_EQ(ostrel::QuickLookOf(s(), true, QStringLiteral("900")).MDV1m, QStringLiteral("mdv2"));
  EXPECT_EQ(ostrel::QuickLookOf(s(), false, QStringLiteral("900")).MDV1m, QStringLiteral("mdv2"));
}

}  // namespace
