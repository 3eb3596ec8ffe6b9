// The graph's controls: the list follows the span, the archive source
// enables the navigation and shows the last whole term, refusals are
// notices and keep the period.
#include "forecaster/window/graph_panel.h"
#include "forecaster/window/graph_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace prenta {
namespace {

class GraphPanelFixture : public ::testing::Test {
 protected:
  GraphPanelFixture() {
    archives.ArchiveRoot = QStringLiteral("BASE\\");
    for (auto& m : archives.TermMinutes) {
      m.QfeHpa1 = 1000;
      m.WindMean1 = 4;
    }
    GraphPanel::Sources s;
    s.Graph = &graph;
    s.Archives = &archives;
    s.Folders = zv::FoldersIn(dir.path());
    s.LastTick = [this] { return now; };
    s.Now = [this] { return now; };
    s.Notice = [this](const QString& text) { notices << text; };
    s.ChooseDate = [this] { return chosen; };
    panel = std::make_unique<GraphPanel>(s);
    panel->FillGraphList();
  }

  QTemporaryDir dir;
  ForecasterArchives archives;
  GraphState graph;
  QDateTime now{QDate(2026, 3, 25), QTime(14, 37), Qt::UTC};
  std::optional<QDate> chosen;
  QStringList notices;
  std::unique_ptr<GraphPanel> panel;
};

TEST_F(GraphPanelFixture, ListFollowsTheSpanAndTheLiveGraphIsDrawn) {
  EXPECT_EQ(panel->LIST1->count(), 16);
  EXPECT_EQ(panel->LIST1->currentText(), QStringLiteral("Скорость ветра  МК 045"));
  EXPECT_TRUE(panel->LiveTermShown());
  EXPECT_FALSE(panel->Comm3_Mn3H->isEnabled());
  EXPECT_GT(panel->PicGraf->Picture().Texts.size(), 3U);  // hour labels and the scale
  panel->LIST1_Click(3);
  EXPECT_EQ(graph.GraphParameter, 3);

  // The span changes, the quantity stays: the maximum wind at the other
  // end is the 24-hour maximum wind, and back it is that end's again.
  panel->OptVidGrapf[1]->click();
  EXPECT_EQ(panel->LIST1->count(), 8);
  EXPECT_EQ(graph.GraphParameter, 1);
  EXPECT_EQ(panel->LIST1->currentText(), QStringLiteral("Макс. ветер"));
  EXPECT_TRUE(panel->LiveDayShown());
  EXPECT_EQ(graph.GraphDate, QDateTime(QDate(2026, 3, 25), QTime(14, 0), Qt::UTC));
  panel->OptVidGrapf[0]->click();
  EXPECT_EQ(graph.GraphParameter, 3);
  EXPECT_EQ(panel->LIST1->currentText(), QStringLiteral("Максим. ветер  МК 225"));
  panel->OptVidGrapf[1]->click();
  panel->LIST1_Click(3);  // the lowest MOR: back to the middle's
  panel->OptVidGrapf[0]->click();
  EXPECT_EQ(panel->LIST1->currentText(), QStringLiteral(" МДВ середины ВПП"));
}

TEST(GraphSpanSwitch, EachQuantityKeepsItsEntry) {
  const int day[16] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 7};
  for (int p = 0; p < 16; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(GraphParameterForSpan(GraphSpan::Day, p, 0), day[p]);
    EXPECT_EQ(GraphParameterForSpan(GraphSpan::ThreeHours, day[p], p), p);  // the entry chosen last comes back
  }
  EXPECT_EQ(GraphParameterForSpan(GraphSpan::ThreeHours, 4, 0), 9);  // RVR: the middle's
  EXPECT_EQ(GraphParameterForSpan(GraphSpan::ThreeHours, 7, 0), 15);
}

TEST_F(GraphPanelFixture, ArchiveNavigationAndItsRefusals) {
  panel->OptSrGrapf[1]->click();
  EXPECT_TRUE(panel->Comm3_Mn3H->isEnabled());
  EXPECT_TRUE(panel->CommKalendar->isEnabled());
  EXPECT_EQ(graph.GraphDate, QDateTime(QDate(2026, 3, 25), QTime(12, 0), Qt::UTC));
  EXPECT_FALSE(panel->LiveTermShown());

  panel->Comm3_Pl3H->click();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(graph.GraphDate, QDateTime(QDate(2026, 3, 25), QTime(12, 0), Qt::UTC));
  panel->Comm3_Mn3H->click();
  EXPECT_EQ(graph.GraphDate, QDateTime(QDate(2026, 3, 25), QTime(9, 0), Qt::UTC));

  panel->CommKalendar->click();  // not confirmed: nothing
  EXPECT_EQ(graph.GraphDate, QDateTime(QDate(2026, 3, 25), QTime(9, 0), Qt::UTC));
  chosen = QDate(2026, 1, 31);
  panel->CommKalendar->click();
  EXPECT_EQ(notices.back(), QStringLiteral("Архив хранит данные только текущего и прошедшего месяца"));
  chosen = QDate(2026, 3, 20);
  panel->CommKalendar->click();
  EXPECT_EQ(graph.GraphDate, QDateTime(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC));

  panel->OptSrGrapf[0]->click();
  EXPECT_FALSE(panel->Comm3_Mn3H->isEnabled());
  EXPECT_EQ(graph.GraphDate, now);
}

}  // namespace
}  // namespace prenta
