/*
 * Splits a ПЕЛЕНГ description file's text into items and fills a PelengDescription from its
 * key=value items. ParsePelengDescription decodes the bytes from cp1251 and hands the text to
 * PelengDescriptionItems, so the item rules there decide what each key sees.
 */
#include "station/instruments/peleng/peleng_description.h"

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsSeparator(QChar c) { return c == u',' || IsLineEnd(c); }

}  // namespace

QStringList PelengDescriptionItems(const QString& text) {
  QStringList items;
  const qsizetype n = text.size();
  qsizetype pos = 0;
  while (pos < n) {
    while (pos < n && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
    QString item;
    if (pos < n && text[pos] == u'"') {
      const qsizetype close = text.indexOf(u'"', pos + 1);
      // A quote that is never closed takes the rest of the text as one item.
      if (close < 0) {
        item = text.mid(pos + 1);
        pos = n;
      } else {
        item = text.mid(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < n && !IsSeparator(text[pos])) ++pos;  // what follows the quote up to the separator
      }
    } else {
      const qsizetype start = pos;
      while (pos < n && !IsSeparator(text[pos])) ++pos;
      item = text.mid(start, pos - start);
    }
    items << item;
    // Text that ends on a separator adds no empty item after it: "a,,b" gives "a", "", "b", but
    // "a," gives only "a".
    if (pos >= n) break;
    // One separator ends the item; CR LF is one line end.
    if (text[pos] == u'\r' && pos + 1 < n && text[pos + 1] == u'\n') ++pos;
    ++pos;
  }
  return items;
}

PelengDescription ParsePelengDescription(QByteArrayView fileBytes) {
  PelengDescription d;
  const auto number = [](QStringView value) { return zv::Val(value); };
  for (const QString& item : PelengDescriptionItems(zv::FromCp1251(fileBytes))) {
    // The "//" test comes before the "=" test, so "Port=15 // main" is skipped whole.
    if (item.contains(QStringLiteral("//"))) continue;
    const qsizetype eq = item.indexOf(u'=');
    if (eq < 0) continue;
    const QStringView key = QStringView(item).left(eq);
    const QStringView value = QStringView(item).mid(eq + 1);
    if (key == u"Port") {
      d.Port = zv::CInt(number(value));
    } else if (key == u"Channel") {
      d.Channel = zv::CInt(number(value));
    } else if (key == u"Baud") {
      d.Baud = zv::CLng(number(value));
    } else if (key == u"Parity") {
      // Only the first character counts, so "Parity=2 even" reads 2. Baud alone reads its whole
      // value.
      d.Parity = zv::CLng(number(value.left(1)));
    } else if (key == u"Bits") {
      d.Bits = zv::CLng(number(value.left(1)));
    } else if (key == u"Stops") {
      d.Stops = zv::CLng(number(value.left(1)));
    }
  }
  return d;
}

}  // namespace ostrel
