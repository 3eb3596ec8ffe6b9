// The observer's data frame on the line: its bytes as the writer makes them,
// the texts kept link-safe, bodies whose checksum byte is 0x00 or a bracket
// character read back whole, the readers' faults, and the cut that keeps a
// frame within its 15-s slot.
#include "common/link/observer_data_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codepage.h"
#include "tests/support/link_bodies.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BodyWithChecksum;
using testing_support::FullObserverDataBody;
using testing_support::FillBytes;
using testing_support::Q;
using zv::LinkReadFault;
using zv::ObserverDataBody;
using zv::ObserverDataField;

// The frame's bytes from "{<" through ">}".
QByteArray Bracketed(const QByteArray& frame) { return frame.mid(5, frame.size() - 7); }

TEST(ObserverDataFrame, StartFrameIsFieldsThenEmptyBlocksInItsBracketsAndFill) {
  ObserverDataBody body;
  body.Field(ObserverDataField::ObservationTime) = QStringLiteral("10.12.2026 09:28:15");
  body.Field(ObserverDataField::QnhHpa) = QStringLiteral("-1000.0");
  const QByteArray bytes = zv::WriteObserverDataBody(body);
  EXPECT_TRUE(bytes.startsWith("10.12.2026 09:28:15;;;"));
  EXPECT_TRUE(bytes.endsWith(";-1000.0;;;;;;MR:;MP:;MPR:;SN:;"));
  EXPECT_EQ(bytes.count(';'), 38 + 4);

  const QByteArray frame = zv::WriteObserverDataFrame(body);
  EXPECT_EQ(frame, FillBytes(5) + "{<" + bytes + zv::FrameChecksum(bytes) + ">}" + FillBytes(2));
  EXPECT_EQ(static_cast<uint8_t>(zv::FrameChecksum(bytes)), zv::ByteSum(bytes));
}

TEST(ObserverDataFrame, TextsAreWrittenInCp1251AndKeptLinkSafe) {
  struct Case {
    const char* text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"4.5 м/с", "4.5 \xEC/\xF1"},
      {"150°", "150\xB0"},
      {"a;b", "a,b"},
      {"R12/{290155}", "R12/(290155)"},
      {"end>}", "end>)"},
      {"{<start", "(<start"},
      {"line 1\r\nline 2", "line 1\r\nline 2"},
  };
  for (const Case& c : cases) {
    ObserverDataBody body;
    body.Field(ObserverDataField::PresentWeather) = Q(c.text);
    body.AdditionalInfoBlock = Q(c.text);
    const QByteArray bytes = zv::WriteObserverDataBody(body);
    EXPECT_TRUE(bytes.contains(";" + c.bytes + ";")) << c.text;
    EXPECT_TRUE(bytes.endsWith("SN:" + c.bytes + ";")) << c.text;
    EXPECT_EQ(zv::LinkSafeText(Q(c.text)), zv::FromCp1251(c.bytes)) << c.text;
    // The written frame holds its brackets only where they belong.
    const QByteArray frame = Bracketed(zv::WriteObserverDataFrame(body));
    EXPECT_EQ(frame.indexOf("{<"), 0) << c.text;
    EXPECT_EQ(frame.indexOf(">}"), frame.size() - 2) << c.text;
  }
}

TEST(ObserverDataFrame, FullBodyReadsBackWholeWhateverItsChecksumByte) {
  // A checksum byte of 0, of a bracket character or of the field separator
  // stands just before ">}" and must not upset the reader.
  for (const int checksum : {0x00, int('>'), int('}'), int('{'), int('<'), int(';'), int(':'), 0xFF, 0x8D}) {
    const ObserverDataBody body = BodyWithChecksum(static_cast<uint8_t>(checksum));
    const QByteArray frame = Bracketed(zv::WriteObserverDataFrame(body));
    ASSERT_EQ(static_cast<uint8_t>(frame.at(frame.size() - 3)), checksum);
    EXPECT_TRUE(zv::CheckFrameChecksum(frame)) << checksum;
    const zv::ObserverDataReading r = zv::ReadObserverDataFrame(frame);
    EXPECT_TRUE(r.Good()) << checksum;
    EXPECT_EQ(r.FieldCount, 38);
    EXPECT_EQ(r.Body, body) << checksum;
    ASSERT_EQ(r.Blocks.size(), 4U);
    EXPECT_EQ(r.Blocks[0], (zv::LinkItem{QStringLiteral("MR"), body.MetarBlock}));
    EXPECT_EQ(r.Blocks[3], (zv::LinkItem{QStringLiteral("SN"), body.AdditionalInfoBlock}));
  }
}

TEST(ObserverDataFrame, ChecksumTestOfTheListeners) {
  struct Case {
    QByteArray frame;
    bool good;
  };
  const Case cases[] = {
      {QByteArray("{<\0>}", 5), true},                  // empty body, sum 0
      {"{<A" + QByteArray(1, 'A') + ">}", true},         // "A" sums to "A"
      {"{<AB" + QByteArray(1, char('A' + 'B')) + ">}", true},
      {"{<AB" + QByteArray(1, char('A' + 'B' + 1)) + ">}", false},
      {"{<>}", false},  // no room for a checksum byte
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(zv::CheckFrameChecksum(c.frame), c.good) << c.frame.toHex().constData();
}

TEST(ObserverDataFrame, ReaderFaults) {
  const QByteArray good = Bracketed(zv::WriteObserverDataFrame(FullObserverDataBody()));
  QByteArray changed = good;
  changed[10] = static_cast<char>(changed[10] + 1);
  // 37 fields and the blocks: the blocks' ";" count as fields, the last
  // field runs out of ";".
  ObserverDataBody shortBody = FullObserverDataBody();
  QByteArray shortBytes = zv::WriteObserverDataBody(shortBody);
  shortBytes = shortBytes.left(shortBytes.indexOf("MR:"));  // 38 fields, no blocks
  const QByteArray noBlocks = zv::FrameOfBody(shortBytes);
  QByteArray unended = shortBytes + "MR:METAR ZQDM";
  struct Case {
    const char* what;
    QByteArray frame;
    LinkReadFault fault;
    int fields;
  };
  const Case cases[] = {
      {"good", good, LinkReadFault::kNone, 38},
      {"one body byte changed", changed, LinkReadFault::kChecksum, 0},
      {"no start", good.mid(1), LinkReadFault::kNotFramed, 0},
      {"no end", good.chopped(1), LinkReadFault::kNotFramed, 0},
      {"too short", "{<>}", LinkReadFault::kNotFramed, 0},
      {"fields only", Bracketed(noBlocks), LinkReadFault::kNone, 38},
      {"field 38 unended", Bracketed(zv::FrameOfBody(shortBytes.chopped(1))), LinkReadFault::kFieldUnended, 37},
      {"block unended", Bracketed(zv::FrameOfBody(unended)), LinkReadFault::kBlockUnended, 38},
  };
  for (const Case& c : cases) {
    const zv::ObserverDataReading r = zv::ReadObserverDataFrame(c.frame);
    EXPECT_EQ(r.Fault, c.fault) << c.what;
    EXPECT_EQ(r.FieldCount, c.fields) << c.what;
  }
}

TEST(ObserverDataFrame, BlocksAreReadByTagAndAnUnknownTagLosesTheBlocksBehindIt) {
  QByteArray fields;
  for (int i = 0; i < 38; ++i) fields += ";";
  struct Case {
    QByteArray blocks;
    std::vector<zv::LinkItem> items;
  };
  const auto I = [](const char* tag, const char* value) { return zv::LinkItem{Q(tag), Q(value)}; };
  const Case cases[] = {
      {"MR:;MP:;MPR:;SN:;", {I("MR", ""), I("MP", ""), I("MPR", ""), I("SN", "")}},
      {"SN:info;MR:metar;", {I("SN", "info"), I("MR", "metar")}},
      // "XX" takes nothing: "x;MP" is read as the next tag, "report;SN" as
      // the one after it, and every block behind the unknown tag is lost.
      {"MR:m;XX:x;MP:report;SN:s;", {I("MR", "m")}},
      {"mr:lower;MR:upper;", {}},
      {"trailing text", {}},
  };
  for (const Case& c : cases) {
    const zv::ObserverDataReading r = zv::ReadObserverDataBody(fields + c.blocks);
    EXPECT_TRUE(r.Good()) << c.blocks.constData();
    EXPECT_EQ(r.Blocks, c.items) << c.blocks.constData();
  }
}

// The frame's bytes as the writer's cut counts them: the fields at least as
// wide as the widest the observer writes.
qsizetype CountedBytes(const ObserverDataBody& body) {
  ObserverDataBody fields;
  fields.Fields = body.Fields;
  const qsizetype written = zv::WriteObserverDataBody(fields).size();
  return zv::FrameLineBytes(zv::WriteObserverDataBody(body).size() - written +
                            std::max(written, zv::kWidestObserverFieldsBytes + 17));
}

// Whether `cut` is `text` cut behind a whole group and marked: what it keeps
// is where `text` begins, a blank (or the end) follows it there.
bool CutBehindAGroup(const QString& text, const QString& cut) {
  const QString mark = QString::fromLatin1(zv::kCutMark);
  if (cut == mark) return true;
  if (!cut.endsWith(u' ' + mark)) return false;
  const QString kept = cut.chopped(mark.size() + 1);
  return !kept.isEmpty() && text.startsWith(kept) && kept.size() < text.size() && text[kept.size()].isSpace() &&
         !kept.back().isSpace();
}

// What the slot cannot carry gives way in its order, each text only as far
// as the frame is still over, cut behind a whole group and marked: the
// additional information, then the SPECIAL's reasons, last the MET REPORT;
// the METAR never. A text cut to nothing is the mark alone, never empty.
TEST(ObserverDataFrame, WhatTheSlotCannotCarryGivesWayBehindAGroupWithTheMark) {
  ObserverDataBody full = FullObserverDataBody();
  full.AdditionalInfoBlock = Q("Гололед на ВПП 12, коэффициент сцепления 0,35, на рулежных дорожках снежный накат");
  const QString mark = QString::fromLatin1(zv::kCutMark);
  const qsizetype info = full.AdditionalInfoBlock.size();
  const qsizetype reasons = full.SpecialReasonBlock.size();
  struct Case {
    const char* what;
    qsizetype over;  // bytes the frame is over its limit as written
    bool infoCut, reasonsCut, metReportCut;
  };
  const Case cases[] = {
      {"fits to the byte", 0, false, false, false},
      {"the additional information gives up a few groups", 10, true, false, false},
      {"the additional information goes to its mark, the reasons give up the rest", info - 5 + 3, true, true, false},
      {"the MET REPORT gives way last", info + reasons + 20, true, true, true},
  };
  const qsizetype fitting = CountedBytes(full);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObserverDataBody body = full;
    const std::vector<zv::CutBlock> cuts = zv::FitObserverDataBody(body, fitting - c.over);
    EXPECT_LE(CountedBytes(body), fitting - c.over);
    EXPECT_EQ(body.MetarBlock, full.MetarBlock);
    const std::pair<const QString*, const QString*> texts[] = {
        {&body.AdditionalInfoBlock, &full.AdditionalInfoBlock},
        {&body.SpecialReasonBlock, &full.SpecialReasonBlock},
        {&body.MetReportBlock, &full.MetReportBlock}};
    const bool cut[] = {c.infoCut, c.reasonsCut, c.metReportCut};
    for (size_t i = 0; i < std::size(texts); ++i) {
      const auto [now, before] = texts[i];
      if (!cut[i]) {
        EXPECT_EQ(*now, *before) << i;
        continue;
      }
      EXPECT_TRUE(CutBehindAGroup(*before, *now)) << i << ": " << now->toStdString();
      EXPECT_TRUE(zv::IsCutText(*now)) << i;
    }
    ASSERT_EQ(cuts.size(), size_t(c.infoCut) + c.reasonsCut + c.metReportCut);
    for (const zv::CutBlock& cutBlock : cuts) {
      const QString& text = cutBlock.Tag == QByteArrayView(zv::kAdditionalInfoTag) ? body.AdditionalInfoBlock
                            : cutBlock.Tag == QByteArrayView(zv::kSpecialReasonTag) ? body.SpecialReasonBlock
                                                                                    : body.MetReportBlock;
      EXPECT_EQ(cutBlock.Length, text == mark ? 0 : text.size() - mark.size() - 1);
    }
  }
  // The reasons keep their first phrase whole when that leaves room enough.
  ObserverDataBody body = full;
  zv::FitObserverDataBody(body, fitting - (info - 5) - 8);
  EXPECT_EQ(body.AdditionalInfoBlock, mark);
  EXPECT_EQ(body.SpecialReasonBlock, Q("Уменьшение МДВ [...]"));

  // A METAR too long for the slot by itself stays whole: everything else
  // is down to its mark and the frame is over.
  body = full;
  body.MetarBlock += QString(900, u'A');
  zv::FitObserverDataBody(body, fitting);
  EXPECT_EQ(body.MetarBlock, full.MetarBlock + QString(900, u'A'));
  EXPECT_EQ(body.AdditionalInfoBlock, mark);
  EXPECT_EQ(body.SpecialReasonBlock, mark);
  EXPECT_EQ(body.MetReportBlock, mark);
  EXPECT_GT(CountedBytes(body), fitting);

  // The default limit is the 15-s slot at 1200 baud.
  EXPECT_EQ(zv::kFrameSlotBytes, 1800);
}

// The room of the texts is counted with the fields at their widest, so the
// cut does not move with the values the fields carry; fields wider still
// count as they are.
TEST(ObserverDataFrame, TheCutDoesNotMoveWithTheValues) {
  ObserverDataBody body = FullObserverDataBody();
  body.AdditionalInfoBlock = QString(1300, u'S');
  for (int i = 0; i < 130; ++i) body.AdditionalInfoBlock[i * 10 + 9] = u' ';
  ObserverDataBody calm = body;
  calm.Field(ObserverDataField::WindMean1) = QString::fromUtf8("0.0 м/с");
  calm.Field(ObserverDataField::CrossWindMax1) = QString();
  ObserverDataBody gale = body;
  gale.Field(ObserverDataField::WindMean1) = QString::fromUtf8("35.5 м/с");
  zv::FitObserverDataBody(calm);
  zv::FitObserverDataBody(gale);
  EXPECT_TRUE(zv::IsCutText(calm.AdditionalInfoBlock));
  EXPECT_EQ(calm.AdditionalInfoBlock, gale.AdditionalInfoBlock);
  EXPECT_LE(zv::WriteObserverDataFrame(gale).size(), zv::kFrameSlotBytes);

  // Fields past the widest the observer writes still keep the frame within
  // its slot.
  ObserverDataBody wide = body;
  wide.Field(ObserverDataField::RunwayState) = QString(200, u'R');
  zv::FitObserverDataBody(wide);
  EXPECT_LE(zv::WriteObserverDataFrame(wide).size(), zv::kFrameSlotBytes);
  EXPECT_LT(wide.AdditionalInfoBlock.size(), calm.AdditionalInfoBlock.size());
}

// A listener takes a text cut at another place as the text it shows, not as
// a new one.
TEST(ObserverDataFrame, SameTextOrItsCut) {
  const struct {
    const char* shown;
    const char* received;
    bool same;
  } cases[] = {
      {"A B C", "A B C", true},
      {"A B C D", "A B [...]", true},
      {"A B [...]", "A B C D", true},
      {"A B C [...]", "A B [...]", true},
      {"A B [...]", "A B C [...]", true},
      {"A B C", "A X [...]", false},
      {"A B C", "A B D", false},
      {"", "[...]", false},
      {"A B C", "[...]", false},
      {"[...]", "A B C", false},
      {"", "A B", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zv::SameTextOrItsCut(Q(c.shown), Q(c.received)), c.same) << c.shown << " | " << c.received;
  }
  EXPECT_TRUE(zv::IsCutText(QStringLiteral("A [...]")));
  EXPECT_FALSE(zv::IsCutText(QStringLiteral("A B")));
}

// Mended: a text cut to the mark alone was taken as a new text, and the
// whole text coming back after it as another new one (announced, logged and
// filed twice though the observer never changed it). A listener compares
// what it receives with what it knows of the text, which keeps the whole
// text (or its longest cut) behind a shorter cut or the mark alone.
TEST(ObserverDataFrame, TakeObserverText) {
  const struct {
    const char* known;
    const char* received;
    bool isNew;
    const char* knownAfter;
  } cases[] = {
      {"A B C", "A B C", false, "A B C"},
      {"A B C", "[...]", false, "A B C"},              // the mark alone: a cut of the text
      {"A B C", "A B [...]", false, "A B C"},          // a cut of the whole text known
      {"A B [...]", "A B C", false, "A B C"},          // the whole of a cut known
      {"A [...]", "A B [...]", false, "A B [...]"},    // a longer cut tells more
      {"A B [...]", "A [...]", false, "A B [...]"},
      {"A B C", "A B D", true, "A B D"},               // changed behind a cut or the mark
      {"A B C", "A X [...]", true, "A X [...]"},       // a different cut is a new text
      {"A B C", "A B C D [...]", true, "A B C D [...]"},
      {"A B C", "", true, ""},                         // withdrawn
      {"", "", false, ""},
      {"", "[...]", false, ""},                        // nothing of a new text yet
      {"", "A B", true, "A B"},
      {"", "A [...]", true, "A [...]"},
      {"Нет связи", "[...]", false, "Нет связи"},      // no text of the observer's yet
      {"Нет связи", "A B", true, "A B"},
  };
  for (const auto& c : cases) {
    QString known = Q(c.known);
    EXPECT_EQ(zv::TakeObserverText(known, Q(c.received)), c.isNew) << c.known << " | " << c.received;
    EXPECT_EQ(known, Q(c.knownAfter)) << c.known << " | " << c.received;
  }
}

}  // namespace
