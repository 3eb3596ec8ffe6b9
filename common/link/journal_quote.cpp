/*
 * Copies the text character by character, escaping control characters and backslashes, until the
 * next piece would pass the limit.
 */
#include "common/link/journal_quote.h"

#include <algorithm>

namespace zv {

namespace {

bool IsQuotedAsEscape(char16_t c) { return c < 0x20 || c == 0x7F || c == 0x98 || c == u'\\'; }

}  // namespace

QString JournalQuote(QStringView text, qsizetype limit) {
  QString out;
  out.reserve(std::min(text.size(), limit) + 32);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const qsizetype width = IsQuotedAsEscape(u) ? 4 : 1;
    // An escape is written only whole: at 38 characters of a limit of 40, a 4-character escape
    // cuts the quote there.
    if (out.size() + width > limit) {
      return out + QStringLiteral(" ... (всего %1 знаков)").arg(text.size());
    }
    if (width == 4) {
      out += QStringLiteral("\\x") + QString::number(static_cast<uint>(u), 16).rightJustified(2, QLatin1Char('0')).toUpper();
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zv
