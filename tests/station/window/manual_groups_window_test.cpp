// The entry windows of the last manual groups and the additional information
// of the main window, offscreen: the runway-state dialog FrmVVall (built code,
// caption, journal; a code that is no group refused with the dialog left
// open), the wind-shear dialog FrmSdvV (the caption at once, put back when
// closed without "OK", the SPECIAL proposed during the watch, the designator
// kept over a runway-end switch), the keypad frmDopInfoMetRep, the hand-over
// of Messa (Command4), the radar button and its timer, the report boxes'
// click colour.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>

#include "platform/codepage.h"
#include "platform/palette.h"
#include "station/model/runway_end.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/frm_dop_info_met_rep.h"
#include "station/window/frm_sdv_v.h"
#include "station/window/frm_vv_all.h"
#include "station/window/report_column.h"
#include "station/window/reports_page.h"
#include "tests/station/window/form1_window.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;
using testing_support::UnwrittenJournal;

// Adds to the shared window a runway course of 267 with designator 27, and pins NowTime to the
// fixture clock, which gives the 09:00 seen in the hand-over texts. Each PrepareReport call is
// recorded in proposed as the kind, the prompt flag and the SPECIAL motive then in ReportArea, so
// a test sees what was proposed and why.
struct GroupsWindow : window_testing::Window {
  GroupsWindow() {
    station.Settings.RunwayCourse = 267;
    station.RunwayEnd.CourseDesignator = QStringLiteral("27");
    station.Times.NowTime = fixture.clock.Now();
    station.Hooks.PrepareReport = [this](int16_t kind, bool prompt) {
      proposed << QStringLiteral("%1 %2 %3").arg(kind).arg(prompt).arg(station.ReportArea.lbSPLmotiv);
    };
  }
  QStringList Notices() const { return fixture.dialogs.Texts(); }
  // Base is the palette role of a text box's background, so this is the colour the report and
  // Messa boxes are painted in.
  QColor Back(const QWidget* box) const { return box->palette().color(QPalette::Base); }
  QStringList proposed;
};

TEST(RunwayStateWindow, TheBuiltCodeIsTakenIntoTheCaptionAndTheJournal) {
  GroupsWindow w;
  FrmVVall dialog(w.station, &w.form);
  EXPECT_TRUE(dialog.Text3->text().isEmpty());  // no code at start
  EXPECT_TRUE(dialog.Frame1->isHidden());
  // Option1(2) reveals Frame1; with these list and box values, Command3 builds 429228 into Text3.
  dialog.Option1(2)->click();
  EXPECT_FALSE(dialog.Frame1->isHidden());
  dialog.Combo1->setCurrentIndex(4);
  dialog.Combo2->setCurrentIndex(1);
  dialog.Text2->setText(QStringLiteral("120"));
  dialog.Text1->setText(QStringLiteral("28"));
  dialog.Command3->click();
  EXPECT_EQ(dialog.Text3->text(), QStringLiteral("429228"));
  // Command1 accepts: the caption joins R, the designator 27, a slash and the code; the code goes
  // to CurrentValues, and one journal line is queued.
  dialog.Command1->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(w.station.Labels.L_HNDL(4).Caption, QStringLiteral("R27/429228"));
  EXPECT_EQ(w.station.CurrentValues.RunwayStateCode.ToString(), QStringLiteral("429228"));
  EXPECT_EQ(UnwrittenJournal(w.station), QStringList{Q("Оператор установил код состояния ВПП равный R27/429228")});
  // The next opening starts from the code kept.
  FrmVVall again(w.station, &w.form);
  EXPECT_EQ(again.Text3->text(), QStringLiteral("429228"));
  again.Option1(3)->click();
  EXPECT_EQ(again.Text3->text(), QStringLiteral("SNOCLO"));
  again.Command1->click();
  // With SNOCLO the caption carries no designator.
  EXPECT_EQ(w.station.Labels.L_HNDL(4).Caption, QStringLiteral("R/SNOCLO"));
}

TEST(RunwayStateWindow, BadInputGivesANoticeAndChangesNothing) {
  GroupsWindow w;
  w.station.Labels.L_HNDL(4).Caption = QStringLiteral("R27/CLRD//");
  w.station.CurrentValues.RunwayStateCode = QStringLiteral("CLRD//");
  FrmVVall dialog(w.station, &w.form);
  dialog.show();
  dialog.Text3->setText(QStringLiteral("R27/ABCDEF"));
  // The refusal keeps the dialog open and leaves the caption, the stored code and the journal as
  // they were, so the operator can correct the text.
  dialog.Command1->click();
  ASSERT_EQ(w.Notices().size(), 1);
  EXPECT_TRUE(w.Notices()[0].startsWith(Q("Код состояния ВПП не принят: R27/ABCDEF")));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(w.station.Labels.L_HNDL(4).Caption, QStringLiteral("R27/CLRD//"));
  EXPECT_EQ(w.station.CurrentValues.RunwayStateCode.ToString(), QStringLiteral("CLRD//"));
  EXPECT_TRUE(UnwrittenJournal(w.station).isEmpty());
  // A friction box without a number: the code is not built.
  dialog.Option1(2)->click();
  dialog.Text1->setText(QStringLiteral("  .  "));
  dialog.Text1->setFocus();
  // Calling the focus handler empties a box holding only spaces and a point, and Command3 then
  // finds no friction number.
  dialog.Text1_GotFocus();
  EXPECT_TRUE(dialog.Text1->text().isEmpty());
  dialog.Command3->click();
  EXPECT_TRUE(dialog.Text3->text().isEmpty());
  EXPECT_EQ(w.Notices().last(), QString::fromUtf16(u"Коэффициент сцепления должен быть числом (от 00 до 100) или //."));
  // The lists take only their items.
  EXPECT_FALSE(dialog.Combo1->isEditable());
  EXPECT_FALSE(dialog.Combo2->isEditable());
}

TEST(WindShearWindow, TheCaptionShowsAtOnceAndIsPutBackWithoutOk) {
  GroupsWindow w;
  {
    // Built inside a block so the dialog is destroyed before the checks that follow it.
    FrmSdvV dialog(w.station, &w.form);
    EXPECT_EQ(dialog.chk_LKurs->text(), QStringLiteral("267"));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("087"));
    // The caption changes on the click, before any OK; Label3 showed 087 for the course 267, and
    // the right box gives runway 09.
    dialog.chk_RKurs->click();
    EXPECT_EQ(w.station.Labels.L_SDVIG_Vetra.Caption, QStringLiteral("WS RWY09"));
    dialog.reject();
  }
  // Rejected: the caption, both WindShearFlags and the journal are as they were before the dialog
  // opened.
  EXPECT_EQ(w.station.Labels.L_SDVIG_Vetra.Caption, QString());
  EXPECT_EQ(w.station.Reports.WindShearFlags, (std::array<bool, 2>{false, false}));
  EXPECT_TRUE(UnwrittenJournal(w.station).isEmpty());
}

TEST(WindShearWindow, OkDuringTheWatchProposesTheSpecialAndTheGroupKeepsItsEnd) {
  GroupsWindow w;
  w.station.Minute.SpeciWatch = true;
  w.station.ReportArea.MessaSvodka = QStringLiteral("MOD TURB");
  // The MET REPORT box and its send button are locked and painted into the widgets, so the checks
  // after OK show that the proposal unlocks them without another Paint.
  w.station.Screen.Boxes.SendMetReportEnabled = false;
  w.station.Screen.Boxes.MetReport.Locked = true;
  w.form.Paint(w.station.Screen);
  ASSERT_FALSE(w.c.cmSendMETREP->isEnabled());
  ASSERT_TRUE(w.c.txtMetRep->isReadOnly());
  {
    FrmSdvV dialog(w.station, &w.form);
    dialog.chk_LKurs->click();
    dialog.Command3->click();
  }
  EXPECT_EQ(w.station.Labels.L_SDVIG_Vetra.Caption, QStringLiteral("WS RWY27"));
  EXPECT_EQ(w.station.Labels.L_SDVIG_Vetra.Back, zv::ColourFromBgr(0x80FFFF));
  // The group goes in front of the existing additional information, joined by one space.
  EXPECT_EQ(w.station.ReportArea.MessaSvodka, QStringLiteral("WS RWY27 MOD TURB"));
  // One call only, with kind 0, prompt false and the wind-shear motive.
  EXPECT_EQ(w.proposed, QStringList{Q("0 0 Ввод сдвига ветра")});
  EXPECT_TRUE(w.c.cmSendMETREP->isEnabled());
  EXPECT_FALSE(w.c.txtMetRep->isReadOnly());
  EXPECT_EQ(UnwrittenJournal(w.station), QStringList{Q("Оператор ввел код сдвига ветра равный WS RWY27")});
  // The runway end switched: the runway state follows, the wind shear keeps its end.
  w.station.Labels.L_HNDL(4).Caption = QStringLiteral("R27/CLRD//");
  // Taking end 1 rewrites the runway-state caption from R27 to R09, while the wind-shear caption
  // stays on 27.
  TakeRunwayEnd(w.station, 1);
  EXPECT_EQ(w.station.Labels.L_SDVIG_Vetra.Caption, QStringLiteral("WS RWY27"));
  EXPECT_EQ(w.station.Labels.L_HNDL(4).Caption, QStringLiteral("R09/CLRD//"));
  // Withdrawn: the group leaves the additional information.
  {
    FrmSdvV dialog(w.station, &w.form);
    // Reopened, the dialog shows the kept group as its left box checked.
    EXPECT_TRUE(dialog.chk_LKurs->isChecked());
    dialog.chk_LKurs->click();
    dialog.Command3->click();
  }
  EXPECT_EQ(w.station.Labels.L_SDVIG_Vetra.Caption, QString());
  // Withdrawing strips the group and its space, giving back MOD TURB, and proposes again with its
  // own motive.
  EXPECT_EQ(w.station.ReportArea.MessaSvodka, QStringLiteral("MOD TURB"));
  EXPECT_EQ(w.proposed.last(), Q("0 0 Обнуление сдвига ветра"));
}

TEST(AdditionalInfoKeypad, KeysEditTheTextAndTheAcceptTakesItUntrimmed) {
  GroupsWindow w;
  w.station.ReportArea.MessaSvodka = QStringLiteral("SEV TURB   ");
  frmDopInfoMetRep keypad(w.station, &w.form);
  keypad.show();
  // Trailing spaces are dropped on opening, and the cursor stands at the end: the 8 characters of
  // SEV TURB.
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("SEV TURB"));
  EXPECT_EQ(keypad.Text1->cursorPosition(), 8);
  keypad.Probel->click();
  keypad.Button(11)->click();  // "MOD TURB"
  keypad.Probel->click();
  EXPECT_EQ(keypad.Text1->text(), QStringLiteral("SEV TURB MOD TURB "));
  // Back removes the final space and Probel puts it back, so Command1 must store the text with its
  // trailing space.
  keypad.Back->click();
  keypad.Probel->click();
  keypad.Command1->click();
  EXPECT_EQ(w.station.ReportArea.MessaSvodka, QStringLiteral("SEV TURB MOD TURB "));
  w.form.Paint(w.station.Screen);
  EXPECT_EQ(w.c.MessaSvodka->text(), QStringLiteral("SEV TURB MOD TURB "));
  // 65 keys; 54 to 60 do not exist.
  int keys = 0;
  // Button is a control array with empty indices; counting its non-null entries gives the keys
  // that exist.
  for (QPushButton* key : keypad.Button) keys += key != nullptr ? 1 : 0;
  EXPECT_EQ(keys, 65);
  EXPECT_EQ(keypad.Button(53)->toolTip(), Q("Сообщил в...(время)"));
}

TEST(AdditionalInfoKeypad, OverFiveHundredCharactersStaysOpenWithANotice) {
  GroupsWindow w;
  frmDopInfoMetRep keypad(w.station, &w.form);
  keypad.show();
  // With the box's own length limit lifted, all 501 characters reach Command1, whose check refuses
  // them and keeps the keypad open.
  keypad.Text1->setMaxLength(32767);
  keypad.Text1->setText(QString(501, u'A'));
  keypad.Command1->click();
  EXPECT_TRUE(keypad.isVisible());
  EXPECT_TRUE(w.station.ReportArea.MessaSvodka.isEmpty());
  ASSERT_EQ(w.Notices().size(), 1);
  EXPECT_TRUE(w.Notices()[0].startsWith(Q("Доп. информация для MET REPORT / SPECIAL не принята: в тексте 501 знаков")));
}

TEST(MessaHandOver, OpenTypeHandOverAndTheOverlongRefusal) {
  GroupsWindow w;
  const testing_support::MainWindowControls& f = w.c;
  EXPECT_TRUE(f.Messa->isReadOnly());
  // The click is ignored while Messa is read-only: nothing is sent and nothing is journaled.
  f.Command4->click();  // locked: nothing
  EXPECT_TRUE(UnwrittenJournal(w.station).isEmpty());
  // Opening Messa as a double click does makes it editable and marks box 2 as the one being
  // edited.
  w.form.Reports().Column().Messa_DblClick();
  EXPECT_FALSE(f.Messa->isReadOnly());
  EXPECT_EQ(w.station.ReportArea.EditedBox, 2);
  f.Messa->setText(QString(401, u'A'));
  // The red background appears at 401 characters, before the 501 that Command4 refuses.
  EXPECT_EQ(w.Back(f.Messa), QColor(255, 0, 0));
  f.Messa->setText(QString(501, u'A'));
  f.Command4->click();
  EXPECT_FALSE(f.Messa->isReadOnly());  // stays open to be shortened
  EXPECT_TRUE(w.station.Link.Texts.LinkAdditionalInfo.isEmpty());
  ASSERT_EQ(w.Notices().size(), 1);
  EXPECT_TRUE(w.Notices()[0].startsWith(Q("Дополнительная информация не передана: в тексте 501 знаков")));
  // Back within length, the box returns to palette colour 14; the spaces round the text are
  // dropped when it is sent.
  f.Messa->setText(QStringLiteral("  MOD TURB IN APCH  "));
  EXPECT_EQ(w.Back(f.Messa), zv::PaletteColour(14));
  f.Command4->click();
  EXPECT_TRUE(f.Messa->isReadOnly());
  EXPECT_EQ(w.Back(f.Messa), zv::PaletteColour(7));
  // A successful send closes the box, repaints it in palette colour 7 and clears EditedBox.
  EXPECT_EQ(w.station.ReportArea.EditedBox, 0);
  EXPECT_EQ(w.station.Link.Texts.LinkAdditionalInfo, QStringLiteral("MOD TURB IN APCH"));
  // Both texts take their time from NowTime, set in GroupsWindow from the fixture clock.
  EXPECT_EQ(f.Label_Soob_Nabl->text(), Q("Дополнительная  информация в 09:00"));
  EXPECT_EQ(w.station.Services.StatusText(), Q("Дополнительная  информация наблюдателя передана в 09:00"));
  EXPECT_EQ(UnwrittenJournal(w.station), QStringList{Q("Наблюдателем передана доп. инф.: MOD TURB IN APCH")});
}

TEST(MessaHandOver, AClickPaintsTheOpenReportBoxLightCyan) {
  GroupsWindow w;
  const QColor cyan = zv::ColourFromBgr(0xFFFF80);
  // METAR is locked and painted so that its box is read-only, while MET REPORT stays open.
  w.station.Screen.Boxes.Metar.Locked = true;
  w.form.Paint(w.station.Screen);
  ASSERT_TRUE(w.c.txtMetar->isReadOnly());
  const QColor before = w.Back(w.c.txtMetar);
  // A click on a read-only box changes nothing; the open MET REPORT box turns light cyan.
  w.form.Reports().Column().ReportBox_Click(false);
  EXPECT_EQ(w.Back(w.c.txtMetar), before);
  ASSERT_FALSE(w.c.txtMetRep->isReadOnly());
  w.form.Reports().Column().ReportBox_Click(true);
  EXPECT_EQ(w.Back(w.c.txtMetRep), cyan);
}

TEST(RadarButtonWindow, ATelegramDroppedIsAnnouncedBlinksAndGoesToTheRemarks) {
  GroupsWindow w;
  // Two files are written in CP866 between 0x02 and 0x03 bytes: 1.txt has no closing =, and 2.txt
  // has one.
  const QString folder = w.fixture.Path(QStringLiteral("MRL"));
  ASSERT_TRUE(QDir().mkpath(folder));
  w.station.Settings.RadarFolder = folder;  // a folder of this system, without its separator
  QFile bad(folder + QStringLiteral("/1.txt"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("\x02" + zv::ToCp866(Q("НАБЛЮДАТЕЛЮ БЕЗ КОНЦА")) + "\x03");
  bad.close();
  QFile good(folder + QStringLiteral("/2.txt"));
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  good.write("\x02" + zv::ToCp866(Q("НАБЛЮДАТЕЛЮ ГРОЗА КМ 30=")) + "\x03");
  good.close();
  const QColor face = w.c.cbMRLTel->palette().color(QPalette::Button);
  // One pass takes 2.txt and deletes it, plays the sound, journals once and turns the button red;
  // 1.txt, lacking its =, stays in the folder.
  w.form.TimerMRLTel_Timer();
  EXPECT_EQ(w.fixture.player.Names(), QStringList{QStringLiteral("MrlTelFound.wav")});
  EXPECT_EQ(UnwrittenJournal(w.station), QStringList{Q("Принята информация с МРЛ")});
  EXPECT_EQ(w.c.cbMRLTel->palette().color(QPalette::Button), QColor(255, 0, 0));
  EXPECT_FALSE(QFile::exists(good.fileName()));
  EXPECT_TRUE(QFile::exists(bad.fileName()));
  // The next call turns the red off, which is the blink.
  w.form.TimerMRLTel_Timer();
  EXPECT_NE(w.c.cbMRLTel->palette().color(QPalette::Button), QColor(255, 0, 0));
  w.station.ReportArea.txtRMK = QStringLiteral("RMK QBB200");
  // The click appends the part after НАБЛЮДАТЕЛЮ, without its =, to the remarks with one space,
  // clears RadarPending and restores the face colour.
  w.c.cbMRLTel->click();
  EXPECT_EQ(w.station.ReportArea.txtRMK, Q("RMK QBB200 ГРОЗА КМ 30"));
  EXPECT_FALSE(w.station.Reports.Radar.RadarPending);
  EXPECT_EQ(w.c.cbMRLTel->palette().color(QPalette::Button), face);
  EXPECT_FALSE(w.c.Messa->isReadOnly());  // opened as by a double click
  // With nothing pending, a further tick leaves the face as it is.
  w.form.TimerMRLTel_Timer();
  EXPECT_EQ(w.c.cbMRLTel->palette().color(QPalette::Button), face);  // no blink once taken
}

}  // namespace
