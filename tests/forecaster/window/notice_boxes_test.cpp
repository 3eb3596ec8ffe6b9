// The program's notice boxes: the common notice box, shown modally, with a
// title bar that asks for no close button (the notice is acknowledged by its
// button).
#include "forecaster/window/notice_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "common/window/form_msg.h"

namespace {

TEST(NoticeBoxes, NoticeHasATitleWithoutACloseButton) {
  prenta::NoticeBoxes boxes;
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<zv::FormMSG*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    box->Command1->click();
  });
  boxes.ShowMessage(QStringLiteral("Замечание"));
  EXPECT_TRUE(seen);
}

}  // namespace
