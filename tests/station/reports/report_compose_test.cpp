// The composition frame on a snapshot: the term time, the headers, the
// captions over the boxes and the prompts of each kind, the branches that
// run, their references, boxes and journal lines in order.
#include "station/reports/report_compose.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/station/reports/report_snapshot.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
using ostrel::kRoutineReports;
using ostrel::kSpecialReport;
using ostrel::kSpeciReport;
using ostrel::OperatorMessage;
using ostrel::ReportInputs;
using ostrel::ReportProposal;
using testing_support::FullReportSnapshot;
using zv::WallTime;

// The journal lines of a proposal, in order.
QStringList JournalLines(const ReportProposal& p) {
  QStringList out;
  // Only Journal messages are kept, in the order PrepareReport wrote them, so comparing the whole
  // list also checks which branch wrote first.
  for (const OperatorMessage& m : p.Messages.Items) {
    if (m.What == OperatorMessage::Kind::Journal) out << m.Text;
  }
  return out;
}

// The status lines of a proposal.
std::vector<OperatorMessage> StatusLines(const ReportProposal& p) {
  std::vector<OperatorMessage> out;
  // The whole OperatorMessage is kept, not just its text, so the tests can check the colour and
  // beep of a status line as well.
  for (const OperatorMessage& m : p.Messages.Items) {
    if (m.What == OperatorMessage::Kind::StatusLine) out.push_back(m);
  }
  return out;
}

// Each case pins the 190-second rule. A time goes to the next half hour once it is 190 s or less
// before it, and otherwise to the latest half hour already reached. 14:26:49 is 191 s before 14:30
// and gives 14:00; 14:26:50 is 190 s before and gives 14:30.
TEST(TermTime, TheLatestHalfHourWithin190Seconds) {
  // The last four cases roll the term over midnight, a month end, a leap day and a year end. 2028
  // is a leap year, so 23:57 on 28 February goes to 29 February. The term must therefore come from
  // date arithmetic, not from the hour and minute alone.
  const struct {
    QDateTime now, term;
  } cases[] = {
      {WallTime(2026, 12, 10, 14, 26, 49), WallTime(2026, 12, 10, 14, 0)},
      {WallTime(2026, 12, 10, 14, 26, 50), WallTime(2026, 12, 10, 14, 30)},
      {WallTime(2026, 12, 10, 14, 29, 0), WallTime(2026, 12, 10, 14, 30)},
      {WallTime(2026, 12, 10, 14, 30, 0), WallTime(2026, 12, 10, 14, 30)},
      {WallTime(2026, 12, 10, 14, 56, 49), WallTime(2026, 12, 10, 14, 30)},
      {WallTime(2026, 12, 10, 14, 56, 50), WallTime(2026, 12, 10, 15, 0)},
      {WallTime(2026, 12, 10, 0, 0, 0), WallTime(2026, 12, 10, 0, 0)},
      {WallTime(2026, 12, 10, 23, 58, 0), WallTime(2026, 12, 11, 0, 0)},
      {WallTime(2026, 11, 30, 23, 59, 0), WallTime(2026, 12, 1, 0, 0)},
      {WallTime(2028, 2, 28, 23, 57, 0), WallTime(2028, 2, 29, 0, 0)},
      {WallTime(2026, 12, 31, 23, 56, 50), WallTime(2027, 1, 1, 0, 0)},
  };
  for (const auto& c : cases) {
    // The input's ISO text follows a failure, so the failing case names its own time.
    EXPECT_EQ(ostrel::TermTime(c.now), c.term) << c.now.toString(Qt::ISODate).toStdString();
  }
}

TEST(PrepareReport, CaptionsPromptsAndHeadersOfEachKind) {
  ReportInputs in = FullReportSnapshot();
  // 23:58:07 on 31 December is 113 s before midnight, so the routine term is 00:00 on 1 January of
  // the next year. SPECI and SPECIAL instead use now's day and minute, 31 and 23:58.
  in.NowTime = WallTime(2026, 12, 31, 23, 58, 7);
  // Known captions go in first so each kind shows which ones it rewrites and which it leaves:
  // index 2 (SYNOP) always stays, and index 0 also stays for a SPECIAL.
  in.ReportArea.LabelSROK = {Q("Текст сообщения METAR"), Q("Текст последнего MET REPORT"),
                             Q("Текст сообщения SYNOP")};

  // Routine: the term's time; the prompt whatever `prompt` says.
  for (const bool prompt : {true, false}) {
    // The routine kind gives exactly one status line whether prompt is true or false, unlike SPECI
    // and SPECIAL below, where false gives none.
    const ReportProposal p = ostrel::PrepareReport(in, kRoutineReports, prompt);
    const std::vector<OperatorMessage> status = StatusLines(p);
    ASSERT_EQ(status.size(), 1U);
    EXPECT_EQ(status[0].Text, Q("Сформируйте текущее сообщение METAR за 00час.00мин"));
    // The exact colour code and the absence of a beep are part of what the routine prompt must
    // carry.
    EXPECT_EQ(status[0].Colour, 14);
    EXPECT_FALSE(status[0].Beep);
    EXPECT_EQ(p.ReportArea.LabelSROK[0], Q("METAR cрок 00час.00мин"));
    EXPECT_EQ(p.ReportArea.LabelSROK[1], Q("MET REPORT cрок 00час.00мин"));
    EXPECT_EQ(p.ReportArea.LabelSROK[0][6], QLatin1Char('c'));  // a Latin c before "рок"
    EXPECT_EQ(p.ReportArea.LabelSROK[2], Q("Текст сообщения SYNOP"));
    // Only the start of the MET REPORT is pinned here; TheRoutineMetReportWithEveryGroup checks
    // its whole text. The group 010000Z shows that the term's date and time, not now's, go into
    // both routine reports.
    EXPECT_TRUE(p.ReportArea.txtMetRep.startsWith(QStringLiteral("MET REPORT ZQWX 010000Z WIND RWY 12 ")));
    EXPECT_EQ(p.ReportArea.txtMetar, QStringLiteral("METAR ZQWX 010000Z 27005MPS 0600 R12/0550N -SHRA BR BKN008 12/08 Q1013 RERA NOSIG"));
    // Only a SPECIAL sets MetReportProposedLook; the routine MET REPORT keeps the ordinary look of
    // its box.
    EXPECT_FALSE(p.MetReportProposedLook);
  }

  // SPECI: now, both captions; the prompt only when asked for.
  ReportProposal p = ostrel::PrepareReport(in, kSpeciReport, true);
  // The METAR's date group 312358Z takes its day and minute from now, while the routine run above
  // wrote 010000Z for the same NowTime.
  ASSERT_EQ(StatusLines(p).size(), 1U);
  EXPECT_EQ(StatusLines(p)[0].Text, Q("Проверьте необходимость формирования сообщения SPECI в 23 час 58 мин"));
  EXPECT_EQ(p.ReportArea.LabelSROK[0], Q("SPECI время 23 час 58 мин"));
  EXPECT_EQ(p.ReportArea.LabelSROK[1], Q("SPECIAL время 23 час 58 мин"));
  EXPECT_EQ(p.ReportArea.txtMetar, QStringLiteral("SPECI ZQWX 312358Z 27005MPS 0600 R12/0550N -SHRA BR BKN008 12/08 Q1013 RERA NOSIG"));
  // A SPECI runs the METAR branch alone, so the MET REPORT box comes back as the input's text,
  // unchanged.
  EXPECT_EQ(p.ReportArea.txtMetRep, in.ReportArea.txtMetRep);
  p = ostrel::PrepareReport(in, kSpeciReport, false);
  // Without the prompt flag a SPECI writes no status line but still rewrites both captions.
  EXPECT_TRUE(StatusLines(p).empty());
  EXPECT_EQ(p.ReportArea.LabelSROK[0], Q("SPECI время 23 час 58 мин"));

  // SPECIAL: the MET REPORT caption only, the box light cyan.
  p = ostrel::PrepareReport(in, kSpecialReport, true);
  // A SPECIAL rewrites only the MET REPORT caption; LabelSROK[0] stays the text set above, and the
  // MET REPORT box takes the proposed look.
  ASSERT_EQ(StatusLines(p).size(), 1U);
  EXPECT_EQ(StatusLines(p)[0].Text, Q("Проверьте необходимость формирования сообщения SPECIAL в 23 час 58 мин"));
  EXPECT_EQ(p.ReportArea.LabelSROK[0], Q("Текст сообщения METAR"));
  EXPECT_EQ(p.ReportArea.LabelSROK[1], Q("SPECIAL время 23 час 58 мин"));
  EXPECT_TRUE(p.ReportArea.txtMetRep.startsWith(QStringLiteral("SPECIAL ZQWX 312358Z WIND RWY 12 ")));
  EXPECT_TRUE(p.MetReportProposedLook);
  p = ostrel::PrepareReport(in, kSpecialReport, false);
  EXPECT_TRUE(StatusLines(p).empty());

  // Any other kind changes nothing.
  p = ostrel::PrepareReport(in, 3, true);
  // Kind 3 is none of the three kinds used above, so the area comes back equal to the input and no
  // message of any kind is written.
  EXPECT_EQ(p.ReportArea, in.ReportArea);
  EXPECT_TRUE(p.Messages.Items.empty());
}

TEST(PrepareReport, TheRoutineMetReportWithEveryGroup) {
  const ReportInputs in = FullReportSnapshot();
  // The snapshot's now lies in minute 14:29 of day 10 (a SPECI from it is dated 101429Z) and
  // within 190 s of 14:30, so both routine reports carry 101430Z.
  const ReportProposal p = ostrel::PrepareReport(in, kRoutineReports, true);
  // Every MET REPORT group the composer writes is present, with single blanks between them: wind
  // and visibility per runway point, RVR, weather, cloud, temperature, dew point, QNH, QFE, wind
  // shear, recent weather and the TREND.
  const QString metReport = QStringLiteral(
      "MET REPORT ZQWX 101430Z WIND RWY 12 TDZ 270/5MPS END 260/4MPS VIS RWY 12 TDZ 600M MID 800M END 1200M "
      "RVR RWY 12 TDZ 550M MID 700M END 900M FBL SHRA BR CLD BKN 240M T12 DP08 QNH 1013HPA QFE 0998HPA "
      "WS RWY 12 RERA NOSIG");
  EXPECT_EQ(p.ReportArea.txtMetRep, metReport);
  EXPECT_EQ(p.ReportArea.txtMetar, QStringLiteral("METAR ZQWX 101430Z 27005MPS 0600 R12/0550N -SHRA BR BKN008 12/08 Q1013 RERA NOSIG"));
  // Only the routine branch copies its METAR into the late box TxtOpoz; the next test shows a
  // SPECI leaving that box alone.
  EXPECT_EQ(p.ReportArea.TxtOpoz, p.ReportArea.txtMetar);
  // The prompt, then the MET REPORT's line before the METAR's.
  ASSERT_EQ(p.Messages.Items.size(), 3U);
  EXPECT_EQ(p.Messages.Items[0].What, OperatorMessage::Kind::StatusLine);
  EXPECT_EQ(JournalLines(p), (QStringList{Q("Предложено ") + metReport, Q("Предложено METAR ZQWX 101430Z 27005MPS 0600 R12/0550N -SHRA BR BKN008 12/08 Q1013 RERA NOSIG")}));

  // The MET REPORT reference stores the wind, visibility, RVR and cloud figures the report stated.
  // The next test shows each branch rebuilding only its own reference.
  const ostrel::ReportReference& ref = p.References.LastMetReportRef;
  EXPECT_EQ(ref.MeanSpeed, 5.0F);
  EXPECT_EQ(ref.MaxSpeed, 7.0F);
  EXPECT_EQ(ref.CrosswindMax, -3.5F);
  EXPECT_EQ(ref.Direction, 270);
  EXPECT_EQ(ref.Visibility, 600);
  EXPECT_EQ(ref.RunwayVisibility, 600);
  EXPECT_EQ(ref.Rvr, 550);
  EXPECT_EQ(ref.CloudBase, 240);
  // A written BKN base of 240 m leaves CeilingFlag at -1; the CAVOK case below, with no cloud
  // group, gives 0.
  EXPECT_EQ(ref.CeilingFlag, -1);
  // The METAR's reference differs from the MET REPORT's only in MaxSpeed and CrosswindMax.
  // MaxSpeed stays at the mean when the maximum is no gust, and CrosswindMax holds -1000, the
  // value a field takes when the report does not set it (the CAVOK resets below show the same).
  const ostrel::ReportReference& metar = p.References.LastMetarRef;
  EXPECT_EQ(metar.MeanSpeed, 5.0F);
  EXPECT_EQ(metar.MaxSpeed, 5.0F);  // a maximum of 7 is no gust
  EXPECT_EQ(metar.Direction, 270);
  EXPECT_EQ(metar.CrosswindMax, -1000.0F);
  EXPECT_EQ(metar.Visibility, 600);
  EXPECT_EQ(metar.RunwayVisibility, 600);
  EXPECT_EQ(metar.Rvr, 550);
  EXPECT_EQ(metar.CloudBase, 240);
  EXPECT_EQ(metar.CeilingFlag, -1);
  // The routine wind group writes ReportGust for both ends; the snapshot's winds give no gust at
  // either end.
  EXPECT_EQ(p.ReportGust, (std::array<float, 2>{0, 0}));
}

TEST(PrepareReport, EachBranchStartsItsReferenceAfreshAndLeavesTheOtherAlone) {
  ReportInputs in = FullReportSnapshot();
  // The marker values 9, 300 and 90 are not what the snapshot composes (5, 600 and 240), so a
  // field still holding one shows that its reference was left alone.
  ostrel::ReportReference old;
  old.MeanSpeed = 9;
  old.Visibility = 300;
  old.CloudBase = 90;
  in.References.LastMetarRef = old;
  in.References.LastMetReportRef = old;
  in.References.SentMetarRef = old;
  in.ReportArea.txtMetar = QStringLiteral("old METAR");
  in.ReportArea.txtMetRep = QStringLiteral("old MET REPORT");
  // A marker for the late box, which only a routine METAR overwrites.
  in.ReportArea.TxtOpoz = QStringLiteral("METAR of the last term");
  // These two labels hold the reasons that the SPECI and SPECIAL journal lines quote.
  in.ReportArea.LabelPrS = Q("По требованию наблюдателя");
  in.ReportArea.lbSPLmotiv = Q("Видимость");

  // SPECI: the METAR branch only; TxtOpoz keeps the routine METAR.
  ReportProposal p = ostrel::PrepareReport(in, kSpeciReport, false);
  // The SPECI rebuilds LastMetarRef from the snapshot, while the MET REPORT reference and the sent
  // reference keep the markers.
  EXPECT_EQ(p.References.LastMetarRef.MeanSpeed, 5.0F);
  EXPECT_EQ(p.References.LastMetarRef.Visibility, 600);
  EXPECT_EQ(p.References.LastMetReportRef, old);
  EXPECT_EQ(p.References.SentMetarRef, old);
  EXPECT_EQ(p.ReportArea.txtMetRep, QStringLiteral("old MET REPORT"));
  EXPECT_EQ(p.ReportArea.TxtOpoz, QStringLiteral("METAR of the last term"));
  // The proposal line comes first, then the reason line quoting LabelPrS.
  EXPECT_EQ(JournalLines(p), (QStringList{Q("Предложено SPECI ZQWX 101429Z 27005MPS 0600 R12/0550N -SHRA BR BKN008 12/08 Q1013 RERA NOSIG"),
                                          Q("Причина формирования SPECI: По требованию наблюдателя")}));

  // SPECIAL: the MET REPORT branch only, with its reason.
  p = ostrel::PrepareReport(in, kSpecialReport, false);
  // The SPECIAL rebuilds LastMetReportRef alone and leaves the METAR box and the late box as
  // given. Its reason line quotes lbSPLmotiv.
  EXPECT_EQ(p.References.LastMetarRef, old);
  EXPECT_EQ(p.References.LastMetReportRef.Visibility, 600);
  EXPECT_EQ(p.ReportArea.txtMetar, QStringLiteral("old METAR"));
  EXPECT_EQ(p.ReportArea.TxtOpoz, QStringLiteral("METAR of the last term"));
  const QStringList lines = JournalLines(p);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(Q("Предложено SPECIAL ZQWX 101429Z WIND")));
  EXPECT_EQ(lines[1], Q("Причина формирования SPECIAL: Видимость"));

  // CAVOK: no visibility, RVR or cloud groups; their fields reset, but for
  // the visibility of 10 km or more that CAVOK states.
  in.Values.WeatherCode = QStringLiteral("CAVOK");
  // CAVOK set among the values, not typed into any text, is enough to drop the visibility, RVR,
  // weather and cloud groups. The wind before them and the groups from the temperature on are
  // written as before.
  p = ostrel::PrepareReport(in, kRoutineReports, false);
  EXPECT_EQ(p.ReportArea.txtMetRep,
            QStringLiteral("MET REPORT ZQWX 101430Z WIND RWY 12 TDZ 270/5MPS END 260/4MPS CAVOK T12 DP08 QNH 1013HPA "
                           "QFE 0998HPA WS RWY 12 RERA NOSIG"));
  const ostrel::ReportReference& ref = p.References.LastMetReportRef;
  // 9999 stands for the 10 km or more that CAVOK states. The other dropped fields go to -1000 and
  // CeilingFlag to 0, while the wind fields are filled as usual.
  EXPECT_EQ(ref.Visibility, 9999);
  EXPECT_EQ(ref.RunwayVisibility, -1000);
  EXPECT_EQ(ref.Rvr, -1000);
  EXPECT_EQ(ref.CloudBase, -1000);
  EXPECT_EQ(ref.CeilingFlag, 0);
  EXPECT_EQ(ref.MeanSpeed, 5.0F);
}

TEST(PrepareReport, NoTemperatureOrPressureGroupsBeforeTheirFirstValues) {
  ReportInputs in = FullReportSnapshot();
  // There is no shown temperature, dew point, QNH or first QFE, and the text sources after them
  // are emptied. The MET REPORT then ends right after the cloud group, trailing blank included,
  // with no placeholder for the missing groups.
  in.Labels.Shown.Temperature = std::nullopt;
  in.Labels.Shown.DewPoint = std::nullopt;
  in.Labels.Shown.Qnh = std::nullopt;
  in.Labels.Shown.Qfe[0] = std::nullopt;
  in.ReportArea.MessaSvodka.clear();
  in.RecentWeather.clear();
  in.ReportArea.TextTrendMetrep.clear();
  // A SPECIAL is used, so the date group is now's 101429Z, not the term's.
  const ReportProposal p = ostrel::PrepareReport(in, kSpecialReport, false);
  EXPECT_EQ(p.ReportArea.txtMetRep,
            QStringLiteral("SPECIAL ZQWX 101429Z WIND RWY 12 TDZ 270/5MPS END 260/4MPS VIS RWY 12 TDZ 600M MID 800M "
                           "END 1200M RVR RWY 12 TDZ 550M MID 700M END 900M FBL SHRA BR CLD BKN 240M "));
}

// The cloud of both reports of one minute, for each code the 2-minute cloud
// base may hold: the same fact in each report's form. A base the meter did
// not measure (none yet, or above its range) is no height in either.
TEST(PrepareReport, BothReportsStateTheSameCloud) {
  // Each case sets the first cloud amount and one 2-minute base, then checks the same fact in both
  // forms. 240 m is METAR's 008 (hundreds of feet) and the MET REPORT's 240M. CloudBelowMin is
  // height zero, NoData and each CloudAbove code are slashes, and NSC has no height.
  const struct {
    const char* amount;
    // An int16_t holds either a height in metres or one of the zv codes.
    int16_t base;
    const char* metar;      // the METAR's cloud group
    const char* metReport;  // the MET REPORT's
  } cases[] = {
      {"BKN", 240, " BKN008 ", " CLD BKN 240M "},
      {"BKN", zv::CloudBelowMin, " BKN000 ", " CLD BKN 0M "},
      {"BKN", zv::NoData, " BKN/// ", " CLD BKN ////M "},
      {"BKN", zv::CloudAbove1000, " BKN/// ", " CLD BKN ////M "},
      {"OVC", zv::CloudAbove2000, " OVC/// ", " CLD OVC ////M "},
      {"SCT", zv::CloudAbove7500, " SCT/// ", " CLD SCT ////M "},
      {"BKNCB", zv::CloudAbove2000, " BKN///CB ", " CLD BKN CB ////M "},
      {"NSC", zv::CloudAbove2000, " NSC ", " CLD NSC "},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Values.CloudAmount1 = QString::fromLatin1(c.amount);
    in.Values.CloudBase[ostrel::EndMeterIndex(1, 1)] = c.base;
    const ReportProposal p = ostrel::PrepareReport(in, kRoutineReports, false);
    // The blanks around each expected group keep it from matching inside a longer group.
    EXPECT_TRUE(p.ReportArea.txtMetar.contains(QString::fromLatin1(c.metar))) << p.ReportArea.txtMetar.toStdString();
    EXPECT_TRUE(p.ReportArea.txtMetRep.contains(QString::fromLatin1(c.metReport)))
        << p.ReportArea.txtMetRep.toStdString();
  }
  // A start: no 2-minute cloud base computed yet is no height, never 0 m.
  ReportInputs in = FullReportSnapshot();
  // ResetCurrentValues gives the values at a start, before any 2-minute base is computed. With BKN
  // set, the reset base must read as no height, never as 0 m.
  ostrel::ResetCurrentValues(in.Values);
  in.Values.CloudAmount1 = QStringLiteral("BKN");
  const ReportProposal p = ostrel::PrepareReport(in, kRoutineReports, false);
  EXPECT_TRUE(p.ReportArea.txtMetar.contains(QStringLiteral(" BKN/// "))) << p.ReportArea.txtMetar.toStdString();
  EXPECT_TRUE(p.ReportArea.txtMetRep.contains(QStringLiteral(" CLD BKN ////M ")))
      << p.ReportArea.txtMetRep.toStdString();
}

// A wind not measured is missing, never calm: the MET REPORT's end without
// a 2-minute wind shown says "/////MPS", like the touchdown zone's.
TEST(PrepareReport, NoCalmWithoutAMeasuredWind) {
  ReportInputs in = FullReportSnapshot();
  // Index 1 is the end. Removing its shown 2-minute mean speed and direction turns the END group
  // into slashes rather than CALM.
  in.Labels.Shown.MeanSpeed[1] = std::nullopt;
  in.Labels.Shown.MeanDirection[1] = std::nullopt;
  EXPECT_TRUE(ostrel::PrepareReport(in, kRoutineReports, false)
                  .ReportArea.txtMetRep.contains(QStringLiteral("TDZ 270/5MPS END /////MPS VIS")));
  // Removing index 0 as well turns the touchdown zone's group into slashes too.
  in.Labels.Shown.MeanSpeed[0] = std::nullopt;
  in.Labels.Shown.MeanDirection[0] = std::nullopt;
  EXPECT_TRUE(ostrel::PrepareReport(in, kRoutineReports, false)
                  .ReportArea.txtMetRep.contains(QStringLiteral("TDZ /////MPS END /////MPS VIS")));
  // A measured calm stays calm.
  ostrel::ShowMeanSpeed(in.Labels, 2, 0.0F);
  EXPECT_TRUE(
      ostrel::PrepareReport(in, kRoutineReports, false).ReportArea.txtMetRep.contains(QStringLiteral("END CALM")));
}

TEST(PrepareReport, TheWindGroupWritesTheGustOfBothEnds) {
  ReportInputs in = FullReportSnapshot();
  // A leftover gust on the first end, which the routine wind group must overwrite.
  in.ReportWind[0].ReportGust = 6;  // as the statistics left them
  in.ReportWind[1] = {240, 280, 0, 2, 9, 7};
  // The routine result {0, 5} shows the leftover 6 replaced by 0 and the second end's gust worked
  // out again from the aggregate given above.
  ReportProposal p = ostrel::PrepareReport(in, kRoutineReports, false);
  EXPECT_EQ(p.ReportGust, (std::array<float, 2>{0, 5}));
  // A SPECI leaves them as they were.
  p = ostrel::PrepareReport(in, kSpeciReport, false);
  // A SPECI runs no wind group, so ReportGust is each end's ReportGust as given: the 6 set above
  // and the aggregate's 7.
  EXPECT_EQ(p.ReportGust, (std::array<float, 2>{6, 7}));
}

}  // namespace
