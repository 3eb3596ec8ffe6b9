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

TEST(ObserverDataFrame, LongTextsAreCutSoTheFrameFitsItsSlot) {
  const ObserverDataBody full = FullObserverDataBody();
  const qsizetype fullSize = zv::WriteObserverDataFrame(full).size();
  const qsizetype limit = fullSize + 100;  // room for 100 characters more
  struct Case {
    const char* what;
    qsizetype metReportExtra, additionalExtra;  // characters beyond the full body's
  };
  const Case cases[] = {
      {"fits", 60, 40},
      {"both long: half of the room each", 500, 500},
      {"short additional info leaves its room to the MET REPORT", 500, 10},
      {"short MET REPORT leaves its room to the additional info", 10, 500},
  };
  for (const Case& c : cases) {
    ObserverDataBody body = full;
    body.MetReportBlock += QString(c.metReportExtra, u'M');
    body.AdditionalInfoBlock += QString(c.additionalExtra, u'S');
    const qsizetype metReport = body.MetReportBlock.size();
    const qsizetype additional = body.AdditionalInfoBlock.size();
    const std::vector<zv::CutBlock> cuts = zv::FitObserverDataBody(body, limit);
    const qsizetype size = zv::WriteObserverDataFrame(body).size();
    EXPECT_LE(size, limit) << c.what;
    if (c.metReportExtra + c.additionalExtra <= 100) {
      EXPECT_TRUE(cuts.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(size, limit) << c.what;  // the room is used to the last byte
    // Each keeps what it has up to its share; the longer one gets the rest.
    const qsizetype room = full.MetReportBlock.size() + full.AdditionalInfoBlock.size() + 100;
    EXPECT_EQ(body.MetReportBlock.size(), std::min(metReport, std::max(room / 2, room - additional))) << c.what;
    EXPECT_EQ(body.MetReportBlock, full.MetReportBlock.left(body.MetReportBlock.size()) +
                                       QString(std::max<qsizetype>(0, body.MetReportBlock.size() - full.MetReportBlock.size()), u'M'))
        << c.what;
    for (const zv::CutBlock& cut : cuts) {
      const bool isMetReport = cut.Tag == QByteArrayView(zv::kMetReportTag);
      EXPECT_EQ(cut.Length, isMetReport ? body.MetReportBlock.size() : body.AdditionalInfoBlock.size()) << c.what;
      EXPECT_LT(cut.Length, isMetReport ? metReport : additional) << c.what;
    }
  }
  // The default limit is the 15-s slot at 1200 baud.
  EXPECT_EQ(zv::kFrameSlotBytes, 1800);
}

TEST(ObserverDataFrame, WhenTheRestAloneIsTooLongTheReasonsAndThenTheMetarAreCut) {
  const ObserverDataBody full = FullObserverDataBody();
  const qsizetype limit = zv::WriteObserverDataFrame(full).size();
  const qsizetype twoTexts = full.MetReportBlock.size() + full.AdditionalInfoBlock.size();
  const qsizetype reasons = full.SpecialReasonBlock.size();
  ASSERT_GT(reasons, 3);
  struct Case {
    const char* what;
    qsizetype over;  // characters the frame is over its limit once the two texts are gone
  };
  const Case cases[] = {
      {"the MET REPORT and the additional information make room enough", 0},
      {"the reasons give up what is still over", 3},
      {"the reasons go whole and the METAR gives up the rest", reasons + 40},
  };
  for (const Case& c : cases) {
    ObserverDataBody body = full;
    body.MetarBlock += QString(twoTexts + c.over, u'A');
    const QString metar = body.MetarBlock;
    const std::vector<zv::CutBlock> cuts = zv::FitObserverDataBody(body, limit);
    EXPECT_EQ(zv::WriteObserverDataFrame(body).size(), limit) << c.what;
    EXPECT_TRUE(body.MetReportBlock.isEmpty()) << c.what;
    EXPECT_TRUE(body.AdditionalInfoBlock.isEmpty()) << c.what;
    EXPECT_EQ(body.SpecialReasonBlock, full.SpecialReasonBlock.left(std::max<qsizetype>(0, reasons - c.over)))
        << c.what;
    const qsizetype metarCut = std::max<qsizetype>(0, c.over - reasons);
    EXPECT_EQ(body.MetarBlock, metar.left(metar.size() - metarCut)) << c.what;
    const auto cutsOf = [&cuts](const char* tag) {
      return std::count_if(cuts.begin(), cuts.end(),
                           [tag](const zv::CutBlock& cut) { return cut.Tag == QByteArrayView(tag); });
    };
    EXPECT_EQ(cutsOf(zv::kSpecialReasonTag), c.over > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(cutsOf(zv::kMetarTag), metarCut > 0 ? 1 : 0) << c.what;
  }
}

}  // namespace
