/*
 * Small text helpers the report composers share: trimming blanks (code-0 padding counted as
 * blank), case-insensitive keyword search, comparison and replacement, and a one-pass collapse of
 * blank pairs.
 */
#include "station/reports/report_text.h"

namespace ostrel {

QString TrimBlanks(QStringView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.mid(first, last - first).toString();
}

QString TrimFixedText(const QString& text) {
  QString t = text;
  // Code-0 characters become blanks first, so one trim cuts padding of either kind; code-0
  // characters inside the text stay, as blanks.
  t.replace(QChar(0), QLatin1Char(' '));
  return TrimBlanks(t);
}

bool ContainsNoCase(QStringView text, QStringView word) { return text.contains(word, Qt::CaseInsensitive); }

bool EqualsNoCase(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString ReplaceNoCase(QString text, QStringView what, QStringView with) {
  return text.replace(what.toString(), with.toString(), Qt::CaseInsensitive);
}

QString CollapseBlanks(QString text) { return text.replace(QStringLiteral("  "), QStringLiteral(" ")); }

}  // namespace ostrel
