#pragma once
// The change group of a template's field block read and checked element by
// element, as both compositions (TREND and TAF) need it: the first element
// typed incompletely stops the reading with its notice (three lines joined
// by LineBreak: the fault, what to do, the expected format).
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

#include "forecaster/editors/template_fields.h"

namespace prenta {

// The notices of a refused change group, in the order of the checks.
enum class TemplateNotice {
  AtGroup = 1,       // "AT" started but not complete (BECMG)
  FmOrTl,            // "FM" and "TL" both started, one not complete
  NoChangeGroup,     // time group switched on, nothing typed in it (two lines)
  FmGroup,           // only "FM" started, not complete
  TlGroup,           // only "TL" started, not complete
  WindDirection,
  WindSpeed,
  Gust,
  Visibility,        // neither four digits nor CAVOK
  Weather,           // no weather with an intensity other than NSW
  CloudHeight,       // first layer with a cloud amount
  SecondLayer,
  ThirdLayer,
  VerticalVisibility,  // first layer "VV"
};

QString TemplateNoticeText(TemplateNotice notice);

// The four places after the first `marker` ("FM", "TL", "AT") of the time
// group's text, "_" where not typed; a marker the text lacks reads as
// untouched ("____").
QString DigitsAfter(const QString& time, const QString& marker);

struct CloudLayer {
  QString Amount;  // the amount list's text
  QString Height;  // the four digits
  bool HasType = false;  // the type list not at its blank entry
  QString Type;          // then its text (CB, TCU or a typed text)
};

// A change group that passed the checks. Elements switched off are absent
// (their flags false).
struct ChangeGroup {
  bool Nosig = false;   // change indicator at "NOSIG": nothing else is read
  QString Indicator;    // the change indicator's text
  QString Time;         // "AT1500", "FM1200 TL1400", "FM1200", "TL1400"; empty: off
  bool Wind = false;
  QString Direction, Speed, Gust;  // Gust empty: no gust
  bool SpeedAbove = false, GustAbove = false;
  bool Visibility = false;
  bool Cavok = false;    // weather and clouds are then not read
  QString Vis;           // the four digits (trimmed text)
  bool Weather = false;
  QString Intensity;     // the intensity list's text
  QString WeatherText;   // the weather field untrimmed
  enum class Clouds { Off, Layers, VerticalVisibility, Word } CloudKind = Clouds::Off;
  std::vector<CloudLayer> Layers;  // Layers: one to three
  QString CloudWord;               // Word: SKC or NSC; VerticalVisibility: the height
  bool operator==(const ChangeGroup&) const = default;
};

// The block read and checked: the group, or the first notice.
std::variant<ChangeGroup, TemplateNotice> ReadChangeGroup(const TemplateBlock& block);

// A cloud height typed in metres as the three figures of the coded forms
// (units of 30 m, as the TREND converter reads them back): steps of 30 m
// below 3000 m, of 300 m above ("0300" gives "010", "3500" gives "110").
QString CloudHeightCode(const QString& metres);

// The change group in the coded form of the METAR and the TAF, one group an
// element, each group whole: the change indicator, the time group as typed,
// the wind with its "P" marks and MPS, CAVOK (which ends the group) or the
// visibility, the weather trimmed with "-" (FBL) or "+" (HVY) before it,
// the cloud layers with their heights coded (BKN010CB, VV002) or SKC / NSC.
// A NOSIG group is the indicator alone. No group holds a blank (a weather
// field's untyped places, a list's typed blanks) and none is empty.
QStringList CodedGroups(const ChangeGroup& group);

// The groups that open a change group, its indicator and time as
// CodedGroups writes them ("BECMG FM1200", "TEMPO 1013/1016", "FM101500").
QStringList OpeningGroups(const ChangeGroup& group);

// Whether a change group (not NOSIG) states no element of the forecast:
// CodedGroups writes nothing after its opening groups, no wind, visibility
// or CAVOK, weather or NSW, cloud layer, VV, SKC or NSC: every element
// switched off, or only the weather on with a typed intensity, which writes
// no weather. Such a group is no forecast: a BECMG or TEMPO group
// (TREND and TAF) states at least one element that changes, an FM group of
// the TAF the whole weather from its time on.
bool StatesNoElement(const ChangeGroup& group);

// The two-line notice that refuses such a group, named by its opening
// groups as the `report` ("TREND", "TAF") writes them ("Группа BECMG FM1200
// в TREND не содержит ни одного элемента прогноза."), and what to switch on.
QString NoElementNotice(const ChangeGroup& group, const QString& report);

}  // namespace prenta
