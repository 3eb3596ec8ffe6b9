/*
 * Turns a METAR TREND into MET REPORT wording one blank-separated group at a time.
 * ConvertTrendToMetReport cuts out each group. ClassifyTrendGroup then picks its class from its
 * shape (four digits) or from the vocabulary's class for its first run of capitals. The class
 * chooses a group converter, which returns either the converted form or the group unchanged.
 * Converters report a faulty group through the one shared error string, so the message left is
 * that of the last faulty group. Positions gives the wind and cloud converters access by position
 * counted from 1, where every test past the end of a group is false.
 */
#include "common/trend_converter.h"

#include <cmath>

namespace zv {

namespace {

bool IsLatinCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A group read by positions counted from 1; a position beyond the end never
// matches.
class Positions {
 public:
  // Holds a reference, not a copy, so a Positions must not outlive the group string it reads.
  explicit Positions(const QString& group) : g_(group) {}
  // Out of range gives a null QChar, which no digit, letter or tested character equals, so each
  // test past the end fails.
  QChar At(qsizetype pos) const { return pos >= 1 && pos <= g_.size() ? g_.at(pos - 1) : QChar(); }
  bool Is(qsizetype pos, char16_t c) const { return At(pos) == QChar(c); }
  // An empty range (from after to) counts as all digits.
  bool Digits(qsizetype from, qsizetype to) const {
    for (qsizetype p = from; p <= to; ++p) {
      if (!IsDigit(At(p))) return false;
    }
    return true;
  }
  // Only tests that `text` starts at `from`; characters after it are not looked at.
  bool Text(qsizetype from, QStringView text) const {
    return from >= 1 && from - 1 + text.size() <= g_.size() && QStringView(g_).mid(from - 1, text.size()) == text;
  }
  // Characters from..to as typed.
  QString Typed(qsizetype from, qsizetype to) const { return g_.mid(from - 1, to - from + 1); }
  // Characters from..to read as a number (05 gives 5).
  QString Number(qsizetype from, qsizetype to) const {
    return QString::number(QStringView(g_).mid(from - 1, to - from + 1).toInt());
  }

 private:
  const QString& g_;
};

// The speed part of a wind group from position `at` (the first digit of the
// speed, after "P" when it is there): the speed, then the gust. Empty when a
// test fails.
bool WindSpeed(const Positions& g, qsizetype at, bool above, QString& out) {
  // The speed is exactly two digits, and the character after it must be a gust "G" or the closing
  // "MPS".
  if (!g.Digits(at, at + 1)) return false;
  const qsizetype next = at + 2;
  const bool gust = g.Is(next, u'G');
  if (!gust && !g.Text(next, u"MPS")) return false;
  // The speed loses its leading zeros: at 4 in "25010G15MPS" it reads "10", position 6 is "G", and
  // out gets "10MPS".
  out += (above ? QStringLiteral("ABV ") : QString()) + g.Number(at, at + 1) + QStringLiteral("MPS");
  if (!gust) return true;
  // A "P" right after the gust's "G" marks a gust above its digits: "GP49MPS" gives " MAX ABV 49".
  if (g.Is(next + 1, u'P')) {
    if (!g.Digits(next + 2, next + 3) || !g.Text(next + 4, u"MPS")) return false;
    out += QStringLiteral(" MAX ABV ") + g.Typed(next + 2, next + 3);
    return true;
  }
  if (!g.Digits(next + 1, next + 2) || !g.Text(next + 3, u"MPS")) return false;
  // The gust keeps its digits as typed: "G15MPS" gives " MAX 15", "G08MPS" gives " MAX 08".
  out += QStringLiteral(" MAX ") + g.Typed(next + 1, next + 2);
  return true;
}

// Each head ends with an opening quote, so the result reads head, group, closing quote.
QString Quoted(const QString& head, const QString& group) {
  return head + group + QStringLiteral("\"");
}

}  // namespace

QString TrimBlanks(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text.at(from) == u' ') ++from;
  while (to > from && text.at(to - 1) == u' ') --to;
  return text.mid(from, to - from);
}

// ---- Vocabulary ----

TrendVocabulary TrendVocabulary::Of(std::initializer_list<TrendTokenRecord> entries) {
  TrendVocabulary v;
  for (const TrendTokenRecord& e : entries) {
    const qsizetype n = e.zn.size();
    if (n >= 1 && n <= 6) v.ByLength.at(static_cast<size_t>(n - 1)).push_back(e);
  }
  return v;
}

int16_t TrendVocabulary::ClassOf(QStringView word) const {
  const qsizetype n = word.size();
  if (n < 1 || n > 6) return kTrendUnknownWord;
  int16_t found = kTrendUnknownWord;
  for (const TrendTokenRecord& e : ByLength.at(static_cast<size_t>(n - 1))) {
    if (word == e.zn) found = e.gr;
  }
  return found;
}

TrendVocabulary ObserverTrendVocabulary() {
  const auto c = [](int16_t gr, std::initializer_list<const char16_t*> words) {
    std::vector<TrendTokenRecord> out;
    for (const char16_t* w : words) out.push_back({QString::fromUtf16(w), gr});
    return out;
  };
  std::vector<std::vector<TrendTokenRecord>> classes{
      c(kTrendChange, {u"NOSIG", u"BECMG", u"TEMPO", u"CLIMB"}),
      c(kTrendPeriod, {u"FM", u"TL", u"AT"}),
      c(kTrendWind, {u"G", u"P", u"GP", u"MPS", u"VRB"}),
      c(kTrendWeather, {u"DZ",     u"RA",     u"SN",     u"SG",     u"PL",     u"DS",     u"SS",     u"FZDZ",
                        u"FZRA",   u"SHGR",   u"SHGS",   u"SHRA",   u"SHSN",   u"TSGR",   u"TSGS",   u"TSPL",
                        u"TSRA",   u"TSSN",   u"BLSN",   u"DZFG",   u"RASN",   u"SNRA",   u"FZRASN", u"SHRASN",
                        u"SHSNRA", u"TSRASN", u"TSRAGR", u"TSSNRA", u"TSRAGS", u"TSGSRA", u"SHRAGR", u"SHGRRA",
                        u"SHRAGS", u"SHGSRA"}),
      c(kTrendCloud, {u"VV", u"FEW", u"SCT", u"BKN", u"OVC", u"TCU", u"SKC", u"NSC"}),
      c(kTrendOtherWord,
        {u"T",    u"IC",   u"FG",   u"BR",   u"SA",   u"DU",   u"HZ",   u"FU",    u"VA",    u"SQ",    u"PO",
         u"FC",   u"TS",   u"CB",   u"FZ",   u"SH",   u"BL",   u"DR",   u"GR",    u"GS",    u"NC",    u"WS",
         u"MS",   u"PS",   u"AD",   u"IN",   u"KT",   u"FT",   u"NSW",  u"RMK",   u"RWY",   u"OBS",   u"FNA",
         u"SFC",  u"HVY",  u"MAX",  u"WKN",  u"TOX",  u"CNL",  u"MIN",  u"MOD",   u"OUT",   u"BCFG",  u"BLDU",
         u"BLSA", u"DRDU", u"DRSA", u"DRSN", u"FZFG", u"MIFG", u"PRFG", u"SHPL",  u"MBST",  u"FCST",  u"LOSS",
         u"GAIN", u"WIND", u"RIME", u"CHEM", u"WSPD", u"WRNG", u"APCH", u"CAVOK", u"VALID", u"INTSF"}),
  };
  TrendVocabulary v;
  for (const auto& words : classes) {
    // Every word listed has one to six letters, so the length index stays within ByLength without
    // the check that Of makes.
    for (const TrendTokenRecord& e : words) v.ByLength.at(static_cast<size_t>(e.zn.size() - 1)).push_back(e);
  }
  return v;
}

// ---- Messages ----

QString UnknownTrendGroupMessage(const QString& group) {
  // This message ends with a closing quote and a blank.
  return QStringLiteral("Неизвестная группа: \"") + group + QStringLiteral("\" ");
}
QString TrendPeriodMessage(const QString& group) {
  return Quoted(QStringLiteral("Ошибка в группе \"Период изменений\" -\""), group);
}
QString TrendWindMessage(const QString& group) {
  return Quoted(QStringLiteral("Ошибка в группе \"Ветер\" -\""), group);
}
QString TrendWeatherMessage(const QString& group) {
  return Quoted(QStringLiteral("Ошибка в группе \"Погода\" -\""), group);
}
QString TrendCloudMessage(const QString& group) {
  return Quoted(QStringLiteral("Ошибка в группе \"Облачность\" -\""), group);
}

// ---- Group converters ----

QString ConvertChangePeriod(const QString& group, QString& error) {
  // Only the prefix and a length of six are tested, as in "FM1030"; the four characters after the
  // prefix are not checked, and the group is copied as it came either way.
  const bool known = group.startsWith(u"FM") || group.startsWith(u"TL") || group.startsWith(u"AT");
  if (!known || group.size() != 6) error = TrendPeriodMessage(group);
  return group;
}

QString ConvertVisibility(const QString& group) {
  const int v = group.toInt();
  // Below 5000 the metres are kept as typed: "3000" gives "VIS 3000M". From 5000 up, "9999" gives
  // "VIS 10KM".
  if (v < 5000) return QStringLiteral("VIS ") + group + QStringLiteral("M");
  // Whole kilometres, halves up (5500 m gives 6KM).
  return QStringLiteral("VIS ") + QString::number(std::lround(v / 1000.0)) + QStringLiteral("KM");
}

QString ConvertWind(const QString& group, QString& error) {
  const Positions g(group);
  QString out;
  bool ok = true;
  // The direction is "VRB" or three digits. "VRB03MPS" gives "VRB3MPS", with no slash before the
  // speed, while "25010MPS" gives "250/10MPS".
  if (g.Text(1, u"VRB")) {
    out = QStringLiteral("VRB");
  } else if (g.Digits(1, 3)) {
    out = g.Typed(1, 3) + QStringLiteral("/");
  } else {
    ok = false;
  }
  // A "P" right after the direction marks a speed above its digits: "250P49MPS" gives "250/ABV
  // 49MPS".
  if (ok) ok = g.Is(4, u'P') ? WindSpeed(g, 5, true, out) : WindSpeed(g, 4, false, out);
  if (ok) return out;
  // On any failed test the partly built output is dropped and the group comes back as typed.
  error = TrendWindMessage(group);
  return group;
}

QString ConvertWeather(const QString& group, int16_t wordClass, QString& error) {
  const QChar sign = group.isEmpty() ? QChar() : group.at(0);
  const bool signed_ = sign == u'+' || sign == u'-';
  const QString body = signed_ ? group.mid(1) : group;
  // A sign is refused on a word of the other class ("-BR"), and every character after the sign
  // must be a Latin capital.
  bool ok = !(wordClass == kTrendOtherWord && signed_);
  for (const QChar c : body) ok = ok && IsLatinCapital(c);
  if (!ok) {
    error = TrendWeatherMessage(group);
    return group;
  }
  if (wordClass == kTrendOtherWord) return group;
  // "+TSRA" gives "HVY TSRA", "-SHRA" gives "FBL SHRA", and "RA" without a sign gives "MOD RA".
  if (sign == u'+') return QStringLiteral("HVY ") + body;
  if (sign == u'-') return QStringLiteral("FBL ") + body;
  return QStringLiteral("MOD ") + group;
}

QString ConvertClouds(const QString& group, QString& error) {
  if (group == u"NSC" || group == u"SKC") return group;
  const Positions g(group);
  if (group.startsWith(u"VV")) {
    if (group.size() == 5 && g.Digits(3, 5)) {
      // Each height step is 30 metres: "VV003" gives "OBSC VER VIS 90M", and "VV///" gives 0M.
      return QStringLiteral("OBSC VER VIS ") + QString::number(g.Typed(3, 5).toInt() * 30) + QStringLiteral("M");
    }
    if (group.size() == 5 && g.Text(3, u"///")) return QStringLiteral("OBSC VER VIS 0M");
  } else if (group.startsWith(u"FEW") || group.startsWith(u"SCT") || group.startsWith(u"BKN") ||
             group.startsWith(u"OVC")) {
    // Three height digits follow the amount, then nothing, "CB" or "TCU": "BKN010" gives "BKN
    // 300M", and "BKN010CB" gives "BKN CB 300M".
    if (g.Digits(4, 6)) {
      const QString amount = group.left(3);
      const QString height = QString::number(g.Typed(4, 6).toInt() * 30) + QStringLiteral("M");
      if (group.size() < 7) return amount + QStringLiteral(" ") + height;
      if (g.Text(7, u"CB")) return amount + QStringLiteral(" CB ") + height;
      if (g.Text(7, u"TCU")) return amount + QStringLiteral(" TCU ") + height;
    }
  }
  // Any other shape, a lone cloud word such as "TCU" included, gets the cloud message.
  error = TrendCloudMessage(group);
  return group;
}

// ---- The converter ----

int16_t TrendConverter::ClassifyTrendGroup(QStringView group) const {
  bool allDigits = true;
  for (const QChar c : group) allDigits = allDigits && IsDigit(c);
  // An empty group is all digits by this test, so it comes out unknown, as does any digits-only
  // group that is not four long.
  if (allDigits) return group.size() == 4 ? kTrendVisibility : kTrendUnknownWord;
  // The word: the first run of Latin capital letters.
  qsizetype from = 0;
  while (from < group.size() && !IsLatinCapital(group.at(from))) ++from;
  qsizetype to = from;
  while (to < group.size() && IsLatinCapital(group.at(to))) ++to;
  return vocabulary_.ClassOf(group.mid(from, to - from));
}

TrendConversion TrendConverter::ConvertTrendToMetReport(const QString& trend) const {
  TrendConversion out;
  // The blank added at the end closes the last group too, so the loop finds every group by the
  // blank that follows it.
  const QString work = trend.toUpper() + QStringLiteral(" ");
  // Only an empty TREND matches here; a TREND made only of blanks goes on and gives empty groups.
  if (work == u" ") return out;
  QString result = QStringLiteral("TREND ");
  // "CLD " is written once for the whole TREND, before its first cloud group only, even when a
  // later change group has clouds of its own.
  bool cloudPrefixPending = true;
  qsizetype at = 0;
  for (qsizetype blank = work.indexOf(u' ', at); blank >= 0; blank = work.indexOf(u' ', at)) {
    const QString group = work.mid(at, blank - at);
    at = blank + 1;
    const int16_t wordClass = ClassifyTrendGroup(group);
    switch (wordClass) {
      case kTrendChange:
        result += group;
        break;
      case kTrendPeriod:
        // out.Error is overwritten by each faulty group, so only the last message survives.
        result += ConvertChangePeriod(group, out.Error);
        break;
      case kTrendWind:
        result += ConvertWind(group, out.Error);
        break;
      case kTrendVisibility:
        result += ConvertVisibility(group);
        break;
      case kTrendWeather:
      case kTrendOtherWord:
        result += ConvertWeather(group, wordClass, out.Error);
        break;
      case kTrendCloud:
        if (cloudPrefixPending) {
          result += QStringLiteral("CLD ");
          cloudPrefixPending = false;
        }
        result += ConvertClouds(group, out.Error);
        break;
      // This branch also takes any class value the switch does not name, which a vocabulary passed
      // to the constructor could hold.
      default:
        out.Error = UnknownTrendGroupMessage(group);
        result += group;
        break;
    }
    result += u' ';
  }
  // Cuts the blank left after the last group.
  out.Text = TrimBlanks(result);
  return out;
}

}  // namespace zv
