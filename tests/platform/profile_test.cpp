#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/codepage.h"
#include "platform/profile.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

// Writes `utf8` as cp1251 bytes (line ends as given) and loads it.
class ProfileFile : public ::testing::Test {
 protected:
  QString Write(const char* utf8, const char* name = "Velk2_N.ini") {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zv::ToCp1251(Q(utf8)));
    return path;
  }
  QTemporaryDir dir_;
};

const char* const kSettings =
    "; settings of the station\r\n"
    "[VELK_ALL]\r\n"
    "Kurs1 = 123 \r\n"
    "  NameAp=  \"Пулково\"  \r\n"
    "Single='x'\r\n"
    "Mixed=\"abc'\r\n"
    "Inner=a \"b\" c\r\n"
    "Empty=\r\n"
    "Blank=   \r\n"
    "QuotedEmpty=\"\"\r\n"
    "Minus=-1\r\n"
    "Neg= -42 \r\n"
    "Plus=+17\r\n"
    "Lead=12abc\r\n"
    "Word=abc\r\n"
    "SignBlank=- 5\r\n"
    "Big=99999999999\r\n"
    "Small=-99999999999\r\n"
    "NoValue\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    ";Kurs2=77\r\n"
    "[Секция Ёлка]\r\n"
    "Ключ=значение\r\n"
    "[Broken\r\n"
    "AfterBroken=5\r\n"
    "[velk_all]\r\n"
    "Later=1\r\n"
    "Kurs1=999\r\n"
    "[Ports]\r\n"
    "COM1=/dev/ttyS0\r\n"
    "com2 = /dev/ttyUSB0\r\n"
    "COM1=/dev/other\r\n";

TEST_F(ProfileFile, TextValues) {
  const zv::Profile p = zv::Profile::Load(Write(kSettings));
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"VELK_ALL", "Kurs1", "123"},         // blanks around value trimmed
      {"velk_all", "KURS1", "123"},         // names without regard to case
      {" VELK_ALL ", " Kurs1 ", "123"},     // blanks around asked names too
      {"VELK_ALL", "NameAp", "Пулково"},    // matching double quotes dropped
      {"VELK_ALL", "Single", "x"},          // matching single quotes dropped
      {"VELK_ALL", "Mixed", "\"abc'"},      // quotes that do not match stay
      {"VELK_ALL", "Inner", "a \"b\" c"},   // inner quotes stay
      {"VELK_ALL", "Empty", "dflt"},        // empty value: the default
      {"VELK_ALL", "Blank", "dflt"},
      {"VELK_ALL", "QuotedEmpty", "dflt"},
      {"VELK_ALL", "NoValue", "dflt"},
      {"VELK_ALL", "Missing", "dflt"},
      {"VELK_ALL", "Kurs2", "dflt"},        // comment line
      {"VELK_ALL", "Dup", "first"},         // first occurrence wins
      {"VELK_ALL", "Later", "dflt"},        // keys under a repeated header unread
      {"секция ёЛКА", "КЛЮЧ", "значение"},  // Cyrillic names without regard to case
      {"Секция Ёлка", "AfterBroken", "5"},  // a header without "]" is skipped
      {"Nothing", "Kurs1", "dflt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.GetString(Q(c.section), Q(c.key), u"dflt").toStdString(), c.value) << c.section << "/" << c.key;
  }
  EXPECT_EQ(p.GetString(u"VELK_ALL", u"Empty"), QString());
}

TEST_F(ProfileFile, IntegerValues) {
  const zv::Profile p = zv::Profile::Load(Write(kSettings));
  const struct {
    const char* key;
    int value;
  } cases[] = {
      {"Kurs1", 123},  {"Minus", -1},      {"Neg", -42},          {"Plus", 17},
      {"Lead", 12},    {"Word", 0},        {"SignBlank", 0},      {"NameAp", 0},
      {"Empty", -1},   {"NoValue", -1},    {"Missing", -1},       {"Big", 2147483647},
      {"Small", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(p.GetInt(u"VELK_ALL", Q(c.key)), c.value) << c.key;
  EXPECT_EQ(p.GetInt(u"VELK_ALL", u"Missing", 30), 30);
  EXPECT_EQ(p.GetInt(u"VELK_ALL", u"Minus", 30), -1);  // stored -1 is a value
}

TEST_F(ProfileFile, SectionsAndKeys) {
  const zv::Profile p = zv::Profile::Load(Write(kSettings));
  EXPECT_TRUE(p.HasSection(u"ports"));
  EXPECT_TRUE(p.HasSection(Q("СЕКЦИЯ ЁЛКА")));
  EXPECT_FALSE(p.HasSection(u"Broken"));
  EXPECT_EQ(p.SectionKeys(u"PORTS"), QStringList({"COM1", "com2"}));
  EXPECT_EQ(p.GetString(u"Ports", u"COM1"), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(p.SectionKeys(u"Nothing"), QStringList());
}

TEST_F(ProfileFile, TextCutTo125Characters) {
  const QString long130 = QString(130, QChar(u'Ж'));
  const QByteArray text = "[A]\nLong=" + zv::ToCp1251(long130) + "\nQuoted=\"" + QByteArray(124, 'q') + "z\"\n";
  const QString path = dir_.filePath("cut.ini");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  f.close();
  const zv::Profile p = zv::Profile::Load(path);
  EXPECT_EQ(p.GetString(u"A", u"Long"), long130.left(125));
  EXPECT_EQ(p.GetString(u"A", u"Quoted"), QString(124, u'q') + u'z');  // quotes off, then cut
  EXPECT_EQ(p.GetString(u"A", u"Missing", long130).size(), 125);
}

TEST_F(ProfileFile, LineEndsAndBytes) {
  // LF only, CR only, and a cp1251 byte that is not a letter (0xB9 "№").
  const QString lf = Write("[S]\nA=1\nB=№2\n", "lf.ini");
  EXPECT_EQ(zv::GetPrivateProfileInt(lf, u"S", u"A"), 1);
  EXPECT_EQ(zv::GetPrivateProfileString(lf, u"s", u"b", {}), Q("№2"));
  const QString cr = Write("[S]\rA=1\rB=2", "cr.ini");
  EXPECT_EQ(zv::GetPrivateProfileInt(cr, u"S", u"B"), 2);
}

TEST_F(ProfileFile, MissingFileAndRereading) {
  const QString path = dir_.filePath("none.ini");
  EXPECT_EQ(zv::GetPrivateProfileInt(path, u"S", u"A"), -1);
  EXPECT_EQ(zv::GetPrivateProfileString(path, u"S", u"A", u"x"), QStringLiteral("x"));
  EXPECT_FALSE(zv::Profile::Load(path).HasSection(u"S"));
  // The free functions read the file afresh on every call.
  Write("[S]\nA=1\n", "none.ini");
  EXPECT_EQ(zv::GetPrivateProfileInt(path, u"S", u"A"), 1);
  Write("[S]\nA=2\n", "none.ini");
  EXPECT_EQ(zv::GetPrivateProfileInt(path, u"S", u"A"), 2);
}

}  // namespace
