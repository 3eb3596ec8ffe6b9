#pragma once
// The observer's present weather and recent weather groups: the keys of the
// weather keypad (frmatmj) as data, what the keypad starts from in each of
// its two modes, and what its "Ввод явления" takes and changes.
//
// Taken: groups the keys can make, letters in capitals: an intensity ("+",
// "-") or VC in front, at most one descriptor (TS, SH, FZ, BL, DR, PR, BC,
// MI), then phenomena of the keys (DZ, RA ... GS), at least one descriptor or
// phenomenon; present weather one or more such groups separated by blanks,
// or CAVOK alone, or nothing, within the 18 characters of its field; recent
// weather one group without intensity or VC, or nothing. Anything else gives
// a notice and the keypad keeps the text. Kept as the workstation has it:
// CAVOK entered as present weather turns the reports to CAVOK whatever else
// is measured; the recent weather is not journalled.
#include <QString>

#include <cstdint>
#include <span>

#include "station/model/freshness.h"
#include "station/model/main_window_labels.h"
#include "station/model/operator_messages.h"

namespace ostrel {

// One key of the keypad: its index in Button, caption (what it inserts),
// Russian tooltip (empty: none) and what its code is in a group.
struct WeatherKey {
  enum Kind { Intensity, Proximity, Descriptor, Phenomenon, Combined, Cavok };
  int Index;
  const char16_t* Caption;
  const char16_t* Tooltip;
  Kind Is;
};

// The 54 keys in index order.
std::span<const WeatherKey> WeatherKeypadKeys();

// Which group the keypad edits: MeterDialogIndex 1 the present weather, any
// other value the recent weather.
enum class WeatherEntryMode { Present, Recent };
WeatherEntryMode WeatherEntryModeOf(int16_t meterDialogIndex);

// What the keypad shows when it opens: its caption ("WW" or "ReWW"), whether
// the intensity keys "+" and "-" are offered, the text to edit (the group
// without its trailing blanks) and whether it is selected, so that the first
// key replaces it (present weather only).
struct WeatherKeypadStart {
  QString Caption;
  bool IntensityKeys = true;
  QString Text;
  bool Selected = false;
};
WeatherKeypadStart WeatherKeypadStartOf(WeatherEntryMode mode, const QString& weatherCode, const QString& recent);

// The weather group the keypad's text gives: blanks cut off at both ends and
// between groups collapsed to one, letters in capitals. Empty: nothing.
QString TidyWeatherText(const QString& text);
// The tidy text is a group (or groups) the keypad can make in `mode`.
bool IsWeatherGroup(const QString& tidy, WeatherEntryMode mode);

// "Ввод явления".
struct WeatherEntryAccept {
  bool Accepted = false;
  QString Notice;        // when refused: what the observer is told
  WeatherEntryMode Mode = WeatherEntryMode::Present;
  // Present weather: the code for CurrentValues.WeatherCode, the label
  // L_HNDL(3) with its new caption and look, the group marked fresh, the
  // journal line. Recent weather: the group (ReportState::RecentWeather)
  // and the caption of l_RE showing it.
  QString WeatherCode;
  QString RecentWeather;
  LabelState Label;
  OperatorMessages Messages;
};
// `label` is L_HNDL(3) in present weather mode, l_RE otherwise.
WeatherEntryAccept AcceptWeatherEntry(WeatherEntryMode mode, const QString& text, const LabelState& label);

// The notice texts.
inline constexpr char16_t kWeatherTooLong[] = u"Код явлений погоды длиннее 18 знаков: ";
inline constexpr char16_t kWeatherRefused[] = u"Код явлений погоды не принят: ";
inline constexpr char16_t kRecentWeatherRefused[] = u"Код прошедших явлений погоды не принят: ";
inline constexpr char16_t kWeatherForms[] =
    u"Допустимы группы из кнопок клавиатуры: +, - или VC, затем одна характеристика "
    u"(TS, SH, FZ, BL, DR, PR, BC, MI) и явления (DZ, RA, SN ...), через пробел; "
    u"CAVOK отдельно; пустой код.";
inline constexpr char16_t kRecentWeatherForms[] =
    u"Допустима одна группа из кнопок клавиатуры без +, - и VC: одна характеристика "
    u"(TS, SH, FZ, BL, DR, PR, BC, MI) и явления (DZ, RA, SN ...); пустой код.";
inline constexpr char16_t kWeatherJournal[] = u"Оператор вручную ввел код явлений погоды равным ";

}  // namespace ostrel
