/*
 * Glue between the station and the plain report functions: each Run builds an input snapshot from
 * the station, calls the pure function, and hands the result to an Apply step that stores state,
 * changes box looks, speaks to the operator and raises the ReportArea change. Telegrams go two
 * ways: the transmitter writes to the communications-station port, and the exchange folder keeps a
 * queue. That queue is written one file at a time and watched by the Svodka timer tick. The
 * readers at start-up fill settings and threshold lists from files.
 */
#include "station/app/report_runs.h"

#include <QFile>

#include <optional>

#include "station/app/criteria_runs.h"
#include "station/model/core_commands.h"
#include "station/model/file_writing.h"
#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/reports/trend_tables.h"

namespace ostrel {

namespace {

// The back colour of a proposed report box (red 128, green 255, blue 255).
const QColor kProposedBox(128, 255, 255);

// Only the flagged boxes get the proposed colour. The other back colour stays as a
// default-constructed look has it.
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

void ApplyReportProposal(Station& station, const ReportProposal& proposal) {
  // The report area and references are replaced whole, not merged.
  station.ReportArea = proposal.ReportArea;
  station.References = proposal.References;
  // Copies the proposed gust for both entries, indices 0 and 1.
  for (size_t e = 0; e < 2; ++e) station.Wind.ReportWind[e].ReportGust = proposal.ReportGust[e];
  // Only the MET REPORT box is tinted here. The METAR back is never touched by a proposal.
  if (proposal.MetReportProposedLook) ApplyReportBoxesLook(station.Screen, ProposedLook(false, true));
  SayToOperator(station, proposal.Messages);
  station.Changes.Changed(ValueGroup::ReportArea);
}

void RunPrepareReport(Station& station, int16_t kind, bool prompt) {
  ApplyReportProposal(station, PrepareReport(ReportInputsOf(station), kind, prompt));
  // The composed boxes are noted after the proposal is applied, so they see the new report area.
  NoteComposedBoxes(station, kind);
}

namespace {

// Clears only the chosen box's lock flag and leaves the other box's lock as a default look has it.
ReportBoxesLook UnlockedLook(bool metar) {
  ReportBoxesLook look;
  (metar ? look.MetarLocked : look.MetReportLocked) = false;
  return look;
}

}  // namespace

void GenMetarClick(Station& station) {
  const MinuteState& minute = station.Minute;
  const QString reason = QString::fromUtf16(kObserverRequestReason);
  // The routine pair is composed with the operator prompt, while the SPECI and SPECIAL below are
  // composed without it.
  if (minute.MetarTermWindow) RunPrepareReport(station, kRoutineReports, true);
  if (minute.SpeciWatch) {
    // The reason is stored before composing, so the SPECI is built with it.
    station.ReportArea.LabelPrS = reason;
    RunPrepareReport(station, kSpeciReport, false);
  }
  // The screen change is raised after each unlock, so the METAR box shows unlocked before the
  // SPECIAL is composed.
  ApplyReportBoxesLook(station.Screen, UnlockedLook(true));
  ScreenChanged(station);
  // The routine pair is composed once: the workstation composed it again
  // here, the same proposals journalled twice in the minute.
  if (minute.SpeciWatch) {
    station.ReportArea.lbSPLmotiv = reason;
    RunPrepareReport(station, kSpecialReport, false);
  }
  ApplyReportBoxesLook(station.Screen, UnlockedLook(false));
  ScreenChanged(station);
}

void GenMetrepClick(Station& station) {
  const MinuteState& minute = station.Minute;
  if (minute.MetarTermWindow) RunPrepareReport(station, kRoutineReports, true);
  if (minute.SpeciWatch) {
    // The send button is enabled before the SPECIAL is composed.
    station.Screen.Boxes.SendMetReportEnabled = true;
    station.ReportArea.lbSPLmotiv = QString::fromUtf16(kObserverRequestReason);
    RunPrepareReport(station, kSpecialReport, false);
  }
  ApplyReportBoxesLook(station.Screen, UnlockedLook(false));
  ScreenChanged(station);
}

// ---- Criteria ----

void ApplyCriteriaCheck(Station& station, const CriteriaCheck& check) {
  // The whole report area and both band sets are replaced by the check's values.
  station.ReportArea = check.ReportArea;
  station.Reports.SpeciBands = check.SpeciBands;
  station.Reports.SpecialBand = check.SpecialBand;
  if (check.MetarProposedLook || check.MetReportProposedLook) {
    ApplyReportBoxesLook(station.Screen, ProposedLook(check.MetarProposedLook, check.MetReportProposedLook));
  }
  // This flag can only switch the send button on; a false flag leaves it as it was.
  if (check.SendMetReportEnabled) station.Screen.Boxes.SendMetReportEnabled = true;
  SayToOperator(station, check.Messages);
  station.Changes.Changed(ValueGroup::ReportArea);
}

void RunCriteriaChecks(Station& station) {
  // Held is stored before the check is applied, separately for SPECI and SPECIAL.
  const CriteriaCheck speci = CheckSpeciProposal(ReportInputsOf(station));
  station.Reports.SpeciCriteriaHeld = speci.Held;
  ApplyCriteriaCheck(station, speci);
  // The inputs are rebuilt after the SPECI check was applied, so ProvSPECIAL sees its bands and
  // report area.
  const CriteriaCheck special = ProvSPECIAL(ReportInputsOf(station));
  station.Reports.SpecialCriteriaHeld = special.Held;
  ApplyCriteriaCheck(station, special);
  // Compositions run only after both checks are stored, in the order MinuteCompositions returns
  // them.
  for (const ReportRequest& r : MinuteCompositions(speci, special)) RunProposedReport(station, r);
}

void ApplyCriteriaBands(Station& station, const CriteriaBands& bands) {
  station.Reports.SpeciBands = bands.SpeciBands;
  station.Reports.SpecialBand = bands.SpecialBand;
  station.Reports.RefCeilingFlag = bands.RefCeilingFlag;
  // The threshold panel is replaced whole, including its boxes' enabled flags.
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
  // Each part replaces the area's text only when the composition carries it. An absent part keeps
  // the old text.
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
  // The new state is stored first, so what follows, such as a folder dispatch, sees it.
  station.Reports.Telegrams.Transmitter = step.State;
  const int32_t port = station.Settings.CommStationPort;
  // A port of 0 means no line: nothing is written, but the state and messages are still applied.
  if (!step.Send.isEmpty() && port != 0) station.Comm._cmWriteComm(port, step.Send);
  if (step.EnableSendSvodka) EnableSendSvodka(station);
  // Handed over before anything is said: a notice box waits for the
  // observer, and the folder's watch must be running meanwhile.
  for (const ArmedTelegram& t : step.ToFolders) RunDispatchTelegram(station, t.Text, QString(), t.JournalText);
  SayToOperator(station, step.Messages);
}

void RunCheckTelegramReceipt(Station& station) {
  if (!station.Reports.Telegrams.Transmitter.TelegramPending) return;
  const int32_t port = station.Settings.CommStationPort;
  // With port 0 an empty buffer is passed, and CheckTelegramReceipt still runs on it.
  const QByteArray received = port != 0 ? station.Comm._cmReadComm(port, kReceiptReadLimit) : QByteArray();
  ApplyTransmitterStep(station, CheckTelegramReceipt(TransmitterInputsOf(station, received)));
}

bool RunArmTelegram(Station& station, const QString& telegram, const QString& journalText) {
  TransmitterState& t = station.Reports.Telegrams.Transmitter;
  // Read before arming: true only when no telegram was pending before this call.
  const bool armedNow = !t.TelegramPending;
  t = ArmTelegram(t, {telegram, journalText});
  return armedNow;
}

// ---- Exchange folders ----

namespace {

QString ExchangeFilePath(const Station& station, const QString& folder) {
  // The folder and the file name are joined first, then resolved through FsPath.
  return station.Folders.FsPath(folder + QString::fromUtf16(kExchangeFileName));
}

// Applies a step; what it tells the observer is added to `said`, to be said
// once the folder's state and its watch are settled (a notice box waits for
// the observer while the timers, the watch's among them, go on).
void ApplyFolderStep(Station& station, const FolderStep& step, OperatorMessages& said) {
  station.Reports.Telegrams.Folder = step.State;
  // Each file removal ignores failure. The messages are only collected here, never said.
  if (step.DeleteFromOutBox) QFile::remove(ExchangeFilePath(station, station.Settings.OutBoxFolder));
  if (step.DeleteFromErrorBox) QFile::remove(ExchangeFilePath(station, station.Settings.SendErrorBoxFolder));
  if (step.EnableSendSvodka) EnableSendSvodka(station);
  said.Items.insert(said.Items.end(), step.Messages.Items.begin(), step.Messages.Items.end());
}

// The first telegram of the queue written into the free outgoing folder:
// under a name the exchange system does not take, then renamed into place.
// The file-health report of the write is said after the step's state.
void WriteWaitingTelegram(Station& station, OperatorMessages& said, std::optional<WriteOutcome>& written) {
  const ExchangeFolderState& folder = station.Reports.Telegrams.Folder;
  // Nothing is written, and `written` stays empty, unless the folder state says the next write may
  // start.
  if (!FolderWritesNext(folder)) return;
  written = ReplaceWhole(ExchangeFilePath(station, station.Settings.OutBoxFolder),
                         ToOemText(folder.FolderQueue.front().Text), station.Files.Write);
  // The write's OS error code drives the next folder state through TakeFolderWrite.
  ApplyFolderStep(station, TakeFolderWrite(folder, written->OsError), said);
}

// The watch on or off as the folder's state asks, then the file-health
// report of a write and what the steps tell the observer.
void SettleFolder(Station& station, const OperatorMessages& said,
                  const std::optional<WriteOutcome>& written) {
  // The watch flag follows the settled folder state, so it is set after every step of this run.
  station.Screen.Timers.FolderWatch = FolderWatchRuns(station.Reports.Telegrams.Folder);
  ScreenChanged(station);
  // The file report comes only when a write was made, before the collected messages.
  if (written) station.Files.Report(QString::fromUtf16(kExchangeFileName), *written);
  SayToOperator(station, said);
}

}  // namespace

void RunDispatchTelegram(Station& station, const QString& text, const QString& name,
                         const QString& journalText) {
  // This is a reference to the station's state, so after the queue step below it reads the state
  // that step stored.
  ExchangeFolderState& folder = station.Reports.Telegrams.Folder;
  OperatorMessages said;
  std::optional<WriteOutcome> written;
  ApplyFolderStep(station, QueueFolderTelegram(folder, {name, text, journalText}), said);
  // A telegram that could not be written is tried again by the watch; the
  // new one waits behind it.
  if (!folder.FolderWriteFailing) WriteWaitingTelegram(station, said, written);
  SettleFolder(station, said, written);
}

void RunSvodkaTimerTick(Station& station) {
  const ExchangeFolderState& folder = station.Reports.Telegrams.Folder;
  OperatorMessages said;
  std::optional<WriteOutcome> written;
  // The folder files are looked at only while a telegram is in the folder. The waiting write below
  // runs in either case.
  if (folder.FolderBusy) {
    const MainSettings& settings = station.Settings;
    const QString name = QString::fromUtf16(kExchangeFileName);
    const FolderLook look{station.Folders.PathExists(settings.OutBoxFolder + name),
                          station.Folders.PathExists(settings.SendErrorBoxFolder + name)};
    // Each tick gives WatchExchangeFolder whether the exchange file exists in the outgoing and
    // error folders, along with the wait setting.
    ApplyFolderStep(station, WatchExchangeFolder(folder, settings.FolderWait, look), said);
  }
  WriteWaitingTelegram(station, said, written);
  SettleFolder(station, said, written);
}

// ---- Other telegrams ----

void RunSendSummary(Station& station, int kind, const QString& editorText) {
  const SummaryInputs in = SummaryInputsOf(station, kind, editorText);
  // `in` is the summary input built from the station for this kind.
  if (in.Kind.Name.isEmpty()) return;  // no kind chosen: nothing to send (the button is off)
  const SummaryTelegram summary = BuildSummaryTelegram(in);
  // The counters are stored and messages said even when the built telegram is empty.
  station.Cycle.TelegramCounters = summary.Counters;
  SayToOperator(station, summary.Messages);
  if (summary.Telegram.isEmpty()) return;
  // In mode 4 the send button is not disabled. A telegram that waits behind a pending one is armed
  // but not checked now.
  if (in.DispatchMode == 4) {
    // The first transmission at the press (when no telegram is pending).
    if (RunArmTelegram(station, summary.Telegram, summary.JournalText)) RunCheckTelegramReceipt(station);
    return;
  }
  // The button is disabled before dispatch, so an outcome said during the dispatch finds it off.
  DisableSendSvodka(station);
  RunDispatchTelegram(station, summary.Telegram, in.Kind.Name, summary.JournalText);
}

// ---- Start-up readers ----

void RunInitTrendTokenTables(Station& station) { station.Reports.TrendTables = InitTrendTokenTables(); }

bool RunReadExchangeFolders(Station& station) {
  const ExchangeFoldersRead read = ReadExchangeFolders(ReportFileInputsOf(station));
  MainSettings& settings = station.Settings;
  // A folder the reader did not supply keeps its old setting, but FolderWait is always replaced.
  if (read.OutBoxFolder) settings.OutBoxFolder = *read.OutBoxFolder;
  if (read.SendErrorBoxFolder) settings.SendErrorBoxFolder = *read.SendErrorBoxFolder;
  if (read.InBoxFolder) settings.InBoxFolder = *read.InBoxFolder;
  settings.FolderWait = read.FolderWait;
  // The folder state is reset to empty on every read, dropping any queue.
  station.Reports.Telegrams.Folder = {};
  SayToOperator(station, read.Messages);
  return read.Ok;
}

bool RunReadTelegramTemplates(Station& station) {
  const TelegramTemplatesRead read = ReadTelegramTemplates(ReportFileInputsOf(station));
  // The templates are replaced whole, even when the read failed, and the messages are said in
  // either case.
  station.Reports.Telegrams.Templates = read.Templates;
  SayToOperator(station, read.Messages);
  return read.Ok;
}

void RunReadSpeciThresholds(Station& station) {
  const SpeciThresholdsRead read = ReadSpeciThresholds(ReportFileInputsOf(station), ReportInputsOf(station));
  ReportState& r = station.Reports;
  // This is the row order of read.Lists: wind, MOR, RVR, cloud base. A row not read keeps its old
  // list, while the bands are always replaced.
  std::vector<int32_t>* lists[4] = {&r.SpeciWindThresholds, &r.SpeciMorThresholds, &r.SpeciRvrThresholds,
                                    &r.SpeciCloudBaseThresholds};
  for (size_t row = 0; row < 4; ++row) {
    if (read.Lists[row]) *lists[row] = *read.Lists[row];
  }
  r.SpeciBands = read.SpeciBands;
  SayToOperator(station, read.Messages);
}

void RunReadSpecialThresholds(Station& station) {
  const SpecialThresholdsRead read = ReadSpecialThresholds(ReportFileInputsOf(station), ReportInputsOf(station));
  station.Reports.Thresholds = read.Thresholds;
  ThresholdPanel& panel = station.ReportArea.Panel;
  for (size_t q = 0; q < 5; ++q) {
    // For a failed quantity both its panel boxes are disabled. For example, q 2 (MOR) disables box
    // 8 in TextPB and TextPG.
    if (!read.Failed[q]) continue;
    panel.TextPB[kSpecialPanelBox[q]].Enabled = false;
    panel.TextPG[kSpecialPanelBox[q]].Enabled = false;
  }
  // The table page is only ever disabled here, never re-enabled.
  if (read.TableTabOff) station.Screen.Pages.Enabled[kPageTable] = false;
  SayToOperator(station, read.Messages);
  station.Changes.Changed(ValueGroup::ReportArea);
}

void WireReportHooks(Station& station) {
  ReportHooks& hooks = station.Hooks;
  // Each hook captures the station by reference, so the station must outlive the hooks.
  hooks.PrepareReport = [&station](int16_t kind, bool prompt) { RunPrepareReport(station, kind, prompt); };
  hooks.ComputeMetReportCriteriaBands = [&station] { RunComputeMetReportCriteriaBands(station); };
  hooks.ShowMetarCriteriaBands = [&station] { RunShowMetarCriteriaBands(station); };
  hooks.ShowMetReportCriteriaBands = [&station] { RunShowMetReportCriteriaBands(station); };
  hooks.SendSummary = [&station](int kind, const QString& text) { RunSendSummary(station, kind, text); };
  hooks.SvodkaTimerTick = [&station] { RunSvodkaTimerTick(station); };
}

}  // namespace ostrel
