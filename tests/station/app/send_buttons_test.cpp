// The send buttons of a started demo workstation (dispatch mode 2, the
// exchange folders), pressed on its main window offscreen: the METAR send in
// the term window with its telegram in the exchange folder, the MET REPORT
// send, the COR and late sends, the SYNOP refused in this mode, a METAR box
// without a METAR, and the RMK keypad whose remarks end the next MET REPORT.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/window/frm_rmk.h"
#include "platform/codepage.h"
#include "platform/palette.h"
#include "station/app/report_runs.h"
#include "station/reports/report_compose.h"
#include "station/reports/report_send.h"
#include "station/reports/report_text.h"
#include "station/window/form1.h"
#include "tests/support/cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::Q;
using zv::WallTime;

QColor SentBoxBack(const QPlainTextEdit* box) { return box->palette().color(QPalette::Base); }

// The demo workstation in its term window of 09:30 (both boxes proposed and
// unlocked, the send buttons on).
struct TermDemo : CycleStation {
  TermDemo() : CycleStation(WallTime(2026, 12, 10, 9, 29, 50), Meters::None) {
    EXPECT_TRUE(Start());
    RunUntil(WallTime(2026, 12, 10, 9, 30, 2));
    dialogs.shown.clear();
  }
  QStringList JournalTexts() const {
    QStringList out;
    for (const QString& line : Journal(clock.Now())) out << line.mid(9).chopped(1);
    return out;
  }
  QString OutFile() const { return Path(QStringLiteral("exchange/out/svodka.DAT")); }
  const ostrel::TransmitterState& Transmitter() const { return station->Reports.Telegrams.Transmitter; }
};

TEST(SendButtons, MetarSendInTheTermWindowReachesTheExchangeFolder) {
  TermDemo w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  const QString metar = f.txtMetar->toPlainText();
  const QString metReport = f.txtMetRep->toPlainText();
  ASSERT_TRUE(metar.startsWith(QStringLiteral("METAR ZQDM 100930Z")));
  ASSERT_TRUE(f.cmSendMETAR->isEnabled());
  s.References.LastMetarRef.Visibility = 1200;
  ASSERT_TRUE(QDir().mkpath(w.Path(QStringLiteral("exchange/out"))));

  f.cmSendMETAR->click();
  EXPECT_TRUE(w.Transmitter().TelegramPending);
  EXPECT_TRUE(w.Transmitter().TelegramToSend.contains(QStringLiteral("100930 ZQDMYMYX\r\r\nMETAR ZQDM 100930Z")));
  EXPECT_EQ(s.Link.Texts.LinkMetarText, metar);
  EXPECT_EQ(s.Link.Texts.LinkMetReportText, metReport);
  EXPECT_TRUE(s.Link.MetReportSentFlag);
  EXPECT_EQ(s.References.SentMetarRef.Visibility, 1200);
  EXPECT_EQ(f.txtCorMetar->toPlainText(), QString(metar).replace(QStringLiteral("METAR"), QStringLiteral("METAR COR")));
  EXPECT_EQ(f.TxtOpoz->toPlainText(), metar);
  EXPECT_TRUE(f.txtMetar->isReadOnly());
  EXPECT_EQ(SentBoxBack(f.txtMetar), zv::PaletteColour(7));
  EXPECT_TRUE(f.txtMetRep->isReadOnly());
  EXPECT_FALSE(f.cmSendMETREP->isEnabled());
  EXPECT_TRUE(f.LabelMSG->text().endsWith(Q("Сообщение METREP передано в 09:30"))) << f.LabelMSG->text().toStdString();
  EXPECT_FALSE(s.Commands.SendSvodkaEnabled);
  // Mode 2: the MET REPORT's journal line, the METAR's comes with the folder.
  EXPECT_TRUE(w.JournalTexts().contains(Q("Отправлен ") + metReport));
  EXPECT_FALSE(w.JournalTexts().contains(Q("Отправлен ") + metar));

  // The transmitter's run at second 9 hands it to the exchange folder.
  w.RunUntil(WallTime(2026, 12, 10, 9, 30, 10));
  QFile out(w.OutFile());
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QString written = zv::FromCp866(out.readAll());
  EXPECT_TRUE(written.contains(QStringLiteral("100930 ZQDMYMYX\r\r\nMETAR ZQDM 100930Z"))) << written.toStdString();
  EXPECT_TRUE(written.endsWith(QStringLiteral("NNNN")));
  EXPECT_FALSE(w.Transmitter().TelegramPending);
}

// "SKC" in the METAR while the cloud-base meter in use measures a base: the
// observer is asked first; "no" sends nothing and leaves the box open, "yes"
// sends it as it is.
TEST(SendButtons, SkyClearOverAMeasuredBaseLeavesOnlyOnYes) {
  TermDemo w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  ASSERT_TRUE(ostrel::ReportsSkyClear(f.txtMetar->toPlainText())) << f.txtMetar->toPlainText().toStdString();
  const int end = s.RunwayEnd.CourseIndex + 1;
  s.Meters.ActiveCloudMeter[static_cast<size_t>(end)] = 1;
  s.Meters.CloudMeters[static_cast<size_t>(ostrel::MorIndex(end, 1))].LinkOk = true;
  s.CurrentValues.CloudBase[static_cast<size_t>(ostrel::EndMeterIndex(end, 1))] = 800;

  w.dialogs.answer = false;
  f.cmSendMETAR->click();
  ASSERT_EQ(w.dialogs.shown.size(), 1U);
  EXPECT_EQ(w.dialogs.shown[0].kind, testing_support::RecordingDialogs::Shown::Question);
  EXPECT_TRUE(w.dialogs.shown[0].text.contains(Q("нижнюю границу облаков 800 м"))) << w.dialogs.shown[0].text.toStdString();
  EXPECT_FALSE(w.Transmitter().TelegramPending);
  EXPECT_FALSE(f.txtMetar->isReadOnly());
  EXPECT_TRUE(f.cmSendMETREP->isEnabled());

  w.dialogs.answer = true;
  f.cmSendMETAR->click();
  EXPECT_EQ(w.dialogs.shown.size(), 2U);
  EXPECT_TRUE(w.Transmitter().TelegramPending);
  EXPECT_TRUE(w.Transmitter().TelegramToSend.contains(QStringLiteral("SKC"))) << w.Transmitter().TelegramToSend.toStdString();
  EXPECT_TRUE(f.txtMetar->isReadOnly());
}

TEST(SendButtons, MetReportSendDuringTheWatch) {
  TermDemo w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  w.RunUntil(WallTime(2026, 12, 10, 9, 33, 5));
  const QString special = QStringLiteral("SPECIAL ZQDM 100933Z WIND RWY 24 TDZ 270/12MPS");
  f.txtMetRep->setReadOnly(false);
  f.txtMetRep->setPlainText(special);
  s.ReportArea.lbSPLmotiv = Q("Ухудшение видимости");
  s.Changes.Changed(ostrel::ValueGroup::ReportArea);
  EXPECT_EQ(f.lbSPLmotiv->text(), Q("Ухудшение видимости"));
  EXPECT_FALSE(f.lbSPLmotiv->isHidden());
  f.cmSendMETREP->setEnabled(true);
  const QString metarBefore = s.Link.Texts.LinkMetarText;

  f.cmSendMETREP->click();
  EXPECT_FALSE(w.Transmitter().TelegramPending);
  EXPECT_TRUE(s.Link.MetReportSentFlag);
  EXPECT_EQ(s.Link.Texts.LinkMetReportText, special);
  EXPECT_EQ(s.Link.Texts.LinkSpecialReason, Q("Ухудшение видимости"));
  EXPECT_EQ(s.Link.Texts.LinkMetarText, metarBefore);
  EXPECT_EQ(s.ReportArea.lbSPLmotiv, QString());
  EXPECT_EQ(f.lbSPLmotiv->text(), QString());
  EXPECT_TRUE(f.lbSPLmotiv->isHidden());
  EXPECT_TRUE(f.txtMetRep->isReadOnly());
  EXPECT_FALSE(f.cmSendMETREP->isEnabled());
  EXPECT_TRUE(f.LabelMSG->text().endsWith(Q("Сообщение SPECIAL отправлено в 09:33"))) << f.LabelMSG->text().toStdString();
  EXPECT_TRUE(w.JournalTexts().contains(Q("* !!! * Отправлено ") + special));
}

TEST(SendButtons, CorAndLateSendsAndTheCorOptions) {
  TermDemo w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  f.cmSendMETAR->click();
  w.RunUntil(WallTime(2026, 12, 10, 9, 57, 0));

  f.OptionCor(1)->click();
  EXPECT_TRUE(f.txtCorMetar->isHidden());
  EXPECT_TRUE(f.cmSendCorM->isHidden());
  EXPECT_FALSE(f.TxtCorSpeci->isHidden());
  EXPECT_FALSE(f.cmSendCorS->isHidden());
  f.OptionCor(0)->click();
  EXPECT_FALSE(f.txtCorMetar->isHidden());
  EXPECT_TRUE(f.TxtCorSpeci->isHidden());

  // The COR of the 09:30 METAR at 09:57: its own time, the template of the
  // half hour, not laid out.
  const QString cor = f.txtCorMetar->toPlainText();
  ASSERT_TRUE(cor.startsWith(QStringLiteral("METAR COR ZQDM 100930Z")));
  f.cmSendCorM->click();
  EXPECT_TRUE(w.Transmitter().TelegramPending);
  EXPECT_TRUE(w.Transmitter().TelegramToSend.contains(QStringLiteral("100930 ZQDMYMYX\r\r\nMETAR COR ZQDM 100930Z")))
      << w.Transmitter().TelegramToSend.toStdString();
  EXPECT_EQ(s.Link.Texts.LinkMetarText, cor);
  EXPECT_TRUE(f.LabelMSG->text().endsWith(Q("Сообщение METAR COR передано в 09:57")));

  // The late METAR: the same report, its COR box prepared again.
  f.TxtOpoz->setPlainText(QStringLiteral("METAR ZQDM 100930Z 27005MPS CAVOK"));
  f.cmSendOpoz->click();
  EXPECT_EQ(s.Link.Texts.LinkMetarText, QStringLiteral("METAR ZQDM 100930Z 27005MPS CAVOK"));
  EXPECT_EQ(f.txtCorMetar->toPlainText(), QStringLiteral("METAR COR ZQDM 100930Z 27005MPS CAVOK"));
  EXPECT_TRUE(f.LabelMSG->text().endsWith(Q("Сообщение METAR ОПОЗДАВШИЙ передано в 09:57")));
  const auto& waiting = w.Transmitter().WaitingTelegrams;
  ASSERT_EQ(waiting.size(), 1U);
  EXPECT_TRUE(waiting.front().Text.contains(QStringLiteral("100930 ZQDMYMYX\r\r\nMETAR ZQDM 100930Z 27005MPS CAVOK=")));

  // The SPECI COR.
  f.OptionCor(1)->click();
  f.TxtCorSpeci->setPlainText(QStringLiteral("SPECI COR ZQDM 100941Z 0800 FG"));
  f.cmSendCorS->click();
  EXPECT_TRUE(f.LabelMSG->text().endsWith(Q("Сообщение SPECI COR отправлено в 09:57")));
  EXPECT_EQ(w.Transmitter().WaitingTelegrams.size(), 2U);
}

TEST(SendButtons, RefusedSendsChangeNothingButSayWhy) {
  TermDemo w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  const ostrel::LinkTexts link = s.Link.Texts;
  const ostrel::ReportReferences references = s.References;

  f.txtMetar->setPlainText(QStringLiteral("ZQDM 100930Z 27005MPS"));
  f.cmSendMETAR->click();
  EXPECT_EQ(w.dialogs.Texts(), QStringList{Q("В окне METAR нет сообщения METAR или SPECI\rТелеграмма не отправлена")});
  EXPECT_FALSE(w.Transmitter().TelegramPending);
  EXPECT_EQ(s.Link.Texts, link);
  EXPECT_FALSE(s.Link.MetReportSentFlag);
  EXPECT_EQ(s.References, references);
  EXPECT_FALSE(f.txtMetar->isReadOnly());
  EXPECT_TRUE(f.cmSendMETREP->isEnabled());

  // The SYNOP in dispatch mode 2: a notice, the box as it was. (Start-up
  // leaves the SYNOP page out of use.)
  w.dialogs.shown.clear();
  f.SSTab1->setTabEnabled(ostrel::Form1::kPageSynop, true);
  f.TextSynop->setPlainText(QStringLiteral("AAXX 10091 27612 42960"));
  const bool synopLocked = f.TextSynop->isReadOnly();
  f.Comm2_Peredacha(2)->click();
  EXPECT_EQ(w.dialogs.Texts(),
            QStringList{Q("При способе передачи VidPosilkiSvodki=2 сообщение SYNOP не передается\rТелеграмма не отправлена")});
  EXPECT_EQ(f.TextSynop->isReadOnly(), synopLocked);
  EXPECT_FALSE(w.Transmitter().TelegramPending);
  EXPECT_EQ(s.Reports.Telegrams.SynopTelegramText, QString());
}

// The RMK keypad: keys pressed, the text taken in capitals into txtRMK, and
// the next MET REPORT ends with it; a text over 500 characters is refused.
TEST(SendButtons, RmkKeypadFillsTheRemarksOfTheNextMetReport) {
  TermDemo w;
  ostrel::Form1& f = *w.form;
  ostrel::Station& s = *w.station;
  f.ModalWindowHook = [](QDialog& window) {
    auto& keypad = dynamic_cast<zv::frmRMK&>(window);
    EXPECT_EQ(keypad.windowTitle(), QStringLiteral("RMK"));
    EXPECT_EQ(keypad.Text1->text(), QString());
    keypad.Button_Click(3);  // RMK
    keypad.Probel_Click();
    keypad.Text_Click(28);   // WS WRNG
    keypad.Probel_Click();
    keypad.Text1->setText(keypad.Text1->text() + QStringLiteral("rwy 24 "));
    keypad.Command1->click();
  };
  f.cmdRMK->click();
  EXPECT_EQ(s.ReportArea.txtRMK, QStringLiteral("RMK WS WRNG RWY 24"));
  EXPECT_EQ(f.txtRMK->text(), QStringLiteral("RMK WS WRNG RWY 24"));

  ostrel::RunPrepareReport(s, f, ostrel::kRoutineReports, false);
  EXPECT_TRUE(ostrel::TrimBlanks(f.txtMetRep->toPlainText()).endsWith(QStringLiteral("RMK WS WRNG RWY 24")))
      << f.txtMetRep->toPlainText().toStdString();

  // Too long: a notice, the keypad stays open, nothing stored.
  bool stayedOpen = false;
  f.ModalWindowHook = [&stayedOpen](QDialog& window) {
    auto& keypad = dynamic_cast<zv::frmRMK&>(window);
    keypad.Text1->setText(QStringLiteral("RMK ") + QString(497, u'X'));
    keypad.Command1->click();
    stayedOpen = keypad.result() != QDialog::Accepted && !keypad.Result;
    window.reject();
  };
  f.cmdRMK->click();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(w.dialogs.Texts(), QStringList{Q("Текст RMK длиннее 500 знаков (501).\rТекст не принят, сократите его")});
  EXPECT_EQ(s.ReportArea.txtRMK, QStringLiteral("RMK WS WRNG RWY 24"));
}

}  // namespace
