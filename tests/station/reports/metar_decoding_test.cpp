// Every composed METAR and SPECI given to an independent METAR parser (the
// npm package metar-taf-parser, installed by scripts/install-deps): each
// group must decode to the value it was made from, so a format fault that
// our own expectations would repeat is caught by a reader written elsewhere.
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/value_codes.h"
#include "station/model/value_texts.h"
#include "station/reports/report_compose.h"
#include "support/report_parser.h"
#include "station/model/shown_numbers.h"
#include "tests/station/reports/report_snapshot.h"

namespace {

using ostrel::ReportInputs;
using ostrel::ReportProposal;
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
    ostrel::ShowTenMinuteWind(in.Labels, 123, 7.0F, 12.0F);
    in.ReportWind[0] = {80, 170, 90, 5, 12, 0};
    in.Mor10m = 900;
    in.Rvr10m = 600;
    in.RvrRange10m = {400, 900};
    ostrel::ShowRvrChange(in.Labels, 150);
    ostrel::ShowRvr10m(in.Labels, 600);
    in.Values.CloudAmount1 = QStringLiteral("FEW");
    ostrel::ShowUpperCloudLayer(in.Labels.L_HNDL(1), in.Labels.Shown.UpperCloud[0], 1200, QStringLiteral("BKNCB"));
    ostrel::ShowUpperCloudLayer(in.Labels.L_HNDL(2), in.Labels.Shown.UpperCloud[1], 3000, QStringLiteral("OVC"));
    in.Values.AirTemperature = -2.5F;
    ostrel::ShowDewPoint(in.Labels, -5.7F);
    ostrel::ShowQnh(in.Labels, 987.9F);
    in.WindShearFlags = {true, false};
    in.Values.RunwayStateCode = QStringLiteral("290155");
    Expected e;
    e.speed = 7, e.degrees = 120, e.gust = 12, e.minVariation = 80, e.maxVariation = 170;
    e.visibility = 900, e.rvr = QStringLiteral("12::400:900:U");
    e.clouds = {QStringLiteral("FEW:800"), QStringLiteral("BKN:4000:CB"), QStringLiteral("OVC:10000")};
    e.temperature = -2, e.dewPoint = -6, e.qnh = 987;
    e.unread = {QStringLiteral("RERA"), QStringLiteral("WS"), QStringLiteral("RWY12")};
    cases.push_back({in, e});
  }
  // RVR below and above the range, variable slow wind.
  for (const bool below : {true, false}) {
    ReportInputs in = FullReportSnapshot();
    ostrel::ShowTenMinuteWind(in.Labels, 270, 1.4F, 2.0F);
    in.ReportWind[0] = {80, 170, 90, 1, 2, 0};
    in.Mor10m = 150;
    if (below) {
      ostrel::ShowRvr10mBelow(in.Labels, zv::RvrBelow50);
    } else {
      ostrel::ClearRvr10m(in.Labels);
    }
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
    ostrel::ShowUpperCloudLayer(in.Labels.L_HNDL(1), in.Labels.Shown.UpperCloud[0], 2400, QStringLiteral("OVC"));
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
    in.Labels.Shown.Speed10m = ostrel::ShownSpeed10m(0.5F);
    in.Values.WeatherCode = QStringLiteral("CAVOK");
    Expected e;
    e.speed = 0, e.degrees = 0, e.cavok = true, e.temperature = 12, e.dewPoint = 8, e.qnh = 1013;
    e.unread = {QStringLiteral("RERA")};
    cases.push_back({in, e});
  }
  // Nothing measured: no wind, no visibility, no RVR, no temperature.
  {
    ReportInputs in = FullReportSnapshot();
    ostrel::ClearTenMinuteWind(in.Labels);
    in.Mor10m = zv::NoData;
    in.Values.WeatherCode = QString();
    in.Values.CloudAmount1 = QStringLiteral("NSC");
    in.Labels.Shown.DewPoint = std::nullopt;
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

// ---- Both reports of one snapshot ----

// A cloud fact: the amount ("VV" for a sky obscured), the form, and the
// height in whole steps of 30 m; -1 none.
struct CloudFact {
  QString Amount, Form;
  int Steps = -1;
  bool operator==(const CloudFact&) const = default;
};

std::string Text(const CloudFact& c) {
  return (c.Amount + QLatin1Char('/') + c.Form + QLatin1Char('/') + QString::number(c.Steps)).toStdString();
}

// The first cloud of a METAR as the independent parser reads it (heights in
// feet: 100 ft a step of 30 m); none when it reads no cloud.
std::optional<CloudFact> MetarCloud(const QJsonObject& m) {
  if (m.contains(QStringLiteral("verticalVisibility"))) {
    return CloudFact{QStringLiteral("VV"), {}, m.value(QStringLiteral("verticalVisibility")).toInt() / 100};
  }
  const QJsonArray clouds = m.value(QStringLiteral("clouds")).toArray();
  if (clouds.isEmpty()) return std::nullopt;
  const QJsonObject c = clouds.first().toObject();
  return CloudFact{c.value(QStringLiteral("quantity")).toString(), c.value(QStringLiteral("type")).toString(),
                   c.contains(QStringLiteral("height")) ? c.value(QStringLiteral("height")).toInt() / 100 : -1};
}

// The first cloud of a MET REPORT, read from its words: "CLD BKN CB 450M",
// "CLD SKC", "CLD OVC ////M", "CLD OBSC VER VIS 60M"; none without "CLD".
std::optional<CloudFact> MetReportCloud(const QString& text) {
  static const QRegularExpression kCld(
      QStringLiteral(" CLD (?:(OBSC VER VIS)|([A-Z]{3})(?: (CB|TCU))?)(?: (?:(\\d+)M|////M))?(?= |$)"));
  const QRegularExpressionMatch m = kCld.match(text);
  if (!m.hasMatch()) return std::nullopt;
  CloudFact c;
  c.Amount = m.captured(1).isEmpty() ? m.captured(2) : QStringLiteral("VV");
  c.Form = m.captured(3);
  if (!m.captured(4).isEmpty()) c.Steps = m.captured(4).toInt() / 30;
  return c;
}

// The present weather of a METAR as the parser reads it, each group in the
// code form ("-SHRA", "BR").
QStringList MetarWeather(const QJsonObject& m) {
  QStringList out;
  for (const QJsonValue& v : m.value(QStringLiteral("weatherConditions")).toArray()) {
    const QJsonObject w = v.toObject();
    QString group = w.value(QStringLiteral("intensity")).toString() + w.value(QStringLiteral("descriptive")).toString();
    for (const QJsonValue& p : w.value(QStringLiteral("phenomenons")).toArray()) group += p.toString();
    out << group;
  }
  return out;
}

// The present weather of a MET REPORT (between the RVR, or the visibility,
// and "CLD"), back in the code form: "FBL X" is "-X", "HVY X" "+X", "MOD X"
// "X".
QStringList MetReportWeather(const QString& text) {
  static const QRegularExpression kWeather(QStringLiteral("(?:M|KM) ((?:[A-Z+-]+ )*?)CLD "));
  const QRegularExpressionMatch m = kWeather.match(text);
  QStringList out;
  if (!m.hasMatch()) return out;
  const QStringList words = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& w = words[i];
    if ((w == u"FBL" || w == u"HVY" || w == u"MOD") && i + 1 < words.size()) {
      out << (w == u"FBL" ? QStringLiteral("-") : w == u"HVY" ? QStringLiteral("+") : QString()) + words[++i];
    } else {
      out << w;
    }
  }
  return out;
}

// The METAR and the MET REPORT composed from one snapshot state one fact, for
// each state of the sky and of the weather: the same first cloud (amount,
// form, height) and the same weather, the METAR as an independent parser
// reads it, the MET REPORT by its words. The sky clear from the start says
// "SKC" in both, whether the ceilometer measures a base or not.
TEST(MetarDecoding, BothReportsOfOneSnapshotStateOneFact) {
  const struct {
    const char* name;
    const char* amount;  // CloudAmount1
    int16_t base;        // the 2-minute cloud base of the end in use; NoData: none yet
    std::optional<CloudFact> fact;
  } skies[] = {
      {"SKC at start, no base measured", "SKC", zv::NoData, CloudFact{QStringLiteral("SKC"), {}, -1}},
      {"SKC at start, a base of 700 m", "SKC", 700, CloudFact{QStringLiteral("SKC"), {}, -1}},
      {"NSC", "NSC", 700, CloudFact{QStringLiteral("NSC"), {}, -1}},
      {"BKN at 600 m", "BKN", 600, CloudFact{QStringLiteral("BKN"), {}, 20}},
      {"OVC CB at 450 m", "OVCCB", 450, CloudFact{QStringLiteral("OVC"), QStringLiteral("CB"), 15}},
      {"BKN above the meter's range", "BKN", zv::CloudAbove2000, CloudFact{QStringLiteral("BKN"), {}, -1}},
      {"VV at 60 m", "VV", 60, CloudFact{QStringLiteral("VV"), {}, 2}},
  };
  const char* weathers[] = {"", "-SHRA BR", "+TSRA", "FG", "RA", "VCSH", "CAVOK"};

  std::vector<ReportProposal> pairs;
  QStringList metars;
  QStringList names;
  for (const auto& sky : skies) {
    for (const char* weather : weathers) {
      ReportInputs in = FullReportSnapshot();
      in.RecentWeather.clear();
      if (sky.base == zv::NoData) ostrel::ResetCurrentValues(in.Values);  // a start: nothing computed yet
      in.Values.CloudAmount1 = QString::fromLatin1(sky.amount);
      in.Values.CloudBase[ostrel::EndMeterIndex(1, 1)] = sky.base;
      in.Values.WeatherCode = QString::fromLatin1(weather);
      in.CeilingPresent = QString::fromLatin1(sky.amount).startsWith(QStringLiteral("BKN")) ||
                          QString::fromLatin1(sky.amount).startsWith(QStringLiteral("OVC")) || sky.amount == std::string("VV");
      pairs.push_back(ostrel::PrepareReport(in, ostrel::kRoutineReports, false));
      metars << pairs.back().ReportArea.txtMetar;
      names << QString::fromLatin1(sky.name) + QStringLiteral(", weather \"") + QString::fromLatin1(weather) +
                   QLatin1Char('"');
    }
  }
  const std::vector<QJsonObject> decoded = Decode(metars);
  ASSERT_EQ(decoded.size(), pairs.size());
  size_t i = 0;
  for (const auto& sky : skies) {
    for (const char* weather : weathers) {
      const QString& metar = metars[static_cast<qsizetype>(i)];
      const QString& metReport = pairs[i].ReportArea.txtMetRep;
      const QJsonObject& m = decoded[i];
      SCOPED_TRACE(names[static_cast<qsizetype>(i)].toStdString() + "\n" + metar.toStdString() + "\n" +
                   metReport.toStdString());
      ++i;
      ASSERT_FALSE(m.contains(QStringLiteral("error"))) << m.value(QStringLiteral("error")).toString().toStdString();
      EXPECT_TRUE(testing_support::UnreadGroups(m).isEmpty()) << testing_support::UnreadGroups(m).join(u' ').toStdString();
      const bool cavok = std::string(weather) == "CAVOK";
      EXPECT_EQ(m.value(QStringLiteral("cavok")).toBool(false), cavok);
      EXPECT_EQ(metReport.contains(QStringLiteral(" CAVOK ")), cavok);
      // The same sky: what the parser reads of the METAR is what the MET
      // REPORT says, and what the sky is.
      const std::optional<CloudFact> metarCloud = MetarCloud(m);
      const std::optional<CloudFact> metReportCloud = MetReportCloud(metReport);
      const std::optional<CloudFact> want = cavok ? std::nullopt : sky.fact;
      EXPECT_EQ(metarCloud.has_value(), want.has_value());
      EXPECT_EQ(metReportCloud.has_value(), want.has_value());
      if (want && metarCloud) {
        EXPECT_EQ(*metarCloud, *want) << Text(*metarCloud);
      }
      if (want && metReportCloud) {
        EXPECT_EQ(*metReportCloud, *want) << Text(*metReportCloud);
      }
      // A MET REPORT cloud group always has its amount.
      EXPECT_FALSE(metReport.contains(QRegularExpression(QStringLiteral("CLD [^A-Z]"))));
      // The same weather.
      if (!cavok) {
        const QStringList weatherGroups = QString::fromLatin1(weather).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(MetarWeather(m), weatherGroups);
        EXPECT_EQ(MetReportWeather(metReport), weatherGroups);
      }
    }
  }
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
