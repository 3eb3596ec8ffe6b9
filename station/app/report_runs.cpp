#include "station/app/report_runs.h"

#include <QPushButton>
#include <QTabWidget>

#include "station/model/core_commands.h"
#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/station.h"
#include "station/reports/trend_tables.h"
#include "station/window/form1.h"
#include "station/window/report_boxes.h"

namespace ostrel {

namespace {

// The back colour of a proposed report box (red 128, green 255, blue 255).
const QColor kProposedBox(128, 255, 255);

ReportBoxesLook ProposedLook(bool metar, bool metReport) {
  ReportBoxesLook look;
  if (metar) look.MetarBack = kProposedBox;
  if (metReport) look.MetReportBack = kProposedBox;
  return look;
}

// The panel boxes of a quantity of the SPECIAL thresholds, in the order
// crosswind, wind speed, MOR, RVR, cloud base.
constexpr int kSpecialPanelBox[5] = {5, 9, 8, 7, 6};

}  // namespace

// ---- Composition ----

void ApplyReportProposal(Station& station, Form1& form, const ReportProposal& proposal) {
  station.ReportArea = proposal.ReportArea;
  station.References = proposal.References;
  for (size_t e = 0; e < 2; ++e) station.Wind.ReportWind[e].ReportGust = proposal.ReportGust[e];
  if (proposal.MetReportProposedLook) ApplyReportBoxesLook(form, ProposedLook(false, true));
  SayToOperator(station, proposal.Messages);
  station.Changes.Changed(ValueGroup::ReportArea);
}

void RunPrepareReport(Station& station, Form1& form, int16_t kind, bool prompt) {
  ApplyReportProposal(station, form, PrepareReport(ReportInputsOf(station), kind, prompt));
}

namespace {

ReportBoxesLook UnlockedLook(bool metar) {
  ReportBoxesLook look;
  (metar ? look.MetarLocked : look.MetReportLocked) = false;
  return look;
}

}  // namespace

void GenMetarClick(Station& station, Form1& form) {
  const MinuteState& minute = station.Minute;
  const QString reason = QString::fromUtf16(kObserverRequestReason);
  if (minute.MetarTermWindow) RunPrepareReport(station, form, kRoutineReports, true);
  if (minute.SpeciWatch) {
    station.ReportArea.LabelPrS = reason;
    RunPrepareReport(station, form, kSpeciReport, false);
  }
  ApplyReportBoxesLook(form, UnlockedLook(true));
  // In the term window the routine pair is composed (and journalled) twice.
  if (minute.MetarTermWindow) RunPrepareReport(station, form, kRoutineReports, true);
  if (minute.SpeciWatch) {
    station.ReportArea.lbSPLmotiv = reason;
    RunPrepareReport(station, form, kSpecialReport, false);
  }
  ApplyReportBoxesLook(form, UnlockedLook(false));
}

void GenMetrepClick(Station& station, Form1& form) {
  const MinuteState& minute = station.Minute;
  if (minute.MetarTermWindow) RunPrepareReport(station, form, kRoutineReports, true);
  if (minute.SpeciWatch) {
    form.cmSendMETREP->setEnabled(true);
    station.ReportArea.lbSPLmotiv = QString::fromUtf16(kObserverRequestReason);
    RunPrepareReport(station, form, kSpecialReport, false);
  }
  ApplyReportBoxesLook(form, UnlockedLook(false));
}

void WireComposeButtons(Station& station, Form1& form) {
  QObject::connect(form.genMETAR, &QPushButton::clicked, &form, [&station, &form] { GenMetarClick(station, form); });
  QObject::connect(form.genMETREP, &QPushButton::clicked, &form, [&station, &form] { GenMetrepClick(station, form); });
}

// ---- Criteria ----

void ApplyCriteriaCheck(Station& station, Form1& form, const CriteriaCheck& check) {
  station.ReportArea = check.ReportArea;
  station.Reports.SpeciBands = check.SpeciBands;
  station.Reports.SpecialBand = check.SpecialBand;
  if (check.MetarProposedLook || check.MetReportProposedLook) {
    ApplyReportBoxesLook(form, ProposedLook(check.MetarProposedLook, check.MetReportProposedLook));
  }
  if (check.SendMetReportEnabled) form.cmSendMETREP->setEnabled(true);
  SayToOperator(station, check.Messages);
  station.Changes.Changed(ValueGroup::ReportArea);
  for (const ReportRequest& r : check.Compose) RunPrepareReport(station, form, r.Kind, r.Prompt);
}

void RunCriteriaChecks(Station& station, Form1& form) {
  ApplyCriteriaCheck(station, form, CheckSpeciProposal(ReportInputsOf(station)));
  ApplyCriteriaCheck(station, form, ProvSPECIAL(ReportInputsOf(station)));
}

void ApplyCriteriaBands(Station& station, const CriteriaBands& bands) {
  station.Reports.SpeciBands = bands.SpeciBands;
  station.Reports.SpecialBand = bands.SpecialBand;
  station.ReportArea.Panel = bands.Panel;
  station.Changes.Changed(ValueGroup::ReportArea);
}

void RunComputeMetReportCriteriaBands(Station& station) {
  ApplyCriteriaBands(station, ComputeMetReportCriteriaBands(ReportInputsOf(station)));
}

void RunShowMetarCriteriaBands(Station& station) {
  ApplyCriteriaBands(station, ShowMetarCriteriaBands(ReportInputsOf(station)));
}

void RunShowMetReportCriteriaBands(Station& station) {
  ApplyCriteriaBands(station, ShowMetReportCriteriaBands(ReportInputsOf(station)));
}

// ---- SYNOP ----

void ApplySynopComposition(Station& station, const SynopComposition& synop) {
  MainWindowReportArea& area = station.ReportArea;
  if (synop.TextSynop) area.TextSynop = *synop.TextSynop;
  if (synop.TermCaption) area.LabelSROK[2] = *synop.TermCaption;
  if (synop.L_Synop) area.L_Synop = *synop.L_Synop;
  station.Changes.Changed(ValueGroup::ReportArea);
}

void RunComposeSynop(Station& station, const QDateTime& time) {
  ApplySynopComposition(station, ComposeSynop(SynopInputsOf(station, time)));
}

// ---- Transmitter ----

void ApplyTransmitterStep(Station& station, const TransmitterStep& step) {
  station.Reports.TelegramPending = step.TelegramPending;
  const int32_t port = station.Settings.CommStationPort;
  if (!step.Send.isEmpty() && port != 0) station.Comm._cmWriteComm(port, step.Send);
  if (step.EnableSendSvodka) EnableSendSvodka(station);
  SayToOperator(station, step.Messages);
}

void RunCheckTelegramReceipt(Station& station) {
  if (!station.Reports.TelegramPending) return;
  const int32_t port = station.Settings.CommStationPort;
  const QByteArray received = port != 0 ? station.Comm._cmReadComm(port, 512) : QByteArray();
  ApplyTransmitterStep(station, CheckTelegramReceipt(TransmitterInputsOf(station, received)));
}

// ---- Start-up readers ----

void RunInitTrendTokenTables(Station& station) { station.Reports.TrendTables = InitTrendTokenTables(); }

bool RunReadExchangeFolders(Station& station) {
  const ExchangeFoldersRead read = ReadExchangeFolders(ReportFileInputsOf(station));
  if (read.OutBoxFolder) station.Settings.OutBoxFolder = *read.OutBoxFolder;
  SayToOperator(station, read.Messages);
  return read.Ok;
}

bool RunReadTelegramTemplates(Station& station) {
  const TelegramTemplatesRead read = ReadTelegramTemplates(ReportFileInputsOf(station));
  station.Reports.ExtraTelegramNames = read.ExtraTelegramNames;
  SayToOperator(station, read.Messages);
  return read.Ok;
}

void RunReadSpeciThresholds(Station& station) {
  const SpeciThresholdsRead read = ReadSpeciThresholds(ReportFileInputsOf(station), ReportInputsOf(station));
  ReportState& r = station.Reports;
  std::vector<int32_t>* lists[4] = {&r.SpeciWindThresholds, &r.SpeciMorThresholds, &r.SpeciRvrThresholds,
                                    &r.SpeciCloudBaseThresholds};
  for (size_t row = 0; row < 4; ++row) {
    if (read.Lists[row]) *lists[row] = *read.Lists[row];
  }
  r.SpeciBands = read.SpeciBands;
  SayToOperator(station, read.Messages);
}

void RunReadSpecialThresholds(Station& station, Form1& form) {
  const SpecialThresholdsRead read = ReadSpecialThresholds(ReportFileInputsOf(station), ReportInputsOf(station));
  station.Reports.Thresholds = read.Thresholds;
  ThresholdPanel& panel = station.ReportArea.Panel;
  for (size_t q = 0; q < 5; ++q) {
    if (!read.Failed[q]) continue;
    panel.TextPB[kSpecialPanelBox[q]].Enabled = false;
    panel.TextPG[kSpecialPanelBox[q]].Enabled = false;
  }
  if (read.TableTabOff) form.SSTab1->setTabEnabled(Form1::kPageTable, false);
  SayToOperator(station, read.Messages);
  station.Changes.Changed(ValueGroup::ReportArea);
}

void WireReportHooks(Station& station, Form1& form) {
  ReportHooks& hooks = station.Hooks;
  hooks.PrepareReport = [&station, &form](int16_t kind, bool prompt) { RunPrepareReport(station, form, kind, prompt); };
  hooks.ComputeMetReportCriteriaBands = [&station] { RunComputeMetReportCriteriaBands(station); };
  hooks.ShowMetarCriteriaBands = [&station] { RunShowMetarCriteriaBands(station); };
  hooks.ShowMetReportCriteriaBands = [&station] { RunShowMetReportCriteriaBands(station); };
}

}  // namespace ostrel
