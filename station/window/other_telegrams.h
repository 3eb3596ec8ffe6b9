#pragma once
// The tab "Другие телеграммы" of the main window's TabReport: the kind list
// VidTelegr, the editor EditSvodka and the send button SendSvodka. What the
// observer types is kept per kind (Station::Reports.KeptSummaryTexts) while
// the program runs; the send goes to the orchestration through
// Station::Hooks.SendSummary (the telegram itself is built in
// station/reports/other_telegrams.h).
#include <QString>

namespace ostrel {

class Form1;
class Station;

// Connects the tab's controls: the tab change, the editor losing the focus,
// the send button (Form1::ConnectHandlers).
void ConnectOtherTelegrams(Station& station, Form1& form);

// TabReport.Click: the tab shown now is the other telegrams' and the list
// has no entries: one empty entry is added. Shown for the first time, the
// editor takes the chosen kind's opening or kept text (VidTelegr.Click).
void OtherTelegramsTabShown(Station& station, Form1& form);
// VidTelegr.Click: the editor takes the chosen kind's opening (AVIA, STORM:
// the date group of now) or its kept text, once the tab has been shown (the
// kind chosen at start leaves it to the first showing, so that no date
// group of the start waits there); the send button follows.
void OtherTelegramKindChosen(Station& station, Form1& form);
// EditSvodka.LostFocus: the editor's text is kept for the chosen kind.
void EditSvodkaLeft(Station& station, Form1& form);
// SendSvodka.Click.
void SendSvodkaClicked(Station& station, Form1& form);

// The send button: usable when the station allows it (EnableSendSvodka) and
// a kind with a template is chosen.
void PaintSendSvodka(const Station& station, Form1& form);

// The editor's text with its lines joined by CR LF, and back.
QString EditSvodkaText(const Form1& form);
void SetEditSvodkaText(Form1& form, const QString& text);

}  // namespace ostrel
