// Prenta's main window offscreen: its captions and tabs, the painting of
// the display as data, the TREND button with its refusal notice, the
// journal tab's filter and the key "7".
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "common/window/winder.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/journals.h"
#include "forecaster/window/form1.h"
#include "platform/palette.h"
#include "support/forecaster_fixture.h"
#include "support/utf8.h"

namespace {

using testing_support::ForecasterBody;
using testing_support::ForecasterFixture;
using testing_support::ForecasterFrame;
using testing_support::Q;

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.Start().Running);
    form.SetDialogs(&f.notices);
    form.Paint(f.workstation->Display);
  }
  ForecasterFixture f;
  prenta::Form1 form{*f.workstation};
};

TEST_F(Window, CaptionsAndTabsAsDesigned) {
  EXPECT_EQ(form.windowTitle(), Q("PRENTA"));
  ASSERT_EQ(form.SSTab1->count(), 3);
  EXPECT_EQ(form.SSTab1->tabText(0), Q("Телеграммы"));
  EXPECT_EQ(form.SSTab1->tabText(1), Q("Журнал"));
  EXPECT_EQ(form.SSTab1->tabText(2), Q("Доп. инф."));
  EXPECT_EQ(form.Command1->text(), QStringLiteral("Вы") + QLatin1String("X") + QStringLiteral("од"));
  EXPECT_EQ(form.Command2->text(), Q("_"));
  for (QLabel* label : form.LabelMSG) EXPECT_EQ(label->text(), Q("Связь с  АРМ наблюдателя отсутствует!"));
  EXPECT_EQ(form.Lisva[30]->text(), QString());  // no QNH before the first frame
  EXPECT_EQ(form.Dire1->text(), Q("125"));
  EXPECT_FALSE(form.Dire2->isVisibleTo(&form));
  EXPECT_FALSE(form.Winder1->isVisibleTo(&form));
  EXPECT_EQ(form.Frame1Caption->text(), Q("Рабочий курс"));
  EXPECT_EQ(form.LabelTimeTrend->text(), Q("Текст TREND  для  METAR"));
  EXPECT_EQ(form.CommPeredTREND->toolTip(), Q("Передать TREND"));
  EXPECT_TRUE(form.TextTrend->isReadOnly());
  EXPECT_EQ(form.Option1[0]->text(), Q("Принятые телеграммы"));
  EXPECT_EQ(form.OptionVib[2]->text(), Q("По выбору"));
  EXPECT_FALSE(form.TextFiltr->isVisibleTo(&form));
}

// A decoded frame painted: captions, roses, the green status line on every
// tab; the METAR box with its time label.
TEST_F(Window, PaintsADecodedFrame) {
  prenta::OnReceive(*f.workstation, ForecasterFrame(ForecasterBody()));
  form.Paint(f.workstation->Display);
  EXPECT_EQ(form.Lisva[4]->text(), Q("150°"));
  EXPECT_EQ(form.Lisva[30]->text(), Q("1013.2 гПа (760.0 мм)"));
  EXPECT_EQ(form.L_KNGO[0]->text(), Q("BKN   "));
  EXPECT_TRUE(form.Winder1->isVisibleTo(&form));
  EXPECT_FLOAT_EQ(form.Winder1->WindDir(), 150);
  EXPECT_EQ(form.Mentar->toPlainText(), ForecasterBody().MetarBlock);
  EXPECT_EQ(form.LabelTimeMetar->text(), Q("Телеграмма получена от наблюдателя в 12:00"));
  for (QLabel* label : form.LabelMSG) {
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 255, 0));
  }
}

// "Передать TREND": a text the reply cannot carry gives the notice; a good
// one turns the boxes grey and the status line grey and empty; the long
// titles it writes wrap, the TREND column keeps its width.
TEST_F(Window, TrendButton) {
  form.resize(1024, 740);
  form.show();
  prenta::OnReceive(*f.workstation, ForecasterFrame(ForecasterBody()));
  f.workstation->Display.Trend.TextTrend = Q("NOSIG;");
  form.Paint(f.workstation->Display);
  QApplication::processEvents();
  const int width = form.TextTrend->width();
  form.CommPeredTREND->click();
  ASSERT_EQ(f.notices.texts.size(), 1);
  EXPECT_TRUE(f.notices.texts[0].contains(Q("недопустимый знак \";\"")));
  f.workstation->Display.Trend.TextTrend = Q(" NOSIG ");
  form.CommPeredTREND->click();
  EXPECT_EQ(form.TextTrend->toPlainText(), Q("NOSIG"));
  EXPECT_EQ(form.TextTrend->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_EQ(form.LabelMSG[2]->text(), QString());
  EXPECT_TRUE(f.workstation->Trend.TrendRefreshPending);
  QApplication::processEvents();
  EXPECT_TRUE(form.LabelTimeTrend->wordWrap());
  EXPECT_EQ(form.TextTrend->width(), width);
}

// The journal tab: the filter, the key "7" for the link journal (not the
// keypad's 7).
TEST_F(Window, JournalTab) {
  ASSERT_TRUE(prenta::AppendTelegramJournal(*f.workstation, Q("METAR ZQDM 101200Z")));
  ASSERT_TRUE(prenta::AppendTelegramJournal(*f.workstation, Q("Отправлен TREND для METAR: NOSIG")));
  form.SSTab1->setCurrentIndex(1);
  EXPECT_EQ(form.TextArx->toPlainText(), Q("12:00:00 METAR ZQDM 101200Z=\n"));
  EXPECT_EQ(form.Label_Arx->text(), Q("Метеосообщения  за 10.12.26г"));
  form.Option1[1]->click();
  EXPECT_EQ(form.TextArx->toPlainText(), Q("12:00:00 METAR ZQDM 101200Z=\n12:00:00 Отправлен TREND для METAR: NOSIG=\n"));
  form.OptionVib[2]->click();
  EXPECT_TRUE(form.TextFiltr->isVisibleTo(&form));
  QTest::keyClick(form.TextArx, Qt::Key_7, Qt::KeypadModifier);
  EXPECT_TRUE(form.TextArx->toPlainText().startsWith(Q("12:00:00 METAR")));
  QTest::keyClick(form.TextArx, Qt::Key_7);
  EXPECT_TRUE(form.TextArx->toPlainText().startsWith(Q("12:00:00 Начали работу с системой.")));
  // The title says which journal is shown; the report journal brings its own back.
  EXPECT_EQ(form.Label_Arx->text(), Q("Журнал связи с АРМ наблюдателя  за 10.12.26г"));
  form.Option1[0]->click();
  EXPECT_EQ(form.Label_Arx->text(), Q("Метеосообщения  за 10.12.26г"));
  EXPECT_TRUE(f.notices.texts.isEmpty());
  form.SSTab1->setCurrentIndex(2);
  EXPECT_EQ(form.DopInf_Viewer->toPlainText(), Q("Дополнительная информация от наблюдателя за  10.12.2026 не поступала"));
}

TEST(Form1Text, BoxTextKeepsWindowsLineBreaks) {
  EXPECT_EQ(prenta::BoxText(QStringLiteral("a\r\nb\r\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}

}  // namespace
