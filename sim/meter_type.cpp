/*
 * Parses scenario answer lists into sequences of AnswerItem and implements the generic meter,
 * which maps each (command, frame) pair to one such list. Configure splits an answer.<c>.<f> key,
 * hands the value to ParseAnswerItems and replaces that pair's list, with its cursor back at 0.
 * Answer then hands out the list's items in turn and wraps back to the first. ParseAnswerItems
 * walks the text with one shared position and passes quoted texts to QuotedText, which converts
 * plain characters to cp1251 and turns escapes into single bytes.
 */
#include "sim/meter_type.h"

#include <optional>

#include "platform/codepage.h"

namespace sim {
namespace {

// Gives 0..15 for a hexadecimal digit of either case, and -1 for any other character; callers
// treat a negative result as a parse error.
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

// Stores the reason only when the caller passed an error pointer, and always returns false, so a
// bool function can simply return its result.
bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// A quoted text starting at `pos` (on the opening quote); advances past the
// closing quote. Characters go out in cp1251, \xHH as the byte itself.
std::optional<QByteArray> QuotedText(const QString& text, qsizetype& pos, QString* error) {
  QByteArray out;
  QString pending;
  // Plain characters collect in `pending` and are converted as a run; a \xHH escape flushes the
  // run first, so its raw byte lands after the preceding text and is not converted.
  auto flush = [&] {
    out += zv::ToCp1251(pending);
    pending.clear();
  };
  // Starts one past the opening quote; on success `pos` ends one past the closing quote, which is
  // where ParseAnswerItems resumes.
  for (++pos; pos < text.size(); ++pos) {
    const QChar c = text[pos];
    if (c == u'"') {
      ++pos;
      flush();
      return out;
    }
    if (c != u'\\') {
      pending += c;
      continue;
    }
    // A backslash as the last character leaves the loop and is reported as a text without its
    // closing quote.
    if (++pos >= text.size()) break;
    switch (text[pos].unicode()) {
      case 'r': pending += QChar(13); break;
      case 'n': pending += QChar(10); break;
      case 't': pending += QChar(9); break;
      case '\\': pending += u'\\'; break;
      case '"': pending += u'"'; break;
      case 'x': {
        // Each digit is bounds-checked before it is read; in "\x4" followed by the closing quote,
        // lo is -1 because the quote is no digit.
        const int hi = pos + 1 < text.size() ? HexDigit(text[pos + 1]) : -1;
        const int lo = pos + 2 < text.size() ? HexDigit(text[pos + 2]) : -1;
        if (hi < 0 || lo < 0) {
          Fail(error, QStringLiteral("\\x needs two hexadecimal digits"));
          return std::nullopt;
        }
        flush();
        // For \x41, hi is 4 and lo is 1, giving the byte 0x41; pos moves onto the second digit and
        // the loop's ++pos steps past it.
        out.append(static_cast<char>(hi * 16 + lo));
        pos += 2;
        break;
      }
      default:
        Fail(error, QStringLiteral("unknown escape \\%1").arg(text[pos]));
        return std::nullopt;
    }
  }
  Fail(error, QStringLiteral("text without its closing quote"));
  return std::nullopt;
}

}  // namespace

// Every item must be present, so an empty text or a trailing comma reports a missing answer.
std::optional<std::vector<AnswerItem>> ParseAnswerItems(const QString& text, QString* error) {
  std::vector<AnswerItem> items;
  qsizetype pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && text[pos].isSpace()) ++pos;
  };
  for (;;) {
    skipBlanks();
    if (pos >= text.size()) {
      Fail(error, QStringLiteral("an answer is missing"));
      return std::nullopt;
    }
    AnswerItem item;
    if (text[pos] == u'"') {
      auto bytes = QuotedText(text, pos, error);
      if (!bytes) return std::nullopt;
      item.bytes = *bytes;
    } else if (text.mid(pos, 2).compare(u"&H", Qt::CaseInsensitive) == 0) {
      pos += 2;
      QString digits;
      while (pos < text.size() && text[pos] != u',') {
        if (!text[pos].isSpace()) digits += text[pos];
        ++pos;
      }
      // An odd count such as &H123, or no digits at all, is rejected before pairing, so digits[i +
      // 1] below always exists.
      if (digits.isEmpty() || digits.size() % 2 != 0) {
        Fail(error, QStringLiteral("hexadecimal bytes come in pairs of digits"));
        return std::nullopt;
      }
      for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int hi = HexDigit(digits[i]);
        const int lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) {
          Fail(error, QStringLiteral("not a hexadecimal byte: %1").arg(digits.mid(i, 2)));
          return std::nullopt;
        }
        item.bytes.append(static_cast<char>(hi * 16 + lo));
      }
    } else {
      // Any other item is a bare word up to the next comma, compared trimmed and lower-cased, so "
      // Silent " is accepted.
      qsizetype end = pos;
      while (end < text.size() && text[end] != u',') ++end;
      const QString word = text.mid(pos, end - pos).trimmed().toLower();
      pos = end;
      if (word == u"silent") {
        item.kind = AnswerItem::kSilent;
      } else if (word == u"garbage") {
        item.kind = AnswerItem::kGarbage;
      } else {
        Fail(error, QStringLiteral("unknown answer: %1").arg(word));
        return std::nullopt;
      }
    }
    // An item built from a quoted text or hexadecimal bytes keeps the default kind kBytes.
    items.push_back(item);
    skipBlanks();
    // The text may end after any item; otherwise the next non-blank character must be a comma, so
    // two quoted texts side by side are an error.
    if (pos >= text.size()) return items;
    if (text[pos] != u',') {
      Fail(error, QStringLiteral("a comma must separate answers"));
      return std::nullopt;
    }
    ++pos;
  }
}

bool GenericMeter::Configure(const QString& key, const QString& value, QString* error) {
  const QStringList parts = key.split(u'.');
  bool okC = false, okF = false;
  // Numbers are read only when there are exactly three dot-separated parts, so answer.2.0 gives
  // command 2, frame 0; negative or non-numeric parts fall to the error below.
  const int c = parts.size() == 3 ? parts[1].toInt(&okC) : -1;
  const int f = parts.size() == 3 ? parts[2].toInt(&okF) : -1;
  if (parts.size() != 3 || parts[0] != u"answer" || !okC || !okF || c < 0 || f < 0)
    return Fail(error, QStringLiteral("unknown key %1 (the generic meter takes answer.<command>.<frame>)").arg(key));
  auto items = ParseAnswerItems(value, error);
  if (!items) return false;
  // A later key for the same pair replaces the whole list and restarts it at its first item; a
  // parse error returns earlier and leaves the old list in place.
  answers_[{c, f}] = List{std::move(*items), 0};
  return true;
}

AnswerItem GenericMeter::Answer(const FrameRequest& request) {
  auto it = answers_.find({request.command, request.frame});
  // An unconfigured pair gets silence; the empty check also keeps the modulo below from dividing
  // by zero.
  if (it == answers_.end() || it->second.items.empty()) return {AnswerItem::kSilent, {}};
  List& list = it->second;
  const AnswerItem item = list.items[list.next];
  // With three items, successive requests get items 0, 1, 2, 0, 1 and so on.
  list.next = (list.next + 1) % list.items.size();
  return item;
}

// Only the exact name "generic" is known; any other name, including another letter case, gives
// nullptr.
std::unique_ptr<MeterType> MakeMeterType(const QString& type) {
  if (type == u"generic") return std::make_unique<GenericMeter>();
  return nullptr;
}

QStringList MeterTypeNames() { return {QStringLiteral("generic")}; }

}  // namespace sim
