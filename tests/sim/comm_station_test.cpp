// The communications station and the exchange system of the demo, steered by
// their control lines, on an in-memory line and real folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <chrono>
#include <memory>

#include "platform/clock.h"
#include "platform/memory_line.h"
#include "platform/serial_line.h"
#include "platform/steady_clock.h"
#include "sim/comm/comm_station.h"

namespace {

using std::chrono::milliseconds;

// Each test gets a fresh station on an in-memory line, driven by a manual wall clock and a manual
// steady clock. Station delays pass only when the test advances `steady`. `port` is the program's
// end of the station's line.
class CommStationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // `clock` and `steady` are declared before `station` and `port`, so they are built before the
    // station and destroyed after it.
    station = sim::CommStation::CreateInMemory(clock, steady);
    port = station->Line()->PortEnd();
    // An ASSERT in SetUp ends the test before its body runs if the port end cannot be opened.
    ASSERT_TRUE(port->Open());
  }
  // What the station answers to `sent`, `after` after it came.
  QByteArray Answer(const QByteArray& sent, milliseconds after) {
    // Answer pumps once right after writing, so the station takes the bytes at the current steady
    // time. Only then does Later move the clock. In the receipt test, 999 ms later nothing has
    // come, and the answer arrives at the 1000th ms.
    port->Write(sent.constData(), sent.size());
    station->Pump();
    return Later(after);
  }
  // What the station has answered `after` from now.
  QByteArray Later(milliseconds after) {
    steady.Advance(after);
    station->Pump();
    char buf[256];
    // One read of at most 256 bytes. A negative count is clamped to zero, so a failed read gives
    // an empty array rather than a bad size.
    const int64_t n = port->Read(buf, sizeof buf);
    return QByteArray(buf, static_cast<qsizetype>(std::max<int64_t>(n, 0)));
  }

  zv::ManualClock clock{QDateTime(QDate(2026, 12, 10), QTime(14, 5, 0), Qt::UTC)};
  zv::ManualSteadyClock steady;
  std::unique_ptr<sim::CommStation> station;
  std::unique_ptr<zv::SerialLine> port;
};

TEST_F(CommStationTest, EachReceiptModeByItsControlLine) {
  const QByteArray fill(5, '\xFF');
  const QByteArray telegram("METAR ZQDM 101400Z NIL");
  struct Case {
    const char* control;
    QByteArray answer;
  };
  // Each control line is paired with the exact bytes the station must send back after the delay.
  // "receipt silent" expects no bytes at all.
  const Case cases[] = {
      {"receipt echo", QByteArray("\x01") + telegram + "\x03"},
      {"receipt ok", QByteArray("\x01QSL\x03")},
      {"receipt reject", QByteArray("\x01QTA") + QByteArray("\x20\xcd\xc5\xc2\xc5\xd0\xcd\xdb\xc9\x20\xc0\xc4\xd0\xc5\xd1")},
      {"receipt silent", QByteArray()},
  };
  // All four rounds send the same telegram, so Telegrams() ends the loop with four entries. The
  // fifth comes from the send without fill bytes, checked at the end.
  for (const Case& c : cases) {
    EXPECT_EQ(station->Control(QString::fromLatin1(c.control)), QStringLiteral("ok")) << c.control;
    // Framed in fill bytes: taken without them, answered after the delay.
    EXPECT_EQ(Answer(fill + telegram + fill, milliseconds(999)), QByteArray()) << c.control;
    // Empty at 999 ms and complete at 1000 ms pins the answer to exactly 1000 ms after the
    // telegram was taken.
    EXPECT_EQ(Later(milliseconds(1)), c.answer) << c.control;
    // The stored telegram has the fill bytes on both sides stripped off.
    EXPECT_EQ(station->Telegrams().back(), telegram) << c.control;
  }
  // Without fill bytes (mode 4) the telegram ends when the line is quiet.
  station->Control(QStringLiteral("receipt ok"));
  // With the delay at 0, only the quiet gap ends the telegram. One advance of kTelegramGap after
  // sending is enough for the answer.
  station->Control(QStringLiteral("station delay 0"));
  EXPECT_EQ(Answer(telegram, sim::CommStation::kTelegramGap), QByteArray("\x01QSL\x03"));
  // Four telegrams from the loop plus this one.
  EXPECT_EQ(station->Telegrams().size(), 5U);
  // Each rejected line answers with text starting "error: ": an unknown receipt mode, a negative
  // delay, a delay too large, and an unknown command.
  for (const char* bad : {"receipt maybe", "station delay -1", "station delay 700000", "louder"}) {
    EXPECT_TRUE(station->Control(QString::fromLatin1(bad)).startsWith(u"error: ")) << bad;
  }
}

TEST(ExchangeSystem, TakesKeepsOrMovesTheExchangeFileAfterItsDelay) {
  QTemporaryDir dir;
  zv::ManualClock clock{QDateTime(QDate(2026, 12, 10), QTime(14, 5, 0), Qt::UTC)};
  zv::ManualSteadyClock steady;
  // Three folders under the temporary directory. Create reports any failure through `error`.
  const sim::ExchangeSystem::Folders folders{dir.filePath(QStringLiteral("out")), dir.filePath(QStringLiteral("errors")),
                                             dir.filePath(QStringLiteral("sent"))};
  QString error;
  auto exchange = sim::ExchangeSystem::Create(folders, clock, steady, &error);
  ASSERT_TRUE(exchange) << error.toStdString();
  // `put` writes a four-byte file into the out folder. An ASSERT inside the lambda returns only
  // from the lambda, not from the test.
  const auto put = [&](const char* name) {
    QFile f(QDir(folders.out).filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ZCZC");
  };
  // Each step pumps first and then advances, so a span of k·kLookEvery pumps k times, the last at
  // (k−1)·kLookEvery.
  const auto run = [&](milliseconds span) {
    for (milliseconds t{0}; t < span; t += sim::ExchangeSystem::kLookEvery) {
      exchange->Pump();
      steady.Advance(sim::ExchangeSystem::kLookEvery);
    }
  };
  // A file under another name (the workstation's file being written) is not
  // its business; "svodka.dat" in any case is.
  put("svodka.DAT.part");
  put("SVODKA.dat");
  // After 900 ms nothing has been taken; after a further 300 ms one file has. The take falls
  // between 900 and 1200 ms of steady time.
  run(milliseconds(900));
  EXPECT_EQ(exchange->Taken(), 0);
  run(milliseconds(300));
  ASSERT_EQ(exchange->Taken(), 1);
  // The partial file is left in place; only the exchange file was moved to sent.
  EXPECT_TRUE(QFile::exists(QDir(folders.out).filePath(QStringLiteral("svodka.DAT.part"))));
  EXPECT_EQ(QDir(folders.sent).entryList(QDir::Files).size(), 1);

  // In error mode the next file goes to the errors folder instead of being taken.
  EXPECT_EQ(exchange->Control(QStringLiteral("exchange error")), QStringLiteral("ok"));
  // Upper-case extension this time; the name is matched regardless of case.
  put("svodka.DAT");
  run(milliseconds(1200));
  EXPECT_EQ(exchange->MovedToErrors(), 1);
  EXPECT_TRUE(QFile::exists(QDir(folders.errors).filePath(QStringLiteral("svodka.DAT"))));

  // Keep mode with delay 0 leaves the file in out. Taken() stays at 1 even after 3000 ms.
  EXPECT_EQ(exchange->Control(QStringLiteral("exchange keep")), QStringLiteral("ok"));
  EXPECT_EQ(exchange->Control(QStringLiteral("exchange delay 0")), QStringLiteral("ok"));
  put("svodka.DAT");
  run(milliseconds(3000));
  EXPECT_TRUE(QFile::exists(QDir(folders.out).filePath(QStringLiteral("svodka.DAT"))));
  EXPECT_EQ(exchange->Taken(), 1);
  // An unknown exchange mode is refused with an "error: " answer.
  EXPECT_TRUE(exchange->Control(QStringLiteral("exchange lose")).startsWith(u"error: "));
}

}  // namespace
