// The ПЕЛЕНГ visibility meters: the description file and the messages as
// pure functions, and the driver reading raw bytes that the test puts on
// in-memory lines (the far end of the meters' ports), with the calls out of
// the driver recorded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <vector>

#include "platform/palette.h"
#include "station/instruments/base/mor_windows.h"
#include "station/instruments/peleng/peleng.h"
#include "station/instruments/peleng/peleng_description.h"
#include "station/instruments/peleng/peleng_message.h"
#include "tests/station/instruments/meter_fixture.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

using meter_testing::Q;
using ostrel::PelengDescription;
using ostrel::PelengMessage;

// A message of a meter: status, mode, far- and near-base value, channel.
QByteArray Msg(int status, int mode, const char* far, const char* near, int channel) {
  return QByteArray(" 0") + char('0' + status) + char('0' + mode) + far + near + "KM\r" + char('0' + channel);
}

TEST(PelengDescription, ItemsAreCutByCommasAndLineEndsAndQuotes) {
  EXPECT_EQ(ostrel::PelengDescriptionItems(QStringLiteral("Port=4,Channel=1\r\n  Baud=9600\rBits=8\nx\n")),
            (QStringList{"Port=4", "Channel=1", "Baud=9600", "Bits=8", "x"}));
  // A quoted item runs over commas and line ends to its closing quote; what
  // follows the quote up to the separator is dropped.
  EXPECT_EQ(ostrel::PelengDescriptionItems(QStringLiteral("\"Port=3, spare\nline\"junk,Stops=1,,\"open")),
            (QStringList{"Port=3, spare\nline", "Stops=1", "", "open"}));
}

TEST(PelengDescription, KeysAndNumbers) {
  struct Case {
    const char* file;
    PelengDescription expected;
  } cases[] = {
      {"Port=3, Channel=2, Baud=9600, Parity=0, Bits=8, Stops=1", {3, 2, 9600, 0, 8, 1}},
      // The whole baud rate, not its first four characters.
      {"Baud=19200\r\nPort=21\r\n", {21, 0, 19200, 0, 0, 0}},
      // "//" anywhere makes a comment of the whole item; the next item counts.
      {"Port=4 // spare\nPort=5 ,Channel=1", {5, 1, 0, 0, 0, 0}},
      {"// Комментарий: Port=9\nChannel=3", {0, 3, 0, 0, 0, 0}},
      // Keys exactly as written; the last of two wins; a missing one is 0.
      {"port=3\nPort =4\nPORT=5\nChannel=1\nChannel=2", {0, 2, 0, 0, 0, 0}},
      // Quoted items.
      {"\"Port=6\",\"Channel= 4\"", {6, 4, 0, 0, 0, 0}},
      // Numbers: the numeric prefix, halves to the even neighbour.
      {"Port=3.5\nChannel=2.5\nBaud=2400.5x\nStops=", {4, 2, 2400, 0, 0, 0}},
      {"Port=abc\nChannel=-1\nBaud=99999999999", {0, -1, 2147483647, 0, 0, 0}},
      // Parity, bits and stop bits: the first character only.
      {"Parity=21\nBits=75\nStops=2x", {0, 0, 0, 2, 7, 2}},
      {"Parity= 2", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ostrel::ParsePelengDescription(zv::ToCp1251(Q(c.file))), c.expected);
  }
}

TEST(PelengMessages, FieldsAndTheBaseOfEachMode) {
  // Status 0, far base 2000, near base 1500, channel 3.
  for (int mode = 0; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    const QByteArray m = Msg(0, mode, "02000", "01500", 3);
    ASSERT_EQ(m.size(), ostrel::kPelengMessageLength);
    ASSERT_TRUE(ostrel::IsValidPelengMessage(m));
    const PelengMessage d = ostrel::DecodePelengMessage(m);
    EXPECT_EQ(d, (PelengMessage{0, static_cast<uint8_t>(mode), 2000, 1500, 3}));
    EXPECT_EQ(ostrel::PelengMorOf(d), mode % 2 == 0 ? 1500 : 2000);
  }
  EXPECT_FALSE(ostrel::PelengMorOf(ostrel::DecodePelengMessage(Msg(0, 4, "02000", "01500", 1))));
  EXPECT_EQ(ostrel::DecodePelengMessage(Msg(6, 1, "  120", "00007", 4)), (PelengMessage{6, 1, 120, 7, 4}));
  // Not valid: a "?" anywhere, or no CR at position 17.
  EXPECT_FALSE(ostrel::IsValidPelengMessage(Msg(0, 0, "0?000", "01500", 1)));
  QByteArray noCr = Msg(0, 0, "02000", "01500", 1);
  noCr[16] = '\n';
  EXPECT_FALSE(ostrel::IsValidPelengMessage(noCr));
  EXPECT_FALSE(ostrel::IsValidPelengMessage(Msg(0, 0, "02000", "01500", 1).left(17)));

  EXPECT_EQ(ostrel::PelengStatusText(4), Q("Неисправна лампа измерителя "));
  EXPECT_EQ(ostrel::PelengStatusText(7), QString());
  EXPECT_EQ(ostrel::PelengStatusText(9), QString());
  EXPECT_EQ(ostrel::PelengModeText(3), Q("Дальняя база,\rпериод 15 сек"));
  EXPECT_EQ(ostrel::PelengModeText(6), QString());
}

TEST(PelengMessages, CuttingMessagesOutOfWhatTheLineDelivered) {
  const QByteArray a = Msg(0, 0, "01000", "01100", 1);
  const QByteArray b = Msg(0, 1, "02000", "02200", 2);
  struct Case {
    const char* what;
    QByteArray buffer;
    std::vector<QByteArray> taken;  // the messages taken, call after call
    QByteArray left;                // what the buffer keeps afterwards
  } cases[] = {
      {"two characters of noise before a message", "x\x01" + a, {a}, ""},
      {"noise with blanks before a message", "a b c  d " + a + b, {a, b}, ""},
      {"a message breaking off before the next", a.left(8) + b, {b}, ""},
      {"a message with a question mark costs itself only", Msg(0, 0, "?????", "01500", 1) + a, {a}, ""},
      {"a message cut by noise costs itself only", a.left(10) + "q w" + a.mid(10) + b, {b}, ""},
      {"a message not whole yet waits", "zz" + a.left(12), {}, a.left(12)},
      {"a buffer without a blank has nothing to keep", "\x01\x02noise\r1", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray buffer = c.buffer;
    std::vector<QByteArray> taken;
    while (auto m = ostrel::TakePelengMessage(buffer)) taken.push_back(*m);
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(buffer, c.left);
  }
  // The receive buffer keeps the newest bytes within its limit.
  QByteArray buffer;
  for (int i = 0; i < 20; ++i) ostrel::AppendPelengBytes(buffer, QByteArray(ostrel::kPelengReadSize, 'n'));
  ostrel::AppendPelengBytes(buffer, a);
  EXPECT_EQ(buffer.size(), ostrel::kPelengBufferLimit);
  EXPECT_EQ(ostrel::TakePelengMessage(buffer), a);
}

TEST(PelengMessages, MeanMor) {
  EXPECT_FLOAT_EQ(ostrel::MeanMor(std::vector<int32_t>{1000, 1200, 1400}), 1200);
  EXPECT_FLOAT_EQ(ostrel::MeanMor(std::vector<int32_t>{7}), 7);
  EXPECT_FLOAT_EQ(ostrel::MeanMor({}), 0);
}

// ---- The driver on in-memory lines ----

class PelengDriver : public ::testing::Test {
 protected:
  PelengDriver() {
    w.UseEngine();
    st().Services.AttachStatusLine(&status);
    for (int i = 0; i < 6; ++i) st().Meters.MorMeters[static_cast<size_t>(i)].MeterName = QStringLiteral("P%1").arg(i);
    calls.ProcessMorSample = [this](ostrel::Station&, int16_t p, int16_t s, float mor, float) {
      events << QStringLiteral("sample %1 %2 %3").arg(p).arg(s).arg(mor);
    };
    calls.MarkMorMeterFaulty = [this](ostrel::Station&, int16_t p, int16_t s) {
      events << QStringLiteral("faulty %1 %2").arg(p).arg(s);
    };
    calls.MarkMorMeterRestored = [this](ostrel::Station&, int16_t p, int16_t s) {
      events << QStringLiteral("restored %1 %2").arg(p).arg(s);
    };
  }

  ostrel::Station& st() { return *w.station; }
  ostrel::PelengMeterState& Meter(int point, int slot) { return st().MeterTypes.Peleng[ostrel::MorIndex(point, slot)]; }

  // The meter of `point` and `slot` from a description file with its port,
  // channel and line settings.
  bool Open(int point, int slot, int port, int channel,
            const QString& settings = QStringLiteral("Baud=9600\nParity=0\nBits=8\nStops=0")) {
    const QString name = QStringLiteral("MDV%1%2.KOM").arg(point).arg(QChar(slot == 1 ? u'M' : u'R'));
    w.WriteFile(QStringLiteral("IZMERIT/") + name,
                QStringLiteral("Port=%1\nChannel=%2\n%3\n").arg(port).arg(channel).arg(settings));
    return ostrel::OpenPelengMeter(st(), QStringLiteral(".\\IZMERIT\\") + name, static_cast<int16_t>(point),
                                   static_cast<int16_t>(slot));
  }
  // Bytes arriving on COM `port`.
  void Send(int port, const QByteArray& bytes) { w.lines[static_cast<size_t>(port - 1)]->FarWrite(bytes); }
  void Read(int point, int slot, bool readOnly = false) {
    ostrel::ReadPelengFrames(st(), static_cast<int16_t>(point), static_cast<int16_t>(slot), readOnly, calls);
  }
  // `n` reads for the meter, nothing arriving; the clock moves a second each.
  void Silent(int point, int slot, int n) {
    for (int i = 0; i < n; ++i) {
      w.clock.Advance(1000);
      Read(point, slot);
    }
  }
  // The events since the last look.
  QStringList Events() {
    QStringList e = events;
    events.clear();
    return e;
  }
  // The journal's records written since the last look, without time and "=".
  QStringList Journal() {
    QStringList out;
    const QStringList all = w.Journal();
    for (qsizetype i = journalSeen_; i < all.size(); ++i) out << all[i].mid(9).chopped(1);
    journalSeen_ = all.size();
    return out;
  }

  meter_testing::MeterStation w;
  testing_support::RecordingStatusLine status;
  ostrel::PelengCalls calls;
  QStringList events;

 private:
  qsizetype journalSeen_ = 0;
};

TEST_F(PelengDriver, LinesOpenOnceEachAndChannelsOnce) {
  // The whole baud rate; the description's stop bits are not used.
  ASSERT_TRUE(Open(0, 1, 3, 1, QStringLiteral("Baud=19200\nParity=2\nBits=7\nStops=2")));
  EXPECT_EQ(w.lines[2]->PortSettings(), (zv::TtySettings{19200, 2, 7, 0}));
  // A line that cannot be set (no such baud rate) is not counted.
  EXPECT_FALSE(Open(0, 2, 6, 1, QStringLiteral("Baud=1920\nBits=8")));
  // Another channel on the same line shares it; a second line opens.
  ASSERT_TRUE(Open(1, 1, 3, 2));
  ASSERT_TRUE(Open(2, 1, 4, 1));
  const ostrel::PelengLineTable& lines = st().MeterTypes.PelengLines;
  EXPECT_EQ(lines.PelengPortCount, 2);
  EXPECT_EQ(lines.PelengPorts[0].PortNumber, 3);
  EXPECT_EQ(lines.PelengPorts[1].PortNumber, 4);
  EXPECT_EQ(w.lines[2]->PortOpens(), 1);
  EXPECT_EQ(lines.PelengAssignments[ostrel::MorIndex(1, 1)].PortIndex, 1);
  EXPECT_EQ(lines.PelengAssignments[ostrel::MorIndex(1, 1)].Channel, 2);
  EXPECT_TRUE(ostrel::IsPelengChannelTaken(lines, 2, 1));
  EXPECT_FALSE(ostrel::IsPelengChannelTaken(lines, 2, 2));
  // Refused too: a channel taken, a third line, a file that cannot be read.
  EXPECT_FALSE(Open(1, 2, 3, 2));
  EXPECT_FALSE(Open(2, 2, 5, 1));
  ASSERT_TRUE(QDir(w.dir.path()).mkpath(QStringLiteral("IZMERIT/MDV9M.KOM")));
  EXPECT_FALSE(ostrel::OpenPelengMeter(st(), QStringLiteral(".\\IZMERIT\\MDV9M.KOM"), 0, 2));
  const QStringList notices = w.dialogs.Texts();
  ASSERT_EQ(notices.size(), 4);
  EXPECT_EQ(notices[0], Q("Для измерителя, описанного в файле .\\IZMERIT\\MDV0R.KOM не удается открыть порт "
                          "Com6 (memory:COM6): invalid line settings\r  Измеритель из конфигурации будет исключен"));
  EXPECT_EQ(notices[1], Q("Канал 2 порта Com3 для 'ПЕЛЕНГА' занят\rИзмеритель, описанный в файле "
                          ".\\IZMERIT\\MDV1R.KOM из конфигурации будет исключен."));
  EXPECT_EQ(notices[2], Q("Открыто два порта для Пеленга, больше открыть невозможно\rИзмеритель, описанный в "
                          "файле .\\IZMERIT\\MDV2R.KOM из конфигурации будет исключен."));
  EXPECT_TRUE(notices[3].startsWith(Q("Нет файла описания протокола связи с датчиком .\\IZMERIT\\MDV9M.KOM")));
  for (int i : {ostrel::MorIndex(0, 2), ostrel::MorIndex(1, 2), ostrel::MorIndex(2, 2)})
    EXPECT_EQ(lines.PelengAssignments[static_cast<size_t>(i)].PortIndex, 0);
  EXPECT_EQ(lines.PelengPortCount, 2);
}

TEST_F(PelengDriver, StopsOneOpensTheLineWithOneStopBit) {
  // A meter on one stop bit described as such must not see two on the line.
  ASSERT_TRUE(Open(2, 1, 3, 2, QStringLiteral("Baud=9600, Parity=0, Bits=8, Stops=1")));
  EXPECT_EQ(w.lines[2]->PortSettings(), (zv::TtySettings{9600, 0, 8, 0}));
}

TEST_F(PelengDriver, AMorGoesOnAsTheMeanOfTheLastMinute) {
  ASSERT_TRUE(Open(1, 1, 3, 2)) << w.dialogs.Texts().join(u'|').toStdString();
  st().Meters.ActiveMorMeter[1] = 1;
  testing_support::RecordingMorWindows windows;
  st().MeterWindowSinks.MeterDialogIndex = 1;
  st().MeterWindowSinks.MorControl = &windows;
  for (const char* mor : {"01000", "01200", "01400"}) {
    Send(3, Msg(0, 0, "09999", mor, 2));
    w.clock.Advance(5000);
    Read(1, 1);
  }
  EXPECT_EQ(Events(), (QStringList{"sample 1 1 1000", "sample 1 1 1100", "sample 1 1 1200"}));
  // The MOR meter dialog shows the meter's own value.
  EXPECT_EQ(windows.calls, (QStringList{"Label4 1000.", "Label4 1200.", "Label4 1400."}));
  // The far base in mode 1; the samples of more than a minute ago are gone.
  w.clock.Advance(61000);
  Send(3, Msg(0, 1, "02000", "00500", 2));
  Read(1, 1);
  EXPECT_EQ(Events(), (QStringList{"sample 1 1 2000"}));
  EXPECT_EQ(Meter(1, 1).SilenceCount, 0);
  EXPECT_EQ(Meter(1, 1).MorValue, 0);  // nothing waits
  EXPECT_TRUE(Journal().isEmpty());

  // A base value of 0, or a mode that names no base, passes nothing on.
  Send(3, Msg(0, 0, "02000", "00000", 2) + Msg(0, 7, "02000", "02000", 2));
  Read(1, 1);
  Read(1, 1);
  EXPECT_TRUE(Events().isEmpty());
}

TEST_F(PelengDriver, AFaultTheMeterReportsMakesItsDataInvalidUntilItIsGone) {
  ASSERT_TRUE(Open(0, 1, 3, 1));
  testing_support::RecordingMorWindows service;
  st().MeterWindowSinks.MeterDialogIndex = 0;
  st().MeterWindowSinks.MorService = &service;
  Send(3, Msg(0, 2, "03000", "01500", 1));
  Read(0, 1);
  EXPECT_EQ(Events(), QStringList{"sample 0 1 1500"});
  EXPECT_EQ(service.calls, (QStringList{Q("lbStat(1) Нормальная работа "), Q("lbMode(1) Ближняя база,\rпериод 15 сек"),
                                        "lbBB(1) 1500", "lbDB(1) 3000", "lind(1) "}));
  Send(3, Msg(1, 2, "03000", "01600", 1));
  Read(0, 1);
  EXPECT_EQ(Events(), (QStringList{"faulty 0 1", "sample 0 1 -1000"}));
  EXPECT_EQ(Journal(), QStringList{Q("Вскрыта крышка измерителя P0  Данные не достоверны")});
  EXPECT_EQ(status.texts.last(), Q("09:00:00  Нарушение достоверности данных измерителя P0"));
  EXPECT_EQ(status.colours.back(), zv::PaletteColour(14));
  EXPECT_EQ(w.beeper.beeps, 2);
  // The same fault again: nothing more; another fault: journalled.
  Send(3, Msg(1, 2, "03000", "01600", 1));
  Read(0, 1);
  EXPECT_TRUE(Events().isEmpty());
  EXPECT_TRUE(Journal().isEmpty());
  Send(3, Msg(4, 2, "03000", "01600", 1));
  Read(0, 1);
  EXPECT_TRUE(Events().isEmpty());
  EXPECT_EQ(Journal(), QStringList{Q("Неисправна лампа измерителя P0  Данные не достоверны")});
  // Normal work again: restored, and the value goes on.
  Send(3, Msg(0, 0, "03000", "01700", 1));
  Read(0, 1);
  EXPECT_EQ(Events(), (QStringList{"restored 0 1", "sample 0 1 1600"}));
  EXPECT_EQ(Journal(), QStringList{Q(" Восстановлена достоверность данных измерителя P0")});
  EXPECT_EQ(status.texts.last(), Q("09:00:00  Восстановлена достоверность данных измерителя P0"));
  EXPECT_EQ(status.colours.back(), zv::PaletteColour(10));
  EXPECT_EQ(Meter(0, 1).LastStatusCode, 0);
}

TEST_F(PelengDriver, SilenceLosesTheLinkAfterSixtyReadsOfTheLines) {
  // One line: 60 calls.
  ASSERT_TRUE(Open(0, 1, 3, 1));
  Silent(0, 1, 59);
  EXPECT_TRUE(Events().isEmpty());
  Silent(0, 1, 1);
  EXPECT_EQ(Events(), (QStringList{"faulty 0 1", "sample 0 1 -1000"}));
  EXPECT_EQ(Journal(), QStringList{Q(" Нарушение связи с измерителем: P0")});
  EXPECT_EQ(status.texts.last(), Q("09:00:00  Нарушение связи с измерителем P0"));
  EXPECT_EQ(status.colours.back(), zv::PaletteColour(14));
  EXPECT_EQ(w.beeper.beeps, 2);
  Silent(0, 1, 100);  // declared once
  EXPECT_TRUE(Events().isEmpty());
  // Its next good message restores it.
  Send(3, Msg(0, 0, "03000", "00800", 1));
  Read(0, 1);
  EXPECT_EQ(Events(), (QStringList{"restored 0 1", "sample 0 1 800"}));
  EXPECT_EQ(Journal(), QStringList{Q(" Восстановлена связь с измерителем: P0")});
  EXPECT_EQ(status.texts.last(), Q("09:00:00  Восстановлена связь с измерителем P0"));

  // Two lines: each call reads both, 30 calls.
  ASSERT_TRUE(Open(2, 1, 4, 1));
  Silent(2, 1, 29);
  EXPECT_TRUE(Events().isEmpty());
  Silent(2, 1, 1);
  EXPECT_EQ(Events(), (QStringList{"faulty 2 1", "sample 2 1 -1000"}));
}

TEST_F(PelengDriver, WhileTheServiceWindowShowsThePointItCountsToSixteen) {
  ASSERT_TRUE(Open(1, 2, 3, 4));
  testing_support::RecordingMorWindows service;
  st().MeterWindowSinks.MeterDialogIndex = 1;
  st().MeterWindowSinks.MorService = &service;
  Silent(1, 2, 15);
  EXPECT_TRUE(service.calls.isEmpty());
  Silent(1, 2, 1);
  const QStringList emptied{"lbStat(2) ", "lbMode(2) ", "lbBB(2) ", "lbDB(2) ",
                            Q("lind(2) Отсутствует или недействительная посылка")};
  EXPECT_EQ(service.calls, emptied);
  service.calls.clear();
  Silent(1, 2, 100);  // shown again at every read; no loss meanwhile
  EXPECT_EQ(service.calls.size(), 100 * emptied.size());
  EXPECT_EQ(Meter(1, 2).ServiceSilentTicks, 16);
  EXPECT_EQ(Meter(1, 2).SilenceCount, 0);
  EXPECT_TRUE(Events().isEmpty());
  // A window of another point: the link watch counts.
  st().MeterWindowSinks.MeterDialogIndex = 2;
  Silent(1, 2, 60);
  EXPECT_EQ(Events(), (QStringList{"faulty 1 2", "sample 1 2 -1000"}));
}

TEST_F(PelengDriver, AMessageOfAChannelNoMeterHasIsJournalled) {
  ASSERT_TRUE(Open(0, 1, 3, 1));
  ASSERT_TRUE(Open(1, 1, 4, 3));  // channel 3, but on the other line
  for (int channel : {3, 0, 9}) Send(3, Msg(0, 0, "01000", "01000", channel));
  for (int i = 0; i < 3; ++i) Read(0, 1);
  EXPECT_EQ(Journal(), QStringList(3, Q("Зарегистрирована посылка с неидентифицированного измерителя \"ПЕЛЕНГ\"!!!")));
  EXPECT_TRUE(Events().isEmpty());
  EXPECT_EQ(Meter(1, 1).NearBaseValue, 0);
}

// The faults of the reading that are mended: each is a case the meters'
// operators would meet.
TEST_F(PelengDriver, TheLastCallOfATickDeliversTheMessageItTakes) {
  ASSERT_TRUE(Open(0, 1, 3, 1));
  ASSERT_TRUE(Open(0, 2, 3, 2));
  ASSERT_TRUE(Open(1, 1, 4, 1));
  Send(3, Msg(0, 0, "01000", "01234", 2));
  Send(4, Msg(0, 0, "01000", "04321", 1));
  Read(0, 0, true);  // the first line only
  EXPECT_EQ(Events(), QStringList{"sample 0 2 1234"});
  EXPECT_EQ(Meter(0, 2).MorValue, 0);
  EXPECT_EQ(Meter(0, 2).SilenceCount, 0);
  Read(0, 1);
  EXPECT_EQ(Events(), QStringList{"sample 1 1 4321"});
  EXPECT_EQ(Meter(0, 1).SilenceCount, 2);  // one count for each line read
}

TEST_F(PelengDriver, AMeterSendingOnlyZerosOrFaultsIsLostAfterSixtyReads) {
  ASSERT_TRUE(Open(0, 1, 3, 1));
  ASSERT_TRUE(Open(1, 1, 3, 2));
  // Point 0 sends zeros, point 1 its cover open; each every 5 s.
  for (int second = 1; second <= 60; ++second) {
    w.clock.Advance(1000);
    if (second % 5 == 0) Send(3, Msg(0, 0, "00000", "00000", 1) + Msg(1, 0, "01000", "01000", 2));
    Read(0, 1);
    Read(1, 1);
  }
  EXPECT_EQ(Events(), (QStringList{"faulty 1 1", "sample 1 1 -1000",  // its data invalid at the first message
                                   "faulty 0 1", "sample 0 1 -1000", "faulty 1 1", "sample 1 1 -1000"}));
  EXPECT_EQ(Journal(), (QStringList{Q("Вскрыта крышка измерителя P1  Данные не достоверны"),
                                    Q(" Нарушение связи с измерителем: P0"), Q(" Нарушение связи с измерителем: P1")}));
}

TEST_F(PelengDriver, NoiseCostsAtMostTheMessageItOverlapsAndBuffersStayBounded) {
  ASSERT_TRUE(Open(0, 1, 3, 1));
  // Noise with blanks, then a message broken by noise, then a whole one.
  const QByteArray good = Msg(0, 0, "02000", "01900", 1);
  Send(3, "~ a b " + good.left(9) + "\x01 \x02" + good.mid(9) + good);
  Read(0, 1);
  Read(0, 1);
  EXPECT_EQ(Events(), QStringList{"sample 0 1 1900"});
  // A line that only chatters: its buffer stays within its limit.
  for (int i = 0; i < 50; ++i) {
    Send(3, QByteArray(ostrel::kPelengReadSize, 'x'));
    Read(0, 1);
  }
  EXPECT_LE(st().MeterTypes.PelengLines.PelengRecvBuffers[0].size(), ostrel::kPelengBufferLimit);
  // At most 512 bytes a read, and one message a line.
  Send(3, QByteArray(600, 'x') + good + good);
  Read(0, 1);
  EXPECT_TRUE(Events().isEmpty());
  Read(0, 1);
  Read(0, 1);
  Read(0, 1);
  EXPECT_EQ(Events().size(), 2);
}

TEST_F(PelengDriver, WhatALineDeliversGoesToItsLogWhenTheLogsAreOn) {
  ASSERT_TRUE(Open(0, 1, 3, 1));
  ASSERT_TRUE(Open(1, 1, 4, 1));
  const QString day = w.Path(QStringLiteral("BASE/2026_12/10_12/"));
  Read(0, 1);  // nothing delivered: nothing written
  Send(3, "x" + Msg(0, 0, "02000", "01900", 1));
  Read(0, 1);
  EXPECT_FALSE(QFile::exists(day + QStringLiteral("Peleng1.DAT")));  // the logs are off
  st().Settings.WriteDatFiles = true;
  w.clock.Advance(2000);
  Send(3, "ab");
  Send(4, Msg(0, 0, "02000", "01900", 1));
  Read(0, 1);
  QFile one(day + QStringLiteral("Peleng1.DAT"));
  ASSERT_TRUE(one.open(QIODevice::ReadOnly));
  EXPECT_EQ(one.readAll(), QByteArray("09:00:02 ab\r\n"));
  QFile two(day + QStringLiteral("Peleng2.DAT"));
  ASSERT_TRUE(two.open(QIODevice::ReadOnly));
  EXPECT_EQ(two.readAll(), "09:00:02 " + Msg(0, 0, "02000", "01900", 1) + "\r\n");
}

}  // namespace
