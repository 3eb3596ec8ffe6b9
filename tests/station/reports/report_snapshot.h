/*
 * Builds one ReportInputs by hand in a fixed order: settings and meter flags first, then the
 * current values after they are reset, then the window captions through the same Show and Caption
 * helpers the station uses, then the report area texts, the ten-minute values and the two report
 * winds, so that each caption agrees with the value it shows.
 */
#pragma once
// A snapshot of the reports (ReportInputs) as a started station would give
// it, with every MET REPORT group present: runway end 12 of course 120 in
// use, fog at the touchdown zone with the lights on, a gust-free wind, the
// captions written by their writers, with the numbers they show.
#include "common/value_codes.h"
#include "platform/clock.h"
#include "station/model/current_values.h"
#include "station/model/report_inputs.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_texts.h"

namespace testing_support {

// Returns a new object on each call, so a test may change its fields without touching any other
// test.
inline ostrel::ReportInputs FullReportSnapshot() {
  using ostrel::EndMeterIndex;
  using ostrel::PointMeterIndex;
  ostrel::ReportInputs in;
  in.NowTime = zv::WallTime(2026, 12, 10, 14, 29, 0);
  in.AerodromeCode = QStringLiteral("ZQWX");
  in.RunwayCourse = 120;
  in.CourseIndex = 0;
  in.CourseDesignator = QStringLiteral("12");
  in.MaxMor = 6000;
  in.MinMor = 250;
  in.MinMorForRvr = 100;
  in.MinCloudBase = 10;
  in.LightsStage = 2;
  in.SpeciWatch = true;
  in.ActiveMorMeter = {1, 1, 1};
  in.ActiveCloudMeter = {1, 1, 1};
  in.ActiveWindMeter = {1, 1};
  in.WindMeterOk = {true, true};

  ostrel::CurrentValuesRecord& v = in.Values;
  // Resetting comes before the writes below; done after them, it would wipe them, and every slot
  // not written here keeps its reset value.
  ostrel::ResetCurrentValues(v);
  v.Mor[PointMeterIndex(0, 1)] = 800;
  v.Mor[PointMeterIndex(1, 1)] = 600;
  v.Mor[PointMeterIndex(2, 1)] = 1200;
  // Each point's RVR is below its MOR, and point 1 is the lowest on both, which Mor10m and Rvr10m
  // below repeat.
  v.Rvr[PointMeterIndex(0, 1)] = 700;
  v.Rvr[PointMeterIndex(1, 1)] = 550;
  v.Rvr[PointMeterIndex(2, 1)] = 900;
  v.CloudBase[EndMeterIndex(1, 1)] = 240;
  v.CloudBase[EndMeterIndex(2, 1)] = 300;
  v.CrossMax2m[EndMeterIndex(1, 1)] = -3.5F;
  v.CloudAmount1 = QStringLiteral("BKN");

  ostrel::MainWindowLabels& l = in.Labels;
  ostrel::ShowMeanSpeed(l, 1, 5.0F);
  ostrel::ShowMeanDirection(l, 1, 270);
  ostrel::ShowMeanSpeed(l, 2, 4.0F);
  ostrel::ShowMeanDirection(l, 2, 260);
  // The 100 and 6000 passed here are the same numbers as MinMorForRvr and MaxMor set above.
  l.L_MDV(0).Caption = ostrel::MorCaption(800, 100, 6000);
  l.L_MDV(1).Caption = ostrel::MorCaption(600, 100, 6000);
  l.L_MDV(2).Caption = ostrel::MorCaption(1200, 100, 6000);
  ostrel::ShowPointRvr(l, 0, 700);
  ostrel::ShowPointRvr(l, 1, 550);
  ostrel::ShowPointRvr(l, 2, 900);
  l.L_HNDL(0).Caption = ostrel::FirstCloudLayerCaption(QStringLiteral("BKN"));
  // The same weather text is written to v.WeatherCode below, so the caption and the value match.
  l.L_HNDL(3).Caption = ostrel::PresentWeatherCaption(QStringLiteral("-SHRA BR"));
  l.l_RE.Caption = QStringLiteral("RA");
  in.RecentWeather = QStringLiteral("RA");
  ostrel::ShowTemperature(l, 12.3F);
  ostrel::ShowDewPoint(l, 8.1F);
  ostrel::ShowQnh(l, 1013.2F);
  ostrel::ShowQfe(l, 1, 998.4F);
  ostrel::ShowQfe(l, 2, 997.6F);

  in.ReportArea.MessaSvodka = QStringLiteral("WS RWY 12");
  in.ReportArea.TextTrendMetrep = QStringLiteral(" NOSIG ");
  in.ReportArea.TextTrend = QStringLiteral("NOSIG");

  // The ten-minute values the METAR takes.
  ostrel::ShowTenMinuteWind(l, 270, 5.0F, 7.0F);
  in.Mor10m = 600;
  in.Rvr10m = 550;
  in.RvrRange10m = {500, 650};
  ostrel::ShowRvr10m(l, 550);
  ostrel::ShowRvrChange(l, 0);
  v.WeatherCode = QStringLiteral("-SHRA BR");
  v.AirTemperature = 12.3F;
  v.DewPoint = 8.1F;
  v.RelHumidity = 76;

  in.ReportWind[0] = {250, 290, 0, 3, 7, 0};
  in.ReportWind[1] = {240, 280, 0, 2, 6, 0};
  in.SkyClearEntered = false;
  in.CeilingPresent = true;
  return in;
}

}  // namespace testing_support
