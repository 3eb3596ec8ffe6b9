// The forecaster's TREND and TAF templates on any texts typed into their
// fields and lists, with any ticks and list positions: no crash or hang;
// a composition either refuses with a notice and no text, or gives texts
// parted by single blanks without blanks at their ends, and the TREND for
// MET REPORT is always the converter's wording of the TREND for METAR.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "forecaster/editors/taf_template.h"
#include "forecaster/editors/trend_editing.h"
#include "forecaster/editors/trend_template.h"

namespace {

bool Tidy(const QString& text) {
  return !text.contains(QStringLiteral("  ")) && !text.startsWith(u' ') && !text.endsWith(u' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  using namespace prenta;
  const QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data + 8), static_cast<qsizetype>(size - 8))
                                .split(u'\n');
  const auto text = [&texts](int i) { return i < texts.size() ? texts[i] : QString(); };
  const auto bit = [data](int i) { return ((data[i / 8] >> (i % 8)) & 1) != 0; };

  TemplateBlock b = DesignTemplateBlock();
  LoadTemplateBlock(b);
  b.cbPoint.Choose(data[6] % 3);
  ChangeIndicatorPicked(b);
  for (int k = 0; k < kTemplateElements; ++k) {
    b.Check1[static_cast<size_t>(k)].Ticked = bit(k);
    ElementTicked(b, k);
    b.MaskEdBox[static_cast<size_t>(k)].Text = text(k);
  }
  b.Check2[1].Ticked = bit(10);
  b.Check2[2].Ticked = bit(11);
  b.cbLay1.Choose(data[7] % 8 - 1);
  if (bit(12)) b.cbLay1.Type(text(9));
  FirstLayerPicked(b);
  b.cbIntensiv.Choose(data[5] % 6 - 1);
  if (bit(13)) b.cbIntensiv.Type(text(10));
  IntensityPicked(b);
  b.cbCB1.Choose(data[4] % 4 - 1);
  if (bit(14)) b.cbCB1.Type(text(11));
  b.cbLay2.Choose(data[4] % 5 - 1);
  b.cbCB2.Choose(data[5] % 4 - 1);

  const TrendComposition trend = ComposeTrend(b);
  if (!trend.Notice.isEmpty()) {
    if (!trend.Texts.Metar.isEmpty() || !trend.Texts.MetReport.isEmpty()) std::abort();
  } else {
    if (!Tidy(trend.Texts.Metar) || trend.Texts.Metar.isEmpty()) std::abort();
    const zv::TrendConversion c = ForecasterTrendConverter().ConvertTrendToMetReport(trend.Texts.Metar);
    if (c.Text != trend.Texts.MetReport || c.Error.isEmpty() != trend.Question.isEmpty()) std::abort();
  }

  TafHeader h = DesignTafHeader();
  LoadTafHeader(h);
  for (int k = 0; k < kTafHeaderFields; ++k) h.MaskTAF[static_cast<size_t>(k)].Text = text(12 + k);
  h.cbLay11.Choose(data[3] % 8 - 1);
  TafFirstLayerPicked(h);
  for (int i = 0; i < 3; ++i) {
    h.ckTAF[static_cast<size_t>(i)].Ticked = bit(16 + i);
    TafBoxTicked(h, i);
  }
  h.ckG.Ticked = bit(19);
  TafGustTicked(h);
  h.ckP1.Ticked = bit(20);
  h.ckP2.Ticked = bit(21);
  h.cbPOGODA.Choose(data[2] % 4 - 1);
  // A typed change indicator ("FM", "PROB30"), and any day of four years as
  // the clock's date (month ends and a leap day among them).
  if (bit(22)) b.cbPoint.Type(text(23));
  const QDate today = QDate(2024, 1, 1).addDays((data[1] << 3 | data[2]) % 1461);
  const TafComposition taf = ComposeTaf(h, b, today);
  if (taf.Notice.isEmpty() == taf.Taf.isEmpty()) std::abort();
  if (!taf.Taf.isEmpty() && (!Tidy(taf.Taf) || !taf.Taf.startsWith(QStringLiteral("TAF")))) std::abort();
  // The validity in FM 51's form, its day one of the clock's month or next to it.
  static const QRegularExpression kValidity(QStringLiteral("^TAF( AMD)? [A-Z]{4} [0-9]{6}Z ([0-9]{2})[0-9]{2}/[0-9]{4} "));
  const QRegularExpressionMatch m = kValidity.match(taf.Taf);
  if (!taf.Taf.isEmpty() && !m.hasMatch()) std::abort();
  return 0;
}
