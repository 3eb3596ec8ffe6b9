// The criteria on a started workstation: the threshold panel at start from
// the demo's threshold file (and from faulty copies of it), the bands renewed
// after a send, by the lights and by the time of day, and a proposal of the
// minute check with the observer's edit of the proposed box kept.
#include "station/app/criteria_runs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/codepage.h"
#include "platform/palette.h"
#include "platform/tod.h"
#include "station/app/main_cycle.h"
#include "station/app/report_runs.h"
#include "station/app/send_runs.h"
#include "station/model/lights_stage.h"
#include "station/processing/mor_rvr.h"
#include "station/window/form1.h"
#include "sim/meters/scenario.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;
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
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 5, 0), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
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
  EXPECT_TRUE(f.SSTab1->isTabEnabled(ostrel::kPageTable));
}

TEST(CriteriaRuns, FaultyListsAreLeftOutWithTheirNotices) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 5, 0), WindowCycleStation::Meters::None);
  ASSERT_TRUE(WriteThresholds(w, QStringLiteral("[Wind_SPECI]\r\nwind=5,10\r\n[MDV_Speci]\r\nmdv=3000,1500\r\n"
                                                "[RVR_Speci]\r\nrvr=800,550,\r\n[NGO_Speci]\r\nngo=300,150\r\n"
                                                "[CROSS_WIND]\r\nday=5,10\r\n[WIND]\r\nday=5,10\r\n"
                                                "[MDV]\r\nday=5000,3000,\r\n[RVR]\r\nday=800,550\r\n"
                                                "[NGO]\r\nday=300,150\r\n")));
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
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
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 5, 0), WindowCycleStation::Meters::None);
  ASSERT_TRUE(QFile::remove(w.Path(QStringLiteral("izmerit/Porogi.ini"))));
  ASSERT_TRUE(w.Start());
  const QStringList notices = CriteriaNotices(w);
  ASSERT_EQ(notices.size(), 5);
  EXPECT_TRUE(notices[4].startsWith(Q("  Не найден файл порогов для SPECIAL - ")));
  EXPECT_FALSE(w.Controls().SSTab1->isTabEnabled(ostrel::kPageTable));
  EXPECT_EQ(w.Controls().TextPB(1)->text(), QString());
}

TEST(CriteriaRuns, LightsAndTimeOfDayRenewTheBands) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 5, 0), WindowCycleStation::Meters::None);
  QFile demo(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit/Porogi.ini"));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  QString text = zv::FromCp1251(demo.readAll());
  text.replace(QStringLiteral("night=5000,3000,1500,800,400,200"), QStringLiteral("night=3000,1000"));
  ASSERT_TRUE(WriteThresholds(w, text));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  const testing_support::MainWindowControls f = w.Controls();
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

  ostrel::ApplyTimeOfDayAnswer(s, zv::TodNight);
  EXPECT_FALSE(s.Daylight.DayThresholdsInUse);
  EXPECT_EQ(f.TextPB(8)->text(), QStringLiteral("3000"));
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodDay);
  EXPECT_EQ(f.TextPB(8)->text(), QStringLiteral("5000"));
}

// A scripted hour of the SPECI watch: the visibility falls below 1500 m
// three times. Without a report sent since the start the checks have no
// reference and propose nothing; after the 09:30 METAR each crossing is
// proposed once (SPECI and SPECIAL), however long the visibility stays low:
// the SPECIAL that both checks propose is composed and journalled once.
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
    WindowCycleStation w(WallTime(2026, 12, 10, 9, 29, 50), WindowCycleStation::Meters::None);
    ASSERT_TRUE(w.Start());
    ostrel::Station& s = *w.station;
    ostrel::ShowRvr(s, 2000);
    w.RunUntil(WallTime(2026, 12, 10, 9, 30, 2));
    if (c.send) w.Controls().cmSendMETAR->click();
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
    // Each SPECI proposal composes its SPECIAL too: the one the SPECIAL
    // check proposes in the same minute.
    EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), c.special);
    EXPECT_EQ(Count(journal, Q("Предложено SPECIAL")), c.special);
    EXPECT_EQ(Count(journal, Q("Причина формирования")), c.speci + c.special);
  }
}

TEST(CriteriaRuns, AProposalAtTheNextMinuteKeepsTheObserversEdit) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 5, 30), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  const testing_support::MainWindowControls f = w.Controls();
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
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), 1);  // both checks, one SPECIAL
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
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), 1);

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
  ostrel::GenMetarClick(s);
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

namespace {

// The proposal lines of a journal, by the minute they were written in: the
// line "hh:mm:ss text" gives its "hh:mm".
QMap<QString, QStringList> ProposalLinesByMinute(const QStringList& journal) {
  QMap<QString, QStringList> out;
  for (const QString& line : journal) {
    const QString text = line.mid(9);
    if (text.startsWith(Q("Предложено ")) || text.startsWith(Q("Причина формирования "))) {
      out[line.left(5)] << text.section(QLatin1Char(' '), 0, 1);  // "Предложено SPECI", "Причина формирования"
      if (text.startsWith(Q("Причина формирования "))) out[line.left(5)].last() = text.section(QLatin1Char(':'), 0, 0);
    }
  }
  return out;
}

// The demo's foggy morning with a METAR sent at 04:00: in every minute each
// proposal is journalled once (its "Предложено" line and its reason) and
// sounds once: a SPECI proposal with "predlSpeci.wav", a SPECIAL the SPECIAL
// check proposes with "predlSpecial.wav"; a SPECIAL that both checks propose
// in one minute is one proposal.
TEST(CriteriaRuns, TheFoggyMorningJournalsEachProposalOnce) {
  CycleStation w(WallTime(2026, 12, 10, 3, 48, 0));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  w.RunUntil(WallTime(2026, 12, 10, 4, 0, 5));
  ASSERT_TRUE(s.ReportArea.txtMetar.startsWith(QStringLiteral("METAR ZQDM 100400Z"))) << s.ReportArea.txtMetar.toStdString();
  w.dialogs.answer = true;  // "SKC" over a measured base: sent as it is
  ostrel::RunSendMetar(s);
  ASSERT_EQ(s.Link.Texts.LinkMetarText, s.ReportArea.txtMetar);  // sent
  ASSERT_TRUE(s.Reports.SpeciReferenceSent);

  int speciMinutes = 0, specialMinutes = 0;
  for (int minute = 1; minute <= 59; ++minute) {
    Played(w);  // what the minute before queued, finished
    const qsizetype soundsBefore = w.player.played.size();
    w.RunUntil(WallTime(2026, 12, 10, 4, minute, 30));
    const QStringList sounds = Played(w).mid(soundsBefore);
    const QString hhmm = QStringLiteral("04:%1").arg(minute, 2, 10, QLatin1Char('0'));
    const QStringList lines = ProposalLinesByMinute(w.Journal(w.clock.Now())).value(hhmm);
    SCOPED_TRACE(hhmm.toStdString() + ": " + lines.join(QLatin1Char('|')).toStdString() + " / " +
                 sounds.join(QLatin1Char('|')).toStdString());
    for (const QString& kind : {Q("Предложено SPECI"), Q("Предложено SPECIAL"), Q("Причина формирования SPECI"),
                                Q("Причина формирования SPECIAL")}) {
      EXPECT_LE(lines.count(kind), 1) << kind.toStdString();
    }
    const bool speci = lines.contains(Q("Предложено SPECI"));
    const bool special = lines.contains(Q("Предложено SPECIAL"));
    EXPECT_EQ(lines.contains(Q("Причина формирования SPECI")), speci);
    EXPECT_EQ(lines.contains(Q("Причина формирования SPECIAL")), special);
    EXPECT_EQ(sounds.count(QStringLiteral("predlSpeci.wav")), speci ? 1 : 0);
    EXPECT_LE(sounds.count(QStringLiteral("predlSpecial.wav")), special ? 1 : 0);
    // A SPECIAL alone is the SPECIAL check's, and sounds.
    if (special && !speci) {
      EXPECT_EQ(sounds.count(QStringLiteral("predlSpecial.wav")), 1);
    }
    // Each SPECI proposal brings its SPECIAL.
    EXPECT_TRUE(special || !speci);
    speciMinutes += speci ? 1 : 0;
    specialMinutes += special ? 1 : 0;
  }
  // The fog proposes through the hour.
  EXPECT_GE(speciMinutes, 1);
  EXPECT_GE(specialMinutes, 1);
}

}  // namespace

namespace {

// The demo at noon: a METAR sent while the ten-minute wind is still missing
// after the start ("/////MPS"). The SPECI check measures the wind against
// the sent report itself, and a wind the report did not state is none: when
// the wind comes back at 9 m/s nothing is proposed, no threshold box lights.
TEST(CriteriaRuns, AMetarSentWithoutTheWindProposesNothingWhenItComesBack) {
  CycleStation w(WallTime(2026, 12, 10, 12, 0, 0));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  w.RunUntil(WallTime(2026, 12, 10, 12, 1, 30));
  ostrel::GenMetarClick(s);
  ASSERT_TRUE(s.ReportArea.txtMetar.contains(QStringLiteral(" /////MPS "))) << s.ReportArea.txtMetar.toStdString();
  w.dialogs.answer = true;
  ostrel::RunSendMetar(s);
  ASSERT_EQ(s.Link.Texts.LinkMetarText, s.ReportArea.txtMetar);  // sent
  w.RunUntil(WallTime(2026, 12, 10, 12, 25, 30));
  ASSERT_TRUE(s.Labels.Shown.Speed10m.has_value());  // the wind is back
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpeci.wav")), 0);
  EXPECT_EQ(Played(w).count(QStringLiteral("predlSpecial.wav")), 0);
  const QStringList journal = w.Journal(w.clock.Now());
  EXPECT_EQ(Count(journal, Q("Причина формирования")), 0) << journal.join(u'\n').toStdString();
  for (size_t i = 0; i < s.ReportArea.Panel.TextPB.size(); ++i) {
    EXPECT_FALSE(s.ReportArea.Panel.TextPB[i].Lit) << i;
    EXPECT_FALSE(s.ReportArea.Panel.TextPG[i].Lit) << i;
  }
  EXPECT_FALSE(s.ReportArea.Panel.TextP1[0].Lit);
}

}  // namespace

namespace {

// Whether any MOR or RVR criterion was proposed in the journal.
int MorOrRvrProposals(const QStringList& journal) {
  int n = 0;
  for (const QString& l : journal) {
    if (l.contains(Q("Причина формирования")) && (l.contains(Q("МДВ")) || l.contains(QStringLiteral("RVR")))) ++n;
  }
  return n;
}

void SetMorMeters(CycleStation& w, sim::Mode mode) {
  for (const char* meter : {"MDV0M", "MDV1M", "MDV2M"}) {
    ASSERT_TRUE(w.meters.simulator->SetMode(QString::fromLatin1(meter), mode)) << meter;
  }
}

// The demo's fog night: a SPECI sent while the MOR meters are silent says
// "////" for the visibility, which puts its reference above the range. When
// the meters come back in the fog (about 300 m), the fall of the MOR is
// proposed, and that of the RVR below the first threshold, lit on both
// threshold tabs. Then, after a SPECI that stated the fog, the meters
// silenced again propose nothing while they are silent.
TEST(CriteriaRuns, TheFogAfterASpeciWithoutTheMorIsProposed) {
  CycleStation w(WallTime(2026, 12, 10, 3, 4, 0));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  SetMorMeters(w, sim::Mode::kSilent);
  w.RunUntil(WallTime(2026, 12, 10, 3, 7, 10));
  ASSERT_TRUE(s.Minute.SpeciWatch);
  ostrel::GenMetarClick(s);
  const QString speci = s.ReportArea.txtMetar;
  ASSERT_TRUE(speci.startsWith(QStringLiteral("SPECI ZQDM 100307Z "))) << speci.toStdString();
  ASSERT_TRUE(speci.contains(QStringLiteral(" //// "))) << speci.toStdString();
  w.dialogs.answer = true;
  ostrel::RunSendMetar(s);
  ASSERT_EQ(s.Link.Texts.LinkMetarText, speci);  // sent
  EXPECT_EQ(s.Reports.SpeciBands[ostrel::SpeciMorRow].WorseThreshold, 5000);
  EXPECT_EQ(s.ReportArea.Panel.TextPB[1].Text, QStringLiteral("5000"));
  EXPECT_EQ(s.ReportArea.Panel.TextPG[1].Text, QString());  // no rise against it

  SetMorMeters(w, sim::Mode::kNormal);
  w.RunUntil(WallTime(2026, 12, 10, 3, 25, 30));
  ASSERT_GT(s.TenMinute.Mor10m, 0);
  ASSERT_LT(s.TenMinute.Mor10m, 400);
  QStringList journal = w.Journal(w.clock.Now());
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECI: Уменьшение МДВ")), 1) << journal.join(u'\n').toStdString();
  EXPECT_EQ(Count(journal, Q("Причина формирования SPECIAL: Уменьшение МДВ")), 1);
  EXPECT_GE(Played(w).count(QStringLiteral("predlSpeci.wav")), 1);
  EXPECT_TRUE(s.ReportArea.Panel.TextPB[1].Lit);  // the SPECI's MOR
  EXPECT_TRUE(s.ReportArea.Panel.TextPB[8].Lit);  // the SPECIAL's MOR
  // The RVR (above the range in the reference) only where it lies below the
  // first threshold, 800 m: with the lights at stage 1 the fog gives 800 m.
  const bool rvrFell = s.TenMinute.Rvr10m > 0 && s.TenMinute.Rvr10m < 800;
  EXPECT_EQ(s.ReportArea.Panel.TextPB[2].Lit, rvrFell) << s.TenMinute.Rvr10m;
  EXPECT_TRUE(s.ReportArea.txtMetar.startsWith(QStringLiteral("SPECI ZQDM 1003"))) << s.ReportArea.txtMetar.toStdString();

  // A SPECI that states the fog, then the meters silent: no reading, nothing
  // proposed for the MOR or the RVR while they are silent.
  ostrel::GenMetarClick(s);
  ostrel::RunSendMetar(s);
  ASSERT_GT(s.References.LastMetarRef.Visibility, 0);
  const int before = MorOrRvrProposals(w.Journal(w.clock.Now()));
  SetMorMeters(w, sim::Mode::kSilent);
  w.RunUntil(WallTime(2026, 12, 10, 3, 55, 30));
  journal = w.Journal(w.clock.Now());
  EXPECT_EQ(MorOrRvrProposals(journal), before) << journal.join(u'\n').toStdString();
  EXPECT_EQ(s.TenMinute.Mor10m, -1000);
}

}  // namespace
