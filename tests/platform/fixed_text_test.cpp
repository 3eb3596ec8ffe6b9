#include "platform/fixed_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FixedText, StartsAsCode0AndAssignsLeftAlignedBlankPadded) {
  zv::FixedText<6> t;
  EXPECT_EQ(t.ToString(), QString(6, QChar(0)));

  t = QStringLiteral("SKC");
  EXPECT_EQ(t.ToString(), QStringLiteral("SKC   "));
  EXPECT_TRUE(t == QStringLiteral("SKC   "));

  t = QStringLiteral("BKN012CB");  // cut to six
  EXPECT_EQ(t.ToString(), QStringLiteral("BKN012"));

  t = QString();
  EXPECT_EQ(t.ToString(), QStringLiteral("      "));
}

TEST(FixedText, FileFormIsOneCp1251BytePerCharacterAndReadsBackExactly) {
  zv::FixedText<6> t(QStringLiteral("ДОЖДЬ"));
  const QByteArray bytes = t.ToCp1251();
  EXPECT_EQ(bytes, QByteArray("\xC4\xCE\xC6\xC4\xDC ", 6));
  EXPECT_EQ(zv::FixedText<6>::FromCp1251(bytes), t);

  // Stored bytes are taken as they are: code 0 stays, no blank padding.
  const QByteArray raw("AB\0\0\0\0", 6);
  EXPECT_EQ(zv::FixedText<6>::FromCp1251(raw).ToString(), QString::fromLatin1(raw));
  EXPECT_EQ(zv::FixedText<6>::FromCp1251(raw).ToCp1251(), raw);
  // A short piece reads its bytes followed by code 0.
  EXPECT_EQ(zv::FixedText<4>::FromCp1251("XY").ToString(), QString::fromLatin1("XY\0\0", 4));
}

}  // namespace
