#pragma once
// What the TAF template " Шаблон для ввода TAF." computes: its header
// fields as data with their rules (the first layer's amount, the layer and
// weather tick boxes, the gust box, the move to the next field when a full
// field refuses a character) and the TAF composed from the header and the
// change group of its field block (ComposeTaf), in the coded form of the
// TAF as WMO FM 51 writes it since November 2008 (the validity "1012/1112",
// a change period "TEMPO 1013/1016", "FM101330", three-figure heights,
// "+RA", one blank between groups).
#include <QDate>
#include <QString>

#include <array>
#include <optional>

#include "forecaster/editors/template_fields.h"
#include "forecaster/editors/trend_editing.h"

namespace prenta {

inline constexpr int kTafHeaderFields = 11;

// The header's controls by their names: MaskTAF(0) location, (1) issue time,
// (2) validity, (3) wind direction, (4) mean speed, (5) gust, (6)
// visibility, (7) weather, (8) to (10) the three layers' heights; ckTAF(0)
// weather, (1) layer 2, (2) layer 3.
struct TafHeader {
  TemplateList cbTAF;     // "TAF", "TAF AMD"
  TemplateList cbPOGODA;  // "FBL", "MOD", "HVY"
  TemplateList cbLay11, cbLay22, cbLay33;
  TemplateList cbCB11, cbCB22, cbCB33;
  std::array<TemplateField, kTafHeaderFields> MaskTAF;
  TemplateTick ckP1, ckG, ckP2;
  std::array<TemplateTick, 3> ckTAF;
  bool operator==(const TafHeader&) const = default;
};

// The header as designed: everything switched on, the boxes ticked but the
// two "[P]" marks, cbTAF at "TAF", cbPOGODA empty.
TafHeader DesignTafHeader();
// The load's presets of the header's lists, with the first layer's rule.
void LoadTafHeader(TafHeader& header);

void TafFirstLayerPicked(TafHeader& header);   // cbLay11.Click
void TafBoxTicked(TafHeader& header, int i);   // ckTAF.Click(i)
void TafGustTicked(TafHeader& header);         // ckG.Click
// A header field refused a character with the caret at `position`: the
// next field to take the focus when the field is full and that field is
// switched on, else kFocusStays.
int TafFieldRefused(const TafHeader& header, int k, int position);

// A composition: the notice of the first faulty field, or the TAF. The
// header comes first: every field switched on must hold its form (a notice
// names the first that is empty or holds something else, TafHeaderNoticeText);
// numbers get their leading zeros (speed 5 gives 05, a height 15 gives 015),
// the weather its sign ("+RA", "-RA", "RA" for MOD or no intensity), and
// CAVOK leaves out the header's weather and clouds. The typed validity
// (day, first and last hour: "101212") is written Y1Y1G1G1/Y2Y2G2G2
// ("1012/1112"): the last hour on the next day when it is not after the
// first, a last hour 24 as "24" of the first day; its day is the day of
// that number in the month nearest to `today` (the program clock's date).
// Then the change group, checked as the TREND template checks it and written
// as CodedGroups, but for its time: FM 51 has no AT and no TL alone, so
// a BECMG or TEMPO (or a typed indicator such as PROB30) takes its typed FM
// and TL hours as the period "1013/1016", and the indicator typed as "FM"
// with the FM time alone becomes the group "FM101330"; each day is the one
// within the validity. A time FM 51 cannot state (AT, a period without its
// end or beginning, minutes in a period, FM with an end, a time outside the
// validity) gets a notice naming it. A group with nothing after its time
// (wind, visibility, weather and cloud all switched off) is refused with a
// notice naming it ("Группа FM101500 в TAF не содержит ни одного элемента
// прогноза."): FM 51 makes an FM group a whole description and a BECMG or
// TEMPO group state at least one element. Groups are parted by one blank. With
// "NOSIG" the TAF is the header alone and the two TREND texts are "NOSIG"
// and "TREND NOSIG".
struct TafComposition {
  QString Notice;
  QString Taf;
  std::optional<TrendTexts> Nosig;
  bool operator==(const TafComposition&) const = default;
};
TafComposition ComposeTaf(const TafHeader& header, const TemplateBlock& block, const QDate& today);
// The notice of header field `field` (MaskTAF's index) that is empty or not
// in its form: three lines, the field named by its row.
QString TafHeaderNoticeText(int field, bool empty);

// The form's public state.
struct TafTemplateState {
  QString ManTAF;  // the TAF as composed or edited; empty at the load
  bool TrendOk = false;
  QString ManMetarTrend;
  QString ManMetrepTrend;
  bool operator==(const TafTemplateState&) const = default;
};
// A composition's outcome stored: the TAF (and the NOSIG texts) when it
// succeeded; a refusal keeps ManTAF and clears TrendOk.
void StoreTafComposition(TafTemplateState& state, const TafComposition& composition);

}  // namespace prenta
