// The longest frame the observer's workstation sends, built with its own
// writers: every field at its widest caption, the longest METAR and MET
// REPORT the composer writes with both TRENDs at the TREND limit, the longest
// reason of a SPECIAL and the additional information at its entry's 500
// characters. It keeps within its 15-s slot with the METAR and the MET
// REPORT whole; only the additional information gives way, marked. The
// figures are those the TREND limit is derived from (common/link).
#include <gtest/gtest.h>

#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "common/value_codes.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_texts.h"
#include "station/reports/additional_info.h"
#include "station/reports/criteria_check.h"
#include "station/reports/report_compose.h"
#include "station/reports/runway_state.h"
#include "station/reports/workstation_link.h"
#include "tests/station/reports/report_snapshot.h"

namespace {

using ostrel::EndMeterIndex;
using ostrel::PointMeterIndex;

// The main window with every caption the frame carries at its widest.
ostrel::MainWindowLabels WidestLabels() {
  ostrel::MainWindowLabels l;
  for (int end = 1; end <= 2; ++end) {
    l.L_Fsr2m(end).Caption = ostrel::DirectionCaption(360);
    l.L_Vsr2m(end).Caption = ostrel::WindSpeedCaption(99.9F);
    l.L_VMax2m(end).Caption = ostrel::SpeedCaption(99.9F);
    l.L_FMin2m(end).Caption = ostrel::DirectionCaption(360);
    l.L_FMax2m(end).Caption = ostrel::DirectionCaption(360);
    l.L_VPMax2m(end).Caption = ostrel::CrosswindCaption(-99.9F);
    l.L_VMaxProd(end).Caption = ostrel::SpeedCaption(-99.9F);
    l.Ngo_Ruch(end).Caption = ostrel::CloudBase2MinCaption(zv::CloudAbove7500, 10);
  }
  l.L_HNDL(0).Caption = ostrel::FirstCloudLayerCaption(QStringLiteral("OVCTCU"));
  l.L_HNDL(1).Caption = ostrel::UpperCloudLayerCaption(32760, QStringLiteral("OVCTCU"));
  l.L_HNDL(2).Caption = ostrel::UpperCloudLayerCaption(32760, QStringLiteral("OVCTCU"));
  for (int p = 0; p < 3; ++p) {
    l.L_MDV(p).Caption = ostrel::MorCaption(zv::MorAboveMax, 100, 10000);
    l.L_RVR(p).Caption = ostrel::RvrCaption(zv::RvrBelow200);
  }
  l.L_HNDL(3).Caption = ostrel::PresentWeatherCaption(QStringLiteral("TSRAGS SHRAGS RASN"));
  l.L_HNDL(4).Caption = ostrel::RunwayStateGroup(QStringLiteral("290155"), QStringLiteral("12"));
  l.L_ITV(0).Caption = ostrel::TemperatureCaption(-99.9F);
  l.L_ITV(1).Caption = ostrel::HumidityCaption(100);
  l.L_TROSY.Caption = ostrel::TemperatureCaption(-99.9F);
  return l;
}

// The reports' snapshot that gives the longest METAR and MET REPORT: both
// runway ends' wind with a sector and gusts, a visibility with RVR and the
// missing points, three weather groups, three cloud layers with their
// forms, the coldest temperatures, recent weather, wind shear on both ends,
// a runway state.
ostrel::ReportInputs LongestReportSnapshot() {
  ostrel::ReportInputs in = testing_support::FullReportSnapshot();
  in.NowTime = zv::WallTime(2026, 12, 31, 23, 58, 0);
  ostrel::MainWindowLabels& l = in.Labels;
  ostrel::CurrentValuesRecord& v = in.Values;
  for (int end = 1; end <= 2; ++end) {
    ostrel::ShowMeanSpeed(l, end, 50.0F);
    ostrel::ShowMeanDirection(l, end, 355);
    in.ReportWind[static_cast<size_t>(end - 1)] = {300, 50, 110, 10, 99, 0};
  }
  v.Mor[PointMeterIndex(1, 1)] = 1400;
  v.Mor[PointMeterIndex(0, 1)] = zv::NoData;
  v.Mor[PointMeterIndex(2, 1)] = zv::NoData;
  for (int p = 0; p < 3; ++p) ostrel::ShowPointRvr(l, p, -2000);
  v.WeatherCode = QStringLiteral("TSRAGS SHRAGS RASN");
  v.CloudAmount1 = QStringLiteral("OVCTCU");
  v.CloudBase[EndMeterIndex(1, 1)] = 29990;
  for (size_t i = 0; i < 2; ++i) {
    v.CloudAmountUpper[i] = QStringLiteral("OVCTCU");
    v.CloudHeightUpper[i] = 32760;
    ostrel::ShowUpperCloudLayer(l.L_HNDL(static_cast<int>(i) + 1), l.Shown.UpperCloud[i], 32760, QStringLiteral("OVCTCU"));
  }
  ostrel::ShowTemperature(l, -35.4F);
  ostrel::ShowDewPoint(l, -35.4F);
  v.AirTemperature = -35.4F;
  ostrel::ShowQnh(l, 1050.2F);
  ostrel::ShowQfe(l, 1, 1000.4F);
  in.RecentWeather = QStringLiteral("TSRAGS");
  in.WindShearFlags = {true, true};
  v.RunwayStateCode = QStringLiteral("290155");
  in.ReportArea.MessaSvodka = QStringLiteral("WS ALL RWY");
  ostrel::ShowTenMinuteWind(l, 355, 99.0F, 120.0F);
  in.Mor10m = 1400;
  in.Rvr10m = 550;
  in.RvrRange10m = {550, 2100};
  ostrel::ShowRvr10m(l, 550);
  ostrel::ShowRvrChange(l, 150);
  return in;
}

// A TREND text of `n` characters made of change groups.
QString TrendOf(const QString& start, qsizetype n) {
  QString out = start;
  while (out.size() < n) out += QStringLiteral(" TEMPO FM1200 TL1400 4900 +TSRA OVC010CB");
  return out.left(n).trimmed().leftJustified(n, u'X');
}

TEST(LongestFrame, KeepsWithinItsSlotWithTheMetarAndTheMetReportWhole) {
  // The fields at their widest, as the frame's builder writes them.
  const ostrel::MainWindowLabels labels = WidestLabels();
  const ostrel::LinkTexts none;
  const ostrel::ObserverFrameSnapshot widest{zv::WallTime(2026, 12, 31, 23, 58, 45), 1, 125, {1, 1}, {}, false,
                                             labels, -1000, -1000, -1000, none};
  const zv::ObserverDataBody fields = ostrel::BuildObserverDataBody(widest);
  EXPECT_EQ(zv::WriteObserverDataBody(fields).size(), zv::kWidestObserverFieldsBytes + 17);
  EXPECT_EQ(zv::ObserverDataBodyFault(zv::WriteObserverDataBody(fields)), QString());

  // The longest reports, their TRENDs aside and at the limit.
  ostrel::ReportInputs in = LongestReportSnapshot();
  in.ReportArea.TextTrend.clear();
  in.ReportArea.TextTrendMetrep.clear();
  const ostrel::ReportProposal bare = ostrel::PrepareReport(in, ostrel::kRoutineReports, false);
  EXPECT_EQ(bare.ReportArea.txtMetar.size(), 155) << bare.ReportArea.txtMetar.toStdString();
  EXPECT_EQ(bare.ReportArea.txtMetRep.size(), 363) << bare.ReportArea.txtMetRep.toStdString();
  in.ReportArea.TextTrend = TrendOf(QStringLiteral("BECMG FM0100 TL0300 27015MPS"), zv::kTrendTextLimit);
  in.ReportArea.TextTrendMetrep = TrendOf(QStringLiteral("TREND BECMG FM0100 TL0300 270/15MPS"), zv::kTrendTextLimit);
  const ostrel::ReportProposal p = ostrel::PrepareReport(in, ostrel::kRoutineReports, false);
  EXPECT_EQ(p.ReportArea.txtMetar.size(), 155 + zv::kTrendTextLimit);
  EXPECT_EQ(p.ReportArea.txtMetRep.size(), 363 + zv::kTrendTextLimit);

  // The frame with them, the longest reason and the additional information
  // of 500 characters.
  ostrel::LinkTexts texts;
  texts.LinkMetarText = p.ReportArea.txtMetar;
  texts.LinkMetReportText = p.ReportArea.txtMetRep;
  texts.LinkSpecialReason = QString::fromUtf16(ostrel::kCrossWindDown);
  QString info;
  while (info.size() < ostrel::kAdditionalInfoLimit) info += QString::fromUtf8("ВПП 12 ледяной накат ");
  texts.LinkAdditionalInfo = info.left(ostrel::kAdditionalInfoLimit);
  const ostrel::ObserverFrameSnapshot longest{zv::WallTime(2026, 12, 31, 23, 58, 45), 1, 125, {1, 1}, {}, false,
                                              labels, -1000, -1000, -1000, texts};
  zv::ObserverDataBody body = ostrel::BuildObserverDataBody(longest);
  const std::vector<zv::CutBlock> cuts = zv::FitObserverDataBody(body);
  const QByteArray frame = zv::WriteObserverDataFrame(body);
  EXPECT_LE(frame.size(), zv::kFrameSlotBytes);
  EXPECT_EQ(body.MetarBlock, texts.LinkMetarText);
  EXPECT_EQ(body.MetReportBlock, texts.LinkMetReportText);
  EXPECT_EQ(body.SpecialReasonBlock, texts.LinkSpecialReason);
  ASSERT_EQ(cuts.size(), 1U);
  EXPECT_EQ(cuts[0].Tag, QByteArrayView(zv::kAdditionalInfoTag));
  EXPECT_TRUE(zv::IsCutText(body.AdditionalInfoBlock));
  // 390 characters of the slot are left for it (the mark and its blank
  // among them): it keeps what goes whole in front of the mark.
  EXPECT_LE(body.AdditionalInfoBlock.size(), 390);
  EXPECT_GT(body.AdditionalInfoBlock.size(), 390 - 22);
  EXPECT_EQ(zv::ObserverDataBodyFault(frame.mid(7, frame.size() - 12)), QString());
}

// A METAR lengthened by hand to the longest the send buttons let leave: the
// frame still keeps within its slot with the METAR whole, everything else
// given way to its mark, so the listeners never refuse it.
TEST(LongestFrame, AMetarAtItsLimitStillLeavesAFrameWithinItsSlot) {
  const ostrel::MainWindowLabels labels = WidestLabels();
  ostrel::LinkTexts texts;
  QString metar = QStringLiteral("METAR ZQDM 312358Z");
  while (metar.size() < zv::kMetarTextLimit) metar += QStringLiteral(" 9999");
  texts.LinkMetarText = metar.left(zv::kMetarTextLimit);
  texts.LinkMetReportText = QString(400, u'M');
  texts.LinkSpecialReason = QString::fromUtf16(ostrel::kCrossWindDown);
  texts.LinkAdditionalInfo = QString(ostrel::kAdditionalInfoLimit, u'A');
  const ostrel::ObserverFrameSnapshot longest{zv::WallTime(2026, 12, 31, 23, 58, 45), 1, 125, {1, 1}, {}, false,
                                              labels, -1000, -1000, -1000, texts};
  zv::ObserverDataBody body = ostrel::BuildObserverDataBody(longest);
  zv::FitObserverDataBody(body);
  const QByteArray frame = zv::WriteObserverDataFrame(body);
  EXPECT_LE(frame.size(), zv::kFrameSlotBytes);
  EXPECT_EQ(body.MetarBlock, texts.LinkMetarText);
  EXPECT_EQ(zv::ObserverDataBodyFault(frame.mid(7, frame.size() - 12)), QString());
  for (const QString* given : {&body.MetReportBlock, &body.SpecialReasonBlock, &body.AdditionalInfoBlock}) {
    EXPECT_EQ(*given, QLatin1StringView(zv::kCutMark));
  }
}

}  // namespace
