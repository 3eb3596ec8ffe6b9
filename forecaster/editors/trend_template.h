#pragma once
// What the TREND template " Шаблон для ввода TREND." computes: the TREND for
// METAR and the TREND for MET REPORT composed at once from the change group
// of its field block (ComposeTrend), the form's stored texts and the outcome
// of its last composition (TrendTemplateState), and what its "Ввод" hands to
// the main window's TREND boxes.
#include <QString>

#include <optional>

#include "forecaster/editors/template_fields.h"
#include "forecaster/editors/trend_editing.h"

namespace prenta {

// A composition: the notice of the first faulty element, or both texts and,
// when the converter could not read a group, the question to put first.
struct TrendComposition {
  QString Notice;     // not empty: refused, the texts are not to be stored
  QString Question;   // not empty: ask it (FrmDaNet "Ошибка!!!") before storing
  TrendTexts Texts;   // Metar (ManMetarTrend), MetReport (ManMetrepTrend)
  bool operator==(const TrendComposition&) const = default;
};

// The block's change group in both wordings: the TREND for METAR in the
// coded form of the METAR (CodedGroups, one blank between groups; heights
// in hundreds of feet, "BKN010CB"), the TREND for MET REPORT the TREND
// converter's wording of it ("TREND BECMG ... CLD BKN CB 300M"). A group the
// forecaster's converter does not know (a typed list text, a weather word
// outside its vocabulary) is copied and named in the question, as the
// keypad names it. A BECMG or TEMPO group (a typed indicator too) that
// states no element after its indicator and time is refused with
// NoElementNotice ("Группа BECMG FM1200 в TREND не содержит ни одного
// элемента прогноза."): a trend states at least one element that changes.
// A text longer than zv::kTrendTextLimit (typed list texts can make one) is
// refused with the keypads' notice.
TrendComposition ComposeTrend(const TemplateBlock& block);

// The form's public state: the texts last composed or edited in its boxes,
// and whether the last composition stored them.
struct TrendTemplateState {
  QString ManMetarTrend;
  QString ManMetrepTrend;
  bool TrendOk = false;  // false until the first composition that succeeds
  bool operator==(const TrendTemplateState&) const = default;
};

// A composition's outcome stored: the texts when it succeeded and was taken
// (`taken`: the question, if any, answered "Принять"); a refusal or a
// declined question keeps the texts and clears TrendOk.
void StoreTrendComposition(TrendTemplateState& state, const TrendComposition& composition, bool taken = true);

// "Ввод": the texts for the main window's TREND boxes as they stand (not
// trimmed), only while the last composition succeeded and neither text (as
// edited in the form's boxes since) is longer than zv::kTrendTextLimit;
// otherwise the notice and no texts, the form keeping them for correction.
struct TrendTemplateEnter {
  QString Notice;
  std::optional<TrendTexts> Boxes;
  bool operator==(const TrendTemplateEnter&) const = default;
};
TrendTemplateEnter EnterTrendTemplate(const TrendTemplateState& state);

}  // namespace prenta
