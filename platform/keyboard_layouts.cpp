/*
 * Maps the desktop's XKB layout names to the workstation's 8-character identifiers, reads the
 * layout names from the system keyboard configuration, and keeps a chosen layout without touching
 * the desktop. SystemXkbLayouts gives the names KeptKeyboardLayouts holds; its handles are
 * positions in that list counted from 1, and GetKeyboardLayoutName turns the active handle back
 * into an identifier through LayoutIdentifierOfXkb.
 */
#include "platform/keyboard_layouts.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace zv {

QString LayoutIdentifierOfXkb(QStringView xkbLayout) {
  QStringView name = xkbLayout.trimmed();
  // Everything from the first parenthesis on is dropped, so "ru(phonetic)" is looked up as "ru".
  if (const qsizetype paren = name.indexOf(u'('); paren >= 0) name = name.first(paren);
  static const std::pair<const char16_t*, const char16_t*> kTable[] = {
      {u"us", u"00000409"}, {u"en", u"00000409"}, {u"gb", u"00000809"}, {u"ru", u"00000419"},
      {u"ua", u"00000422"}, {u"by", u"00000423"}, {u"de", u"00000407"}, {u"fr", u"0000040C"},
      {u"kz", u"0000043F"}, {u"pl", u"00000415"}, {u"lt", u"00000427"}, {u"lv", u"00000426"},
      {u"ee", u"00000425"}};
  for (const auto& [xkb, id] : kTable) {
    if (name.compare(QStringView(xkb), Qt::CaseInsensitive) == 0) return QString::fromUtf16(id);
  }
  return {};
}

QStringList XkbLayoutsOfKeyboardConfig(const QString& text) {
  // Only the first XKBLAYOUT line is used and its quotes are optional; XKBLAYOUT="us, ,ru" gives
  // "us" and "ru", since each item is trimmed and empty ones are dropped.
  static const QRegularExpression kLine(QStringLiteral(R"re(^\s*XKBLAYOUT\s*=\s*"?([^"\n]*)"?\s*$)re"),
                                        QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = kLine.match(text);
  if (!m.hasMatch()) return {};
  QStringList out;
  for (const QString& l : m.captured(1).split(QLatin1Char(','))) {
    if (!l.trimmed().isEmpty()) out << l.trimmed();
  }
  return out;
}

QStringList SystemXkbLayouts() {
  QFile f(QStringLiteral("/etc/default/keyboard"));
  if (f.open(QIODevice::ReadOnly)) {
    const QStringList named = XkbLayoutsOfKeyboardConfig(QString::fromUtf8(f.readAll()));
    if (!named.isEmpty()) return named;
  }
  // Used when the file is missing, unreadable or names no layout.
  return {QStringLiteral("us"), QStringLiteral("ru")};
}

KeptKeyboardLayouts::KeptKeyboardLayouts(QStringList xkbLayouts) : layouts_(std::move(xkbLayouts)) {}

std::vector<LayoutHandle> KeptKeyboardLayouts::GetKeyboardLayoutList(int max) {
  std::vector<LayoutHandle> out;
  const int n = std::min(max, static_cast<int>(layouts_.size()));
  // Handles are list positions 1 to n; a `max` of 0 or less gives an empty list.
  for (int i = 1; i <= n; ++i) out.push_back(i);
  return out;
}

LayoutHandle KeptKeyboardLayouts::ActivateKeyboardLayout(LayoutHandle handle) {
  // An out-of-range handle returns 0 and leaves the active layout as it was.
  if (handle < 1 || handle > layouts_.size()) return 0;
  return std::exchange(active_, handle);
}

QString KeptKeyboardLayouts::GetKeyboardLayoutName() {
  // Guards the empty list, where `active_` is still 1 but names no layout.
  if (active_ < 1 || active_ > layouts_.size()) return {};
  return LayoutIdentifierOfXkb(layouts_.at(active_ - 1));
}

}  // namespace zv
