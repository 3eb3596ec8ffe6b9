#pragma once
// The tab "Другие телеграммы" of TabReport: the kind list VidTelegr, the
// editor EditSvodka and the send button SendSvodka, painted from the observer
// screen (Screen.OtherTelegrams). What the observer types is kept per kind
// (Station::Reports.KeptSummaryTexts) while the program runs; the send goes
// to the orchestration through Station::Hooks.SendSummary (the telegram
// itself is built in station/reports/other_telegrams.h).
#include <QWidget>

#include "station/model/observer_screen.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace ostrel {

class Station;

class OtherTelegramsTab : public QWidget {
  Q_OBJECT
 public:
  explicit OtherTelegramsTab(Station& station, QWidget* parent = nullptr);

  void Paint(const OtherTelegramsLooks& looks);

  // ---- Event handlers ----
  // TabReport.Click with this tab shown: a list without entries gets one
  // empty entry (chosen, so the editor follows). Shown for the first time,
  // the editor takes the chosen kind's opening or kept text.
  void TabShown();
  // VidTelegr.Click: the editor takes the chosen kind's opening (AVIA,
  // STORM: the date group of now) or its kept text, once the tab has been
  // shown (the kind chosen at start leaves it to the first showing, so that
  // no date group of the start waits there); the send button follows.
  void VidTelegr_Click(int index);
  // EditSvodka.LostFocus: the editor's text is kept for the chosen kind.
  void EditSvodka_LostFocus();
  // SendSvodka.Click.
  void SendSvodka_Click();

 private:
  Station& station_;
  QComboBox* VidTelegr = nullptr;
  QPlainTextEdit* EditSvodka = nullptr;
  QPushButton* SendSvodka = nullptr;  // sends the summary telegram
};

// The editor's text with its lines joined by CR LF, and back.
QString SummaryTextOfEditor(const QString& editor);
QString EditorTextOfSummary(const QString& text);

}  // namespace ostrel
