#pragma once
// The ЛВВХ's self-test: characters 26 to 32 of its answer, one status byte
// each, shown in the 25 text boxes Text1 .. Text25 of the cloud-base
// meters' service window with their indicators Indicator1(0 .. 24).
//
// A one-bit field shows one text for 1 (green indicator) and another for 0
// (red or blue). A two-bit field, its two bits taken in place, shows
// "В норме" (both set, green), "Выше нормы" (only the upper, red),
// "Ниже нормы" (only the lower, red) or "Некорректно" (neither, red).
#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>

namespace ostrel {

class CloudMeterServiceSink;

// One status box as shown: text box Text<TextBox> and Indicator1(Indicator).
struct LvvhStatusRow {
  int TextBox = 0;    // 1..25
  int Indicator = 0;  // 0..24
  QString Text;
  QColor Colour;      // the indicator's background
  bool operator==(const LvvhStatusRow&) const = default;
};

inline constexpr int kLvvhStatusRows = 25;
using LvvhStatusPanel = std::array<LvvhStatusRow, kLvvhStatusRows>;

// The 25 boxes of an answer, in the order they are written (byte 26 bit 0
// first). A character the answer does not reach counts as a blank, as in the
// blank-filled answer buffer.
LvvhStatusPanel LvvhStatusRows(const QByteArray& answer);

// Writes the status boxes of `answer` into the service window.
void ShowLvvhStatus(CloudMeterServiceSink& sink, const QByteArray& answer);

}  // namespace ostrel
