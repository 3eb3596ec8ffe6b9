/*
 * Links the other-telegrams tab to the station: the kind list picks which kept text fills the
 * editor, leaving the editor stores its text in that kind's slot, and the send button passes the
 * kind's index and the editor text to the station's send hook. The editor holds LF lines, while
 * the station's texts use CR LF.
 */
#include "station/window/other_telegrams.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "station/model/station.h"
#include "station/reports/other_telegrams.h"
#include "station/window/form1.h"

namespace ostrel {

namespace {

// The index of the chosen kind in the kinds of the template file, or -1
// (nothing chosen, or the empty entry of a list without kinds).
int ChosenKind(const Station& station, const Form1& form) {
  const int index = form.VidTelegr->currentIndex();
  const auto& kinds = station.Reports.Telegrams.Templates.ExtraTelegramNames;
  // An index beyond the template names, such as the empty entry added to an empty list, counts as
  // no kind, so the send button stays disabled for it.
  return index >= 0 && static_cast<size_t>(index) < kinds.size() ? index : -1;
}

}  // namespace

void ConnectOtherTelegrams(Station& station, Form1& form) {
  QObject::connect(form.TabReport, &QTabWidget::currentChanged, &form,
                   [&station, &form] { OtherTelegramsTabShown(station, form); });
  QObject::connect(qApp, &QApplication::focusChanged, &form, [&station, &form](QWidget* old, QWidget*) {
    if (old == form.EditSvodka) EditSvodkaLeft(station, form);
  });
  QObject::connect(form.SendSvodka, &QPushButton::clicked, &form, [&station, &form] { SendSvodkaClicked(station, form); });
}

void OtherTelegramsTabShown(Station& station, Form1& form) {
  if (form.TabReport->currentIndex() != Form1::kTabOtherTelegrams) return;
  const bool first = !form.OtherTelegramsShown;
  form.OtherTelegramsShown = true;
  if (form.VidTelegr->count() == 0) {
    form.VidTelegr->addItem(QString());  // chooses it: the editor follows
  } else if (first) {
    OtherTelegramKindChosen(station, form);
  }
}

void OtherTelegramKindChosen(Station& station, Form1& form) {
  const int index = form.VidTelegr->currentIndex();
  // The button is repainted on every choice, even before the tab has been shown.
  PaintSendSvodka(station, form);
  if (index < 0 || !form.OtherTelegramsShown) return;
  const auto& kept = station.Reports.KeptSummaryTexts;
  // An index past the kept texts passes an empty text on to SummaryEditorText.
  const QString text = static_cast<size_t>(index) < kept.size() ? kept[static_cast<size_t>(index)] : QString();
  SetEditSvodkaText(form, SummaryEditorText(form.VidTelegr->itemText(index), text, station.Times.NowTime));
}

void EditSvodkaLeft(Station& station, Form1& form) {
  const int index = form.VidTelegr->currentIndex();
  auto& kept = station.Reports.KeptSummaryTexts;
  // An entry with no kept slot writes nothing: with one kept text, index 1 is ignored.
  if (index < 0 || static_cast<size_t>(index) >= kept.size()) return;
  kept[static_cast<size_t>(index)] = EditSvodkaText(form);
}

void SendSvodkaClicked(Station& station, Form1& form) {
  const int kind = ChosenKind(station, form);
  if (kind < 0) return;
  station.Hooks.CallSendSummary(kind, EditSvodkaText(form));
}

void PaintSendSvodka(const Station& station, Form1& form) {
  form.SendSvodka->setEnabled(station.Commands.SendSvodkaEnabled && ChosenKind(station, form) >= 0);
}

QString EditSvodkaText(const Form1& form) {
  // Qt's plain text uses LF, so "A\nB" in the editor is returned as "A\r\nB"; SetEditSvodkaText
  // undoes this.
  return form.EditSvodka->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SetEditSvodkaText(Form1& form, const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  form.EditSvodka->setPlainText(shown);
}

}  // namespace ostrel
