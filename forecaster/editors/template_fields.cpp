/*
 * Computes which fields, lists and tick boxes of the change-group block are switched on after each
 * handler, and how a mask's display is built. PlacesOf parses a mask into typed and fixed places,
 * and every text helper works place by place from it. So a field's Text is expected to hold one
 * character per place. The handlers share the block's On, Enabled and Ticked flags and rewrite
 * them in place. LoadTemplateBlock runs the list handlers in a fixed order and the change
 * indicator last, so its switch-off is the state a form starts with.
 */
#include "forecaster/editors/template_fields.h"

#include <vector>

namespace prenta {

namespace {

// One place of a mask's display: a place to type into, or a fixed character.
struct MaskPlace {
  bool Typed = false;
  QChar Character;  // the mask letter of a typed place, or the fixed character
};

// A backslash makes the next mask character fixed, and a trailing lone backslash stays a fixed
// backslash. Example: kBecmgTimeMask gives 20 places: "FM", four digits, a blank, "TL", four
// digits, a blank, a fixed "A" and "T", then four digits.
std::vector<MaskPlace> PlacesOf(const QString& mask) {
  std::vector<MaskPlace> places;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == u'\\' && i + 1 < mask.size()) {
      places.push_back({false, mask[++i]});
    } else if (c == u'#' || c == u'A' || c == u'?') {
      places.push_back({true, c});
    } else {
      places.push_back({false, c});
    }
  }
  return places;
}

void SwitchOn(TemplateField& f) { f.On = true; }
void SwitchOff(TemplateField& f) { f.On = false; }
void SwitchOn(TemplateList& l) { l.On = true; }
void SwitchOff(TemplateList& l) { l.On = false; }

TemplateList& LayerAmount(TemplateBlock& b, int j) { return j == 7 ? b.cbLay2 : b.cbLay3; }
TemplateList& LayerType(TemplateBlock& b, int j) { return j == 7 ? b.cbCB2 : b.cbCB3; }

void SwitchLayer(TemplateBlock& b, int j, bool on) {
  b.MaskEdBox[j].On = on;
  LayerAmount(b, j).On = on;
  LayerType(b, j).On = on;
}

// Layers 2 and 3 behind a first layer with a cloud amount: each tick box
// enabled, the layer on when ticked; a clear layer 2 ends the walk (false)
// before layer 3.
bool WalkLowerLayers(TemplateBlock& b) {
  for (int j = 7; j <= 8; ++j) {
    b.Check1[j].Enabled = true;
    const bool on = b.Check1[j].IsOn();
    SwitchLayer(b, j, on);
    if (!on && j == 7) return false;
  }
  return true;
}

bool IsCavok(const TemplateField& f) { return f.Text.toUpper() == u"CAVOK"; }
bool IsNsw(const TemplateList& l) { return l.Text == u"NSW"; }

}  // namespace

void TemplateList::Choose(int position) {
  Position = position;
  Text = position >= 0 && position < Items.size() ? Items[position] : QString();
}

void TemplateList::Type(const QString& text) {
  Text = text;
  Position = static_cast<int>(Items.indexOf(text));
}

QString UntouchedText(const QString& mask, QChar prompt) {
  QString text;
  for (const MaskPlace& p : PlacesOf(mask)) text += p.Typed ? prompt : p.Character;
  return text;
}

int MaskPositions(const QString& mask) { return static_cast<int>(PlacesOf(mask).size()); }

// Only the common leading places are compared, and a place keeps its typed character only when it
// is typed in both masks. Example: going from BECMG to TEMPO, the first 13 places match, so the FM
// and TL digits survive and the AT part is dropped. Going back, the AT digits come back as
// prompts.
QString RefitText(const QString& text, const QString& oldMask, const QString& newMask, QChar prompt) {
  const std::vector<MaskPlace> was = PlacesOf(oldMask);
  const std::vector<MaskPlace> now = PlacesOf(newMask);
  QString out = UntouchedText(newMask, prompt);
  // A text shorter than the masks keeps only the places it covers, and the rest stay prompts.
  for (size_t i = 0; i < now.size() && i < was.size() && static_cast<qsizetype>(i) < text.size(); ++i) {
    if (now[i].Typed && was[i].Typed) out[static_cast<qsizetype>(i)] = text[static_cast<qsizetype>(i)];
  }
  return out;
}

// Maps the template's letters to the Qt QLineEdit input-mask letters: "#" to "0", "A" to "n" and
// "?" to "a". Fixed characters that Qt would read as mask letters are escaped. The leading ">"
// forces capitals.
QString LineEditMask(const QString& mask, QChar prompt) {
  static const QString kMeta = QStringLiteral("AaNnXx90DdHhBb#><![]{};\\");
  QString out = QStringLiteral(">");
  for (const MaskPlace& p : PlacesOf(mask)) {
    if (p.Typed) {
      out += p.Character == u'#' ? u'0' : p.Character == u'A' ? u'n' : u'a';
    } else {
      if (kMeta.contains(p.Character)) out += u'\\';
      out += p.Character;
    }
  }
  return out + u';' + prompt;
}

QStringList CloudAmounts() {
  return {QStringLiteral("FEW"), QStringLiteral("SCT"), QStringLiteral("BKN"), QStringLiteral("OVC")};
}

QStringList FirstLayerAmounts() {
  return QStringList{QStringLiteral("SKC")} + CloudAmounts() + QStringList{QStringLiteral("VV"), QStringLiteral("NSC")};
}

// Positions in FirstLayerAmounts: 0 SKC, 1 to 4 FEW to OVC, 5 VV, 6 NSC. Position -1 is a typed
// text, which counts as an amount.
bool IsCloudAmount(int position) { return position == -1 || (position >= 1 && position <= 4); }

TemplateBlock DesignTemplateBlock() {
  TemplateBlock b;
  b.cbPoint.Items = {QStringLiteral("NOSIG"), QStringLiteral("BECMG"), QStringLiteral("TEMPO")};
  b.cbPoint.Choose(0);
  b.cbIntensiv.Items = {QStringLiteral("NSW"), QStringLiteral("FBL"), QStringLiteral("MOD"), QStringLiteral("HVY"),
                        QStringLiteral("     ")};
  b.cbLay1.Items = FirstLayerAmounts();
  b.cbLay2.Items = CloudAmounts();
  b.cbLay3.Items = CloudAmounts();
  b.cbCB1.Items = {QStringLiteral("CB"), QStringLiteral("TCU"), QStringLiteral("      ")};
  b.cbCB2.Items = {QStringLiteral("CB"), QStringLiteral("TCU"), QStringLiteral("       ")};
  b.cbCB3.Items = b.cbCB2.Items;
  // The prompts differ by field: visibility ("AAAA?", room for CAVOK) and weather take a blank,
  // and every other field takes "_". FieldKeyReleased relies on this when it looks for "_".
  const struct {
    const char16_t* mask;
    char16_t prompt;
  } fields[kTemplateElements] = {{kBecmgTimeMask, u'_'}, {u"###", u'_'},   {u"##", u'_'},
                                 {u"##", u'_'},          {u"AAAA?", u' '}, {u"????", u' '},
                                 {u"####", u'_'},        {u"####", u'_'},  {u"####", u'_'}};
  for (int k = 0; k < kTemplateElements; ++k) {
    TemplateField& f = b.MaskEdBox[k];
    f.Mask = QString::fromUtf16(fields[k].mask);
    f.Prompt = QChar(fields[k].prompt);
    f.Text = UntouchedText(f.Mask, f.Prompt);
  }
  b.Check1[2].Enabled = false;
  b.Check2[1].Ticked = false;
  b.Check2[2].Ticked = false;
  return b;
}

// Each Choose is followed by its rule, as a click would be. NOSIG comes last, so every field and
// list ends switched off whatever the earlier rules turned on.
void LoadTemplateBlock(TemplateBlock& b) {
  b.cbLay1.Choose(0);
  FirstLayerPicked(b);
  b.cbCB1.Choose(0);
  b.cbLay2.Choose(1);
  b.cbCB2.Choose(0);
  b.cbLay3.Choose(2);
  b.cbCB3.Choose(0);
  b.cbIntensiv.Choose(0);
  IntensityPicked(b);
  b.cbPoint.Choose(0);
  ChangeIndicatorPicked(b);
}

// NOSIG switches everything off and disables every Check1. Otherwise the time mask is refitted and
// each element is walked in order. Speed (2) has no step of its own, because case 1 switches it on
// with the direction.
void ChangeIndicatorPicked(TemplateBlock& b) {
  if (b.cbPoint.Position == 0) {
    for (int k = 0; k < kTemplateElements; ++k) {
      SwitchOff(b.MaskEdBox[k]);
      b.Check1[k].Enabled = false;
    }
    for (TemplateList* l : {&b.cbLay1, &b.cbLay2, &b.cbLay3, &b.cbCB1, &b.cbCB2, &b.cbCB3, &b.cbIntensiv}) SwitchOff(*l);
    return;
  }
  TemplateField& time = b.MaskEdBox[0];
  const QString mask = QString::fromUtf16(b.cbPoint.Position == 1 ? kBecmgTimeMask : kTempoTimeMask);
  if (mask != time.Mask) {
    time.Text = RefitText(time.Text, time.Mask, mask, time.Prompt);
    time.Mask = mask;
  }
  // An element whose tick is clear gets its tick box enabled, but its field is left as it was.
  for (const int k : {0, 1, 3, 4, 5, 6, 7, 8}) {
    bool gustDisabled = false;
    if (b.Check1[k].Ticked) {
      switch (k) {
        case 1:
          b.Check2[1].Enabled = true;
          b.Check1[1].Enabled = true;
          SwitchOn(b.MaskEdBox[1]);
          b.Check1[2].Enabled = true;
          SwitchOn(b.MaskEdBox[2]);
          break;
        case 3: {
          const bool wind = b.Check1[1].Ticked;
          b.Check1[3].Enabled = wind;
          b.MaskEdBox[3].On = wind;
          b.Check2[2].Enabled = wind;
          // Without a ticked wind direction, the gust tick box stays disabled, because the
          // enabling line after the switch is skipped.
          gustDisabled = !wind;
          break;
        }
        case 4:
          b.Check1[4].Enabled = true;
          SwitchOn(b.MaskEdBox[4]);
          // CAVOK: weather and clouds are not gone through.
          if (IsCavok(b.MaskEdBox[4])) return;
          break;
        case 5:
          SwitchOn(b.cbIntensiv);
          if (!IsNsw(b.cbIntensiv)) SwitchOn(b.MaskEdBox[5]);
          break;
        case 6:
          b.Check1[6].Enabled = true;
          SwitchOn(b.cbLay1);
          if (IsCloudAmount(b.cbLay1.Position)) {
            SwitchOn(b.cbCB1);
            SwitchOn(b.MaskEdBox[6]);
            // When layer 2 is clear, layers 7 and 8 were already handled by WalkLowerLayers, so
            // the loop ends here.
            if (!WalkLowerLayers(b)) return;
          } else {
            // Position 5 is VV: the height field takes the vertical visibility, and no CB or TCU
            // applies. SKC and NSC leave the height field as it was and end the walk.
            if (b.cbLay1.Position == 5) {
              SwitchOn(b.MaskEdBox[6]);
              SwitchOff(b.cbCB1);
            }
            return;
          }
          break;
        default:  // 0, 7, 8
          SwitchOn(b.MaskEdBox[k]);
          break;
      }
    }
    if (!gustDisabled) b.Check1[k].Enabled = true;
  }
}

void ElementTicked(TemplateBlock& b, int k) {
  if (k < 0 || k >= kTemplateElements) return;
  if (b.Check1[k].Ticked) {
    switch (k) {
      case 1:
        SwitchOn(b.MaskEdBox[1]);
        SwitchOn(b.MaskEdBox[2]);
        b.Check2[1].Enabled = true;
        b.Check2[2].Enabled = true;
        b.Check1[3].Enabled = true;
        // The gust field and its "[P]" mark follow the gust's own tick, which overrides the mark
        // enabled just above.
        b.MaskEdBox[3].On = b.Check1[3].Ticked;
        b.Check2[2].Enabled = b.Check1[3].Ticked;
        break;
      case 3:
        b.Check2[2].Enabled = true;
        break;
      case 5:
        SwitchOn(b.cbIntensiv);
        // NSW needs no weather code, so the field stays off and the common switch-on below is
        // skipped.
        if (IsNsw(b.cbIntensiv)) {
          SwitchOff(b.MaskEdBox[5]);
          return;
        }
        break;
      case 6:
        SwitchOn(b.cbLay1);
        // SKC, VV and NSC return before the final switch-on. Only VV turns the height field on;
        // SKC and NSC leave it as it was.
        if (!IsCloudAmount(b.cbLay1.Position)) {
          if (b.cbLay1.Position == 5) {
            SwitchOn(b.MaskEdBox[6]);
            SwitchOff(b.cbCB1);
          }
          return;
        }
        SwitchOn(b.cbCB1);
        WalkLowerLayers(b);
        break;
      case 7:
        SwitchOn(b.cbLay2);
        SwitchOn(b.cbCB2);
        b.Check1[8].Enabled = true;
        // The tick is read without its Enabled flag, so a layer 3 ticked earlier comes back with
        // layer 2.
        if (b.Check1[8].Ticked) SwitchLayer(b, 8, true);
        break;
      case 8:
        SwitchOn(b.cbLay3);
        SwitchOn(b.cbCB3);
        break;
      default:  // 0, 2, 4
        break;
    }
    SwitchOn(b.MaskEdBox[k]);
    return;
  }
  switch (k) {
    case 1:
      SwitchOff(b.MaskEdBox[1]);
      SwitchOff(b.MaskEdBox[2]);
      SwitchOff(b.MaskEdBox[3]);
      b.Check2[1].Enabled = false;
      b.Check2[2].Enabled = false;
      b.Check1[3].Enabled = false;
      break;
    case 3:
      b.Check2[2].Enabled = false;
      break;
    case 5:
      SwitchOff(b.cbIntensiv);
      break;
    case 6:
      // Clearing the clouds also takes down both lower layers and disables their tick boxes. The
      // first layer's field goes off in the common step below.
      for (TemplateList* l : {&b.cbLay1, &b.cbLay2, &b.cbLay3, &b.cbCB1, &b.cbCB2, &b.cbCB3}) SwitchOff(*l);
      SwitchOff(b.MaskEdBox[7]);
      SwitchOff(b.MaskEdBox[8]);
      b.Check1[7].Enabled = false;
      b.Check1[8].Enabled = false;
      break;
    case 7:
      SwitchLayer(b, 7, false);
      SwitchLayer(b, 8, false);
      b.Check1[8].Enabled = false;
      break;
    case 8:
      SwitchOff(b.cbLay3);
      SwitchOff(b.cbCB3);
      break;
    default:
      break;
  }
  SwitchOff(b.MaskEdBox[k]);
}

// Reads only the intensity, not the weather tick.
void IntensityPicked(TemplateBlock& b) { b.MaskEdBox[5].On = !IsNsw(b.cbIntensiv); }

void FirstLayerPicked(TemplateBlock& b) {
  if (IsCloudAmount(b.cbLay1.Position)) {
    SwitchOn(b.MaskEdBox[6]);
    SwitchOn(b.cbCB1);
    WalkLowerLayers(b);
    return;
  }
  SwitchOff(b.cbCB1);
  // A non-amount first layer leaves no lower layers: the height field stays on only for VV
  // (position 5).
  b.MaskEdBox[6].On = b.cbLay1.Position == 5;
  SwitchOff(b.cbCB2);
  SwitchOff(b.cbCB3);
  SwitchOff(b.MaskEdBox[7]);
  SwitchOff(b.MaskEdBox[8]);
  b.Check1[7].Enabled = false;
  b.Check1[8].Enabled = false;
  SwitchOff(b.cbLay2);
  SwitchOff(b.cbLay3);
}

bool FieldFocused(TemplateBlock& b, int k) {
  // The time group (k = 0) is never reset. A field the forecaster has already typed into is left
  // alone and returns false.
  if (!b.ResetOnFocus || k < 1 || k >= kTemplateElements) return false;
  TemplateField& f = b.MaskEdBox[k];
  const QString untouched = UntouchedText(f.Mask, f.Prompt);
  if (f.Text != untouched) return false;
  // The text already equals the untouched display. The true result tells the window to put the
  // caret at the start.
  f.Text = untouched;
  return true;
}

int FieldKeyReleased(TemplateBlock& b, int k, bool characterTyped) {
  if (k < 0 || k >= kTemplateElements) return kFocusStays;
  int focus = kFocusStays;
  // Visibility (4) and weather (5) have blank prompts, so they are never tested for being full. A
  // key released in field 4 therefore always leaves the focus where it is.
  if (characterTyped && k != 4 && k != 5 && !b.MaskEdBox[k].Text.contains(u'_')) {
    // A full last field (8) sends the focus to the compose button. A full field whose next field
    // is off keeps the focus.
    if (k + 1 < kTemplateElements) {
      if (b.MaskEdBox[k + 1].On) focus = k + 1;
    } else {
      focus = kFocusComposeButton;
    }
  }
  if (k != 4) return focus;
  // CAVOK stands for weather and clouds, so all of these are switched off and their tick boxes
  // disabled.
  if (IsCavok(b.MaskEdBox[4])) {
    for (TemplateList* l : {&b.cbLay1, &b.cbLay2, &b.cbLay3, &b.cbCB1, &b.cbCB2, &b.cbCB3, &b.cbIntensiv}) SwitchOff(*l);
    for (int m = 5; m < kTemplateElements; ++m) {
      SwitchOff(b.MaskEdBox[m]);
      b.Check1[m].Enabled = false;
    }
    return focus;
  }
  // No longer CAVOK: the weather and first-layer tick boxes are enabled again, and each element
  // comes back only if its tick is set.
  b.Check1[5].Enabled = true;
  if (b.Check1[5].Ticked) {
    SwitchOn(b.cbIntensiv);
    b.MaskEdBox[5].On = !IsNsw(b.cbIntensiv);
  }
  b.Check1[6].Enabled = true;
  if (b.Check1[6].Ticked) {
    SwitchOn(b.cbLay1);
    if (IsCloudAmount(b.cbLay1.Position)) {
      SwitchOn(b.cbCB1);
      SwitchOn(b.MaskEdBox[6]);
      WalkLowerLayers(b);
    } else {
      b.MaskEdBox[6].On = b.cbLay1.Position == 5;
    }
  }
  return focus;
}

}  // namespace prenta
