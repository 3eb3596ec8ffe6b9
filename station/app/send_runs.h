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

class Form1;
class Station;
struct ReportSend;

void ApplyReportSend(Station& station, Form1& form, const ReportSend& send);

// cmSendMETAR, cmSendMETREP, cmSendCorM, cmSendCorS, cmSendOpoz,
// Comm2_Peredacha(2).
void RunSendMetar(Station& station, Form1& form);
void RunSendMetReport(Station& station, Form1& form);
void RunSendCorMetar(Station& station, Form1& form);
void RunSendCorSpeci(Station& station, Form1& form);
void RunSendLateMetar(Station& station, Form1& form);
void RunSendSynop(Station& station, Form1& form);

// The send buttons run the six above.
void WireSendButtons(Station& station, Form1& form);

}  // namespace ostrel
