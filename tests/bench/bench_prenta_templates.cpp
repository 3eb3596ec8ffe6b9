// The forecaster's templates: ComposeTrend and ComposeTaf on a full change
// group (time, wind with gust, visibility, weather, three cloud layers;
// target under 20 µs each), and a field change with its enable rules: the
// visibility switching CAVOK on and off in the TREND template's window, the
// controls read, the rule run and the block shown again (target under 1 ms),
// with the same rule on the data alone beside it.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>

#include "forecaster/editors/taf_template.h"
#include "forecaster/editors/trend_template.h"
#include "forecaster/editors/window/form_trend.h"
#include "forecaster/editors/window/template_block.h"

namespace {

prenta::TemplateBlock FullGroup() {
  prenta::TemplateBlock b = prenta::DesignTemplateBlock();
  prenta::LoadTemplateBlock(b);
  b.cbPoint.Choose(1);
  prenta::ChangeIndicatorPicked(b);
  b.cbLay1.Choose(3);
  prenta::FirstLayerPicked(b);
  b.cbIntensiv.Choose(1);
  prenta::IntensityPicked(b);
  const char* texts[9] = {"FM1200 TL1400 AT____", "250", "15", "25", "5000 ", "TSRA", "0300", "0900", "1500"};
  for (int k = 0; k < 9; ++k) b.MaskEdBox[static_cast<size_t>(k)].Text = QString::fromLatin1(texts[k]);
  b.Check2[2].Ticked = true;
  return b;
}

void BM_Prenta_ComposeTrend(benchmark::State& state) {
  const prenta::TemplateBlock b = FullGroup();
  for (auto _ : state) benchmark::DoNotOptimize(prenta::ComposeTrend(b));
}
BENCHMARK(BM_Prenta_ComposeTrend)->Unit(benchmark::kMicrosecond);

void BM_Prenta_ComposeTaf(benchmark::State& state) {
  const prenta::TemplateBlock b = FullGroup();
  prenta::TafHeader h = prenta::DesignTafHeader();
  prenta::LoadTafHeader(h);
  const char* texts[prenta::kTafHeaderFields] = {"UUEE", "101130Z", "101212", "270", "10 ", "20 ",
                                                 "9999 ", "RA  ",   "015",    "030", "090"};
  for (int k = 0; k < prenta::kTafHeaderFields; ++k) h.MaskTAF[static_cast<size_t>(k)].Text = QString::fromLatin1(texts[k]);
  h.cbLay11.Choose(1);
  prenta::TafFirstLayerPicked(h);
  for (auto _ : state) benchmark::DoNotOptimize(prenta::ComposeTaf(h, b, QDate(2026, 12, 10)));
}
BENCHMARK(BM_Prenta_ComposeTaf)->Unit(benchmark::kMicrosecond);

void BM_Prenta_TemplateFieldChangeRules(benchmark::State& state) {
  prenta::TemplateBlock b = FullGroup();
  bool cavok = false;
  for (auto _ : state) {
    cavok = !cavok;
    b.MaskEdBox[4].Text = cavok ? QStringLiteral("CAVOK") : QStringLiteral("5000 ");
    benchmark::DoNotOptimize(prenta::FieldKeyReleased(b, 4, true));
  }
}
BENCHMARK(BM_Prenta_TemplateFieldChangeRules)->Unit(benchmark::kMicrosecond);

void BM_Prenta_TemplateFieldChangeInTheWindow(benchmark::State& state) {
  prenta::FormTrend form;
  form.Block->cbPoint->setCurrentIndex(1);
  form.Block->cbPoint_Click();
  form.Block->cbLay1->setCurrentIndex(3);
  form.Block->cbLay1_Click();
  QLineEdit* vis = form.Block->MaskEdBox[4];
  bool cavok = false;
  for (auto _ : state) {
    cavok = !cavok;
    vis->setText(cavok ? QStringLiteral("CAVOK") : QStringLiteral("5000"));
    form.Block->MaskEdBox_KeyUp(4, true);
  }
  state.counters["fields_on"] = form.Block->MaskEdBox[6]->isEnabled() ? 1 : 0;
}
BENCHMARK(BM_Prenta_TemplateFieldChangeInTheWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
