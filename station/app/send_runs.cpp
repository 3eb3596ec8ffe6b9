#include "station/app/send_runs.h"

#include <QPushButton>

#include "station/app/criteria_runs.h"
#include "station/app/report_runs.h"
#include "station/model/core_commands.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/station.h"
#include "station/reports/report_send.h"
#include "station/window/form1.h"
#include "station/window/send_controls.h"

namespace ostrel {

void ApplyReportSend(Station& station, Form1& form, const ReportSend& send) {
  station.ReportArea = send.ReportArea;
  station.Link.Texts = send.Link;
  if (send.MetReportSentFlag) station.Link.MetReportSentFlag = true;
  station.References = send.References;
  if (send.SynopTelegramText) station.Reports.Telegrams.SynopTelegramText = *send.SynopTelegramText;
  station.Cycle.TelegramCounters = send.Counters;
  if (send.Telegram) {
    if (send.DisableSendSvodka) DisableSendSvodka(station);
    RunArmTelegram(station, send.Telegram->Text, send.Telegram->JournalText);
  }
  for (const CriteriaBandsCall call : send.Bands) {
    if (call == CriteriaBandsCall::Metar) {
      ComputeMetarCriteriaBands(station);
    } else {
      ComputeMetReportCriteriaBands(station);
    }
  }
  station.Changes.Changed(ValueGroup::ReportArea);
  ApplySendWindowEffects(form, send.Window);
  SayToOperator(station, send.Messages);
}

void RunSendMetar(Station& station, Form1& form) {
  // A question first (SKC over a measured base): "no" sends nothing; "yes"
  // makes the press again on the station as it stands then, with the text
  // answered for confirmed (a box changed meanwhile is asked about again).
  QString confirmed;
  for (;;) {
    SendInputs in = SendInputsOf(station);
    in.SkyClearConfirmed = confirmed;
    const ReportSend send = SendMetar(in);
    if (!send.Question) {
      ApplyReportSend(station, form, send);
      return;
    }
    if (!station.Dialogs.AskYesNo(*send.Question)) return;
    confirmed = in.ReportArea.txtMetar;
  }
}

void RunSendMetReport(Station& station, Form1& form) {
  ApplyReportSend(station, form, SendMetReport(SendInputsOf(station)));
}

void RunSendCorMetar(Station& station, Form1& form) {
  ApplyReportSend(station, form, SendCorMetar(SendInputsOf(station)));
}

void RunSendCorSpeci(Station& station, Form1& form) {
  ApplyReportSend(station, form, SendCorSpeci(SendInputsOf(station)));
}

void RunSendLateMetar(Station& station, Form1& form) {
  ApplyReportSend(station, form, SendLateMetar(SendInputsOf(station)));
}

void RunSendSynop(Station& station, Form1& form) { ApplyReportSend(station, form, SendSynop(SendInputsOf(station))); }

void WireSendButtons(Station& station, Form1& form) {
  const auto wire = [&station, &form](QPushButton* button, void (*run)(Station&, Form1&)) {
    QObject::connect(button, &QPushButton::clicked, &form, [&station, &form, run] { run(station, form); });
  };
  wire(form.cmSendMETAR, RunSendMetar);
  wire(form.cmSendMETREP, RunSendMetReport);
  wire(form.cmSendCorM, RunSendCorMetar);
  wire(form.cmSendCorS, RunSendCorSpeci);
  wire(form.cmSendOpoz, RunSendLateMetar);
  wire(form.Comm2_Peredacha(2), RunSendSynop);
}

}  // namespace ostrel
