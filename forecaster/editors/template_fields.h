#pragma once
// The field block of the TREND and TAF templates as data: one change group
// of a forecast (change indicator, time group, wind, visibility, weather and
// three cloud layers), which fields and lists are switched on, which tick
// boxes are enabled, the fields' masks and texts, and the rules the block's
// handlers run (change indicator, element tick boxes, intensity, first-layer
// amount, a field taking the focus, a key released in a field). The windows
// copy what the forecaster typed and ticked in, run a rule, and show the
// block again; the compositions read the same data.
//
// A field's text is its whole display: the fixed letters, the typed
// characters and the prompt character in every place not typed ("___" for an
// untouched wind direction, five blanks for an untouched visibility).
#include <QString>
#include <QStringList>

#include <array>

namespace prenta {

inline constexpr int kTemplateElements = 9;
// Where the focus goes after a key: nowhere, a field by its index, or the
// form's composing button.
inline constexpr int kFocusStays = -1;
inline constexpr int kFocusComposeButton = kTemplateElements;

// A masked field. `Mask` is in the template's mask language: "#" a digit,
// "A" a letter or digit, "?" a letter, "\" makes the next character a fixed
// one; every other character is fixed.
struct TemplateField {
  QString Mask;
  QChar Prompt;
  QString Text;   // the whole display
  bool On = true; // enabled, light yellow
  bool operator==(const TemplateField&) const = default;
};

// A list that also takes typed text; `Position` is the entry the text is
// (-1 for a typed text no entry has).
struct TemplateList {
  QStringList Items;
  QString Text;
  int Position = -1;
  bool On = true;
  void Choose(int position);        // the forecaster picks an entry
  void Type(const QString& text);   // the forecaster types a text
  bool operator==(const TemplateList&) const = default;
};

struct TemplateTick {
  bool Ticked = true;
  bool Enabled = true;
  bool IsOn() const { return Ticked && Enabled; }
  bool operator==(const TemplateTick&) const = default;
};

// The block's controls by their names: MaskEdBox(k) and Check1(k) for the
// elements k = 0 (time group), 1 (wind direction), 2 (speed), 3 (gust),
// 4 (visibility), 5 (weather), 6 to 8 (cloud layers); Check2(1) and
// Check2(2) the "[P]" marks of speed and gust (index 0 unused).
struct TemplateBlock {
  TemplateList cbPoint;     // "NOSIG", "BECMG", "TEMPO"
  TemplateList cbIntensiv;  // "NSW", "FBL", "MOD", "HVY", five blanks
  TemplateList cbLay1, cbLay2, cbLay3;
  TemplateList cbCB1, cbCB2, cbCB3;
  std::array<TemplateField, kTemplateElements> MaskEdBox;
  std::array<TemplateTick, kTemplateElements> Check1;
  std::array<TemplateTick, 3> Check2;
  // Whether an untouched field is emptied when it takes the focus (the TREND
  // template does it, the TAF template does not).
  bool ResetOnFocus = true;
  bool operator==(const TemplateBlock&) const = default;
};

// The masks of the time group under "BECMG" and under "TEMPO".
inline constexpr char16_t kBecmgTimeMask[] = u"FM#### TL#### \\AT####";
inline constexpr char16_t kTempoTimeMask[] = u"FM#### TL####";

// The entries of the first layer's amount list (SKC, FEW ... OVC, VV, NSC)
// and of the lower layers' (FEW ... OVC).
QStringList FirstLayerAmounts();
QStringList CloudAmounts();

// What a masked field shows untouched: fixed characters, the prompt in every
// place.
QString UntouchedText(const QString& mask, QChar prompt);
// The number of places of a mask's display.
int MaskPositions(const QString& mask);
// A field's text carried over to a new mask: every place both masks have
// keeps its character, the fixed characters are the new mask's.
QString RefitText(const QString& text, const QString& oldMask, const QString& newMask, QChar prompt);
// The mask in the desktop's line-edit language (letters forced to capitals,
// the prompt after ";").
QString LineEditMask(const QString& mask, QChar prompt);

// The block as designed: every Check1 ticked, Check1(2) disabled, the Check2
// marks clear, every field and list switched on and untouched.
TemplateBlock DesignTemplateBlock();
// The presets of a template form's load (the lists by position, last the
// change indicator at "NOSIG"), with the rules they raise: every field and
// list switched off, every Check1 disabled.
void LoadTemplateBlock(TemplateBlock& block);

// The rules. Each takes the block as the forecaster left it (the pick or
// tick already in it) and switches fields, lists and tick boxes.
void ChangeIndicatorPicked(TemplateBlock& block);  // cbPoint.Click
void ElementTicked(TemplateBlock& block, int k);   // Check1.Click(k)
void IntensityPicked(TemplateBlock& block);        // cbIntensiv.Click
void FirstLayerPicked(TemplateBlock& block);       // cbLay1.Click
// MaskEdBox.GotFocus(k): true when the field was untouched and is emptied
// (its text set to the untouched display again, the caret to its start).
bool FieldFocused(TemplateBlock& block, int k);
// MaskEdBox.KeyUp(k): where the focus goes (kFocusStays, a field index or
// kFocusComposeButton); in the visibility field also CAVOK's rule. Only a
// key that typed a character (`characterTyped`) moves on from a full field:
// End, Home or an arrow released there leaves the focus where it is, so a
// BackSpace after it still edits this field.
int FieldKeyReleased(TemplateBlock& block, int k, bool characterTyped);

// Whether a first-layer list position is a cloud amount (FEW to OVC, or a
// typed text), not SKC, VV or NSC.
bool IsCloudAmount(int position);

}  // namespace prenta
