// The demo workstation never waits on a person and never makes up a record:
// a notice opened during a pass leaves the cycle running (records resume
// when the disk takes them again, nobody clicking); a stall leaves the slots
// it missed empty and declares no meter lost; a lost meter's records hold no
// data until it is back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

#include "common/window/form_msg.h"
#include "platform/database.h"
#include "platform/numtext.h"
#include "sim/scenario.h"
#include "station/model/daily_database.h"
#include "station/window/operator_boxes.h"
#include "tests/support/cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::Q;
using zv::WallTime;

// Single values of a query on the day database being written, as texts.
QStringList Column(CycleStation& w, const QString& sql) {
  const auto rows = w.station->Database->DailyDatabase()->Query(sql);
  if (!rows) return {w.station->Database->DailyDatabase()->LastError()};
  QStringList out;
  for (const auto& r : rows->rows) out << r.value(0).toString();
  return out;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CycleNeverWaits, ANoticeOpenedInAPassLeavesTheCycleRunningAndRecordsResumeUnclicked) {
  CycleStation w(WallTime(2026, 12, 10, 10, 0, 0));
  ASSERT_TRUE(w.Start());
  ostrel::OperatorBoxes boxes;  // the real boxes, on the offscreen screen
  boxes.SetParentWindow(w.form.get());
  w.dialogs.forward = &boxes;
  w.RunSeconds(10);
  zv::Database& db = *w.station->Database->DailyDatabase();
  const QString pages = Column(w, QStringLiteral("PRAGMA page_count")).value(0);
  // The disk is full: the day database takes no new page.
  ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA max_page_count=") + pages));
  const size_t notices = w.dialogs.shown.size();

  // Form1's own timer drives the cycle now, as fast as the event loop goes;
  // the manual clock moves a second before each tick.
  QEventLoop loop;
  QDateTime openedAt;
  QDateTime freedAt;
  int passesOpen = 0;
  const auto tick = w.form->OnMainCycleTick;
  w.form->OnMainCycleTick = [&] {
    w.meters.Advance(1000);
    w.clock.AdvanceSeconds(1);
    tick();
    if (boxes.OpenBox() == nullptr) return;
    if (!openedAt.isValid()) openedAt = w.clock.Now();
    ++passesOpen;
    if (passesOpen == 40) {  // space is freed
      ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA max_page_count=1000000")));
      freedAt = w.clock.Now();
    }
    if (passesOpen == 100) loop.quit();
  };
  QTimer guard;  // a cycle held by its notice would never end the loop
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the cycle stopped while the notice was open";
    boxes.CloseAll();
    loop.quit();
  });
  guard.start(60000);
  w.form->Timer1->setInterval(0);
  w.form->Timer1->start();
  loop.exec();
  w.form->Timer1->stop();
  ASSERT_TRUE(openedAt.isValid());

  // One notice for the outage, still open a hundred passes later.
  ASSERT_EQ(w.dialogs.shown.size(), notices + 1);
  auto* box = qobject_cast<zv::FormMSG*>(boxes.OpenBox());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->Label1->text(), zv::NoticeDisplayText(Q("Нарушена запись в суточную базу данных vekl2.mdb: нет "
                                                          "места на диске") +
                                                        zv::LineBreak + Q("Результаты измерений не сохраняются")));
  // The screen clock and the heartbeat followed every pass.
  const QDateTime now = w.clock.Now();
  EXPECT_EQ(w.form->DaTime->text(), zv::FormatTime(now, u"dd.mm.yyyy hh:nn:ss"));
  EXPECT_EQ(FileBytes(w.DriveC("Ostrel.sys")), '"' + zv::FormatTime(now, u"dd.mm.yyyy hh:mm:ss").toLatin1() + "\"\r\n");
  // Records resumed once the disk took them: every 15-second mark after the
  // space came back is recorded, with nobody at the notice.
  const QDateTime firstMark = freedAt.addSecs(15 - freedAt.time().second() % 15);
  QStringList expected;
  for (QDateTime t = firstMark; t <= now; t = t.addSecs(15)) expected << zv::FormatTime(t, u"yyyy-mm-dd hh:nn:ss");
  ASSERT_GE(expected.size(), 3);
  EXPECT_EQ(Column(w, QStringLiteral("SELECT Vremya FROM OsnZnacheniya WHERE Vremya>='") + expected.first() +
                          QStringLiteral("' ORDER BY Vremya")),
            expected);

  box->Command1->click();
  EXPECT_EQ(boxes.OpenBox(), nullptr);
}

// Every meter of the demo whose link is up.
int MetersUp(const ostrel::Station& st) {
  int up = 0;
  const auto count = [&up](const auto& table) {
    for (const ostrel::MeterRecord& r : table) up += r.MeterType != 0 && r.LinkOk ? 1 : 0;
  };
  count(st.Meters.WindMeters);
  count(st.Meters.CloudMeters);
  count(st.Meters.MorMeters);
  for (const auto& r : st.Meters.ItvMeters) up += r.LinkOk ? 1 : 0;
  return up + (st.Meters.BaroMeter.LinkOk ? 1 : 0);
}

TEST(CycleNeverWaits, AStallOf80SecondsLeavesItsSlotsMissingAndDeclaresNoLoss) {
  CycleStation w(WallTime(2026, 12, 10, 9, 15, 0));
  ASSERT_TRUE(w.Start());
  w.RunUntil(WallTime(2026, 12, 10, 9, 16, 58));
  const int up = MetersUp(*w.station);
  const int journalLines = w.Journal(w.clock.Now()).size();
  // The machine stands still for 80 s (suspended, or the clock stepped): the
  // meters go on sending and answering into their lines meanwhile.
  w.meters.Advance(80000);
  w.clock.SetTo(WallTime(2026, 12, 10, 9, 18, 18));
  w.Tick();
  w.RunUntil(WallTime(2026, 12, 10, 9, 19, 30));
  EXPECT_EQ(Column(w, QStringLiteral("SELECT Vremya FROM OsnZnacheniya WHERE Vremya>'2026-12-10 09:16:30' AND "
                                     "Vremya<'2026-12-10 09:19:00' ORDER BY Vremya")),
            (QStringList{"2026-12-10 09:16:45", "2026-12-10 09:18:30", "2026-12-10 09:18:45"}));
  EXPECT_EQ(Column(w, QStringLiteral("SELECT count(DISTINCT Vremya) FROM VeterZnacheniya WHERE "
                                     "Vremya>'2026-12-10 09:16:45' AND Vremya<'2026-12-10 09:18:30'")),
            QStringList{"0"});
  // No meter was declared lost, and the journal holds nothing of links.
  EXPECT_EQ(MetersUp(*w.station), up);
  EXPECT_GT(up, 10);
  const QStringList journal = w.Journal(w.clock.Now()).mid(journalLines);
  EXPECT_TRUE(journal.filter(Q("связ")).isEmpty()) << journal.join(QLatin1Char('\n')).toStdString();
}

// Runs the cycle until `done` holds, at most `seconds`; true when it did.
bool RunUntilTrue(CycleStation& w, int seconds, const std::function<bool()>& done) {
  for (int s = 0; s < seconds && !done(); ++s) w.RunSeconds(1);
  return done();
}

TEST(CycleNeverWaits, ALostWindMetersRecordsHoldNoDataUntilItIsBack) {
  CycleStation w(WallTime(2026, 12, 10, 12, 0, 0));
  ASSERT_TRUE(w.Start());
  const ostrel::MeterRecord& meter = w.station->Meters.WindMeters[ostrel::WindIndex(1, 1)];
  const auto& labels = w.station->Labels;
  w.RunSeconds(60);
  ASSERT_TRUE(meter.LinkOk);
  const QString values = QStringLiteral(
      "SELECT Vsr1m,Fsr1m,Vsr2m,Fsr2m,Vmax2m,vp2m,vpmax2m,vprod2m,vprodmax2m,IsActive FROM VeterZnacheniya "
      "WHERE Kurs=1 AND MainRes=1 AND Vremya>'%1' ORDER BY Vremya");
  const auto rows = [&](const QDateTime& after) {
    const auto r = w.station->Database->DailyDatabase()->Query(values.arg(zv::FormatTime(after, u"yyyy-mm-dd hh:nn:ss")));
    return r ? r->rows : std::vector<QVariantList>{};
  };
  ASSERT_FALSE(rows(w.clock.Now().addSecs(-30)).empty());
  EXPECT_NE(rows(w.clock.Now().addSecs(-30)).back().value(0).toDouble(), -1000.0);

  // The meter falls silent and is declared lost.
  ASSERT_TRUE(w.meters.simulator->SetMode(QStringLiteral("WIND1M"), sim::Mode::kSilent));
  ASSERT_TRUE(RunUntilTrue(w, 120, [&] { return !meter.LinkOk; }));
  const QDateTime lostAt = w.clock.Now();
  w.RunSeconds(90);
  // Every record of the outage holds no data in every value; the meter is
  // still the one in use.
  const auto outage = rows(lostAt);
  ASSERT_EQ(outage.size(), 6U);
  for (const QVariantList& r : outage) {
    for (int c = 0; c < 9; ++c) EXPECT_EQ(r.value(c).toDouble(), -1000.0) << c;
    EXPECT_EQ(r.value(9).toInt(), 1);
  }
  // The captions of its wind are empty.
  for (const auto* label : {&labels.L_Vsr2m(1), &labels.L_Fsr2m(1), &labels.L_VMax2m(1), &labels.L_VMaxProd(1),
                            &labels.L_Vmgn(1), &labels.L_Fmgn(1)}) {
    EXPECT_TRUE(label->Caption.isEmpty()) << label->Caption.toStdString();
  }

  // It answers again: restored at its next answer. Its means come back as
  // soon as their windows hold half their samples again (a 3-s poll period:
  // the 1-minute mean after 30 s, the 2-minute one after a minute), made of
  // the new samples alone; before, they are no data, never a mean of a few.
  ASSERT_TRUE(w.meters.simulator->SetMode(QStringLiteral("WIND1M"), sim::Mode::kNormal));
  ASSERT_TRUE(RunUntilTrue(w, 30, [&] { return meter.LinkOk; }));
  const QDateTime backAt = w.clock.Now();
  w.RunSeconds(15);
  ASSERT_EQ(rows(backAt).size(), 1U);
  EXPECT_EQ(rows(backAt).front().value(2).toDouble(), -1000.0);  // two-minute mean
  EXPECT_TRUE(labels.L_Vsr2m(1).Caption.isEmpty());
  w.RunSeconds(60);
  const auto after = rows(backAt);
  ASSERT_EQ(after.size(), 5U);
  EXPECT_NE(after.back().value(0).toDouble(), -1000.0);  // one-minute mean
  EXPECT_NE(after.back().value(2).toDouble(), -1000.0);  // two-minute mean
  EXPECT_FALSE(labels.L_Vsr2m(1).Caption.isEmpty());
  const QStringList journal = w.Journal(backAt);
  EXPECT_EQ(journal.filter(Q(" Потеряна связь с измерителем: ") + meter.MeterName).size(), 1);
  EXPECT_EQ(journal.filter(Q(" Восстановлена связь с измерителем: ") + meter.MeterName).size(), 1);
}

// A silent or a garbled meter is declared lost within a minute and restored
// at its next good answer. The serial lines run on the program clock's time
// here, as they do on a simulated clock of any speed (the engine and the
// simulator then time the lines at that speed): so at x45 as at x1.
TEST(CycleNeverWaits, ASilentOrGarbledMeterIsLostWithinAMinuteAndRestored) {
  for (const sim::Mode mode : {sim::Mode::kSilent, sim::Mode::kGarbage}) {
    CycleStation w(WallTime(2026, 12, 10, 12, 0, 0));
    ASSERT_TRUE(w.Start());
    const ostrel::MeterRecord& meter = w.station->Meters.WindMeters[ostrel::WindIndex(2, 1)];
    w.RunSeconds(30);
    ASSERT_TRUE(meter.LinkOk);
    ASSERT_TRUE(w.meters.simulator->SetMode(QStringLiteral("WIND2M"), mode));
    EXPECT_TRUE(RunUntilTrue(w, 60, [&] { return !meter.LinkOk; })) << static_cast<int>(mode);
    ASSERT_TRUE(w.meters.simulator->SetMode(QStringLiteral("WIND2M"), sim::Mode::kNormal));
    EXPECT_TRUE(RunUntilTrue(w, 10, [&] { return meter.LinkOk; })) << static_cast<int>(mode);
    const QStringList journal = w.Journal(w.clock.Now());
    EXPECT_EQ(journal.filter(Q(" Потеряна связь с измерителем: ") + meter.MeterName).size(), 1);
    EXPECT_EQ(journal.filter(Q(" Восстановлена связь с измерителем: ") + meter.MeterName).size(), 1);
  }
}

}  // namespace
