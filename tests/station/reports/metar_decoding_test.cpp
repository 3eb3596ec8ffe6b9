// Every composed METAR and SPECI given to an independent METAR parser (the
// npm package metar-taf-parser, installed by scripts/install-deps): each
// group must decode to the value it was made from, so a format fault that
// our own expectations would repeat is caught by a reader written elsewhere.
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "station/model/value_texts.h"
#include "station/reports/report_compose.h"
#include "support/report_parser.h"
#include "tests/station/reports/report_snapshot.h"

namespace {

using ostrel::ReportInputs;
using testing_support::FullReportSnapshot;

std::vector<QJsonObject> Decode(const QStringList& texts) { return testing_support::ParseReports(texts); }

QString Metar(const ReportInputs& in, int kind = ostrel::kRoutineReports) {
  return ostrel::PrepareReport(in, kind, false).ReportArea.txtMetar;
}

// What a METAR was made from, as the parser must read it back.
struct Expected {
  int speed = 0, degrees = -1, gust = -1, minVariation = -1, maxVariation = -1;  // -1: none
  bool windMissing = false;
  int visibility = -1;  // -1: no visibility decoded
  bool cavok = false;
  QString rvr;  // "12:M:50:-1:N" name:indicator:min:max:trend, empty none
  QStringList clouds;  // "BKN:240" quantity:height in feet as the parser gives it (30 m = 100 ft)
  int temperature = -100, dewPoint = -100;  // -100: no group
  int qnh = -1;
  // The groups this parser does not read (it passes over them without a
  // word): recent weather, wind shear and the missing-value slashes. Our own
  // expectations check them (metar_groups_test); every other group must be
  // taken by the parser.
  QStringList unread;
};

void Check(const QJsonObject& m, const QString& text, const Expected& e) {
  const std::string t = text.toStdString();
  ASSERT_FALSE(m.contains(QStringLiteral("error"))) << t << ": " << m.value(QStringLiteral("error")).toString().toStdString();
  const QJsonObject wind = m.value(QStringLiteral("wind")).toObject();
  if (e.windMissing) {
    EXPECT_FALSE(wind.contains(QStringLiteral("speed"))) << t;
  } else {
    EXPECT_EQ(wind.value(QStringLiteral("speed")).toInt(-1), e.speed) << t;
    EXPECT_EQ(wind.value(QStringLiteral("unit")).toString(), QStringLiteral("MPS")) << t;
    if (e.degrees >= 0) {
      EXPECT_EQ(wind.value(QStringLiteral("degrees")).toInt(-1), e.degrees) << t;
    } else {
      EXPECT_EQ(wind.value(QStringLiteral("direction")).toString(), QStringLiteral("VRB")) << t;
    }
    EXPECT_EQ(wind.value(QStringLiteral("gust")).toInt(-1), e.gust) << t;
    EXPECT_EQ(wind.value(QStringLiteral("minVariation")).toInt(-1), e.minVariation) << t;
    EXPECT_EQ(wind.value(QStringLiteral("maxVariation")).toInt(-1), e.maxVariation) << t;
  }
  EXPECT_EQ(m.value(QStringLiteral("cavok")).toBool(false), e.cavok) << t;
  if (!e.cavok) {
    const QJsonObject vis = m.value(QStringLiteral("visibility")).toObject();
    EXPECT_EQ(vis.value(QStringLiteral("value")).toInt(-1), e.visibility) << t;
  }
  QStringList rvr;
  for (const QJsonValue& v : m.value(QStringLiteral("runwaysInfo")).toArray()) {
    const QJsonObject r = v.toObject();
    if (!r.contains(QStringLiteral("minRange"))) continue;  // a runway-state group
    rvr << QStringLiteral("%1:%2:%3:%4:%5")
               .arg(r.value(QStringLiteral("name")).toString(), r.value(QStringLiteral("indicator")).toString())
               .arg(r.value(QStringLiteral("minRange")).toInt())
               .arg(r.value(QStringLiteral("maxRange")).toInt(-1))
               .arg(r.value(QStringLiteral("trend")).toString());
  }
  EXPECT_EQ(rvr, e.rvr.isEmpty() ? QStringList{} : QStringList{e.rvr}) << t;
  QStringList clouds;
  for (const QJsonValue& v : m.value(QStringLiteral("clouds")).toArray()) {
    const QJsonObject c = v.toObject();
    clouds << c.value(QStringLiteral("quantity")).toString() + QLatin1Char(':') +
                  QString::number(c.value(QStringLiteral("height")).toInt(-1)) +
                  (c.contains(QStringLiteral("type")) ? QLatin1Char(':') + c.value(QStringLiteral("type")).toString()
                                                      : QString());
  }
  if (m.contains(QStringLiteral("verticalVisibility"))) {
    clouds << QStringLiteral("VV:") + QString::number(m.value(QStringLiteral("verticalVisibility")).toInt());
  }
  EXPECT_EQ(clouds, e.clouds) << t;
  EXPECT_EQ(m.value(QStringLiteral("temperature")).toInt(-100), e.temperature) << t;
  EXPECT_EQ(m.value(QStringLiteral("dewPoint")).toInt(-100), e.dewPoint) << t;
  EXPECT_EQ(m.value(QStringLiteral("altimeter")).toObject().value(QStringLiteral("value")).toInt(-1), e.qnh) << t;
  EXPECT_EQ(testing_support::UnreadGroups(m), e.unread) << t;
}

TEST(MetarDecoding, EveryComposedReportReadsBackGroupByGroup) {
  std::vector<std::pair<ReportInputs, Expected>> cases;

  // The full snapshot: fog, RVR, weather, a ceiling, temperature, QNH.
  {
    ReportInputs in = FullReportSnapshot();
    Expected e;
    e.speed = 5, e.degrees = 270, e.visibility = 600, e.rvr = QStringLiteral("12::550:-1:N");
    e.clouds = {QStringLiteral("BKN:800")};
    e.temperature = 12, e.dewPoint = 8, e.qnh = 1013;
    e.unread = {QStringLiteral("RERA")};
    cases.push_back({in, e});
  }
  // Gust, a variable sector, a rising RVR with its range, upper layers,
  // frost, a runway state and wind shear.
  {
    ReportInputs in = FullReportSnapshot();
    in.Labels.L_Vsr10m.Caption = ostrel::WindSpeedCaption(7.0F);
    in.Labels.L_Fsr10m.Caption = ostrel::DirectionCaption(123);
    in.Labels.L_VMax10m.Caption = ostrel::WindSpeedCaption(12.0F);
    in.ReportWind[0] = {80, 170, 90, 5, 12, 0};
    in.Mor10m = 900;
    in.Rvr10m = 600;
    in.RvrRange10m = {400, 900};
    in.Labels.L_DRVR.Caption = QString::fromUtf8("ув.150");
    in.Labels.L_RVRS.Caption = ostrel::RvrCaption(600);
    in.Values.CloudAmount1 = QStringLiteral("FEW");
    in.Labels.L_HNDL(1).Caption = QStringLiteral(" 1200  BKNCB");
    in.Labels.L_HNDL(2).Caption = QStringLiteral(" 3000  OVC");
    in.Values.AirTemperature = -2.5F;
    in.Labels.L_TROSY.Caption = ostrel::TemperatureCaption(-5.7F);
    in.Labels.L_QNH.Caption = ostrel::QnhCaption(987.9F);
    in.Labels.L_SDVIG_Vetra.Caption = QStringLiteral("WS R12");
    in.Labels.L_HNDL(4).Caption = QStringLiteral("R12/290155");
    Expected e;
    e.speed = 7, e.degrees = 120, e.gust = 12, e.minVariation = 80, e.maxVariation = 170;
    e.visibility = 900, e.rvr = QStringLiteral("12::400:900:U");
    e.clouds = {QStringLiteral("FEW:800"), QStringLiteral("BKN:4000:CB"), QStringLiteral("OVC:10000")};
    e.temperature = -2, e.dewPoint = -6, e.qnh = 987;
    e.unread = {QStringLiteral("RERA"), QStringLiteral("WS"), QStringLiteral("R12")};
    cases.push_back({in, e});
  }
  // RVR below and above the range, variable slow wind.
  for (const bool below : {true, false}) {
    ReportInputs in = FullReportSnapshot();
    in.Labels.L_Vsr10m.Caption = ostrel::WindSpeedCaption(1.4F);
    in.Labels.L_VMax10m.Caption = ostrel::WindSpeedCaption(2.0F);
    in.ReportWind[0] = {80, 170, 90, 1, 2, 0};
    in.Mor10m = 150;
    in.Labels.L_RVRS.Caption = below ? QStringLiteral("M50") : QString();
    in.Rvr10m = below ? 40 : 2100;
    in.Values.CloudAmount1 = QStringLiteral("VV");
    in.Values.CloudBase[ostrel::EndMeterIndex(1, 1)] = 60;
    Expected e;
    e.speed = 1, e.visibility = 150;
    e.rvr = below ? QStringLiteral("12:M:50:-1:N") : QStringLiteral("12:P:2000:-1:N");
    e.clouds = {QStringLiteral("VV:200")};
    e.temperature = 12, e.dewPoint = 8, e.qnh = 1013;
    e.unread = {QStringLiteral("RERA")};
    cases.push_back({in, e});
  }
  // A cloud base above the meter's range: the amount, no height.
  {
    ReportInputs in = FullReportSnapshot();
    in.Values.CloudAmount1 = QStringLiteral("BKNCB");
    in.Values.CloudBase[ostrel::EndMeterIndex(1, 1)] = zv::CloudAbove2000;
    in.Labels.L_HNDL(1).Caption = QStringLiteral(" 2400  OVC");
    Expected e;
    e.speed = 5, e.degrees = 270, e.visibility = 600, e.rvr = QStringLiteral("12::550:-1:N");
    e.clouds = {QStringLiteral("BKN:-1:CB"), QStringLiteral("OVC:8000")};
    e.temperature = 12, e.dewPoint = 8, e.qnh = 1013;
    e.unread = {QStringLiteral("RERA")};
    cases.push_back({in, e});
  }
  // CAVOK and calm; a SPECI.
  {
    ReportInputs in = FullReportSnapshot();
    in.Labels.L_Vsr10m.Caption = ostrel::WindSpeedCaption(0.5F);
    in.Values.WeatherCode = QStringLiteral("CAVOK");
    Expected e;
    e.speed = 0, e.degrees = 0, e.cavok = true, e.temperature = 12, e.dewPoint = 8, e.qnh = 1013;
    e.unread = {QStringLiteral("RERA")};
    cases.push_back({in, e});
  }
  // Nothing measured: no wind, no visibility, no RVR, no temperature.
  {
    ReportInputs in = FullReportSnapshot();
    in.Labels.L_Vsr10m.Caption = in.Labels.L_Fsr10m.Caption = in.Labels.L_VMax10m.Caption = QString();
    in.Mor10m = zv::NoData;
    in.Values.WeatherCode = QString();
    in.Values.CloudAmount1 = QStringLiteral("NSC");
    in.Labels.L_TROSY.Caption = QString();
    Expected e;
    e.windMissing = true, e.clouds = {QStringLiteral("NSC:-1")}, e.qnh = 1013;
    e.unread = {QStringLiteral("/////MPS"), QStringLiteral("////"), QStringLiteral("RERA")};
    cases.push_back({in, e});
  }

  QStringList texts;
  for (const auto& c : cases) texts << Metar(c.first);
  texts << Metar(cases[1].first, ostrel::kSpeciReport);
  const std::vector<QJsonObject> decoded = Decode(texts);
  ASSERT_EQ(decoded.size(), static_cast<size_t>(texts.size()));
  for (size_t i = 0; i < cases.size(); ++i) Check(decoded[i], texts[static_cast<qsizetype>(i)], cases[i].second);
  EXPECT_EQ(decoded.back().value(QStringLiteral("type")).toString(), QStringLiteral("SPECI"));
  Check(decoded.back(), texts.back(), cases[1].second);
  for (const QJsonObject& m : decoded) EXPECT_EQ(m.value(QStringLiteral("station")).toString(), QStringLiteral("ZQWX"));
}

// The check of groups left unread finds them: a group no reader knows, and a
// second visibility the first one hides.
TEST(MetarDecoding, GroupsTheParserPassesOverAreFound) {
  const std::vector<QJsonObject> decoded =
      Decode({QStringLiteral("METAR ZQWX 101430Z 27005MPS 0600 XYZ BKN008 12/08 Q1013 NOSIG"),
              QStringLiteral("METAR ZQWX 101430Z 27005MPS 0600 0000 BKN008 12/08 Q1013 NOSIG RMK QFE750")});
  ASSERT_EQ(decoded.size(), 2U);
  EXPECT_EQ(decoded[0].value(QStringLiteral("unread")).toArray(), QJsonArray{QStringLiteral("XYZ")});
  EXPECT_EQ(decoded[1].value(QStringLiteral("unread")).toArray(), QJsonArray{QStringLiteral("0000")});
}

}  // namespace
