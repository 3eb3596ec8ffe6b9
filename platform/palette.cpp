/*
 * Converts between the colour numbers that settings write and QColor. Palette numbers index a
 * fixed 16-entry table, and &HBBGGRR values are split into bytes by shifts. Text goes through the
 * hex or decimal parsers of numtext first. A value with the top bit set is passed to SystemColour.
 * That function maps a Windows colour index onto a QPalette role while a QGuiApplication runs, and
 * otherwise reads the 25-entry classic table.
 */
#include "platform/palette.h"

#include "platform/numtext.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>

namespace zv {

namespace {

constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

// The classic Windows scheme, by colour index 0..24.
constexpr std::array<QRgb, 25> kClassic = {
    qRgb(212, 208, 200), qRgb(58, 110, 165),  qRgb(10, 36, 106),   qRgb(128, 128, 128),
    qRgb(212, 208, 200), qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(212, 208, 200), qRgb(212, 208, 200),
    qRgb(128, 128, 128), qRgb(10, 36, 106),   qRgb(255, 255, 255), qRgb(212, 208, 200),
    qRgb(128, 128, 128), qRgb(128, 128, 128), qRgb(0, 0, 0),       qRgb(212, 208, 200),
    qRgb(255, 255, 255), qRgb(64, 64, 64),    qRgb(212, 208, 200), qRgb(0, 0, 0),
    qRgb(255, 255, 225),
};

}  // namespace

QColor PaletteColour(int n) {
  // Negative numbers and numbers from 16 up give black rather than reading outside the table.
  if (n < 0 || n >= static_cast<int>(kPalette.size())) return QColor(Qt::black);
  return QColor(kPalette[n]);
}

QColor ColourFromBgr(quint32 value) {
  // Bits 8..30 of a system colour value are ignored, so 0x80000008 and 0x80FF0008 both give
  // SystemColour(8).
  if (value & 0x80000000u) return SystemColour(static_cast<int>(value & 0xFF));
  // For example, &H4000 has red 0x00 in the low byte and green 0x40 in the next, which gives
  // (0,64,0).
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

quint32 BgrFromColour(const QColor& colour) {
  const QRgb rgb = colour.rgb();
  // The top bit is never set here, so a colour written back out never reads as a system colour.
  return static_cast<quint32>(qRed(rgb)) | (static_cast<quint32>(qGreen(rgb)) << 8) |
         (static_cast<quint32>(qBlue(rgb)) << 16);
}

QColor ParseVbColour(QStringView text) {
  const QStringView t = text.trimmed();
  if (t.size() >= 2 && t[0] == u'&' && (t[1] == u'H' || t[1] == u'h')) return ColourFromBgr(ValHex(t.mid(2)));
  // The cast keeps the low 32 bits, so a negative decimal such as -2147483640 becomes 0x80000008,
  // a system colour.
  return ColourFromBgr(static_cast<quint32>(CLng(Val(t))));
}

QColor SystemColour(int index, const QPalette& p) {
  switch (index) {
    case 0: case 4: case 10: case 11: case 15: return p.color(QPalette::Button);
    case 1: case 12: case 16: return p.color(QPalette::Dark);
    case 2: case 13: return p.color(QPalette::Highlight);
    case 3: return p.color(QPalette::Mid);
    case 5: return p.color(QPalette::Base);
    case 6: case 21: return p.color(QPalette::Shadow);
    case 7: case 18: return p.color(QPalette::ButtonText);
    case 8: return p.color(QPalette::Text);
    case 9: case 14: return p.color(QPalette::HighlightedText);
    case 17: return p.color(QPalette::Disabled, QPalette::Text);
    case 19: case 20: return p.color(QPalette::Light);
    case 22: return p.color(QPalette::Midlight);
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::WindowText);
  }
}

QColor SystemColour(int index) {
  // This is null both when no application exists and when only a QCoreApplication runs; both cases
  // use the classic table.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    return SystemColour(index, QGuiApplication::palette());
  }
  // Unlike the palette overload, which falls back to WindowText, an unknown index here gives
  // black.
  if (index < 0 || index >= static_cast<int>(kClassic.size())) return QColor(Qt::black);
  return QColor(kClassic[index]);
}

}  // namespace zv
