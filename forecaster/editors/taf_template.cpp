#include "forecaster/editors/taf_template.h"

#include "common/trend_converter.h"
#include "forecaster/editors/change_group.h"

namespace prenta {

namespace {

void Switch(TemplateField& f, bool on) { f.On = on; }
void Switch(TemplateList& l, bool on) { l.On = on; }

// Layer 2 (j = 1) or 3 (j = 2) of the header: its height, amount and type.
void SwitchHeaderLayer(TafHeader& h, int j, bool on) {
  Switch(h.MaskTAF[static_cast<size_t>(j + 8)], on);
  Switch(j == 1 ? h.cbLay22 : h.cbLay33, on);
  Switch(j == 1 ? h.cbCB22 : h.cbCB33, on);
}

QString Trimmed(const TemplateField& f) { return zv::TrimBlanks(f.Text); }

// A header layer: amount, height, type (unless at its blank entry or, for
// the first layer, switched off), a blank.
QString HeaderLayer(const TemplateList& amount, const QString& height, const TemplateList& type) {
  return amount.Text + height + (type.On && type.Position != 2 ? type.Text : QString()) + u' ';
}

QString Header(const TafHeader& h) {
  QString t = h.cbTAF.Text + u' ';
  for (int k = 0; k <= 2; ++k) t += Trimmed(h.MaskTAF[static_cast<size_t>(k)]) + u' ';
  t += Trimmed(h.MaskTAF[3]) + (h.ckP1.Ticked ? QStringLiteral("P") : QStringLiteral("")) + Trimmed(h.MaskTAF[4]);
  if (h.ckG.Ticked) t += u'G' + (h.ckP2.Ticked ? QStringLiteral("P") : QString()) + Trimmed(h.MaskTAF[5]);
  t += QStringLiteral("MPS ");
  t += Trimmed(h.MaskTAF[6]) + u' ';
  if (h.ckTAF[0].Ticked) t += h.cbPOGODA.Text + Trimmed(h.MaskTAF[7]) + u' ';
  t += HeaderLayer(h.cbLay11, h.MaskTAF[8].On ? Trimmed(h.MaskTAF[8]) : QString(), h.cbCB11);
  if (h.ckTAF[1].IsOn()) {
    t += HeaderLayer(h.cbLay22, Trimmed(h.MaskTAF[9]), h.cbCB22);
    if (h.ckTAF[2].IsOn()) t += HeaderLayer(h.cbLay33, Trimmed(h.MaskTAF[10]), h.cbCB33);
  }
  return t;
}

void AppendWeather(const ChangeGroup& g, QString& t) {
  const QString& i = g.Intensity;
  if (i == QStringLiteral("NSW")) {
    t += QStringLiteral("NSW ");
  } else if (i == QStringLiteral("FBL")) {
    t += u'-' + g.WeatherText + u' ';
  } else if (i == QStringLiteral("MOD")) {
    t += g.WeatherText + u' ';
  } else if (i == QStringLiteral("HVY")) {
    t += u'+' + g.WeatherText + u' ';
  } else if (i == QStringLiteral("     ")) {
    t += zv::TrimBlanks(g.WeatherText) + u' ';
  }
}

void AppendClouds(const ChangeGroup& g, QString& t) {
  switch (g.CloudKind) {
    case ChangeGroup::Clouds::Off:
      break;
    case ChangeGroup::Clouds::Layers:
      for (const CloudLayer& l : g.Layers) t += l.Amount + l.Height + l.Type + u' ';
      break;
    case ChangeGroup::Clouds::VerticalVisibility:
      t += QStringLiteral("VV") + g.CloudWord + u' ';
      break;
    case ChangeGroup::Clouds::Word:
      t += g.CloudWord;
      break;
  }
}

}  // namespace

TafHeader DesignTafHeader() {
  TafHeader h;
  h.cbTAF.Items = {QStringLiteral("TAF"), QStringLiteral("TAF AMD")};
  h.cbTAF.Choose(0);
  h.cbPOGODA.Items = {QStringLiteral("FBL"), QStringLiteral("MOD"), QStringLiteral("HVY")};
  h.cbLay11.Items = FirstLayerAmounts();
  h.cbLay22.Items = CloudAmounts();
  h.cbLay33.Items = CloudAmounts();
  const QStringList types{QStringLiteral("CB"), QStringLiteral("TCU"), QStringLiteral("      ")};
  for (TemplateList* l : {&h.cbCB11, &h.cbCB22, &h.cbCB33}) l->Items = types;
  h.cbCB11.Type(QStringLiteral(" "));
  const char16_t* masks[kTafHeaderFields] = {u"????", u"######Z", u"######", u"AAA", u"###", u"###",
                                             u"AAAA?", u"????",   u"###",    u"###", u"###"};
  for (int k = 0; k < kTafHeaderFields; ++k) {
    TemplateField& f = h.MaskTAF[static_cast<size_t>(k)];
    f.Mask = QString::fromUtf16(masks[k]);
    f.Prompt = QChar(u' ');
    f.Text = UntouchedText(f.Mask, f.Prompt);
  }
  h.ckP1.Ticked = false;
  h.ckP2.Ticked = false;
  return h;
}

void LoadTafHeader(TafHeader& h) {
  h.cbLay11.Choose(0);
  TafFirstLayerPicked(h);
  h.cbCB11.Choose(0);
  h.cbLay22.Choose(1);
  h.cbCB22.Choose(0);
  h.cbLay33.Choose(2);
  h.cbCB33.Choose(0);
}

void TafFirstLayerPicked(TafHeader& h) {
  if (IsCloudAmount(h.cbLay11.Position)) {
    Switch(h.MaskTAF[8], true);
    Switch(h.cbCB11, true);
    for (int j = 1; j <= 2; ++j) {
      TemplateTick& box = h.ckTAF[static_cast<size_t>(j)];
      box.Enabled = true;
      if (box.IsOn()) {
        SwitchHeaderLayer(h, j, true);
      } else if (j == 1) {
        SwitchHeaderLayer(h, 1, false);
        return;  // layer 3 as it was
      } else {
        SwitchHeaderLayer(h, 2, false);
      }
    }
    return;
  }
  Switch(h.cbCB11, false);
  Switch(h.MaskTAF[8], h.cbLay11.Position == 5);
  Switch(h.cbCB22, false);
  Switch(h.cbCB33, false);
  Switch(h.MaskTAF[9], false);
  Switch(h.MaskTAF[10], false);
  h.ckTAF[1].Enabled = false;
  h.ckTAF[2].Enabled = false;
  Switch(h.cbLay22, false);
  Switch(h.cbLay33, false);
}

void TafBoxTicked(TafHeader& h, int i) {
  if (i < 0 || i > 2) return;
  const bool ticked = h.ckTAF[static_cast<size_t>(i)].Ticked;
  switch (i) {
    case 0:
      Switch(h.MaskTAF[7], ticked);
      Switch(h.cbPOGODA, ticked);
      break;
    case 1:
      SwitchHeaderLayer(h, 1, ticked);
      if (ticked) {
        h.ckTAF[2].Enabled = true;
        if (h.ckTAF[2].Ticked) SwitchHeaderLayer(h, 2, true);
      } else {
        SwitchHeaderLayer(h, 2, false);
        h.ckTAF[2].Enabled = false;
      }
      break;
    default:
      SwitchHeaderLayer(h, 2, ticked);
      break;
  }
}

void TafGustTicked(TafHeader& h) {
  Switch(h.MaskTAF[5], h.ckG.Ticked);
  h.ckP2.Enabled = h.ckG.Ticked;
}

int TafFieldRefused(const TafHeader& h, int k, int position) {
  if (k < 0 || k + 1 >= kTafHeaderFields) return kFocusStays;
  if (position != MaskPositions(h.MaskTAF[static_cast<size_t>(k)].Mask)) return kFocusStays;
  return h.MaskTAF[static_cast<size_t>(k + 1)].On ? k + 1 : kFocusStays;
}

TafComposition ComposeTaf(const TafHeader& header, const TemplateBlock& block) {
  QString t = Header(header);
  const auto read = ReadChangeGroup(block);
  if (const auto* notice = std::get_if<TemplateNotice>(&read)) return {TemplateNoticeText(*notice), {}, {}};
  const ChangeGroup& g = std::get<ChangeGroup>(read);
  if (g.Nosig) return {{}, t, TrendTexts{g.Indicator, QStringLiteral("TREND ") + g.Indicator}};

  t += g.Indicator + u' ';
  if (!g.Time.isEmpty()) t += g.Time + u' ';
  if (g.Wind) {
    t += g.Direction + (g.SpeedAbove ? QStringLiteral("P") : QStringLiteral("")) + g.Speed;
    if (!g.Gust.isEmpty()) t += u'G' + (g.GustAbove ? QStringLiteral("P") : QString()) + g.Gust;
    t += QStringLiteral("MPS ");
  }
  if (g.Cavok) return {{}, t + QStringLiteral(" CAVOK "), {}};
  if (g.Visibility) t += g.Vis + u' ';
  if (g.Weather) AppendWeather(g, t);
  AppendClouds(g, t);
  return {{}, t, {}};
}

void StoreTafComposition(TafTemplateState& state, const TafComposition& composition) {
  state.TrendOk = composition.Notice.isEmpty();
  if (!state.TrendOk) return;
  state.ManTAF = composition.Taf;
  if (composition.Nosig) {
    state.ManMetarTrend = composition.Nosig->Metar;
    state.ManMetrepTrend = composition.Nosig->MetReport;
  }
}

}  // namespace prenta
