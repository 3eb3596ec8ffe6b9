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
#include "station/window/main_value_panel.h"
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
  EXPECT_EQ(Captions(w.c.SSTab1),
            (QStringList{"METAR", "SPECI", "SYNOP", "Таблица", "Графики", "Таблицы сут.", "Таблицы 3час", "Журнал",
                         " 10мин. НГО граф."}));
  EXPECT_EQ(Captions(w.c.TabReport),
            (QStringList{"Параметры ", "Другие телеграммы", "Пороги SPECI", "Пороги SPECIAL", "COR", "Опоз."}));
  EXPECT_EQ(Captions(w.c.SSTab3).at(ostrel::kSoilPage), QStringLiteral("Датчики почвы"));
  // The named pages are the pages that hold their controls.
  EXPECT_TRUE(w.c.SSTab1->widget(ostrel::kPageMetar)->isAncestorOf(w.c.TabReport));
  EXPECT_TRUE(w.c.SSTab1->widget(ostrel::kPageSynop)->isAncestorOf(w.c.SSTab3));
  EXPECT_TRUE(w.c.SSTab1->widget(ostrel::kPageTable)->isAncestorOf(w.c.lData));
  EXPECT_TRUE(w.c.SSTab1->widget(ostrel::kPageJournal)->isAncestorOf(w.c.TextArx));
  EXPECT_TRUE(w.c.SSTab1->widget(ostrel::kPageCloudChart)->isAncestorOf(w.c.ViborIzm));
  EXPECT_TRUE(w.c.TabReport->widget(ostrel::kTabParameters)->isAncestorOf(w.c.Frame4));
  EXPECT_TRUE(w.c.TabReport->widget(ostrel::kTabOtherTelegrams)->isAncestorOf(w.c.VidTelegr));
  EXPECT_TRUE(w.c.SSTab3->widget(ostrel::kSoilPage)->isAncestorOf(w.c.Frame13));
}

TEST(Form1, ControlsAsDesigned) {
  Window w;
  // Control arrays keep their index ranges and names.
  for (int p = 0; p <= 2; ++p) {
    EXPECT_EQ(w.c.L_MDV(p)->objectName(), QStringLiteral("L_MDV_%1").arg(p));
    EXPECT_EQ(w.c.L_NGO(p)->objectName(), QStringLiteral("L_NGO_%1").arg(p));
  }
  for (int e = 1; e <= 2; ++e) {
    EXPECT_EQ(w.c.Winder1(e)->objectName(), QStringLiteral("Winder1_%1").arg(e));
    EXPECT_EQ(w.c.L_Vsr2m(e)->objectName(), QStringLiteral("L_Vsr2m_%1").arg(e));
    EXPECT_TRUE(w.c.FrameV(e - 1)->isAncestorOf(w.c.Winder1(e)));
    EXPECT_EQ(w.c.Winder1(e)->property("StripDir").toFloat(), 250.0F);
  }
  EXPECT_TRUE(w.c.OptionKurs(0)->isChecked());
  EXPECT_EQ(w.c.ComboOgni->count(), 8);
  EXPECT_EQ(w.c.ComboOgni->itemText(7), QStringLiteral("     ОМИ"));
  EXPECT_EQ(w.c.ComboOgni->currentIndex(), -1);
  EXPECT_EQ(w.c.ComboOgniNew->itemText(3), QStringLiteral("100%"));
  EXPECT_TRUE(w.c.cbSumerki->isHidden());
  EXPECT_TRUE(w.c.cbYarkiyDen->isHidden());
  EXPECT_TRUE(w.c.frTODNew->isHidden());
  EXPECT_FALSE(w.c.OptionDay_Night(2)->isEnabled());
  EXPECT_EQ(w.c.VidTelegr->count(), 0);
  // Timers as designed: off, with their intervals.
  EXPECT_FALSE(w.c.Timer1->isActive());
  EXPECT_EQ(w.c.Timer1->interval(), 20);
  EXPECT_EQ(w.c.Timer3->interval(), 10000);
  EXPECT_EQ(w.c.TimerMRLTel->interval(), 1000);
}

TEST(Form1, StatusLineShowsWhatTheServicesSet) {
  Window w;
  EXPECT_EQ(w.c.LabelMSG->palette().color(QPalette::Window), QColor(0, 64, 0));  // &H4000 at start
  w.station.Services.SetStatusLine(14, true, QStringLiteral("09:00:00 Нарушение связи"));
  EXPECT_EQ(w.c.LabelMSG->text(), QStringLiteral("09:00:00 Нарушение связи"));
  EXPECT_EQ(w.c.LabelMSG->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(w.fixture.beeper.beeps, 2);
}

TEST(Form1, BackStyleOfALabel) {
  Window w;
  ostrel::SetBackStyle(w.c.L_HNDL(4), 0);
  EXPECT_EQ(ostrel::BackStyle(w.c.L_HNDL(4)), 0);
  ostrel::SetBackStyle(w.c.L_HNDL(4), 1);
  EXPECT_EQ(ostrel::BackStyle(w.c.L_HNDL(4)), 1);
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
  QObject::connect(w.c.VidTelegr, &QComboBox::currentIndexChanged, [&] { ++changes; });
  w.c.VidTelegr->addItems({QStringLiteral("ШТОРМ"), QStringLiteral("АВИА")});
  EXPECT_EQ(w.c.VidTelegr->currentIndex(), -1);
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
  QTabBar* bar = w.c.TabReport->tabBar();
  ASSERT_EQ(bar->count(), 6);
  for (int i = 0; i < bar->count(); ++i) {
    EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
  }
  w.form.hide();
}

}  // namespace
