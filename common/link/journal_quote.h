#pragma once
// What the line delivered, quoted in a journal or text-log line: a refused
// frame, a field the trust check found out of form. The bytes are whatever
// came, so the quote is made readable and kept to one line of bounded
// length:
//   - a control character (below 0x20, 0x7F, and 0x98, which code page 1251
//     leaves undefined and reads as the control U+0098) and the backslash
//     are written "\x" and two capital hexadecimal figures of the byte:
//     "\x0D\x0A" for a line break, "\x01", "\x5C" for "\"; every escape is
//     four characters and reads back to its one byte, and nothing else in
//     the quote starts with "\";
//   - a text whose quote would be longer than `limit` characters is cut
//     behind the last whole character (or escape) that fits, and the note
//     " ... (всего N знаков)" follows, N the length of the whole text.
#include <QString>
#include <QStringView>

namespace zv {

// The quote of a whole refused frame in a log line (Kestan's Log.DAT).
inline constexpr qsizetype kFrameQuoteLimit = 300;
// The quote of one field in the trust check's fault.
inline constexpr qsizetype kFieldQuoteLimit = 40;

QString JournalQuote(QStringView text, qsizetype limit);

}  // namespace zv
