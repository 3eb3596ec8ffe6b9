// The order of the cloud layers, from the clouds dialog to the two reports of
// one minute: the dialog refuses a layer below the one under it (the
// observer's first-layer height, or the meter's 2-minute cloud base while he
// gives none), and for the layers kept, also once the measured first layer
// has moved past an entered one, the METAR (read back by the independent
// METAR parser) and the MET REPORT's CLD part state the same layers, from
// the lowest up.
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/notice_text.h"
#include "common/value_codes.h"
#include "station/model/cloud_entry_form.h"
#include "station/model/shown_numbers.h"
#include "station/reports/cloud_entry.h"
#include "station/reports/report_compose.h"
#include "support/report_parser.h"
#include "tests/station/reports/report_snapshot.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;

struct UpperLayer {
  const char* code;  // "" none
  int height;        // metres
};

struct Case {
  const char* what;
  bool manual;          // the first layer's height typed by the observer, else the meter's
  int16_t firstHeight;  // metres, or the meter's value code
  UpperLayer layer2, layer3;
  const char* refused;  // the first line of the dialog's notice; nullptr when taken
  // What both reports state, lowest first: amount, height in feet as the
  // METAR parser reads it (a step of 30 m is 100 ft; -1 no height), form.
  QStringList layers;
};

const Case kCases[] = {
    {"ascending", true, 300, {"SCT", 600}, {"BKN", 900}, nullptr, {"FEW:1000", "SCT:2000", "BKN:3000"}},
    {"equal heights", true, 600, {"SCT", 600}, {"BKN", 600}, nullptr, {"FEW:2000", "SCT:2000", "BKN:2000"}},
    {"layer 2 below layer 1", true, 900, {"SCT", 300}, {"", 0},
     "Высота облаков 2-го слоя (300 м) ниже высоты 1-го слоя (900 м).", {"SCT:1000", "FEW:3000"}},
    {"layer 3 below layer 2", true, 300, {"BKN", 900}, {"SCT", 600},
     "Высота облаков 3-го слоя (600 м) ниже высоты 2-го слоя (900 м).", {"FEW:1000", "SCT:2000", "BKN:3000"}},
    {"layer 3 below layer 1, no layer 2", true, 900, {"", 0}, {"OVC", 600},
     "Высота облаков 3-го слоя (600 м) ниже высоты 1-го слоя (900 м).", {"OVC:2000", "FEW:3000"}},
    {"layer 3 without layer 2", true, 300, {"", 0}, {"OVC", 900}, nullptr, {"FEW:1000", "OVC:3000"}},
    {"measured first layer below layer 2", false, 300, {"SCT", 600}, {"", 0}, nullptr, {"FEW:1000", "SCT:2000"}},
    // Entered over a lower base, layer 2 is now below the measured one.
    {"measured first layer above layer 2", false, 900, {"SCTCB", 600}, {"BKN", 1200},
     "Высота облаков 2-го слоя (600 м) ниже высоты 1-го слоя (900 м).", {"SCT:2000:CB", "FEW:3000", "BKN:4000"}},
    {"no measured height", false, zv::NoData, {"SCT", 600}, {"", 0}, nullptr, {"FEW:-1", "SCT:2000"}},
    {"measured above 2000 m", false, zv::CloudAbove2000, {"SCT", 600}, {"BKN", 2400}, nullptr,
     {"SCT:2000", "FEW:-1", "BKN:8000"}},
};

// The clouds dialog as the case fills it: the first layer FEW, its height
// typed (the box ticked) or left to the meter, layers 2 and 3.
CloudEntryForm FormOf(const Case& c) {
  CloudEntryStart start;
  start.CloudAmount1 = QStringLiteral("FEW");
  start.ManualCloudMode = c.manual;
  start.ManualHeightCaption = QString::number(c.firstHeight);
  start.MeterCloudBase = c.firstHeight;
  CloudEntryForm form = LoadCloudEntryForm(start);
  const std::array<UpperLayer, 2> upper{c.layer2, c.layer3};
  for (int layer = 2; layer <= 3; ++layer) {
    const UpperLayer& u = upper[static_cast<std::size_t>(layer - 2)];
    form.Layer(layer).Code = QString::fromLatin1(u.code);
    form.Layer(layer).Height = QString::number(u.height);
  }
  return form;
}

// The layers as a station keeps them after the entry, the first layer's
// height as the case has it now.
ReportInputs SnapshotOf(const Case& c) {
  ReportInputs in = testing_support::FullReportSnapshot();
  CurrentValuesRecord& v = in.Values;
  v.CloudAmount1 = QStringLiteral("FEW");
  in.CeilingPresent = false;
  if (c.manual) {
    in.ManualCloudMode = true;
    v.ManualCloudBase[static_cast<std::size_t>(in.CourseIndex)] = c.firstHeight;
  } else {
    v.CloudBase[EndMeterIndex(1, 1)] = c.firstHeight;
  }
  const std::array<UpperLayer, 2> upper{c.layer2, c.layer3};
  for (std::size_t i = 0; i < 2; ++i) {
    const QString code = QString::fromLatin1(upper[i].code);
    v.CloudAmountUpper[i] = code;
    v.CloudHeightUpper[i] = code.isEmpty() ? 0.0F : static_cast<float>(upper[i].height);
    if (code.isEmpty()) {
      ClearUpperCloudLayer(in.Labels.L_HNDL(static_cast<int>(i) + 1), in.Labels.Shown.UpperCloud[i]);
    } else {
      ShowUpperCloudLayer(in.Labels.L_HNDL(static_cast<int>(i) + 1), in.Labels.Shown.UpperCloud[i], upper[i].height,
                          code);
    }
  }
  return in;
}

// The METAR's clouds as the independent parser reads them.
QStringList MetarLayers(const QJsonObject& reading) {
  QStringList layers;
  for (const QJsonValue& value : reading.value(QStringLiteral("clouds")).toArray()) {
    const QJsonObject cloud = value.toObject();
    layers << cloud.value(QStringLiteral("quantity")).toString() + QLatin1Char(':') +
                  QString::number(cloud.value(QStringLiteral("height")).toInt(-1)) +
                  (cloud.contains(QStringLiteral("type")) ? QLatin1Char(':') + cloud.value(QStringLiteral("type")).toString()
                                                          : QString());
  }
  return layers;
}

// The MET REPORT's CLD part in the same terms: each layer's amount, its
// height (metres, "////M" none) in 30-m steps as feet, and its form.
QStringList MetReportLayers(const QString& text) {
  QStringList layers;
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  qsizetype i = words.indexOf(QStringLiteral("CLD"));
  if (i < 0) return layers;
  static const QRegularExpression kAmount(QStringLiteral("^(FEW|SCT|BKN|OVC)$"));
  static const QRegularExpression kForm(QStringLiteral("^(CB|TCU)$"));
  static const QRegularExpression kHeight(QStringLiteral("^([0-9]+|////)M$"));
  for (++i; i < words.size() && kAmount.match(words[i]).hasMatch();) {
    const QString amount = words[i++];
    QString form;
    if (i < words.size() && kForm.match(words[i]).hasMatch()) form = QLatin1Char(':') + words[i++];
    const QRegularExpressionMatch h = i < words.size() ? kHeight.match(words[i]) : QRegularExpressionMatch();
    if (!h.hasMatch()) break;
    ++i;
    const int feet = h.captured(1) == u"////" ? -1 : static_cast<int>(std::floor(h.captured(1).toInt() / 30.0)) * 100;
    layers << amount + QLatin1Char(':') + QString::number(feet) + form;
  }
  return layers;
}

TEST(CloudLayerOrder, TheDialogRefusesALayerBelowTheOneUnderIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    CloudEntryInputs in;
    in.MeterCloudBase = c.firstHeight;
    const CloudEntryForm form = FormOf(c);
    const CloudEntryAccept taken = AcceptCloudEntry(form, in);
    if (c.refused == nullptr) {
      EXPECT_TRUE(taken.Accepted) << taken.Notice.toStdString();
      continue;
    }
    EXPECT_FALSE(taken.Accepted);
    const QStringList lines = taken.Notice.split(zv::LineBreak);
    EXPECT_EQ(lines.size(), 3) << taken.Notice.toStdString();
    EXPECT_EQ(lines.value(0), Q(c.refused));
    EXPECT_EQ(lines.value(1), Q("Слои облаков вводятся снизу вверх: первый слой самый нижний, каждый следующий не ниже "
                          "предыдущего."));
    EXPECT_EQ(lines.value(2), Q("Облачность не принята, введенные слои остаются в окне для исправления."));
    // Refused, nothing changes: no journal line, no code taken.
    EXPECT_TRUE(taken.Messages.Items.empty());
    EXPECT_TRUE(taken.CloudAmount1.isEmpty());
  }
}

TEST(CloudLayerOrder, BothReportsStateTheSameLayersFromTheLowestUp) {
  QStringList metars;
  std::vector<QStringList> metReports;
  for (const Case& c : kCases) {
    const ReportProposal p = PrepareReport(SnapshotOf(c), kRoutineReports, false);
    metars << p.ReportArea.txtMetar;
    metReports.push_back(MetReportLayers(p.ReportArea.txtMetRep));
  }
  const std::vector<QJsonObject> readings = testing_support::ParseReports(metars);
  ASSERT_EQ(readings.size(), std::size(kCases));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(testing_support::ReadWhole(readings[i], {QStringLiteral("RERA")})) << metars[i].toStdString();
    EXPECT_EQ(MetarLayers(readings[i]), c.layers) << metars[i].toStdString();
    EXPECT_EQ(metReports[i], c.layers);
  }
}

}  // namespace
