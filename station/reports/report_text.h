#pragma once
// Text rules the report composers share: how keywords are found (letter
// case disregarded), how a text is trimmed and how its blanks are collapsed
// before it goes into its box. The numbers the reports read come typed
// (ShownNumbers, station/model/main_window_labels.h); no caption is read as
// a number.
#include <QString>
#include <QStringView>

namespace ostrel {

// `text` without the blanks (U+0020) at both ends; other white space stays.
QString TrimBlanks(QStringView text);

// A fixed-length text of the records (a cloud group, the weather code)
// without its padding: code-0 characters count as blanks.
QString TrimFixedText(const QString& text);

// Keyword tests and replacements of the composer, letter case disregarded.
bool ContainsNoCase(QStringView text, QStringView word);
bool EqualsNoCase(QStringView a, QStringView b);
// Every `what` in `text` replaced by `with`, left to right.
QString ReplaceNoCase(QString text, QStringView what, QStringView with);

// Every pair of adjacent blanks replaced by one blank in a single pass from
// the left: a run of n blanks becomes (n + 1) / 2 blanks (three leave two).
QString CollapseBlanks(QString text);

}  // namespace ostrel
