// The frame decoder of the tower screen: the wind-group rule (magnetic
// directions rounded to tens through north, blank groups, calm, VRB, the
// sector shown or hidden, the roses' calls), the field table and its
// mirroring, the course in use exchanging the colours, the temperature, QNH
// and QFE rules, the clock rule with the mended midnight, the minute filter,
// decoding errors and the archive slot.
#include "controller/model/frame_decoder.h"

#include <gtest/gtest.h>

#include "common/link/observer_data_frame.h"
#include "controller/model/controller_display.h"
#include "controller/model/work_settings.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/link_cases.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;
using F = zv::ObserverDataField;

// A display laid out for runway 125/305 with a deviation and side, its clock
// at the frames' time.
class Decoding {
 public:
  explicit Decoding(int deviation = 8, int position = 0) : d(*f.display) {
    d.Settings.M_Deviac = static_cast<int16_t>(deviation);
    d.Settings.Kurs1 = 125;
    d.Settings.PositionFlag = static_cast<uint8_t>(position);
    kestan::LayOutForPosition(d);
    d.TickTime = f.clock.Now();
  }
  kestan::FrameEffects Decode(const zv::ObserverDataBody& body) { return kestan::OnReceive(d, BracketedFrame(body)); }
  const kestan::TowerScreen& S() const { return d.Screen; }
  QString L(int i) const { return d.Screen.Lisva(i).Text; }

  ControllerFixture f;
  kestan::ControllerDisplay& d;
};

// A body whose first wind group (runway end 1) is given.
zv::ObserverDataBody WindGroup1(const char* dir, const char* mean, const char* max = "9 м/c", const char* from = "",
                                const char* to = "") {
  zv::ObserverDataBody b = ControllerBody();
  b.Field(F::WindDir1) = Q(dir);
  b.Field(F::WindMean1) = Q(mean);
  b.Field(F::WindMax1) = Q(max);
  b.Field(F::SectorFrom1) = Q(from);
  b.Field(F::SectorTo1) = Q(to);
  return b;
}

TEST(FrameDecoder, TenDegreeRoundingWrapsThroughNorth) {
  const struct {
    double x;
    int r;
  } cases[] = {{4, 360},   {5, 10},    {-3, 360}, {-7, 350}, {355, 360}, {354.4, 350}, {115, 120},
               {114.5, 110}, {115.5, 120}, {-8, 350}, {-3.5, 360}, {360, 360}, {365, 10},  {725, 10}};
  for (const auto& c : cases) EXPECT_EQ(kestan::TenDegreeRound(c.x), c.r) << c.x;
}

TEST(FrameDecoder, WindGroupRuleOnTheLeftFrameAndItsRose) {
  struct Case {
    const char* what;
    zv::ObserverDataBody body;
    const char* direction;
    const char* mean;
    const char* maximum;
    bool roseVisible;
    float windDir, windMin, windMax;
  };
  const Case cases[] = {
      {"123 at 4 m/s", WindGroup1("123", "4"), "120°", "4 м/с", "9 м/с", true, 115, 114, 116},
      {"005 turns through north", WindGroup1("005°", "3 м/с"), "360°", "3 м/с", "9 м/с", true, -3, -4, -2},
      {"000 becomes 350", WindGroup1("000", "3"), "350°", "3 м/с", "9 м/с", true, -8, -9, -7},
      {"halves of speeds away from zero", WindGroup1("150", "4.5 м/с", "9.5 м/c"), "140°", "5 м/с", "10 м/с", true,
       142, 141, 143},
      {"a blank maximum as received", WindGroup1("150", "4", " "), "140°", "4 м/с", " ", true, 142, 141, 143},
      {"blank direction and mean", WindGroup1("", ""), "", "///// MPS", "9 м/с", false, 0, -1, 1},
      {"blank direction, the mean skipped", WindGroup1(" ", "5"), "", "///// MPS", "9 м/с", false, 0, -1, 1},
      {"variable wind", WindGroup1("VRB", "2 м/с"), "VRB", "2 м/с", "9 м/с", false, -8, -9, -7},
  };
  for (const Case& c : cases) {
    Decoding x;
    const kestan::FrameEffects e = x.Decode(c.body);
    ASSERT_TRUE(e.Decoded) << c.what;
    EXPECT_EQ(x.L(4), Q(c.direction)) << c.what;
    EXPECT_EQ(x.L(5), Q(c.mean)) << c.what;
    EXPECT_EQ(x.L(6), Q(c.maximum)) << c.what;
    EXPECT_EQ(x.S().Winder1().Visible, c.roseVisible) << c.what;
    EXPECT_EQ(x.S().Winder1().WindDir, c.windDir) << c.what;
    EXPECT_EQ(x.S().Winder1().WindMin, c.windMin) << c.what;
    EXPECT_EQ(x.S().Winder1().WindMax, c.windMax) << c.what;
    EXPECT_EQ(x.S().Winder1().PoinDir, c.windDir) << c.what;
    // The fields after the group were read where they stand.
    EXPECT_EQ(x.L(8), Q("3.0 м/c Справа")) << c.what;
    EXPECT_EQ(x.L(0), Q("-2.0 м/c")) << c.what;
    EXPECT_EQ(x.L(13), Q("320°")) << c.what;
    EXPECT_EQ(x.L(18), Q("450")) << c.what;
  }
}

TEST(FrameDecoder, CalmShowsZeroAndKeepsTheRoseAsItWas) {
  Decoding x;
  x.Decode(WindGroup1("", ""));
  ASSERT_FALSE(x.S().Winder1().Visible);
  x.Decode(WindGroup1("270", "0"));
  EXPECT_EQ(x.L(4), Q("000°"));
  EXPECT_EQ(x.L(5), Q("0 м/с"));
  EXPECT_FALSE(x.S().Winder1().Visible) << "calm keeps the rose's visibility";
  EXPECT_EQ(x.S().Winder1().WindDir, 262) << "the rose still gets the direction";
  x.Decode(WindGroup1("270", "1"));
  EXPECT_TRUE(x.S().Winder1().Visible);
  x.Decode(WindGroup1("270", "0"));
  EXPECT_TRUE(x.S().Winder1().Visible);
}

TEST(FrameDecoder, SectorCaptionsShownFromSixtyDegreesAndTheRoseAlwaysGetsTheSector) {
  struct Case {
    int deviation;
    const char* from;
    const char* to;
    bool shown;
    const char* fromCaption;
    const char* toCaption;
    float windMin, windMax;
  };
  const Case cases[] = {
      {8, "100", "140", false, "", "", 91, 133},
      {8, "100°", "170°", true, "090°", "160°", 91, 163},
      {0, "350", "020", false, "", "", 349, 21},
      {0, "330", "040", true, "330°", "040°", 329, 41},
      {0, "340", "040", true, "340°", "040°", 339, 41},  // exactly 60
  };
  for (const Case& c : cases) {
    Decoding x(c.deviation);
    ASSERT_TRUE(x.Decode(WindGroup1("150", "4", "9", c.from, c.to)).Decoded);
    const std::string what = std::string(c.from) + "-" + c.to;
    EXPECT_EQ(x.S().LabZVisible[12], c.shown) << what;
    EXPECT_EQ(x.S().Lisva(1).Visible, c.shown) << what;
    EXPECT_EQ(x.S().Lisva(2).Visible, c.shown) << what;
    EXPECT_EQ(x.L(1), Q(c.fromCaption)) << what;
    EXPECT_EQ(x.L(2), Q(c.toCaption)) << what;
    EXPECT_EQ(x.S().Winder1().WindMin, c.windMin) << what;
    EXPECT_EQ(x.S().Winder1().WindMax, c.windMax) << what;
  }
  // A blank sector hides the captions of its side only.
  Decoding x(0);
  x.Decode(WindGroup1("150", "4", "9", "330", "040"));
  zv::ObserverDataBody b = WindGroup1("150", "4", "9", "", "");
  b.Field(F::SectorFrom2) = QStringLiteral("200");
  b.Field(F::SectorTo2) = QStringLiteral("300");
  x.Decode(b);
  EXPECT_FALSE(x.S().LabZVisible[12]);
  EXPECT_TRUE(x.L(1).isEmpty());
  EXPECT_TRUE(x.S().LabZVisible[21]);
  EXPECT_EQ(x.L(10), Q("200°"));
  EXPECT_EQ(x.L(11), Q("300°"));
}

TEST(FrameDecoder, FieldsGoToTheirCaptionsAndMirrorForTheOppositeSide) {
  Decoding x(10, 0);
  ASSERT_TRUE(x.Decode(ControllerBody()).Decoded);
  const struct {
    int lisva;
    const char* text;
  } left[] = {{4, "140°"}, {5, "4 м/с"}, {6, "9 м/с"}, {1, "120°"}, {2, "180°"}, {8, "3.0 м/c Справа"}, {0, "-2.0 м/c"},
              {13, "320°"}, {14, "5 м/с"}, {15, "10 м/с"}, {10, ""}, {11, ""}, {17, "2.0 м/c Слева"}, {7, "1.0 м/c"},
              {18, "450"}, {21, "480"}, {24, "2500"}, {26, "3000"}, {28, "2800"}, {25, "1200"}, {27, ""},
              {29, "1100"}, {38, "R12/290155"}, {34, "-2°C"}, {36, "87%"}, {35, "-4°C"},
              {30, "1013 гПа (760 мм)"}, {33, "748мм (0998гПа)"}, {40, "748мм (0998гПа)"}};
  for (const auto& c : left) EXPECT_EQ(x.L(c.lisva), Q(c.text)) << "Lisva(" << c.lisva << ")";
  EXPECT_EQ(x.S().L_KNGO[0], QStringLiteral("BKN   "));
  EXPECT_EQ(x.S().L_KNGO[1], QStringLiteral("600  OVC")) << "layers without blanks around";
  EXPECT_EQ(x.S().CABOK, QStringLiteral("BR                "));
  EXPECT_EQ(x.S().Winder1().WindDir, 140);
  EXPECT_EQ(x.S().Winder2().WindDir, 320);

  // The controller on the other side: runway end 1 on the right.
  Decoding m(10, 1);
  zv::ObserverDataBody b = ControllerBody();
  b.Field(F::QfeHpa1) = QStringLiteral("0997.3");
  b.Field(F::QfeMm1) = QStringLiteral("748.0");
  ASSERT_TRUE(m.Decode(b).Decoded);
  const struct {
    int lisva;
    const char* text;
  } mirrored[] = {{13, "140°"}, {14, "4 м/с"}, {10, "120°"}, {17, "3.0 м/c Справа"}, {7, "-2.0 м/c"}, {4, "320°"},
                  {5, "5 м/с"}, {8, "2.0 м/c Слева"}, {0, "1.0 м/c"}, {21, "450"}, {18, "480"}, {28, "2500"},
                  {26, "3000"}, {24, "2800"}, {29, "1200"}, {25, "1100"}, {40, "748мм (0997гПа)"},
                  {33, "748мм (0998гПа)"}};
  for (const auto& c : mirrored) EXPECT_EQ(m.L(c.lisva), Q(c.text)) << "mirrored Lisva(" << c.lisva << ")";
  EXPECT_EQ(m.S().Winder2().WindDir, 140);
  EXPECT_EQ(m.S().Winder1().WindDir, 320);
  EXPECT_EQ(m.S().Dire1.Text, Q("мк305"));
}

TEST(FrameDecoder, CourseChangeExchangesTheColoursOfFramesAndRoses) {
  Decoding x;
  const kestan::TowerScreen start = x.S();
  EXPECT_EQ(start.Frame1BackColor, kestan::kInUseBackColor);
  EXPECT_EQ(start.Frame2BackColor, kestan::kScreenBackColor);

  zv::ObserverDataBody b = ControllerBody();
  b.Field(F::RunwayCourseInUse) = QStringLiteral("305");
  x.Decode(b);
  EXPECT_EQ(x.d.Link.CourseInUseNow, 305);
  EXPECT_EQ(x.S().Frame1BackColor, kestan::kScreenBackColor);
  EXPECT_EQ(x.S().Frame2BackColor, kestan::kInUseBackColor);
  EXPECT_EQ(x.S().Winder1().BackColor, start.Winder2().BackColor);
  EXPECT_EQ(x.S().Winder2().BackColor, start.Winder1().BackColor);
  EXPECT_FALSE(x.S().Dire1.Visible);
  EXPECT_TRUE(x.S().Dire2.Visible);

  const kestan::TowerScreen swapped = x.S();
  x.Decode(b);
  EXPECT_EQ(x.S().Frame1BackColor, swapped.Frame1BackColor) << "the same course changes nothing";
  EXPECT_EQ(x.S().Roses[0].BackColor, swapped.Roses[0].BackColor);
  EXPECT_FALSE(x.S().Dire1.Visible);

  b.Field(F::RunwayCourseInUse) = QStringLiteral("125");
  x.Decode(b);
  EXPECT_EQ(x.S().Frame1BackColor, start.Frame1BackColor);
  EXPECT_EQ(x.S().Frame2BackColor, start.Frame2BackColor);
  EXPECT_EQ(x.S().Winder1().BackColor, start.Winder1().BackColor);
  EXPECT_TRUE(x.S().Dire1.Visible);
  EXPECT_FALSE(x.S().Dire2.Visible);
}

TEST(FrameDecoder, TemperatureQnhAndQfeRules) {
  const struct {
    const char* field;
    const char* caption;
  } temperatures[] = {{"-0.4", "0°C"}, {"-2.5", "-2°C"}, {"2.5", "3°C"}, {"", "°C"},  {"0", "0°C"},
                      {"-3.4", "-3°C"}, {"-3.6", "-4°C"}, {"12.4", "12°C"}, {"-0.5", "0°C"},
                      {"-0.0", "0°C"},  {"-0.6", "-1°C"}};  // mended: never "-0°C"
  for (const auto& t : temperatures) {
    const QString caption = kestan::TemperatureCaption(Q(t.field));
    EXPECT_EQ(caption, Q(t.caption)) << t.field;
    EXPECT_EQ(caption.back(), QLatin1Char('C')) << "a Latin C";
  }
  EXPECT_EQ(kestan::QfeCaption(QStringLiteral("1013.2"), QStringLiteral("760.0")), Q("760мм (1013гПа)"));
  EXPECT_EQ(kestan::QfeCaption(QStringLiteral("-1000.0"), QStringLiteral("-750.1")), QString());
  EXPECT_EQ(kestan::QnhCaption(1013, QStringLiteral("759.9")), Q("1013 гПа (759 мм)"));
}

TEST(FrameDecoder, QnhAlarmOnTheFirstFrameAndOnEveryChangeOfTheWholeQnh) {
  Decoding x;
  EXPECT_EQ(x.L(30), Q("9999 гПа"));
  const struct {
    const char* hpa;
    const char* caption;
    bool alarm;
  } frames[] = {{"1013.2", "1013 гПа (760 мм)", true},  // the first frame after start
                {"1013.9", "1013 гПа (760 мм)", false},
                {"-1000.0", "", false},
                {"1013.2", "1013 гПа (760 мм)", true},  // after a frame without QNH
                {"1012.8", "1012 гПа (760 мм)", true}};
  for (const auto& fr : frames) {
    zv::ObserverDataBody b = ControllerBody();
    b.Field(F::QnhHpa) = Q(fr.hpa);
    const kestan::FrameEffects e = x.Decode(b);
    EXPECT_EQ(x.L(30), Q(fr.caption)) << fr.hpa;
    EXPECT_EQ(e.QnhAlarm, fr.alarm) << fr.hpa;
  }
}

// A body of exactly `length` characters at the observer's time.
zv::ObserverDataBody BodyOfLength(const QString& time, qsizetype length) {
  zv::ObserverDataBody b = ControllerBody(time);
  b.AdditionalInfoBlock = QString(length - zv::WriteObserverDataBody(b).size(), QLatin1Char('x'));
  return b;
}

TEST(FrameDecoder, ClockFollowsTheObserverPlusTheTransmissionTime) {
  const struct {
    const char* what;
    const char* observation;
    QDateTime now;
    std::optional<QDateTime> setTo;
  } cases[] = {
      {"10 s behind", "10.12.2026 12:00:00", zv::WallTime(2026, 12, 10, 11, 59, 55),
       zv::WallTime(2026, 12, 10, 12, 0, 5)},
      {"2 s behind", "10.12.2026 12:00:00", zv::WallTime(2026, 12, 10, 12, 0, 3), std::nullopt},
      {"3 s ahead", "10.12.2026 12:00:00", zv::WallTime(2026, 12, 10, 12, 0, 8), std::nullopt},
      {"4 s ahead", "10.12.2026 12:00:00", zv::WallTime(2026, 12, 10, 12, 0, 9), zv::WallTime(2026, 12, 10, 12, 0, 5)},
      {"another day", "10.12.2026 12:00:00", zv::WallTime(2026, 12, 9, 12, 0, 5), zv::WallTime(2026, 12, 10, 12, 0, 5)},
      // A stamp just before midnight arriving after it: the new day, not the
      // old day's 00:00:03.
      {"midnight, clock behind", "10.12.2026 23:59:58", zv::WallTime(2026, 12, 10, 23, 59, 50),
       zv::WallTime(2026, 12, 11, 0, 0, 3)},
      {"midnight, clock right", "10.12.2026 23:59:58", zv::WallTime(2026, 12, 11, 0, 0, 2), std::nullopt},
  };
  for (const auto& c : cases) {
    Decoding x;
    x.f.clock.SetTo(c.now);
    const zv::ObserverDataBody body = BodyOfLength(Q(c.observation), 605);
    ASSERT_EQ(zv::WriteObserverDataBody(body).size(), 605);
    const kestan::FrameEffects e = x.Decode(body);
    EXPECT_EQ(e.ClockSetTo, c.setTo) << c.what;
    EXPECT_EQ(x.f.clock.Now(), c.setTo.value_or(c.now)) << c.what;
    EXPECT_EQ(x.d.Link.Time_OSTREL, kestan::ReadObservationTime(Q(c.observation))->addSecs(5)) << c.what;
  }
  EXPECT_EQ(kestan::TransmissionSeconds(605), 5);
  EXPECT_EQ(kestan::TransmissionSeconds(60), 0);
  EXPECT_EQ(kestan::TransmissionSeconds(61), 1);
}

// Mended: a frame set the clock ahead by the whole transmission time of its
// length, 25 s for 3001 bytes, past its slot. The writer keeps every frame
// within its 15-s slot (the trust check refuses a longer one); the longest,
// 1800 bytes with the fill, takes 15 s to the second, and even one the
// decoder met longer moves the clock at most to the slot's last second.
TEST(FrameDecoder, AFrameNeverMovesTheClockPastItsSlot) {
  const QDateTime observed = zv::WallTime(2026, 12, 10, 12, 0, 0);
  const struct {
    const char* what;
    qsizetype lineBytes;
    int seconds;
  } cases[] = {
      {"as long as its slot", zv::kFrameSlotBytes, 14},
      {"3001 bytes", 3001, 14},
      {"1200 bytes", 1200, 10},
  };
  for (const auto& c : cases) {
    Decoding x;
    x.f.clock.SetTo(observed.addSecs(-10));
    const zv::ObserverDataBody body = testing_support::BodyOfLineBytes(ControllerBody(), c.lineBytes);
    const kestan::FrameEffects e = x.Decode(body);
    EXPECT_TRUE(e.Decoded) << c.what;
    EXPECT_EQ(e.ClockSetTo, observed.addSecs(c.seconds)) << c.what;
    EXPECT_EQ(x.d.Link.Time_OSTREL, observed.addSecs(c.seconds)) << c.what;
    EXPECT_EQ(x.d.Archive.ArchiveSlot, 0) << c.what;
  }
}

TEST(FrameDecoder, MinuteFilterKeepsScreenClockAndArchiveButTheLinkIsAlive) {
  Decoding x;
  x.d.Settings.MinuteFramesOnly = 1;
  x.f.clock.SetTo(zv::WallTime(2026, 12, 10, 11, 0, 0));
  const kestan::TowerScreen before = x.S();
  kestan::FrameEffects e = x.Decode(ControllerBody(QStringLiteral("10.12.2026 12:00:15")));
  EXPECT_TRUE(e.MinuteSkipped);
  EXPECT_FALSE(e.Decoded || e.ArchiveRecordDue || e.ClockSetTo);
  EXPECT_EQ(x.f.clock.Now(), zv::WallTime(2026, 12, 10, 11, 0, 0));
  EXPECT_EQ(x.d.Link.LastReceiveTime, zv::WallTime(2026, 12, 10, 11, 0, 0));
  kestan::TowerScreen shown = x.S();
  shown.MessaVisible = before.MessaVisible;  // the first frame hides the notice box
  EXPECT_EQ(shown, before);

  e = x.Decode(ControllerBody(QStringLiteral("10.12.2026 12:00:00")));
  EXPECT_TRUE(e.Decoded);
  EXPECT_EQ(x.L(4), Q("140°"));
}

TEST(FrameDecoder, FirstFrameAfterStartOrLossShowsTheLinkInTheJournal) {
  Decoding x;
  x.Decode(ControllerBody());
  // The notice box's "no link" text is gone: the frame's (empty) additional
  // information stands there, dark blue.
  EXPECT_TRUE(x.S().MessaVisible);
  EXPECT_EQ(x.S().Reports.Messa, QString());
  EXPECT_EQ(x.S().Reports.MessaBackColor, kestan::kMessaInfoBlue);
  const QString entry = Q("12:00:00 Установлена ") + QLatin1Char('c') + Q("вязь ") + QLatin1Char('c') +
                        Q(" АРМ наблюдателя, отображаются текущие данные.");
  EXPECT_EQ(x.f.journal, QStringList{entry});
  x.Decode(ControllerBody());
  EXPECT_EQ(x.f.journal.size(), 1);
  x.d.Link.LastReceiveTime = QDateTime();  // the link supervision declared the link lost
  x.Decode(ControllerBody());
  EXPECT_EQ(x.f.journal.size(), 2);
}

TEST(FrameDecoder, DecodingErrorLogsTheFrameAndLeavesTheScreenHalfUpdated) {
  Decoding x;
  // A body without any ";".
  const QByteArray none = zv::FrameOfBody("10.12.2026 12:00:00").mid(5);
  const QByteArray bracketed = none.left(none.size() - 2);
  const kestan::TowerScreen before = x.S();
  kestan::FrameEffects e = kestan::OnReceive(x.d, bracketed);
  EXPECT_TRUE(e.Failed);
  EXPECT_FALSE(e.ArchiveRecordDue);
  EXPECT_EQ(x.f.log, QStringList{QStringLiteral("Ошибка: ") + zv::FromCp1251(bracketed)});
  EXPECT_EQ(x.d.Link.LastReceiveTime, x.f.clock.Now()) << "the link counts as alive";

  // A full frame, then one cut after field 20: the fields before the cut are
  // shown, the rest keeps the older values.
  x.Decode(ControllerBody());
  zv::ObserverDataBody next = ControllerBody();
  next.Field(F::WindDir1) = QStringLiteral("200");
  next.Field(F::CloudLayer2) = QStringLiteral("SCT050");
  next.Field(F::Mor1) = QStringLiteral("900");
  QByteArray bytes = zv::WriteObserverDataBody(next);
  qsizetype at = -1;
  for (int i = 0; i < 20; ++i) at = bytes.indexOf(';', at + 1);
  bytes.truncate(at + 1);
  QByteArray cut = zv::FrameOfBody(bytes).mid(5);
  cut.chop(2);
  x.f.log.clear();
  e = kestan::OnReceive(x.d, cut);
  EXPECT_TRUE(e.Failed);
  EXPECT_EQ(x.f.log.size(), 1);
  EXPECT_EQ(x.L(4), Q("190°")) << "field 3 was shown";
  EXPECT_EQ(x.S().L_KNGO[1], QStringLiteral("SCT050")) << "field 20 was shown";
  EXPECT_EQ(x.L(24), QStringLiteral("2500")) << "field 22 keeps the older value";

  // A course that is not a number.
  next = ControllerBody();
  next.Field(F::RunwayCourseInUse) = QStringLiteral("abc");
  next.Field(F::WindDir1) = QStringLiteral("300");
  e = x.Decode(next);
  EXPECT_TRUE(e.Failed);
  EXPECT_EQ(x.L(4), Q("190°"));
  EXPECT_EQ(x.d.Link.CourseInUseNow, 125);

  // The next good frame is decoded as usual.
  EXPECT_TRUE(x.Decode(ControllerBody()).Decoded);
  EXPECT_EQ(x.L(24), QStringLiteral("2500"));
}

TEST(FrameDecoder, ArchiveSlotOfTheFramesTimeAndTheBlocksInTheirOrder) {
  const struct {
    int minute, second, slot;
  } slotCases[] = {{0, 0, 0}, {0, 7, 0}, {0, 8, 1}, {0, 22, 1}, {0, 23, 2}, {0, 37, 2}, {0, 38, 3},
               {0, 52, 3}, {0, 53, 4}, {12, 15, 49}, {59, 52, 239}, {59, 53, 240}, {59, 55, 240}};
  for (const auto& s : slotCases) {
    EXPECT_EQ(kestan::ArchiveSlotOf(zv::WallTime(2026, 12, 10, 12, s.minute, s.second)), s.slot)
        << s.minute << ":" << s.second;
  }
  Decoding x;
  x.f.clock.SetTo(zv::WallTime(2026, 12, 10, 12, 59, 57));
  x.d.TickTime = x.f.clock.Now();
  zv::ObserverDataBody b = ControllerBody(QStringLiteral("10.12.2026 12:59:55"));
  b.MetReportBlock = QStringLiteral("MET REPORT ZQDM");
  b.SpecialReasonBlock = QStringLiteral("");
  b.AdditionalInfoBlock = Q("Гололед");
  const kestan::FrameEffects e = x.Decode(b);
  EXPECT_TRUE(e.ArchiveRecordDue);
  EXPECT_EQ(x.d.Archive.ArchiveSlot, 240);
  ASSERT_EQ(e.Blocks.size(), 4U);
  EXPECT_EQ(e.Blocks[0], (zv::LinkItem{QStringLiteral("MR"), b.MetarBlock}));
  EXPECT_EQ(e.Blocks[1], (zv::LinkItem{QStringLiteral("MP"), b.MetReportBlock}));
  EXPECT_EQ(e.Blocks[2], (zv::LinkItem{QStringLiteral("MPR"), QString()}));
  EXPECT_EQ(e.Blocks[3], (zv::LinkItem{QStringLiteral("SN"), b.AdditionalInfoBlock}));
  EXPECT_EQ(x.d.Link.CourseInUseText, QStringLiteral("125"));
  EXPECT_EQ(x.d.Link.ObservationTime, zv::WallTime(2026, 12, 10, 12, 59, 55));
  // A frame of 12:00:00 goes into slot 0 whatever the clock said when it came.
  EXPECT_TRUE(x.Decode(ControllerBody(QStringLiteral("10.12.2026 12:00:00"))).ArchiveRecordDue);
  EXPECT_EQ(x.d.Archive.ArchiveSlot, 0);
}

TEST(FrameDecoder, ReceiveEventCutsAndDecodesAFrameArrivingInPieces) {
  Decoding x;
  const QByteArray line = testing_support::LineFrame(ControllerBody());
  EXPECT_TRUE(kestan::OnComm(x.d, line.first(200)).empty());
  const auto effects = kestan::OnComm(x.d, line.sliced(200));
  ASSERT_EQ(effects.size(), 1U);
  EXPECT_TRUE(effects[0].Decoded);
  QByteArray bad = line;
  bad[50] = 'Z';
  EXPECT_TRUE(kestan::OnComm(x.d, bad).empty());
  EXPECT_TRUE(x.f.log.isEmpty()) << "a bad checksum leaves no trace";
}

// Mended: a frame a bad line had cut or spliced, whose one-byte checksum
// held by chance, was shown and filed with its fields moved ("Тв 1023°C"),
// and a frame cut short swallowed the next whole one. Every row of the
// line's table: the whole frames are decoded and filed, in order; a refused
// frame changes nothing of the screen, the archive or the link state, and
// the first refusal of a burst is logged ("Ошибка: кадр отклонен: ..."),
// the frame after a burst of more than one logs how many.
TEST(FrameDecoder, LineTableWholeFramesDecodedOthersRefusedWhole) {
  for (const testing_support::LinkCase& c : testing_support::FrameCases()) {
    Decoding x;
    const kestan::TowerScreen before = x.S();
    const auto filed = x.d.Archive.LiveHourTable;
    const std::vector<kestan::FrameEffects> effects = kestan::OnComm(x.d, c.line);
    int decoded = 0;
    int refused = 0;
    for (const kestan::FrameEffects& e : effects) {
      decoded += e.Decoded ? 1 : 0;
      refused += e.Refused ? 1 : 0;
      if (e.Refused) {
        EXPECT_FALSE(e.Decoded || e.ArchiveRecordDue) << c.what;
      }
    }
    EXPECT_EQ(decoded, static_cast<int>(c.taken.size())) << c.what;
    EXPECT_EQ(refused, c.refused) << c.what;
    EXPECT_EQ(x.d.ReceiveBuffer.RefusedCount(), c.refused) << c.what;
    const auto logged = std::count_if(x.f.log.begin(), x.f.log.end(),
                                      [](const QString& l) { return l.startsWith(QStringLiteral("Ошибка: кадр отклонен: ")); });
    EXPECT_EQ(logged, c.refused > 0 ? 1 : 0) << c.what;
    if (c.refused > 1 && !c.taken.empty()) {
      EXPECT_TRUE(x.f.log.contains(QStringLiteral("Ошибка: отклонено кадров подряд: %1").arg(c.refused))) << c.what;
    }
    if (c.taken.empty()) {
      EXPECT_TRUE(x.S() == before) << c.what << ": nothing shown";
      EXPECT_FALSE(x.d.Link.LastReceiveTime.isValid()) << c.what << ": no sign of the link";
      EXPECT_TRUE(x.d.Archive.LiveHourTable == filed) << c.what << ": nothing filed";
    } else {
      // The last frame taken is the one on the screen, filed in the slot of
      // its own time (mended: a 3001-byte frame set the clock 25 s ahead and
      // the next whole frame went into the slot after its own).
      const zv::ObserverDataReading last = zv::ReadObserverDataFrame(c.taken.back());
      const auto observed = kestan::ReadObservationTime(last.Body.Field(F::ObservationTime));
      ASSERT_TRUE(observed) << c.what;
      EXPECT_EQ(x.d.Link.ObservationTime, *observed) << c.what;
      EXPECT_EQ(x.d.Archive.ArchiveSlot, kestan::ArchiveSlotOf(*observed)) << c.what;
      EXPECT_FALSE(x.d.Archive.LiveHourTable[static_cast<std::size_t>(x.d.Archive.ArchiveSlot)].IsBlank()) << c.what;
    }
  }
}

}  // namespace
