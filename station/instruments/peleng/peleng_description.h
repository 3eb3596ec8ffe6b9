#pragma once
// The description file of a ПЕЛЕНГ meter (the file the other MOR meters keep
// their protocol in, "MDV" + point + slot letter + ".KOM"): which serial
// port and channel the meter sends on, and the line's settings.
//
// The file is a sequence of items separated by commas or line ends. Leading
// blanks of an item are skipped; an item that starts with a double quote
// runs to the next double quote (commas and line ends included), which is
// dropped with whatever follows it up to the next separator. An item holding
// "//" anywhere is a comment, an item without "=" is ignored; the key is the
// text before the first "=" (case and blanks count), the value the text
// after it. Unknown keys are ignored, a key given twice takes its last value,
// a missing key leaves 0.
//
//   Port=15          the COM port number
//   Channel=1        the meter's channel on that line, 1..4
//   Baud=19200       the whole number
//   Parity=0         the first character: 0 none, 1 odd, 2 even, 3 mark, 4 space
//   Bits=8           the first character
//   Stops=0          the first character; read and not used: the line always
//                    runs one stop bit
//
// Numbers are read as the settings' numbers are (zv::Val: the numeric
// prefix, blanks skipped, no digits 0) and rounded to whole numbers, halves
// to the even neighbour.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ostrel {

struct PelengDescription {
  int16_t Port = 0;
  int16_t Channel = 0;
  int32_t Baud = 0;
  int32_t Parity = 0;
  int32_t Bits = 0;
  int32_t Stops = 0;
  bool operator==(const PelengDescription&) const = default;
};

// The items of a description file's text, in order (empty ones included).
QStringList PelengDescriptionItems(const QString& text);

// The description a file's bytes (cp1251) give.
PelengDescription ParsePelengDescription(QByteArrayView fileBytes);

}  // namespace ostrel
