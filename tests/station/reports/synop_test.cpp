// The SYNOP opening groups of a three-hour term: the term, the cloud-height
// and visibility codes, the values frame, the caption over the box; every
// composed text checked against the code form's opening groups.
#include "station/reports/synop.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "platform/clock.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::SynopInputs;
using ostrel::SynopTermRow;
using testing_support::Q;
using zv::WallTime;

// The opening of a land station's report as the code form writes it: AAXX,
// YYGGiw (day 01-31, hour 00-23, wind indicator 0, 1, 3 or 4), IIiii (five
// figures), iRixhVV (iR 0-4, ix 1-7, h 0-9 or /, VV 00-50, 56-99 or //).
// Returns the fault, empty when the text is sound.
QString CheckSynopOpening(const QString& text) {
  // Splitting on single spaces means a doubled or trailing space yields an empty group and fails
  // the count of four.
  const QStringList g = text.split(QLatin1Char(' '));
  if (g.size() != 4) return QStringLiteral("not four groups: ") + text;
  if (g[0] != QStringLiteral("AAXX")) return QStringLiteral("no AAXX");
  static const QRegularExpression yygg(QStringLiteral("^(0[1-9]|[12][0-9]|3[01])([01][0-9]|2[0-3])[0134]$"));
  if (!yygg.match(g[1]).hasMatch()) return QStringLiteral("YYGGiw: ") + g[1];
  static const QRegularExpression ii(QStringLiteral("^[0-9]{5}$"));
  if (!ii.match(g[2]).hasMatch()) return QStringLiteral("IIiii: ") + g[2];
  static const QRegularExpression irixhvv(QStringLiteral("^[0-4][1-7]([0-9/])([0-9]{2}|//)$"));
  const QRegularExpressionMatch m = irixhvv.match(g[3]);
  if (!m.hasMatch()) return QStringLiteral("iRixhVV: ") + g[3];
  // Once the pattern has matched, VV is the last two characters; for 42458 this gives 58.
  const QString vv = g[3].mid(3);
  if (vv != QStringLiteral("//")) {
    const int code = vv.toInt();
    // The pattern lets any two figures through, so 51 to 55 are refused here; 42453 in the last
    // test fails on this line.
    if (code >= 51 && code <= 55) return QStringLiteral("VV 51-55 unused: ") + vv;
  }
  return {};
}

// Fixes the time at 10:47 on day 10, so every test built on it expects YYGGiw 10091, the 09 term
// with wind indicator 1.
SynopInputs Term(std::optional<SynopTermRow> row) {
  SynopInputs in;
  in.Time = WallTime(2026, 12, 10, 10, 47, 0);
  in.StationIndex = QStringLiteral("99000");
  in.TermRow = row;
  return in;
}

// The closing CheckSynopOpening call tests the composed text against the code form apart from the
// exact string compared first.
TEST(Synop, TheOpeningGroupsCaptionAndValuesOfATerm) {
  const ostrel::SynopComposition s = ostrel::ComposeSynop(Term(SynopTermRow{420, 8000}));
  // With a height of 420 and a visibility of 8000 the last group is 42458: h 4 and VV 58, as the
  // tables below also give.
  EXPECT_EQ(*s.TextSynop, QStringLiteral("AAXX 10091 99000 42458"));
  EXPECT_EQ(*s.TermCaption, Q("Срок 09ч.00мин 10.12.26г"));
  ASSERT_TRUE(s.L_Synop);
  for (size_t i = 0; i < 14; ++i) {
    // Only slot 9, the visibility, and slot 10, the cloud height, carry numbers; the other twelve
    // keep the empty mark.
    const QString expected = i == 10 ? QStringLiteral("420") : i == 9 ? QStringLiteral("8000") : QStringLiteral("----");
    EXPECT_EQ((*s.L_Synop)[i], expected) << i;
  }
  EXPECT_EQ(CheckSynopOpening(*s.TextSynop), QString());
}

TEST(Synop, NoRowAtTheTerm) {
  const ostrel::SynopComposition s = ostrel::ComposeSynop(Term(std::nullopt));
  // Without a row both h and VV are written as slashes, and every value slot keeps the empty mark.
  EXPECT_EQ(*s.TextSynop, QStringLiteral("AAXX 10091 99000 42///"));
  for (const QString& v : *s.L_Synop) EXPECT_EQ(v, QStringLiteral("----"));
  EXPECT_EQ(CheckSynopOpening(*s.TextSynop), QString());
}

TEST(Synop, TermsOfTheDay) {
  struct Case {
    QDateTime t;
    const char* yygg;
  } cases[] = {
      {WallTime(2026, 12, 10, 0, 0, 0), "1000"},  {WallTime(2026, 12, 10, 2, 59, 59), "1000"},
      {WallTime(2026, 12, 10, 3, 0, 0), "1003"},  {WallTime(2026, 12, 31, 23, 59, 0), "3121"},
      {WallTime(2026, 12, 1, 20, 59, 0), "0118"},
  };
  for (const Case& c : cases) {
    SynopInputs in = Term(SynopTermRow{420, 8000});
    in.Time = c.t;
    const QString text = *ostrel::ComposeSynop(in).TextSynop;
    // mid(5, 5) takes the YYGGiw group after AAXX and its space; the hour falls to the start of
    // its three-hour term, so 02:59:59 gives 00 and 20:59 gives 18.
    EXPECT_EQ(text.mid(5, 5), QString::fromLatin1(c.yygg) + QLatin1Char('1')) << text.toStdString();
  }
}

TEST(Synop, CloudHeightCodeAtEveryClassEdge) {
  struct Case {
    float height;
    const char* h;
    const char* label;
  } cases[] = {
      {-1000, "/", "----"}, {-1003, "0", "M50"},  {-1008, "6", ">1000"}, {-1002, "8", ">2000"},
      {-1001, "9", ">7500"}, {0, "0", ""},        {49, "0", "49"},       {50, "1", "50"},
      {99, "1", "99"},      {100, "2", "100"},    {199, "2", "199"},     {200, "3", "200"},
      {299, "3", "299"},    {300, "4", "300"},    {599, "4", "599"},     {600, "5", "600"},
      {999, "5", "999"},    {1000, "6", "1000"},  {1499, "6", "1499"},   {1500, "7", "1500"},
      {1999, "7", "1999"},  {2000, "8", "2000"},  {2490, "8", "2490"},   {2500, "9", "2500"},
      {9000, "9", "9000"},
  };
  // Coded negative heights each have their own h and label; plain heights are tried on both sides
  // of every class edge, e.g. 49 gives 0 and 50 gives 1.
  for (const Case& c : cases) {
    EXPECT_EQ(ostrel::SynopCloudHeightCode(c.height), QString::fromLatin1(c.h)) << c.height;
    const ostrel::SynopComposition s = ostrel::ComposeSynop(Term(SynopTermRow{c.height, 8000}));
    EXPECT_EQ((*s.L_Synop)[10], QString::fromLatin1(c.label)) << c.height;
    // The visibility stays 8000, so in this loop the group ends in 58 and only h changes.
    EXPECT_EQ(*s.TextSynop, QStringLiteral("AAXX 10091 99000 42") + QString::fromLatin1(c.h) + QStringLiteral("58"));
    EXPECT_EQ(CheckSynopOpening(*s.TextSynop), QString()) << c.height;
  }
}

TEST(Synop, VisibilityCodeRoundedDownToAStep) {
  struct Case {
    float mor;
    const char* vv;
    const char* label;
  } cases[] = {
      {-1000, "//", "----"}, {-1015, "//", "----"}, {-1005, "//", "0"},    {-1006, "00", "0"},
      {-1004, "56", ">6000"}, {0, "00", ""},         {99, "00", "99"},      {100, "01", "100"},
      {199, "01", "199"},    {850, "08", "850"},     {4999, "49", "4999"},  {5000, "50", "5000"},
      {5999, "50", "5999"},  {6000, "56", "6000"},   {9999, "60", "9999"},  {10500, "60", "10500"},
      {30000, "80", "30000"}, {34999, "80", "34999"}, {35000, "81", "35000"}, {69999, "87", "69999"},
      {70000, "88", "70000"}, {70001, "89", "70001"},
  };
  // Codes are tried against a limit of 6000; the composed text agrees with that limit, as -1004
  // gives 56 in both.
  for (const Case& c : cases) {
    EXPECT_EQ(ostrel::SynopVisibilityCode(c.mor, 6000), QString::fromLatin1(c.vv)) << c.mor;
    const ostrel::SynopComposition s = ostrel::ComposeSynop(Term(SynopTermRow{420, c.mor}));
    // The height stays 420, so h is 4 and only VV changes.
    EXPECT_EQ(*s.TextSynop, QStringLiteral("AAXX 10091 99000 424") + QString::fromLatin1(c.vv)) << c.mor;
    EXPECT_EQ((*s.L_Synop)[9], QString::fromLatin1(c.label)) << c.mor;
    EXPECT_EQ(CheckSynopOpening(*s.TextSynop), QString()) << c.mor;
  }
  // Above the range: the code of the meters' limit.
  EXPECT_EQ(ostrel::SynopVisibilityCode(-1004, 10000), QStringLiteral("60"));
  EXPECT_EQ(ostrel::SynopVisibilityCode(-1011, 6000), QStringLiteral("00"));
}

TEST(Synop, TheCheckerRefusesBrokenOpenings) {
  // Each text breaks one rule: a short last group, hour 24, a four-figure index, VV 53, a letter
  // for h, and a misspelt AAXX.
  for (const char* bad : {"AAXX 10091 99000 425", "AAXX 10241 99000 42458", "AAXX 10091 9900 42458",
                          "AAXX 10091 99000 42453", "AAXX 10091 99000 42X58", "AAX 10091 99000 42458"}) {
    EXPECT_FALSE(CheckSynopOpening(QString::fromLatin1(bad)).isEmpty()) << bad;
  }
}

}  // namespace
