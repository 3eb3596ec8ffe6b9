#pragma once
// What the wind and cloud-base meter windows share: the three meter choices
// of a dialog ("Все отключены", "Основной", "Резервный" with the meter's
// type), the caption of a service window's side without a meter, and the
// journal lines of servicing.
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace ostrel {

// Slot 1 (main) or 2 (reserve).
constexpr bool IsMeterSlot(int slot) { return slot == 1 || slot == 2; }

// The caption of a service window's frame that has no meter.
inline constexpr char16_t kNoMeterFrameCaption[] = u"Измеритель ОТСУТСТВУЕТ";

// "Основной" (slot 1) or "Резервный", followed by " (" & `typeName` & ")"
// when the slot has a usable meter (a type name).
QString SlotCaption(int slot, const QString& typeName);

// The choices of a meter dialog, index the slot (0 all off).
struct MeterChoices {
  std::array<QString, 3> Caption;
  std::array<bool, 3> Enabled{true, true, true};
  int16_t Ticked = 0;  // -1: none (the slot in use has no usable meter)
};
// The choices for the meters whose type names are `typeNames` (slot 1, 2;
// empty: no usable meter, which keeps its plain caption, disabled and
// unticked) with `inUse` ticked.
MeterChoices MeterChoicesFor(const std::array<QString, 2>& typeNames, int16_t inUse);

// The state line of a dialog's meter in use: "Измеритель исправен" in green
// (palette 2) when it answers, "Измеритель неисправен" in red (palette 4).
struct MeterStateLine {
  QString Text;
  QColor Fore;
};
MeterStateLine MeterStateLineFor(bool answering);

// "Измеритель " & name & " на сервисном обслуживании".
QString ServiceStartJournal(const QString& meterName);
// "Сервисное обслуживание измерителя " & name & " закончено " (with its
// trailing blank).
QString ServiceEndJournal(const QString& name);

}  // namespace ostrel
