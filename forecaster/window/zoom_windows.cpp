/*
 * Builds two fixed-size top-level windows, each holding one large bold text box. frmZoomMet tracks
 * whether its box was edited since the last Fill and, on close, passes an edited text to
 * WriteBack. frmZoomMetrep's box is read-only, so Fill is its only input.
 */
#include "forecaster/window/zoom_windows.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/window/screen_labels.h"

namespace prenta {

namespace {

// A twip is 1/15 of a pixel at the designed 96 dpi.
constexpr int Px(int twips) { return twips / 15; }

// Sizes are given in twips; for example 7590 x 4710 gives 506 x 314 pixels and 8640 x 5775 gives
// 576 x 385. The close button and the fixed-size hint leave the window unresizable.
QPlainTextEdit* ZoomBox(QWidget* window, const QString& name, int widthTwips, int heightTwips) {
  window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                         Qt::WindowTitleHint);
  window->setFixedSize(Px(widthTwips), Px(heightTwips));
  window->setFont(zv::ArialBold(18));
  auto* box = new QPlainTextEdit(window);
  box->setObjectName(name);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setFont(zv::ArialBold(18));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box);
  return box;
}

}  // namespace

frmZoomMet::frmZoomMet(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmZoomMet"));
  setWindowTitle(QStringLiteral("Текст TREND  для  MET REPORT"));
  txtZoomMet = ZoomBox(this, QStringLiteral("txtZoomMet"), 7590, 4710);
  // `filling_` keeps Fill's own setPlainText from counting as an edit.
  connect(txtZoomMet, &QPlainTextEdit::textChanged, this, [this] {
    if (!filling_) edited_ = true;
  });
}

void frmZoomMet::Fill(const QString& text) {
  filling_ = true;
  txtZoomMet->setPlainText(text);
  filling_ = false;
  // Cleared after the fill, so a freshly filled window writes nothing back on close.
  edited_ = false;
}

void frmZoomMet::closeEvent(QCloseEvent* event) {
  // Cleared after writing, so closing again without new edits writes nothing a second time.
  if (edited_ && WriteBack) WriteBack(txtZoomMet->toPlainText());
  edited_ = false;
  QWidget::closeEvent(event);
}

frmZoomMetrep::frmZoomMetrep(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmZoomMetrep"));
  setWindowTitle(QStringLiteral("Текст сообщения MET REPORT"));
  txtZoomMetrep = ZoomBox(this, QStringLiteral("txtZoomMetrep"), 8640, 5775);
  // Read-only, so its text changes only through Fill.
  txtZoomMetrep->setReadOnly(true);
}

void frmZoomMetrep::Fill(const QString& text) { txtZoomMetrep->setPlainText(text); }

}  // namespace prenta
