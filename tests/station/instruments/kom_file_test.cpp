/*
 * Tests the loader that reads a meter's description file and turns it into set-up calls on an
 * exchange recorder, dialogs and a complex table. The file has a header of port settings, then
 * numbered commands that hold numbered frames. Each test runs a Load fixture on cp1251 text and
 * checks the returned handle, the logged calls, the frame specs stored in the recorder and any
 * dialog shown. FakeSetup sits between the loader and the real recorder. It logs every call as
 * text and can make one chosen call return 0, which drives the failure cases. Expected dialog
 * texts are built by Message.
 */
#include "station/instruments/kom_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/com_port_map.h"
#include "platform/device_setup.h"
#include "support/recording_dialogs.h"

namespace {

using testing_support::RecordingDialogs;
using Shown = RecordingDialogs::Shown;

// A recorder that logs every set-up call and fails the one named `failOn`.
class FakeSetup : public zv::ExchangeRecorder {
 public:
  // Returns whatever the latest _dvCreateComplex stored, so the port failure message can quote a
  // device path and a reason.
  zv::PortFault LastPortFault() const override { return fault; }
  zv::PortFault fault;     // what the engine would say of a port it cannot open
  QString failOn;          // the call that fails ...
  int failOccurrence = 1;  // ... the n-th time it is made
  // Every logged call in order; tests compare the whole list, so an added or reordered set-up call
  // changes their expectations.
  QStringList calls;

  // The fault is stored before logging, so a forced failure still has one to report; the "port"
  // case expects \\.\COM7 to be shown as /dev/ttyS6.
  int32_t _dvCreateComplex(const QString& port, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                           int32_t rts, int32_t dtr) override {
    fault = {QStringLiteral("/dev/ttyS") + QString::number(zv::ComPortMap::ComNumber(port) - 1),
             QStringLiteral("No such file or directory")};
    // Arguments are logged in call order, so "Create \\.\COM3 9600 2 7 2 0 1" reads as port, baud,
    // parity, bits, stops, RTS, DTR.
    return Log(QStringLiteral("Create %1 %2 %3 %4 %5 %6 %7").arg(port).arg(baud).arg(parity).arg(bits).arg(stops)
                   .arg(rts).arg(dtr),
               [&] { return ExchangeRecorder::_dvCreateComplex(port, baud, parity, bits, stops, rts, dtr); });
  }
  int32_t _dvAddMutex(int32_t complex, const QString& resource) override {
    return Log("AddMutex " + resource, [&] { return ExchangeRecorder::_dvAddMutex(complex, resource); });
  }
  // Only the command number is logged, so every frame of command 0 logs "StartNewKadr 0";
  // failOccurrence picks which of them fails.
  int32_t _dvStartNewKadr(int32_t complex, int32_t command, const QByteArray& send, int32_t sendLength,
                          int32_t startChar, int32_t startUsed, int32_t endChar, int32_t endFixed,
                          int32_t answerLength, int32_t pause1, int32_t maxAnswer, int32_t pause2,
                          int32_t longPause, int32_t endValue, int32_t reserved) override {
    return Log(QStringLiteral("StartNewKadr %1").arg(command), [&] {
      return ExchangeRecorder::_dvStartNewKadr(complex, command, send, sendLength, startChar, startUsed, endChar,
                                               endFixed, answerLength, pause1, maxAnswer, pause2, longPause,
                                               endValue, reserved);
    });
  }
  int32_t _dvSetErrorKadr(int32_t complex, int32_t command, int32_t gotoKadr) override {
    return Log(QStringLiteral("SetErrorKadr %1 %2").arg(command).arg(gotoKadr),
               [&] { return ExchangeRecorder::_dvSetErrorKadr(complex, command, gotoKadr); });
  }
  int32_t _dvSetAdvanced(int32_t complex, int32_t command, int32_t condition) override {
    return Log(QStringLiteral("SetAdvanced %1 %2").arg(command).arg(condition),
               [&] { return ExchangeRecorder::_dvSetAdvanced(complex, command, condition); });
  }
  int32_t _dvSetMutexBehaviour(int32_t complex, int32_t command, int32_t lock, int32_t reserved) override {
    return Log(QStringLiteral("SetMutexBehaviour %1 %2 %3").arg(command).arg(lock).arg(reserved),
               [&] { return ExchangeRecorder::_dvSetMutexBehaviour(complex, command, lock, reserved); });
  }
  int32_t _dvSetFlagBehaviour(int32_t complex, int32_t command, int32_t a, int32_t b, int32_t c) override {
    return Log(QStringLiteral("SetFlagBehaviour %1 %2 %3 %4").arg(command).arg(a).arg(b).arg(c),
               [&] { return ExchangeRecorder::_dvSetFlagBehaviour(complex, command, a, b, c); });
  }

 private:
  // The call is appended before counting, so the count includes it; on the failOccurrence-th match
  // of failOn it returns 0 without reaching the real recorder.
  template <typename F>
  int32_t Log(const QString& call, F&& real) {
    calls << call;
    if (call == failOn && calls.count(call) == failOccurrence) return 0;
    return real();
  }
};

// File text with CR LF line ends in cp1251.
QByteArray Kom(const QString& text) {
  // Lets tests write plain "\n" while the loader sees CR LF ends.
  QString t = text;
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return zv::ToCp1251(t);
}

// A complete header; it ends with DTR, and the tests treat DTR as the header's last key. It gives
// "Create \\.\COM3 9600 0 8 0 1 1".
const QString kHeader = QStringLiteral("Port=3\nBaud=9600\nParity=0\nBits=8\nStops=0\nRTS=1\nDTR=1\n");
// Given to the loader as the file's path; it appears in every message and in the table entry.
const QString kPath = QStringLiteral("C:\\ZORVEK\\IZMERIT\\WIND1M.KOM");

// Full expected dialog text: a fixed lead, the path, the case-specific part, a CR, then a fixed
// closing line about leaving the meter out.
QString Message(const QString& specific) {
  return QStringLiteral("Для измерителя, описанного в файле ") + kPath + specific + QChar(13) +
         QStringLiteral("  Измеритель из конфигурации будет исключен");
}

// One run's recorder, dialogs and table; handle stays -1 until Run assigns the loader's result.
struct Load {
  FakeSetup setup;
  RecordingDialogs dialogs;
  ostrel::ComplexTable table;
  int32_t handle = -1;
  void Run(const QString& text) { RunBytes(Kom(text)); }
  // Raw bytes are used where a test needs line ends other than CR LF.
  void RunBytes(const QByteArray& bytes) { handle = ostrel::LoadKomFileData(kPath, bytes, setup, dialogs, table); }
  // Dereferences complex 1 unchecked, so call it only after a run that created a complex.
  const zv::ComplexSpec& Spec() const { return *setup.Complex(1); }
  // Uses at(), so asking for an absent command or frame throws rather than reading out of range.
  const zv::KadrSpec& Kadr(int c, int f) const {
    return Spec().commands.at(static_cast<size_t>(c)).kadrs.at(static_cast<size_t>(f));
  }
};

// Keys are matched in any letter case (Send/send, KOM/kom, ENDKADR/endkadr). Text before the
// header and between the header and the first command is passed over.
TEST(LoadKomFile, BuildsTheComplexWithItsCommandsAndFrames) {
  Load l;
  l.Run(QStringLiteral(
      "   // wind meter\nPort=3\nBaud=9600\nParity=2\nBits=7\nStops=2\nRTS=0\nDTR=1\n"
      "comment between header and commands\n"
      "KOM=0\n"
      "KADR=0\n Send=&H1B5230\n Answer=&H02123&H03\n Pause1=300\n Pause2=250\n GOTO=1\n END=1\n ENDKADR\n"
      "KADR=1\n send=R?¶\n answer=#ABCX\n pause1=150\n del=-4\n endkadr\n"
      "ENDKOM\n"
      "kom=1\n"
      "kadr=0\n Send=H\n Answer=*OK*\n Pause1=100\n Pause2=250\n Endkadr\n"
      "Endkom\n"));
  EXPECT_EQ(l.handle, 1);
  EXPECT_TRUE(l.dialogs.shown.empty());
  // Parity 2, bits 7, stops 2, RTS 0 and DTR 1 from the header reach Create in that order.
  EXPECT_EQ(l.setup.calls.first(), QStringLiteral("Create \\\\.\\COM3 9600 2 7 2 0 1"));
  const auto& spec = l.Spec();
  ASSERT_EQ(spec.commands.size(), 2u);
  ASSERT_EQ(spec.commands[0].kadrs.size(), 2u);

  const auto& k0 = l.Kadr(0, 0);
  // "&H1B5230" is read as the hex pairs 1B 52 30.
  EXPECT_EQ(k0.send, QByteArray("\x1b\x52\x30"));
  // Answer "&H02123&H03" gives start 2 and fixed end 3, and the three characters "123" between
  // them make the length.
  EXPECT_EQ(k0.startChar, 2);
  EXPECT_EQ(k0.endChar, 3);
  EXPECT_TRUE(k0.endFixed);
  EXPECT_EQ(k0.answerLength, 3);
  EXPECT_EQ(k0.answerTimeMs, 300);
  // No key in the text sets 120, so the loader supplies it.
  EXPECT_EQ(k0.maxAnswer, 120);
  // Pause1=300 goes to the answer time and Pause2=250 to the pause before the frame.
  EXPECT_EQ(k0.pauseBeforeMs, 250);
  EXPECT_TRUE(k0.longPause);  // Pause2 above 200 in command 0
  EXPECT_EQ(k0.errorKadr, 1);
  EXPECT_EQ(k0.endValue, 1);

  const auto& k1 = l.Kadr(0, 1);
  // The pilcrow in "R?¶" becomes CR.
  EXPECT_EQ(k1.send, QByteArray("R?\r"));
  EXPECT_EQ(k1.startChar, '#');
  EXPECT_EQ(k1.endChar, 'X');
  EXPECT_FALSE(k1.endFixed);
  // With an end that is not fixed, the length counts every character after the start, end
  // included: "ABCX" gives 4.
  EXPECT_EQ(k1.answerLength, 4);
  EXPECT_EQ(k1.condition, -4);

  // Pause2 above 200 sets longPause only in command 0, so the same 250 in command 1 leaves it
  // false.
  EXPECT_FALSE(l.Kadr(1, 0).longPause);  // the same pause in command 1
  EXPECT_EQ(l.table.ComplexCount, 1);
  EXPECT_EQ(l.table.Entries[0].FilePath, kPath);
  EXPECT_EQ(l.table.Entries[0].PortName, QStringLiteral("\\\\.\\COM3"));
  EXPECT_EQ(l.table.Entries[0].Complex, 1);
}

TEST(LoadKomFile, AnswerTemplatesGiveStartEndFlagAndLength) {
  // The first row repeats the frame from the test above. "&h" in lower case is read like "&H". A
  // single "X" is both the start and the end, with length 0. A negative length marks an answer
  // that must give handle 0.
  struct Case {
    const char* answer;
    int start, end;
    bool endFixed;
    int length;
  } cases[] = {
      {"&H02123&H03", 2, 3, true, 3},
      {"&H02123X", 2, 'X', false, 4},
      {"&h02123x", 2, 'x', false, 4},
      {"*12345&", '*', '&', true, 5},
      {"&H06", 6, 6, true, -1},  // one character: rejected by the engine below
      {"X", 'X', 'X', false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Load l;
    l.Run(kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=" + c.answer + "\nPause1=100\nENDKADR\nENDKOM\n");
    if (c.length < 0) {
      EXPECT_EQ(l.handle, 0);
      continue;
    }
    ASSERT_EQ(l.handle, 1);
    const auto& k = l.Kadr(0, 0);
    EXPECT_EQ(k.startChar, c.start);
    EXPECT_EQ(k.endChar, c.end);
    EXPECT_EQ(k.endFixed, c.endFixed);
    EXPECT_EQ(k.answerLength, c.length);
  }
}

// In Send only the first ¶ becomes CR, and the second stays the cp1251 byte 0xB6. In Answer "¶OK¶"
// the leading one gives start 13 and the trailing one end 0xB6.
TEST(LoadKomFile, OnlyTheFirstPilcrowBecomesCr) {
  Load l;
  l.Run(kHeader + "KOM=0\nKADR=0\nSend=ABC¶D¶\nAnswer=¶OK¶\nPause1=100\nENDKADR\nENDKOM\n");
  ASSERT_EQ(l.handle, 1);
  EXPECT_EQ(l.Kadr(0, 0).send, QByteArray("ABC\rD\xB6"));
  EXPECT_EQ(l.Kadr(0, 0).startChar, 13);
  EXPECT_EQ(l.Kadr(0, 0).endChar, 0xB6);
  // A pilcrow written in hexadecimal is replaced as well (after the conversion).
  Load h;
  h.Run(kHeader + "KOM=0\nKADR=0\nSend=&H41B6B6\nAnswer=A\nAnswer=AB\nPause1=100\nENDKADR\nENDKOM\n");
  ASSERT_EQ(h.handle, 1);
  // "&H41B6B6" becomes 41 B6 B6, and the first B6 is then turned into CR.
  EXPECT_EQ(h.Kadr(0, 0).send, QByteArray("A\r\xB6"));
}

// Port=2.5 gives 2 and Bits=7.5 gives 8 (halves go to even). Stops=0.5 and DTR=0.4 give 0, and "
// baud" after a number is ignored. A blank after '=' is accepted, and the "//DTR" line does not
// end the header. Port=9 after DTR is never read.
TEST(LoadKomFile, HeaderNumbersAreRoundedHalvesToEvenAndSaturated) {
  Load l;
  l.Run("Port=2.5\nBAUD=9600.5 baud\nparity=0\nBits=7.5\nStops=0.5\n   //DTR=0\nRTS= 1\nDTR=0.4\nPort=9\n");
  EXPECT_EQ(l.setup.calls.first(), QStringLiteral("Create \\\\.\\COM2 9600 0 8 0 1 0"));
  Load big;
  big.Run("Port=70000\nBaud=9600\nBits=8\nDTR=1\n");
  // 70000 is held at 32767.
  EXPECT_EQ(big.setup.calls.first(), QStringLiteral("Create \\\\.\\COM32767 9600 0 8 0 0 1"));
  // Keys must be exact: blanks around a key make another key.
  Load blank;
  // "Port =4" is not the Port key, so the port stays 0 and the complex on COM0 fails with handle
  // 0.
  blank.Run("Port =4\nBaud=9600\nBits=8\nDTR=1\n");
  EXPECT_EQ(blank.setup.calls.first(), QStringLiteral("Create \\\\.\\COM0 9600 0 8 0 0 1"));
  EXPECT_EQ(blank.handle, 0);
}

// Without a DTR line the header reading takes the whole file, so the KOM lines are never parsed.
// The result is a complex with no commands, handle 1, no dialog and only the Create call. RTS and
// DTR come out as 0.
TEST(LoadKomFile, HeaderWithoutDtrIsReadWholeAndGivesAComplexWithoutCommands) {
  Load l;
  l.Run("Port=4\nBaud=1200\nBits=8\nKOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n");
  EXPECT_EQ(l.handle, 1);
  EXPECT_TRUE(l.dialogs.shown.empty());
  EXPECT_EQ(l.setup.calls, QStringList{QStringLiteral("Create \\\\.\\COM4 1200 0 8 0 0 0")});
  EXPECT_TRUE(l.Spec().commands.empty());
}

// The last line has no line end in any of the three runs.
TEST(LoadKomFile, LineEndsMayBeCrLfCrOrLf) {
  const QString text = kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM";
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    Load l;
    QString t = text;
    l.RunBytes(zv::ToCp1251(t.replace(QStringLiteral("\n"), QString::fromLatin1(eol))));
    EXPECT_EQ(l.handle, 1) << eol;
    EXPECT_TRUE(l.dialogs.shown.empty());
  }
}

// A Send line keeps "XEND=5" whole, and END is not taken from it. On other lines a key is found
// anywhere and takes the rest of the line. "Answer=AB END=7" therefore sets endValue 7 and an
// answer "AB END=7" ending in '7'. "Pause1=1 Pause2=9" gives a pause of 9.
TEST(LoadKomFile, EndIsNotTakenFromASendLine) {
  Load l;
  l.Run(kHeader +
        "KOM=0\nKADR=0\nSend=XEND=5\nAnswer=AB\nPause1=1\nENDKADR\n"
        "KADR=1\nSend=Y\nAnswer=AB END=7\nPause1=1 Pause2=9\nENDKADR\nENDKOM\n");
  ASSERT_EQ(l.handle, 1);
  EXPECT_EQ(l.Kadr(0, 0).send, QByteArray("XEND=5"));
  EXPECT_EQ(l.Kadr(0, 0).endValue, 0);
  // Keys are found anywhere in a line and take the rest of it.
  EXPECT_EQ(l.Kadr(0, 1).endValue, 7);
  EXPECT_EQ(l.Kadr(0, 1).startChar, 'A');
  EXPECT_EQ(l.Kadr(0, 1).endChar, '7');
  EXPECT_EQ(l.Kadr(0, 1).pauseBeforeMs, 9);
}

// Order with a resource name: Create, then AddMutex. The first frame of a Resurse=1 command is
// followed by its lock and then the reset flags and priority flags. The frame with Pause2=500 is
// followed by the long-pause flag.
TEST(LoadKomFile, ResourceCallsOnlyInAResourceAwareFile) {
  const QString body =
      "KOM=0\nResurse=1\nPriority=1\n"
      "KADR=0\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\n"
      "KADR=1\nSend=B\nAnswer=AB\nPause1=1\nPause2=500\nENDKADR\n"
      "ENDKOM\n";
  Load aware;
  aware.Run(kHeader + "NameResurs=ЛИНИЯ1\n" + body);
  ASSERT_EQ(aware.handle, 1);
  EXPECT_EQ(aware.setup.calls,
            (QStringList{"Create \\\\.\\COM3 9600 0 8 0 1 1", "AddMutex ЛИНИЯ1", "StartNewKadr 0",
                         "SetMutexBehaviour 0 1 0", "SetFlagBehaviour 0 1 0 0", "SetFlagBehaviour 0 0 1 0",
                         "StartNewKadr 0", "SetFlagBehaviour 0 0 0 1"}));
  const auto& cmd = aware.Spec().commands[0];
  EXPECT_TRUE(cmd.lockResource && cmd.releaseAtEnd && cmd.priority && cmd.releaseInLongPause);

  Load plain;  // "Resurse=" without "NameResurs=" has no effect
  plain.Run(kHeader + body);
  ASSERT_EQ(plain.handle, 1);
  EXPECT_EQ(plain.setup.calls,
            (QStringList{"Create \\\\.\\COM3 9600 0 8 0 1 1", "StartNewKadr 0", "StartNewKadr 0"}));
}

// A command with no frames, a file ending right after KOM=0, or a later frameless command each
// give handle 0 and no dialog.
TEST(LoadKomFile, ACommandWithoutFramesLeavesTheMeterOutSilently) {
  for (const QString& tail : {QStringLiteral("KOM=0\nENDKOM\n"), QStringLiteral("KOM=0\n"),
                              QStringLiteral("KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n"
                                             "KOM=1\nnothing here\nENDKOM\n")}) {
    Load l;
    l.Run(kHeader + tail);
    EXPECT_EQ(l.handle, 0) << tail.toStdString();
    EXPECT_TRUE(l.dialogs.shown.empty());
  }
  Load noEnd;  // the end of the file after a frame ends the command and the file
  noEnd.Run(kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\n");
  EXPECT_EQ(noEnd.handle, 1);
}

// Every failure: its message, the kind of box, and that 0 comes back.
TEST(LoadKomFile, EveryFailureGivesItsMessageInItsBox) {
  // frame0 is one valid frame and good0 wraps it as command 0; the cases build on these.
  const QString frame0 = "KADR=0\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\n";
  const QString good0 = "KOM=0\n" + frame0 + "ENDKOM\n";
  // failOn names the logged call to fail; it is left empty where the file text itself is at fault.
  // kind is the box the loader must use for that failure.
  struct Case {
    QString name;
    QString text;
    QString failOn;
    QString specific;
    Shown::Kind kind;
    int failOccurrence = 1;
  } cases[] = {
      {"port", "Port=7\nBaud=9600\nBits=8\nDTR=1\n" + good0, "Create \\\\.\\COM7 9600 0 8 0 0 1",
       " не удается открыть порт \\\\.\\COM7 (/dev/ttyS6): No such file or directory", Shown::Notice},
      {"mutex", kHeader + "NameResurs=R1\n" + good0, "AddMutex R1", " невозможно определить ресурс R1",
       Shown::Notice},
      {"first KOM=1", kHeader + "KOM=1\n" + frame0 + "ENDKOM\n", "", " указан неправильный заголовок команды ",
       Shown::Notice},
      {"leading zero", kHeader + "KOM=00\n" + frame0 + "ENDKOM\n", "",
       " указан неправильный заголовок команды ", Shown::Notice},
      {"leading blank", kHeader + "KOM= 0\n" + frame0 + "ENDKOM\n", "",
       " указан неправильный заголовок команды ", Shown::Notice},
      {"blank after last ENDKOM", kHeader + good0 + "\n", "", " указан неправильный заголовок команды ",
       Shown::Notice},
      {"no KOM at all", kHeader + "something\n", "", " указан неправильный заголовок команды ", Shown::Notice},
      {"second command numbered 2", kHeader + good0 + "KOM=2\n" + frame0 + "ENDKOM\n", "",
       " указан неправильный заголовок команды ", Shown::Notice},
      {"first KADR=1", kHeader + "KOM=0\nKADR=1\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указан неправильный номер или структура кадра в команде ", Shown::Notice},
      {"empty Send", kHeader + "KOM=0\nKADR=0\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура кадра в команде ", Shown::Notice},
      {"empty Answer", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура кадра в команде ", Shown::Notice},
      {"Pause1 0", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=0.4\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура кадра в команде ", Shown::Notice},
      {"Send &H only", kHeader + "KOM=0\nKADR=0\nSend=&H\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура кадра в команде ", Shown::Notice},
      {"hex Send", kHeader + "KOM=0\nKADR=0\nSend=&H0G\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура НЕХ формата кадра в команде ", Shown::Notice},
      {"odd hex Send", kHeader + "KOM=0\nKADR=0\nSend=&H123\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура НЕХ формата кадра в команде ", Shown::Notice},
      {"hex Answer start", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=&H0\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура НЕХ формата кадра в команде ", Shown::Notice},
      {"hex Answer end", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=&H02AB&HZ3\nPause1=1\nENDKADR\nENDKOM\n", "",
       " указана неправильная структура НЕХ формата кадра в команде ", Shown::Notice},
      {"KADR inside a frame", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\nKADR=1\nENDKADR\nENDKOM\n",
       "", " указана неправильная структура кадра в команде (нет ENDKADR) ", Shown::MessageBox},
      {"end of file in a frame", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\n", "",
       " указана неправильная структура кадра в команде (нет ENDKADR) ", Shown::MessageBox},
      {"frame not set", kHeader + "KOM=0\n" + frame0 + "KADR=1\nSend=A\nAnswer=AB\nPause1=1\nENDKADR\nENDKOM\n",
       "StartNewKadr 0", " не устанавливается кадр N 1", Shown::MessageBox, 2},
      {"error jump", kHeader + "KOM=0\n" + frame0 + "KADR=1\nSend=A\nAnswer=AB\nPause1=1\nGOTO=-1\nENDKADR\n", "",
       " неверно указан переход по ошибке кадра N 1", Shown::Notice},
      {"condition", kHeader + "KOM=0\nKADR=0\nSend=A\nAnswer=AB\nPause1=1\nDEL=3\nENDKADR\nENDKOM\n",
       "SetAdvanced 0 3", " неверно указано условие включения кадра N 0", Shown::MessageBox},
      {"lock", kHeader + "NameResurs=R\n" + good0 + "KOM=1\nResurse=1\n" + frame0 + "ENDKOM\n",
       "SetMutexBehaviour 1 1 0", " не устанавливается блокировка ресурса команды N 1", Shown::MessageBox},
      {"reset flags", kHeader + "NameResurs=R\nKOM=0\nResurse=1\n" + frame0 + "ENDKOM\n",
       "SetFlagBehaviour 0 1 0 0", " не устанавливаются флажки сброса команды N 0", Shown::MessageBox},
      {"long pause flags",
       kHeader + "NameResurs=R\nKOM=0\nResurse=1\n" + frame0 + "KADR=1\nSend=A\nAnswer=AB\nPause1=1\nPause2=201\nENDKADR\n",
       "SetFlagBehaviour 0 0 0 1", " не устанавливаются флажки сброса команды N 0", Shown::MessageBox},
      {"priority flags", kHeader + "NameResurs=R\nKOM=0\nPriority=2\n" + frame0 + "ENDKOM\n",
       "SetFlagBehaviour 0 0 1 0", " не устанавливаются флажки приоритета команды N 0", Shown::MessageBox},
  };
  // Each case gets a fresh Load and must end with handle 0 and exactly one dialog of the listed
  // kind and text.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Load l;
    l.setup.failOn = c.failOn;
    l.setup.failOccurrence = c.failOccurrence;
    l.Run(c.text);
    EXPECT_EQ(l.handle, 0);
    ASSERT_EQ(l.dialogs.shown.size(), 1u);
    EXPECT_EQ(l.dialogs.shown[0].kind, c.kind);
    EXPECT_EQ(l.dialogs.shown[0].text, Message(c.specific));
  }
}

// Port=0 fails, yet the table still records the file with Complex 0 and its port name.
TEST(LoadKomFile, TheFailedComplexStaysInTheTable) {
  Load l;
  l.Run("Port=0\nBaud=9600\nBits=8\nDTR=1\n");
  EXPECT_EQ(l.handle, 0);
  ASSERT_EQ(l.table.ComplexCount, 1);
  EXPECT_EQ(l.table.Entries[0].Complex, 0);
  EXPECT_EQ(l.table.Entries[0].PortName, QStringLiteral("\\\\.\\COM0"));
  // The table holds 41 entries; further complexes are still made.
  FakeSetup setup;
  RecordingDialogs dialogs;
  ostrel::ComplexTable table;
  int32_t last = 0;
  // Each load of the header alone makes a new complex numbered 1 to 45, but the table count stops
  // at 41.
  for (int i = 0; i < 45; ++i) last = ostrel::LoadKomFileData(kPath, Kom(kHeader), setup, dialogs, table);
  EXPECT_EQ(last, 45);
  EXPECT_EQ(table.ComplexCount, 41);
}

TEST(LoadKomFile, ReadsTheFileThroughItsWindowsPath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir().mkpath(dir.filePath("IZMERIT"));
  QFile f(dir.filePath("IZMERIT/BAR_M.KOM"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Kom(kHeader + "KOM=0\nKADR=0\nSend=P\nAnswer=&H02XXXXXXX\nPause1=500\nENDKADR\nENDKOM\n"));
  f.close();
  FakeSetup setup;
  RecordingDialogs dialogs;
  ostrel::ComplexTable table;
  // The file is written in upper case and named here in lower case with backslashes, so the loader
  // must map the Windows path onto the real file.
  EXPECT_EQ(ostrel::LoadKomFile(dir.path() + "\\izmerit\\bar_m.kom", setup, dialogs, table), 1);
  // "&H02XXXXXXX" gives start 2 and an end 'X' that is not fixed, so the seven X's give length 7.
  EXPECT_EQ(setup.Complex(1)->commands[0].kadrs[0].answerLength, 7);
}

// The first three hex pairs are read most significant first: 01 86 A0 is 0x0186A0, or 100000.
// Characters past the sixth are ignored.
TEST(HexToLong, ReadsThreeHexPairsMostSignificantFirst) {
  EXPECT_EQ(ostrel::HexToLong(u"0186A0"), 100000);
  EXPECT_EQ(ostrel::HexToLong(u"00fde7"), 0xFDE7);
  EXPECT_EQ(ostrel::HexToLong(u"FFFFFF99"), 0xFFFFFF);
  EXPECT_EQ(ostrel::HexToLong(u"0G86A0"), 0x0086A0);  // a pair that is not hex counts 0
  EXPECT_EQ(ostrel::HexToLong(u"0186A"), 0x018600);   // a missing pair too
  EXPECT_EQ(ostrel::HexToLong(u""), 0);
}

}  // namespace
