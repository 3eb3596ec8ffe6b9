#include "station/window/other_telegrams.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/reports/other_telegrams.h"

namespace ostrel {

QString SummaryTextOfEditor(const QString& editor) {
  QString text = editor;
  return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString EditorTextOfSummary(const QString& text) {
  QString shown = text;
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

OtherTelegramsTab::OtherTelegramsTab(Station& station, QWidget* parent) : QWidget(parent), station_(station) {
  auto* col = new QVBoxLayout(this);
  VidTelegr = new QComboBox(this);
  VidTelegr->setObjectName(QStringLiteral("VidTelegr"));
  // The kinds are added at start (DispatchMode above 1) with none chosen:
  // start-up chooses the first once everything its handler reads is ready.
  // Without a placeholder the combo box would choose the first item by
  // itself as soon as it is added.
  VidTelegr->setPlaceholderText(QStringLiteral(" "));
  EditSvodka = new QPlainTextEdit(this);
  EditSvodka->setObjectName(QStringLiteral("EditSvodka"));
  SendSvodka = new QPushButton(this);
  SendSvodka->setObjectName(QStringLiteral("SendSvodka"));
  SendSvodka->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  col->addWidget(VidTelegr);
  col->addWidget(EditSvodka, 1);
  col->addWidget(SendSvodka, 0, Qt::AlignLeft);

  connect(VidTelegr, &QComboBox::currentIndexChanged, this, [this](int index) { VidTelegr_Click(index); });
  // What the observer types is on the screen as he types it.
  connect(EditSvodka, &QPlainTextEdit::textChanged, this,
          [this] { station_.Screen.OtherTelegrams.EditorText = EditSvodka->toPlainText(); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
    if (old == EditSvodka) EditSvodka_LostFocus();
  });
  connect(SendSvodka, &QPushButton::clicked, this, [this] { SendSvodka_Click(); });
}

void OtherTelegramsTab::Paint(const OtherTelegramsLooks& looks) {
  {
    const QSignalBlocker quiet(VidTelegr);
    QStringList items;
    for (int i = 0; i < VidTelegr->count(); ++i) items << VidTelegr->itemText(i);
    if (items != looks.Kinds) {
      VidTelegr->clear();
      VidTelegr->addItems(looks.Kinds);
      VidTelegr->setCurrentIndex(-1);
    }
    if (VidTelegr->currentIndex() != looks.Chosen) VidTelegr->setCurrentIndex(looks.Chosen);
  }
  if (EditSvodka->toPlainText() != looks.EditorText) EditSvodka->setPlainText(looks.EditorText);
  SendSvodka->setEnabled(looks.SendEnabled);  // its own state (a page out of use disables it too)
}

void OtherTelegramsTab::TabShown() {
  OtherTelegramsLooks& tab = station_.Screen.OtherTelegrams;
  const bool first = !tab.Shown;
  tab.Shown = true;
  if (tab.Kinds.isEmpty()) {
    tab.Kinds << QString();  // an entry added to an empty list is chosen: the editor follows
    VidTelegr_Click(0);
  } else if (first) {
    VidTelegr_Click(tab.Chosen);
  }
}

void OtherTelegramsTab::VidTelegr_Click(int index) {
  OtherTelegramsLooks& tab = station_.Screen.OtherTelegrams;
  tab.Chosen = index;
  ShowSendSvodka(station_);
  if (index >= 0 && index < tab.Kinds.size() && tab.Shown) {
    const auto& kept = station_.Reports.KeptSummaryTexts;
    const QString text = static_cast<size_t>(index) < kept.size() ? kept[static_cast<size_t>(index)] : QString();
    tab.EditorText =
        EditorTextOfSummary(SummaryEditorText(tab.Kinds.at(index), text, station_.Times.NowTime));
  }
  ScreenChanged(station_);
}

void OtherTelegramsTab::EditSvodka_LostFocus() {
  const OtherTelegramsLooks& tab = station_.Screen.OtherTelegrams;
  auto& kept = station_.Reports.KeptSummaryTexts;
  if (tab.Chosen < 0 || static_cast<size_t>(tab.Chosen) >= kept.size()) return;
  kept[static_cast<size_t>(tab.Chosen)] = SummaryTextOfEditor(tab.EditorText);
}

void OtherTelegramsTab::SendSvodka_Click() {
  const int kind = ChosenTelegramKind(station_);
  if (kind < 0) return;
  station_.Hooks.CallSendSummary(kind, SummaryTextOfEditor(station_.Screen.OtherTelegrams.EditorText));
}

}  // namespace ostrel
