/*
 * Builds the "COR" and "Опоз." pages and the helpers that tie a report box to a string of the
 * report area. PaintReportBox shows the area's text and WriteReportBoxBack copies each edit back,
 * so the area always holds what was typed. CorrectionTabs builds both pages once; Paint refreshes
 * their three boxes, Focus moves the cursor to one of them, and OptionCor_Click switches between
 * the METAR and SPECI correction.
 */
#include "station/window/send_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "station/model/report_area.h"
#include "station/window/main_window_actions.h"

namespace ostrel {

namespace {

QPushButton* SendButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QPlainTextEdit* ReportBoxWidget(QWidget* parent, const QString& name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

void PaintReportBox(QPlainTextEdit* box, const QString& text) {
  // Setting text only when it differs keeps the cursor where the observer is typing; setPlainText
  // would also emit textChanged and so write the same text back. A null box is skipped.
  if (box != nullptr && box->toPlainText() != text) box->setPlainText(text);
}

void WriteReportBoxBack(QPlainTextEdit* box, QString& text) {
  // The lambda keeps a reference to `text`, so that string must outlive the box; the box as
  // context ends the connection when the box is destroyed.
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, &text] { text = box->toPlainText(); });
}

CorrectionTabs::CorrectionTabs(MainWindowReportArea& area, const MainWindowActions& actions) {
  corPage_ = BuildCorPage(area, actions);
  latePage_ = BuildLatePage(area, actions);
}

QWidget* CorrectionTabs::BuildCorPage(MainWindowReportArea& area, const MainWindowActions& actions) {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  auto* options = new QHBoxLayout;
  const QString captions[] = {QStringLiteral("METAR"), QStringLiteral("SPECI")};
  // Option 0 is METAR COR and option 1 is SPECI COR; clicked fires only on a user click, not on
  // setChecked.
  for (int i = 0; i <= 1; ++i) {
    OptionCor(i) = new QRadioButton(captions[i], page);
    OptionCor(i)->setObjectName(QStringLiteral("OptionCor_%1").arg(i));
    options->addWidget(OptionCor(i));
    QObject::connect(OptionCor(i), &QRadioButton::clicked, page, [this, i] { OptionCor_Click(i); });
  }
  options->addStretch(1);
  txtCorMetar = ReportBoxWidget(page, QStringLiteral("txtCorMetar"));
  TxtCorSpeci = ReportBoxWidget(page, QStringLiteral("TxtCorSpeci"));
  cmSendCorM = SendButton(page, QStringLiteral("METAR COR"), QStringLiteral("cmSendCorM"));
  cmSendCorS = SendButton(page, QStringLiteral("SPECI COR"), QStringLiteral("cmSendCorS"));
  col->addLayout(options);
  col->addWidget(txtCorMetar, 1);
  col->addWidget(TxtCorSpeci, 1);
  col->addWidget(cmSendCorM, 0, Qt::AlignLeft);
  col->addWidget(cmSendCorS, 0, Qt::AlignLeft);
  // setChecked emits no clicked, so OptionCor_Click(0) is called directly to hide the SPECI box
  // and button at start.
  OptionCor(0)->setChecked(true);
  OptionCor_Click(0);
  WriteReportBoxBack(txtCorMetar, area.txtCorMetar);
  WriteReportBoxBack(TxtCorSpeci, area.TxtCorSpeci);
  RunOnClick(cmSendCorM, actions.SendCorMetar);
  RunOnClick(cmSendCorS, actions.SendCorSpeci);
  return page;
}

QWidget* CorrectionTabs::BuildLatePage(MainWindowReportArea& area, const MainWindowActions& actions) {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  TxtOpoz = ReportBoxWidget(page, QStringLiteral("TxtOpoz"));
  cmSendOpoz = SendButton(page, QStringLiteral("METAR"), QStringLiteral("cmSendOpoz"));
  col->addWidget(new QLabel(QStringLiteral("Опоздавший METAR"), page));
  col->addWidget(TxtOpoz, 1);
  col->addWidget(cmSendOpoz, 0, Qt::AlignLeft);
  WriteReportBoxBack(TxtOpoz, area.TxtOpoz);
  RunOnClick(cmSendOpoz, actions.SendLateMetar);
  return page;
}

void CorrectionTabs::Paint(const MainWindowReportArea& area) {
  PaintReportBox(txtCorMetar, area.txtCorMetar);
  PaintReportBox(TxtCorSpeci, area.TxtCorSpeci);
  PaintReportBox(TxtOpoz, area.TxtOpoz);
}

bool CorrectionTabs::Focus(ScreenBox box) {
  // Any other ScreenBox gives false, leaving the box to the caller's other controls.
  QWidget* target = box == ScreenBox::CorMetar ? txtCorMetar
                    : box == ScreenBox::CorSpeci ? TxtCorSpeci
                    : box == ScreenBox::Late     ? TxtOpoz
                                                 : nullptr;
  if (target == nullptr) return false;
  target->setFocus();
  return true;
}

void CorrectionTabs::OptionCor_Click(int index) {
  // Index 0 shows the METAR COR box and button; any other index shows the SPECI pair instead.
  const bool metar = index == 0;
  txtCorMetar->setVisible(metar);
  cmSendCorM->setVisible(metar);
  TxtCorSpeci->setVisible(!metar);
  cmSendCorS->setVisible(!metar);
}

}  // namespace ostrel
