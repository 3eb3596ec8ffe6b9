/*
 * Checks how Form1::Paint carries the station's label records onto the window. A fixture station's
 * Labels are edited, the window is painted from Screen, and the widgets are read back through
 * MainWindowControls. Only fields changed since the last Paint are written, so a widget's own
 * edits last until its data changes again.
 */
#include "station/window/main_value_panel.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "station/window/form1.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/station_fixture.h"

namespace {

TEST(LabelPainter, PaintsWhatChangedAndLeavesTheRestAsTheWindowHasIt) {
  testing_support::StationFixture f;
  ostrel::Form1 window(*f.station);
  const testing_support::MainWindowControls form(window);
  ostrel::MainWindowLabels& labels = f.station->Labels;
  // Read before any Paint, so the later check compares against the look the window was built with.
  const QColor built = form.L_RVR(1)->palette().color(QPalette::WindowText);

  labels.L_MDV(1).Caption = QStringLiteral("M50");
  labels.L_MDV(1).Fore = QColor(0, 0, 0);
  labels.L_MDV(1).Back = QColor(0, 255, 255);
  labels.L_MDV(1).Opaque = true;
  labels.L_NGO(2).Visible = false;
  labels.L_BAR.ToolTip = QStringLiteral("Атм.давление на ОПН");
  window.Paint(f.station->Screen);
  EXPECT_EQ(form.L_MDV(1)->text(), QStringLiteral("M50"));
  EXPECT_EQ(form.L_MDV(1)->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_EQ(ostrel::BackStyle(form.L_MDV(1)), 1);
  EXPECT_TRUE(form.L_NGO(2)->isHidden());
  EXPECT_EQ(form.L_BAR->toolTip(), QStringLiteral("Атм.давление на ОПН"));
  // A label whose data never changed keeps the window's own look.
  EXPECT_EQ(form.L_RVR(1)->palette().color(QPalette::WindowText), built);

  // What the window changed itself stays until the data changes again.
  form.L_MDV(1)->setText(QStringLiteral("x"));
  window.Paint(f.station->Screen);
  EXPECT_EQ(form.L_MDV(1)->text(), QStringLiteral("x"));
  // Clearing the caption counts as a change, so the next Paint writes the empty text over the
  // widget's own x.
  labels.L_MDV(1).Caption.clear();
  labels.L_NGO(2).Visible = true;
  window.Paint(f.station->Screen);
  EXPECT_TRUE(form.L_MDV(1)->text().isEmpty());
  EXPECT_FALSE(form.L_NGO(2)->isHidden());
}

}  // namespace
