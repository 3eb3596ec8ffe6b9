#include "station/reports/metar_groups.h"

namespace ostrel {

// Not composed yet: each group adds nothing and leaves the reference reset.

void AppendMetarWind(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

bool AppendMetarVisibility(const ReportInputs& /*in*/, MetarDraft& /*draft*/) { return false; }

void AppendMetarRvr(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarWeather(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarCloud(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarTemperature(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarQnh(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarRecentWeather(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarWindShear(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

void AppendMetarRunwayState(const ReportInputs& /*in*/, MetarDraft& /*draft*/) {}

}  // namespace ostrel
