#pragma once
// Table-driven reading of settings files.
//
// A settings reader is a table of entries read in table order over a
// zv::Profile. Each entry names a key, how its value is read (the kind), where
// an accepted value goes (the target, with the preset it gets when the entry
// is reached), which values are accepted, and what happens when the key is
// missing or its value is not accepted: keep the preset silently, keep it
// after a notice, skip the rest of the table after a notice, or end the
// program after a notice. Notice texts stand in the table. Where a key needs
// logic of its own (a rule that depends on other keys, an effect beyond
// storing the value) the entry carries a small function; a step entry without
// a key runs such a function at its place in the order.
//
//   std::vector<zv::SettingEntry> table = {
//       {.section = "VELK_ALL", .key = "Kurs1", .kind = zv::SettingKind::Integer,
//        .target = zv::Into(s.RunwayCourse), .missing = zv::EndAfter(noCourse)},
//       {.section = "VELK_ALL", .key = "MaxValMDV", .kind = zv::SettingKind::Long,
//        .target = zv::Into(s.MaxMor).Preset(6000), .missing = zv::WithNotice(noMaxMor)},
//   };
//   if (zv::ReadSettings(profile, table, show) == zv::SettingsEnd::EndProgram) ...
//
// Tables are built by a function over the records they fill (targets are
// references), so a section or key name may be computed ("DATCHIK_MDV" +
// point) and the functions of an entry see what earlier entries stored.
//
// Reading rules (those of the private-profile calls, see profile.h):
// - Integer kinds read a decimal number with the default `profileDefault`,
//   normally -1: then -1 means missing, so a key written as -1 counts as
//   missing too. With another default a missing key simply reads as that
//   default.
// - A number setting (Integer, Long, Flag, Number, Hex) must be a number as a
//   whole, blanks around it aside: "1x9", "abc", "0,5" or "12 m" are no
//   numbers (the platform's readers would take their leading digits or 0,
//   and the wrong value would be used silently). Nor may an integer lie
//   beyond what its kind holds (16 bits for an Integer, 32 for a Long and a
//   Flag). Either fault gives a notice naming the file, the section, the key
//   and the value, and the reading ends: the program does not start on it.
// - Text kinds read at most 125 characters, blanks around the value dropped
//   by the profile; a key that yields no character is missing.
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/profile.h"

namespace zv {

enum class SettingKind {
  Integer,  // 16-bit integer
  Long,     // 32-bit integer
  Flag,     // an integer read as a flag: 0 stays 0, any other value gives 1
  Number,   // a decimal number ("." decimal point, optional exponent)
  Hex,      // a hexadecimal number, either case: Val("&H" + text)
  Text,     // the text as it arrives
  Folder,   // a folder text; "\" is appended when it does not end with one
  Choice,   // a text that must be one of `choices` (compared without regard to case)
};

// A value read. Integer kinds: `integer` and `number` hold the value (for a
// Flag 0 or 1) and `text` the number read in decimal. Number and Hex:
// `number`, `integer` rounded (halves to even, saturated). Text and Folder:
// `text`. Choice: `text` as read and the `code` of the choice in `integer`
// and `number`.
struct SettingValue {
  QString text{};
  double number = 0;
  int32_t integer = 0;
};

// One text accepted by a Choice entry and the code it stands for.
struct SettingChoice {
  QString text{};
  int32_t code = 0;
};

// How a notice reaches the operator: the program's notice box, or the
// platform's plain message box with one OK button.
enum class SettingBox { Notice, MessageBox };

enum class SettingAction {
  GoOn,      // nothing more: the target keeps its preset
  Notice,    // show the notice, then go on
  SkipRest,  // show the notice (when there is one); the rest of the table is not read
  End,       // show the notice (when there is one); reading ends and the program must end
};

// What happens on a fault, or after an entry's own function.
struct SettingResponse {
  SettingAction action = SettingAction::GoOn;
  QString text{};  // the notice; empty: none
  SettingBox box = SettingBox::Notice;
};

inline SettingResponse Silently() { return {}; }
inline SettingResponse WithNotice(QString text) { return {SettingAction::Notice, std::move(text)}; }
inline SettingResponse SkipRestAfter(QString text = {}) { return {SettingAction::SkipRest, std::move(text)}; }
inline SettingResponse EndAfter(QString text, SettingBox box = SettingBox::Notice) {
  return {SettingAction::End, std::move(text), box};
}

// Which values are accepted; every condition given must hold. A value that
// is not accepted is "rejected" and the entry's `rejected` response follows.
struct SettingRule {
  std::optional<double> min{};  // numeric kinds: lowest accepted value
  std::optional<double> max{};  // numeric kinds: highest accepted value
  QList<int32_t> oneOf{};     // numeric kinds and Choice: the accepted values (empty: any)
  bool notBlank = false;      // text kinds: a text of blanks is rejected
  std::function<bool(const SettingValue&)> test{};  // a rule of the table's own
};

inline SettingRule Range(double min, double max) { return {.min = min, .max = max}; }
inline SettingRule AtLeast(double min) { return {.min = min}; }
inline SettingRule AtMost(double max) { return {.max = max}; }
inline SettingRule OneOf(QList<int32_t> values) { return {.oneOf = std::move(values)}; }
inline SettingRule NotBlank() { return {.notBlank = true}; }
inline SettingRule Rule(std::function<bool(const SettingValue&)> test) { return {.test = std::move(test)}; }

// Where an accepted value goes, type-erased; made with Into.
class SettingTarget {
 public:
  SettingTarget() = default;
  SettingTarget(std::function<void()> preset, std::function<bool(const SettingValue&)> store)
      : preset_(std::move(preset)), store_(std::move(store)) {}

  bool IsSet() const { return bool(store_); }
  // Puts the preset in place (when there is one).
  void ApplyPreset() const {
    if (preset_) preset_();
  }
  // Stores the value; false when the variable cannot hold it (an integer
  // beyond its type's range): the value then counts as rejected.
  bool Store(const SettingValue& value) const { return store_ ? store_(value) : true; }

 private:
  std::function<void()> preset_;
  std::function<bool(const SettingValue&)> store_;
};

namespace settings_detail {
bool StoreValue(QString& to, const SettingValue& v);
bool StoreValue(bool& to, const SettingValue& v);
bool StoreValue(int16_t& to, const SettingValue& v);
bool StoreValue(int32_t& to, const SettingValue& v);
bool StoreValue(uint8_t& to, const SettingValue& v);
bool StoreValue(float& to, const SettingValue& v);
bool StoreValue(double& to, const SettingValue& v);
}  // namespace settings_detail

// The target variable of an entry:
//   zv::Into(s.MaxMor)                         the value, converted to the variable's type
//   zv::Into(s.MaxMor).Preset(6000)            and 6000 when the entry is reached
//   zv::Into(s.Synop).As([&](const SettingValue& v) { ... })  a value computed from the one read
// Conversions: a text goes to a QString; a number to an integer variable
// rounded (halves to even; beyond the type's range it is rejected), to a
// float as a Single (CSng), to a bool as "not 0".
template <typename T>
class Into {
  static_assert(std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_same_v<T, int16_t> ||
                    std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, float> ||
                    std::is_same_v<T, double>,
                "a setting goes into a QString, bool, int16_t, int32_t, uint8_t, float or double");

 public:
  explicit Into(T& variable) : variable_(&variable) {}

  Into Preset(T value) const {
    Into out = *this;
    out.preset_ = std::move(value);
    return out;
  }
  Into As(std::function<T(const SettingValue&)> compute) const {
    Into out = *this;
    out.compute_ = std::move(compute);
    return out;
  }

  operator SettingTarget() const {  // NOLINT: an entry's target is written as Into(...)
    T* v = variable_;
    std::function<void()> preset;
    if (preset_) preset = [v, p = *preset_] { *v = p; };
    if (compute_) {
      return SettingTarget(std::move(preset), [v, c = compute_](const SettingValue& value) {
        *v = c(value);
        return true;
      });
    }
    return SettingTarget(std::move(preset),
                         [v](const SettingValue& value) { return settings_detail::StoreValue(*v, value); });
  }

 private:
  T* variable_;
  std::optional<T> preset_;
  std::function<T(const SettingValue&)> compute_;
};

// An entry's own function: `apply` runs after an accepted value is stored
// (in a step entry, at its place), `otherwise` after a fault (with the value
// that was rejected, or an empty value for a missing key). Written as a
// callable taking the value or nothing and returning nothing or a
// SettingResponse, which then follows (its notice, skip the rest, end).
class SettingApply {
 public:
  SettingApply() = default;
  template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, SettingApply>)
  SettingApply(F f) : fn_(Wrap(std::move(f))) {}  // NOLINT: written as a lambda in the table

  explicit operator bool() const { return bool(fn_); }
  SettingResponse operator()(const SettingValue& value) const { return fn_(value); }

 private:
  template <typename F>
  static std::function<SettingResponse(const SettingValue&)> Wrap(F f) {
    if constexpr (std::is_invocable_v<F&, const SettingValue&>) {
      if constexpr (std::is_void_v<std::invoke_result_t<F&, const SettingValue&>>) {
        return [f = std::move(f)](const SettingValue& v) mutable {
          f(v);
          return SettingResponse{};
        };
      } else {
        return [f = std::move(f)](const SettingValue& v) mutable -> SettingResponse { return f(v); };
      }
    } else {
      static_assert(std::is_invocable_v<F&>, "an entry's function takes a SettingValue or nothing");
      if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
        return [f = std::move(f)](const SettingValue&) mutable {
          f();
          return SettingResponse{};
        };
      } else {
        return [f = std::move(f)](const SettingValue&) mutable -> SettingResponse { return f(); };
      }
    }
  }

  std::function<SettingResponse(const SettingValue&)> fn_;
};

// One entry of a settings table. What happens, in this order, when the
// reading reaches it:
// 1. `when` (if given) says false: the entry is passed over entirely.
// 2. The target's preset is put in place.
// 3. An entry without a key is a step: `apply` runs and its response follows.
// 4. The key is read by its kind. Missing: the `missing` response. Otherwise
//    the value must pass `accept` (and, for Choice, be one of `choices`) and
//    fit the target; if not, the `rejected` response. Either response shows
//    its notice, then `otherwise` runs and its own response follows; then
//    the fault response's action is taken.
// 5. An accepted value is stored into the target, then `apply` runs and its
//    response follows (notice, skip the rest, end).
// A response that skips the rest or ends stops the reading at once.
struct SettingEntry {
  QString section{};
  QString key{};  // empty: a step
  SettingKind kind = SettingKind::Text;
  int profileDefault = -1;        // integer kinds: the default of the profile read
  bool trim = false;              // text kinds: blanks around the text dropped after the missing test
  QList<SettingChoice> choices{}; // Choice: the accepted texts
  std::function<bool()> when{};   // read only when this says true
  SettingTarget target{};         // where an accepted value goes, with its preset
  SettingRule accept{};           // which values are accepted
  SettingResponse missing{};      // the key is missing (default: keep the preset silently)
  SettingResponse rejected{};     // the value is not accepted (default: keep the preset silently)
  SettingApply apply{};           // after an accepted value is stored; a step's function
  SettingApply otherwise{};       // after the notice of a missing or rejected value
};

// A step entry: `apply` runs at its place in the table (when `when` allows).
inline SettingEntry Step(SettingApply apply, std::function<bool()> when = {}) {
  SettingEntry e;
  e.when = std::move(when);
  e.apply = std::move(apply);
  return e;
}

// How the reading of a table ended.
enum class SettingsEnd {
  Completed,    // every entry was read
  RestSkipped,  // an entry skipped the rest of the table
  EndProgram,   // an entry ended the reading: the program must end
};

// Shows a notice of the reading and returns when the operator has taken it.
using SettingsNoticeSink = std::function<void(SettingBox, const QString&)>;

// Reads the entries in order; notices go to `show`. `file` is the settings
// file's name as the notices spell it ("velk2_n.INI"): the notice of a value
// that is no number names it.
SettingsEnd ReadSettings(const Profile& profile, std::span<const SettingEntry> table, const SettingsNoticeSink& show,
                         const QString& file);

// What a key holds, read by its entry's kind.
enum class SettingState {
  Present,     // a value (`value`)
  Missing,     // no value, or -1 with the default -1
  NotANumber,  // a number setting whose text is no number as a whole
  OutOfRange,  // an integer beyond what its kind holds
};
struct SettingRead {
  SettingState state = SettingState::Missing;
  SettingValue value{};
  QString written{};  // the text as the file holds it (blanks around dropped)
};

// One key by the entry's kind, section, key, default and trim, without
// rules, targets or notices. A Choice value is returned as read, with
// `integer` 0.
SettingRead ReadSettingKey(const Profile& profile, const SettingEntry& entry);
// The value of one key, as ReadSettingKey; nullopt when it holds none (a
// missing key, a text that is no number, an integer beyond its kind).
std::optional<SettingValue> ReadSettingValue(const Profile& profile, const SettingEntry& entry);

// The notice of a value that is no number (or an integer beyond its kind),
// three lines joined with the line break (character 13): the value, the key
// to set in which section and file, and that the program cannot work
// without it. Empty for a present or missing key.
QString SettingFormNotice(const SettingEntry& entry, const SettingRead& read, const QString& file);
// The same notice for a number outside `lo` .. `hi`: " Значение параметра
// KEY=VALUE вне пределов от LO до HI !!!", the key to set, and that the
// program cannot work without it.
QString SettingRangeNotice(const QString& key, const QString& value, const QString& section, const QString& file,
                           qint64 lo, qint64 hi);

}  // namespace zv
