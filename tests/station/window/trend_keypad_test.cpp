// The observer's TREND keypad frmTrend and the enlarged MET REPORT window
// frmZoomMetRep, offscreen: the keys, the accept and decline flows with a
// recording question, nothing reaching the TREND boxes before the accept,
// the refusal while the forecaster's link is up, the write-back of the
// enlarged window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <set>

#include "common/window/frm_da_net.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "station/reports/trend_tables.h"
#include "station/window/form1.h"
#include "station/window/frm_trend.h"
#include "station/window/frm_trend_keys.h"
#include "station/window/frm_zoom_met_rep.h"
#include "tests/station/window/form1_window.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;

// The main window on a station whose forecaster is silent, at 09:00 of the
// cycle, with its journal, the converter's tables and a TREND already shown.
struct TrendWindow : window_testing::Window {
  TrendWindow() {
    station.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
    station.Times.NowTime = fixture.clock.Now();
    MakeDayDir(station.Folders, station.Settings.ArchiveRoot, fixture.clock.Now());
    station.Journal.SetJournalPath(JournalPathFor(station.Settings.ArchiveRoot, fixture.clock.Now().date()));
    station.Reports.TrendTables = InitTrendTokenTables();
    station.Reports.ForecasterLinkUp = false;
    station.ReportArea.TextTrend = Q("NOSIG");
    station.ReportArea.TextTrendMetrep = Q("TREND NOSIG");
    // The report area's notices (the status line's are its own).
    station.Changes.Listen([this](ValueGroup g) {
      if (g != ValueGroup::StatusLine) changes.push_back(g);
    });
  }
  QStringList Journal() const {
    return ReadJournal(station.Folders.FsPath(station.Journal.JournalPath()));
  }
  // The keypad shown (not modally: the test presses its buttons) with the
  // question's answer given by `answer` and recorded.
  std::unique_ptr<frmTrend> OpenKeypad(bool answer) {
    auto keypad = std::make_unique<frmTrend>(station, &form);
    keypad->ModalWindowHook = [this, answer](QDialog& window) {
      auto& question = dynamic_cast<zv::FrmDaNet&>(window);
      asked.push_back(question.windowTitle() + Q("|") + question.Label1->text());
      (answer ? question.btnOK : question.btnCancel)->click();
    };
    keypad->show();
    return keypad;
  }
  void Type(frmTrend& keypad, const QString& text) {
    keypad.Text1->setText(text);
    keypad.Text1->setCursorPosition(static_cast<int>(text.size()));
  }
  std::vector<ValueGroup> changes;
  QStringList asked;
};

QPushButton* KeyOf(frmTrend& keypad, const char* caption) {
  for (QPushButton* key : keypad.Text) {
    if (key != nullptr && key->text() == Q(caption)) return key;
  }
  for (QPushButton* key : keypad.Button) {
    if (key != nullptr && key->text() == Q(caption)) return key;
  }
  return nullptr;
}

TEST(TrendKeypad, KeysAsDesigned) {
  TrendWindow w;
  frmTrend keypad(w.station, &w.form);
  EXPECT_EQ(keypad.windowTitle(), Q("Trend"));
  EXPECT_EQ(keypad.Command1->text(), Q("Ввести тренд"));
  EXPECT_TRUE(keypad.Command1->isDefault());
  EXPECT_EQ(keypad.Probel->text(), Q("Пробел"));
  EXPECT_EQ(keypad.Probel->toolTip(), Q("Пробел"));
  EXPECT_EQ(keypad.Back->text(), Q("Backspase"));
  int count = 0;
  const std::set<QString> untipped{Q("+"), Q("0"), Q("1"), Q("2"), Q("3"), Q("4"), Q("5"), Q("6"), Q("7"),
                                   Q("8"), Q("9"), Q("00"), Q("-"), Q("/"), Q("KT"), Q("FT"), Q("G"), Q("P"),
                                   Q("560001")};
  for (const zv::KeypadKey& k : TrendKeypadKeys()) {
    QPushButton* key = k.In == zv::KeypadKey::Text ? keypad.Text(k.Index) : keypad.Button(k.Index);
    ASSERT_NE(key, nullptr) << k.Index;
    ++count;
    EXPECT_EQ(key->toolTip().isEmpty(), untipped.contains(key->text())) << key->text().toStdString();
  }
  EXPECT_EQ(count, 112);
  // Indices outside the design do not exist.
  for (int missing : {60, 70, 71}) EXPECT_EQ(keypad.Text(missing), nullptr);
  for (int missing : {5, 6, 14, 40, 52}) EXPECT_EQ(keypad.Button(missing), nullptr);
  // Tooltips and captions of the design.
  EXPECT_EQ(keypad.Text(0)->text(), Q("NOSIG"));
  EXPECT_EQ(keypad.Text(0)->toolTip(), Q("Без существенных изменений"));
  EXPECT_EQ(keypad.Text(3)->toolTip(), Q("С...(время, когда начнется прогноз.явление)"));
  EXPECT_EQ(keypad.Text(40)->toolTip(), Q("Вертикальная видимость"));
  EXPECT_EQ(keypad.Text(76)->text(), Q("TOX CHEM"));
  EXPECT_EQ(keypad.Button(4)->toolTip(), Q("разделитель для "));
  EXPECT_EQ(keypad.Button(34)->text(), Q("AND"));
  EXPECT_EQ(keypad.Button(34)->toolTip(), Q("\"И\""));
  EXPECT_EQ(keypad.Button(53)->text(), Q("GS"));
}

TEST(TrendKeypad, KeysBuildTheTrendAndAGoodOneIsTakenWithoutAQuestion) {
  TrendWindow w;
  auto keypad = w.OpenKeypad(true);
  EXPECT_EQ(keypad->Text1->text(), Q("NOSIG"));  // the METAR TREND box's text
  keypad->Text1->selectAll();
  for (const char* k : {"BECMG", "Пробел", "2", "5", "0", "P", "4", "9", "MPS"}) {
    QPushButton* key = std::string(k) == "Пробел" ? keypad->Probel : KeyOf(*keypad, k);
    ASSERT_NE(key, nullptr) << k;
    key->click();
  }
  EXPECT_EQ(keypad->Text1->text(), Q("BECMG 250P49MPS"));
  EXPECT_EQ(keypad->Text1->cursorPosition(), 15);
  w.changes.clear();
  keypad->Command1->click();
  EXPECT_TRUE(w.asked.isEmpty());
  EXPECT_FALSE(keypad->isVisible());
  EXPECT_EQ(w.station.ReportArea.TextTrend, Q("BECMG 250P49MPS"));
  EXPECT_EQ(w.station.ReportArea.TextTrendMetrep, Q("TREND BECMG 250/ABV 49MPS"));
  EXPECT_EQ(w.station.ReportArea.LabelTREND, Q("TREND  уточнен в 09:00"));
  EXPECT_EQ(w.station.Services.StatusColour(), 10);
  EXPECT_EQ(w.station.Services.StatusText(), Q("Текущий TREND  уточнен в 09:00"));
  EXPECT_EQ(w.fixture.beeper.beeps, 0);
  ASSERT_FALSE(w.Journal().isEmpty());
  EXPECT_TRUE(w.Journal().last().endsWith(Q("Наблюдателем введен TREND  - BECMG 250P49MPS="))) << w.Journal().last().toStdString();
  EXPECT_EQ(w.changes, std::vector<ValueGroup>{ValueGroup::ReportArea});
}

TEST(TrendKeypad, AFaultyTrendIsAskedAboutAndADeclineChangesNothing) {
  TrendWindow w;
  auto keypad = w.OpenKeypad(false);
  w.Type(*keypad, Q("becmg abcdefg "));
  keypad->Command1->click();
  EXPECT_EQ(w.asked, QStringList{Q("Ошибка!!!|Неизвестная группа: \"ABCDEFG\" . Принять TREND?")});
  // The keypad stays open with the observer's text; neither box, caption,
  // status line nor journal took anything.
  EXPECT_TRUE(keypad->isVisible());
  EXPECT_EQ(keypad->Text1->text(), Q("becmg abcdefg "));
  EXPECT_EQ(w.station.ReportArea.TextTrend, Q("NOSIG"));
  EXPECT_EQ(w.station.ReportArea.TextTrendMetrep, Q("TREND NOSIG"));
  EXPECT_TRUE(w.station.ReportArea.LabelTREND.isEmpty());
  EXPECT_TRUE(w.station.Services.StatusText().isEmpty());
  EXPECT_TRUE(w.Journal().isEmpty());
  EXPECT_TRUE(w.changes.empty());
}

TEST(TrendKeypad, AFaultyTrendAcceptedGoesInAsTyped) {
  TrendWindow w;
  auto keypad = w.OpenKeypad(true);
  w.Type(*keypad, Q(" tempo 25010G15KT "));
  keypad->Command1->click();
  EXPECT_EQ(w.asked, QStringList{Q("Ошибка!!!|Ошибка в группе \"Ветер\" -\"25010G15KT\". Принять TREND?")});
  EXPECT_FALSE(keypad->isVisible());
  EXPECT_EQ(w.station.ReportArea.TextTrend, Q("TEMPO 25010G15KT"));
  EXPECT_EQ(w.station.ReportArea.TextTrendMetrep, Q("TREND TEMPO 25010G15KT"));
  EXPECT_EQ(w.station.ReportArea.LabelTREND, Q("TREND  уточнен в 09:00"));
}

TEST(TrendKeypad, AnEmptyTrendEmptiesBothBoxes) {
  TrendWindow w;
  auto keypad = w.OpenKeypad(true);
  w.Type(*keypad, Q("  "));
  keypad->Command1->click();
  EXPECT_TRUE(w.asked.isEmpty());
  EXPECT_TRUE(w.station.ReportArea.TextTrend.isEmpty());
  EXPECT_TRUE(w.station.ReportArea.TextTrendMetrep.isEmpty());
  ASSERT_FALSE(w.Journal().isEmpty());
  EXPECT_TRUE(w.Journal().last().endsWith(Q("Наблюдателем введен TREND  - ="))) << w.Journal().last().toStdString();
}

// Backspaces and a declined TREND reach neither box; closing the keypad
// (close box, Esc) changes nothing.
TEST(TrendKeypad, NothingReachesTheBoxesBeforeTheAccept) {
  for (const bool byEscape : {false, true}) {
    TrendWindow w;
    auto keypad = w.OpenKeypad(false);
    w.Type(*keypad, Q("tempo +fg"));
    keypad->Command1->click();  // declined
    keypad->Back->click();
    keypad->Back->click();
    keypad->Text1->setCursorPosition(0);
    keypad->Back->click();  // at the start: nothing deleted
    EXPECT_EQ(keypad->Text1->text(), Q("tempo +"));
    EXPECT_EQ(w.station.ReportArea.TextTrend, Q("NOSIG"));
    if (byEscape) {
      QTest::keyClick(keypad.get(), Qt::Key_Escape);
    } else {
      keypad->close();
    }
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(w.station.ReportArea.TextTrend, Q("NOSIG"));
    EXPECT_EQ(w.station.ReportArea.TextTrendMetrep, Q("TREND NOSIG"));
    EXPECT_TRUE(w.Journal().isEmpty());
    EXPECT_TRUE(w.changes.empty());
  }
}

// A TREND longer than the line's TREND limit, for the METAR or in its MET
// REPORT wording, is refused with a notice naming the limit and the length:
// the keypad stays open with the text, the boxes unchanged. Mended: any
// length was taken, and the frame then cut the reports it went into.
TEST(TrendKeypad, ATrendPastTheLineLimitIsRefused) {
  TrendWindow w;
  auto keypad = w.OpenKeypad(true);
  QString trend = Q("TEMPO 0800 BR");
  while (trend.size() + 14 <= 250) trend += Q(" TEMPO 0800 BR");
  ASSERT_LE(trend.size(), 250);
  w.Type(*keypad, trend);
  keypad->Command1->click();
  ASSERT_EQ(w.fixture.dialogs.Texts().size(), 1);
  EXPECT_TRUE(w.fixture.dialogs.Texts()[0].startsWith(Q("Текст TREND для MET REPORT длиннее 250 знаков (")))
      << w.fixture.dialogs.Texts()[0].toStdString();
  EXPECT_TRUE(w.fixture.dialogs.Texts()[0].endsWith(Q("Текст не принят")));
  EXPECT_TRUE(keypad->isVisible());
  EXPECT_EQ(keypad->Text1->text(), trend);
  EXPECT_EQ(w.station.ReportArea.TextTrend, Q("NOSIG"));
  EXPECT_TRUE(w.changes.empty());
  EXPECT_TRUE(w.asked.isEmpty());
  // Within the limit in both wordings: taken.
  w.Type(*keypad, Q("TEMPO 0800 BR TEMPO 0800 BR"));
  keypad->Command1->click();
  EXPECT_FALSE(keypad->isVisible());
  EXPECT_EQ(w.station.ReportArea.TextTrend, Q("TEMPO 0800 BR TEMPO 0800 BR"));
}

TEST(TrendKeypad, EnterAccepts) {
  TrendWindow w;
  auto keypad = w.OpenKeypad(true);
  w.Type(*keypad, Q("BECMG 3000"));
  QTest::keyClick(keypad->Text1, Qt::Key_Return);
  EXPECT_FALSE(keypad->isVisible());
  EXPECT_EQ(w.station.ReportArea.TextTrendMetrep, Q("TREND BECMG VIS 3000M"));
}

TEST(TrendKeypad, RefusedWhileTheForecastersLinkIsUp) {
  TrendWindow w;
  w.station.Reports.ForecasterLinkUp = true;
  bool opened = false;
  w.form.Host().ModalWindowHook = [&opened](QDialog&) { opened = true; };
  const MainWindowReportArea before = w.station.ReportArea;
  frmTrend::cbTrendMetar_Click(w.station, w.form.Host());
  EXPECT_FALSE(opened);
  EXPECT_EQ(w.fixture.dialogs.Texts(),
            QStringList{Q("При наличии связи с ОСТРЕЛ Синоптика ручной ввода TREND-а невозможен!!!")});
  EXPECT_EQ(w.station.ReportArea, before);
  EXPECT_TRUE(w.changes.empty());

  // Lost link: the keypad opens over the main window, with the question
  // handed to the same hook.
  w.station.Reports.ForecasterLinkUp = false;
  w.form.Host().ModalWindowHook = [&opened](QDialog& window) {
    opened = true;
    auto& keypad = dynamic_cast<frmTrend&>(window);
    EXPECT_TRUE(static_cast<bool>(keypad.ModalWindowHook));
    keypad.Text1->setText(Q("NOSIG"));
    keypad.Command1->click();
  };
  frmTrend::cbTrendMetar_Click(w.station, w.form.Host());
  EXPECT_TRUE(opened);
  EXPECT_EQ(w.station.ReportArea.LabelTREND, Q("TREND  уточнен в 09:00"));
}

// The main window: its buttons open the two windows, it paints what the
// keypad took, and a click on the TREND box shown swaps the two boxes.
TEST(TrendBoxes, ButtonsPaintingAndTheSwap) {
  TrendWindow w;
  w.form.show();
  EXPECT_TRUE(w.c.cbTrendMetar->text().isEmpty());
  EXPECT_TRUE(w.c.cmdZoomMR->text().isEmpty());
  EXPECT_TRUE(w.c.cbTrendMetar->isVisible());
  EXPECT_TRUE(w.c.cmdZoomMR->isVisible());
  EXPECT_FALSE(w.c.cbTrendMetar->icon().isNull());
  EXPECT_GT(w.c.cbTrendMetar->width(), 10);
  QDialog* opened = nullptr;
  w.form.Host().ModalWindowHook = [&opened](QDialog& window) {
    opened = &window;
    auto& keypad = dynamic_cast<frmTrend&>(window);
    keypad.Text1->setText(Q("TEMPO 0800 +TSRA"));
    keypad.Command1->click();
  };
  w.c.cbTrendMetar->click();
  ASSERT_NE(opened, nullptr);
  w.form.Paint(w.station.Screen);
  EXPECT_EQ(w.c.TextTrend->toPlainText(), Q("TEMPO 0800 +TSRA"));
  EXPECT_EQ(w.c.TextTrendMetrep->toPlainText(), Q("TREND TEMPO VIS 0800M HVY TSRA"));
  EXPECT_EQ(w.c.LabelTREND->text(), Q("TREND  уточнен в 09:00"));

  EXPECT_TRUE(w.c.TextTrend->isVisible());
  EXPECT_FALSE(w.c.TextTrendMetrep->isVisible());
  QTest::mouseClick(w.c.TextTrend->viewport(), Qt::LeftButton);
  EXPECT_FALSE(w.c.TextTrend->isVisible());
  EXPECT_TRUE(w.c.TextTrendMetrep->isVisible());
  QTest::mouseClick(w.c.TextTrendMetrep->viewport(), Qt::LeftButton);
  EXPECT_TRUE(w.c.TextTrend->isVisible());
  EXPECT_FALSE(w.c.TextTrendMetrep->isVisible());
  // The swap changes no text.
  EXPECT_EQ(w.station.ReportArea.TextTrend, Q("TEMPO 0800 +TSRA"));

  w.station.ReportArea.txtMetRep = Q("MET REPORT UUEE");
  w.c.cmdZoomMR->click();
  auto* zoom = w.form.findChild<frmZoomMetRep*>();
  ASSERT_NE(zoom, nullptr);
  EXPECT_TRUE(zoom->isVisible());
  EXPECT_EQ(zoom->txtZoomMR->toPlainText(), Q("MET REPORT UUEE"));
}

TEST(ZoomMetReport, ShowsTheMetReportAndWritesItBackOnClose) {
  for (const bool byEscape : {false, true}) {
    TrendWindow w;
    w.station.ReportArea.txtMetRep = Q("MET REPORT UUEE 100900Z");
    frmZoomMetRep* zoom = frmZoomMetRep::cmdZoomMR_Click(w.station, w.form.Host());
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isVisible());
    EXPECT_FALSE(zoom->isModal());
    EXPECT_EQ(zoom->windowTitle(), Q("METREP/SPECIAL"));
    EXPECT_TRUE(zoom->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(zoom->txtZoomMR->toPlainText(), Q("MET REPORT UUEE 100900Z"));
    // The button again: the same window, its text taken again.
    w.station.ReportArea.txtMetRep = Q("MET REPORT UUEE 100930Z");
    EXPECT_EQ(frmZoomMetRep::cmdZoomMR_Click(w.station, w.form.Host()), zoom);
    EXPECT_EQ(zoom->txtZoomMR->toPlainText(), Q("MET REPORT UUEE 100930Z"));
    zoom->txtZoomMR->setPlainText(Q("MET REPORT UUEE 100930Z 25005MPS"));
    EXPECT_EQ(w.station.ReportArea.txtMetRep, Q("MET REPORT UUEE 100930Z"));  // not before the close
    if (byEscape) {
      QTest::keyClick(zoom, Qt::Key_Escape);
    } else {
      zoom->close();
    }
    EXPECT_EQ(w.station.ReportArea.txtMetRep, Q("MET REPORT UUEE 100930Z 25005MPS"));
    EXPECT_EQ(w.changes, std::vector<ValueGroup>{ValueGroup::ReportArea});
  }
}

// Only a text edited in the window goes back, and never over a box that
// changed since the window was filled (a new report, an edit in the main
// window, a send that locked it): then a notice says the edit was not taken.
TEST(ZoomMetReport, WritesBackOnlyAnEditOverTheBoxItWasFilledFrom) {
  const QString opened = Q("MET REPORT UUEE 100900Z");
  const QString edited = Q("MET REPORT UUEE 100900Z 25005MPS");
  const QString composed = Q("MET REPORT UUEE 100930Z");
  struct Case {
    const char* name;
    bool edit;
    std::function<void(TrendWindow&)> meanwhile;
    QString box;  // the MET REPORT box after the close
    bool notice;
  };
  const std::vector<Case> cases = {
      {"looked at, a report composed meanwhile", false,
       [&](TrendWindow& w) { w.station.ReportArea.txtMetRep = composed; }, composed, false},
      {"edited over the box as it was", true, [](TrendWindow&) {}, edited, false},
      {"edited, a report composed meanwhile", true,
       [&](TrendWindow& w) { w.station.ReportArea.txtMetRep = composed; }, composed, true},
      {"edited, the box sent and locked meanwhile", true, [](TrendWindow& w) { w.station.Screen.Boxes.MetReport.Locked = true; },
       opened, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrendWindow w;
    w.station.ReportArea.txtMetRep = opened;
    w.station.Screen.Boxes.MetReport.Locked = false;
    frmZoomMetRep* zoom = frmZoomMetRep::cmdZoomMR_Click(w.station, w.form.Host());
    if (c.edit) zoom->txtZoomMR->setPlainText(edited);
    c.meanwhile(w);
    zoom->close();
    EXPECT_EQ(w.station.ReportArea.txtMetRep, c.box);
    EXPECT_EQ(w.fixture.dialogs.Texts(), c.notice ? QStringList{QString::fromUtf16(kZoomEditNotTaken)} : QStringList{});
    EXPECT_EQ(w.changes.empty(), c.box != edited);
  }
}

}  // namespace
