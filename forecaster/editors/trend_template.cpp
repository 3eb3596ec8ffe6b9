/*
 * Turns a field block's change group into the two TREND texts, records the outcome in the form's
 * state, and releases the texts for the main window only while that outcome holds. ComposeTrend
 * runs first. StoreTrendComposition then records its result together with the answer to its
 * question, and EnterTrendTemplate reads only that stored state.
 */
#include "forecaster/editors/trend_template.h"

#include "common/link/forecaster_reply.h"
#include "common/notice_text.h"
#include "common/trend_converter.h"
#include "forecaster/editors/change_group.h"
#include "forecaster/model/trend_reply.h"

namespace prenta {

TrendComposition ComposeTrend(const TemplateBlock& block) {
  const auto read = ReadChangeGroup(block);
  if (const auto* notice = std::get_if<TemplateNotice>(&read)) return {TemplateNoticeText(*notice), {}, {}};
  const ChangeGroup& group = std::get<ChangeGroup>(read);
  // This check runs before coding, so a group with no element never reaches the converter.
  if (StatesNoElement(group)) return {NoElementNotice(group, QStringLiteral("TREND")), {}, {}};
  // The TREND for METAR in its coded form; the TREND for MET REPORT is the
  // converter's wording of it, as the keypad gives it, so the two agree.
  const QString metar = CodedGroups(group).join(u' ');
  // For example, the coded groups BECMG, FM1200 and BKN010CB join into "BECMG FM1200 BKN010CB",
  // and the converter rewords that exact string.
  const zv::TrendConversion converted = ForecasterTrendConverter().ConvertTrendToMetReport(metar);
  if (const QString tooLong = zv::TrendPastLimit(metar, converted.Text); !tooLong.isEmpty()) {
    return {TrendTooLongEditorNotice(tooLong), {}, {}};
  }
  // A converter error does not refuse the composition: the texts are returned anyway, and the
  // error becomes a question ending in "Принять TREND?".
  const QString question = converted.Error.isEmpty() ? QString() : converted.Error + QStringLiteral(". Принять TREND?");
  return {{}, question, {metar, converted.Text}};
}

void StoreTrendComposition(TrendTemplateState& state, const TrendComposition& composition, bool taken) {
  // A declined question stores nothing but still clears TrendOk, so "Ввод" refuses texts left in
  // the boxes from an earlier success.
  state.TrendOk = taken && composition.Notice.isEmpty();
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
  // The boxes may have been edited since the composition.
  if (const QString tooLong = zv::TrendPastLimit(state.ManMetarTrend, state.ManMetrepTrend); !tooLong.isEmpty()) {
    return {TrendTooLongEditorNotice(tooLong), std::nullopt};
  }
  return {{}, TrendTexts{state.ManMetarTrend, state.ManMetrepTrend}};
}

}  // namespace prenta
