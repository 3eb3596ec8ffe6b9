// The TREND and TAF templates offscreen: captions, the masks as the fields
// show them, fields switched on and off with their colours, capitals
// whatever the keys, the focus moving on from a full field, the composed
// texts in the boxes, the notices, "Ввод" only after a composition that
// succeeded, the TAF's design text and its box after a refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/notice_text.h"
#include "forecaster/editors/window/form_taf.h"
#include "forecaster/editors/window/form_trend.h"
#include "forecaster/editors/window/template_block.h"
#include "support/qstring_print.h"
#include "support/utf8.h"

namespace {

using prenta::FormTAF;
using prenta::FormTrend;
using testing_support::Q;

QColor BackOf(QWidget* w) { return w->palette().color(QPalette::Base); }

void Pick(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  emit list->activated(position);
}

// Types into a field from its start, as the forecaster does once it has the
// focus.
void TypeInto(QLineEdit* edit, const char* keys) {
  edit->setFocus();
  edit->setCursorPosition(0);
  QTest::keyClicks(edit, Q(keys));
}

struct TrendForm : ::testing::Test {
  void SetUp() override {
    form.Notice = [this](const QString& text) { notices << text; };
    form.show();
    QApplication::setActiveWindow(&form);
  }
  void TearDown() override { QApplication::setActiveWindow(nullptr); }
  QLineEdit* Field(int k) { return form.Block->MaskEdBox[static_cast<size_t>(k)]; }
  FormTrend form;
  QStringList notices;
};

TEST_F(TrendForm, OpensWithEverythingOffUntilAChangeGroup) {
  EXPECT_EQ(form.windowTitle(), Q(" Шаблон для ввода TREND."));
  EXPECT_EQ(form.Command3->text(), Q("Добавить TREND в окно ручного редактирования"));
  EXPECT_EQ(form.Command1->text(), Q("Ввод"));
  EXPECT_EQ(form.Command2->text(), Q("Отмена"));
  EXPECT_EQ(form.Block->cbPoint->currentText(), Q("NOSIG"));
  for (int k = 0; k < prenta::kTemplateElements; ++k) {
    EXPECT_FALSE(Field(k)->isEnabled()) << k;
    EXPECT_FALSE(form.Block->Check1[static_cast<size_t>(k)]->isEnabled()) << k;
    EXPECT_TRUE(form.Block->Check1[static_cast<size_t>(k)]->isChecked()) << k;
  }
  EXPECT_EQ(BackOf(Field(1)), QPalette().color(QPalette::Button));

  Pick(form.Block->cbPoint, 1);
  EXPECT_TRUE(Field(0)->isEnabled());
  EXPECT_EQ(BackOf(Field(0)), QColor(255, 255, 192));
  EXPECT_EQ(Field(0)->displayText(), Q("FM____ TL____ AT____"));
  EXPECT_EQ(Field(1)->displayText(), Q("___"));
  EXPECT_EQ(Field(4)->displayText(), Q("     "));
  EXPECT_FALSE(Field(6)->isEnabled());  // SKC
  Pick(form.Block->cbPoint, 2);
  EXPECT_EQ(Field(0)->displayText(), Q("FM____ TL____"));
  Pick(form.Block->cbLay1, 3);
  EXPECT_TRUE(Field(6)->isEnabled() && Field(8)->isEnabled() && form.Block->cbCB3->isEnabled());
  form.Block->Check1[7]->click();
  EXPECT_FALSE(Field(7)->isEnabled() || Field(8)->isEnabled() || form.Block->Check1[8]->isEnabled());
}

TEST_F(TrendForm, CapitalsAndTheFocusMovingOn) {
  Pick(form.Block->cbPoint, 1);
  TypeInto(Field(1), "250");
  EXPECT_TRUE(Field(2)->hasFocus());
  QTest::keyClicks(Field(2), Q("15"));
  EXPECT_TRUE(Field(3)->hasFocus());
  TypeInto(Field(4), "cavok");
  EXPECT_EQ(Field(4)->displayText(), Q("CAVOK"));
  EXPECT_TRUE(Field(4)->hasFocus());  // a blank prompt never moves on
  EXPECT_FALSE(form.Block->cbIntensiv->isEnabled() || form.Block->Check1[5]->isEnabled());
  QTest::keyClick(Field(4), Qt::Key_Backspace);
  EXPECT_TRUE(form.Block->cbIntensiv->isEnabled() && form.Block->Check1[6]->isEnabled());
  // A typed list text takes capitals too.
  form.Block->cbIntensiv->lineEdit()->clear();
  QTest::keyClicks(form.Block->cbIntensiv->lineEdit(), Q("fbl"));
  EXPECT_EQ(form.Block->cbIntensiv->currentText(), Q("FBL"));
  // The full last height gives the focus to the composing button.
  Pick(form.Block->cbLay1, 1);
  TypeInto(Field(8), "0900");
  EXPECT_TRUE(form.Command3->hasFocus());
}

// End in a full field leaves the focus there, so the BackSpace after it
// edits this field, not the next one; typing the field full moves on.
TEST_F(TrendForm, EndInAFullFieldKeepsTheFocus) {
  Pick(form.Block->cbPoint, 1);
  TypeInto(Field(2), "15");
  TypeInto(Field(1), "250");
  ASSERT_TRUE(Field(2)->hasFocus());
  Field(1)->setFocus();
  QTest::keyClick(Field(1), Qt::Key_End);
  EXPECT_TRUE(Field(1)->hasFocus());
  QTest::keyClick(Field(1), Qt::Key_Backspace);
  EXPECT_EQ(Field(1)->displayText(), Q("25_"));
  EXPECT_EQ(Field(2)->displayText(), Q("15"));
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Left, Qt::Key_Shift}) {
    Field(2)->setFocus();  // a full field
    QTest::keyClick(Field(2), key);
    EXPECT_TRUE(Field(2)->hasFocus()) << key;
  }
  Field(1)->setFocus();
  Field(1)->setCursorPosition(2);
  QTest::keyClicks(Field(1), Q("0"));
  EXPECT_EQ(Field(1)->displayText(), Q("250"));
  EXPECT_TRUE(Field(2)->hasFocus());
}

TEST_F(TrendForm, ComposesIntoTheBoxesAndEntersOnlyAfterSuccess) {
  // "Ввод" right away: a notice, nothing handed over, the form stays.
  form.Command1->click();
  EXPECT_EQ(notices.size(), 1);
  EXPECT_FALSE(form.Result);
  EXPECT_TRUE(form.isVisible());

  Pick(form.Block->cbPoint, 1);
  TypeInto(Field(0), "12001400");
  TypeInto(Field(1), "250");
  TypeInto(Field(2), "15");
  form.Block->Check1[3]->click();  // no gust
  TypeInto(Field(4), "5000");
  form.Block->Check1[5]->click();  // no weather
  form.Command3->click();
  EXPECT_EQ(notices.size(), 1) << notices.last().toStdString();
  EXPECT_EQ(form.ManualMetar->toPlainText(), Q("BECMG FM1200 TL1400 25015MPS 5000 SKC"));
  EXPECT_EQ(form.ManualMetrep->toPlainText(), Q("TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM CLD SKC"));
  EXPECT_TRUE(form.Command1->hasFocus());

  // A malformed visibility: the three-line notice, the boxes keep the texts,
  // and "Ввод" is closed again.
  TypeInto(Field(4), "50a");
  form.Command3->click();
  ASSERT_EQ(notices.size(), 2);
  EXPECT_EQ(notices.last().split(zv::LineBreak),
            QStringList({Q("Неправильно сформирована  группа видимости."),
                         Q("Исправьте, пожалуйста вводимое Вами числовое значение."),
                         Q("(Формат ввода 0000 или CAVOK)")}));
  EXPECT_EQ(form.ManualMetar->toPlainText(), Q("BECMG FM1200 TL1400 25015MPS 5000 SKC"));
  form.Command1->click();
  EXPECT_EQ(notices.size(), 3);
  EXPECT_FALSE(form.Result);

  // Composed again and edited by hand: "Ввод" hands over the boxes' texts.
  TypeInto(Field(4), "9999");
  form.Command3->click();
  form.ManualMetrep->setPlainText(Q("TREND BECMG FM1200 TL1400 250/15MPS VIS 10KM SKC"));
  form.Command1->click();
  ASSERT_TRUE(form.Result);
  EXPECT_EQ(form.Result->Metar, Q("BECMG FM1200 TL1400 25015MPS 9999 SKC"));
  EXPECT_EQ(form.Result->MetReport, Q("TREND BECMG FM1200 TL1400 250/15MPS VIS 10KM SKC"));
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Field(1)->displayText(), Q("250"));  // hidden, not unloaded
}

// A change group with nothing in it after its time: the notice names it,
// the boxes keep the last good TREND and "Ввод" hands nothing over; a wind
// switched on composes.
TEST_F(TrendForm, AChangeGroupWithNothingInItIsRefused) {
  Pick(form.Block->cbPoint, 1);
  TypeInto(Field(0), "1200");
  form.Block->Check1[3]->click();  // no gust
  TypeInto(Field(1), "250");
  TypeInto(Field(2), "15");
  for (const int k : {4, 5, 6}) form.Block->Check1[static_cast<size_t>(k)]->click();
  form.Command3->click();
  ASSERT_TRUE(notices.isEmpty()) << notices.last().toStdString();
  EXPECT_EQ(form.ManualMetar->toPlainText(), Q("BECMG FM1200 25015MPS"));
  EXPECT_EQ(form.ManualMetrep->toPlainText(), Q("TREND BECMG FM1200 250/15MPS"));

  form.Block->Check1[1]->click();  // the wind off too: nothing after the time
  form.Command3->click();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0].split(zv::LineBreak).at(0), Q("Группа BECMG FM1200 в TREND не содержит ни одного элемента прогноза."));
  EXPECT_EQ(Field(0)->displayText(), Q("FM1200 TL____ AT____"));
  EXPECT_EQ(form.ManualMetar->toPlainText(), Q("BECMG FM1200 25015MPS"));
  EXPECT_EQ(form.ManualMetrep->toPlainText(), Q("TREND BECMG FM1200 250/15MPS"));
  EXPECT_FALSE(form.State.TrendOk);
  form.Command1->click();
  EXPECT_EQ(notices.size(), 2);
  EXPECT_FALSE(form.Result);
  EXPECT_TRUE(form.isVisible());

  form.Block->Check1[1]->click();
  form.Command3->click();
  EXPECT_EQ(notices.size(), 2);
  form.Command1->click();
  ASSERT_TRUE(form.Result);
  EXPECT_EQ(form.Result->Metar, Q("BECMG FM1200 25015MPS"));
}

TEST_F(TrendForm, UntouchedFieldGetsItsCaretAtTheStart) {
  Pick(form.Block->cbPoint, 1);
  Field(3)->setCursorPosition(2);
  Field(3)->setFocus();
  EXPECT_EQ(Field(3)->cursorPosition(), 0);
  TypeInto(Field(1), "2");  // partly typed: kept
  Field(2)->setFocus();
  Field(1)->setCursorPosition(1);
  Field(1)->setFocus();
  EXPECT_EQ(Field(1)->displayText(), Q("2__"));
  EXPECT_EQ(Field(1)->cursorPosition(), 1);
}

struct TafForm : ::testing::Test {
  void SetUp() override {
    form.Notice = [this](const QString& text) { notices << text; };
    form.Today = [] { return QDate(2026, 12, 10); };
    form.show();
    QApplication::setActiveWindow(&form);
  }
  void TearDown() override { QApplication::setActiveWindow(nullptr); }
  FormTAF form;
  QStringList notices;
};

TEST_F(TafForm, ComposesTheTafInItsBox) {
  EXPECT_EQ(form.windowTitle(), Q(" Шаблон для ввода TAF."));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(form.Frame1->title(), Q("TAF"));
  EXPECT_EQ(form.Frame2->title(), Q("Прогноз"));
  EXPECT_EQ(form.Frame3->title(), Q("Окно ручного редактирования TAF"));
  EXPECT_EQ(form.Command3->text(), Q("Сформировать TAF"));
  EXPECT_EQ(form.ManualTAF->toPlainText(), Q("MAMA МЫЛА РАМУ."));
  EXPECT_EQ(form.State.ManTAF, QString());
  EXPECT_EQ(form.MaskTAF[1]->displayText(), Q("      Z"));
  EXPECT_FALSE(form.MaskTAF[8]->isEnabled());

  // A refusal: the box shows the stored TAF, empty so far. The untouched
  // header is named first, then the change group.
  Pick(form.Block->cbPoint, 2);
  form.Command3->click();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].startsWith(Q("Не заполнено поле \"Местоположение\" заголовка TAF.")));
  EXPECT_EQ(form.ManualTAF->toPlainText(), QString());

  TypeInto(form.MaskTAF[0], "uuee");
  EXPECT_EQ(form.MaskTAF[0]->displayText(), Q("UUEE"));
  EXPECT_TRUE(form.MaskTAF[0]->hasFocus());
  QTest::keyClicks(form.MaskTAF[0], Q("x"));  // a fifth letter: on to the issue time
  EXPECT_TRUE(form.MaskTAF[1]->hasFocus());
  QTest::keyClicks(form.MaskTAF[1], Q("101130"));
  TypeInto(form.MaskTAF[2], "101212");
  TypeInto(form.MaskTAF[3], "270");
  TypeInto(form.MaskTAF[4], "10");
  TypeInto(form.MaskTAF[5], "20");
  TypeInto(form.MaskTAF[6], "9999");
  form.ckTAF[0]->click();
  TypeInto(form.Block->MaskEdBox[0], "____1800");
  form.Block->Check1[1]->click();
  TypeInto(form.Block->MaskEdBox[4], "cavok");
  // A TEMPO without its beginning: the notice names it, the fields keep it.
  form.Command3->click();
  ASSERT_EQ(notices.size(), 2);
  EXPECT_EQ(notices[1].split(zv::LineBreak).at(0), Q("Группа TEMPO TL1800 в TAF требует времени начала FM."));
  EXPECT_EQ(form.Block->MaskEdBox[0]->displayText(), Q("FM____ TL1800"));
  EXPECT_EQ(form.ManualTAF->toPlainText(), QString());
  TypeInto(form.Block->MaskEdBox[0], "1500");
  form.Command3->click();
  EXPECT_EQ(notices.size(), 2);
  EXPECT_EQ(form.ManualTAF->toPlainText(), Q("TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 SKC TEMPO 1015/1018 CAVOK"));
  form.Command1->click();  // "Ввод" does nothing
  EXPECT_TRUE(form.isVisible());
  form.ManualTAF->setPlainText(Q("TAF UUEE"));
  EXPECT_EQ(form.State.ManTAF, Q("TAF UUEE"));
  form.Command2->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// A change group with nothing after its time: the notice names it, the
// fields and the box keep what they had; one element switched on composes.
TEST_F(TafForm, AChangeGroupWithNothingAfterItsTimeIsRefused) {
  const std::pair<int, const char*> header[] = {{0, "uuee"}, {1, "101130"}, {2, "101212"}, {3, "270"},
                                                {4, "10"},   {5, "20"},     {6, "9999"}};
  for (const auto& [k, keys] : header) TypeInto(form.MaskTAF[static_cast<size_t>(k)], keys);
  form.ckTAF[0]->click();  // no weather in the header
  Pick(form.Block->cbPoint, 2);
  TypeInto(form.Block->MaskEdBox[0], "15001800");
  for (const int k : {1, 4, 5, 6}) form.Block->Check1[static_cast<size_t>(k)]->click();
  form.Command3->click();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0].split(zv::LineBreak).at(0), Q("Группа TEMPO 1015/1018 в TAF не содержит ни одного элемента прогноза."));
  EXPECT_EQ(form.Block->MaskEdBox[0]->displayText(), Q("FM1500 TL1800"));
  EXPECT_EQ(form.ManualTAF->toPlainText(), QString());
  EXPECT_FALSE(form.State.TrendOk);
  form.Block->Check1[4]->click();
  TypeInto(form.Block->MaskEdBox[4], "3000");
  form.Command3->click();
  EXPECT_EQ(notices.size(), 1);
  EXPECT_EQ(form.ManualTAF->toPlainText(), Q("TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 SKC TEMPO 1015/1018 3000"));
}

}  // namespace
