// The observer's cloud and weather entries on a started workstation: opened
// by clicks on their groups, accepted, and carried by the next proposals of
// the term.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "station/window/frm_atmj.h"
#include "station/window/frm_obl_n.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;
using zv::WallTime;

TEST(CloudWeatherReports, TheNextTermCarriesWhatTheObserverEntered) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 28, 30), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  w.form->Host().ModalWindowHook = [](QDialog& dialog) {
    if (auto* clouds = qobject_cast<ostrel::FrmOblN*>(&dialog)) {
      clouds->cbObl(1)->setCurrentIndex(5);  // BKN
      clouds->cbObl_Click(1);
      clouds->cbOblForm(1)->setCurrentIndex(1);  // CB
      clouds->cbOblForm_Click(1);
      clouds->Check1->click();
      clouds->eVis(1)->setText(QStringLiteral("450"));
      clouds->cbObl(2)->setCurrentIndex(2);  // SCT
      clouds->cbObl_Click(2);
      clouds->eVis(2)->setText(QStringLiteral("900"));
      clouds->Command1->click();
    } else if (auto* weather = qobject_cast<ostrel::frmatmj*>(&dialog)) {
      weather->Text1->setText(weather->Mode() == ostrel::WeatherEntryMode::Present ? QStringLiteral("-shra br")
                                                                                   : QStringLiteral("TS"));
      weather->Command1->click();
    }
  };
  QTest::mouseClick(f.L_HNDL(0), Qt::LeftButton);
  QTest::mouseClick(f.L_HNDL(3), Qt::LeftButton);
  QTest::mouseClick(f.l_RE, Qt::LeftButton);
  EXPECT_EQ(f.L_HNDL(0)->text(), QStringLiteral("BKNCB "));
  EXPECT_EQ(f.L_HNDL(1)->text(), QStringLiteral("  900  SCT"));
  EXPECT_EQ(f.Ngo_Ruch(1)->text(), QStringLiteral("450"));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(s.Labels));

  w.RunUntil(WallTime(2026, 12, 10, 9, 29, 0));
  const QString metar = f.txtMetar->toPlainText();
  EXPECT_TRUE(metar.contains(QStringLiteral(" -SHRA BR BKN015CB SCT030 "))) << metar.toStdString();
  EXPECT_TRUE(metar.contains(QStringLiteral(" RETS "))) << metar.toStdString();
  const QString metReport = f.txtMetRep->toPlainText();
  EXPECT_TRUE(metReport.contains(QStringLiteral(" FBL SHRA BR "))) << metReport.toStdString();
  EXPECT_TRUE(metReport.contains(QStringLiteral(" CLD BKN CB 450M SCT 900M "))) << metReport.toStdString();
  EXPECT_TRUE(s.Reports.CeilingPresent);

  // CAVOK as present weather turns the reports to CAVOK.
  w.form->Host().ModalWindowHook = [](QDialog& dialog) {
    if (auto* weather = qobject_cast<ostrel::frmatmj*>(&dialog)) {
      weather->Text1->setText(QStringLiteral("cavok"));
      weather->Command1->click();
    }
  };
  QTest::mouseClick(f.L_HNDL(3), Qt::LeftButton);
  w.RunUntil(WallTime(2026, 12, 10, 9, 30, 0));
  EXPECT_TRUE(f.txtMetar->toPlainText().contains(QStringLiteral(" CAVOK "))) << f.txtMetar->toPlainText().toStdString();
  EXPECT_TRUE(f.txtMetRep->toPlainText().contains(QStringLiteral(" CAVOK "))) << f.txtMetRep->toPlainText().toStdString();
}

// The noon term of the demo, the sky left at "SKC" as the start set it while
// the ceilometers measure a base: the screen, the METAR and the MET REPORT
// say SKC, and every send that carries it asks first. Once the clouds dialog
// has set BKN at 600 m, both reports say BKN at 600 m, each in its form.
TEST(CloudWeatherReports, TheNoonTermStatesTheSkyAsTheScreenShowsIt) {
  WindowCycleStation w(WallTime(2026, 12, 10, 11, 56, 0));
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  // From the start the first cloud group shows the stored amount.
  EXPECT_EQ(f.L_HNDL(0)->text(), QStringLiteral("SKC   "));
  EXPECT_EQ(s.Labels.L_HNDL(0).Caption, s.CurrentValues.CloudAmount1.ToString());

  w.RunUntil(WallTime(2026, 12, 10, 12, 0, 5));
  const int end = s.RunwayEnd.CourseIndex + 1;
  const int meter = s.Meters.ActiveCloudMeter[static_cast<size_t>(end)];
  ASSERT_TRUE(meter == 1 || meter == 2);
  const int16_t base = s.CurrentValues.CloudBase[static_cast<size_t>(ostrel::EndMeterIndex(end, meter))];
  ASSERT_GT(base, 300) << base;  // a measured base
  ASSERT_LT(base, 1000) << base;
  const QString metar = f.txtMetar->toPlainText();
  const QString metReport = f.txtMetRep->toPlainText();
  EXPECT_TRUE(metar.startsWith(QStringLiteral("METAR ZQDM 101200Z"))) << metar.toStdString();
  EXPECT_TRUE(metar.contains(QStringLiteral(" SKC "))) << metar.toStdString();
  EXPECT_TRUE(metReport.contains(QStringLiteral(" CLD SKC "))) << metReport.toStdString();
  // The screen says it too, readable also in the sky-clear alarm's red.
  EXPECT_EQ(f.L_HNDL(0)->text(), QStringLiteral("SKC   "));
  EXPECT_NE(f.L_HNDL(0)->palette().color(QPalette::WindowText), f.L_HNDL(0)->palette().color(QPalette::Window));
  EXPECT_FALSE(metReport.contains(QRegularExpression(QStringLiteral("CLD [^A-Z]")))) << metReport.toStdString();

  // Both sends ask the same question; "no" sends nothing.
  w.dialogs.answer = false;
  for (QPushButton* send : {f.cmSendMETREP, f.cmSendMETAR}) {
    SCOPED_TRACE(send->objectName().toStdString());
    send->setEnabled(true);
    const size_t asked = w.dialogs.shown.size();
    send->click();
    ASSERT_EQ(w.dialogs.shown.size(), asked + 1);
    EXPECT_EQ(w.dialogs.shown.back().kind, testing_support::RecordingDialogs::Shown::Question);
    EXPECT_TRUE(w.dialogs.shown.back().text.startsWith(
        testing_support::Q("В сообщении облачность SKC, а измеритель ВНГО в работе измеряет нижнюю границу облаков ")))
        << w.dialogs.shown.back().text.toStdString();
    EXPECT_TRUE(s.Link.Texts.LinkMetReportText.isEmpty());
    EXPECT_TRUE(s.Link.Texts.LinkMetarText.isEmpty());
  }

  // BKN at 600 m entered: both reports say it.
  w.form->Host().ModalWindowHook = [](QDialog& dialog) {
    if (auto* clouds = qobject_cast<ostrel::FrmOblN*>(&dialog)) {
      clouds->cbObl(1)->setCurrentIndex(5);  // BKN
      clouds->cbObl_Click(1);
      clouds->Check1->click();
      clouds->eVis(1)->setText(QStringLiteral("600"));
      clouds->Command1->click();
    }
  };
  QTest::mouseClick(f.L_HNDL(0), Qt::LeftButton);
  EXPECT_EQ(f.L_HNDL(0)->text(), QStringLiteral("BKN   "));
  f.genMETAR->click();
  EXPECT_TRUE(f.txtMetar->toPlainText().contains(QStringLiteral(" BKN020 "))) << f.txtMetar->toPlainText().toStdString();
  EXPECT_TRUE(f.txtMetRep->toPlainText().contains(QStringLiteral(" CLD BKN 600M ")))
      << f.txtMetRep->toPlainText().toStdString();
  const size_t asked = w.dialogs.shown.size();
  f.cmSendMETAR->click();
  EXPECT_EQ(w.dialogs.shown.size(), asked);  // no SKC, no question
  EXPECT_EQ(s.Link.Texts.LinkMetarText, f.txtMetar->toPlainText());
  EXPECT_EQ(s.Link.Texts.LinkMetReportText, f.txtMetRep->toPlainText());
}

}  // namespace
