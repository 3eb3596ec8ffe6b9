/*
 * Builds the forecaster's TREND vocabulary and a single converter over it, then decides the two
 * keypads' accepts. Each accept checks for forbidden characters first, then converts and keeps the
 * converter's error only as a question. Last, it checks the TREND length limit. Every refusal
 * returns the boxes unchanged.
 */
#include "forecaster/editors/trend_editing.h"

#include "common/link/forecaster_reply.h"
#include "common/notice_text.h"
#include "forecaster/model/trend_reply.h"

#include <initializer_list>
#include <vector>

namespace prenta {

namespace {

using zv::TrendTokenRecord;

// The refusal of a text the reply cannot carry, or none.
QString ForbiddenIn(const QString& text, const QString& keypad) {
  // Empty when no character is forbidden.
  if (const auto c = ForbiddenTrendCharacter(text)) return KeypadForbiddenNotice(*c, keypad);
  return {};
}

// An accept whose texts the reply could not carry (longer than the TREND
// limit) is refused with its notice, the boxes as they were.
KeypadAccept WithinTrendLimit(KeypadAccept accept, const TrendTexts& boxes) {
  const QString tooLong = zv::TrendPastLimit(accept.Boxes.Metar, accept.Boxes.MetReport);
  if (tooLong.isEmpty()) return accept;
  // The question is dropped and the original boxes are returned.
  return {TrendTooLongEditorNotice(tooLong), {}, boxes};
}

// `head` without blanks at both ends, one blank and `tail`, all trimmed.
QString Joined(const QString& head, const QString& tail) {
  // Example: head "BECMG 5000 " and tail "RMK QBB200" give "BECMG 5000 RMK QBB200". An empty tail
  // leaves only the trimmed head.
  return zv::TrimBlanks(zv::TrimBlanks(head) + QLatin1Char(' ') + tail);
}

}  // namespace

zv::TrendVocabulary ForecasterTrendVocabulary() {
  // Pairs every word of one class with that class's code.
  const auto c = [](int16_t gr, std::initializer_list<const char16_t*> words) {
    std::vector<TrendTokenRecord> out;
    for (const char16_t* w : words) out.push_back({QString::fromUtf16(w), gr});
    return out;
  };
  const std::vector<std::vector<TrendTokenRecord>> classes{
      c(zv::kTrendChange, {u"NOSIG", u"BECMG", u"TEMPO"}),
      c(zv::kTrendPeriod, {u"FM", u"TL", u"AT"}),
      c(zv::kTrendWind, {u"G", u"P", u"GP", u"MPS", u"VRB"}),
      c(zv::kTrendWeather, {u"DZ",     u"RA",     u"SN",     u"SG",     u"PL",     u"DS",     u"SS",
                            u"FZDZ",   u"FZRA",   u"SHGR",   u"SHGS",   u"SHRA",   u"SHSN",   u"TSGR",
                            u"TSGS",   u"TSPL",   u"TSRA",   u"TSSN",   u"BLSN",   u"DZFG",   u"RASN",
                            u"SNRA",   u"FZRASN", u"SHRASN", u"SHSNRA", u"TSRASN", u"TSRAGR", u"TSSNRA",
                            u"TSRAGS", u"TSGSRA", u"SHRAGR", u"SHGRRA", u"SHRAGS", u"SHGSRA"}),
      c(zv::kTrendCloud, {u"VV", u"CB", u"FEW", u"SCT", u"BKN", u"OVC", u"TCU", u"SKC", u"NSC"}),
      c(zv::kTrendOtherWord, {u"IC",   u"FG",   u"BR",   u"SA",   u"DU",   u"HZ",   u"FU",   u"VA",
                              u"SQ",   u"PO",   u"FC",   u"TS",   u"NSW",  u"BCFG", u"BLDU", u"BLSA",
                              u"DRDU", u"DRSA", u"DRSN", u"FZFG", u"MIFG", u"PRFG", u"SHPL", u"CAVOK"}),
  };
  zv::TrendVocabulary v;
  for (const auto& words : classes) {
    // Each word goes into the bucket of its length: "FZRASN", six letters, lands at index 5.
    for (const TrendTokenRecord& e : words) v.ByLength.at(static_cast<size_t>(e.zn.size() - 1)).push_back(e);
  }
  return v;
}

const zv::TrendConverter& ForecasterTrendConverter() {
  // Built on the first call only; the C++ rules make that initialisation happen once, even across
  // threads.
  static const zv::TrendConverter converter(ForecasterTrendVocabulary());
  return converter;
}

QString RmkPartOf(const QString& metReport) {
  const qsizetype r = metReport.indexOf(QStringLiteral("RMK"));
  return r < 0 ? QString() : metReport.mid(r);
}

KeypadAccept AcceptTrendKeypad(const QString& edit, const TrendTexts& boxes) {
  KeypadAccept out;
  const QString trend = zv::TrimBlanks(edit);
  // The TREND for METAR is the edit trimmed and in capitals. The converter below gets the trimmed
  // edit as typed.
  out.Boxes.Metar = trend.toUpper();
  out.Notice = ForbiddenIn(out.Boxes.Metar, QStringLiteral("TREND"));
  if (!out.Notice.isEmpty()) return {out.Notice, {}, boxes};
  const zv::TrendConversion converted = ForecasterTrendConverter().ConvertTrendToMetReport(trend);
  // A conversion error does not refuse the text; the boxes are still built and the window asks
  // first.
  if (!converted.Error.isEmpty()) out.Question = converted.Error + QStringLiteral(". Принять TREND?");
  out.Boxes.MetReport = Joined(converted.Text, zv::TrimBlanks(RmkPartOf(boxes.MetReport)));
  return WithinTrendLimit(out, boxes);
}

QString RmkKeypadStart(const QString& metReport) {
  const QString rmk = RmkPartOf(metReport);
  return rmk.isEmpty() ? QStringLiteral("RMK") : rmk;
}

KeypadAccept AcceptRmkKeypad(const QString& edit, const TrendTexts& boxes) {
  KeypadAccept out;
  // Copying the boxes first keeps the TREND for METAR, and it is what the forbidden-character
  // refusal returns.
  out.Boxes = boxes;
  QString rmk = zv::TrimBlanks(edit).toUpper();
  // The RMK part begins with "RMK", or the remark would read as part of the
  // TREND before it (and the next opening would not find it).
  if (!rmk.isEmpty() && !rmk.startsWith(QStringLiteral("RMK"))) rmk.prepend(QStringLiteral("RMK "));
  out.Notice = ForbiddenIn(rmk, QStringLiteral("RMK"));
  if (!out.Notice.isEmpty()) return out;
  // Only the converter's error is used here. It checks the edit as trimmed, without the "RMK "
  // prefix added above.
  const zv::TrendConversion checked = ForecasterTrendConverter().ConvertTrendToMetReport(zv::TrimBlanks(edit));
  if (!checked.Error.isEmpty()) out.Question = checked.Error + QStringLiteral(". Принять RMK?");
  const qsizetype r = boxes.MetReport.indexOf(QStringLiteral("RMK"));
  // Example: "BECMG 5000 RMK OLD" with edit "qbb200" gives "BECMG 5000 RMK QBB200". An empty edit
  // leaves "BECMG 5000".
  out.Boxes.MetReport = Joined(r < 0 ? boxes.MetReport : boxes.MetReport.left(r), rmk);
  return WithinTrendLimit(out, boxes);
}

QString KeypadForbiddenNotice(QChar character, const QString& keypad) {
  // Three lines joined by zv::LineBreak: the character, what to do, and the refusal.
  return QStringLiteral("В тексте ") + keypad + QStringLiteral(" недопустимый знак \"") + character +
         QStringLiteral("\"") + zv::LineBreak + QStringLiteral("Уберите его из текста и введите ") + keypad +
         QStringLiteral(" снова") + zv::LineBreak + QStringLiteral("Текст не принят");
}

}  // namespace prenta
