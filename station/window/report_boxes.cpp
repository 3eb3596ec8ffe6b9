#include "station/window/report_boxes.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "station/window/form1.h"

namespace ostrel {

void ApplyReportBoxesLook(Form1& form, const ReportBoxesLook& look) {
  const auto apply = [](QPlainTextEdit* box, const std::optional<bool>& locked, const std::optional<QColor>& back) {
    if (locked) box->setReadOnly(*locked);
    if (back) {
      QPalette p = box->palette();
      p.setColor(QPalette::Base, *back);
      box->setPalette(p);
    }
  };
  apply(form.txtMetar, look.MetarLocked, look.MetarBack);
  apply(form.txtMetRep, look.MetReportLocked, look.MetReportBack);
  if (look.SendEnabled) {
    form.cmSendMETAR->setEnabled(*look.SendEnabled);
    form.cmSendMETREP->setEnabled(*look.SendEnabled);
  }
}

}  // namespace ostrel
