// The receiver of the line: frames and replies cut out of bytes that arrive
// in pieces of any size, each from the last start marker before its end (a
// message cut short is dropped, the next whole one taken), judged by
// checksum and trust check, refusals counted once per burst; the limit of
// the buffer.
#include "common/link/receive_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/link/link_trust.h"
#include "common/link/observer_data_frame.h"
#include "tests/support/link_bodies.h"
#include "tests/support/link_cases.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::FillBytes;
using testing_support::Q;
using testing_support::FrameCases;
using testing_support::LinkCase;
using testing_support::ReplyCases;

struct Outcome {
  std::vector<QByteArray> taken;
  int refused = 0;
  int opened = 0;       // refusals that opened a burst
  int burstEnded = 0;   // the largest burst a trusted message ended
};

Outcome Feed(zv::LinkReceiver& receiver, const std::vector<QByteArray>& pieces) {
  Outcome out;
  for (const QByteArray& piece : pieces) {
    for (const zv::ReceivedMessage& m : receiver.Receive(piece)) {
      if (m.Trusted()) {
        out.taken.push_back(m.Bytes);
        out.burstEnded = std::max(out.burstEnded, m.BurstEnded);
      }
      if (m.Verdict == zv::LinkVerdict::kRefused) {
        ++out.refused;
        out.opened += m.OpensBurst ? 1 : 0;
        EXPECT_FALSE(m.Fault.isEmpty());
      }
    }
  }
  return out;
}

// Every row of the tables, in one piece and one byte at a time: the same
// messages taken and refused.
void CheckTable(zv::LinkMessageKind kind, const std::vector<LinkCase>& cases) {
  for (const LinkCase& c : cases) {
    for (const bool bytewise : {false, true}) {
      zv::LinkReceiver receiver(kind);
      std::vector<QByteArray> pieces;
      if (bytewise) {
        for (qsizetype i = 0; i < c.line.size(); ++i) pieces.push_back(c.line.sliced(i, 1));
      } else {
        pieces.push_back(c.line);
      }
      const Outcome o = Feed(receiver, pieces);
      EXPECT_EQ(o.taken, c.taken) << c.what << (bytewise ? " (byte by byte)" : "");
      EXPECT_EQ(o.refused, c.refused) << c.what;
      EXPECT_EQ(receiver.RefusedCount(), c.refused) << c.what;
      EXPECT_EQ(o.opened, c.refused > 0 ? 1 : 0) << c.what << ": noted once per burst";
      if (c.refused > 1 && !c.taken.empty()) {
        EXPECT_EQ(o.burstEnded, c.refused) << c.what;
      }
    }
  }
}

TEST(LinkReceiver, FramesTable) { CheckTable(zv::LinkMessageKind::kFrame, FrameCases()); }
TEST(LinkReceiver, RepliesTable) { CheckTable(zv::LinkMessageKind::kReply, ReplyCases()); }

TEST(LinkReceiver, FrameInPiecesIsTakenWhenItsEndArrives) {
  const QByteArray line = zv::WriteObserverDataFrame(testing_support::CaseBodyA());
  zv::LinkReceiver receiver(zv::LinkMessageKind::kFrame);
  for (qsizetype i = 0; i < line.size(); ++i) {
    const auto got = receiver.Receive(line.sliced(i, 1));
    if (!got.empty()) {
      EXPECT_EQ(i, line.size() - 3) << "taken only when the \"}\" arrives";
      ASSERT_EQ(got.size(), 1U);
      EXPECT_TRUE(got[0].Trusted());
      EXPECT_EQ(got[0].Bytes, line.mid(5, line.size() - 7));
    }
  }
  EXPECT_TRUE(receiver.Bytes().isEmpty()) << "fill bytes are not kept";
  // The start of the next frame behind an end waits for the rest of it.
  const QByteArray next = zv::WriteObserverDataFrame(testing_support::CaseBodyB());
  EXPECT_TRUE(receiver.Receive(line + next.first(60)).size() == 1);
  EXPECT_EQ(receiver.Bytes(), next.mid(5, 55));
  const auto rest = receiver.Receive(next.sliced(60));
  ASSERT_EQ(rest.size(), 1U);
  EXPECT_EQ(rest[0].Bytes, next.mid(5, next.size() - 7));
}

TEST(LinkReceiver, ReplyWaitsForItsChecksumByte) {
  zv::LinkReceiver receiver(zv::LinkMessageKind::kReply);
  // A text whose bytes up to "]" sum to "]": taken too early, "]" would
  // pass as its own checksum.
  QByteArray text = "[OK;TM:NOSIG;TMR:TREND NOSIG;";
  while (zv::ReplyChecksum(text + "]") != ']') text.insert(text.size() - 1, 'A');
  EXPECT_TRUE(receiver.Receive(text + "]").empty());
  const auto got = receiver.Receive(QByteArray(1, zv::ReplyChecksum(text + "]")));
  ASSERT_EQ(got.size(), 1U);
  EXPECT_TRUE(got[0].Trusted());
}

TEST(LinkReceiver, WhereAMessageStandsAndEnds) {
  using K = zv::LinkMessageKind;
  const struct {
    const char* what;
    K kind;
    QByteArray text;
    qsizetype start, end;  // -2: no message end yet
  } cases[] = {
      {"a frame among fill bytes", K::kFrame, "\xFF\xFF{<a;\x01>}\xFF", 2, 9},
      {"a frame cut short in front of the next", K::kFrame, "{<a;b{<c;\x01>}", 5, 12},
      {"a frame end without a start", K::kFrame, "noise>}{<", -1, 7},
      {"no frame end yet", K::kFrame, "{<abc", -2, 0},
      {"a checksum byte \">\" before the end", K::kFrame, "{<a;>>}", 0, 7},
      {"a reply and its checksum byte", K::kReply, "\xFF[OK;]\x8D\xFF", 1, 7},
      {"a reply cut short in front of the next", K::kReply, "[OK;TM:A[OK;]\x8D", 8, 14},
      {"a checksum byte not arrived yet", K::kReply, "xx[OK;]", -2, 0},
      {"a lone \"]\" before a reply", K::kReply, "]x[OK;]c", -1, 1},
      {"a checksum byte \"]\"", K::kReply, "[A]]", 0, 4},
  };
  for (const auto& c : cases) {
    const auto span = zv::NextMessage(c.kind, c.text);
    if (c.start == -2) {
      EXPECT_FALSE(span) << c.what;
      continue;
    }
    ASSERT_TRUE(span) << c.what;
    EXPECT_EQ(span->Start, c.start) << c.what;
    EXPECT_EQ(span->End, c.end) << c.what;
  }
}

TEST(LinkReceiver, ChecksumDecidesAndAnEmptyBodyIsRefused) {
  zv::LinkReceiver receiver(zv::LinkMessageKind::kFrame);
  QByteArray bad = zv::WriteObserverDataFrame(testing_support::CaseBodyA());
  bad[40] = static_cast<char>(bad[40] + 1);
  const auto dropped = receiver.Receive(bad);
  ASSERT_EQ(dropped.size(), 1U);
  EXPECT_EQ(dropped[0].Verdict, zv::LinkVerdict::kBadChecksum);
  EXPECT_EQ(receiver.BadChecksumCount(), 1);
  // An empty body with checksum 0 passes the checksum but is no frame.
  const auto empty = receiver.Receive(QByteArray("{<\0>}", 5));
  ASSERT_EQ(empty.size(), 1U);
  EXPECT_EQ(empty[0].Verdict, zv::LinkVerdict::kRefused);
  EXPECT_EQ(empty[0].Fault, QStringLiteral("полей 0 вместо 38"));
  EXPECT_EQ(receiver.Receive("{<>}")[0].Verdict, zv::LinkVerdict::kBadChecksum) << "no checksum byte";
}

// A message still coming that outgrows the buffer is refused as too long,
// once, and counted with the refusals: nothing leaves the line unsaid but a
// bad checksum.
TEST(LinkReceiver, AMessageThatOutgrowsTheBufferIsRefusedAsTooLong) {
  zv::LinkReceiver receiver(zv::LinkMessageKind::kFrame);
  EXPECT_EQ(receiver.Limit(), 3000);
  EXPECT_TRUE(receiver.Receive("{<" + QByteArray(2997, 'x')).empty());
  EXPECT_TRUE(receiver.Receive("x").empty());
  EXPECT_EQ(receiver.Bytes().size(), 3000) << "3000 characters stay";
  std::vector<zv::ReceivedMessage> got = receiver.Receive("x");
  EXPECT_TRUE(receiver.Bytes().isEmpty()) << "the event that brought it over 3000 empties it";
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0].Verdict, zv::LinkVerdict::kRefused);
  EXPECT_EQ(got[0].Fault, Q("кадр длиннее 15 с линии"));
  EXPECT_TRUE(got[0].OpensBurst);
  EXPECT_EQ(got[0].Bytes.size(), 3001);
  EXPECT_EQ(receiver.RefusedCount(), 1);
  // The rest of that message, up to its end, is no message: nothing more.
  EXPECT_TRUE(receiver.Receive(QByteArray(700, 'x') + ">}").empty());
  // Noise without a start is never kept, nor refused.
  EXPECT_TRUE(receiver.Receive(QByteArray(5000, 'x')).empty());
  EXPECT_TRUE(receiver.Bytes().isEmpty());
  EXPECT_EQ(receiver.RefusedCount(), 1);
  // A frame end in the read that passes the limit still cuts first; the
  // next whole frame ends the burst.
  const QByteArray line = zv::WriteObserverDataFrame(testing_support::CaseBodyA());
  got = receiver.Receive("{<" + QByteArray(2990, 'x') + line);
  ASSERT_EQ(got.size(), 1U);
  EXPECT_TRUE(got[0].Trusted());
  EXPECT_EQ(got[0].BurstEnded, 1);

  // The observer's reply receiver keeps as much of a reply still coming, and
  // refuses it in the words of its journal line.
  zv::LinkReceiver replies(zv::LinkMessageKind::kReply, zv::kReplyBufferLimit);
  EXPECT_TRUE(replies.Receive("[OK;TM:" + QByteArray(1500, 'X')).empty());
  got = replies.Receive(QByteArray(1600, 'X'));
  EXPECT_TRUE(replies.Bytes().isEmpty());
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(got[0].Verdict, zv::LinkVerdict::kRefused);
  EXPECT_EQ(got[0].Fault, Q("ответ длиннее 15 с линии"));
  EXPECT_EQ(replies.RefusedCount(), 1);
}

}  // namespace
