#pragma once
// Colours as the settings and tables write them: palette numbers and
// &HBBGGRR values.
//
// Palette colour n (0..15) is the classic 16-colour palette (QBColor).
// A colour value is written &HBBGGRR: red in the low byte, blue in the third.
// A value with the top bit set (&H800000xx) is a system colour: the low byte
// is the Windows colour index, mapped onto the palette of the running Qt
// application (see SystemColour); without a QGuiApplication the classic
// Windows scheme stands in.
#include <QColor>
#include <QPalette>
#include <QStringView>

namespace zv {

// Palette colour n: 0 black, 1 blue (0,0,128), 2 green (0,128,0), 3 cyan,
// 4 red, 5 magenta, 6 brown (128,128,0), 7 white (192,192,192), 8 grey,
// 9 light blue (0,0,255), 10 light green (0,255,0), 11 light cyan,
// 12 light red, 13 light magenta, 14 light yellow, 15 bright white.
// A number outside 0..15 (a fault of the setting) gives black.
QColor PaletteColour(int n);

// &HBBGGRR to a colour; a system colour value gives SystemColour(low byte).
QColor ColourFromBgr(quint32 value);
// A colour as &HBBGGRR (alpha dropped).
quint32 BgrFromColour(const QColor& colour);

// A colour value as written in the program's texts: "&H4000", "&H00400000&",
// "&HFFFF80", "&H80000008" (the hexadecimal digits are taken unsigned, so
// "&H8000" is dark blue, not the Integer -32768), or a decimal number.
QColor ParseVbColour(QStringView text);

// Windows system colour `index` (COLOR_WINDOWTEXT = 8 ...) from `palette`:
//   0 scroll bar, 4 menu, 10/11 borders, 15 button face -> Button
//   1 desktop, 12 application workspace, 16 button shadow -> Dark
//   2 active caption, 13 highlight -> Highlight
//   3 inactive caption -> Mid
//   5 window -> Base;  6 window frame, 21 3-D dark shadow -> Shadow
//   7 menu text, 18 button text -> ButtonText;  8 window text -> Text
//   9 caption text, 14 highlight text -> HighlightedText
//   17 grey text -> Text of the Disabled group
//   19 inactive caption text -> Light;  20 button highlight -> Light
//   22 3-D light -> Midlight;  23 tooltip text -> ToolTipText
//   24 tooltip background -> ToolTipBase;  any other index -> WindowText
QColor SystemColour(int index, const QPalette& palette);
// The same from the running application's palette, or from the classic
// Windows scheme (button face (212,208,200), window white, window text
// black ...) when no QGuiApplication runs.
QColor SystemColour(int index);

}  // namespace zv
