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
// The filter keeps the two objects it watches and looks at the event first:
// while the window is taken down its widgets still send events (a focused box
// loses its focus in its last destructor), and those must not reach the form,
// whose members are gone by then. A box being destroyed is no longer a
// QPlainTextEdit, so its last focus loss is passed over.
class SynopBoxFilter : public QObject {
 public:
  SynopBoxFilter(Station& station, Form1& form)
      : QObject(form.TextSynop), station_(station), form_(form), box_(form.TextSynop), viewport_(form.TextSynop->viewport()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick && watched == viewport_) {
      TextSynopDblClick(form_);
    } else if (event->type() == QEvent::FocusOut && watched == box_ && qobject_cast<QPlainTextEdit*>(watched) != nullptr) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) TextSynopLostFocus(station_, form_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Station& station_;
  Form1& form_;
  const QObject* box_;
  const QObject* viewport_;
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
