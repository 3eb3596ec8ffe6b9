#include "station/app/send_runs.h"

#include "station/app/criteria_runs.h"
#include "station/app/report_runs.h"
#include "station/model/core_commands.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/reports/report_send.h"

namespace ostrel {

namespace {

ScreenBox BoxOnScreen(ReportBox box) {
  switch (box) {
    case ReportBox::txtMetar: return ScreenBox::Metar;
    case ReportBox::txtMetRep: return ScreenBox::MetReport;
    case ReportBox::txtCorMetar: return ScreenBox::CorMetar;
    case ReportBox::TxtCorSpeci: return ScreenBox::CorSpeci;
    case ReportBox::TxtOpoz: return ScreenBox::Late;
    case ReportBox::TextSynop: return ScreenBox::Synop;
    case ReportBox::None: break;
  }
  return ScreenBox::None;
}

}  // namespace

void ApplySendWindowEffects(ObserverScreen& screen, const SendWindowEffects& effects) {
  ApplyReportBoxesLook(screen, effects.Boxes);
  ReportBoxLooks& boxes = screen.Boxes;
  if (effects.SendMetReportEnabled) boxes.SendMetReportEnabled = *effects.SendMetReportEnabled;
  if (effects.SynopLocked) boxes.Synop.Locked = *effects.SynopLocked;
  if (effects.SynopBack) boxes.Synop.Back = *effects.SynopBack;
  if (effects.LTimeSYNOP) boxes.SynopSentCaption = *effects.LTimeSYNOP;
  if (effects.Focus != ReportBox::None) {
    boxes.Focus = BoxOnScreen(effects.Focus);
    ++boxes.FocusRequests;
  }
}

void ApplyReportSend(Station& station, const ReportSend& send) {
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
  ApplySendWindowEffects(station.Screen, send.Window);
  station.Changes.Changed(ValueGroup::ReportArea);
  SayToOperator(station, send.Messages);
}

void RunSendMetar(Station& station) {
  // A question first (SKC over a measured base): "no" sends nothing; "yes"
  // makes the press again on the station as it stands then, with the text
  // answered for confirmed (a box changed meanwhile is asked about again).
  QString confirmed;
  for (;;) {
    SendInputs in = SendInputsOf(station);
    in.SkyClearConfirmed = confirmed;
    const ReportSend send = SendMetar(in);
    if (!send.Question) {
      ApplyReportSend(station, send);
      return;
    }
    if (!station.Dialogs.AskYesNo(*send.Question)) return;
    confirmed = in.ReportArea.txtMetar;
  }
}

void RunSendMetReport(Station& station) {
  ApplyReportSend(station, SendMetReport(SendInputsOf(station)));
}

void RunSendCorMetar(Station& station) {
  ApplyReportSend(station, SendCorMetar(SendInputsOf(station)));
}

void RunSendCorSpeci(Station& station) {
  ApplyReportSend(station, SendCorSpeci(SendInputsOf(station)));
}

void RunSendLateMetar(Station& station) {
  ApplyReportSend(station, SendLateMetar(SendInputsOf(station)));
}

void RunSendSynop(Station& station) { ApplyReportSend(station, SendSynop(SendInputsOf(station))); }

}  // namespace ostrel
