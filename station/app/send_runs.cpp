/*
 * Applies the outcome of a report send to the station. Each Run function takes a snapshot of the
 * station with SendInputsOf, passes it to its send function and hands the returned ReportSend to
 * ApplyReportSend. ApplyReportSend stores the texts, references and counters, arms any telegram,
 * renews the criteria bands, updates the window looks and then tells the operator. Only the METAR
 * and MET REPORT presses go through the yes/no question loop.
 */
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

// Any box without a screen counterpart, including None, maps to ScreenBox::None.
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

// Only the optional fields that are set overwrite the screen's values; unset ones keep what the
// screen had. A focus request also raises FocusRequests, so each request is counted even when the
// box stays the same.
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
  // When the summary send is to be disabled, that happens before the telegram is armed.
  if (send.Telegram) {
    if (send.DisableSendSvodka) DisableSendSvodka(station);
    RunArmTelegram(station, send.Telegram->Text, send.Telegram->JournalText);
  }
  // The bands are computed in the order the send lists them, after the references and counters are
  // already in the station.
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

namespace {

// A press that may ask a question first (SKC over a measured base): "no"
// sends nothing; "yes" makes the press again on the station as it stands
// then, with the texts answered for confirmed (a box changed meanwhile is
// asked about again).
void RunAskingSend(Station& station, ReportSend (*send)(const SendInputs&)) {
  // This starts empty, so the first pass confirms nothing.
  QStringList confirmed;
  for (;;) {
    SendInputs in = SendInputsOf(station);
    in.SkyClearConfirmed = confirmed;
    const ReportSend out = send(in);
    if (!out.Question) {
      ApplyReportSend(station, out);
      return;
    }
    if (!station.Dialogs.AskYesNo(*out.Question)) return;
    // The answered list replaces the previous one rather than adding to it. The next pass rebuilds
    // the inputs from the station as it stands now.
    confirmed = out.QuestionFor;
  }
}

}  // namespace

void RunSendMetar(Station& station) { RunAskingSend(station, SendMetar); }

void RunSendMetReport(Station& station) { RunAskingSend(station, SendMetReport); }

// The correction, late and SYNOP sends never ask a question, so their result is applied directly.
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
