#include "station/window/send_controls.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/window/frm_rmk.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/report_boxes.h"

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

QWidget* FocusTarget(Form1& form, ReportBox box) {
  switch (box) {
    case ReportBox::txtMetar: return form.txtMetar;
    case ReportBox::txtMetRep: return form.txtMetRep;
    case ReportBox::txtCorMetar: return form.txtCorMetar;
    case ReportBox::TxtCorSpeci: return form.TxtCorSpeci;
    case ReportBox::TxtOpoz: return form.TxtOpoz;
    case ReportBox::TextSynop: return form.TextSynop;
    case ReportBox::None: break;
  }
  return nullptr;
}

}  // namespace

QHBoxLayout* BuildRmkRow(Form1& form, QWidget* parent) {
  form.cmdRMK = SendButton(parent, QStringLiteral("RMK"), QStringLiteral("cmdRMK"));
  form.cmdRMK->setToolTip(QStringLiteral("Сформировать всп. информацию (MET REPORT/SPECIAL)"));
  form.txtRMK = new QLineEdit(parent);
  form.txtRMK->setObjectName(QStringLiteral("txtRMK"));
  QObject::connect(form.cmdRMK, &QPushButton::clicked, &form, [&form] { form.cmdRMK_Click(); });
  auto* row = new QHBoxLayout;
  row->addWidget(form.cmdRMK);
  row->addWidget(form.txtRMK, 1);
  return row;
}

QWidget* BuildCorPage(Form1& form) {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  auto* options = new QHBoxLayout;
  const QString captions[] = {QStringLiteral("METAR"), QStringLiteral("SPECI")};
  for (int i = 0; i <= 1; ++i) {
    form.OptionCor(i) = new QRadioButton(captions[i], page);
    form.OptionCor(i)->setObjectName(QStringLiteral("OptionCor_%1").arg(i));
    options->addWidget(form.OptionCor(i));
    QObject::connect(form.OptionCor(i), &QRadioButton::clicked, &form, [&form, i] { form.OptionCor_Click(i); });
  }
  options->addStretch(1);
  form.txtCorMetar = ReportBoxWidget(page, QStringLiteral("txtCorMetar"));
  form.TxtCorSpeci = ReportBoxWidget(page, QStringLiteral("TxtCorSpeci"));
  form.cmSendCorM = SendButton(page, QStringLiteral("METAR COR"), QStringLiteral("cmSendCorM"));
  form.cmSendCorS = SendButton(page, QStringLiteral("SPECI COR"), QStringLiteral("cmSendCorS"));
  col->addLayout(options);
  col->addWidget(form.txtCorMetar, 1);
  col->addWidget(form.TxtCorSpeci, 1);
  col->addWidget(form.cmSendCorM, 0, Qt::AlignLeft);
  col->addWidget(form.cmSendCorS, 0, Qt::AlignLeft);
  form.OptionCor(0)->setChecked(true);
  form.OptionCor_Click(0);
  return page;
}

QWidget* BuildLatePage(Form1& form) {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  form.TxtOpoz = ReportBoxWidget(page, QStringLiteral("TxtOpoz"));
  form.cmSendOpoz = SendButton(page, QStringLiteral("METAR"), QStringLiteral("cmSendOpoz"));
  col->addWidget(new QLabel(QStringLiteral("Опоздавший METAR"), page));
  col->addWidget(form.TxtOpoz, 1);
  col->addWidget(form.cmSendOpoz, 0, Qt::AlignLeft);
  return page;
}

QHBoxLayout* SynopSendRow(Form1& form, QWidget* parent) {
  form.Comm2_Peredacha(2) = SendButton(parent, QStringLiteral("SYNOP"), QStringLiteral("Comm2_Peredacha_2"));
  auto* row = new QHBoxLayout;
  row->addWidget(form.LTimeSYNOP, 1);
  row->addWidget(form.Comm2_Peredacha(2));
  return row;
}

void Form1::OptionCor_Click(int index) {
  const bool metar = index == 0;
  txtCorMetar->setVisible(metar);
  cmSendCorM->setVisible(metar);
  TxtCorSpeci->setVisible(!metar);
  cmSendCorS->setVisible(!metar);
}

void Form1::cmdRMK_Click() {
  zv::frmRMK keypad(station_.ReportArea.txtRMK, this);
  keypad.Refuse = [this](const QString& notice) { station_.Dialogs.ShowMessage(notice); };
  ShowModalWindow(keypad);
  if (!keypad.Result) return;
  station_.ReportArea.txtRMK = *keypad.Result;
  station_.Changes.Changed(ValueGroup::ReportArea);
}

void ApplySendWindowEffects(Form1& form, const SendWindowEffects& effects) {
  ApplyReportBoxesLook(form, effects.Boxes);
  if (effects.SendMetReportEnabled) form.cmSendMETREP->setEnabled(*effects.SendMetReportEnabled);
  if (effects.SynopLocked) form.TextSynop->setReadOnly(*effects.SynopLocked);
  if (effects.SynopBack) {
    QPalette p = form.TextSynop->palette();
    p.setColor(QPalette::Base, *effects.SynopBack);
    form.TextSynop->setPalette(p);
  }
  if (effects.LTimeSYNOP) form.LTimeSYNOP->setText(*effects.LTimeSYNOP);
  if (QWidget* focus = FocusTarget(form, effects.Focus)) focus->setFocus();
}

}  // namespace ostrel
