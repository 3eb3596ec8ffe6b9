// The observer's last manual groups as data: the runway-state code (its
// options, depths in mm and 5-cm steps, friction, the captions and the
// journal, and the refusal of what is no runway-state group), the wind-shear
// group (designators, the splice and withdrawal in the MET REPORT's
// additional information, the SPECIAL proposal), and the hand-over of the
// additional information to the data link.
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/palette.h"
#include "station/reports/additional_info.h"
#include "station/reports/runway_state.h"
#include "station/reports/wind_shear.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;
using Kind = OperatorMessage::Kind;
using Option = RunwayStateOption;

// ---- Runway state ----

TEST(RunwayState, CodesBuiltFromTheOptionsListsAndBoxes) {
  struct Case {
    Option option;
    int deposit, extent;
    const char* depth;
    const char* friction;
    const char* code;
  };
  // Traced from these cases: extent items 0 to 4 give 1, 2, 5, 9 and /, and deposit item 10 gives
  // /. A depth of 120 mm falls in step 92 and 2000 mm in 98; friction 100 gives 99 and 0.28 gives
  // 00. A negative depth loses its sign, boxes holding // give //, and box texts are trimmed
  // first, as ' // ' and ' 7 ' show.
  const Case cases[] = {
      {Option::Clear, 0, 0, "0", "100", "CLRD//"},
      {Option::ClosedUntilCleared, 0, 0, "0", "100", "//99//"},
      {Option::Detailed, 5, 3, "40", "35", "594035"},
      {Option::Detailed, 4, 1, "120", "28", "429228"},
      {Option::Detailed, 8, 2, "2000", "100", "859899"},
      {Option::Detailed, 2, 4, "//", "//", "2/////"},
      {Option::Detailed, 0, 0, "94", "0.28", "019200"},
      {Option::Detailed, 10, 4, " // ", " 7 ", "////07"},
      // SNOCLO chosen, or no option, builds the detailed code.
      {Option::SnowClosed, 7, 3, "-3", "91", "790391"},
      {Option::None, 1, 0, "0", "99.5", "110099"},
  };
  for (const Case& c : cases) {
    const RunwayStateBuild b =
        BuildRunwayStateCode(c.option, c.deposit, c.extent, QString::fromLatin1(c.depth), QString::fromLatin1(c.friction));
    ASSERT_TRUE(b.Code.has_value()) << c.code;
    EXPECT_EQ(*b.Code, QString::fromLatin1(c.code));
  }
  // Only the fixed options have a code of their own; Detailed has none and yields an empty string.
  EXPECT_EQ(RunwayStateOptionCode(Option::SnowClosed), QStringLiteral("SNOCLO"));
  EXPECT_EQ(RunwayStateOptionCode(Option::Detailed), QString());
}

TEST(RunwayState, DepthsInMillimetresAndFiveCentimetreSteps) {
  struct Case {
    double mm;
    const char* code;
  };
  // Up to 90 mm the depth is rounded to whole millimetres, halves to even: 7.5 and 8.5 both give
  // 08, and 90.5 gives 90. Above that it goes in steps: up to 125 gives 92, 126 to 150 give 93,
  // 175 gives 94, 250 gives 95, 300 gives 96, 350 gives 97, and 400 or more gives 98, even 1e300.
  // A negative depth counts by its size.
  for (const Case c : {Case{0, "00"}, Case{7.5, "08"}, Case{8.5, "08"}, Case{90, "90"}, Case{90.5, "90"},
                       Case{90.6, "92"}, Case{94, "92"}, Case{125, "92"}, Case{126, "93"}, Case{150, "93"},
                       Case{175, "94"}, Case{250, "95"}, Case{300, "96"}, Case{350, "97"}, Case{400, "98"},
                       Case{401, "98"}, Case{1e300, "98"}, Case{-40, "40"}}) {
    EXPECT_EQ(RunwayDepthCode(c.mm), QString::fromLatin1(c.code)) << c.mm;
  }
  // Friction also rounds halves to even (28.5 to 28, 29.5 to 30) and drops the sign. From 100
  // upward it is capped at 99.
  for (const auto& [value, code] : {std::pair{35.0, "35"}, {0.28, "00"}, {28.5, "28"}, {29.5, "30"}, {91.0, "91"},
                                    {100.0, "99"}, {-12.0, "12"}, {1e300, "99"}}) {
    EXPECT_EQ(RunwayFrictionCode(value), QString::fromLatin1(code)) << value;
  }
  EXPECT_EQ(TidyFrictionText(QStringLiteral("  . ")), QString());
  EXPECT_EQ(TidyFrictionText(QStringLiteral(" 35 ")), QStringLiteral("35"));
}

TEST(RunwayState, BoxesWithoutANumberAndMissingItemsAreRefused) {
  struct Case {
    int deposit, extent;
    const char* depth;
    const char* friction;
    const char16_t* notice;
  };
  // Depth or friction texts that are empty, contain letters (4O holds the letter O), or are a lone
  // dot or a single slash get their own box's not-a-number notice, while // was accepted earlier.
  // Deposit items outside 0 to 10 and extent items outside 0 to 4 get the missing-item notice.
  const Case cases[] = {
      {5, 3, "", "35", kRunwayDepthNotNumber},       {5, 3, "abc", "35", kRunwayDepthNotNumber},
      {5, 3, "4O", "35", kRunwayDepthNotNumber},     {5, 3, "40", "", kRunwayFrictionNotNumber},
      {5, 3, "40", ".", kRunwayFrictionNotNumber},   {5, 3, "40", "/", kRunwayFrictionNotNumber},
      {-1, 3, "40", "35", kRunwayListItemMissing},   {5, 5, "40", "35", kRunwayListItemMissing},
      {11, 0, "40", "35", kRunwayListItemMissing},
  };
  for (const Case& c : cases) {
    const RunwayStateBuild b = BuildRunwayStateCode(Option::Detailed, c.deposit, c.extent, QString::fromLatin1(c.depth),
                                                    QString::fromLatin1(c.friction));
    EXPECT_FALSE(b.Code.has_value()) << c.depth << " " << c.friction;
    EXPECT_EQ(b.Notice, QString::fromUtf16(c.notice)) << c.depth << " " << c.friction;
  }
}

TEST(RunwayState, OnlyARunwayStateGroupIsTaken) {
  // The empty text, the three fixed codes and six-character groups of digits and slashes pass.
  // Refused are lowercase words, a group with its runway prefix, wrong lengths, a blank inside and
  // a half-slashed friction pair. 534035 and 599135 differ from the accepted 594035 only in an
  // extent digit of 3 and a depth pair of 91.
  for (const char* good : {"", "CLRD//", "//99//", "SNOCLO", "594035", "2/////", "//////", "/1////", "919299",
                           "859900", "0/90//"}) {
    EXPECT_TRUE(IsRunwayStateCode(QString::fromLatin1(good))) << good;
  }
  for (const char* bad : {"ABCDEF", "ABCDEFGH", "5", "599135", "534035", "5X4035", "5940A5", "59403", "5940355",
                          "clrd//", "snoclo", "R27/CLRD//", "59 035", "5940/5"}) {
    EXPECT_FALSE(IsRunwayStateCode(QString::fromLatin1(bad))) << bad;
  }
}

TEST(RunwayState, AcceptWritesTheCaptionAndTheJournal) {
  struct Case {
    const char* typed;
    const char* code;
    const char* caption;
  };
  // The typed code is trimmed, and the caption puts R, the runway designator and a slash in front
  // of it; SNOCLO gets only R/. An all-blank entry is still accepted and clears the code and
  // caption, and its journal line then ends with the empty caption.
  const Case cases[] = {
      {"CLRD//", "CLRD//", "R27/CLRD//"}, {"//99//", "//99//", "R27///99//"}, {"SNOCLO", "SNOCLO", "R/SNOCLO"},
      {" 594035 ", "594035", "R27/594035"}, {"2/////", "2/////", "R27/2/////"}, {"   ", "", ""},
  };
  for (const Case& c : cases) {
    const RunwayStateAccept a = AcceptRunwayState(QString::fromLatin1(c.typed), QStringLiteral("27"));
    ASSERT_TRUE(a.Accepted) << c.typed;
    EXPECT_EQ(a.RunwayStateCode, QString::fromLatin1(c.code));
    EXPECT_EQ(a.Caption, QString::fromLatin1(c.caption));
    ASSERT_EQ(a.Messages.Items.size(), 1u);
    EXPECT_EQ(a.Messages.Items[0].What, Kind::Journal);
    EXPECT_EQ(a.Messages.Items[0].Text, Q("Оператор установил код состояния ВПП равный ") + QString::fromLatin1(c.caption));
  }
}

TEST(RunwayState, ACodeThatIsNoGroupGivesANoticeAndNothingElse) {
  // A refused code writes no caption and no journal entry; the notice quotes the typed text,
  // followed by a carriage return.
  for (const char* typed : {"ABCDEFGH", "5", "599135"}) {
    const RunwayStateAccept a = AcceptRunwayState(QString::fromLatin1(typed), QStringLiteral("27"));
    EXPECT_FALSE(a.Accepted) << typed;
    EXPECT_TRUE(a.Caption.isEmpty());
    EXPECT_TRUE(a.Messages.Items.empty());
    EXPECT_TRUE(a.Notice.startsWith(Q("Код состояния ВПП не принят: ") + QString::fromLatin1(typed) + QChar(u'\r')))
        << typed;
  }
}

// ---- Wind shear ----

TEST(WindShear, GroupsAndDesignatorsOfBothEnds) {
  struct Case {
    int course;
    bool first, second;
    const char* group;
  };
  // With course 267 the first end is RWY27 and the second, at the reciprocal course 087, is RWY09.
  // The designator is the course in tens with halves rounded up (85 gives 09, 5 gives 01, 355
  // gives 36), and a course that rounds to 0, such as 4 or the reciprocal of 180, shows as 36.
  const Case cases[] = {
      {267, true, false, "WS RWY27"}, {267, false, true, "WS RWY09"}, {267, true, true, "WS ALL RWY"},
      {267, false, false, ""},        {180, false, true, "WS RWY36"}, {180, true, false, "WS RWY18"},
      {85, true, false, "WS RWY09"},  {85, false, true, "WS RWY27"},  {4, true, false, "WS RWY36"},
      {5, true, false, "WS RWY01"},   {355, true, false, "WS RWY36"}, {175, false, true, "WS RWY36"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindShearGroup({c.first, c.second}, c.course), QString::fromLatin1(c.group)) << c.course;
  }
  EXPECT_EQ(WindShearCourseText(ReciprocalCourse(180)), QStringLiteral("000"));
  EXPECT_EQ(WindShearCourseText(85), QStringLiteral("085"));
}

TEST(WindShear, SpliceAndWithdrawalForEachPlaceOfTheOldGroup) {
  struct Case {
    bool first, second;
    const char* before;
    const char* after;
  };
  // Any WS group already in the text, whether an RWY form or WS ALL RWY and whether at the start,
  // middle or end, is replaced where it stands; with no such group the new one goes in front.
  // Withdrawal removes the group together with its blank and keeps the other words; outer blanks
  // are trimmed.
  const Case cases[] = {
      {true, false, "", "WS RWY27"},
      {false, true, "TURB MOD WS RWY27 ICE", "TURB MOD WS RWY09 ICE"},
      {true, true, "TURB MOD WS RWY27", "TURB MOD WS ALL RWY"},
      {true, false, "WS ALL RWY SFC", "WS RWY27 SFC"},
      {true, false, "TURB MOD", "WS RWY27 TURB MOD"},
      {true, false, "  WS RWY09  ", "WS RWY27"},
      {false, false, "TURB MOD WS RWY27 ICE", "TURB MOD ICE"},
      {false, false, "WS ALL RWY SFC", "SFC"},
      {false, false, "TURB MOD WS RWY27", "TURB MOD"},
      {false, false, "TURB MOD", "TURB MOD"},
      {false, false, "", ""},
  };
  for (const Case& c : cases) {
    WindShearInputs in;
    in.Ticked = {c.first, c.second};
    in.RunwayCourse = 267;
    in.MessaSvodka = QString::fromLatin1(c.before);
    EXPECT_EQ(AcceptWindShear(in).MessaSvodka, QString::fromLatin1(c.after)) << c.before;
  }
}

TEST(WindShear, EntryAndWithdrawalJournalColourAndTheSpecialDuringTheWatch) {
  WindShearInputs in;
  in.RunwayCourse = 267;
  in.Ticked = {true, false};
  // Entering a group sets the caption and background and unlocks the MET REPORT. A SPECIAL reason
  // is proposed only while SpeciWatch is set.
  WindShearAccept entry = AcceptWindShear(in);
  EXPECT_EQ(entry.Caption, QStringLiteral("WS RWY27"));
  EXPECT_EQ(entry.Back, zv::ColourFromBgr(0x80FFFF));
  EXPECT_TRUE(entry.UnlockMetReport);
  EXPECT_TRUE(entry.SpecialReason.isEmpty());  // no SPECI watch: nothing proposed
  EXPECT_EQ(entry.Messages.Items.at(0).Text, Q("Оператор ввел код сдвига ветра равный WS RWY27"));
  in.SpeciWatch = true;
  EXPECT_EQ(AcceptWindShear(in).SpecialReason, Q("Ввод сдвига ветра"));
  in.Ticked = {false, false};
  // This text holds no WS group, so withdrawing leaves it unchanged. Still, the caption clears,
  // the background returns to palette colour 7, and the MET REPORT stays locked.
  in.MessaSvodka = QStringLiteral("TURB MOD");
  const WindShearAccept withdrawal = AcceptWindShear(in);
  EXPECT_EQ(withdrawal.Caption, QString());
  EXPECT_EQ(withdrawal.Back, zv::PaletteColour(7));
  EXPECT_FALSE(withdrawal.UnlockMetReport);
  // Every OK during the watch proposes, also one that changes nothing.
  EXPECT_EQ(withdrawal.SpecialReason, Q("Обнуление сдвига ветра"));
  EXPECT_EQ(withdrawal.Messages.Items.at(0).Text, Q("Оператор обнулил код сдвига ветра"));
}

// ---- Additional information ----

TEST(AdditionalInfo, HandedOverTrimmedOrWithdrawn) {
  AdditionalInfoInputs in;
  in.MessaText = QStringLiteral("  MOD TURB IN APCH  ");
  in.MessaLocked = false;
  // Seconds are dropped: 09:07:30 appears as 09:07 in the caption and the status line. The link
  // text is the trimmed entry.
  in.Now = QDateTime(QDate(2026, 12, 10), QTime(9, 7, 30));
  const AdditionalInfoHandOver handed = HandOverAdditionalInfo(in);
  EXPECT_EQ(handed.What, AdditionalInfoHandOver::Outcome::HandedOver);
  EXPECT_EQ(handed.LinkAdditionalInfo, QStringLiteral("MOD TURB IN APCH"));
  EXPECT_EQ(handed.Caption, Q("Дополнительная  информация в 09:07"));
  OperatorMessages said;
  said.StatusLine(10, false, Q("Дополнительная  информация наблюдателя передана в 09:07"));
  said.Journal(Q("Наблюдателем передана доп. инф.: MOD TURB IN APCH"));
  EXPECT_EQ(handed.Messages, said);

  // An all-blank entry withdraws the information: the link text is empty, the caption carries no
  // time, and the status line still carries one.
  in.MessaText = QStringLiteral("   ");
  const AdditionalInfoHandOver withdrawn = HandOverAdditionalInfo(in);
  EXPECT_EQ(withdrawn.What, AdditionalInfoHandOver::Outcome::Withdrawn);
  EXPECT_TRUE(withdrawn.LinkAdditionalInfo.isEmpty());
  EXPECT_EQ(withdrawn.Caption, Q("Дополнительная  информация"));
  OperatorMessages gone;
  gone.StatusLine(10, false, Q("Дополнительная  информация удалена в 09:07"));
  gone.Journal(Q("Оператором удалена доп.информ. метеонаблюдателя"));
  EXPECT_EQ(withdrawn.Messages, gone);
}

TEST(AdditionalInfo, NothingWhileLockedOrALayoutWasJustChosen) {
  AdditionalInfoInputs in;
  in.MessaText = QStringLiteral("MOD TURB");
  in.MessaLocked = true;
  EXPECT_EQ(HandOverAdditionalInfo(in).What, AdditionalInfoHandOver::Outcome::Nothing);
  in.MessaLocked = false;
  in.KeyboardLayoutChosen = true;
  const AdditionalInfoHandOver held = HandOverAdditionalInfo(in);
  EXPECT_EQ(held.What, AdditionalInfoHandOver::Outcome::Nothing);
  EXPECT_TRUE(held.Messages.Items.empty());
  EXPECT_FALSE(held.Done());
}

TEST(AdditionalInfo, OverFiveHundredCharactersIsRefusedWithANotice) {
  AdditionalInfoInputs in;
  in.MessaLocked = false;
  // The limit is inclusive: 500 characters pass and 501 are refused. The notice quotes the actual
  // count, and a refused hand-over is not Done and sends no link text.
  in.MessaText = QString(500, u'A');
  EXPECT_EQ(HandOverAdditionalInfo(in).What, AdditionalInfoHandOver::Outcome::HandedOver);
  in.MessaText = QString(501, u'A');
  const AdditionalInfoHandOver refused = HandOverAdditionalInfo(in);
  EXPECT_EQ(refused.What, AdditionalInfoHandOver::Outcome::Refused);
  EXPECT_FALSE(refused.Done());
  EXPECT_TRUE(refused.LinkAdditionalInfo.isEmpty());
  EXPECT_EQ(refused.Notice,
            Q("Дополнительная информация не передана: в тексте 501 знаков, допустимо не более 500.\rСократите текст."));
  // The keypad of the MET REPORT's additional information refuses the same length.
  EXPECT_TRUE(CheckMetReportAdditionalInfo(QString(500, u'A')).isEmpty());
  EXPECT_TRUE(CheckMetReportAdditionalInfo(QString(501, u'A')).startsWith(Q("Доп. информация для MET REPORT")));
  // Red above 400 characters, light yellow up to it.
  EXPECT_EQ(MessaBackColour(QString(400, u'A')), zv::PaletteColour(14));
  EXPECT_EQ(MessaBackColour(QString(401, u'A')), QColor(255, 0, 0));
}

}  // namespace
