/*
 * Shows a copy of the main window's MET REPORT text in a large non-modal window that is reused
 * while it exists, and writes an edited copy back to the station's report area when it closes.
 * Fill records the text and the read-only state of the main window's box as they were at filling,
 * and the textChanged handler marks an edit only outside Fill. Closing by the close box or Esc
 * goes through done, which runs Form_Unload once per showing; it writes back only an edited text,
 * and only when neither the report text nor the box's lock changed since filling.
 */
#include "station/window/frm_zoom_met_rep.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

frmZoomMetRep::frmZoomMetRep(Station& station, QWidget* parent) : QDialog(parent), station_(station) {
  setObjectName(QStringLiteral("frmZoomMetRep"));
  setWindowTitle(QStringLiteral("METREP/SPECIAL"));
  setModal(false);
  // Topmost where the window manager honours the hint; elsewhere it still
  // stays above the main window, its parent.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Closing destroys the window, so the next cmdZoomMR_Click finds no child and builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);

  txtZoomMR = new QPlainTextEdit(this);
  txtZoomMR->setObjectName(QStringLiteral("txtZoomMR"));
  QFont font = txtZoomMR->font();
  font.setPointSizeF(font.pointSizeF() * 1.6);
  txtZoomMR->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtZoomMR);
  resize(720, 320);
  connect(txtZoomMR, &QPlainTextEdit::textChanged, this, [this] {
    // filling_ keeps Fill's own setPlainText from counting as an edit.
    if (!filling_) edited_ = true;
  });
}

void frmZoomMetRep::Fill(const QString& text, QPlainTextEdit* box) {
  filling_ = true;
  txtZoomMR->setPlainText(text);
  filling_ = false;
  // Pressing the button again while the window is open replaces the text and drops any edit made
  // so far.
  edited_ = false;
  filledFrom_ = text;
  box_ = box;
  // A null box counts as unlocked, here and at the close.
  filledLocked_ = box != nullptr && box->isReadOnly();
}

frmZoomMetRep* frmZoomMetRep::cmdZoomMR_Click(Station& station, Form1& form) {
  auto* zoom = form.findChild<frmZoomMetRep*>(QString(), Qt::FindDirectChildrenOnly);
  if (zoom == nullptr) zoom = new frmZoomMetRep(station, &form);
  zoom->show();
  zoom->raise();
  zoom->Fill(station.ReportArea.txtMetRep, form.txtMetRep);
  return zoom;
}

void frmZoomMetRep::showEvent(QShowEvent* event) {
  loaded_ = true;
  QDialog::showEvent(event);
}

void frmZoomMetRep::Form_Unload() {
  // Cleared first, so a second done in the same showing writes nothing again.
  loaded_ = false;
  if (!edited_) return;
  edited_ = false;
  const bool locked = box_ != nullptr && box_->isReadOnly();
  if (station_.ReportArea.txtMetRep != filledFrom_ || locked != filledLocked_) {
    station_.Dialogs.ShowMessage(QString::fromUtf16(kZoomEditNotTaken));
    return;
  }
  station_.ReportArea.txtMetRep = txtZoomMR->toPlainText();
  station_.Changes.Changed(ValueGroup::ReportArea);
}

// The close box and Esc both end here.
void frmZoomMetRep::done(int result) {
  if (loaded_) Form_Unload();
  QDialog::done(result);
}

}  // namespace ostrel
