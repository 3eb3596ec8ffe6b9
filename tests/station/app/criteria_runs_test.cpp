// The criteria on a started workstation: the threshold panel at start from
// the demo's threshold file (and from faulty copies of it), the bands renewed
// after a send, by the lights and by the time of day, and a proposal of the
// minute check with the observer's edit of the proposed box kept.
#include "station/app/criteria_runs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/codepage.h"
#include "platform/palette.h"
#include "platform/tod.h"
#include "station/app/main_cycle.h"
#include "station/app/report_runs.h"
#include "station/model/lights_stage.h"
#include "station/processing/mor_rvr.h"
#include "station/window/form1.h"
#include "tests/support/cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::Q;
using zv::WallTime;

QColor Back(const QWidget* w) { return w->palette().color(QPalette::Base); }

bool WriteThresholds(const CycleStation& w, const QString& text) {
  QFile f(w.Path(QStringLiteral("izmerit/Porogi.ini")));
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(zv::ToCp1251(text)) > 0;
}

// The notices of the criteria (the demo's soil sensors have no port here
// and say so too).
QStringList CriteriaNotices(const CycleStation& w) {
  QStringList out;
  for (const QString& t : w.dialogs.Texts()) {
    if (t.contains(QStringLiteral("SPECI")) || t.contains(QStringLiteral("Porogi"))) out << t;
  }
  return out;
}

// The sounds played, every queued one finished.
QStringList Played(CycleStation& w) {
  for (int i = 0; i < 20 && w.player.playing; ++i) w.player.FinishPlay();
  return w.player.Names();
}

int Count(const QStringList& lines, const QString& head) {
  int n = 0;
  for (const QString& l : lines) n += l.contains(head) ? 1 : 0;
  return n;
}

TEST(CriteriaRuns, StartShowsTheDemoBands) {
  CycleStation w(WallTime(2026, 12, 10, 9, 5, 0), CycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  ostrel::Form1& f = *w.form;
  EXPECT_TRUE(CriteriaNotices(w).empty()) << CriteriaNotices(w).join(u'|').toStdString();
  // Until a METAR is sent: the first items, no improvement threshold.
  EXPECT_EQ(f.TextPB(0)->text(), QStringLiteral("5"));
  EXPECT_EQ(f.TextPB(1)->text(), QStringLiteral("5000"));
  EXPECT_EQ(f.TextPB(2)->text(), QStringLiteral("800"));
  EXPECT_EQ(f.TextPB(3)->text(), QString());  // no ceiling
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(f.TextPG(i)->text(), QString()) << i;
  EXPECT_EQ(f.TextP1(0)->text(), QStringLiteral("60"));
  EXPECT_EQ(f.TextP1(1)->text(), QStringLiteral("5"));
  // The SPECIAL bands around the reset MET REPORT reference.
  EXPECT_EQ(f.TextPB(5)->text(), QStringLiteral("5"));
  EXPECT_EQ(f.TextPB(9)->text(), QStringLiteral("5"));
  EXPECT_EQ(f.TextPB(8)->text(), QStringLiteral("5000"));
  EXPECT_EQ(f.TextPB(7)->text(), QStringLiteral("800"));
  EXPECT_EQ(Back(f.TextPB(8)), zv::PaletteColour(7));
  EXPECT_TRUE(f.SSTab1->isTabEnabled(ostrel::Form1::kPageTable));
}

TEST(CriteriaRuns, FaultyListsAreLeftOutWithTheirNotices) {
  CycleStation w(WallTime(2026, 12, 10, 9, 5, 0), CycleStation::Meters::None);
  ASSERT_TRUE(WriteThresholds(w, QStringLiteral("[Wind_SPECI]\r\nwind=5,10\r\n[MDV_Speci]\r\nmdv=3000,1500\r\n"
                                                "[RVR_Speci]\r\nrvr=800,550,\r\n[NGO_Speci]\r\nngo=300,150\r\n"
                                                "[CROSS_WIND]\r\nday=5,10\r\n[WIND]\r\nday=5,10\r\n"
                                                "[MDV]\r\nday=5000,3000,\r\n[RVR]\r\nday=800,550\r\n"
                                                "[NGO]\r\nday=300,150\r\n")));
  ASSERT_TRUE(w.Start());
  ostrel::Form1& f = *w.form;
  const QStringList notices = CriteriaNotices(w);
  ASSERT_EQ(notices.size(), 2) << notices.join(u'|').toStdString();
  EXPECT_TRUE(notices[0].startsWith(Q("Отсутствуют значения в секции [RVR_SPECI], параметр \"rvr\" файла ")));
  EXPECT_TRUE(notices[0].endsWith(Q("Porogi.ini.\rФормирование SPECI по \"RVR\" будет исключено из программы.")));
  EXPECT_TRUE(notices[1].startsWith(Q("Ошибка в секции [MDV] параметр \"day\" файла ")));
  EXPECT_TRUE(notices[1].endsWith(Q("Porogi.ini.\rФормирование SPECI(M) по \"МДВ\" будет исключено из программы")));
  // The refused rows take no part and show nothing.
  EXPECT_TRUE(w.station->Reports.SpeciRvrThresholds.empty());
  EXPECT_EQ(f.TextPB(2)->text(), QString());
  EXPECT_FALSE(f.TextPB(8)->isEnabled());
  EXPECT_FALSE(f.TextPG(8)->isEnabled());
  EXPECT_EQ(f.TextPB(8)->text(), QString());
  EXPECT_TRUE(f.TextPB(9)->isEnabled());
}

TEST(CriteriaRuns, NoThresholdFileNoTableTab) {
  CycleStation w(WallTime(2026, 12, 10, 9, 5, 0), CycleStation::Meters::None);
  ASSERT_TRUE(QFile::remove(w.Path(QStringLiteral("izmerit/Porogi.ini"))));
  ASSERT_TRUE(w.Start());
  const QStringList notices = CriteriaNotices(w);
  ASSERT_EQ(notices.size(), 5);
  EXPECT_TRUE(notices[4].startsWith(Q("  Не найден файл порогов для SPECIAL - ")));
  EXPECT_FALSE(w.form->SSTab1->isTabEnabled(ostrel::Form1::kPageTable));
  EXPECT_EQ(w.form->TextPB(1)->text(), QString());
}

TEST(CriteriaRuns, LightsAndTimeOfDayRenewTheBands) {
  CycleStation w(WallTime(2026, 12, 10, 9, 5, 0), CycleStation::Meters::None);
  QFile demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit/Porogi.ini"));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  QString text = zv::FromCp1251(demo.readAll());
  text.replace(QStringLiteral("night=5000,3000,1500,800,400,200"), QStringLiteral("night=3000,1000"));
  ASSERT_TRUE(WriteThresholds(w, text));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  ostrel::Form1& f = *w.form;
  ostrel::ChooseLights(s, true, 2, ostrel::RvrCallsOf(s));
  s.References.LastMetarRef.Rvr = 400;
  ostrel::ComputeMetarCriteriaBands(s);
  EXPECT_EQ(f.TextPB(2)->text(), QStringLiteral("300"));
  EXPECT_EQ(f.TextPG(2)->text(), QStringLiteral("550"));
  ostrel::ChooseLights(s, true, 0, ostrel::RvrCallsOf(s));
  EXPECT_EQ(f.TextPB(2)->text(), QStringLiteral("800"));
  EXPECT_EQ(f.TextPG(2)->text(), QString());
  EXPECT_EQ(s.Reports.SpeciBands[ostrel::SpeciRvrRow].ImproveCount, 0);
  EXPECT_EQ(s.TenMinute.Rvr10m, -1000);

  ostrel::ApplyTimeOfDayAnswer(s, f, zv::TodNight);
  EXPECT_FALSE(s.Daylight.DayThresholdsInUse);
  EXPECT_EQ(f.TextPB(8)->text(), QStringLiteral("3000"));
  ostrel::ApplyTimeOfDayAnswer(s, f, zv::TodDay);
  EXPECT_EQ(f.TextPB(8)->text(), QStringLiteral("5000"));
}

// A scripted hour of the SPECI watch: the visibility falls below 1500 m
// three times. Without a report sent since the start the checks have no
// reference and propose nothing; after the 09:30 METAR each crossing is
// proposed once (SPECI and SPECIAL), however long the visibility stays low.
TEST(CriteriaRuns, AnHourOfFogProposesOncePerCrossing) {
  const struct {
    bool send;
    int speci, special;
  } cases[] = {{false, 0, 0}, {true, 3, 3}};
  // From each minute on, the visibility the observer enters.
  const struct {
    int hour, minute, mor;
  } script[] = {{9, 35, 1200}, {9, 45, 2000}, {9, 50, 1000}, {10, 10, 2000}, {10, 15, 1200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.send);
    CycleStation w(WallTime(2026, 12, 10, 9, 29, 50), CycleStation::Meters::None);
    ASSERT_TRUE(w.Start());
    ostrel::Station& s = *w.station;
    ostrel::ShowRvr(s, 2000);
    w.RunUntil(WallTime(2026, 12, 10, 9, 30, 2));
    if (c.send) w.form->cmSendMETAR->click();
    for (const auto& step : script) {
      w.RunUntil(WallTime(2026, 12, 10, step.hour, step.minute, 0).addSecs(-1));
      ostrel::ShowRvr(s, static_cast<float>(step.mor));
    }
    w.RunUntil(WallTime(2026, 12, 10, 10, 28, 30));
    const QStringList played = Played(w);
    EXPECT_EQ(played.count(QStringLiteral("predlSpeci.wav")), c.speci);
    EXPECT_EQ(played.count(QStringLiteral("predlSpecial.wav")), c.special);
    const QStringList journal = w.Journal(w.clock.Now());
    EXPECT_EQ(Count(journal, Q("Причина формирования SPECI: Уменьшение МДВ")), c.speci);
    // Each SPECI proposal composes its SPECIAL too.
    EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), c.speci + c.special);
    EXPECT_EQ(Count(journal, Q("Причина формирования")), 2 * c.speci + c.special);
  }
}

TEST(CriteriaRuns, AProposalAtTheNextMinuteKeepsTheObserversEdit) {
  CycleStation w(WallTime(2026, 12, 10, 9, 5, 30), CycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  ostrel::Form1& f = *w.form;
  ASSERT_TRUE(s.Minute.SpeciWatch);
  ostrel::ShowRvr(s, 2000);
  // A METAR of MOR 2000 m sent: the band 1500 / 3000.
  s.References.LastMetarRef.Visibility = 2000;
  s.References.LastMetarRef.RunwayVisibility = 2000;
  s.References.LastMetReportRef = s.References.LastMetarRef;
  ostrel::ComputeMetarCriteriaBands(s);
  ostrel::ComputeMetReportCriteriaBands(s);
  EXPECT_EQ(f.TextPB(1)->text(), QStringLiteral("1500"));
  EXPECT_EQ(f.TextPG(1)->text(), QStringLiteral("3000"));
  w.RunUntil(WallTime(2026, 12, 10, 9, 6, 1));
  EXPECT_FALSE(Played(w).contains(QStringLiteral("predlSpeci.wav")));

  // Across the threshold: the next minute proposes.
  ostrel::ShowRvr(s, 700);
  w.RunUntil(WallTime(2026, 12, 10, 9, 7, 1));
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpeci.wav")), 1);
  EXPECT_EQ(Back(f.txtMetar), QColor(128, 255, 255));
  EXPECT_EQ(Back(f.txtMetRep), QColor(128, 255, 255));
  EXPECT_EQ(Back(f.TextPB(1)), zv::PaletteColour(11));
  EXPECT_EQ(Back(f.TextPG(1)), zv::PaletteColour(7));
  EXPECT_TRUE(f.txtMetar->toPlainText().startsWith(QStringLiteral("SPECI ZQDM 100907Z")));
  EXPECT_TRUE(f.txtMetRep->toPlainText().startsWith(QStringLiteral("SPECIAL ZQDM 100907Z")));
  QStringList journal = w.Journal(w.clock.Now());
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECI: Уменьшение МДВ")), 1);
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), 2);  // both checks
  EXPECT_EQ(f.LabelPrS->text(), Q("Уменьшение МДВ"));
  EXPECT_EQ(f.lbSPLmotiv->text(), Q("Уменьшение МДВ"));

  // The observer edits the SPECI; the criterion still holds a minute later:
  // no second proposal (no sound, no journal line), the edit and the lit
  // box stay.
  const QString edited = QStringLiteral("SPECI ZQDM 100907Z 0700 BR");
  f.txtMetar->setPlainText(edited);
  w.RunUntil(WallTime(2026, 12, 10, 9, 9, 1));
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpeci.wav")), 1);
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpecial.wav")), 1);
  EXPECT_EQ(f.txtMetar->toPlainText(), edited);
  EXPECT_TRUE(f.txtMetRep->toPlainText().startsWith(QStringLiteral("SPECIAL ZQDM 100907Z")));
  EXPECT_EQ(Back(f.TextPB(1)), zv::PaletteColour(11));
  journal = w.Journal(w.clock.Now());
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECI: Уменьшение МДВ")), 1);
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), 2);

  // Sent (the SPECI composed at 09:07 became the reference; the test keeps the
  // 2000 m band so that the criterion still holds): the next check proposes
  // again and composes the box anew.
  s.References.LastMetarRef.Visibility = 2000;
  s.References.LastMetarRef.RunwayVisibility = 2000;
  ostrel::ComputeMetarCriteriaBands(s);
  w.RunUntil(WallTime(2026, 12, 10, 9, 10, 1));
  EXPECT_TRUE(f.txtMetar->toPlainText().startsWith(QStringLiteral("SPECI ZQDM 100910Z")));
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpeci.wav")), 2);

  // The observer composes the SPECI with the compose button (which unlocks
  // the box) and edits it; the MOR comes back above the threshold and falls
  // again: the new crossing proposes and leaves the edit too.
  ostrel::GenMetarClick(s, f);
  ASSERT_FALSE(f.txtMetar->isReadOnly());
  const QString typed = f.txtMetar->toPlainText() + QStringLiteral("RMK FG");
  f.txtMetar->setPlainText(typed);
  ostrel::ShowRvr(s, 2000);
  w.RunUntil(WallTime(2026, 12, 10, 9, 11, 1));
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpeci.wav")), 2);
  ostrel::ShowRvr(s, 700);
  w.RunUntil(WallTime(2026, 12, 10, 9, 12, 1));
  EXPECT_EQ(f.txtMetar->toPlainText(), typed);
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpeci.wav")), 3);
}

}  // namespace
