// The reports composed on a started workstation: the term's proposals through
// the main cycle, and the compose buttons in the term window and during the
// SPECI watch (boxes, captions, looks and journal lines).
#include "station/app/report_runs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/numtext.h"
#include "station/model/daily_database.h"
#include "station/model/screen_updates.h"
#include "station/reports/report_text.h"
#include "station/reports/synop.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;
using testing_support::Q;
using zv::WallTime;

QColor BoxBack(const QPlainTextEdit* box) { return box->palette().color(QPalette::Base); }

// The journal records since `from` (an index), without their times and "=".
QStringList JournalSince(const CycleStation& w, qsizetype from) {
  QStringList out;
  const QStringList records = w.Journal(w.clock.Now());
  for (qsizetype i = from; i < records.size(); ++i) out << records[i].mid(9).chopped(1);
  return out;
}

// The first words of each line (what a report begins with), for the order.
QStringList Heads(const QStringList& lines, int words) {
  QStringList out;
  for (const QString& l : lines) out << l.section(QLatin1Char(' '), 0, words - 1);
  return out;
}

TEST(ReportRuns, TheTermProposesBothReports) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 28, 30), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  const qsizetype before = w.Journal(w.clock.Now()).size();
  w.RunUntil(WallTime(2026, 12, 10, 9, 29, 0));

  // No meter: no wind, visibility, cloud base; no temperature or pressure
  // either, so no such groups. The sky clear of the start in both reports.
  const QString& rwy = s.RunwayEnd.CourseDesignator;
  const QString metReport = f.txtMetRep->toPlainText();
  EXPECT_EQ(metReport, QStringLiteral("MET REPORT ZQDM 100930Z WIND RWY ") + rwy +
                           QStringLiteral(" TDZ /////MPS END /////MPS VIS RWY ") + rwy +
                           QStringLiteral(" TDZ ////M MID ////M END ////M CLD SKC "));
  EXPECT_EQ(f.txtMetar->toPlainText(), QStringLiteral("METAR ZQDM 100930Z /////MPS //// SKC "));
  EXPECT_EQ(s.ReportArea.TxtOpoz, QStringLiteral("METAR ZQDM 100930Z /////MPS //// SKC "));
  EXPECT_EQ(f.LabelSROK(0)->text(), Q("METAR cрок 09час.30мин"));
  EXPECT_EQ(f.LabelSROK(1)->text(), Q("MET REPORT cрок 09час.30мин"));
  EXPECT_EQ(s.Services.StatusText(), Q("Сформируйте текущее сообщение METAR за 09час.30мин"));
  EXPECT_EQ(s.Services.StatusColour(), 14);
  const QStringList lines = JournalSince(w, before).filter(Q("Предложено"));
  EXPECT_EQ(lines, (QStringList{Q("Предложено ") + metReport, Q("Предложено METAR ZQDM 100930Z /////MPS //// SKC ")}));

  // At the term the pair is composed again.
  w.RunUntil(WallTime(2026, 12, 10, 9, 30, 0));
  EXPECT_EQ(Heads(JournalSince(w, before).filter(Q("Предложено")), 3),
            (QStringList{Q("Предложено MET REPORT"), Q("Предложено METAR ZQDM"), Q("Предложено MET REPORT"),
                         Q("Предложено METAR ZQDM")}));
}

TEST(ReportRuns, ComposeButtonsDuringTheSpeciWatch) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 20, 0), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  ASSERT_TRUE(s.Minute.SpeciWatch);
  // Both boxes locked and the MET REPORT send off, as the screen shows them.
  s.Screen.Boxes.Metar.Locked = true;
  s.Screen.Boxes.MetReport.Locked = true;
  s.Screen.Boxes.SendMetReportEnabled = false;
  ostrel::ScreenChanged(s);
  ASSERT_TRUE(f.txtMetar->isReadOnly());
  ASSERT_FALSE(f.cmSendMETREP->isEnabled());
  const QString statusBefore = s.Services.StatusText();

  qsizetype before = w.Journal(w.clock.Now()).size();
  f.genMETREP->click();
  QStringList lines = JournalSince(w, before);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(Q("Предложено SPECIAL ZQDM 100920Z WIND RWY "))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], Q("Причина формирования SPECIAL: По требованию наблюдателя"));
  EXPECT_EQ(f.txtMetRep->toPlainText(), lines[0].mid(11));
  EXPECT_EQ(f.LabelSROK(1)->text(), Q("SPECIAL время 09 час 20 мин"));
  EXPECT_EQ(BoxBack(f.txtMetRep), QColor(128, 255, 255));
  EXPECT_FALSE(f.txtMetRep->isReadOnly());
  EXPECT_TRUE(f.cmSendMETREP->isEnabled());
  EXPECT_TRUE(f.txtMetar->isReadOnly());
  EXPECT_EQ(s.Services.StatusText(), statusBefore);  // no prompt on the observer's own request

  before = w.Journal(w.clock.Now()).size();
  f.genMETAR->click();
  lines = JournalSince(w, before);
  EXPECT_EQ(Heads(lines, 3), (QStringList{Q("Предложено SPECI ZQDM"), Q("Причина формирования SPECI:"),
                                          Q("Предложено SPECIAL ZQDM"), Q("Причина формирования SPECIAL:")}));
  EXPECT_EQ(lines.value(1), Q("Причина формирования SPECI: По требованию наблюдателя"));
  EXPECT_EQ(f.txtMetar->toPlainText(), QStringLiteral("SPECI ZQDM 100920Z /////MPS //// SKC "));
  EXPECT_EQ(f.LabelSROK(0)->text(), Q("SPECI время 09 час 20 мин"));
  EXPECT_FALSE(f.txtMetar->isReadOnly());
}

TEST(ReportRuns, ComposeButtonsInTheTermWindow) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 58, 50), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  w.RunUntil(WallTime(2026, 12, 10, 9, 59, 0));
  ASSERT_TRUE(s.Minute.MetarTermWindow);
  ASSERT_TRUE(f.txtMetar->isReadOnly());

  // The routine pair once, each proposal journalled once.
  qsizetype before = w.Journal(w.clock.Now()).size();
  f.genMETAR->click();
  EXPECT_EQ(Heads(JournalSince(w, before), 3), (QStringList{Q("Предложено MET REPORT"), Q("Предложено METAR ZQDM")}));
  EXPECT_EQ(f.txtMetar->toPlainText(), QStringLiteral("METAR ZQDM 101000Z /////MPS //// SKC "));
  EXPECT_FALSE(f.txtMetar->isReadOnly());
  EXPECT_FALSE(f.txtMetRep->isReadOnly());
  EXPECT_EQ(BoxBack(f.txtMetRep), QColor(255, 255, 0));  // the term window's yellow stays

  before = w.Journal(w.clock.Now()).size();
  f.txtMetRep->setReadOnly(true);
  f.genMETREP->click();
  EXPECT_EQ(Heads(JournalSince(w, before), 3), (QStringList{Q("Предложено MET REPORT"), Q("Предложено METAR ZQDM")}));
  EXPECT_FALSE(f.txtMetRep->isReadOnly());

  // Outside both the buttons only unlock their boxes.
  s.Minute.MetarTermWindow = false;
  f.txtMetar->setReadOnly(true);
  before = w.Journal(w.clock.Now()).size();
  f.genMETAR->click();
  EXPECT_TRUE(JournalSince(w, before).isEmpty());
  EXPECT_FALSE(f.txtMetar->isReadOnly());
}

TEST(ReportRuns, GenSynopComposesTheCurrentTermEvenAtZeroHours) {
  WindowCycleStation w(WallTime(2026, 12, 11, 1, 10, 0), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  EXPECT_EQ(f.GenSynop->toolTip(), Q("Сформировать сообщение по текущим данным"));
  // The SYNOP page is out of use at start, as the workstation has it; in use, its button composes.
  f.SSTab1->setTabEnabled(ostrel::kPageSynop, true);
  ASSERT_TRUE(f.GenSynop->isEnabled());
  f.GenSynop->click();
  // No record stamped at 00:00:00 (the station started later): "42///".
  EXPECT_EQ(f.TextSynop->toPlainText(), QStringLiteral("AAXX 11001 ") + s.Settings.StationIndex + QStringLiteral(" 42///"));
  EXPECT_EQ(f.LabelSROK(2)->text(), Q("Срок 00ч.00мин 11.12.26г"));
  EXPECT_EQ(f.L_Synop(9)->text(), QStringLiteral("----"));
  EXPECT_EQ(f.L_Synop(10)->text(), QStringLiteral("----"));
}

// The three-hour term in the demo's fog: the main cycle composes the SYNOP
// from the record of the term's second it has just stored, the main meter's
// row of the touchdown point in use; five-figure groups, the values frame
// showing that row's cloud base and MOR.
TEST(ReportRuns, TheThreeHourTermComposesTheSynopFromTheTermsRecord) {
  WindowCycleStation w(WallTime(2026, 12, 10, 5, 56, 0));
  ASSERT_TRUE(w.Start());
  w.RunUntil(WallTime(2026, 12, 10, 6, 0, 1));
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  ASSERT_TRUE(s.Database);
  const auto rows = s.Database->OpenParamRecordset(
      QStringLiteral("SELECT NGO,MDV FROM NGO_MDV_RVR WHERE Kurs=:K AND Vremya=:DT ORDER BY rowid"),
      WallTime(2026, 12, 10, 6, 0, 0), {{QStringLiteral("K"), s.RunwayEnd.CourseIndex + 1}});
  ASSERT_TRUE(rows && rows->rows.size() == 2U) << "main and reserve rows of the term";
  const float cloud = rows->rows[0].value(0).toFloat();
  const float mor = rows->rows[0].value(1).toFloat();
  ASSERT_GT(mor, 0.0F);
  ASSERT_LT(mor, 1500.0F) << "the demo's fog";
  ASSERT_GT(cloud, 0.0F) << "the fog's low base";

  const QString text = f.TextSynop->toPlainText();
  EXPECT_EQ(text, QStringLiteral("AAXX 10061 ") + s.Settings.StationIndex + QStringLiteral(" 42") +
                      ostrel::SynopCloudHeightCode(cloud) + ostrel::SynopVisibilityCode(mor, s.Settings.MaxMor));
  static const QRegularExpression kFiveFigureGroups(QStringLiteral("^AAXX( [0-9/]{5}){3}$"));
  EXPECT_TRUE(kFiveFigureGroups.match(text).hasMatch()) << text.toStdString();
  EXPECT_EQ(f.LabelSROK(2)->text(), Q("Срок 06ч.00мин 10.12.26г"));
  EXPECT_EQ(f.L_Synop(9)->text(), zv::FormatSingle(mor, u"####"));
  EXPECT_EQ(f.L_Synop(10)->text(), zv::FormatSingle(cloud, u"####"));
  EXPECT_EQ(f.L_Synop(0)->text(), QStringLiteral("----"));
  EXPECT_EQ(f.LTimeSYNOP->text(), Q("Это сообщение еще не отправлено"));
}

// The SYNOP box: locked until a double click unlocks it in yellow; leaving it
// locks it in light grey and keeps the trimmed text as the SYNOP to send. A
// notice or another window coming to the front is no leaving; the next
// composition replaces the text but not the SYNOP to send.
TEST(ReportRuns, TheSynopBoxIsEditedBetweenADoubleClickAndLeavingIt) {
  WindowCycleStation w(WallTime(2026, 12, 10, 10, 47, 0), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  QPlainTextEdit* box = f.TextSynop;
  const auto leave = [box](Qt::FocusReason reason) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(box, &out);
  };
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(BoxBack(box), QColor(192, 192, 192));
  f.LTimeSYNOP->setText(Q("Это сообщение еще не отправлено"));

  QTest::mouseDClick(box->viewport(), Qt::LeftButton);
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_EQ(BoxBack(box), QColor(255, 255, 0));
  EXPECT_EQ(f.LTimeSYNOP->text(), QString());
  box->setPlainText(QStringLiteral("  AAXX 10091 99000 42458 10012=\n "));
  leave(Qt::ActiveWindowFocusReason);
  leave(Qt::PopupFocusReason);
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_EQ(s.Reports.Telegrams.SynopTelegramText, QString());

  leave(Qt::MouseFocusReason);
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(BoxBack(box), QColor(192, 192, 192));
  EXPECT_EQ(s.Reports.Telegrams.SynopTelegramText, QStringLiteral("AAXX 10091 99000 42458 10012="));
  EXPECT_EQ(s.ReportArea.TextSynop, box->toPlainText());
  // Leaving the locked box again keeps nothing new.
  box->setPlainText(QStringLiteral("AAXX"));
  leave(Qt::TabFocusReason);
  EXPECT_EQ(s.Reports.Telegrams.SynopTelegramText, QStringLiteral("AAXX 10091 99000 42458 10012="));

  f.SSTab1->setTabEnabled(ostrel::kPageSynop, true);
  f.GenSynop->click();
  EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("AAXX 10091 "))) << box->toPlainText().toStdString();
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(s.Reports.Telegrams.SynopTelegramText, QStringLiteral("AAXX 10091 99000 42458 10012="));
}

}  // namespace

namespace {

// The demo's foggy morning: the METAR of minute 29 carries the ten-minute
// values the window shows, group by group.
TEST(ReportRuns, TheFoggyMorningMetarCarriesTheTenMinuteValues) {
  WindowCycleStation w(WallTime(2026, 12, 10, 3, 17, 0));
  ASSERT_TRUE(w.Start());
  w.RunUntil(WallTime(2026, 12, 10, 3, 29, 0));
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  const QString metar = f.txtMetar->toPlainText();
  const QStringList g = metar.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  ASSERT_GE(g.size(), 8) << metar.toStdString();
  EXPECT_EQ(g.mid(0, 3), (QStringList{QStringLiteral("METAR"), QStringLiteral("ZQDM"), QStringLiteral("100330Z")}));
  // Wind: the ten-minute mean of the window (direction to the ten, speed whole).
  const double d = zv::Val(f.L_Fsr10m->text());
  const double v = zv::Val(f.L_Vsr10m->text());
  ASSERT_GE(v, 1.0) << metar.toStdString();
  EXPECT_EQ(g[3], zv::FormatNumber(std::floor((d + 5) / 10) * 10, u"000") + zv::FormatNumber(v, u"#00") +
                      QStringLiteral("MPS"));
  // Fog: the ten-minute MOR below 1500 m, and the RVR of the end in use.
  const double mor = zv::Val(f.L_MDVS->text());
  ASSERT_LT(mor, 1500) << metar.toStdString();
  EXPECT_EQ(g[4], zv::FormatNumber(mor, u"0000"));
  EXPECT_TRUE(g[5].startsWith(QLatin1Char('R') + s.RunwayEnd.CourseDesignator + QLatin1Char('/') +
                              zv::FormatNumber(zv::Val(f.L_RVRS->text()), u"0000")))
      << metar.toStdString();
  // Cloud as entered, temperature and QNH as shown.
  EXPECT_TRUE(g.contains(QStringLiteral("SKC"))) << metar.toStdString();
  EXPECT_TRUE(g.contains(QStringLiteral("Q") + zv::FormatNumber(std::floor(zv::Val(f.L_QNH->text())), u"0000")))
      << metar.toStdString();
  const double dew = zv::Val(f.L_TROSY->text());
  EXPECT_TRUE(metar.contains(QLatin1Char('/') + (dew < 0 ? QStringLiteral("M") + zv::FormatNumber(-(dew + 0.01), u"00")
                                                           : zv::FormatNumber(dew, u"00")) +
                             QLatin1Char(' ')))
      << metar.toStdString();
  // The numbers the reports read stood beside their captions all the way.
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(s.Labels));
}

}  // namespace
