/*
 * Parses the generic meter's answer lists, fills their templates and maps type names to meter
 * objects. An answer list is comma-separated items: quoted text, &H hexadecimal bytes, template
 * followed by quoted text, silent or garbage. GenericMeter keeps one such list per command and
 * frame and hands its items out in turn, filling a template with the request's count and the
 * configured value at answer time.
 */
#include "sim/meters/meter_type.h"

#include <optional>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "sim/meters/bar1_meter.h"
#include "sim/meters/dvo_meter.h"
#include "sim/meters/fi1_meter.h"
#include "sim/meters/itv_meter.h"
#include "sim/meters/lvvh_meter.h"
#include "sim/meters/m63_meter.h"
#include "sim/meters/mark60_meter.h"
#include "sim/meters/peleng_meter.h"
#include "sim/meters/promin_meter.h"
#include "sim/meters/soil_meter.h"
#include "sim/meters/vv1_meter.h"

namespace sim {
namespace {

// A quoted text starting at `pos` (on the opening quote); advances past the
// closing quote. Characters go out in cp1251, \xHH as the byte itself. With
// `pieces` it is a template: placeholders in braces become pieces of their
// own, the text between them text pieces (a brace written as \x7B or \x7D
// is text).
std::optional<QByteArray> QuotedText(const QString& text, qsizetype& pos, QString* error,
                                     std::vector<TemplatePiece>* pieces = nullptr) {
  QByteArray out;
  // Characters gather in pending and are converted to cp1251 only at a flush, so a \x byte
  // appended between flushes goes out as written.
  QString pending;
  auto flush = [&] {
    out += zv::ToCp1251(pending);
    pending.clear();
  };
  auto endText = [&] {
    flush();
    // Empty text between two placeholders, or before the first, adds no piece.
    if (pieces && !out.isEmpty()) pieces->push_back({TemplatePiece::kText, out});
  };
  for (++pos; pos < text.size(); ++pos) {
    const QChar c = text[pos];
    if (c == u'"') {
      ++pos;
      endText();
      return out;
    }
    if (pieces && c == u'{') {
      const qsizetype close = text.indexOf(u'}', pos);
      const qsizetype quote = text.indexOf(u'"', pos);
      // A quote before the next closing brace means the placeholder runs past the end of its text.
      if (close < 0 || (quote >= 0 && quote < close)) {
        Fail(error, QStringLiteral("placeholder without its closing brace"));
        return std::nullopt;
      }
      const QString name = text.mid(pos + 1, close - pos - 1);
      TemplatePiece piece;
      if (name == u"n") {
        piece.kind = TemplatePiece::kCount;
      } else if (name == u"value") {
        piece.kind = TemplatePiece::kValue;
      } else if (name == u"sum8") {
        piece.kind = TemplatePiece::kSum8;
      } else {
        Fail(error, QStringLiteral("unknown placeholder {%1} (known: {n}, {value}, {sum8})").arg(name));
        return std::nullopt;
      }
      endText();
      // Text after a placeholder starts a fresh piece. For a template the caller uses only the
      // pieces, not the returned bytes.
      out.clear();
      pieces->push_back(piece);
      // The loop's ++pos then steps past the closing brace.
      pos = close;
      continue;
    }
    // Outside templates braces are ordinary characters.
    if (c == u'}' && pieces) {
      Fail(error, QStringLiteral("a closing brace without its placeholder"));
      return std::nullopt;
    }
    if (c != u'\\') {
      pending += c;
      continue;
    }
    // A backslash as the last character ends the loop and is reported as an unclosed quote.
    if (++pos >= text.size()) break;
    switch (text[pos].unicode()) {
      case 'r': pending += QChar(13); break;
      case 'n': pending += QChar(10); break;
      case 't': pending += QChar(9); break;
      case '\\': pending += u'\\'; break;
      case '"': pending += u'"'; break;
      case 'x': {
        const int hi = pos + 1 < text.size() ? zv::HexDigit(text[pos + 1].unicode()) : -1;
        const int lo = pos + 2 < text.size() ? zv::HexDigit(text[pos + 2].unicode()) : -1;
        if (hi < 0 || lo < 0) {
          Fail(error, QStringLiteral("\\x needs two hexadecimal digits"));
          return std::nullopt;
        }
        flush();
        // \x7B becomes the byte "{" itself and is not read as a placeholder.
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

std::optional<std::vector<AnswerItem>> ParseAnswerItems(const QString& text, QString* error) {
  std::vector<AnswerItem> items;
  qsizetype pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && text[pos].isSpace()) ++pos;
  };
  // At least one item is required: empty text and a trailing comma both fail with "an answer is
  // missing".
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
      // The digits run up to the next comma with blanks dropped, so "&H 02 41 03" gives the three
      // bytes 02, 41 and 03.
      while (pos < text.size() && text[pos] != u',') {
        if (!text[pos].isSpace()) digits += text[pos];
        ++pos;
      }
      if (digits.isEmpty() || digits.size() % 2 != 0) {
        Fail(error, QStringLiteral("hexadecimal bytes come in pairs of digits"));
        return std::nullopt;
      }
      for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int hi = zv::HexDigit(digits[i].unicode());
        const int lo = zv::HexDigit(digits[i + 1].unicode());
        if (hi < 0 || lo < 0) {
          Fail(error, QStringLiteral("not a hexadecimal byte: %1").arg(digits.mid(i, 2)));
          return std::nullopt;
        }
        item.bytes.append(static_cast<char>(hi * 16 + lo));
      }
    } else if (text.mid(pos, 8).compare(u"template", Qt::CaseInsensitive) == 0 &&
               [&] {
                 qsizetype q = pos + 8;
                 while (q < text.size() && text[q].isSpace()) ++q;
                 return q < text.size() && text[q] == u'"';
               }()) {
      pos += 8;
      skipBlanks();
      item.kind = AnswerItem::kTemplate;
      if (!QuotedText(text, pos, error, &item.pieces)) return std::nullopt;
    } else {
      qsizetype end = pos;
      while (end < text.size() && text[end] != u',') ++end;
      // Words are case-insensitive: "Silent" and "GARBAGE" are accepted.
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
    items.push_back(item);
    skipBlanks();
    if (pos >= text.size()) return items;
    if (text[pos] != u',') {
      Fail(error, QStringLiteral("a comma must separate answers"));
      return std::nullopt;
    }
    ++pos;
  }
}

// Pieces are written in order; {n} is the count in decimal and {value} the configured bytes.
QByteArray FillTemplate(const std::vector<TemplatePiece>& pieces, int64_t count, const QByteArray& value) {
  QByteArray out;
  for (const TemplatePiece& p : pieces) {
    switch (p.kind) {
      case TemplatePiece::kText:
        out += p.bytes;
        break;
      case TemplatePiece::kCount:
        out += QByteArray::number(static_cast<qlonglong>(count));
        break;
      case TemplatePiece::kValue:
        out += value;
        break;
      case TemplatePiece::kSum8: {
        unsigned sum = 0;
        // The sum covers everything written so far, including counts, values and any earlier
        // {sum8} digits. "AB" gives 0x41 + 0x42 = 0x83, written "83"; a sum of 15 is written "0F".
        for (const char b : out) sum += static_cast<unsigned char>(b);
        out += QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0');
        break;
      }
    }
  }
  return out;
}

bool GenericMeter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"value") {
    // The value is stored in cp1251, the encoding of the answer bytes.
    value_ = zv::ToCp1251(value.trimmed());
    return true;
  }
  const QStringList parts = key.split(u'.');
  bool okC = false, okF = false;
  const int c = parts.size() == 3 ? parts[1].toInt(&okC) : -1;
  const int f = parts.size() == 3 ? parts[2].toInt(&okF) : -1;
  // Keys look like answer.0.1: command and frame must both be non-negative integers.
  if (parts.size() != 3 || parts[0] != u"answer" || !okC || !okF || c < 0 || f < 0)
    return Fail(error,
                QStringLiteral("unknown key %1 (the generic meter takes answer.<command>.<frame> and value)").arg(key));
  auto items = ParseAnswerItems(value, error);
  if (!items) return false;
  // Setting a key again replaces its list and restarts the turn at its first item; a parse failure
  // leaves any earlier list as it was.
  answers_[{c, f}] = List{std::move(*items), 0};
  return true;
}

AnswerItem GenericMeter::Answer(const FrameRequest& request) {
  auto it = answers_.find({request.command, request.frame});
  if (it == answers_.end() || it->second.items.empty()) return {AnswerItem::kSilent, {}, {}};
  List& list = it->second;
  AnswerItem item = list.items[list.next];
  // The turn wraps: with three items the answers go 0, 1, 2, 0, and so on.
  list.next = (list.next + 1) % list.items.size();
  // Only the returned copy is filled, so the stored item stays a template for its next turn.
  if (item.kind == AnswerItem::kTemplate) {
    item.bytes = FillTemplate(item.pieces, request.count, value_);
    item.kind = AnswerItem::kBytes;
    item.pieces.clear();
  }
  return item;
}

std::unique_ptr<MeterType> MakeMeterType(const QString& type) {
  if (type == u"generic") return std::make_unique<GenericMeter>();
  if (type == u"mark60") return std::make_unique<Mark60Meter>();
  if (type == u"m63") return std::make_unique<M63Meter>();
  if (type == u"fi1") return std::make_unique<Fi1Meter>();
  if (type == u"vv1") return std::make_unique<Vv1Meter>();
  if (type == u"dvo") return std::make_unique<DvoMeter>();
  if (type == u"lvvh") return std::make_unique<LvvhMeter>();
  if (type == u"promin") return std::make_unique<ProminMeter>();
  if (type == u"bar1") return std::make_unique<Bar1Meter>();
  if (type == u"itv") return std::make_unique<ItvMeter>();
  if (type == u"soil") return std::make_unique<SoilMeter>();
  if (type == u"peleng") return std::make_unique<PelengMeter>();
  // An unknown type name gives no meter.
  return nullptr;
}

QStringList MeterTypeNames() {
  // The same twelve names MakeMeterType accepts, in a different order.
  return {QStringLiteral("generic"), QStringLiteral("mark60"), QStringLiteral("m63"),  QStringLiteral("fi1"),
          QStringLiteral("vv1"),     QStringLiteral("peleng"), QStringLiteral("dvo"),  QStringLiteral("lvvh"),
          QStringLiteral("promin"),  QStringLiteral("bar1"),   QStringLiteral("itv"),  QStringLiteral("soil")};
}

}  // namespace sim
