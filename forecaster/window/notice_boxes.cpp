#include "forecaster/window/notice_boxes.h"

#include "common/window/form_msg.h"

namespace prenta {

// Shows each notice in a FormMSG built on the stored parent window.
void NoticeBoxes::ShowMessage(const QString& text) {
  zv::FormMSG box(parent_);
  box.ExecNotice(text);
}

}  // namespace prenta
