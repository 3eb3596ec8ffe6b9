// The tab "Тренд" of Prenta's main window offscreen: the launchers and
// their hints, the TREND keypad filling both boxes, the double click with
// and without the link, typing into the opened box, the zoom windows (their
// captions, single instance, write-back only of a text edited there, the
// MET REPORT copy).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "common/window/frm_da_net.h"
#include "common/window/frm_rmk.h"
#include "forecaster/editors/window/form_taf.h"
#include "forecaster/editors/window/form_trend.h"
#include "forecaster/editors/window/frm_trend.h"
#include "forecaster/editors/window/template_block.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/window/form1.h"
#include "forecaster/window/zoom_windows.h"
#include "support/forecaster_fixture.h"
#include "support/utf8.h"

namespace {

using testing_support::ForecasterBody;
using testing_support::ForecasterFixture;
using testing_support::ForecasterFrame;
using testing_support::Q;

class TrendTab : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.Start().Running);
    form.SetDialogs(&f.notices);
    form.Paint(f.workstation->Display);
  }
  void LinkUp() {
    prenta::OnReceive(*f.workstation, ForecasterFrame(ForecasterBody()));
    form.Paint(f.workstation->Display);
  }
  // The TREND keypad opened from cbTrend, `typed` accepted in it.
  void KeypadAccepts(const QString& typed) {
    form.ModalWindowHook = [typed](QDialog& window) {
      auto& keypad = dynamic_cast<prenta::frmTrend&>(window);
      keypad.Text1->setText(typed);
      keypad.Command1->click();
    };
    form.cbTrend->click();
    form.ModalWindowHook = nullptr;
  }
  void DoubleClickMetrep() {
    QTest::mouseDClick(form.TextTrendMetrep->viewport(), Qt::LeftButton);
  }
  const prenta::TrendBoxes& Boxes() const { return f.workstation->Display.Trend; }
  QColor BackOf(QPlainTextEdit* box) const { return box->palette().color(QPalette::Base); }

  ForecasterFixture f;
  prenta::Form1 form{*f.workstation};
};

TEST_F(TrendTab, LaunchersWithTheirHints) {
  EXPECT_EQ(form.cbTrend->toolTip(), Q("Сформировать сообщение по текущим данным"));
  EXPECT_EQ(form.cmdRMK->text(), Q("RMK"));
  EXPECT_TRUE(form.cmdRMK->font().bold());
  EXPECT_EQ(form.cmdRMK->toolTip(), Q("Сформировать RMK"));
  EXPECT_NE(form.cmdZoomTrend, nullptr);
  EXPECT_NE(form.cmdZoomMetrep, nullptr);
  EXPECT_TRUE(form.TextTrendMetrep->isReadOnly());
  EXPECT_EQ(form.TextTrend->font().family(), Q("Arial"));
  EXPECT_TRUE(form.TextTrendMetrep->font().bold());
}

TEST_F(TrendTab, KeypadFillsBothBoxesKeepingTheRmkPart) {
  f.workstation->Display.Trend.TextTrendMetrep = Q("TREND TEMPO RMK WS WRNG");
  KeypadAccepts(Q("nosig"));
  EXPECT_EQ(Boxes().TextTrend, Q("NOSIG"));
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND NOSIG RMK WS WRNG"));
  EXPECT_EQ(form.TextTrend->toPlainText(), Q("NOSIG"));
  EXPECT_EQ(form.TextTrendMetrep->toPlainText(), Q("TREND NOSIG RMK WS WRNG"));
}

// The keypad's refusal of ";" shows the notice and leaves both boxes.
// A TREND sent, then a new one from the keypad: the boxes lose the sent
// look (grey, "уточнен и отослан") until the next "Передать TREND".
TEST_F(TrendTab, KeypadAfterASendClearsTheSentLook) {
  LinkUp();
  KeypadAccepts(Q("NOSIG"));
  form.CommPeredTREND->click();
  EXPECT_TRUE(form.LabelTimeTrend->text().contains(Q("уточнен и отослан")));
  EXPECT_EQ(BackOf(form.TextTrend), QColor(192, 192, 192));
  KeypadAccepts(Q("TEMPO"));
  EXPECT_EQ(form.LabelTimeTrend->text(), Q("Текст TREND  для  METAR"));
  EXPECT_EQ(form.LabelTimeTrendMetrep->text(), Q("Текст TREND  для  MET REPORT"));
  EXPECT_EQ(BackOf(form.TextTrend), QColor(255, 255, 255));
  EXPECT_EQ(BackOf(form.TextTrendMetrep), QColor(255, 255, 255));
  form.CommPeredTREND->click();
  EXPECT_TRUE(form.LabelTimeTrendMetrep->text().contains(Q("уточнен и отослан")));
}

TEST_F(TrendTab, KeypadRefusalLeavesBothBoxes) {
  KeypadAccepts(Q("NOSIG"));
  form.ModalWindowHook = [](QDialog& window) {
    auto& keypad = dynamic_cast<prenta::frmTrend&>(window);
    keypad.Text1->setText(Q("TEMPO;"));
    keypad.Command1->click();
    EXPECT_FALSE(keypad.Result);
  };
  form.cbTrend->click();
  EXPECT_EQ(f.notices.texts.size(), 1);
  EXPECT_EQ(Boxes().TextTrend, Q("NOSIG"));
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND NOSIG"));
}

// The RMK keypad opens on the RMK part of the TREND for MET REPORT, with the
// forecaster's keys; the converter knows no RMK word, so the question comes
// first: "Принять" splices the text in capitals, "Отмена" stores nothing and
// leaves the keypad open.
TEST_F(TrendTab, RmkKeypadAsksThenReplacesTheRmkPart) {
  f.workstation->Display.Trend.TextTrendMetrep = Q("TREND TEMPO RMK OLD");
  form.Paint(f.workstation->Display);
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    bool asked = false;
    bool stillOpen = false;
    form.ModalWindowHook = [&](QDialog& window) {
      if (auto* question = dynamic_cast<zv::FrmDaNet*>(&window)) {
        asked = true;
        (confirm ? question->btnOK : question->btnCancel)->click();
        return;
      }
      auto& keypad = dynamic_cast<zv::frmRMK&>(window);
      EXPECT_EQ(keypad.windowTitle(), Q("Trend"));
      EXPECT_EQ(keypad.Text1->text(), Q("RMK OLD"));
      EXPECT_EQ(keypad.Text.at(78)->text(), Q("#"));
      EXPECT_EQ(keypad.Button.at(30)->text(), Q("END"));
      EXPECT_EQ(keypad.Button.at(36)->text(), Q("AND"));
      EXPECT_EQ(keypad.Text.at(3), nullptr);  // no FM
      keypad.Text1->setText(Q("rmk ws wrng"));
      keypad.Command1->click();
      stillOpen = keypad.result() != QDialog::Accepted;
    };
    form.cmdRMK->click();
    form.ModalWindowHook = nullptr;
    EXPECT_TRUE(asked);
    EXPECT_EQ(stillOpen, !confirm);
    EXPECT_EQ(Boxes().TextTrendMetrep, confirm ? Q("TREND TEMPO RMK WS WRNG") : Q("TREND TEMPO RMK OLD"));
    EXPECT_EQ(form.TextTrendMetrep->toPlainText(), Boxes().TextTrendMetrep);
  }
}

TEST_F(TrendTab, DoubleClickOpensTheBoxOnlyWhileTheLinkIsUp) {
  const QColor before = BackOf(form.TextTrendMetrep);
  DoubleClickMetrep();
  EXPECT_TRUE(form.TextTrendMetrep->isReadOnly());
  EXPECT_EQ(BackOf(form.TextTrendMetrep), before);
  DoubleClickMetrep();
  LinkUp();
  DoubleClickMetrep();
  EXPECT_FALSE(form.TextTrendMetrep->isReadOnly());
  EXPECT_EQ(BackOf(form.TextTrendMetrep), QColor(255, 255, 0));
  EXPECT_TRUE(form.TextTrend->isReadOnly());
  // What the forecaster types is the box's text, and the next paint keeps it.
  form.TextTrendMetrep->setPlainText(Q("TREND BECMG"));
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND BECMG"));
  form.Paint(f.workstation->Display);
  EXPECT_EQ(form.TextTrendMetrep->toPlainText(), Q("TREND BECMG"));
  // "Передать TREND" locks it again, grey.
  KeypadAccepts(Q("NOSIG"));
  form.CommPeredTREND->click();
  EXPECT_TRUE(form.TextTrendMetrep->isReadOnly());
  EXPECT_EQ(BackOf(form.TextTrendMetrep), QColor(192, 192, 192));
}

TEST_F(TrendTab, ZoomTrendWritesBackOnlyWhatWasEditedThere) {
  KeypadAccepts(Q("NOSIG"));
  form.cmdZoomTrend->click();
  ASSERT_NE(form.ZoomMet, nullptr);
  EXPECT_EQ(form.ZoomMet->windowTitle(), Q("Текст TREND  для  MET REPORT"));
  EXPECT_FALSE(form.ZoomMet->txtZoomMet->isReadOnly());
  EXPECT_EQ(form.ZoomMet->txtZoomMet->toPlainText(), Q("TREND NOSIG"));
  // A newer TREND from the keypad is not put back by a window only looked at.
  KeypadAccepts(Q("TEMPO"));
  form.ZoomMet->close();
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND TEMPO"));
  // A second press shows the same window with the box's text anew.
  prenta::frmZoomMet* first = form.ZoomMet;
  form.cmdZoomTrend->click();
  EXPECT_EQ(form.ZoomMet, first);
  EXPECT_EQ(form.ZoomMet->txtZoomMet->toPlainText(), Q("TREND TEMPO"));
  // Edited there: taken at the close, though the box is locked.
  form.ZoomMet->txtZoomMet->moveCursor(QTextCursor::End);
  QTest::keyClicks(form.ZoomMet->txtZoomMet, Q(" RMK"));
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND TEMPO"));
  form.ZoomMet->close();
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND TEMPO RMK"));
  EXPECT_EQ(form.TextTrendMetrep->toPlainText(), Q("TREND TEMPO RMK"));
  EXPECT_TRUE(form.TextTrendMetrep->isReadOnly());
  EXPECT_EQ(Boxes().TextTrend, Q("TEMPO"));
}

TEST_F(TrendTab, ZoomMetReportKeepsItsCopy) {
  LinkUp();
  form.cmdZoomMetrep->click();
  ASSERT_NE(form.ZoomMetrep, nullptr);
  EXPECT_EQ(form.ZoomMetrep->windowTitle(), Q("Текст сообщения MET REPORT"));
  EXPECT_TRUE(form.ZoomMetrep->txtZoomMetrep->isReadOnly());
  const QString shown = form.ZoomMetrep->txtZoomMetrep->toPlainText();
  EXPECT_EQ(shown, f.workstation->Display.Metrep);
  f.workstation->Display.Metrep = Q("MET REPORT LATER");
  form.Paint(f.workstation->Display);
  EXPECT_EQ(form.ZoomMetrep->txtZoomMetrep->toPlainText(), shown);
  form.cmdZoomMetrep->click();
  EXPECT_EQ(form.ZoomMetrep->txtZoomMetrep->toPlainText(), Q("MET REPORT LATER"));
}

// "Шаблон TREND": BECMG with a time, wind and visibility composed, "Ввод"
// puts both texts into the boxes and hides the template, which keeps its
// fields for the next press.
TEST_F(TrendTab, TrendTemplateEntersIntoTheBoxes) {
  EXPECT_EQ(form.cmdTemplateTrend->text(), Q("Шаблон TREND"));
  EXPECT_EQ(form.cmdTemplateTaf->text(), Q("Шаблон TAF"));
  form.ModalWindowHook = [](QDialog& window) {
    auto& t = dynamic_cast<prenta::FormTrend&>(window);
    EXPECT_EQ(t.windowTitle(), Q(" Шаблон для ввода TREND."));
    t.Block->cbPoint->setCurrentIndex(1);
    emit t.Block->cbPoint->activated(1);
    const auto type = [&t](int k, const char* keys) {
      t.Block->MaskEdBox[static_cast<size_t>(k)]->setCursorPosition(0);
      QTest::keyClicks(t.Block->MaskEdBox[static_cast<size_t>(k)], Q(keys));
    };
    type(0, "1200");
    type(1, "250");
    type(2, "05");
    type(3, "12");
    type(4, "0800");
    t.Block->Check1[5]->click();
    t.Command3->click();
    t.Command1->click();
  };
  form.cmdTemplateTrend->click();
  EXPECT_EQ(Boxes().TextTrend, Q("BECMG FM1200 25005G12MPS 0800 SKC"));
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND BECMG FM1200 250/5MPS MAX 12 VIS 0800M CLD SKC"));
  EXPECT_EQ(form.TextTrend->toPlainText(), Boxes().TextTrend);
  ASSERT_NE(form.TemplateTrend, nullptr);
  bool kept = false;
  form.ModalWindowHook = [&kept](QDialog& window) {
    auto& t = dynamic_cast<prenta::FormTrend&>(window);
    kept = t.Block->MaskEdBox[1]->displayText() == Q("250") && t.State.TrendOk;
    t.Command2->click();
  };
  form.cmdTemplateTrend->click();
  EXPECT_TRUE(kept);
  EXPECT_EQ(form.TemplateTrend, nullptr);  // "Отмена" unloads it
  EXPECT_TRUE(f.notices.texts.empty());
}

// "Ввод" right after opening: the notice, the boxes as they were.
TEST_F(TrendTab, TrendTemplateEnterBeforeAnyComposition) {
  KeypadAccepts(Q("TEMPO"));
  form.ModalWindowHook = [](QDialog& window) {
    auto& t = dynamic_cast<prenta::FormTrend&>(window);
    t.Command1->click();
    EXPECT_TRUE(t.isVisible());
    t.Command2->click();
  };
  form.cmdTemplateTrend->click();
  ASSERT_EQ(f.notices.texts.size(), 1);
  EXPECT_TRUE(f.notices.texts[0].startsWith(Q("TREND не сформирован")));
  EXPECT_EQ(Boxes().TextTrend, Q("TEMPO"));
  EXPECT_EQ(Boxes().TextTrendMetrep, Q("TREND TEMPO"));
}

TEST_F(TrendTab, TafTemplateShowsTheComposedTaf) {
  QString shown;
  form.ModalWindowHook = [this, &shown](QDialog& window) {
    auto& t = dynamic_cast<prenta::FormTAF&>(window);
    EXPECT_EQ(t.windowTitle(), Q(" Шаблон для ввода TAF."));
    // The TAF's days are counted from the program clock's date.
    ASSERT_TRUE(t.Today);
    EXPECT_EQ(t.Today(), f.clock.Now().date());
    t.Command3->click();
    shown = t.ManualTAF->toPlainText();
    t.Command2->click();
  };
  form.cmdTemplateTaf->click();
  // The untouched header is not composed: the notice names its first field.
  EXPECT_EQ(shown, QString());
  ASSERT_EQ(f.notices.texts.size(), 1);
  EXPECT_TRUE(f.notices.texts[0].startsWith(Q("Не заполнено поле \"Местоположение\" заголовка TAF.")));
  EXPECT_EQ(Boxes().TextTrend, QString());
}

}  // namespace
