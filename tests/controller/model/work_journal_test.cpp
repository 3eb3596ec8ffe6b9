// The work journal's bytes (n characters add n bytes, scrambled, no line
// ends, Cyrillic as one cp1251 byte), entries kept in order while the file
// cannot be opened and written with the next one, and the text logs' lines
// (a missing day folder loses the line).
#include "controller/model/work_journal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "platform/codepage.h"
#include "platform/scramble.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::ControllerFixture;
using testing_support::Q;

class Journal {
 public:
  Journal() : d(*f.display) {
    f.WriteSettings(testing_support::kDemoControllerSettings);
    EXPECT_TRUE(kestan::StartController(d, f.notices).Running);
    d.TickTime = f.clock.Now();
  }
  QByteArray Bytes(const QString& windowsPath) const {
    QFile file(d.Folders.FsPath(windowsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  ControllerFixture f;
  kestan::ControllerDisplay& d;
};

TEST(WorkJournal, EntriesAreScrambledBytesWithoutLineEnds) {
  Journal t;
  kestan::WorkJournal journal(t.d);
  const QString start = Q("12:00:00 Начали работу с системой.");
  ASSERT_TRUE(journal.Write(t.d.JournalPath, start));
  const QByteArray first = t.Bytes(t.d.JournalPath);
  ASSERT_EQ(first.size(), start.size());
  EXPECT_EQ(zv::Scrambled(first.left(8), zv::kJournalXor), QByteArray("12:00:00"));
  // "Н" is cp1251 0xCD, one byte, XORed.
  EXPECT_EQ(static_cast<unsigned char>(first[9]), 0xCD ^ zv::kJournalXor);

  const QString day = Q("00:00:01 Начат новый суточный журнал. Система продолжает работать");
  ASSERT_TRUE(journal.Write(t.d.JournalPath, day));
  const QByteArray both = t.Bytes(t.d.JournalPath);
  EXPECT_EQ(both.size(), start.size() + day.size());
  EXPECT_FALSE(both.contains('\r') || both.contains('\n'));
  EXPECT_EQ(zv::FromCp1251(zv::Scrambled(both, zv::kJournalXor)), start + day);
}

TEST(WorkJournal, EntryWaitsWhileTheFileCannotBeOpenedAndGoesWithTheNext) {
  Journal t;
  kestan::WorkJournal journal(t.d);
  // The day folder is gone: nothing can be written, nothing is lost.
  const QString folder = t.d.Folders.FsPath(kestan::DayFilePath(t.d, t.f.clock.Now(), {}));
  ASSERT_TRUE(QDir(folder).removeRecursively());
  EXPECT_FALSE(journal.Write(t.d.JournalPath, Q("12:00:00 первая.")));
  EXPECT_FALSE(journal.Write(t.d.JournalPath, Q("12:00:05 вторая.")));
  EXPECT_EQ(journal.Waiting(), 2u);
  EXPECT_FALSE(journal.LastError().isEmpty());
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(journal.Write(t.d.JournalPath, Q("12:00:09 третья.")));
  EXPECT_EQ(journal.Waiting(), 0u);
  EXPECT_EQ(zv::FromCp1251(zv::Scrambled(t.Bytes(t.d.JournalPath), zv::kJournalXor)),
            Q("12:00:00 первая.12:00:05 вторая.12:00:09 третья."));
}

TEST(TextLogs, LinesInTheDayFolderOfTheTickAndLostWithoutIt) {
  Journal t;
  t.f.clock.SetTo(zv::WallTime(2026, 12, 10, 13, 5, 7));
  ASSERT_TRUE(kestan::AppendTextLog(t.d, QLatin1StringView(kestan::kErrorLogName), Q("Ошибка: {<x>}")));
  ASSERT_TRUE(kestan::AppendTextLog(t.d, QLatin1StringView(kestan::kTelegramLogName), Q("Доп. инф. - гроза")));
  const QString day = kestan::DayFilePath(t.d, t.d.TickTime, {});
  EXPECT_EQ(t.Bytes(day + QStringLiteral("Log.DAT")), zv::ToCp1251(Q("13:05:07 Ошибка: {<x>}\r\n")));
  EXPECT_EQ(t.Bytes(day + QStringLiteral("Tele.DAT")), zv::ToCp1251(Q("13:05:07 Доп. инф. - гроза\r\n")));
  // The tick in a day whose folder does not exist: the line is lost.
  t.d.TickTime = zv::WallTime(2026, 12, 11, 0, 0, 0);
  EXPECT_FALSE(kestan::AppendTextLog(t.d, QLatin1StringView(kestan::kTelegramLogName), Q("METAR")));
}

// Mended: a refused frame went into Log.DAT as it came, 2,000 to 3,000
// characters with its checksum byte, control bytes and line breaks. One
// refusal is one readable line: the frame quoted with its control bytes
// escaped, cut with its whole length told.
TEST(TextLogs, ARefusedFrameIsOneReadableLineOfLogDat) {
  Journal t;
  t.f.clock.SetTo(zv::WallTime(2026, 12, 10, 13, 5, 7));
  t.d.Zapis_Log = [&t](const QString& text) {
    kestan::AppendTextLog(t.d, QLatin1StringView(kestan::kErrorLogName), text);
  };
  // A frame of about 3000 bytes (longer than its 15 s on the line), a line
  // break and a control byte in its additional information.
  zv::ObserverDataBody body = testing_support::ControllerBody(QStringLiteral("10.12.2026 13:05:00"));
  body.AdditionalInfoBlock = Q("Гроза\r\nград\x01 ");
  body.AdditionalInfoBlock += QString(2950 - testing_support::BracketedFrame(body).size(), u'Ж');
  const QByteArray frame = testing_support::BracketedFrame(body);
  ASSERT_EQ(frame.size(), 2950);
  const auto effects = kestan::OnComm(t.d, testing_support::LineFrame(body));
  ASSERT_EQ(effects.size(), 1U);
  EXPECT_TRUE(effects[0].Refused);
  const QString day = kestan::DayFilePath(t.d, t.d.TickTime, {});
  const QByteArray log = t.Bytes(day + QStringLiteral("Log.DAT"));
  EXPECT_EQ(log.count("\r\n"), 1);
  EXPECT_TRUE(log.endsWith("\r\n"));
  EXPECT_EQ(log.count('\n'), 1);
  EXPECT_EQ(log.count('\r'), 1);
  const QString line = zv::FromCp1251(log.chopped(2));
  for (const QChar c : line) EXPECT_GE(c.unicode(), 0x20) << "a control character in the line";
  EXPECT_TRUE(line.startsWith(Q("13:05:07 Ошибка: кадр отклонен: кадр длиннее 15 с линии: {<10.12.2026 13:05:00;")))
      << line.toStdString();
  EXPECT_TRUE(line.endsWith(Q(" ... (всего %1 знаков)").arg(frame.size()))) << line.toStdString();
  EXPECT_LT(line.size(), 400);

  // A frame that fails its decoding after the trust check is quoted so too:
  // its checksum byte, here a carriage return, escaped.
  QByteArray bare = "10.12.2026 13:05:00";
  while (zv::FrameChecksum(bare) != '\r') bare += '1';  // an odd byte reaches every sum
  const QByteArray failed = "{<" + bare + zv::FrameChecksum(bare) + ">}";
  EXPECT_TRUE(kestan::OnReceive(t.d, failed).Failed);
  EXPECT_EQ(t.Bytes(day + QStringLiteral("Log.DAT")).sliced(log.size()),
            zv::ToCp1251(Q("13:05:07 Ошибка: {<") + zv::FromCp1251(bare) + Q("\\x0D>}\r\n")));
}

}  // namespace
