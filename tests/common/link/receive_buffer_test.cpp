// The listeners' receive buffer: frames cut out of bytes that arrive in pieces
// of any size, only the first frame of what is taken, stray ends and lost
// starts, bad checksums dropped, the limit of the buffer.
#include "common/link/receive_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/link/observer_data_frame.h"
#include "tests/support/link_bodies.h"

namespace {

using testing_support::FillBytes;
using testing_support::FullObserverDataBody;

// A frame as it goes on the line (fill bytes included) and its bytes from
// "{<" through ">}".
QByteArray LineFrameAt(const QString& time = QStringLiteral("10.12.2026 09:28:15")) {
  zv::ObserverDataBody body = FullObserverDataBody();
  body.Field(zv::ObserverDataField::ObservationTime) = time;
  return zv::WriteObserverDataFrame(body);
}
QByteArray FrameBytesOf(const QByteArray& lineFrame) { return lineFrame.mid(5, lineFrame.size() - 7); }

// Feeds the pieces one receive event each; the frames given, in order.
std::vector<QByteArray> FeedPieces(zv::ReceiveBuffer& buffer, const std::vector<QByteArray>& pieces) {
  std::vector<QByteArray> out;
  for (const QByteArray& piece : pieces) {
    if (auto frame = buffer.Receive(piece)) out.push_back(*frame);
  }
  return out;
}

TEST(ReceiveBuffer, FrameInPiecesGivesOneFrameWhenItsEndArrivesAndKeepsTheTrailingFill) {
  const QByteArray line = LineFrameAt();
  zv::ReceiveBuffer buffer;
  // Every split point between ">" and "}" included: one byte at a time.
  std::vector<QByteArray> frames;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const auto frame = buffer.Receive(line.sliced(i, 1));
    if (frame) {
      EXPECT_EQ(i, line.size() - 3) << "decoded only when the \"}\" arrives";
      frames.push_back(*frame);
    }
  }
  ASSERT_EQ(frames.size(), 1U);
  EXPECT_EQ(frames[0], FrameBytesOf(line));
  // The two fill bytes after the frame lie in front of the next one, where
  // the search skips them.
  EXPECT_EQ(buffer.Bytes(), FillBytes(2));
  const QByteArray next = LineFrameAt(QStringLiteral("10.12.2026 09:28:30"));
  EXPECT_EQ(FeedPieces(buffer, {next.first(100), next.sliced(100)}), std::vector<QByteArray>{FrameBytesOf(next)});
}

TEST(ReceiveBuffer, OnlyTheFirstOfWhatIsTakenIsAFrame) {
  const QByteArray first = LineFrameAt();
  const QByteArray second = LineFrameAt(QStringLiteral("10.12.2026 09:28:30"));
  struct Case {
    const char* what;
    std::vector<QByteArray> pieces;
    std::vector<QByteArray> frames;
    QByteArray left;
  };
  const Case cases[] = {
      {"two frames in one read", {first + second}, {FrameBytesOf(first)}, {}},
      {"a frame and the start of the next", {first + second.first(60), second.sliced(60)}, {FrameBytesOf(first)}, {}},
      {"a stray end before the start", {"noise>}" + first}, {}, {}},
      {"the end of a frame whose start was lost", {first.sliced(40)}, {}, {}},
      {"a frame end without a start, then a good frame", {first.sliced(40), second}, {FrameBytesOf(second)}, {}},
      {"no frame end: everything waits", {FillBytes(5) + "{<abc"}, {}, FillBytes(5) + "{<abc"},
  };
  for (const Case& c : cases) {
    zv::ReceiveBuffer buffer;
    EXPECT_EQ(FeedPieces(buffer, c.pieces), c.frames) << c.what;
    EXPECT_EQ(buffer.Bytes(), c.left) << c.what;
  }
}

TEST(ReceiveBuffer, ChecksumDecidesAndAnEmptyBodyWithChecksumZeroPasses) {
  QByteArray bad = LineFrameAt();
  bad[40] = static_cast<char>(bad[40] + 1);
  zv::ReceiveBuffer buffer;
  EXPECT_EQ(FeedPieces(buffer, {bad}), std::vector<QByteArray>{}) << "one body byte changed";
  EXPECT_TRUE(buffer.Bytes().isEmpty());

  const QByteArray empty("{<\0>}", 5);
  EXPECT_EQ(FeedPieces(buffer, {empty}), std::vector<QByteArray>{empty});
  EXPECT_EQ(FeedPieces(buffer, {"{<>}"}), std::vector<QByteArray>{}) << "no checksum byte";
  EXPECT_EQ(zv::FirstFrame("{<>}"), QByteArrayView("{<>}"));
  EXPECT_EQ(zv::FirstFrame(">}{<"), std::nullopt);
}

TEST(ReceiveBuffer, MoreThanTheLimitWithoutAFrameEndEmptiesIt) {
  zv::ReceiveBuffer buffer;
  EXPECT_EQ(buffer.Limit(), 3000);
  EXPECT_FALSE(buffer.Receive(QByteArray(2999, 'x')));
  EXPECT_FALSE(buffer.Receive("x"));
  EXPECT_EQ(buffer.Bytes().size(), 3000) << "3000 characters stay";
  EXPECT_FALSE(buffer.Receive("x"));
  EXPECT_TRUE(buffer.Bytes().isEmpty()) << "the event that brought it over 3000 empties it";

  // A frame end in the read that passes the limit still cuts first.
  const QByteArray line = LineFrameAt();
  EXPECT_TRUE(buffer.Receive(QByteArray(2990, 'x') + line));

  // Another limit for another listener.
  zv::ReceiveBuffer small(1000);
  EXPECT_FALSE(small.Receive(QByteArray(900, '\xFF') + line.first(200)));
  EXPECT_TRUE(small.Bytes().isEmpty());
}

}  // namespace
