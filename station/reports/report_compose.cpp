/*
 * Turns the report snapshot into a proposal. PrepareReport sets the captions and prompt for the
 * kind, then ComposeReports runs the MET REPORT branch (not for kind 2) and then the METAR branch
 * (not for kind 0). Each branch fills a fresh draft in a fixed group order, copies the draft's
 * reference into the proposal and hands the text to its ending. The proposal starts as a copy of
 * the snapshot's area, references and gusts, so anything a kind leaves alone comes back as it was.
 */
#include "station/reports/report_compose.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/numtext.h"
#include "station/reports/met_report_groups.h"
#include "station/reports/metar_groups.h"
#include "station/reports/report_endings.h"

namespace ostrel {

namespace {

// The MET REPORT or SPECIAL, from its header to its box and journal lines.
void ComposeMetReport(const ReportInputs& in, int16_t kind, ReportProposal& out) {
  MetReportDraft draft;
  // Gusts are seeded from the proposal and read back after the groups, so the MET REPORT wind
  // group may change them; the METAR branch never touches them.
  draft.ReportGust = out.ReportGust;
  draft.Text = (kind == kRoutineReports ? QStringLiteral("MET REPORT ") : QStringLiteral("SPECIAL ")) +
               ReportHeaderPrefix(in, kind);
  AppendMetReportWind(in, draft);
  // When visibility returns true, the RVR, weather and cloud groups are skipped; temperature and
  // the groups after it are appended either way.
  if (!AppendMetReportVisibility(in, draft)) {
    AppendMetReportRvr(in, draft);
    AppendMetReportWeather(in, draft);
    AppendMetReportCloud(in, draft);
  }
  AppendMetReportTemperature(in, draft);
  AppendMetReportPressure(in, draft);
  AppendMetReportAdditionalInfo(in, draft);
  AppendMetReportRecentWeather(in, draft);
  // The fresh draft's reference replaces the old one, so nothing of an earlier report remains.
  out.References.LastMetReportRef = draft.Reference;
  out.ReportGust = draft.ReportGust;
  EndMetReport(in, draft.Text, out.ReportArea, out.Messages);
}

// The METAR or SPECI, from its header to its box and journal lines.
void ComposeMetar(const ReportInputs& in, int16_t kind, ReportProposal& out) {
  MetarDraft draft;
  draft.Text =
      (kind == kRoutineReports ? QStringLiteral("METAR ") : QStringLiteral("SPECI ")) + ReportHeaderPrefix(in, kind);
  AppendMetarWind(in, draft);
  if (!AppendMetarVisibility(in, draft)) {
    AppendMetarRvr(in, draft);
    AppendMetarWeather(in, draft);
    AppendMetarCloud(in, draft);
  }
  AppendMetarTemperature(in, draft);
  AppendMetarQnh(in, draft);
  AppendMetarRecentWeather(in, draft);
  AppendMetarWindShear(in, draft);
  AppendMetarRunwayState(in, draft);
  out.References.LastMetarRef = draft.Reference;
  EndMetar(in, draft.Text, out.ReportArea, out.Messages);
}

}  // namespace

QDateTime TermTime(const QDateTime& now) {
  const double days = zv::ToOleDate(now);
  // On the day fraction: 10:26:49 is about 0.435289, plus 0.0022 gives 0.437489, times 48 gives
  // 20.9995, floor 20, so the term is 10:00. One second later the product is 21.00005, giving
  // 10:30.
  return zv::FromOleDate(std::floor((days + 0.0022) * 48) / 48);
}

QString ReportHeaderPrefix(const ReportInputs& in, int16_t kind) {
  // A routine report carries the term's time in its header; SPECI and SPECIAL carry the current
  // time.
  const QString time =
      kind == kRoutineReports ? zv::FormatTime(TermTime(in.NowTime), u"DDHHNN") : zv::FormatTime(in.NowTime, u"DDHHMM");
  return in.AerodromeCode + QLatin1Char(' ') + time + QStringLiteral("Z ");
}

ReportProposal PrepareReport(const ReportInputs& in, int16_t kind, bool prompt) {
  ReportProposal out;
  out.ReportArea = in.ReportArea;
  out.References = in.References;
  // Both runway ends' gusts are copied, so kind 2, which has no MET REPORT, returns them
  // unchanged.
  out.ReportGust = {in.ReportWind[0].ReportGust, in.ReportWind[1].ReportGust};
  // Index 0 is the METAR caption and index 1 the MET REPORT caption. Kind 0 writes only index 1,
  // so the METAR caption stays.
  std::array<QString, 3>& captions = out.ReportArea.LabelSROK;
  switch (kind) {
    case kRoutineReports: {
      const QString t = zv::FormatTime(TermTime(in.NowTime), u"HHчас.NNмин");
      // The routine prompt is always written; SPECI and SPECIAL prompt only when asked.
      out.Messages.StatusLine(kReportPromptColour, false, QStringLiteral("Сформируйте текущее сообщение METAR за ") + t);
      // "cрок": the c is Latin.
      captions[0] = QStringLiteral("METAR cрок ") + t;
      captions[1] = QStringLiteral("MET REPORT cрок ") + t;
      break;
    }
    case kSpeciReport: {
      const QString t = zv::FormatTime(in.NowTime, u"HH час NN мин");
      if (prompt) {
        out.Messages.StatusLine(kReportPromptColour, false,
                                QStringLiteral("Проверьте необходимость формирования сообщения SPECI в ") + t);
      }
      captions[0] = QStringLiteral("SPECI время ") + t;
      captions[1] = QStringLiteral("SPECIAL время ") + t;
      break;
    }
    case kSpecialReport: {
      out.MetReportProposedLook = true;
      const QString t = zv::FormatTime(in.NowTime, u"HH час NN мин");
      if (prompt) {
        out.Messages.StatusLine(kReportPromptColour, false,
                                QStringLiteral("Проверьте необходимость формирования сообщения SPECIAL в ") + t);
      }
      captions[1] = QStringLiteral("SPECIAL время ") + t;
      break;
    }
    // An unknown kind returns before composing, with the copied area and no messages.
    default: return out;
  }
  ComposeReports(in, kind, out);
  return out;
}

void ComposeReports(const ReportInputs& in, int16_t kind, ReportProposal& out) {
  // The kind is checked again because ComposeReports can be called directly.
  if (kind != kSpeciReport && kind != kRoutineReports && kind != kSpecialReport) return;
  // The MET REPORT is composed first, so its journal lines come before the METAR's in Messages.
  if (kind != kSpeciReport) ComposeMetReport(in, kind, out);
  if (kind != kSpecialReport) ComposeMetar(in, kind, out);
}

}  // namespace ostrel
