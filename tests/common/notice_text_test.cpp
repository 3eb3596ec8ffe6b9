// A notice as the error output gets it: every line after the program's name,
// the line breaks of the notice (carriage returns) as line feeds.
#include <gtest/gtest.h>

#include "common/notice_text.h"

namespace {

TEST(NoticeErrorLines, EachLineOfTheNoticeAfterTheProgramsName) {
  const struct {
    QString text;
    QByteArray lines;
  } cases[] = {
      {QStringLiteral("Одна строка"), "kestan: Одна строка\n"},
      // Lines joined by LineBreak, an empty line among them (two breaks in a
      // row), a blank at the start of the text kept as it stands.
      {QStringLiteral(" Не определен каталог\r\rУкажите параметр\rБез этого"),
       "kestan:  Не определен каталог\nkestan:\nkestan: Укажите параметр\nkestan: Без этого\n"},
      {QStringLiteral("a\r\nb\nc"), "kestan: a\nkestan: b\nkestan: c\n"},
      // A break at the end starts no line; an empty notice is one line still.
      {QStringLiteral("a\r"), "kestan: a\n"},
      {QString(), "kestan:\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::NoticeErrorLines(QStringLiteral("kestan"), c.text), c.lines);
}

}  // namespace
