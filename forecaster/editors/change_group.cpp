/*
 * Reads a template's change-group block into a ChangeGroup, turns a refusal into its notice text,
 * and writes an accepted group in coded form. ReadChangeGroup checks each switched-on element in
 * turn and stops at the first one typed incompletely, returning its TemplateNotice. Its result
 * feeds CodedGroups. OpeningGroups and StatesNoElement compare two CodedGroups outputs to find a
 * group that states no element, and NoElementNotice names such a group. Throughout, the prompt
 * character '_' marks a place the forecaster has not typed.
 */
#include "forecaster/editors/change_group.h"

#include "common/notice_text.h"
#include "common/trend_converter.h"

namespace prenta {

// indexOf finds the first occurrence of the marker, and mid takes up to four characters after it.
// leftJustified pads a short tail with '_', so a text ending in "FM12" gives "12__".
QString DigitsAfter(const QString& time, const QString& marker) {
  const qsizetype at = time.indexOf(marker);
  if (at < 0) return QStringLiteral("____");
  return time.mid(at + marker.size(), 4).leftJustified(4, u'_');
}

namespace {

// "____" means none of the four places was typed, and Complete means all were typed. A partly
// typed group is neither, and that state is the one the callers refuse.
bool Untouched(const QString& digits) { return digits == u"____"; }
bool Complete(const QString& digits) { return !digits.contains(u'_'); }
// Any prompt left in a field means at least one place is untyped, which refuses the element.
bool HoldsPrompt(const TemplateField& f) { return f.Text.contains(u'_'); }

// Empty text passes, so callers must check the length first.
bool IsDigits(const QString& text) {
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

// A layer from its amount list, height field and type list (the type left
// out at the list's blank entry).
CloudLayer LayerOf(const TemplateList& amount, const TemplateField& height, const TemplateList& type) {
  // Position 2 of the type list is its blank entry. The height and the type are trimmed; the
  // amount is taken as it stands.
  return {amount.Text, zv::TrimBlanks(height.Text), type.Position != 2,
          type.Position == 2 ? QString() : zv::TrimBlanks(type.Text)};
}

// The time group: its text, or the notice.
std::variant<QString, TemplateNotice> ReadTime(const TemplateBlock& b) {
  const QString t = b.MaskEdBox[0].Text;
  const QString at = DigitsAfter(t, QStringLiteral("AT"));
  // AT counts only with the indicator list at position 1 and some AT place typed. Otherwise any AT
  // digits are ignored and FM/TL decide.
  if (b.cbPoint.Position == 1 && !Untouched(at)) {
    if (!Complete(at)) return TemplateNotice::AtGroup;
    // Six characters: the marker and its four digits.
    return t.mid(t.indexOf(u"AT"), 6);
  }
  const QString fm = DigitsAfter(t, QStringLiteral("FM"));
  const QString tl = DigitsAfter(t, QStringLiteral("TL"));
  if (!Untouched(fm) && !Untouched(tl)) {
    if (!Complete(fm) || !Complete(tl)) return TemplateNotice::FmOrTl;
    // Thirteen characters from "FM" cover "FM1200 TL1400", the FM group, one separator and the TL
    // group.
    return t.mid(t.indexOf(u"FM"), 13);
  }
  // A time switched on with neither FM nor TL started is refused as a missing change group.
  if (Untouched(fm) && Untouched(tl)) return TemplateNotice::NoChangeGroup;
  if (!Untouched(fm)) {
    if (!Complete(fm)) return TemplateNotice::FmGroup;
    return t.mid(t.indexOf(u"FM"), 6);
  }
  if (!Complete(tl)) return TemplateNotice::TlGroup;
  return t.mid(t.indexOf(u"TL"), 6);
}

}  // namespace

// Each notice is three lines (fault, what to do, format), except NoChangeGroup, which has two.
QString TemplateNoticeText(TemplateNotice notice) {
  const QString numberFix = QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение.");
  const QString heightFix = QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое обозначение.");
  const QString heightFormat = QStringLiteral("(Формат ввода hhhh)");
  const auto lines = [](const QString& a, const QString& b, const QString& c) {
    return a + zv::LineBreak + b + zv::LineBreak + c;
  };
  switch (notice) {
    case TemplateNotice::AtGroup:
      // "АТ" in Cyrillic letters.
      return lines(QStringLiteral("Неправильно сформирована  группа АТ."), numberFix,
                   QStringLiteral("(Формат ввода АТ0000)"));
    case TemplateNotice::FmOrTl:
      return lines(QStringLiteral("Неправильно сформирована  группа FM или TL."), numberFix,
                   QStringLiteral("(Формат ввода FM0000 TL0000)"));
    case TemplateNotice::NoChangeGroup:
      return QStringLiteral("Не сформирована  группа изменения.") + zv::LineBreak +
             QStringLiteral("Введите пожалуйста необходимые числовые значения.");
    case TemplateNotice::FmGroup:
      return lines(QStringLiteral("Неправильно сформирована  группа FM."), numberFix,
                   QStringLiteral("(Формат ввода FM0000)"));
    case TemplateNotice::TlGroup:
      return lines(QStringLiteral("Неправильно сформирована  группа TL."), numberFix,
                   QStringLiteral("(Формат ввода TL0000)"));
    case TemplateNotice::WindDirection:
      return lines(QStringLiteral("Неправильно сформирован раздел группы ветра DDD(направление)."), numberFix,
                   QStringLiteral("(Формат ввода 000)"));
    case TemplateNotice::WindSpeed:
      return lines(QStringLiteral("Неправильно сформирован раздел группы ветра FF(скорость)."), numberFix,
                   QStringLiteral("(Формат ввода 00)"));
    case TemplateNotice::Gust:
      return lines(QStringLiteral("Неправильно сформирован раздел группы ветра FmFm(макс.скорость)."), numberFix,
                   QStringLiteral("(Формат ввода 00)"));
    case TemplateNotice::Visibility:
      return lines(QStringLiteral("Неправильно сформирована  группа видимости."), numberFix,
                   QStringLiteral("(Формат ввода 0000 или CAVOK)"));
    case TemplateNotice::Weather:
      return lines(QStringLiteral("Неправильно сформирована  группа явлений."),
                   QStringLiteral("Исправьте, пожалуйста вводимое Вами символьное обозначение."),
                   QStringLiteral("(Формат ввода WW или WWWW)"));
    case TemplateNotice::CloudHeight:
      return lines(QStringLiteral("Неправильно сформирована группа высоты облаков."), heightFix, heightFormat);
    case TemplateNotice::SecondLayer:
      return lines(QStringLiteral("Неправильно сформирована группа высоты облаков 2-ой слой ."), heightFix,
                   heightFormat);
    case TemplateNotice::ThirdLayer:
      return lines(QStringLiteral("Неправильно сформирована группа высоты облаков 3-слой."), heightFix, heightFormat);
    case TemplateNotice::VerticalVisibility:
      return lines(QStringLiteral("Неправильно сформирована группа высоты облаков 1-слой."), heightFix, heightFormat);
  }
  // Reached only for a value outside the enumerators; it yields empty text.
  return {};
}

std::variant<ChangeGroup, TemplateNotice> ReadChangeGroup(const TemplateBlock& b) {
  ChangeGroup g;
  g.Indicator = b.cbPoint.Text;
  // At position 0 (NOSIG) only the indicator is kept and nothing else is read or checked.
  if (b.cbPoint.Position == 0) {
    g.Nosig = true;
    return g;
  }
  if (b.Check1[0].IsOn()) {
    auto time = ReadTime(b);
    // The time's notice is returned unchanged, before any other element is checked.
    if (auto* notice = std::get_if<TemplateNotice>(&time)) return *notice;
    g.Time = std::get<QString>(time);
  }

  // The speed is read whatever its own tick; the gust by its tick alone.
  if (b.Check1[1].IsOn()) {
    g.Wind = true;
    // Direction is checked before speed, so the first faulty part is the one reported.
    if (HoldsPrompt(b.MaskEdBox[1])) return TemplateNotice::WindDirection;
    g.Direction = b.MaskEdBox[1].Text;
    if (HoldsPrompt(b.MaskEdBox[2])) return TemplateNotice::WindSpeed;
    g.Speed = b.MaskEdBox[2].Text;
    g.SpeedAbove = b.Check2[1].Ticked;
    // The gust tick is read through Ticked, not IsOn, unlike the element ticks.
    if (b.Check1[3].Ticked) {
      if (HoldsPrompt(b.MaskEdBox[3])) return TemplateNotice::Gust;
      g.Gust = b.MaskEdBox[3].Text;
      g.GustAbove = b.Check2[2].Ticked;
    }
  }

  if (b.Check1[4].IsOn()) {
    g.Visibility = true;
    const QString v = b.MaskEdBox[4].Text;
    const QString trimmed = zv::TrimBlanks(v);
    // A trimmed length of five is taken as CAVOK. The comparison uses the untrimmed text,
    // case-insensitively, so only exactly "CAVOK" in any case passes.
    if (trimmed.size() == 5) {
      if (v.toUpper() != u"CAVOK") return TemplateNotice::Visibility;
      g.Cavok = true;
      // Returning here leaves weather and clouds unread, which is why CodedGroups stops at CAVOK.
      return g;
    }
    // The first four untyped-or-typed characters must all be digits. Vis then keeps the first four
    // of the trimmed text.
    if (v.size() < 4 || !IsDigits(v.left(4))) return TemplateNotice::Visibility;
    g.Vis = trimmed.left(4);
  }

  if (b.Check1[5].IsOn()) {
    g.Weather = true;
    g.Intensity = b.cbIntensiv.Text;
    g.WeatherText = b.MaskEdBox[5].Text;
    // Empty weather is allowed only with the NSW intensity, which needs no phenomenon.
    if (zv::TrimBlanks(g.WeatherText).isEmpty() && g.Intensity != u"NSW") return TemplateNotice::Weather;
  }

  if (!b.Check1[6].IsOn()) return g;
  const TemplateField& first = b.MaskEdBox[6];
  // The second and third layers are each read on their own tick.
  if (IsCloudAmount(b.cbLay1.Position)) {
    g.CloudKind = ChangeGroup::Clouds::Layers;
    if (HoldsPrompt(first)) return TemplateNotice::CloudHeight;
    g.Layers.push_back(LayerOf(b.cbLay1, first, b.cbCB1));
    if (b.Check1[7].IsOn()) {
      if (HoldsPrompt(b.MaskEdBox[7])) return TemplateNotice::SecondLayer;
      g.Layers.push_back(LayerOf(b.cbLay2, b.MaskEdBox[7], b.cbCB2));
    }
    if (b.Check1[8].IsOn()) {
      if (HoldsPrompt(b.MaskEdBox[8])) return TemplateNotice::ThirdLayer;
      g.Layers.push_back(LayerOf(b.cbLay3, b.MaskEdBox[8], b.cbCB3));
    }
  } else if (b.cbLay1.Position == 5) {
    g.CloudKind = ChangeGroup::Clouds::VerticalVisibility;
    if (HoldsPrompt(first)) return TemplateNotice::VerticalVisibility;
    g.CloudWord = zv::TrimBlanks(first.Text);
  } else {
    // Any other first-layer entry is written as its text, such as SKC or NSC.
    g.CloudKind = ChangeGroup::Clouds::Word;
    g.CloudWord = b.cbLay1.Text;
  }
  return g;
}

QString CloudHeightCode(const QString& metres) {
  const int h = metres.toInt();
  // "0300" gives 300 < 3000, so 300 / 30 = 10, written "010". "3500" gives 3500 / 300 = 11, times
  // 10 is 110. Division truncates, so "0100" gives "003", and non-numeric text reads as 0, giving
  // "000".
  const int code = h < 3000 ? h / 30 : h / 300 * 10;
  return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

QStringList CodedGroups(const ChangeGroup& g) {
  QStringList groups{g.Indicator};
  if (g.Nosig) return groups;
  // Splitting on blanks makes "FM1200 TL1400" two groups.
  if (!g.Time.isEmpty()) groups << g.Time.split(u' ', Qt::SkipEmptyParts);
  if (g.Wind) {
    QString wind = g.Direction + (g.SpeedAbove ? QStringLiteral("P") : QString()) + g.Speed;
    // "P" marks an exceeded value and stands before the figures it qualifies, as in
    // "27015GP25MPS".
    if (!g.Gust.isEmpty()) wind += u'G' + (g.GustAbove ? QStringLiteral("P") : QString()) + g.Gust;
    groups << wind + QStringLiteral("MPS");
  }
  if (g.Cavok) return groups << QStringLiteral("CAVOK");
  if (g.Visibility) groups << g.Vis;
  if (g.Weather) {
    const QString w = zv::TrimBlanks(g.WeatherText);
    const QString& i = g.Intensity;
    if (i == u"NSW") {
      groups << QStringLiteral("NSW");
    } else if (i == u"FBL") {
      groups << u'-' + w;
    } else if (i == u"HVY") {
      groups << u'+' + w;
    } else if (i == u"MOD" || i == u"     ") {
      groups << w;
    }
  }
  switch (g.CloudKind) {
    case ChangeGroup::Clouds::Off:
      break;
    case ChangeGroup::Clouds::Layers:
      for (const CloudLayer& l : g.Layers) groups << l.Amount + CloudHeightCode(l.Height) + l.Type;
      break;
    case ChangeGroup::Clouds::VerticalVisibility:
      groups << QStringLiteral("VV") + CloudHeightCode(g.CloudWord);
      break;
    case ChangeGroup::Clouds::Word:
      groups << g.CloudWord;
      break;
  }
  // A group holds no blank: the places a field left untyped, or blanks in a
  // list's typed text, go; an empty group goes with them.
  for (QString& group : groups) group.remove(u' ');
  // A group that was only blanks is now empty and is dropped, so the group count reflects only
  // real elements.
  groups.removeAll(QString());
  return groups;
}

QStringList OpeningGroups(const ChangeGroup& g) {
  // Only the NOSIG flag, the indicator and the time are copied, so CodedGroups writes just the
  // opening groups.
  ChangeGroup opening;
  opening.Nosig = g.Nosig;
  opening.Indicator = g.Indicator;
  opening.Time = g.Time;
  return CodedGroups(opening);
}

bool StatesNoElement(const ChangeGroup& g) {
  // Equal counts mean nothing was written after the opening groups. This holds because CodedGroups
  // has already dropped empty groups.
  return !g.Nosig && CodedGroups(g).size() == OpeningGroups(g).size();
}

QString NoElementNotice(const ChangeGroup& g, const QString& report) {
  // A blank typed indicator without a time leaves nothing to name the group
  // by: it is then the change group.
  const QString named = OpeningGroups(g).join(u' ');
  // The name is empty when the indicator is all blanks and there is no time.
  return QStringLiteral("Группа ") + (named.isEmpty() ? QStringLiteral("изменения") : named) + QStringLiteral(" в ") +
         report + QStringLiteral(" не содержит ни одного элемента прогноза.") + zv::LineBreak +
         QStringLiteral("Включите пожалуйста ветер, видимость, явления или облачность и введите их значения.");
}

}  // namespace prenta
