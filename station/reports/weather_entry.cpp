/*
 * Checks what the observer types on the weather keypad against a table of its 54 keys.
 * WeatherEntryModeOf picks the present or recent group from the dialog index, and
 * WeatherKeypadStartOf prepares the keypad's caption and starting text. On "Ввод явления",
 * AcceptWeatherEntry tidies the text, refuses it if it is longer than the field, then checks its
 * grammar with IsWeatherGroup. IsWeatherGroup splits the text into groups and has IsOneGroup look
 * up each two-letter code in the table by its kind. An accepted entry fills the code, the label
 * and the journal line; a refused one fills only the notice.
 */
#include "station/reports/weather_entry.h"

#include <QStringList>

#include <array>

#include "common/notice_text.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

using K = WeatherKey;

// Each entry's Index equals its position, so the span handed out is in index order. Validation
// only looks up Descriptor and Phenomenon entries, so a Combined key such as "TSRA" passes as the
// descriptor TS followed by the phenomenon RA.
constexpr std::array<WeatherKey, 54> kKeys{{
    {0, u"TS", u"Гроза", K::Descriptor},
    {1, u"SH", u"Ливень", K::Descriptor},
    {2, u"FZ", u"Замерзающие", K::Descriptor},
    {3, u"BL", u"Низовая(пыльная,песчаная или снежная метель)", K::Descriptor},
    {4, u"DR", u"Поземок", K::Descriptor},
    {5, u"+", u"", K::Intensity},
    {6, u"-", u"", K::Intensity},
    {7, u"DZ", u"Морось", K::Phenomenon},
    {8, u"RA", u"Дождь", K::Phenomenon},
    {9, u"SN", u"Снег", K::Phenomenon},
    {10, u"SG", u"Снежные зерна", K::Phenomenon},
    {11, u"PL", u"Ледяной дождь", K::Phenomenon},
    {12, u"IC", u"Ледяные иглы", K::Phenomenon},
    {13, u"GR", u"Град", K::Phenomenon},
    {14, u"PR", u"Частичный(охватывающий часть аэродрома)", K::Descriptor},
    {15, u"DS", u"Пыльная буря", K::Phenomenon},
    {16, u"BC", u"Обрывки, клочья", K::Descriptor},
    {17, u"SS", u"Песчаная буря", K::Phenomenon},
    {18, u"MI", u"Тонкий", K::Descriptor},
    {19, u"FG", u"Туман", K::Phenomenon},
    {20, u"PO", u"Пыльные/песчаные вихри (пыльные бури)", K::Phenomenon},
    {21, u"FC", u"Воронкообразное(ые) облако(а)", K::Phenomenon},
    {22, u"BR", u"Дымка", K::Phenomenon},
    {23, u"SA", u"Песок", K::Phenomenon},
    {24, u"DU", u"Пыль", K::Phenomenon},
    {25, u"HZ", u"Мгла", K::Phenomenon},
    {26, u"FU", u"Дым", K::Phenomenon},
    {27, u"VA", u"Вулканический пепел", K::Phenomenon},
    {28, u"SQ", u"Шквал", K::Phenomenon},
    {29, u"TSRA", u"С умеренным ливневым дождем", K::Combined},
    {30, u"TSSN", u"Гроза со снегом", K::Combined},
    {31, u"TSPL", u"Гроза, ледяной дождь", K::Combined},
    {32, u"TSGR", u"Гроза с градом", K::Combined},
    {33, u"TSGS", u"Гроза с небольшим градом и/или снежной крупой", K::Combined},
    {34, u"SHRA", u"Ливневый дождь", K::Combined},
    {35, u"SHSN", u"Ливневый снег", K::Combined},
    {36, u"SHPL", u"Ледяная крупа", K::Combined},
    {37, u"SHGR", u"Ливень с градом", K::Combined},
    {38, u"SHGS", u"Ливень с небольшим градом и/или снежной крупой", K::Combined},
    {39, u"FZRA", u"Замерзающий дождь", K::Combined},
    {40, u"FZDZ", u"Замерзающая морось", K::Combined},
    {41, u"BLSN", u"Снежная низовая метель", K::Combined},
    {42, u"BLSA", u"Песчаная низовая метель", K::Combined},
    {43, u"BLDU", u"Пыльная низовая метель", K::Combined},
    {44, u"FZFG", u"Замерзающий туман (гололед)", K::Combined},
    {45, u"DRSN", u"Снежный поземок", K::Combined},
    {46, u"DRSA", u"Песчаный поземок", K::Combined},
    {47, u"DRDU", u"Пыльный поземок", K::Combined},
    {48, u"MIFG", u"Тонкий поземный туман", K::Combined},
    {49, u"BCFG", u"клочья тумана", K::Combined},
    {50, u"PRFG", u"Частично покрывающий поземный туман", K::Combined},
    {51, u"VC", u"Вблизи", K::Proximity},
    {52, u"CAVOK", u"", K::Cavok},
    {53, u"GS", u"Небольшой град и/или снежная крупа", K::Phenomenon},
}};

// After tidying, a longer text is refused with kWeatherTooLong before its grammar is checked.
constexpr int kWeatherField = 18;
// Cyan background with black text on the present-weather label once an entry is accepted.
const QColor kWeatherBack(0, 255, 255);
const QColor kWeatherText(0, 0, 0);

// Scans all 54 keys with an exact, case-sensitive match, so callers pass upper-cased codes; "GS"
// is found as a Phenomenon even though it is the last entry.
bool IsCodeOf(QStringView code, WeatherKey::Kind kind) {
  for (const WeatherKey& k : kKeys) {
    if (k.Is == kind && code == QStringView(k.Caption)) return true;
  }
  return false;
}

// One group: an intensity or VC in front (where `prefixes`), at most one
// descriptor, then phenomena; at least one descriptor or phenomenon.
bool IsOneGroup(QStringView g, bool prefixes) {
  // At most one prefix is removed, so "+VCRA" leaves "VCRA", and VC is neither a descriptor nor a
  // phenomenon, so that group is refused.
  if (prefixes) {
    if (g.startsWith(u'+') || g.startsWith(u'-')) {
      g = g.mid(1);
    } else if (g.startsWith(u"VC")) {
      g = g.mid(2);
    }
  }
  // Every code is two letters, so an odd length, or nothing left after the prefix (as with "+"
  // alone), is refused.
  if (g.isEmpty() || g.size() % 2 != 0) return false;
  for (qsizetype at = 0; at < g.size(); at += 2) {
    const QStringView code = g.mid(at, 2);
    // A descriptor is accepted only in the first position: "SHRA" passes (SH, then RA), while
    // "RASH" fails because SH at position 2 is no phenomenon. "TS" alone passes with no phenomenon
    // after it.
    if (at == 0 && IsCodeOf(code, K::Descriptor)) continue;
    if (!IsCodeOf(code, K::Phenomenon)) return false;
  }
  return true;
}

}  // namespace

// The span views the static table, so it stays valid for the program's lifetime.
std::span<const WeatherKey> WeatherKeypadKeys() { return kKeys; }

// Any value other than 1, including 0 or a negative one, selects the recent weather.
WeatherEntryMode WeatherEntryModeOf(int16_t meterDialogIndex) {
  return meterDialogIndex == 1 ? WeatherEntryMode::Present : WeatherEntryMode::Recent;
}

namespace {

// Drops trailing blanks and NUL characters, so a padded field "RA\0\0" opens as "RA"; leading
// blanks stay.
QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar(u'\0'))) text.chop(1);
  return text;
}

}  // namespace

WeatherKeypadStart WeatherKeypadStartOf(WeatherEntryMode mode, const QString& weatherCode, const QString& recent) {
  WeatherKeypadStart s;
  if (mode == WeatherEntryMode::Present) {
    s.Caption = QStringLiteral("WW");
    s.Text = WithoutTrailingBlanks(weatherCode);
    s.Selected = true;
  } else {
    s.Caption = QStringLiteral("ReWW");
    s.IntensityKeys = false;
    s.Text = WithoutTrailingBlanks(recent);
  }
  return s;
}

QString TidyWeatherText(const QString& text) {
  // Splitting on single blanks while skipping empty parts removes outer and repeated blanks, so "
  // +ra  br " becomes "+RA BR". Only blanks are treated this way.
  return text.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' ')).toUpper();
}

bool IsWeatherGroup(const QString& tidy, WeatherEntryMode mode) {
  // An empty text is accepted in both modes and clears the group.
  if (tidy.isEmpty()) return true;
  const QStringList groups = tidy.split(QLatin1Char(' '));
  // "CAVOK" has five letters, so the even-length test in IsOneGroup refuses it as recent weather.
  if (mode == WeatherEntryMode::Recent) return groups.size() == 1 && IsOneGroup(groups[0], false);
  // CAVOK is accepted only as the whole text; in "CAVOK RA" it fails the group check because of
  // its odd length.
  if (tidy == u"CAVOK") return true;
  for (const QString& g : groups) {
    if (!IsOneGroup(g, true)) return false;
  }
  return true;
}

WeatherEntryAccept AcceptWeatherEntry(WeatherEntryMode mode, const QString& text, const LabelState& label) {
  WeatherEntryAccept out;
  out.Mode = mode;
  const QString tidy = TidyWeatherText(text);
  // The length is measured on the tidied text, and the notice quotes that tidied text.
  if (tidy.size() > kWeatherField) {
    out.Notice = QString::fromUtf16(kWeatherTooLong) + tidy;
    return out;
  }
  if (!IsWeatherGroup(tidy, mode)) {
    const bool present = mode == WeatherEntryMode::Present;
    // The notice is the refusal for the mode, the tidied text, a line break, then the forms
    // allowed in that mode.
    out.Notice = QString::fromUtf16(present ? kWeatherRefused : kRecentWeatherRefused) + tidy + zv::LineBreak +
                 QString::fromUtf16(present ? kWeatherForms : kRecentWeatherForms);
    return out;
  }
  out.Accepted = true;
  // The label is copied in so that only the fields set below change; recent weather changes only
  // the caption and keeps the colours, and writes no journal line.
  out.Label = label;
  if (mode == WeatherEntryMode::Recent) {
    out.RecentWeather = tidy;
    out.Label.Caption = tidy;
    return out;
  }
  // The same caption becomes the stored code, the label text and the end of the journal line.
  out.WeatherCode = PresentWeatherCaption(tidy);
  out.Label.Back = kWeatherBack;
  out.Label.Fore = kWeatherText;
  out.Label.Caption = out.WeatherCode;
  out.Messages.Journal(QString::fromUtf16(kWeatherJournal) + out.WeatherCode);
  return out;
}

}  // namespace ostrel
