// Prenta's main window with its memory: the graph on the tab "Телеграммы"
// draws the live term of the workstation, and "Печать" on the tab "Журнал"
// prints the journal shown (to PDF here), or tells that it could not.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

#include "forecaster/model/journals.h"
#include "forecaster/window/form1.h"
#include "forecaster/window/graph_panel.h"
#include "forecaster/window/graph_view.h"
#include "support/forecaster_fixture.h"
#include "support/utf8.h"

namespace {

using testing_support::ForecasterFixture;
using testing_support::Q;

class WindowMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.Start().Running);
    form.SetDialogs(&f.notices);
    form.Paint(f.workstation->Display);
    form.Graph->FillGraphList();
  }
  ForecasterFixture f;
  prenta::Form1 form{*f.workstation};
};

TEST_F(WindowMemory, GraphOfTheLiveTerm) {
  ASSERT_NE(form.Graph, nullptr);
  EXPECT_EQ(form.Graph->LIST1->count(), 16);
  EXPECT_EQ(form.Graph->LIST1->itemText(0), Q("Скорость ветра  МК 125"));
  EXPECT_TRUE(form.Graph->LiveTermShown());
  // Nothing received yet: the frame and the hour labels of 10:00 .. 12:00.
  const prenta::GraphPicture& picture = form.Graph->PicGraf->Picture();
  ASSERT_EQ(picture.Texts.size(), 3U);
  EXPECT_EQ(picture.Texts[0].Text, Q("10.12-10час"));
}

TEST_F(WindowMemory, PrintTheJournalShown) {
  ASSERT_TRUE(prenta::AppendTelegramJournal(*f.workstation, Q("METAR ZQDM 101200Z")));
  form.SSTab1->setCurrentIndex(1);
  form.PrintFile = f.Path(QStringLiteral("journal.pdf"));
  form.Comm_Print->click();
  EXPECT_TRUE(f.notices.texts.isEmpty());
  EXPECT_GT(QFileInfo(form.PrintFile).size(), 0);

  form.PrintFile = f.Path(QStringLiteral("no-folder/journal.pdf"));
  form.Comm_Print->click();
  ASSERT_EQ(f.notices.texts.size(), 1);
  EXPECT_EQ(f.notices.texts[0], Q("Журнал на принтер не выведен.\rВозможно принтер не включен"));
}

}  // namespace
