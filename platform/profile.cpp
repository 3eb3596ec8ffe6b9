/*
 * Parses ini text into sections and answers lookups by the rules of the Windows profile functions.
 * FromText walks the text once, line by line. index_ maps each folded section name to its position
 * in sections_, and each Section keeps its key spellings in file order plus a map from folded key
 * to the processed value. Lookups fold and trim the requested names the same way, so case and
 * surrounding blanks never matter. Value treats an empty stored value as missing, which is how
 * GetString and GetInt come to return their defaults.
 */
#include "platform/profile.h"

#include "platform/codepage.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace zv {

namespace {

constexpr qsizetype kMaxText = 125;  // a buffer of 126 characters

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; }

QStringView Trimmed(QStringView s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// The name in the form compared: case folded (ASCII names, nearly all, the
// quick way).
QString Folded(QStringView name) {
  // The buffer is only filled on the ASCII path; any character from 0x80 up abandons it and folds
  // the whole name instead.
  QString out(name.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (c >= 0x80) return name.toString().toCaseFolded();
    // Only A..Z are lowered by adding 32; every other ASCII character is copied as it is.
    d[i] = QChar(c >= u'A' && c <= u'Z' ? c + 32 : c);
  }
  return out;
}

QString ValueText(QStringView raw) {
  QStringView v = Trimmed(raw);
  // Both ends must hold the same quote, so "a' keeps its quotes, and a lone quote stays as well.
  // Blanks inside the quotes survive, because the text was trimmed before unquoting.
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
    v = v.mid(1, v.size() - 2);
  }
  return v.left(kMaxText).toString();
}

}  // namespace

Profile Profile::Load(const QString& fsPath) {
  QFile file(fsPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return FromText(FromCp1251(file.readAll()));
}

Profile Profile::FromText(QStringView text) {
  Profile p;
  // The section the key lines go to; -1 before the first header and under a
  // repeated header (the first section of a name is the one read).
  qsizetype current = -1;
  qsizetype pos = 0;
  while (pos < text.size()) {
    qsizetype end = pos;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    const QStringView line = Trimmed(text.mid(pos, end - pos));
    // A CR LF pair counts as one line end, so "a\r\n\r\nb" yields a, an empty line that is
    // skipped, and b. At the end of the text, pos passes size and the loop ends.
    pos = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);

    if (line.isEmpty() || line.front() == u';') continue;
    if (line.front() == u'[') {
      // The last ] closes the name, so "[a]b]" names a section "a]b".
      const qsizetype close = line.lastIndexOf(u']');
      if (close < 0) continue;
      const QString name = Folded(Trimmed(line.mid(1, close - 1)));
      // A repeated header sets current to -1, so its key lines are dropped until the next new
      // header.
      if (p.index_.contains(name)) {
        current = -1;
      } else {
        current = p.sections_.size();
        p.index_.insert(name, current);
        p.sections_.append(Section{});
      }
      continue;
    }
    if (current < 0) continue;
    const qsizetype eq = line.indexOf(u'=');
    // A line without = is taken whole as the key. It is listed by SectionKeys, but its empty value
    // reads as missing.
    const QStringView key = Trimmed(eq < 0 ? line : line.left(eq));
    if (key.isEmpty()) continue;
    Section& s = p.sections_[current];
    const QString folded = Folded(key);
    if (s.values.contains(folded)) continue;
    s.keys.append(key.toString());
    s.values.insert(folded, eq < 0 ? QString() : ValueText(line.mid(eq + 1)));
  }
  return p;
}

const Profile::Section* Profile::Find(QStringView section) const {
  const auto it = index_.constFind(Folded(Trimmed(section)));
  return it == index_.cend() ? nullptr : &sections_[*it];
}

const QString* Profile::Value(QStringView section, QStringView key) const {
  const Section* s = Find(section);
  if (!s) return nullptr;
  const auto it = s->values.constFind(Folded(Trimmed(key)));
  if (it == s->values.cend() || it->isEmpty()) return nullptr;
  return &*it;
}

QString Profile::GetString(QStringView section, QStringView key, QStringView defaultText) const {
  if (const QString* v = Value(section, key)) return *v;
  return defaultText.left(kMaxText).toString();
}

int Profile::GetInt(QStringView section, QStringView key, int defaultValue) const {
  const QString* v = Value(section, key);
  if (!v) return defaultValue;
  qsizetype i = 0;
  while (i < v->size() && IsBlank(v->at(i))) ++i;
  bool negative = false;
  if (i < v->size() && (v->at(i) == u'-' || v->at(i) == u'+')) negative = v->at(i++) == u'-';
  long long n = 0;
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (; i < v->size() && v->at(i) >= u'0' && v->at(i) <= u'9'; ++i) {
    // Capping at 2^31 stops overflow, and "-2147483648" then negates to exactly INT_MIN, while
    // "99999999999" clamps to INT_MAX.
    n = std::min(n * 10 + (v->at(i).unicode() - u'0'), kLimit);
  }
  if (negative) n = -n;
  return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Profile::HasSection(QStringView section) const { return Find(section) != nullptr; }

QStringList Profile::SectionKeys(QStringView section) const {
  const Section* s = Find(section);
  return s ? s->keys : QStringList();
}

// Each call reads and parses the whole file again.
QString GetPrivateProfileString(const QString& fsPath, QStringView section, QStringView key,
                                QStringView defaultText) {
  return Profile::Load(fsPath).GetString(section, key, defaultText);
}

int GetPrivateProfileInt(const QString& fsPath, QStringView section, QStringView key, int defaultValue) {
  return Profile::Load(fsPath).GetInt(section, key, defaultValue);
}

}  // namespace zv
