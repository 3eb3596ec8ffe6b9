#pragma once
// FixedText<N>: a text of exactly N characters, as the records of the system
// hold their short codes (runway state, weather, cloud groups, hour texts).
//
// The characters are held as QChar (UTF-16 code units), so the text compares
// and joins with QString directly; files carry it as N cp1251 bytes, one byte
// per character. A new FixedText holds N characters of code 0. Assigning a
// text stores it left-aligned: a shorter text is padded with blanks, a longer
// one is cut to N characters.
#include "platform/codepage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>

namespace zv {

template <int N>
class FixedText {
  static_assert(N > 0);

 public:
  static constexpr int Size = N;

  FixedText() = default;
  explicit FixedText(QStringView text) { Assign(text); }

  FixedText& operator=(QStringView text) {
    Assign(text);
    return *this;
  }
  FixedText& operator=(const QString& text) {
    Assign(text);
    return *this;
  }

  // Left-aligned, blank-padded, cut to N characters.
  void Assign(QStringView text) {
    const int n = static_cast<int>(std::min<qsizetype>(text.size(), N));
    for (int i = 0; i < n; ++i) chars_[i] = text[i].unicode();
    for (int i = n; i < N; ++i) chars_[i] = u' ';
  }

  // All N characters, padding and code-0 characters included.
  QString ToString() const { return QString(reinterpret_cast<const QChar*>(chars_.data()), N); }

  QChar At(int i) const { return QChar(chars_.at(i)); }

  // The N cp1251 bytes of the file form (a character cp1251 lacks becomes "?").
  QByteArray ToCp1251() const { return zv::ToCp1251(QStringView(chars_.data(), N)); }

  // Reads the file form: the first N bytes, exactly as stored (no padding
  // with blanks); bytes missing at the end read as code 0.
  static FixedText FromCp1251(QByteArrayView bytes) {
    FixedText t;
    const QString s = zv::FromCp1251(bytes.first(std::min<qsizetype>(bytes.size(), N)));
    for (qsizetype i = 0; i < s.size(); ++i) t.chars_[i] = s[i].unicode();
    return t;
  }

  friend bool operator==(const FixedText&, const FixedText&) = default;
  friend bool operator==(const FixedText& a, QStringView b) { return QStringView(a.chars_.data(), N) == b; }

 private:
  std::array<char16_t, N> chars_{};
};

}  // namespace zv
