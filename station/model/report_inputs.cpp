/*
 * Copies the station's state into the plain snapshots the report functions take, one builder per
 * snapshot, each reading the settings, the runway end, the meters, the window's labels and report
 * area and the reports' own state at the moment of the call. Every snapshot is filled by value, so
 * changes to the station after the call do not reach one already built. SynopInputsOf also queries
 * the day database for the row of the term. SendInputsOf takes a measured cloud base only from a
 * meter in use that answers.
 */
#include "station/model/report_inputs.h"

#include "station/model/daily_database.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"

namespace ostrel {

ReportInputs ReportInputsOf(const Station& station) {
  const MainSettings& settings = station.Settings;
  const RunwayEndState& runway = station.RunwayEnd;
  const ReportState& reports = station.Reports;
  ReportInputs in;
  in.NowTime = station.Times.NowTime;
  in.AerodromeCode = settings.AerodromeCode;
  in.StationIndex = settings.StationIndex;
  in.RunwayCourse = settings.RunwayCourse;
  in.MagneticDeviation = settings.MagneticDeviation;
  in.CourseIndex = runway.CourseIndex;
  in.CourseDesignator = runway.CourseDesignator;
  in.MaxMor = settings.MaxMor;
  in.MinMor = settings.MinMor;
  in.MinMorForRvr = settings.MinMorForRvr;
  in.MinCloudBase = settings.MinCloudBase;

  in.ManualMorMode = runway.ManualMorMode;
  in.ManualCloudMode = runway.ManualCloudMode;
  in.LightsStage = station.Daylight.LightsStage;
  in.DayThresholdsInUse = station.Daylight.DayThresholdsInUse;
  in.SpeciWatch = station.Minute.SpeciWatch;
  in.MetarTermWindow = station.Minute.MetarTermWindow;

  in.ActiveMorMeter = station.Meters.ActiveMorMeter;
  in.ActiveCloudMeter = station.Meters.ActiveCloudMeter;
  in.ActiveWindMeter = station.Meters.ActiveWindMeter;
  // IsActiveWindMeterOk takes the runway end number (1 or 2), while the snapshot array is
  // zero-based, so end 1 lands at index 0 and end 2 at index 1.
  for (int end = 1; end <= 2; ++end) {
    in.WindMeterOk[static_cast<size_t>(end - 1)] = IsActiveWindMeterOk(station.Meters, end);
  }

  in.Labels = station.Labels;
  in.ReportArea = station.ReportArea;

  in.Values = station.CurrentValues;
  in.Mor10m = station.TenMinute.Mor10m;
  in.Rvr10m = station.TenMinute.Rvr10m;
  in.RvrRange10m = station.TenMinute.RvrRange10m;
  // Only the six report fields of each end's statistics are copied, in ReportWindInputs member
  // order: left and right direction, range, lowest and highest speed, gust.
  for (size_t e = 0; e < 2; ++e) {
    const ReportWindStatistics& w = station.Wind.ReportWind[e];
    in.ReportWind[e] = {w.ReportDirLeft, w.ReportDirRight, w.ReportDirRange,
                        w.ReportSpeedMin, w.ReportSpeedMax, w.ReportGust};
  }

  in.RecentWeather = reports.RecentWeather;
  in.WindShearFlags = reports.WindShearFlags;

  in.CeilingPresent = reports.CeilingPresent;
  in.SkyClearEntered = reports.SkyClearEntered;
  in.References = station.References;
  in.SpeciBands = reports.SpeciBands;
  in.SpecialBand = reports.SpecialBand;
  in.RefCeilingFlag = reports.RefCeilingFlag;
  in.Thresholds = reports.Thresholds;
  in.SpeciWindThresholds = reports.SpeciWindThresholds;
  in.SpeciMorThresholds = reports.SpeciMorThresholds;
  in.SpeciRvrThresholds = reports.SpeciRvrThresholds;
  in.SpeciCloudBaseThresholds = reports.SpeciCloudBaseThresholds;
  in.SpeciReferenceSent = reports.SpeciReferenceSent;
  in.SpecialReferenceSent = reports.SpecialReferenceSent;
  in.SpeciCriteriaHeld = reports.SpeciCriteriaHeld;
  in.SpecialCriteriaHeld = reports.SpecialCriteriaHeld;
  return in;
}

// Brace initialisation fills ReportFileInputs in member order, so this list must stay in the
// struct's order: Folders, MainIniPath, ProgramFolder, WorkFolder, SpecialThresholdFile,
// DispatchMode.
ReportFileInputs ReportFileInputsOf(const Station& station) {
  const MainSettings& settings = station.Settings;
  return {station.Folders,       station.MainIniPath,           settings.ProgramFolder,
          settings.WorkFolder,   settings.SpecialThresholdFile, settings.DispatchMode};
}

QDateTime SynopTerm(const QDateTime& t) {
  const QTime time = t.time();
  // The hour is rounded down to a multiple of three and minutes and seconds are dropped, on the
  // same date and time spec: 14:47 gives 12:00, 02:10 gives 00:00. The result never moves to
  // another day.
  return QDateTime(t.date(), QTime(time.hour() - time.hour() % 3, 0), t.timeSpec());
}

SynopInputs SynopInputsOf(const Station& station, const QDateTime& time) {
  SynopInputs in;
  in.Time = time;
  in.StationIndex = station.Settings.StationIndex;
  in.CourseIndex = station.RunwayEnd.CourseIndex;
  in.MaxMor = station.Settings.MaxMor;
  // Without a day database no query is made and TermRow stays empty. The query's Kurs is bound to
  // CourseIndex + 1, so the end of the runway course (index 0) reads Kurs 1.
  if (station.Database) {
    const auto rows = station.Database->OpenParamRecordset(
        QStringLiteral("SELECT NGO,MDV FROM NGO_MDV_RVR WHERE Kurs=:K AND Vremya=:DT ORDER BY rowid LIMIT 1"),
        SynopTerm(time), {{QStringLiteral("K"), in.CourseIndex + 1}});
    // A failed read (no result) or an empty result leaves TermRow unset; otherwise only the first
    // row's two columns are converted, NGO to CloudBase and MDV to Mor.
    if (rows && !rows->rows.empty()) {
      const QVariantList& r = rows->rows.front();
      in.TermRow = SynopTermRow{r.value(0).toFloat(), r.value(1).toFloat()};
    }
  }
  return in;
}

// Brace initialisation follows TransmitterInputs member order: time, dispatch mode, transmitter
// state, mode-four replies, received bytes.
TransmitterInputs TransmitterInputsOf(const Station& station, const QByteArray& received) {
  const TelegramState& telegrams = station.Reports.Telegrams;
  return {station.Times.NowTime, station.Settings.DispatchMode, telegrams.Transmitter,
          telegrams.Templates.ModeFourReplies, received};
}

SummaryInputs SummaryInputsOf(const Station& station, int kind, const QString& editorText) {
  SummaryInputs in;
  in.NowTime = station.Times.NowTime;
  in.DispatchMode = station.Settings.DispatchMode;
  const std::vector<ExtraTelegram>& kinds = station.Reports.Telegrams.Templates.ExtraTelegramNames;
  // A negative index or one past the list leaves Kind default-constructed: with three kinds, kind
  // 3 or -1 gives an empty kind.
  if (kind >= 0 && static_cast<size_t>(kind) < kinds.size()) in.Kind = kinds[static_cast<size_t>(kind)];
  in.EditorText = editorText;
  in.Counters = station.Cycle.TelegramCounters;
  return in;
}

SendInputs SendInputsOf(const Station& station) {
  SendInputs in;
  in.NowTime = station.Times.NowTime;
  in.DispatchMode = station.Settings.DispatchMode;
  in.ReportArea = station.ReportArea;
  in.Direction10m = station.Labels.Shown.Direction10m;
  in.References = station.References;
  in.Link = station.Link.Texts;
  in.TelegramTemplates = station.Reports.Telegrams.Templates.TelegramTemplates;
  in.Counters = station.Cycle.TelegramCounters;
  in.AerodromeCode = station.Settings.AerodromeCode;
  for (int end = 1; end <= 2; ++end) {
    // ActiveCloudMeter is indexed directly by the end number here. Slot 1 or 2 names a meter in
    // use; any other value, or a meter that does not answer, leaves the end at zv::NoData from the
    // SendInputs default.
    const int16_t slot = station.Meters.ActiveCloudMeter[static_cast<size_t>(end)];
    if ((slot == 1 || slot == 2) && IsActiveCloudMeterOk(station.Meters, end)) {
      in.MeasuredCloudBase[static_cast<size_t>(end - 1)] =
          station.CurrentValues.CloudBase[static_cast<size_t>(EndMeterIndex(end, slot))];
    }
  }
  in.MinCloudBase = station.Settings.MinCloudBase;
  return in;
}

}  // namespace ostrel
