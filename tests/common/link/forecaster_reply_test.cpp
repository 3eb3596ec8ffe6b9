// The forecaster's reply: the bytes the forecaster's workstation writes and
// what the observer's workstation takes out of one read of its line.
#include "common/link/forecaster_reply.h"

#include <gtest/gtest.h>

#include "common/link/observer_data_frame.h"
#include "common/link/receive_buffer.h"
#include "platform/codepage.h"
#include "tests/support/link_bodies.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::FillBytes;
using testing_support::Q;

// "[" text "]" and its checksum.
QByteArray Reply(const QByteArray& inner) {
  // Wraps inner in brackets and appends the one checksum byte that ReplyChecksum computes over the
  // bracketed text, which is the form ReadForecasterReply accepts.
  const QByteArray text = "[" + inner + "]";
  return text + zv::ReplyChecksum(text);
}

// Each case gives a TREND pair, a refresh flag and the exact expected bytes: five fill bytes, the
// bracketed reply with its checksum, then three fill bytes. An empty trend writes no TM or TMR
// item, while a trend with only its first text still writes both.
TEST(ForecasterReply, WriterBytes) {
  struct Case {
    const char* what;
    zv::TrendReply trend;
    bool refresh;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"acknowledgement", {}, false, FillBytes(5) + QByteArray::fromHex("5B4F4B3B5D8D") + FillBytes(3)},
      {"refresh, no TREND", {}, true, FillBytes(5) + "[OK;RF;]" + QByteArray(1, '\x60') + FillBytes(3)},
      {"one TREND: both blocks", {Q("NOSIG"), {}}, false, FillBytes(5) + Reply("OK;TM:NOSIG;TMR:;") + FillBytes(3)},
      {"both, refreshed", {Q("BECMG FM0600 0300 FG"), Q("TREND BECMG FM0600 VIS 300M FG")}, true,
       FillBytes(5) + Reply("OK;RF;TM:BECMG FM0600 0300 FG;TMR:TREND BECMG FM0600 VIS 300M FG;") + FillBytes(3)},
  };
  for (const Case& c : cases) EXPECT_EQ(zv::WriteForecasterReply(c.trend, c.refresh), c.bytes) << c.what;
}

// Whether a reply is accepted depends only on a first bracket pair with a correct checksum byte
// right after it. The Ok flag, the refresh flag and the items come from the text inside, and an
// unknown key drops every item that follows it.
TEST(ForecasterReply, ReaderTakesTheFirstBracketPairWithItsChecksum) {
  const auto I = [](const char* tag, const char* value) { return zv::LinkItem{Q(tag), Q(value)}; };
  const QByteArray written = zv::WriteForecasterReply({Q("TEMPO 0800 BR"), Q("TREND TEMPO VIS 800M BR")}, true);
  struct Case {
    const char* what;
    QByteArray received;
    bool accepted;
    bool ok, refresh;
    std::vector<zv::LinkItem> items;
  };
  // Without OK the reply is still accepted, but with Ok false. A TM lacking its closing ';' is
  // accepted yet yields no items.
  const Case cases[] = {
      {"acknowledgement", Reply("OK;"), true, true, false, {}},
      {"as written, fill bytes around", written, true, true, true,
       {I("TM", "TEMPO 0800 BR"), I("TMR", "TREND TEMPO VIS 800M BR")}},
      {"empty TM", Reply("OK;TM:;TMR:TREND NOSIG;"), true, true, false, {I("TM", ""), I("TMR", "TREND NOSIG")}},
      {"unknown key spoils the items after it", Reply("OK;XX:1;TM:NOSIG;TMR:TREND NOSIG;"), true, true, false, {}},
      {"unknown key after the TREND", Reply("OK;TM:NOSIG;TMR:TREND NOSIG;XX:1;"), true, true, false,
       {I("TM", "NOSIG"), I("TMR", "TREND NOSIG")}},
      {"valid without OK", Reply("NO;TM:NOSIG;TMR:;"), true, false, false, {I("TM", "NOSIG"), I("TMR", "")}},
      {"only the first pair", Reply("OK;") + Reply("OK;TM:NOSIG;TMR:;"), true, true, false, {}},
      {"a short reply", Reply(""), true, false, false, {}},
      {"TM without its ;", Reply("OK;TM:NOSIG"), true, true, false, {}},
      {"Cyrillic text", Reply("OK;TM:" + zv::ToCp1251(Q("Тест")) + ";TMR:;"), true, true, false,
       {I("TM", "Тест"), I("TMR", "")}},
      {"checksum byte not arrived yet", "[OK;]", false, false, false, {}},
      {"wrong checksum", "[OK;]" + QByteArray(1, '\x8E'), false, false, false, {}},
      {"no opening bracket", "OK;]" + QByteArray(1, '\x8D'), false, false, false, {}},
      {"closing bracket first", "]x" + Reply("OK;"), false, false, false, {}},
      {"nothing", "", false, false, false, {}},
  };
  for (const Case& c : cases) {
    const auto r = zv::ReadForecasterReply(c.received);
    ASSERT_EQ(r.has_value(), c.accepted) << c.what;
    // A rejected input has no reply, so its fields are not checked.
    if (!r) continue;
    EXPECT_EQ(r->Ok, c.ok) << c.what;
    EXPECT_EQ(r->Refresh, c.refresh) << c.what;
    EXPECT_EQ(r->Items, c.items) << c.what;
  }
  // The same reply with an unterminated TM is flagged as not Complete.
  EXPECT_FALSE(zv::ReadForecasterReply(Reply("OK;TM:NOSIG"))->Complete);
}

// The observer's reading over several reads (the common receiver): each
// case is a series of reads, with the TREND for METAR of every reply taken
// after each read, and the bytes kept at the end.
TEST(ForecasterReply, RepliesOverSeveralReads) {
  // In pair both texts are exactly kTrendTextLimit long; in over the second text is one character
  // longer. The receiver refuses over and counts it in RefusedCount, while still taking the valid
  // reply that follows.
  const int limit = static_cast<int>(zv::kTrendTextLimit);
  const QByteArray pair = zv::WriteForecasterReply({QByteArray(limit, 'M'), QByteArray(limit, 'R')}, false);
  const QByteArray over = zv::WriteForecasterReply({QByteArray(limit, 'M'), QByteArray(limit + 1, 'R')}, false);
  const QByteArray a = Reply("OK;TM:A;TMR:;");
  const QByteArray b = Reply("OK;TM:B;TMR:;");
  struct Case {
    const char* what;
    std::vector<QByteArray> reads;
    std::vector<QStringList> taken;  // per read
    QByteArray kept;
    int refused = 0;
  };
  const Case cases[] = {
      {"a pair at the TREND limit in one read", {pair}, {{QString(limit, u'M')}}, ""},
      {"the pair in pieces of 512", {pair.left(512), pair.mid(512)}, {{}, {QString(limit, u'M')}}, ""},
      {"a TREND one character past the limit: refused", {over + a}, {{Q("A")}}, "", 1},
      {"cut before its checksum byte", {a.chopped(1), a.right(1)}, {{}, {Q("A")}}, ""},
      {"two replies in one read, in order", {FillBytes(3) + a + FillBytes(3) + b}, {{Q("A"), Q("B")}}, ""},
      {"the start of the next one kept", {a + FillBytes(5) + "[OK;T"}, {{Q("A")}}, "[OK;T"},
      {"a reply cut short on the line, a whole one after it", {"[OK;TM:LOST" + b}, {{Q("B")}}, ""},
      {"a wrong checksum, the next one taken", {a.chopped(1) + "x" + b}, {{Q("B")}}, ""},
      {"no reply start: nothing kept", {FillBytes(8) + "OK;]"}, {{}}, ""},
      {"beyond the buffer without an end: refused as too long",
       {"[OK;TM:" + QByteArray(1500, 'X'), QByteArray(1600, 'X'), b},
       {{}, {}, {Q("B")}},
       "",
       1},
  };
  for (const Case& c : cases) {
    // A fresh receiver for each case, so kept bytes and refusals never carry over between cases.
    // One read can yield several messages, and untrusted ones are skipped instead of parsed.
    zv::LinkReceiver receiver(zv::LinkMessageKind::kReply, zv::kReplyBufferLimit);
    for (size_t i = 0; i < c.reads.size(); ++i) {
      QStringList taken;
      for (const zv::ReceivedMessage& m : receiver.Receive(c.reads[i])) {
        if (!m.Trusted()) continue;
        const auto r = zv::ReadForecasterReply(m.Bytes);
        ASSERT_TRUE(r) << c.what;
        EXPECT_TRUE(r->Ok) << c.what;
        // Each trusted reply adds its first item's value, or "?" when it has none, so each read's
        // list shows which replies got through and in what order.
        taken << (r->Items.empty() ? QStringLiteral("?") : r->Items.front().Value);
      }
      EXPECT_EQ(taken, c.taken[i]) << c.what << " read " << i;
    }
    // After the last read the receiver holds only the start of an unfinished reply, and bytes with
    // no '[' before them are not kept.
    EXPECT_EQ(receiver.Bytes(), c.kept) << c.what;
    EXPECT_EQ(receiver.RefusedCount(), c.refused) << c.what;
  }
}

// The hex sample passes, the same bytes with the last byte lowered by one fail, and empty input
// fails.
TEST(ForecasterReply, ChecksumCoversBracketsToBracket) {
  EXPECT_TRUE(zv::CheckReplyChecksum(QByteArray::fromHex("5B4F4B3B5D8D")));
  EXPECT_FALSE(zv::CheckReplyChecksum(QByteArray::fromHex("5B4F4B3B5D8C")));
  EXPECT_FALSE(zv::CheckReplyChecksum(""));
  // A checksum that happens to be "]" or 0 is still one byte after "]".
  for (const char* trend : {"A", "AB", "NOSIG", "TEMPO FG", "BECMG 2000"}) {
    const QByteArray bytes = zv::WriteForecasterReply({Q(trend), Q(trend)}, false);
    const auto r = zv::ReadForecasterReply(bytes);
    ASSERT_TRUE(r) << trend;
    EXPECT_EQ(r->Items.size(), 2U);
  }
}

}  // namespace
