#pragma once
// The send buttons run on the station: each press builds the send snapshot
// (SendInputsOf), calls its send function (station/reports/report_send.h) and
// applies what it returns: the report area, link texts, references and
// counters into the station, the telegram into the transmitter (the summary
// send held back in dispatch mode 2), the criteria bands renewed, the window
// looks and focus, then the status and journal lines and notices. A press
// whose function asks a question first (ReportSend::Question) puts it to the
// observer in the yes/no box (OperatorDialogs::AskYesNo) and is made again
// only on "yes".
namespace ostrel {

class Station;
struct ObserverScreen;
struct ReportSend;
struct SendWindowEffects;

void ApplyReportSend(Station& station, const ReportSend& send);
// What a press leaves on the screen: the boxes' looks, the send buttons,
// the SYNOP box and its caption, the box that takes the focus.
void ApplySendWindowEffects(ObserverScreen& screen, const SendWindowEffects& effects);

// cmSendMETAR, cmSendMETREP, cmSendCorM, cmSendCorS, cmSendOpoz,
// Comm2_Peredacha(2).
void RunSendMetar(Station& station);
void RunSendMetReport(Station& station);
void RunSendCorMetar(Station& station);
void RunSendCorSpeci(Station& station);
void RunSendLateMetar(Station& station);
void RunSendSynop(Station& station);

}  // namespace ostrel
