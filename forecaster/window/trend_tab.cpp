// The tab "Тренд" of the main window: the launchers beside the TREND boxes,
// the keypads they open, the zoom windows and the double click that opens
// the TREND for MET REPORT to typing while the link is up.
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <optional>

#include "common/window/frm_rmk.h"
#include "forecaster/editors/trend_editing.h"
#include "forecaster/editors/window/form_taf.h"
#include "forecaster/editors/window/form_trend.h"
#include "forecaster/editors/window/frm_trend.h"
#include "forecaster/editors/window/template_block.h"
#include "forecaster/model/forecaster_dialogs.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/trend_reply.h"
#include "forecaster/window/form1.h"
#include "forecaster/window/zoom_windows.h"

namespace prenta {

namespace {

// Makes a 34 x 32 tool button showing a standard style icon, named and hinted for lookup and
// tooltips.
QToolButton* PictureButton(QWidget* parent, const QString& name, const QString& hint, QStyle::StandardPixmap picture) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setIcon(parent->style()->standardIcon(picture));
  button->setFixedSize(34, 32);
  return button;
}

}  // namespace

void Form1::PlaceTrendLaunchers(QGridLayout* trendTab, QGridLayout* reportsTab) {
  QWidget* tab = TextTrend->parentWidget();
  cbTrend = PictureButton(tab, QStringLiteral("cbTrend"), QStringLiteral("Сформировать сообщение по текущим данным"),
                          QStyle::SP_FileDialogDetailedView);
  cmdRMK = new QPushButton(QStringLiteral("RMK"), tab);
  cmdRMK->setObjectName(QStringLiteral("cmdRMK"));
  cmdRMK->setToolTip(QStringLiteral("Сформировать RMK"));
  QFont bold = cmdRMK->font();
  bold.setBold(true);
  cmdRMK->setFont(bold);
  cmdRMK->setFixedSize(34, 32);
  cmdZoomTrend = PictureButton(tab, QStringLiteral("cmdZoomTrend"), QStringLiteral("Увеличить текст TREND для MET REPORT"),
                               QStyle::SP_TitleBarMaxButton);
  cmdTemplateTrend = TemplateButton(tab, QStringLiteral("cmdTemplateTrend"), QStringLiteral("Шаблон TREND"));
  cmdTemplateTaf = TemplateButton(tab, QStringLiteral("cmdTemplateTaf"), QStringLiteral("Шаблон TAF"));
  cmdZoomMetrep = PictureButton(Metrep->parentWidget(), QStringLiteral("cmdZoomMetrep"),
                                QStringLiteral("Увеличить текст MET REPORT"), QStyle::SP_TitleBarMaxButton);

  auto* metarButtons = new QVBoxLayout;
  metarButtons->addWidget(CommPeredTREND);
  metarButtons->addWidget(cbTrend);
  metarButtons->addStretch(1);
  // Taken out of the grid cell before the column layout takes its place at row 1, column 1, so the
  // grid does not lay it out twice.
  trendTab->removeWidget(CommPeredTREND);
  trendTab->addLayout(metarButtons, 1, 1);
  auto* metReportButtons = new QVBoxLayout;
  metReportButtons->addWidget(cmdRMK);
  metReportButtons->addWidget(cmdZoomTrend);
  metReportButtons->addStretch(1);
  trendTab->addLayout(metReportButtons, 3, 1);
  auto* templates = new QVBoxLayout;
  templates->addWidget(cmdTemplateTrend);
  templates->addWidget(cmdTemplateTaf);
  templates->addStretch(1);
  trendTab->addLayout(templates, 1, 2, 3, 1);
  reportsTab->addWidget(cmdZoomMetrep, 2, 0, Qt::AlignRight);

  connect(cbTrend, &QToolButton::clicked, this, &Form1::cbTrend_Click);
  connect(cmdRMK, &QPushButton::clicked, this, &Form1::cmdRMK_Click);
  connect(cmdTemplateTrend, &QPushButton::clicked, this, &Form1::cmdTemplateTrend_Click);
  connect(cmdTemplateTaf, &QPushButton::clicked, this, &Form1::cmdTemplateTaf_Click);
  connect(cmdZoomTrend, &QToolButton::clicked, this, &Form1::cmdZoomTrend_Click);
  connect(cmdZoomMetrep, &QToolButton::clicked, this, &Form1::cmdZoomMetrep_Click);
  // Lets Form1's event filter see the mouse events of the box's viewport, where clicks on the text
  // land.
  TextTrendMetrep->viewport()->installEventFilter(this);
  // What the forecaster types in the opened box is the box's text.
  connect(TextTrendMetrep, &QPlainTextEdit::textChanged, this, [this] {
    // A read-only box changes only through painting, never by typing, so those changes are
    // ignored.
    if (TextTrendMetrep->isReadOnly()) return;
    const QString typed = TextTrendMetrep->toPlainText();
    TrendBoxes& boxes = workstation_.Display.Trend;
    // Text equal to the model's is a change made by painting, and returning here avoids a repaint
    // loop.
    if (typed == boxes.TextTrendMetrep) return;
    // The painted copy is brought up to the typed text, so it matches what the box already shows.
    if (painted_) painted_->Trend.TextTrendMetrep = typed;
    // Repaints only when ChangeTrendTexts reports that the boxes changed.
    if (ChangeTrendTexts(boxes, boxes.TextTrend, typed)) Paint(workstation_.Display);
  });
}

void Form1::PutTrendTexts(const QString& metar, const QString& metReport) {
  // Writes both texts and repaints, even when they are unchanged.
  ChangeTrendTexts(workstation_.Display.Trend, metar, metReport);
  Paint(workstation_.Display);
}

void Form1::cbTrend_Click() {
  const TrendBoxes& boxes = workstation_.Display.Trend;
  // The keypad starts from the current boxes; its Result stays empty unless the forecaster
  // accepts.
  frmTrend keypad(TrendTexts{boxes.TextTrend, boxes.TextTrendMetrep}, this);
  keypad.Notice = [this](const QString& text) { Dialogs().ShowMessage(text); };
  keypad.ModalWindowHook = ModalWindowHook;
  // When a ModalWindowHook is set, it runs the dialog in place of exec, for every dialog opened
  // here.
  if (ModalWindowHook) {
    ModalWindowHook(keypad);
  } else {
    keypad.exec();
  }
  if (keypad.Result) PutTrendTexts(keypad.Result->Metar, keypad.Result->MetReport);
}

void Form1::cmdRMK_Click() {
  const TrendBoxes& boxes = workstation_.Display.Trend;
  const TrendTexts texts{boxes.TextTrend, boxes.TextTrendMetrep};
  zv::frmRMK keypad(RmkKeypadStart(texts.MetReport), QStringLiteral("Trend"), zv::ForecasterRmkKeypadLeftRows(),
                    zv::RmkKeypadRightRows(), this);
  std::optional<TrendTexts> taken;
  // Returning false keeps the keypad open. `texts`, `keypad` and `taken` are captured by
  // reference, which holds because the keypad runs and closes inside this function.
  keypad.Accept = [this, &keypad, &texts, &taken](const QString& edit) {
    const KeypadAccept decision = AcceptRmkKeypad(edit, texts);
    const auto notice = [this](const QString& text) { Dialogs().ShowMessage(text); };
    if (!KeypadAcceptTaken(keypad, decision, notice, ModalWindowHook)) return false;
    taken = decision.Boxes;
    return true;
  };
  if (ModalWindowHook) {
    ModalWindowHook(keypad);
  } else {
    keypad.exec();
  }
  // Only an accepted edit reaches the boxes.
  if (taken) PutTrendTexts(taken->Metar, taken->MetReport);
}

void Form1::cmdTemplateTrend_Click() {
  // The template window persists between presses while its results are accepted, and is rebuilt
  // after a cancel.
  if (TemplateTrend == nullptr) {
    TemplateTrend = new FormTrend(this);
    TemplateTrend->Notice = [this](const QString& text) { Dialogs().ShowMessage(text); };
  }
  TemplateTrend->ModalWindowHook = ModalWindowHook;
  // Clears the last result and the dialog code, so an earlier acceptance does not count again.
  TemplateTrend->Result.reset();
  TemplateTrend->setResult(QDialog::Rejected);
  if (ModalWindowHook) {
    // With the hook the window is shown first, since the hook, unlike exec, is not relied on to
    // show it.
    TemplateTrend->show();
    ModalWindowHook(*TemplateTrend);
  } else {
    TemplateTrend->exec();
  }
  if (TemplateTrend->Result) {
    PutTrendTexts(TemplateTrend->Result->Metar, TemplateTrend->Result->MetReport);
    return;
  }
  // "Отмена" or the close box: unloaded, the next press loads it anew.
  TemplateTrend->hide();
  delete TemplateTrend;
  TemplateTrend = nullptr;
}

void Form1::cmdTemplateTaf_Click() {
  // A local window; nothing it produces is written back to the boxes.
  FormTAF form(this);
  form.Notice = [this](const QString& text) { Dialogs().ShowMessage(text); };
  // "Today" comes from the workstation's program clock, which may be simulated or offset from the
  // PC's.
  form.Today = [this] { return workstation_.Clock.Now().date(); };
  if (ModalWindowHook) {
    form.show();
    ModalWindowHook(form);
  } else {
    form.exec();
  }
}

void Form1::cmdZoomTrend_Click() {
  // Created once and kept. Its write-back keeps the current TextTrend and replaces only the MET
  // REPORT text.
  if (ZoomMet == nullptr) {
    ZoomMet = new frmZoomMet(this);
    ZoomMet->WriteBack = [this](const QString& text) {
      PutTrendTexts(workstation_.Display.Trend.TextTrend, text);
    };
  }
  ZoomMet->show();
  ZoomMet->raise();
  // Filled after being shown, which also clears its edited flag, so only edits made from now on
  // are written back.
  ZoomMet->Fill(workstation_.Display.Trend.TextTrendMetrep);
}

void Form1::cmdZoomMetrep_Click() {
  if (ZoomMetrep == nullptr) ZoomMetrep = new frmZoomMetrep(this);
  ZoomMetrep->show();
  ZoomMetrep->raise();
  // A copy taken at the press; it does not follow later changes to Metrep.
  ZoomMetrep->Fill(workstation_.Display.Metrep);
}

void Form1::TextTrendMetrep_DblClick() {
  // UnlockTrendMetrep decides whether the box opens; the screen is repainted only when it reports
  // a change.
  if (UnlockTrendMetrep(workstation_)) Paint(workstation_.Display);
}

}  // namespace prenta
