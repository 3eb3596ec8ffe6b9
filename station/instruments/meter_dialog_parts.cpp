/*
 * Builds the shared texts of the meter dialogs: slot captions, which MeterChoicesFor reuses for
 * slots 1 and 2, the ticked choice, the state line's text and palette colour, and the servicing
 * journal lines.
 */
#include "station/instruments/meter_dialog_parts.h"

#include "platform/palette.h"

namespace ostrel {

QString SlotCaption(int slot, const QString& typeName) {
  // Any slot other than 1, not only 2, gets the reserve word.
  const QString word = slot == 1 ? QStringLiteral("Основной") : QStringLiteral("Резервный");
  return typeName.isEmpty() ? word : word + QStringLiteral(" (") + typeName + QLatin1Char(')');
}

MeterChoices MeterChoicesFor(const std::array<QString, 2>& typeNames, int16_t inUse) {
  MeterChoices c;
  c.Caption[0] = QStringLiteral("Все отключены");
  c.Ticked = inUse;
  for (int slot = 1; slot <= 2; ++slot) {
    const QString& type = typeNames[static_cast<size_t>(slot - 1)];
    c.Caption[static_cast<size_t>(slot)] = SlotCaption(slot, type);
    c.Enabled[static_cast<size_t>(slot)] = !type.isEmpty();
    // Example: names {"A", ""} with inUse 2 give slot 2 the plain caption "Резервный", disabled,
    // and Ticked -1, while "Все отключены" stays enabled.
    if (type.isEmpty() && inUse == slot) c.Ticked = -1;
  }
  return c;
}

MeterStateLine MeterStateLineFor(bool answering) {
  if (answering) return {QStringLiteral("Измеритель исправен"), zv::PaletteColour(2)};
  return {QStringLiteral("Измеритель неисправен"), zv::PaletteColour(4)};
}

QString ServiceStartJournal(const QString& meterName) {
  return QStringLiteral("Измеритель ") + meterName + QStringLiteral(" на сервисном обслуживании");
}

QString ServiceEndJournal(const QString& name) {
  return QStringLiteral("Сервисное обслуживание измерителя ") + name + QStringLiteral(" закончено ");
}

}  // namespace ostrel
