// The endings of both branches: TREND, blank collapse, the remarks merged
// into the MET REPORT, boxes and journal lines.
#include "station/reports/report_endings.h"

#include <gtest/gtest.h>

#include "station/reports/report_text.h"
#include "tests/station/reports/report_snapshot.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
using ostrel::MainWindowReportArea;
using ostrel::OperatorMessage;
using ostrel::OperatorMessages;
using ostrel::ReportInputs;
using testing_support::FullReportSnapshot;

QStringList Journal(const OperatorMessages& m) {
  // Unlike the compose helpers, this keeps every kind, so the list also shows whether a reason
  // line was added.
  QStringList out;
  for (const OperatorMessage& i : m.Items) out << i.Text;
  return out;
}

// One pass from the left turns each pair of blanks into one and moves past it, so a run shrinks by
// about half. Three blanks give two, four give two, and five give three.
TEST(CollapseBlanks, OnePassFromTheLeft) {
  EXPECT_EQ(ostrel::CollapseBlanks(QStringLiteral("a  b")), QStringLiteral("a b"));
  EXPECT_EQ(ostrel::CollapseBlanks(QStringLiteral("a   b")), QStringLiteral("a  b"));
  EXPECT_EQ(ostrel::CollapseBlanks(QStringLiteral("a    b")), QStringLiteral("a  b"));
  EXPECT_EQ(ostrel::CollapseBlanks(QStringLiteral("a     b ")), QStringLiteral("a   b "));
}

// Each case gives the journal text and the box text separately. In case 1 the part before '*' (RMK
// Z) joins the report's own RMK, and " * W" goes to the box alone. When the report has no RMK, the
// remark is appended. Remarks without the keyword are dropped unless, as in case 6, they start
// with a blank.
TEST(MergeRemarks, TheEightCases) {
  const QString withRmk = QStringLiteral("A RMK B ");  // a TREND with remarks
  const QString without = QStringLiteral("A B ");
  const struct {
    // report binds to withRmk or without, and both live for the whole test.
    const QString& report;
    const char* remarks;
    const char* journalled;
    const char* box;
  } cases[] = {
      {withRmk, "RMK Z * W", "A  RMK Z B ", "A  RMK Z B  * W"},   // 1
      {withRmk, "RMK Z", "A  RMK Z B ", "A  RMK Z B "},            // 2
      {without, "RMK Z * W", "A B  RMK Z ", "A B  RMK Z  * W"},   // 3
      {without, " RMK Z ", "A B  RMK Z", "A B  RMK Z"},            // 4
      {withRmk, "Z * W", "A RMK B ", "A RMK B  * W"},              // 5: Z dropped
      {withRmk, " Z", "A RMK B  Z", "A RMK B  Z"},                 // 6
      {without, "Z * W", "A B ", "A B  * W"},                      // 7: Z dropped
      {without, "Z", "A B ", "A B"},                               // 8: Z dropped
      {without, "", "A B ", "A B "},                               // no remarks: untrimmed
      {without, "rmk z*w", "A B  rmk z ", "A B  rmk z  *w"},       // the keyword in small letters
      {withRmk, "   ", "A RMK B  ", "A RMK B"},                    // blanks are remarks
  };
  for (const auto& c : cases) {
    const ostrel::RemarksMerge m = ostrel::MergeRemarks(c.report, Q(c.remarks));
    EXPECT_EQ(m.Report, Q(c.journalled)) << c.report.toStdString() << " | " << c.remarks;
    EXPECT_EQ(m.Box, Q(c.box)) << c.report.toStdString() << " | " << c.remarks;
  }
}

TEST(EndMetReport, TrendCollapseRemarksBoxAndJournal) {
  ReportInputs in = FullReportSnapshot();
  // The TREND brings its own RMK QBB 200. The remarks' OBST OBSC lands after that RMK, and the
  // part from '*' on reaches the box but not the journal.
  in.ReportArea.TextTrendMetrep = QStringLiteral("  BECMG VIS 3000M  RMK QBB 200 ");
  in.ReportArea.txtRMK = QStringLiteral("RMK OBST OBSC * HVY RA NORTH");
  MainWindowReportArea area = in.ReportArea;
  OperatorMessages messages;
  // The double blank after 101430Z collapses. The double blank before RMK in the result comes from
  // the merge, as in case 1 of MergeRemarks.
  ostrel::EndMetReport(in, QStringLiteral("MET REPORT ZQWX 101430Z  T12 DP08 "), area, messages);
  const QString report = QStringLiteral("MET REPORT ZQWX 101430Z T12 DP08 BECMG VIS 3000M  RMK OBST OBSC QBB 200");
  EXPECT_EQ(area.txtMetRep, report + QStringLiteral(" * HVY RA NORTH"));
  EXPECT_EQ(Journal(messages), QStringList{Q("Предложено ") + report});

  // A TREND of blanks adds nothing; a SPECIAL (or a text that names one)
  // gets the reason line.
  in.ReportArea.TextTrendMetrep = QStringLiteral("   ");
  in.ReportArea.txtRMK.clear();
  in.ReportArea.lbSPLmotiv = Q("Ветер");
  messages = {};
  // Three blanks after 101431Z become two, as one pass of CollapseBlanks gives. A TREND of blanks
  // adds nothing, and the trailing blank stays.
  ostrel::EndMetReport(in, QStringLiteral("SPECIAL ZQWX 101431Z   T12 "), area, messages);
  EXPECT_EQ(area.txtMetRep, QStringLiteral("SPECIAL ZQWX 101431Z  T12 "));
  EXPECT_EQ(Journal(messages), (QStringList{Q("Предложено SPECIAL ZQWX 101431Z  T12 "),
                                            Q("Причина формирования SPECIAL: Ветер")}));
  // A TREND that names special, here in small letters, is enough to add the reason line though the
  // text is a MET REPORT.
  in.ReportArea.TextTrendMetrep = QStringLiteral("RMK special");
  messages = {};
  ostrel::EndMetReport(in, QStringLiteral("MET REPORT X "), area, messages);
  EXPECT_EQ(Journal(messages).size(), 2);
}

TEST(EndMetar, TrendCollapseBoxesAndJournal) {
  ReportInputs in = FullReportSnapshot();
  // The blanks around the TREND and after the composed text are trimmed and collapsed, leaving
  // single blanks.
  in.ReportArea.TextTrend = QStringLiteral("  TEMPO FG  ");
  in.ReportArea.TxtOpoz = QStringLiteral("METAR of the last term");
  in.ReportArea.LabelPrS = Q("Видимость");
  MainWindowReportArea area = in.ReportArea;
  OperatorMessages messages;
  ostrel::EndMetar(in, QStringLiteral("METAR ZQWX 101430Z  "), area, messages);
  // A METAR is copied to TxtOpoz; the SPECI below is not.
  EXPECT_EQ(area.txtMetar, QStringLiteral("METAR ZQWX 101430Z TEMPO FG"));
  EXPECT_EQ(area.TxtOpoz, area.txtMetar);
  EXPECT_EQ(Journal(messages), QStringList{Q("Предложено METAR ZQWX 101430Z TEMPO FG")});

  // area goes back to the input, with TxtOpoz as the last term's METAR. EndMetar reads its TREND
  // from in, so the blank TREND set next is the one used.
  area = in.ReportArea;
  in.ReportArea.TextTrend = QStringLiteral("    ");
  messages = {};
  ostrel::EndMetar(in, QStringLiteral("SPECI ZQWX 101431Z "), area, messages);
  // With a blank TREND the SPECI keeps its trailing blank. A SPECI leaves TxtOpoz as it was and
  // adds the reason from LabelPrS.
  EXPECT_EQ(area.txtMetar, QStringLiteral("SPECI ZQWX 101431Z "));
  EXPECT_EQ(area.TxtOpoz, QStringLiteral("METAR of the last term"));
  EXPECT_EQ(Journal(messages), (QStringList{Q("Предложено SPECI ZQWX 101431Z "),
                                            Q("Причина формирования SPECI: Видимость")}));
}

}  // namespace
