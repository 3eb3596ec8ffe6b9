#include "forecaster/editors/trend_template.h"

#include "common/notice_text.h"
#include "common/trend_converter.h"
#include "forecaster/editors/change_group.h"

namespace prenta {

namespace {

void AppendWeather(const ChangeGroup& g, QString& m, QString& r) {
  const QString w = zv::TrimBlanks(g.WeatherText);
  const QString& i = g.Intensity;
  if (i == QStringLiteral("NSW")) {
    m += QStringLiteral("NSW ");
    r += QStringLiteral("NSW ");
  } else if (i == QStringLiteral("FBL")) {
    m += u'-' + w + u' ';
    r += QStringLiteral("FBL ") + w + u' ';
  } else if (i == QStringLiteral("MOD")) {
    m += w + u' ';
    r += QStringLiteral("MOD ") + w + u' ';
  } else if (i == QStringLiteral("HVY")) {
    m += u'+' + w + u' ';
    r += QStringLiteral("HVY ") + w + u' ';
  } else if (i == QStringLiteral("     ")) {
    m += w + u' ';
    r += w + u' ';
  }
}

void AppendClouds(const ChangeGroup& g, QString& m, QString& r) {
  switch (g.CloudKind) {
    case ChangeGroup::Clouds::Off:
      break;
    case ChangeGroup::Clouds::Layers:
      for (const CloudLayer& l : g.Layers) {
        if (l.HasType) {
          m += l.Amount + l.Height + l.Type + u' ';
          r += l.Amount + u' ' + l.Type + u' ' + l.Height + QStringLiteral("M ");
        } else {
          m += l.Amount + l.Height + u' ';
          r += l.Amount + l.Height + QStringLiteral("M ");
        }
      }
      break;
    case ChangeGroup::Clouds::VerticalVisibility:
      m += QStringLiteral("VV") + g.CloudWord + u' ';
      r += QStringLiteral("VER VIS ") + g.CloudWord + QStringLiteral("M ");
      break;
    case ChangeGroup::Clouds::Word:
      m += g.CloudWord;
      r += g.CloudWord;
      break;
  }
}

}  // namespace

TrendComposition ComposeTrend(const TemplateBlock& block) {
  const auto read = ReadChangeGroup(block);
  if (const auto* notice = std::get_if<TemplateNotice>(&read)) return {TemplateNoticeText(*notice), {}};
  const ChangeGroup& g = std::get<ChangeGroup>(read);
  if (g.Nosig) return {{}, {g.Indicator, QStringLiteral("TREND ") + g.Indicator}};

  QString m = g.Indicator + u' ';
  QString r = QStringLiteral("TREND ") + g.Indicator + u' ';
  if (!g.Time.isEmpty()) {
    m += g.Time + u' ';
    r += g.Time + u' ';
  }
  if (g.Wind) {
    m += g.Direction + (g.SpeedAbove ? QStringLiteral("P") : QStringLiteral("")) + g.Speed;
    r += g.Direction + u'/' + (g.SpeedAbove ? QStringLiteral("ABV ") : QStringLiteral("")) + g.Speed + QStringLiteral("MPS ");
    if (!g.Gust.isEmpty()) {
      m += u'G' + (g.GustAbove ? QStringLiteral("P") : QString()) + g.Gust;
      r += QStringLiteral("MAX ") + (g.GustAbove ? QStringLiteral("ABV ") : QString()) + g.Gust + u' ';
    }
    m += QStringLiteral("MPS ");
  }
  if (g.Cavok) return {{}, {m + QStringLiteral(" CAVOK "), r + QStringLiteral(" CAVOK ")}};
  if (g.Visibility) {
    m += g.Vis + u' ';
    r += QStringLiteral("VIS ") + g.Vis + QStringLiteral("M ");
  }
  if (g.Weather) AppendWeather(g, m, r);
  AppendClouds(g, m, r);
  return {{}, {m, r}};
}

void StoreTrendComposition(TrendTemplateState& state, const TrendComposition& composition) {
  state.TrendOk = composition.Notice.isEmpty();
  if (!state.TrendOk) return;
  state.ManMetarTrend = composition.Texts.Metar;
  state.ManMetrepTrend = composition.Texts.MetReport;
}

TrendTemplateEnter EnterTrendTemplate(const TrendTemplateState& state) {
  if (!state.TrendOk) {
    return {QStringLiteral("TREND не сформирован или сформирован с ошибкой.") + zv::LineBreak +
                QStringLiteral("Нажмите, пожалуйста, кнопку \"Добавить TREND в окно ручного редактирования\"") +
                zv::LineBreak + QStringLiteral("и исправьте указанные в замечании поля."),
            std::nullopt};
  }
  return {{}, TrendTexts{state.ManMetarTrend, state.ManMetrepTrend}};
}

}  // namespace prenta
