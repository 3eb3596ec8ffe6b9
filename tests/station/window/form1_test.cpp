// The main window as a window: its pages, its control arrays and the status
// line it lends the station.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "common/window/winder.h"
#include "platform/clock.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/station_fixture.h"
#include "tests/station/window/form1_window.h"

namespace {

QStringList Captions(const QTabWidget* tabs) {
  QStringList out;
  for (int i = 0; i < tabs->count(); ++i) out << tabs->tabText(i);
  return out;
}

using window_testing::Window;

TEST(Form1, PagesOfTheTabControls) {
  Window w;
  EXPECT_EQ(Captions(w.form.SSTab1),
            (QStringList{"METAR", "SPECI", "SYNOP", "Таблица", "Графики", "Таблицы сут.", "Таблицы 3час", "Журнал",
                         " 10мин. НГО граф."}));
  EXPECT_EQ(Captions(w.form.TabReport),
            (QStringList{"Параметры ", "Другие телеграммы", "Пороги SPECI", "Пороги SPECIAL", "COR", "Опоз."}));
  EXPECT_EQ(Captions(w.form.SSTab3).at(ostrel::Form1::kSoilPage), QStringLiteral("Датчики почвы"));
  // The named pages are the pages that hold their controls.
  EXPECT_TRUE(w.form.SSTab1->widget(ostrel::Form1::kPageMetar)->isAncestorOf(w.form.TabReport));
  EXPECT_TRUE(w.form.SSTab1->widget(ostrel::Form1::kPageSynop)->isAncestorOf(w.form.SSTab3));
  EXPECT_TRUE(w.form.SSTab1->widget(ostrel::Form1::kPageTable)->isAncestorOf(w.form.lData));
  EXPECT_TRUE(w.form.SSTab1->widget(ostrel::Form1::kPageJournal)->isAncestorOf(w.form.TextArx));
  EXPECT_TRUE(w.form.SSTab1->widget(ostrel::Form1::kPageCloudChart)->isAncestorOf(w.form.ViborIzm));
  EXPECT_TRUE(w.form.TabReport->widget(ostrel::Form1::kTabParameters)->isAncestorOf(w.form.Frame4));
  EXPECT_TRUE(w.form.TabReport->widget(ostrel::Form1::kTabOtherTelegrams)->isAncestorOf(w.form.VidTelegr));
  EXPECT_TRUE(w.form.SSTab3->widget(ostrel::Form1::kSoilPage)->isAncestorOf(w.form.Frame13));
}

TEST(Form1, ControlsAsDesigned) {
  Window w;
  // Control arrays keep their index ranges and names.
  for (int p = 0; p <= 2; ++p) {
    EXPECT_EQ(w.form.L_MDV(p)->objectName(), QStringLiteral("L_MDV_%1").arg(p));
    EXPECT_EQ(w.form.L_NGO(p)->objectName(), QStringLiteral("L_NGO_%1").arg(p));
  }
  for (int e = 1; e <= 2; ++e) {
    EXPECT_EQ(w.form.Winder1(e)->objectName(), QStringLiteral("Winder1_%1").arg(e));
    EXPECT_EQ(w.form.L_Vsr2m(e)->objectName(), QStringLiteral("L_Vsr2m_%1").arg(e));
    EXPECT_TRUE(w.form.FrameV(e - 1)->isAncestorOf(w.form.Winder1(e)));
    EXPECT_EQ(w.form.Winder1(e)->property("StripDir").toFloat(), 250.0F);
  }
  EXPECT_TRUE(w.form.OptionKurs(0)->isChecked());
  EXPECT_EQ(w.form.ComboOgni->count(), 8);
  EXPECT_EQ(w.form.ComboOgni->itemText(7), QStringLiteral("     ОМИ"));
  EXPECT_EQ(w.form.ComboOgni->currentIndex(), -1);
  EXPECT_EQ(w.form.ComboOgniNew->itemText(3), QStringLiteral("100%"));
  EXPECT_TRUE(w.form.cbSumerki->isHidden());
  EXPECT_TRUE(w.form.cbYarkiyDen->isHidden());
  EXPECT_TRUE(w.form.frTODNew->isHidden());
  EXPECT_FALSE(w.form.OptionDay_Night(2)->isEnabled());
  EXPECT_EQ(w.form.VidTelegr->count(), 0);
  // Timers as designed: off, with their intervals.
  EXPECT_FALSE(w.form.Timer1->isActive());
  EXPECT_EQ(w.form.Timer1->interval(), 20);
  EXPECT_EQ(w.form.Timer3->interval(), 10000);
  EXPECT_EQ(w.form.TimerMRLTel->interval(), 1000);
}

TEST(Form1, StatusLineShowsWhatTheServicesSet) {
  Window w;
  EXPECT_EQ(w.form.LabelMSG->palette().color(QPalette::Window), QColor(0, 64, 0));  // &H4000 at start
  w.station.Services.SetStatusLine(14, true, QStringLiteral("09:00:00 Нарушение связи"));
  EXPECT_EQ(w.form.LabelMSG->text(), QStringLiteral("09:00:00 Нарушение связи"));
  EXPECT_EQ(w.form.LabelMSG->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(w.fixture.beeper.beeps, 2);
}

TEST(Form1, BackStyleOfALabel) {
  Window w;
  ostrel::Form1::SetBackStyle(w.form.L_HNDL(4), 0);
  EXPECT_EQ(ostrel::Form1::BackStyle(w.form.L_HNDL(4)), 0);
  ostrel::Form1::SetBackStyle(w.form.L_HNDL(4), 1);
  EXPECT_EQ(ostrel::Form1::BackStyle(w.form.L_HNDL(4)), 1);
}

// A question is asked over the main window, and also while the program as a
// whole is in the background (the operator closing the window from the
// desktop's window list); another window or a box of the program being
// active keeps it back.
TEST(Form1, QuestionsAreAskedWhenTheMainWindowIsTheProgramsActiveWindow) {
  Window w;
  w.form.show();
  QWidget other;
  other.show();
  const QString q = QStringLiteral("Вопрос?");

  QApplication::setActiveWindow(&other);
  EXPECT_FALSE(w.station.Services.AskQuestion(q));
  EXPECT_TRUE(w.fixture.dialogs.shown.empty());

  QApplication::setActiveWindow(&w.form);
  EXPECT_TRUE(w.station.Services.AskQuestion(q));
  QApplication::setActiveWindow(nullptr);
  EXPECT_TRUE(w.station.Services.AskQuestion(q));
  EXPECT_EQ(w.fixture.dialogs.shown.size(), 2U);

  QDialog box;
  box.setModal(true);
  box.show();
  QApplication::setActiveWindow(nullptr);
  EXPECT_FALSE(w.station.Services.AskQuestion(q));
  EXPECT_EQ(w.fixture.dialogs.shown.size(), 2U);
  box.hide();
}

// The list of other telegrams chooses nothing by itself when its kinds are
// added: start-up chooses the first (and so runs its handler) at its end.
TEST(Form1, KindsOfOtherTelegramsAreAddedWithNoneChosen) {
  Window w;
  int changes = 0;
  QObject::connect(w.form.VidTelegr, &QComboBox::currentIndexChanged, [&] { ++changes; });
  w.form.VidTelegr->addItems({QStringLiteral("ШТОРМ"), QStringLiteral("АВИА")});
  EXPECT_EQ(w.form.VidTelegr->currentIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST(Form1, ClosingBeforeStartupEndsDoesNotEndTheStation) {
  Window w;
  // Before Main has run the window is not in use; a close asks nothing and ends nothing.
  w.form.show();
  EXPECT_FALSE(w.form.close());
  EXPECT_TRUE(w.fixture.dialogs.shown.empty());
  EXPECT_FALSE(w.station.ProgramEnded());
}

}  // namespace

namespace {

// The window fits a 1024-pixel screen, and every page of TabReport shows its
// tab without scrolling.
TEST(Form1, FitsTheScreenWithEveryReportTabInView) {
  Window w;
  w.form.resize(1024, 740);
  w.form.show();
  QApplication::processEvents();
  EXPECT_LE(w.form.minimumSizeHint().width(), 1024);
  EXPECT_LE(w.form.width(), 1024);
  QTabBar* bar = w.form.TabReport->tabBar();
  ASSERT_EQ(bar->count(), 6);
  for (int i = 0; i < bar->count(); ++i) {
    EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
  }
  w.form.hide();
}

}  // namespace
