/*
 * Implements the number and time texts by hand, independent of any locale. Val and ValHex scan the
 * text themselves, skipping blanks anywhere, and Val hands the accepted characters to
 * std::from_chars. Every writer first turns a value into a Decimal (significant digits and a power
 * of ten) via std::to_chars in scientific form. FormatDecimal rounds that Decimal with
 * RoundDecimal and lays it onto a Format pattern; GeneralText gives the %G-like form that Str and
 * CStr wrap. FormatTime walks its pattern, matching the longer tokens first.
 */
#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zv {

namespace {

bool IsSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Reads digits of `base` from text[i..] (skipping blanks) into a value of at
// most 32 bits. Returns the value; `i` ends after the last digit taken.
quint32 ReadRadix(QStringView text, qsizetype& i, int base) {
  // Accumulates in 64 bits so the 32-bit check sees the value before it would wrap: "1FFFFFFFF"
  // stops before its last F with 0x1FFFFFFF, and `i` is left on that F.
  quint64 v = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (IsSkipped(c)) continue;
    const int d = HexDigit(c);
    if (d < 0 || d >= base) break;
    const quint64 next = v * base + d;
    if (next > 0xFFFFFFFFull) break;
    v = next;
  }
  return static_cast<quint32>(v);
}

// The digits from text[i] on, after "&H" or "&O", typed as a literal is:
// Integer up to &HFFFF, else Long; a trailing "&" makes it a Long.
double ValRadix(QStringView text, qsizetype i, int base) {
  const quint32 v = ReadRadix(text, i, base);
  while (i < text.size() && IsSkipped(text[i].unicode())) ++i;
  const bool longSuffix = i < text.size() && text[i] == u'&';
  // &HFFFF: v 65535, no "&", so the Integer cast gives -1; &H10000 is 65536, a Long; &HFFFFFFFF
  // becomes the Long -1.
  if (!longSuffix && v <= 0xFFFF) return static_cast<int16_t>(static_cast<quint16>(v));
  return static_cast<int32_t>(v);
}

// Decimal digits, value = 0.d1d2... x 10^exp10, no trailing zeros; empty
// digits for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exp10 = 0;
};

// The value written with `sig` significant digits, the first step of every
// format: 15 for a Double, 7 for a Single.
Decimal ToDecimal(double x, int sig) {
  Decimal d;
  // Zero, negative or not, is never marked negative and keeps empty digits.
  d.negative = std::signbit(x) && x != 0;
  if (x == 0) return d;
  char buf[64];
  // Precision sig-1 after the point gives exactly `sig` digits: 12.5 with 15 is
  // "1.25000000000000e+01", stored as digits "125", exp10 2 after the zeros are stripped, that is
  // 0.125 x 10^2.
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, sig - 1);
  const std::string_view s(buf, r.ptr - buf);
  const auto e = s.find('e');
  for (char c : s.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  int exp = 0;
  // from_chars takes a leading "-" but not "+", so only "+" is stepped over: "e-05" parses "-05"
  // as -5.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
  d.exp10 = exp + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `decimals` digits after the point, halves away from zero.
void RoundDecimal(Decimal& d, int decimals) {
  // `keep` is how many digits stay: 0.125 (digits "125", exp10 0) with 2 decimals keeps 2, and the
  // dropped "5" rounds "12" up to "13".
  const int keep = d.exp10 + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // Fewer than no kept digits means the value is below a tenth of the last kept place, so it
  // rounds to zero (0.06 with no decimals); the sign stays, giving "-0".
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int k = keep - 1;
    while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
    if (k >= 0) {
      ++d.digits[k];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp10;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char DigitAt(const Decimal& d, int index) {
  // Places outside the kept digits read as "0", which gives the zeros of 1200 (digits "12", exp10
  // 4).
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

QString FormatDecimal(Decimal d, QStringView pattern) {
  const qsizetype point = pattern.indexOf(u'.');
  const QStringView intPart = point < 0 ? pattern : pattern.left(point);
  const QStringView fracPart = point < 0 ? QStringView() : pattern.mid(point + 1);

  int decimals = 0;
  int lastZero = 0;  // 1-based position of the last "0" after the point
  for (QChar c : fracPart) {
    if (!IsPlaceholder(c)) continue;
    ++decimals;
    // "#0.0#" gives decimals 2 and lastZero 1.
    if (c == u'0') lastZero = decimals;
  }
  RoundDecimal(d, decimals);

  // Integer digits without leading zeros; a zero integer part has none.
  std::string intDigits;
  for (int k = 0; k < d.exp10; ++k) intDigits.push_back(DigitAt(d, k));

  int places = 0;
  // From the first "0" on, every placeholder counts, "#" included: "#00" forces 2 digits, "0#" 2,
  // "000#" 4.
  int forced = 0;  // placeholders from the first "0" on
  for (QChar c : intPart) {
    if (!IsPlaceholder(c)) continue;
    ++places;
    if (c == u'0' && forced == 0) forced = 1;
    else if (forced > 0) ++forced;
  }
  if (static_cast<int>(intDigits.size()) < forced) {
    intDigits.insert(0, forced - intDigits.size(), '0');
  }

  QString out;
  out.reserve(pattern.size() + 24);
  if (d.negative) out += u'-';

  // Integer section: digits right-aligned on the placeholders; the first
  // placeholder takes any digits the pattern has no room for.
  const int n = static_cast<int>(intDigits.size());
  int place = 0;
  for (QChar c : intPart) {
    if (!IsPlaceholder(c)) {
      out += c;
      continue;
    }
    const int fromRight = places - place;  // 1 for the last placeholder
    // More digits than placeholders all go into the first one: 12345 under "#0" writes "1234"
    // there and "5" at the last; placeholders with no digit left write nothing, though literals
    // around them still show.
    if (place == 0 && n > places) {
      out += QLatin1StringView(intDigits.data(), n - places + 1);
    } else if (fromRight <= n) {
      out += QLatin1Char(intDigits[n - fromRight]);
    }
    ++place;
  }
  // A pattern without integer placeholders still writes the integer digits: 12.5 under ".00" is
  // "12.50".
  if (places == 0) out += QLatin1StringView(intDigits.data(), n);
  if (point < 0) return out;

  out += u'.';
  int shown = lastZero;
  // Finds the last trailing "#" whose digit is not zero; every decimal up to it shows. "#0.0#":
  // 1.25 shows 2 decimals, 1.5 shows only the "0" one.
  for (int k = decimals; k > shown; --k) {
    if (DigitAt(d, d.exp10 + k - 1) != '0') {
      shown = k;
      break;
    }
  }
  int pos = 0;
  for (QChar c : fracPart) {
    if (!IsPlaceholder(c)) {
      out += c;
      continue;
    }
    ++pos;
    if (pos <= shown) out += QLatin1Char(DigitAt(d, d.exp10 + pos - 1));
  }
  return out;
}

// printf "%.{sig}G" without locale: fixed form unless the exponent is below
// -4 or at least `sig`; no trailing zeros; negative zero is "0".
QString GeneralText(double x, int sig, bool leadingZero) {
  if (!std::isfinite(x)) return {};
  // Negative zero also compares equal and gives "0".
  if (x == 0) return QStringLiteral("0");
  const Decimal d = ToDecimal(x, sig);
  const int exp = d.exp10 - 1;
  QString out;
  if (d.negative) out += u'-';
  const int n = static_cast<int>(d.digits.size());
  // 1e15 with 15 digits has exp 15, so "1E+15"; 1e-5 has exp -5, so "1E-05".
  if (exp < -4 || exp >= sig) {
    out += QLatin1Char(d.digits[0]);
    if (n > 1) {
      out += u'.';
      out += QLatin1StringView(d.digits.data() + 1, n - 1);
    }
    out += exp < 0 ? QLatin1StringView("E-") : QLatin1StringView("E+");
    const int a = std::abs(exp);
    // The exponent always has at least two digits.
    if (a < 10) out += u'0';
    out += QString::number(a);
    return out;
  }
  // 0.05 is digits "5", exp10 -1: one zero after the point, ".05" or "0.05".
  if (d.exp10 <= 0) {
    if (leadingZero) out += u'0';
    out += u'.';
    out += QString(-d.exp10, u'0');
    out += QLatin1StringView(d.digits.data(), n);
    return out;
  }
  for (int k = 0; k < d.exp10; ++k) out += QLatin1Char(DigitAt(d, k));
  if (n > d.exp10) {
    out += u'.';
    out += QLatin1StringView(d.digits.data() + d.exp10, n - d.exp10);
  }
  return out;
}

QString WithSignBlank(QString text) {
  // A zero or positive value gets the blank: 0 is " 0".
  if (!text.startsWith(u'-')) text.prepend(u' ');
  return text;
}

}  // namespace

double Val(QStringView text) {
  qsizetype i = 0;
  const qsizetype size = text.size();
  auto skip = [&] {
    while (i < size && IsSkipped(text[i].unicode())) ++i;
  };
  skip();
  if (i < size && text[i] == u'&') {
    ++i;
    skip();
    if (i < size) {
      const char16_t p = text[i].unicode();
      if (p == u'H' || p == u'h') return ValRadix(text, i + 1, 16);
      if (p == u'O' || p == u'o') return ValRadix(text, i + 1, 8);
    }
    // "&" not followed by H or O, or alone, reads 0.
    return 0.0;
  }

  // The accepted characters, blanks dropped, in a buffer for from_chars.
  std::string buf;
  bool negative = false;
  if (i < size && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }
  int intDigits = 0;   // significant digits before the point
  int leadFrac = 0;    // zeros after the point before the first other digit
  bool nonZero = false;
  bool anyDigit = false;
  bool seenPoint = false;
  for (; i < size; ++i) {
    const char16_t c = text[i].unicode();
    if (IsSkipped(c)) continue;
    if (c >= u'0' && c <= u'9') {
      anyDigit = true;
      if (c != u'0') nonZero = true;
      // `intDigits` counts from the first non-zero digit ("0012.5" gives 2), `leadFrac` counts
      // zeros after the point before it ("0.0003" gives 3); both only size an out-of-range result.
      if (!seenPoint && nonZero) ++intDigits;
      if (seenPoint && !nonZero) ++leadFrac;
      buf.push_back(static_cast<char>(c));
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
      buf.push_back('.');
    } else {
      break;
    }
  }
  // A sign or point without digits reads 0.
  if (!anyDigit) return 0.0;

  // Exponent: taken only when digits follow the letter and its sign.
  long long exponent = 0;
  if (i < size) {
    const char16_t e = text[i].unicode();
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
      qsizetype j = i + 1;
      while (j < size && IsSkipped(text[j].unicode())) ++j;
      bool expNegative = false;
      if (j < size && (text[j] == u'-' || text[j] == u'+')) {
        expNegative = text[j] == u'-';
        ++j;
      }
      std::string expDigits;  // without leading zeros, enough to overflow
      for (; j < size; ++j) {
        const char16_t c = text[j].unicode();
        if (IsSkipped(c)) continue;
        if (c < u'0' || c > u'9') break;
        // Leading zeros are dropped and at most 12 digits kept: enough to push from_chars out of
        // range, too few to overflow long long.
        if ((c != u'0' || !expDigits.empty()) && expDigits.size() < 12) expDigits.push_back(static_cast<char>(c));
      }
      // With no exponent digits nothing is appended, so "1e" and "1e+x" parse as "1".
      if (!expDigits.empty()) {
        std::from_chars(expDigits.data(), expDigits.data() + expDigits.size(), exponent);
        if (expNegative) exponent = -exponent;
        buf.push_back('e');
        buf += std::to_string(exponent);
      }
    }
  }
  // All-zero digits return 0 before parsing, whatever the exponent ("0e99999"), and never as -0.
  if (!nonZero) return 0.0;

  double v = 0;
  const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Estimates the decimal magnitude: "123e400" has order 403 and saturates, "0.001e-400" has
    // order -402 and reads 0.
    const long long order = intDigits > 0 ? exponent + intDigits : exponent - leadFrac;
    v = order > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  if (v == 0) return 0.0;
  return negative ? -v : v;
}

quint32 ValHex(QStringView text) {
  qsizetype i = 0;
  // No "&H" prefix is read here; a leading "&" ends the field at once, giving 0.
  return ReadRadix(text, i, 16);
}

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  double r = std::floor(x);
  const double frac = x - r;
  // 8.5: floor 8 is even, stays 8; -2.5: floor -3 is odd, so -2.
  if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  // Turns -0 into 0, for example -0.4 gives 0.
  return r == 0 ? 0.0 : r;
}

double RoundHalfAway(double x) {
  const double r = std::round(x);
  // std::round halves away from zero; -0.3 rounds to -0, returned as 0.
  return r == 0 ? 0.0 : r;
}

int16_t CInt(double x) {
  // NaN is checked first because clamp passes NaN through and the cast to an integer is then
  // undefined.
  if (std::isnan(x)) return 0;
  return static_cast<int16_t>(std::clamp(RoundHalfEven(x), -32768.0, 32767.0));
}

int32_t CLng(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int32_t>(std::clamp(RoundHalfEven(x), -2147483648.0, 2147483647.0));
}

float CSng(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Infinities saturate as well; NaN passes both tests and stays NaN.
  if (x > kMax) return std::numeric_limits<float>::max();
  if (x < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(x);
}

QString FormatNumber(double value, QStringView pattern) {
  if (!std::isfinite(value)) return {};
  if (pattern.isEmpty()) return CStrNumber(value);
  return FormatDecimal(ToDecimal(value, 15), pattern);
}

QString FormatSingle(float value, QStringView pattern) {
  if (!std::isfinite(value)) return {};
  if (pattern.isEmpty()) return CStrSingle(value);
  // The float widens to double but is written with 7 digits, so 0.1f gives "0.1" rather than its
  // longer double digits.
  return FormatDecimal(ToDecimal(value, 7), pattern);
}

QString Str(double x) { return WithSignBlank(GeneralText(x, 15, false)); }
QString StrSingle(float x) { return WithSignBlank(GeneralText(x, 7, false)); }
QString CStrNumber(double x) { return GeneralText(x, 15, true); }
QString CStrSingle(float x) { return GeneralText(x, 7, true); }

QString FormatTime(const QDateTime& t, QStringView pattern) {
  if (!t.isValid()) return {};
  const QDate date = t.date();
  const QTime time = t.time();
  QString out;
  out.reserve(pattern.size() + 4);
  // Compares case-insensitively against a lowercase token; a token that would run past the
  // pattern's end does not match.
  auto at = [&](qsizetype i, const char* token) {
    for (qsizetype k = 0; token[k]; ++k) {
      if (i + k >= pattern.size() || pattern[i + k].toLower() != QLatin1Char(token[k])) return false;
    }
    return true;
  };
  auto two = [&out](int v) {
    // Writes the last two digits: two(year / 100) then two(year) gives 2026 as "20" and "26".
    out += QChar(u'0' + v / 10 % 10);
    out += QChar(u'0' + v % 10);
  };

  bool afterHour = false;
  for (qsizetype i = 0; i < pattern.size();) {
    // Tested before "yy" so four y's are not read as two two-digit years.
    if (at(i, "yyyy")) {
      two(date.year() / 100);
      two(date.year());
      i += 4;
      afterHour = false;
    } else if (at(i, "yy")) {
      two(date.year() % 100);
      i += 2;
      afterHour = false;
    } else if (at(i, "hh")) {
      two(time.hour());
      i += 2;
      afterHour = true;
    } else if (at(i, "nn") || (afterHour && at(i, "mm"))) {
      two(time.minute());
      i += 2;
      afterHour = false;
    } else if (at(i, "mm")) {
      two(date.month());
      i += 2;
    } else if (at(i, "ss")) {
      two(time.second());
      i += 2;
      afterHour = false;
    } else if (at(i, "dd")) {
      two(date.day());
      i += 2;
      afterHour = false;
    } else {
      // Anything that starts no token, a single letter included, is copied as it stands.
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

}  // namespace zv
