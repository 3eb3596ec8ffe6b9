#include "station/instruments/lvvh/lvvh_status.h"

#include "station/instruments/base/cloud_windows.h"

namespace ostrel {

namespace {

enum class Zero { Red, Blue };

// One field of a status byte: a single bit (mask of one bit) with its two
// texts and the colour of its 0, or a two-bit field (mask of two bits).
struct Field {
  int Char;        // position of the status character in the answer, 26..32
  unsigned Mask;   // the field's bits in place
  int TextBox;
  int Indicator;
  const char16_t* One = nullptr;   // one-bit field: text for 1
  const char16_t* Null = nullptr;  // one-bit field: text for 0
  Zero ZeroColour = Zero::Red;
};

constexpr Field kFields[kLvvhStatusRows] = {
    {26, 0x01, 1, 0, u"Исправно", u"Неисправно"},
    {26, 0x02, 2, 1, u"Исправно", u"Неисправно"},
    {26, 0x04, 3, 2, u"Чистое", u"Загрязнено"},
    {26, 0x18, 4, 3},
    {26, 0x60, 5, 4},
    {27, 0x03, 6, 5},
    {27, 0x0C, 7, 6},
    {27, 0x30, 8, 7},
    {28, 0x03, 9, 8},
    {28, 0x0C, 10, 9},
    {28, 0x30, 11, 10},
    {29, 0x03, 12, 12},
    {29, 0x0C, 13, 13},
    {29, 0x30, 14, 14},
    {30, 0x03, 15, 15},
    {30, 0x0C, 16, 16},
    {30, 0x30, 17, 17},
    {31, 0x01, 18, 18, u"Включены", u"Выключены", Zero::Blue},
    {31, 0x02, 19, 19, u"Включен", u"Выключен", Zero::Blue},
    {31, 0x04, 20, 20, u"Исправно", u"Неисправно", Zero::Blue},
    {31, 0x08, 21, 21, u"Включены", u"Выключены", Zero::Blue},
    {31, 0x10, 25, 24, u"Исправен", u"Неисправен"},
    {31, 0x20, 22, 22, u"Есть", u"Нет"},
    {32, 0x03, 23, 11},
    {32, 0x0C, 24, 23},
};

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

}  // namespace

LvvhStatusPanel LvvhStatusRows(const QByteArray& answer) {
  LvvhStatusPanel panel;
  for (int i = 0; i < kLvvhStatusRows; ++i) {
    const Field& f = kFields[i];
    const unsigned byte = f.Char <= answer.size() ? static_cast<unsigned char>(answer[f.Char - 1]) : 0x20u;
    LvvhStatusRow& row = panel[static_cast<size_t>(i)];
    row.TextBox = f.TextBox;
    row.Indicator = f.Indicator;
    const unsigned bits = byte & f.Mask;
    if (f.One) {
      row.Text = QString::fromUtf16(bits ? f.One : f.Null);
      row.Colour = bits ? kGreen : (f.ZeroColour == Zero::Blue ? kBlue : kRed);
      continue;
    }
    const unsigned lower = f.Mask & (~f.Mask + 1);  // the field's lowest bit
    const unsigned upper = f.Mask & ~lower;
    if (bits == f.Mask) {
      row.Text = QStringLiteral("В норме");
      row.Colour = kGreen;
    } else if (bits == upper) {
      row.Text = QStringLiteral("Выше нормы");
      row.Colour = kRed;
    } else if (bits == lower) {
      row.Text = QStringLiteral("Ниже нормы");
      row.Colour = kRed;
    } else {
      row.Text = QStringLiteral("Некорректно");
      row.Colour = kRed;
    }
  }
  return panel;
}

void ShowLvvhStatus(CloudMeterServiceSink& sink, const QByteArray& answer) {
  for (const LvvhStatusRow& row : LvvhStatusRows(answer)) {
    sink.SetText(row.TextBox, row.Text);
    sink.SetIndicator1(row.Indicator, row.Colour);
  }
}

}  // namespace ostrel
