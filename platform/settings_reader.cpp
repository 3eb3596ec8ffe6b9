#include "platform/settings_reader.h"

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

}  // namespace

std::optional<SettingValue> ReadSettingValue(const Profile& profile, const SettingEntry& e) {
  SettingValue v;
  if (IsIntegerKind(e.kind)) {
    const int read = profile.GetInt(e.section, e.key, e.profileDefault);
    if (e.profileDefault == -1 && read == -1) return std::nullopt;
    if (e.kind == SettingKind::Integer &&
        (read < std::numeric_limits<int16_t>::min() || read > std::numeric_limits<int16_t>::max())) {
      return std::nullopt;
    }
    v.integer = e.kind == SettingKind::Flag ? (read != 0 ? 1 : 0) : read;
    v.number = v.integer;
    v.text = QString::number(read);
    return v;
  }
  v.text = profile.GetString(e.section, e.key);
  if (v.text.isEmpty()) return std::nullopt;
  switch (e.kind) {
    case SettingKind::Number:
      v.number = Val(v.text);
      v.integer = CLng(v.number);
      break;
    case SettingKind::Hex:
      v.number = Val(QStringLiteral("&H") + v.text);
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
  return v;
}

SettingsEnd ReadSettings(const Profile& profile, std::span<const SettingEntry> table, const SettingsNoticeSink& show) {
  for (const SettingEntry& e : table) {
    if (e.when && !e.when()) continue;
    e.target.ApplyPreset();

    Outcome outcome;
    if (e.key.isEmpty()) {
      if (e.apply) outcome = Respond(e.apply(SettingValue{}), show);
    } else if (std::optional<SettingValue> v = ReadSettingValue(profile, e); !v) {
      outcome = Fault(e, e.missing, SettingValue{}, show);
    } else if ((e.kind == SettingKind::Choice && !Choose(e, *v)) || !Accepted(e, *v) || !e.target.Store(*v)) {
      outcome = Fault(e, e.rejected, *v, show);
    } else if (e.apply) {
      outcome = Respond(e.apply(*v), show);
    }
    if (!outcome.goOn) return outcome.end;
  }
  return SettingsEnd::Completed;
}

}  // namespace zv
