// The observer's side of the data link: the frame's fields from the main
// window's captions and the station's values (the rules for the course, VRB,
// the clouds and the pressures), and the exchange on an in-memory line: the
// forecaster's reply taken (the TREND once, again after "RF", an unknown
// key, a link lost and restored), the frame sent after it, texts kept
// link-safe and cut to the frame's slot.
#include "station/reports/workstation_link.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "station/model/station.h"
#include "common/link/link_trust.h"
#include "station/model/value_texts.h"
#include "tests/support/link_bodies.h"
#include "tests/support/link_cases.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace {

using F = zv::ObserverDataField;
using testing_support::Q;

// A station with its link line on an in-memory line, the far end played by
// the test.
struct LinkStation : testing_support::StationFixture {
  LinkStation() {
    ostrel::Station& s = *station;
    s.Ports.Attach(u"COM41", line);
    port = s.Comm._cmOpenComm(QStringLiteral("COM41"));
    s.Comm._cmSetState(port, 1200, 0, 8, 0, 0);
    s.Reports.ForecasterLinkUp = true;
    s.Settings.RunwayCourse = 125;
    s.Times.NowTime = clock.Now();
  }

  ostrel::ObserverFrameSnapshot Snapshot() const {
    const ostrel::Station& s = *station;
    return {.ClockTime = clock.Now(),
            .CourseIndex = s.RunwayEnd.CourseIndex,
            .RunwayCourse = s.Settings.RunwayCourse,
            .ActiveWindMeter = s.Meters.ActiveWindMeter,
            .MeanWindDir2Min = s.CurrentValues.WindDir2m,
            .ManualCloudMode = s.RunwayEnd.ManualCloudMode,
            .Labels = s.Labels,
            .QnhHpa = s.CurrentValues.QnhHpa,
            .QfeHpa1 = s.CurrentValues.QfeHpa1,
            .QfeHpa2 = s.CurrentValues.QfeHpa2,
            .Texts = s.Link.Texts};
  }
  ostrel::WorkstationLink Link() {
    ostrel::Station& s = *station;
    return {.Comm = s.Comm,
            .LinkPort = port,
            .Journal = s.Journal,
            .Services = s.Services,
            .ForecasterLinkUp = s.Reports.ForecasterLinkUp,
            .LinkSilenceSeconds = s.Cycle.LinkSilenceSeconds,
            .LinkFrame = s.Cycle.LinkFrame,
            .State = s.Link,
            .ReportArea = s.ReportArea,
            .Changes = s.Changes,
            .NowTime = s.Times.NowTime,
            .SpeciWatch = s.Minute.SpeciWatch,
            .MetarTermWindow = s.Minute.MetarTermWindow};
  }
  zv::ObserverDataBody Body() const { return ostrel::BuildObserverDataBody(Snapshot()); }

  // One exchange, 15 s after the last, with `reply` arrived on the line
  // before it; gives the frame sent.
  QByteArray Exchange(const QByteArray& reply = {}) {
    clock.AdvanceSeconds(15);
    station->Times.NowTime = clock.Now();
    if (!reply.isEmpty()) line->FarWrite(reply);
    ostrel::WorkstationLink link = Link();
    ostrel::ExchangeWithWorkstations(link, Snapshot());
    return line->FarRead();
  }
  // The journal's records so far that hold `text`.
  int JournalCount(const QString& text) const { return station->Journal.JournalLine().count(text); }
  int TrendSounds() const {
    return static_cast<int>(player.Names().count(QStringLiteral("trend.wav"))) +
           static_cast<int>(station->Services.SoundQueue().count(QStringLiteral("trend.wav")));
  }

  std::shared_ptr<zv::MemoryLine> line = zv::MemoryLine::Create();
  int32_t port = 0;
};

QByteArray Reply(const QByteArray& inner) {
  const QByteArray text = "[" + inner + "]";
  return testing_support::FillBytes(5) + text + zv::ReplyChecksum(text) + testing_support::FillBytes(3);
}

// The frame's body read back by the common reader.
zv::ObserverDataBody ReadBack(const QByteArray& sent) {
  const qsizetype from = sent.indexOf("{<");
  const zv::ObserverDataReading r = zv::ReadObserverDataFrame(sent.mid(from, sent.lastIndexOf(">}") + 2 - from));
  EXPECT_TRUE(r.Good());
  return r.Body;
}

TEST(ObserverFrame, RunwayCourseInUseIsNeverZero) {
  struct Case {
    int16_t kurs1, courseIndex;
    const char* field;
  };
  for (const Case c : {Case{250, 1, "070"}, Case{180, 1, "360"}, Case{125, 0, "125"}, Case{0, 0, "360"},
                       Case{5, 0, "005"}, Case{355, 1, "175"}, Case{485, 0, "125"}, Case{-400, 1, "140"}}) {
    LinkStation w;
    w.station->Settings.RunwayCourse = c.kurs1;
    w.station->RunwayEnd.CourseIndex = c.courseIndex;
    EXPECT_EQ(w.Body().Field(F::RunwayCourseInUse), Q(c.field)) << c.kurs1 << " " << c.courseIndex;
  }
}

TEST(ObserverFrame, VrbGoesOutAsTheMeanDirectionOfTheWindMeterInUse) {
  struct Case {
    const char* caption;
    int end, meter;  // meter in use at that end, 0 none
    int16_t direction;
    const char* field;
  };
  const Case cases[] = {
      {"VRB", 1, 1, 45, "045"},  {"VRB", 1, 0, 45, ""},       {"150°", 1, 1, 45, "150°"},
      {"VRB", 2, 2, 360, "360"}, {"VRB", 2, 1, 7, "007"},     {"", 2, 1, 7, ""},
  };
  for (const Case& c : cases) {
    LinkStation w;
    ostrel::Station& s = *w.station;
    s.Labels.L_Fsr2m(c.end).Caption = Q(c.caption);
    s.Meters.ActiveWindMeter[static_cast<std::size_t>(c.end - 1)] = static_cast<int16_t>(c.meter);
    for (int meter = 1; meter <= 2; ++meter) {
      s.CurrentValues.WindDir2m[static_cast<std::size_t>(ostrel::EndMeterIndex(c.end, meter))] =
          meter == c.meter ? c.direction : int16_t{123};
    }
    EXPECT_EQ(w.Body().Field(c.end == 1 ? F::WindDir1 : F::WindDir2), Q(c.field)) << c.caption << " " << c.end;
  }
}

TEST(ObserverFrame, CloudRule) {
  struct Case {
    const char* what;
    const char* main;
    bool manual;
    int16_t courseIndex;
    std::array<const char*, 5> fields;  // 17..21
  };
  const Case cases[] = {
      {"NSC with a leading blank", " NSC", false, 0, {"", "", " NSC", "", ""}},
      {"SKC", "SKC   ", true, 1, {"", "", "SKC   ", "", ""}},
      {"manual, end 2 in use", "BKN   ", true, 1, {"", "250", "BKN   ", " 600  OVC", " 900  OVC"}},
      {"manual, end 1 in use", "BKN   ", true, 0, {"180", "", "BKN   ", " 600  OVC", " 900  OVC"}},
      {"from the meters", "BKN   ", false, 1, {"180", "250", "BKN   ", " 600  OVC", " 900  OVC"}},
  };
  for (const Case& c : cases) {
    LinkStation w;
    ostrel::Station& s = *w.station;
    s.Labels.Ngo_Ruch(1).Caption = QStringLiteral("180");
    s.Labels.Ngo_Ruch(2).Caption = QStringLiteral("250");
    s.Labels.L_HNDL(0).Caption = Q(c.main);
    s.Labels.L_HNDL(1).Caption = QStringLiteral(" 600  OVC");
    s.Labels.L_HNDL(2).Caption = QStringLiteral(" 900  OVC");
    s.RunwayEnd.ManualCloudMode = c.manual;
    s.RunwayEnd.CourseIndex = c.courseIndex;
    const zv::ObserverDataBody body = w.Body();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(body.Field(static_cast<F>(17 + i)), Q(c.fields[static_cast<std::size_t>(i)])) << c.what << " field " << 17 + i;
    }
  }
}

TEST(ObserverFrame, PressuresFromTheValuesTheQfeInMmFromItsRoundedHpa) {
  struct Case {
    float hpa;
    const char* qnh;
    const char* qnhMm;
    const char* qfe;
    const char* qfeMm;
  };
  const Case cases[] = {
      {990.13F, "990.1", "742.7", "990.1", "742.6"},
      {995.0F, "995.0", "746.3", "995.0", "746.3"},
      {98.4F, "098.4", "73.8", "098.4", "73.8"},
      {1013.25F, "1013.3", "760.0", "1013.3", "760.0"},
      {-1000.0F, "-1000.0", "-750.1", "-1000.0", "-750.1"},
  };
  for (const Case& c : cases) {
    LinkStation w;
    ostrel::CurrentValuesRecord& v = w.station->CurrentValues;
    v.QnhHpa = v.QfeHpa1 = v.QfeHpa2 = c.hpa;
    const zv::ObserverDataBody body = w.Body();
    EXPECT_EQ(body.Field(F::QnhHpa), Q(c.qnh)) << c.hpa;
    EXPECT_EQ(body.Field(F::QnhMm), Q(c.qnhMm)) << c.hpa;
    EXPECT_EQ(body.Field(F::QfeHpa1), Q(c.qfe)) << c.hpa;
    EXPECT_EQ(body.Field(F::QfeMm1), Q(c.qfeMm)) << c.hpa;
    EXPECT_EQ(body.Field(F::QfeHpa2), Q(c.qfe)) << c.hpa;
    EXPECT_EQ(body.Field(F::QfeMm2), Q(c.qfeMm)) << c.hpa;
  }
}

TEST(ObserverFrame, CaptionsGoToTheirFields) {
  LinkStation w;
  ostrel::MainWindowLabels& l = w.station->Labels;
  // Each caption a text of its own: the field that carries it.
  const std::vector<std::pair<ostrel::LabelState*, F>> map = {
      {&l.L_Fsr2m(1), F::WindDir1},       {&l.L_Vsr2m(1), F::WindMean1},     {&l.L_VMax2m(1), F::WindMax1},
      {&l.L_FMin2m(1), F::SectorFrom1},   {&l.L_FMax2m(1), F::SectorTo1},    {&l.L_VPMax2m(1), F::CrossWindMax1},
      {&l.L_VMaxProd(1), F::AlongWindMax1}, {&l.L_Fsr2m(2), F::WindDir2},     {&l.L_Vsr2m(2), F::WindMean2},
      {&l.L_VMax2m(2), F::WindMax2},      {&l.L_FMin2m(2), F::SectorFrom2},  {&l.L_FMax2m(2), F::SectorTo2},
      {&l.L_VPMax2m(2), F::CrossWindMax2}, {&l.L_VMaxProd(2), F::AlongWindMax2}, {&l.Ngo_Ruch(1), F::CloudBase1},
      {&l.Ngo_Ruch(2), F::CloudBase2},    {&l.L_HNDL(0), F::CloudMain},      {&l.L_HNDL(1), F::CloudLayer2},
      {&l.L_HNDL(2), F::CloudLayer3},     {&l.L_MDV(1), F::Mor1},            {&l.L_MDV(0), F::MorMid},
      {&l.L_MDV(2), F::Mor2},             {&l.L_RVR(1), F::Rvr1},            {&l.L_RVR(0), F::RvrMid},
      {&l.L_RVR(2), F::Rvr2},             {&l.L_HNDL(3), F::PresentWeather}, {&l.L_HNDL(4), F::RunwayState},
      {&l.L_ITV(0), F::AirTemp},          {&l.L_ITV(1), F::Humidity},        {&l.L_TROSY, F::DewPoint},
  };
  int n = 0;
  for (const auto& [label, field] : map) label->Caption = QStringLiteral("c%1 м/с").arg(++n);
  const zv::ObserverDataBody body = w.Body();
  n = 0;
  for (const auto& [label, field] : map) EXPECT_EQ(body.Field(field), QStringLiteral("c%1 м/с").arg(++n));
  EXPECT_EQ(body.Field(F::ObservationTime), QStringLiteral("10.12.2026 09:00:00"));
}

TEST(ObserverFrame, StartFrameEndsWithItsEmptyBlocksAndGoesOutAtEachExchange) {
  LinkStation w;
  const QByteArray sent = w.Exchange();
  ASSERT_TRUE(sent.startsWith(testing_support::FillBytes(5) + "{<10.12.2026 09:00:15;125;"));
  ASSERT_TRUE(sent.endsWith(">}" + testing_support::FillBytes(2)));
  EXPECT_EQ(sent.mid(sent.size() - 4 - 1 - 17, 17), QByteArray("MR:;MP:;MPR:;SN:;"));
  EXPECT_EQ(zv::FromCp1251(sent), w.station->Cycle.LinkFrame);
  // With nothing from the forecaster the silence count goes on.
  w.station->Cycle.LinkSilenceSeconds = 20;
  EXPECT_FALSE(w.Exchange().isEmpty());
  EXPECT_EQ(w.station->Cycle.LinkSilenceSeconds, 20);
}

TEST(ObserverFrame, LinkTextsGoOutLinkSafe) {
  LinkStation w;
  ostrel::LinkTexts& t = w.station->Link.Texts;
  t.LinkMetarText = QStringLiteral("METAR ZQDM 100900Z {VRB01MPS} 9999 NSC M03/M04 Q1014 NOSIG=");
  t.LinkMetReportText = QStringLiteral("MET REPORT ZQDM 100900Z\r\nWIND RWY 12 TDZ VRB1MPS=");
  t.LinkSpecialReason = Q("Уменьшение МДВ");
  t.LinkAdditionalInfo = Q("Гололед; сцепление 0,35 >}");
  const zv::ObserverDataBody body = ReadBack(w.Exchange());
  EXPECT_EQ(body.MetarBlock, QStringLiteral("METAR ZQDM 100900Z (VRB01MPS) 9999 NSC M03/M04 Q1014 NOSIG="));
  EXPECT_EQ(body.MetReportBlock, t.LinkMetReportText);
  EXPECT_EQ(body.SpecialReasonBlock, t.LinkSpecialReason);
  EXPECT_EQ(body.AdditionalInfoBlock, Q("Гололед, сцепление 0,35 >)"));
  // The station's texts stay as they were.
  EXPECT_EQ(t.LinkAdditionalInfo, Q("Гололед; сцепление 0,35 >}"));
}

// `n` characters of groups of nine letters, a blank after each.
QString Groups(qsizetype n, QChar letter) {
  QString out;
  while (out.size() < n) out += QString(9, letter) + u' ';
  return out.left(n);
}

// The METAR and the MET REPORT go whole; the additional information gives
// way, cut behind a group and marked, and the cut is journalled once per
// text. Mended: the MET REPORT was cut first, to nothing when the rest was
// long, and the METAR mid-group with no mark.
TEST(ObserverFrame, TooLongForItsSlotTheAdditionalInformationGivesWayMarkedWithOneJournalLine) {
  LinkStation w;
  ostrel::LinkTexts& t = w.station->Link.Texts;
  t.LinkMetarText = QStringLiteral("SPECI ZQDM 100900Z 24005MPS 9999 NSC M03/M04 Q1014 ") + Groups(400, u'A');
  t.LinkMetReportText = QStringLiteral("SPECIAL ZQDM 100900Z WIND RWY 12 TDZ 240/5MPS ") + Groups(600, u'M');
  t.LinkSpecialReason = Q("Уменьшение МДВ");
  t.LinkAdditionalInfo = Groups(500, u'S');
  const QString snLine = Q("Дополнительная информация сокращена до");
  for (int i = 0; i < 3; ++i) {
    const QByteArray sent = w.Exchange();
    EXPECT_LE(sent.size(), zv::kFrameSlotBytes);
    const zv::ObserverDataBody body = ReadBack(sent);
    EXPECT_EQ(body.MetarBlock, t.LinkMetarText);
    EXPECT_EQ(body.MetReportBlock, t.LinkMetReportText);
    EXPECT_EQ(body.SpecialReasonBlock, t.LinkSpecialReason);
    EXPECT_TRUE(body.AdditionalInfoBlock.endsWith(QStringLiteral("SSSSSSSSS [...]"))) << body.AdditionalInfoBlock.toStdString();
    EXPECT_TRUE(t.LinkAdditionalInfo.startsWith(body.AdditionalInfoBlock.chopped(6)));
    EXPECT_EQ(w.JournalCount(snLine), 1);
  }
  EXPECT_EQ(w.JournalCount(Q("сокращен")), 1);
  // A new text that is cut too is noted again; one that fits is not.
  t.LinkAdditionalInfo = Groups(450, u'T');
  EXPECT_TRUE(zv::IsCutText(ReadBack(w.Exchange()).AdditionalInfoBlock));
  EXPECT_EQ(w.JournalCount(snLine), 2);
  t.LinkAdditionalInfo = QStringLiteral("short");
  EXPECT_EQ(ReadBack(w.Exchange()).AdditionalInfoBlock, QStringLiteral("short"));
  EXPECT_EQ(w.JournalCount(snLine), 2);
}

// A MET REPORT lengthened past what the composer writes (typed by hand)
// gives way last, marked, once the rest is down to its mark; a METAR alone
// too long for the slot is never cut: its frame leaves too long, which the
// journal says once. Mended: the METAR was cut mid-group, unmarked, and
// shown whole by the listeners.
TEST(ObserverFrame, TheMetarIsNeverCutAndAHandLengthenedMetReportGivesWayLast) {
  LinkStation w;
  ostrel::LinkTexts& t = w.station->Link.Texts;
  t.LinkMetarText = QStringLiteral("METAR ZQDM 100900Z 24005MPS 9999 NSC M03/M04 Q1014 TEMPO ") + Groups(600, u'A');
  t.LinkMetReportText = Groups(1300, u'M');
  t.LinkSpecialReason = Q("Уменьшение МДВ");
  t.LinkAdditionalInfo = Groups(300, u'S');
  for (int i = 0; i < 2; ++i) {
    const QByteArray sent = w.Exchange();
    EXPECT_LE(sent.size(), zv::kFrameSlotBytes);
    const qsizetype from = sent.indexOf("{<");
    EXPECT_EQ(zv::ObserverDataBodyFault(sent.mid(from + 2, sent.lastIndexOf(">}") - 1 - from - 2)), QString());
    const zv::ObserverDataBody body = ReadBack(sent);
    EXPECT_EQ(body.MetarBlock, t.LinkMetarText);
    EXPECT_EQ(body.AdditionalInfoBlock, QStringLiteral("[...]"));
    EXPECT_EQ(body.SpecialReasonBlock, QStringLiteral("[...]"));
    EXPECT_TRUE(body.MetReportBlock.endsWith(QStringLiteral("MMMMMMMMM [...]")));
    EXPECT_EQ(w.JournalCount(Q("Текст MET REPORT сокращен до")), 1);
    EXPECT_EQ(w.JournalCount(Q("Причины SPECIAL сокращены до 0 знаков")), 1);
    EXPECT_EQ(w.JournalCount(Q("Дополнительная информация сокращена до 0 знаков")), 1);
  }
  t.LinkMetarText += Groups(1200, u'B');
  for (int i = 0; i < 2; ++i) {
    const QByteArray sent = w.Exchange();
    EXPECT_GT(sent.size(), zv::kFrameSlotBytes);
    EXPECT_EQ(ReadBack(sent).MetarBlock, t.LinkMetarText);
    EXPECT_EQ(w.JournalCount(Q("Кадр длиннее 15 с линии")), 1);
  }
  EXPECT_EQ(w.JournalCount(Q("Текст METAR")), 0);
}

TEST(ForecasterExchange, AcknowledgementWhileUpChangesNothingButTheSilence) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  s.Cycle.LinkSilenceSeconds = 14;
  int notices = 0;
  s.Changes.Listen([&notices](ostrel::ValueGroup) { ++notices; });
  EXPECT_FALSE(w.Exchange(Reply("OK;")).isEmpty());
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0);
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(s.ReportArea, ostrel::MainWindowReportArea());
  EXPECT_TRUE(s.Journal.JournalLine().isEmpty());
  EXPECT_EQ(s.Services.StatusColour(), -1);
  EXPECT_EQ(w.TrendSounds(), 0);
}

TEST(ForecasterExchange, SameTrendIsTakenOnceAndAgainAfterRefresh) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  std::vector<ostrel::ValueGroup> notices;
  // The report area's notices (the status line's are its own).
  s.Changes.Listen([&notices](ostrel::ValueGroup g) {
    if (g != ostrel::ValueGroup::StatusLine) notices.push_back(g);
  });
  const QByteArray pair = "TM:BECMG FM0600 0300 FG;TMR:TREND BECMG FM0600 VIS 300M FG;";
  w.Exchange(Reply("OK;RF;" + pair));  // at 09:00:15
  EXPECT_EQ(notices, std::vector<ostrel::ValueGroup>{ostrel::ValueGroup::ReportArea});
  const ostrel::MainWindowReportArea& trend = s.ReportArea;
  EXPECT_EQ(trend.TextTrend, QStringLiteral("BECMG FM0600 0300 FG"));
  EXPECT_EQ(trend.TextTrendMetrep, QStringLiteral("TREND BECMG FM0600 VIS 300M FG"));
  EXPECT_EQ(trend.LabelTREND, QStringLiteral("Принят TREND 09:00"));
  EXPECT_EQ(s.Services.StatusText(), Q("Принят тренд от синоптика 09:00"));
  EXPECT_EQ(w.JournalCount(Q("Принят тренд METAR от синоптика: BECMG FM0600 0300 FG=")), 1);
  EXPECT_EQ(w.JournalCount(Q("Принят тренд METREP от синоптика: TREND BECMG FM0600 VIS 300M FG=")), 1);
  EXPECT_EQ(w.TrendSounds(), 2);
  // Repeated without "RF": nothing more.
  for (int i = 0; i < 3; ++i) w.Exchange(Reply("OK;" + pair));
  EXPECT_EQ(notices.size(), 1U);
  EXPECT_EQ(w.JournalCount(Q("Принят тренд")), 2);
  EXPECT_EQ(w.TrendSounds(), 2);
  // The forecaster confirmed the same pair again: shown, noted and sounded again.
  w.Exchange(Reply("OK;RF;" + pair));
  EXPECT_EQ(w.JournalCount(Q("Принят тренд")), 4);
  EXPECT_EQ(w.TrendSounds(), 4);
  EXPECT_EQ(trend.LabelTREND, QStringLiteral("Принят TREND 09:01"));
}

TEST(ForecasterExchange, EmptyTrendForMetarEmptiesItsBox) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  s.ReportArea.TextTrend = QStringLiteral("NOSIG");
  w.Exchange(Reply("OK;TM:;TMR:TREND TEMPO VIS 800M BR;"));
  EXPECT_EQ(s.ReportArea.TextTrend, QString());
  EXPECT_EQ(s.ReportArea.TextTrendMetrep, QStringLiteral("TREND TEMPO VIS 800M BR"));
  EXPECT_EQ(w.JournalCount(Q("Принят тренд METAR от синоптика: =")), 1);
  EXPECT_EQ(w.TrendSounds(), 2);
}

TEST(ForecasterExchange, UnknownKeySpoilsTheTrendBehindIt) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  s.Cycle.LinkSilenceSeconds = 30;
  w.Exchange(Reply("OK;XX:1;TM:NOSIG;TMR:TREND NOSIG;"));
  EXPECT_EQ(s.ReportArea.TextTrend, QString());
  EXPECT_EQ(s.ReportArea.TextTrendMetrep, QString());
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0);  // a valid reply all the same
}

TEST(ForecasterExchange, ReplyWithoutItsChecksumByteYetIsNotTaken) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  s.Cycle.LinkSilenceSeconds = 30;
  // The reply's last bytes are still on their way: "]" must not be taken as
  // the checksum of what stands before it.
  QByteArray text = "[OK;TM:NOSIG;TMR:TREND NOSIG;";
  // A text whose bytes up to "[...;" sum to "]": "]" would pass as checksum.
  while (zv::ReplyChecksum(text) != ']') text.insert(text.size() - 1, 'A');
  w.Exchange(testing_support::FillBytes(5) + text + "]");
  EXPECT_EQ(s.ReportArea.TextTrend, QString());
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 30);
  // Bad checksum: ignored without a trace.
  w.Exchange(testing_support::FillBytes(5) + "[OK;TM:NOSIG;TMR:;]" + QByteArray(1, '\x01'));
  EXPECT_EQ(s.ReportArea.TextTrend, QString());
  EXPECT_TRUE(s.Journal.JournalLine().isEmpty());
}

// A TREND pair at the TREND limit (a reply of more than one 512-byte read)
// is taken whole, in the exchange it has arrived by; a reply still arriving
// at an exchange is taken at the next one, and the link is never lost
// while the forecaster answers.
TEST(ForecasterExchange, ALongTrendIsReadWholeOverSeveralReads) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  const int limit = static_cast<int>(zv::kTrendTextLimit);
  const QString metar = QStringLiteral("BECMG FM0600 ") + QString(limit - 13, u'X');
  const QString metReport = QStringLiteral("TREND BECMG FM0600 ") + QString(limit - 19, u'Y');
  const QByteArray reply = zv::WriteForecasterReply({metar, metReport}, true);
  ASSERT_GT(reply.size(), ostrel::kLinkReadBytes);
  w.Exchange(reply);
  EXPECT_EQ(s.ReportArea.TextTrend, metar);
  EXPECT_EQ(s.ReportArea.TextTrendMetrep, metReport);
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0);
  EXPECT_EQ(w.TrendSounds(), 2);

  // Half of the next reply before an exchange, the rest before the next.
  const QString later = QStringLiteral("TEMPO ") + QString(limit - 6, u'Z');
  const QByteArray next = zv::WriteForecasterReply({later, metReport}, false);
  s.Cycle.LinkSilenceSeconds = 20;
  w.Exchange(next.left(400));
  EXPECT_EQ(s.ReportArea.TextTrend, metar);
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 20);
  w.Exchange(next.mid(400));
  EXPECT_EQ(s.ReportArea.TextTrend, later);
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0);
  EXPECT_TRUE(s.Reports.ForecasterLinkUp);
  EXPECT_EQ(w.JournalCount(Q("Принят тренд METAR от синоптика: ") + later + QLatin1Char('=')), 1);
}

// Mended: a reply with a TREND past the limit (a hand-made one of 700
// characters a block, 1.4 kB and within the slot) was taken as the TREND,
// and one longer than the receiver's buffer (3500 bytes) emptied it without
// a word. Each is refused with its journal line, changes nothing, and the
// ordinary reply after it is taken.
TEST(ForecasterExchange, ATrendPastTheLimitAndAReplyPastTheBufferAreRefusedWithAJournalLine) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  const QByteArray ordinary = Reply("OK;TM:NOSIG;TMR:TREND NOSIG;");
  const QByteArray handMade = zv::WriteForecasterReply({QString(700, u'A'), QString(700, u'B')}, true);
  ASSERT_LT(handMade.size(), zv::kFrameSlotBytes);
  w.Exchange(handMade);
  EXPECT_EQ(s.ReportArea.TextTrend, QString());
  EXPECT_EQ(w.JournalCount(Q("Отклонен ответ АРМ синоптика: TREND в блоке TM длиннее 250 знаков (700)")), 1);
  w.Exchange(ordinary);
  EXPECT_EQ(s.ReportArea.TextTrend, QStringLiteral("NOSIG"));

  const QByteArray huge = zv::WriteForecasterReply({QString(1712, u'C'), QString(1762, u'D')}, true);
  ASSERT_EQ(huge.size(), 3500);
  s.Cycle.LinkSilenceSeconds = 20;
  w.Exchange(huge.left(3100));
  EXPECT_EQ(w.JournalCount(Q("Отклонен ответ АРМ синоптика: ответ длиннее 15 с линии")), 1);
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 20);
  w.Exchange(huge.mid(3100) + Reply("OK;TM:TEMPO 0800 BR;TMR:TREND TEMPO VIS 800M BR;"));
  EXPECT_EQ(s.ReportArea.TextTrend, QStringLiteral("TEMPO 0800 BR"));
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0);
  EXPECT_EQ(w.JournalCount(Q("Отклонен ответ")), 2);
  EXPECT_EQ(s.Link.ReplyReceiver.RefusedCount(), 2);
}

TEST(ForecasterExchange, LostLinkComesBackOnlyWithOk) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  ostrel::WorkstationLink link = w.Link();
  ostrel::ForecasterLinkLost(link);
  EXPECT_FALSE(s.Reports.ForecasterLinkUp);
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, ostrel::kLinkLostMark);
  EXPECT_EQ(s.Services.StatusColour(), 12);
  EXPECT_EQ(s.Services.StatusText(), Q("09:00:00 - Потеряна связь с АРМ синоптика"));
  EXPECT_EQ(w.beeper.beeps, 2);
  // A valid reply without "OK" keeps it down, but counts as an answer.
  w.Exchange(Reply("NO;TM:NOSIG;TMR:;"));
  EXPECT_FALSE(s.Reports.ForecasterLinkUp);
  EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0);
  EXPECT_EQ(s.ReportArea.TextTrend, QStringLiteral("NOSIG"));
  w.Exchange(Reply("OK;"));
  EXPECT_TRUE(s.Reports.ForecasterLinkUp);
  EXPECT_EQ(s.Services.StatusColour(), 7);
  EXPECT_EQ(s.Services.StatusText(), Q("09:00:30 - Восстановлена связь с АРМ синоптика"));
  EXPECT_EQ(w.beeper.beeps, 4);
  EXPECT_EQ(w.JournalCount(Q("*** Потеряна связь с АРМ синоптика ***")), 1);
  EXPECT_EQ(w.JournalCount(Q("*** Восстановлена связь с АРМ синоптика ***")), 1);
}

// Mended: a MET REPORT sent late, while the watch for SPECI was on, was told
// as "Сообщение SPECIAL отправлено": the line names the report that left.
TEST(ForecasterExchange, SentMetReportIsReportedOnTheStatusLineOnce) {
  LinkStation w;
  ostrel::Station& s = *w.station;
  s.Link.Texts.LinkMetReportText = QStringLiteral("MET REPORT ZQDM 100900Z WIND RWY 12 TDZ 270/5MPS");
  s.Link.MetReportSentFlag = true;
  s.Minute.MetarTermWindow = true;
  w.Exchange();
  EXPECT_EQ(s.Services.StatusColour(), 10);
  EXPECT_EQ(s.Services.StatusText(), Q("Сообщение METREP передано в 09:00"));
  EXPECT_FALSE(s.Link.MetReportSentFlag);
  s.Link.MetReportSentFlag = true;
  s.Minute.MetarTermWindow = false;
  s.Minute.SpeciWatch = true;
  s.Services.SetStatusLine(7, false, QString());
  w.Exchange();
  EXPECT_EQ(s.Services.StatusText(), Q("Сообщение METREP передано в 09:00"));
  s.Link.Texts.LinkMetReportText = QStringLiteral("SPECIAL ZQDM 100902Z WIND RWY 12 TDZ 270/12MPS");
  s.Link.MetReportSentFlag = true;
  w.Exchange();
  EXPECT_EQ(s.Services.StatusText(), Q("Сообщение SPECIAL отправлено в 09:00"));
}

// Mended: a reply the line had cut, run into the next one or closed with a
// checksum that held, was taken (its garbage journalled and put into the
// TREND boxes). Every row of the line's table of replies: the whole replies
// taken in order (the TREND boxes hold the last one's texts, the silence
// count back to 0); a refused one changes nothing, is no answer of the
// forecaster, and the first of a burst is journalled.
TEST(ForecasterExchange, LineTableWholeRepliesTakenOthersRefusedWhole) {
  for (const testing_support::LinkCase& c : testing_support::ReplyCases()) {
    LinkStation w;
    ostrel::Station& s = *w.station;
    s.Cycle.LinkSilenceSeconds = 30;
    w.Exchange(c.line);
    EXPECT_EQ(s.Link.ReplyReceiver.RefusedCount(), c.refused) << c.what;
    EXPECT_EQ(w.JournalCount(Q("Отклонен ответ АРМ синоптика: ")), c.refused > 0 ? 1 : 0) << c.what;
    if (c.taken.empty()) {
      EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 30) << c.what;
      EXPECT_EQ(s.ReportArea, ostrel::MainWindowReportArea()) << c.what;
      EXPECT_EQ(w.JournalCount(Q("Принят тренд")), 0) << c.what;
      continue;
    }
    EXPECT_EQ(s.Cycle.LinkSilenceSeconds, 0) << c.what;
    const auto last = zv::ReadForecasterReply(c.taken.back());
    ASSERT_TRUE(last) << c.what;
    QString trend;
    for (const zv::LinkItem& item : last->Items) {
      if (item.Tag == u"TM") trend = item.Value;
    }
    EXPECT_EQ(s.ReportArea.TextTrend, trend) << c.what;
  }
}

// Every form the observer's captions take goes out in a frame the
// listeners' trust check takes: the empty captions of a start, the codes of
// no data and of the limits, the manual entries' forms; so no good frame of
// the station is ever refused.
TEST(ObserverFrame, EveryCaptionFormOfTheStationIsTrusted) {
  using namespace ostrel;
  const auto check = [](F field, const QString& text) {
    EXPECT_TRUE(zv::IsObserverFieldForm(static_cast<int>(field), text)) << static_cast<int>(field) << " \"" << text.toStdString() << "\"";
  };
  for (const float v : {0.0F, 4.04F, 12.96F, 35.0F}) {
    check(F::WindMean1, WindSpeedCaption(v));
    check(F::WindMean2, SpeedCaption(v));  // the manual wind
    check(F::WindMax1, SpeedCaption(v));
    check(F::CrossWindMax1, CrosswindCaption(v));
    check(F::CrossWindMax2, CrosswindCaption(-v));
    check(F::CrossWindMax1, ManualCrosswindCaption(v));
    check(F::CrossWindMax2, ManualCrosswindCaption(-double(v)));
    check(F::AlongWindMax1, SpeedCaption(-v));
  }
  for (const int d : {1, 5, 90, 360}) {
    check(F::WindDir1, DirectionCaption(d));
    check(F::SectorFrom2, DirectionCaption(d));
  }
  check(F::WindDir1, DirectionCaption(45.5));
  for (const int16_t c : {int16_t(-1000), int16_t(-1001), int16_t(-1002), int16_t(-1003), int16_t(-1008), int16_t(0),
                          int16_t(30), int16_t(450), int16_t(7500)}) {
    check(F::CloudBase1, CloudBase2MinCaption(c, 30));
    check(F::CloudBase2, ManualCloudBaseCaption(c == -1000 ? int16_t(0) : c, 30));
  }
  check(F::CloudBase1, CloudBase2MinCaption(-1003, 7.5F));
  for (const char* code : {"", "SKC", "NSC", "NSD", "VV", "FEW", "BKNCB", "OVCTCU", "SCTTCU"}) {
    check(F::CloudMain, FirstCloudLayerCaption(QString::fromLatin1(code)));
    check(F::CloudMain, QLatin1Char(' ') + QString::fromLatin1(code));
  }
  for (const double h : {50.0, 600.0, 1200.0, 10000.0}) {
    check(F::CloudLayer2, UpperCloudLayerCaption(h, QStringLiteral("BKN")));
    check(F::CloudLayer3, UpperCloudLayerCaption(h, QStringLiteral("OVCCB")));
  }
  for (const int16_t m : {int16_t(-1000), int16_t(-1011), int16_t(-1006), int16_t(-1005), int16_t(-1004), int16_t(0),
                          int16_t(150), int16_t(9999)}) {
    check(F::Mor1, MorCaption(m, 200, 6000));
    check(F::MorMid, MorCaption(m, 37.5F, 10000));
  }
  for (const float m : {-1000.0F, -1015.0F, 0.0F, 350.0F, 2500.5F}) check(F::Mor2, ManualMorCaption(m));
  for (const int16_t r : {int16_t(-1000), int16_t(-1009), int16_t(-1010), int16_t(-1012), int16_t(-1007),
                          int16_t(-2200), int16_t(-2000), int16_t(50), int16_t(1100)}) {
    check(F::Rvr1, RvrCaption(r));
    check(F::RvrMid, ManualRvrCaption(r));
  }
  check(F::Rvr2, ManualRvrCaption(-1015));
  check(F::Rvr2, RvrBelowLimitCaption(200));
  for (const char* w : {"", "+SHRA", "-DZ BR", "VCSH", "TSRAGR FG", "CAVOK", "BCFG MIFG PRFG"}) {
    check(F::PresentWeather, PresentWeatherCaption(QString::fromLatin1(w)));
  }
  for (const char* r : {"", "R12/290155", "R/SNOCLO", "R30/CLRD//", "R12///99//", "R12/4/////"}) {
    check(F::RunwayState, QString::fromLatin1(r));
  }
  for (const float t : {-40.25F, -0.04F, 0.0F, 12.5F, 45.0F}) {
    check(F::AirTemp, TemperatureCaption(t));
    check(F::DewPoint, TemperatureCaption(t));
  }
  for (const int16_t h : {int16_t(0), int16_t(5), int16_t(100)}) check(F::Humidity, HumidityCaption(h));

  // The pressures as the frame formats them, also without a value.
  LinkStation w;
  for (const float p : {-1000.0F, 98.44F, 990.13F, 1013.25F, 1050.0F}) {
    w.station->CurrentValues.QnhHpa = p;
    w.station->CurrentValues.QfeHpa1 = p;
    w.station->CurrentValues.QfeHpa2 = p;
    const QByteArray body = zv::WriteObserverDataBody(w.Body());
    EXPECT_EQ(zv::ObserverDataBodyFault(body), QString()) << p;
  }
}

}  // namespace
