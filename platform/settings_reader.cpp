#include "platform/settings_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"

namespace zv {

namespace settings_detail {

namespace {

// A number rounded as a whole-number setting is taken (halves to even,
// CInt), when it lies in [lo, hi].
bool Rounded(const SettingValue& v, double lo, double hi, double& out) {
  if (!std::isfinite(v.number)) return false;
  out = RoundHalfEven(v.number);
  return out >= lo && out <= hi;
}

template <typename T>
bool StoreInteger(T& to, const SettingValue& v) {
  double x = 0;
  if (!Rounded(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), x)) return false;
  to = static_cast<T>(x);
  return true;
}

}  // namespace

bool StoreValue(QString& to, const SettingValue& v) {
  to = v.text;
  return true;
}
bool StoreValue(bool& to, const SettingValue& v) {
  to = v.number != 0;
  return true;
}
bool StoreValue(int16_t& to, const SettingValue& v) { return StoreInteger(to, v); }
bool StoreValue(int32_t& to, const SettingValue& v) { return StoreInteger(to, v); }
bool StoreValue(uint8_t& to, const SettingValue& v) { return StoreInteger(to, v); }
bool StoreValue(float& to, const SettingValue& v) {
  to = CSng(v.number);
  return true;
}
bool StoreValue(double& to, const SettingValue& v) {
  to = v.number;
  return true;
}

}  // namespace settings_detail

namespace {

bool IsIntegerKind(SettingKind kind) {
  return kind == SettingKind::Integer || kind == SettingKind::Long || kind == SettingKind::Flag;
}
bool IsNumericKind(SettingKind kind) {
  return IsIntegerKind(kind) || kind == SettingKind::Number || kind == SettingKind::Hex ||
         kind == SettingKind::Choice;
}

// A Choice value takes the code of its text; false when the text is none of
// the choices.
bool Choose(const SettingEntry& e, SettingValue& v) {
  for (const SettingChoice& c : e.choices) {
    if (QString::compare(v.text, c.text, Qt::CaseInsensitive) == 0) {
      v.integer = c.code;
      v.number = c.code;
      return true;
    }
  }
  return false;
}

bool Accepted(const SettingEntry& e, const SettingValue& v) {
  const SettingRule& r = e.accept;
  if (IsNumericKind(e.kind)) {
    if (r.min && !(v.number >= *r.min)) return false;
    if (r.max && !(v.number <= *r.max)) return false;
    if (!r.oneOf.isEmpty() && !r.oneOf.contains(v.integer)) return false;
  }
  if (r.notBlank && v.text.trimmed().isEmpty()) return false;
  if (r.test && !r.test(v)) return false;
  return true;
}

// Whether reading goes on after an entry, and how it ended when not.
struct Outcome {
  bool goOn = true;
  SettingsEnd end = SettingsEnd::Completed;
};

// Shows the response's notice and tells whether reading goes on.
Outcome Respond(const SettingResponse& r, const SettingsNoticeSink& show) {
  if (r.action != SettingAction::GoOn && !r.text.isEmpty() && show) show(r.box, r.text);
  switch (r.action) {
    case SettingAction::SkipRest:
      return {false, SettingsEnd::RestSkipped};
    case SettingAction::End:
      return {false, SettingsEnd::EndProgram};
    case SettingAction::GoOn:
    case SettingAction::Notice:
      break;
  }
  return {};
}

// A fault: its response's notice, then the entry's `otherwise` and its
// response; the first that stops the reading stops it.
Outcome Fault(const SettingEntry& e, const SettingResponse& r, const SettingValue& v, const SettingsNoticeSink& show) {
  if (r.action != SettingAction::GoOn && !r.text.isEmpty() && show) show(r.box, r.text);
  if (e.otherwise) {
    const Outcome own = Respond(e.otherwise(v), show);
    if (!own.goOn) return own;
  }
  return Respond(SettingResponse{.action = r.action}, show);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether a text (its blanks around already dropped by the profile) is a
// number of the kind as a whole: an optional sign and decimal digits for
// the integer kinds; a decimal number with "." and an optional exponent for
// a Number; hexadecimal digits, either case, for a Hex.
bool IsWholeNumber(SettingKind kind, QStringView t) {
  qsizetype i = 0;
  const auto digits = [&](bool hex) {
    const qsizetype from = i;
    while (i < t.size() && (hex ? HexDigit(t[i].unicode()) >= 0 : IsDigit(t[i]))) ++i;
    return i - from;
  };
  if (kind == SettingKind::Hex) return digits(true) > 0 && i == t.size();
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  if (kind != SettingKind::Number) return digits(false) > 0 && i == t.size();
  qsizetype mantissa = digits(false);
  if (i < t.size() && t[i] == u'.') {
    ++i;
    mantissa += digits(false);
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (digits(false) == 0) return false;
  }
  return i == t.size();
}

// The form a notice asks for, by kind.
QString KindWords(SettingKind kind) {
  switch (kind) {
    case SettingKind::Number:
      return QStringLiteral("числом");
    case SettingKind::Hex:
      return QStringLiteral("шестнадцатеричным числом");
    default:
      return QStringLiteral("целым числом");
  }
}

}  // namespace

SettingRead ReadSettingKey(const Profile& profile, const SettingEntry& e) {
  SettingRead r;
  r.written = profile.GetString(e.section, e.key);
  SettingValue& v = r.value;
  if (IsIntegerKind(e.kind)) {
    if (!r.written.isEmpty() && !IsWholeNumber(e.kind, r.written)) {
      r.state = SettingState::NotANumber;
      return r;
    }
    const int read = profile.GetInt(e.section, e.key, e.profileDefault);
    if (e.profileDefault == -1 && read == -1) return r;
    if (!r.written.isEmpty()) {
      // The profile's read saturates at the 32-bit range; the text says
      // whether the value lies beyond it.
      long long whole = 0;
      for (const QChar c : r.written) {
        if (IsDigit(c)) whole = std::min(whole * 10 + (c.unicode() - u'0'), 1LL << 40);
      }
      if (r.written.front() == u'-') whole = -whole;
      const bool integer = e.kind == SettingKind::Integer;
      const long long lo = integer ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min();
      const long long hi = integer ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
      if (whole < lo || whole > hi) {
        r.state = SettingState::OutOfRange;
        return r;
      }
    }
    v.integer = e.kind == SettingKind::Flag ? (read != 0 ? 1 : 0) : read;
    v.number = v.integer;
    v.text = QString::number(read);
    r.state = SettingState::Present;
    return r;
  }
  v.text = r.written;
  if (v.text.isEmpty()) return r;
  switch (e.kind) {
    case SettingKind::Number:
    case SettingKind::Hex:
      if (!IsWholeNumber(e.kind, v.text)) {
        r.state = SettingState::NotANumber;
        return r;
      }
      v.number = e.kind == SettingKind::Hex ? Val(QStringLiteral("&H") + v.text) : Val(v.text);
      v.integer = CLng(v.number);
      break;
    case SettingKind::Folder:
      if (e.trim) v.text = v.text.trimmed();
      if (!v.text.endsWith(QLatin1Char('\\'))) v.text += QLatin1Char('\\');
      break;
    case SettingKind::Text:
    case SettingKind::Choice:
      if (e.trim) v.text = v.text.trimmed();
      break;
    case SettingKind::Integer:
    case SettingKind::Long:
    case SettingKind::Flag:
      break;
  }
  r.state = SettingState::Present;
  return r;
}

std::optional<SettingValue> ReadSettingValue(const Profile& profile, const SettingEntry& e) {
  SettingRead r = ReadSettingKey(profile, e);
  if (r.state != SettingState::Present) return std::nullopt;
  return std::move(r.value);
}

namespace {

// A value notice: its first line, the key to set in which section and file,
// and that the program cannot work without it.
QString ValueNotice(const QString& fault, const QString& key, const QString& section, const QString& file) {
  const QChar lineBreak(u'\r');
  return fault + lineBreak + lineBreak + QStringLiteral("Укажите параметр ") + key +
         QStringLiteral("=число в секции ") + section + QStringLiteral(" в файле ") + file + lineBreak +
         QStringLiteral("Без этого работа системы НЕВОЗМОЖНА!");
}

}  // namespace

QString SettingRangeNotice(const QString& key, const QString& value, const QString& section, const QString& file,
                           qint64 lo, qint64 hi) {
  return ValueNotice(QStringLiteral(" Значение параметра ") + key + QLatin1Char('=') + value +
                         QStringLiteral(" вне пределов от ") + QString::number(lo) + QStringLiteral(" до ") +
                         QString::number(hi) + QStringLiteral(" !!!"),
                     key, section, file);
}

QString SettingFormNotice(const SettingEntry& e, const SettingRead& r, const QString& file) {
  if (r.state == SettingState::NotANumber) {
    return ValueNotice(QStringLiteral(" Значение параметра ") + e.key + QLatin1Char('=') + r.written +
                           QStringLiteral(" не является ") + KindWords(e.kind) + QStringLiteral(" !!!"),
                       e.key, e.section, file);
  }
  if (r.state == SettingState::OutOfRange) {
    const bool integer = e.kind == SettingKind::Integer;
    return SettingRangeNotice(e.key, r.written, e.section, file,
                              integer ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min(),
                              integer ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max());
  }
  return {};
}

SettingsEnd ReadSettings(const Profile& profile, std::span<const SettingEntry> table, const SettingsNoticeSink& show,
                         const QString& file) {
  for (const SettingEntry& e : table) {
    if (e.when && !e.when()) continue;
    e.target.ApplyPreset();

    Outcome outcome;
    if (e.key.isEmpty()) {
      if (e.apply) outcome = Respond(e.apply(SettingValue{}), show);
    } else if (SettingRead r = ReadSettingKey(profile, e);
               r.state == SettingState::NotANumber || r.state == SettingState::OutOfRange) {
      // A value that is no number of its kind: the program does not start on it.
      outcome = Respond(EndAfter(SettingFormNotice(e, r, file)), show);
    } else if (r.state == SettingState::Missing) {
      outcome = Fault(e, e.missing, SettingValue{}, show);
    } else if (SettingValue& v = r.value;
               (e.kind == SettingKind::Choice && !Choose(e, v)) || !Accepted(e, v) || !e.target.Store(v)) {
      outcome = Fault(e, e.rejected, v, show);
    } else if (e.apply) {
      outcome = Respond(e.apply(v), show);
    }
    if (!outcome.goOn) return outcome.end;
  }
  return SettingsEnd::Completed;
}

}  // namespace zv
