#include "station/window/synop_box.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/palette.h"
#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

namespace {

// Palette colours of the box: 14 (yellow) while it is edited, 7 (light grey)
// while it is locked.
constexpr int kEditedBack = 14;
constexpr int kLockedBack = 7;

void SetBack(QPlainTextEdit* box, int paletteColour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, zv::PaletteColour(paletteColour));
  box->setPalette(p);
}

// The double click comes to the box's viewport, the focus loss to the box.
class SynopBoxFilter : public QObject {
 public:
  SynopBoxFilter(Station& station, Form1& form) : QObject(form.TextSynop), station_(station), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_.TextSynop->viewport() && event->type() == QEvent::MouseButtonDblClick) {
      TextSynopDblClick(form_);
    } else if (watched == form_.TextSynop && event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) TextSynopLostFocus(station_, form_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Station& station_;
  Form1& form_;
};

}  // namespace

void ConnectSynopBox(Station& station, Form1& form) {
  QPlainTextEdit* box = form.TextSynop;
  box->setReadOnly(true);
  SetBack(box, kLockedBack);
  auto* filter = new SynopBoxFilter(station, form);
  box->installEventFilter(filter);
  box->viewport()->installEventFilter(filter);
}

void TextSynopDblClick(Form1& form) {
  SetBack(form.TextSynop, kEditedBack);
  form.TextSynop->setReadOnly(false);
  form.LTimeSYNOP->clear();
}

void TextSynopLostFocus(Station& station, Form1& form) {
  QPlainTextEdit* box = form.TextSynop;
  if (box->isReadOnly()) return;
  SetBack(box, kLockedBack);
  box->setReadOnly(true);
  station.Reports.Telegrams.SynopTelegramText = box->toPlainText().trimmed();
}

}  // namespace ostrel
