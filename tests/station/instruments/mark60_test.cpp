// The МАРК-60 decoder: its frames as a table, its exchange step and what it
// shows and tells, through the exchange engine on an in-memory line.
#include "station/instruments/mark60/mark60.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "station/instruments/meter_types.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

using ostrel::Mark60Fault;

// A МАРК-60 frame: "/A", the speed and direction digits, the status byte,
// the checksum (plus `checksumError`) and ".".
QByteArray Frame(const char* speed, const char* direction, uint8_t status = 0x07, int checksumError = 0,
                 const char* start = "/A", char end = '.') {
  // Byte layout: 0-1 start, 2-4 speed, 5-7 direction, 8 status, 9 checksum, 10 end. That is 11
  // bytes, which is what the tests below index and slice.
  QByteArray f = QByteArray(start) + speed + direction;
  f.append(static_cast<char>(status));
  // The checksum is the byte sum of start, digits and status, modulo 256. checksumError shifts it
  // to make a bad checksum.
  unsigned sum = 0;
  for (const char c : f) sum += static_cast<uint8_t>(c);
  f.append(static_cast<char>((sum + checksumError) % 256));
  f.append(end);
  return f;
}

// Each frame is padded to 32 bytes and decoded with 1.0 as the second argument, which acts as the
// calm threshold in these rows. Speed digits are tenths, so "009" is 0.9 and calm, while "010" is
// 1 and kept.
TEST(Mark60Frame, FramesAsTheMeterSendsThem) {
  struct Case {
    const char* what;
    QByteArray frame;
    int16_t result;
    Mark60Fault fault;
    float speed, direction;            // the sample
    float shownSpeed, shownDirection;  // as shown
  } cases[] = {
      {"a good frame", Frame("052", "123"), 2, Mark60Fault::None, 5.2F, 123, 5.2F, 123},
      {"the start in lower case", Frame("052", "123", 0x07, 0, "/a"), 2, Mark60Fault::None, 5.2F, 123, 5.2F, 123},
      {"speed 000 is calm", Frame("000", "123"), 2, Mark60Fault::None, 0, 0, 0, 123},
      {"speed below the minimum is calm", Frame("009", "200"), 2, Mark60Fault::None, 0, 0, 0.9F, 200},
      {"speed at the minimum is not calm", Frame("010", "200"), 2, Mark60Fault::None, 1, 200, 1, 200},
      {"direction 360", Frame("052", "360"), 2, Mark60Fault::None, 5.2F, 360, 5.2F, 0},
      {"direction 000", Frame("052", "000"), 2, Mark60Fault::None, 5.2F, 360, 5.2F, 0},
      {"speed above 60", Frame("650", "090"), 2, Mark60Fault::None, 60, 90, 65, 90},
      {"direction 999 cannot be", Frame("052", "999"), 3, Mark60Fault::Direction, 0, 0, 0, 0},
      {"direction 361 cannot be", Frame("052", "361"), 3, Mark60Fault::Direction, 0, 0, 0, 0},
      {"speed channel fault", Frame("052", "123", 0x05), 3, Mark60Fault::StatusBits, 0, 0, 0, 0},
      {"sensors fault", Frame("052", "123", 0x58), 3, Mark60Fault::StatusBits, 0, 0, 0, 0},
      {"bad checksum", Frame("052", "123", 0x07, 1), 3, Mark60Fault::Checksum, 0, 0, 0, 0},
      {"bad checksum and status", Frame("052", "123", 0x00, 1), 3, Mark60Fault::StatusBits, 0, 0, 0, 0},
      {"another start", Frame("052", "123", 0x07, 0, "/B"), 3, Mark60Fault::FrameStart, 0, 0, 0, 0},
      {"no closing point", Frame("052", "123", 0x07, 0, "/A", ','), 3, Mark60Fault::FrameStart, 0, 0, 0, 0},
      {"a letter in the speed", Frame("0x2", "123"), 3, Mark60Fault::NonDigit, 0, 0, 0, 0},
      {"a blank in the direction", Frame("052", "1 3"), 3, Mark60Fault::NonDigit, 0, 0, 0, 0},
      {"truncated after the status", Frame("052", "123").left(9), 3, Mark60Fault::FrameStart, 0, 0, 0, 0},
      {"truncated before the status", Frame("052", "123").left(6), 3, Mark60Fault::StatusBits, 0, 0, 0, 0},
      {"empty", QByteArray(), 3, Mark60Fault::StatusBits, 0, 0, 0, 0},
      {"32 NULs", QByteArray(32, '\0'), 3, Mark60Fault::StatusBits, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray buffer = c.frame;
    // Short frames are filled with NULs up to 32 bytes. An empty frame, or one cut before byte 8,
    // then has a NUL status byte, which these rows report as a status-bit fault.
    if (buffer.size() < 32) buffer.append(QByteArray(32 - buffer.size(), '\0'));
    const ostrel::Mark60Answer a = ostrel::DecodeMark60Frame(buffer, 1.0F);
    // Fault names the first check that failed. With status 0x00 and a bad checksum, the status
    // bits are reported, so status is judged before the checksum.
    EXPECT_EQ(a.Result, c.result);
    EXPECT_EQ(a.Fault, c.fault);
    // Sample and shown values differ. Speeds above 60 are held at 60 in the sample (65 is shown).
    // Directions 000 and 360 are 360 in the sample and 0 when shown. Calm zeroes both sample
    // values while the shown speed stays.
    if (c.result == 2) {
      EXPECT_FLOAT_EQ(a.Speed, c.speed);
      EXPECT_FLOAT_EQ(a.Direction, c.direction);
      EXPECT_FLOAT_EQ(a.ShownSpeed, c.shownSpeed);
      EXPECT_FLOAT_EQ(a.ShownDirection, c.shownDirection);
    }
    // Every frame gives its status bits, held or not.
    EXPECT_EQ(a.Status, static_cast<uint8_t>(buffer[8]));
  }
  // Frame text: characters 1-8, the status and the checksum in upper-case
  // hexadecimal without leading zeros.
  QByteArray f = Frame("052", "123", 0x5F);
  // A checksum byte below 0x10 is printed as one digit, "A" rather than "0A"; the status 0x5F
  // gives "5F".
  f[9] = 0x0A;
  EXPECT_EQ(ostrel::Mark60FrameText(f), QStringLiteral("/A0521235FA"));
}

// Polls a simulated WIND1M.KOM meter whose command 0 answers with a good frame (5.2, 123, status
// 0x5F) and command 4 with "/AOK.".
class Mark60Test : public testing_support::MeterTickTest {
 protected:
  void SetUp() override {
    Start(QStringLiteral("[meter W]\nprotocol = WIND1M.KOM\nanswer.0.0 = %1\nanswer.4.0 = \"/AOK.\"\n").arg(Hex(Frame("052", "123", 0x5F))),
          QStringLiteral("WIND1M.KOM"));
    record.MeterName = QStringLiteral("Ветер 125 Основной.");
    station().Settings.MinWindSpeed = 1.0F;
  }
  // The simulator is given bytes as "&H" followed by space-separated hex pairs, which carries
  // status and checksum bytes that are not text.
  static QString Hex(const QByteArray& bytes) { return "&H" + QString::fromLatin1(bytes.toHex(' ')); }
  void Answer(const QByteArray& frame) {
    QString error;
    ASSERT_TRUE(simulator->Set("W", "answer.0.0", Hex(frame), &error)) << error.toStdString();
  }
  // Points both window sinks at the recorder and sets the dialog to `course`, which decides
  // whether this meter's answers are shown.
  void OpenWindows(int course) {
    station().MeterWindowSinks.MeterDialogIndex = static_cast<int16_t>(course);
    station().MeterWindowSinks.WindControl = &windows;
    station().MeterWindowSinks.WindService = &windows;
  }
  testing_support::RecordingWindWindows windows;
};

// Tick returns 0 with nothing queued, 1 while the request is under way, and 2 once the answer is
// decoded. The exchange is then dismissed (state 0).
TEST_F(Mark60Test, AGoodAnswerGivesTheSampleAndIsDismissed) {
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 0);  // nothing queued
  devices->_dvAddRequest(record.Complex, 0, 0);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 1);  // under way: left alone
  pumps.RunUntil([&] { return State() != 1; }, std::chrono::seconds(5));
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 5.2F);
  EXPECT_FLOAT_EQ(out.Value2, 123);
  EXPECT_EQ(out.Status, 0x5F);
  EXPECT_EQ(State(), 0);  // dismissed
  // 0x5F = 0101 1111, stored lowest bit first: 1,1,1,1,1,0,1,0.
  EXPECT_EQ(station().MeterTypes.Mark60.Mark60StatusBits[0], (std::array<uint8_t, 8>{1, 1, 1, 1, 1, 0, 1, 0}));
  EXPECT_TRUE(Journal().isEmpty());
  EXPECT_TRUE(statusLine.texts.isEmpty());
  // The table of meter types hands this decoder to the poll.
  EXPECT_EQ(ostrel::FindMeterType(ostrel::MeterGroup::Wind, ostrel::kMark60)->Decode, &ostrel::DecodeMark60Answer);
}

// Frame faults go to both the journal and the status line. The status line puts the clock time
// before the text and uses palette colour 14. Status-bit faults go to neither.
TEST_F(Mark60Test, FaultsAreJournalledAndShownWithTheirTexts) {
  const QString name = record.MeterName;
  struct Case {
    QByteArray frame;
    QString journal, status;  // empty: none
  } cases[] = {
      {Frame("052", "123", 0x07, 3), "Ошибка контрольной суммы принятого кадра в измерителе " + name,
       "09:00:00  Ошибка контрольной суммы принятого кадра в измерителе " + name},
      {Frame("052", "123", 0x07, 0, "/B"), " Обнаружена ошибка принятого кадра в измерителе " + name,
       "09:00:00  Обнаружена ошибка принятого кадра в измерителе " + name},
      {Frame("05x", "123"), " Обнаружена ошибка принятого кадра в измерителе " + name,
       "09:00:00  Обнаружена ошибка кадра принятого в измерителе " + name},
      {Frame("052", "999"), " Обнаружена ошибка принятого кадра в измерителе " + name,
       "09:00:00  Обнаружена ошибка принятого кадра в измерителе " + name},
      {Frame("052", "123", 0x03), {}, {}},
      // A status fault is told to no one, whatever else the frame holds.
      {Frame("052", "123", 0x00, 1), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame.toHex().toStdString());
    // Only the records this case adds are compared.
    const qsizetype before = Journal().size();
    statusLine.texts.clear();
    Answer(c.frame);
    // Each fault gives result 3 and a dismissed exchange.
    EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 3);
    EXPECT_EQ(State(), 0);
    const QStringList journal = Journal().mid(before);
    EXPECT_EQ(journal, c.journal.isEmpty() ? QStringList() : QStringList{c.journal});
    EXPECT_EQ(statusLine.texts, c.status.isEmpty() ? QStringList() : QStringList{c.status});
    if (!c.status.isEmpty()) {
      EXPECT_EQ(statusLine.colours.back(), zv::PaletteColour(14));
    }
  }
}

// The status bits are stored from each answer before the checksum or the status is judged. 0x47 =
// 0100 0111 gives 1,1,1,0,0,0,1,0 even though the checksum fails. Then 0x05 = 0000 0101 gives
// 1,0,1,0,0,0,0,0.
TEST_F(Mark60Test, EveryAnswerOverwritesTheStatusBitsBeforeItIsChecked) {
  Measure(ostrel::DecodeMark60Answer);
  Answer(Frame("052", "123", 0x47, 1));  // checksum wrong, sensors sound
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 3);
  EXPECT_EQ(station().MeterTypes.Mark60.Mark60StatusBits[0], (std::array<uint8_t, 8>{1, 1, 1, 0, 0, 0, 1, 0}));
  // The last answer read is kept whatever it held.
  EXPECT_EQ(station().MeterTypes.Mark60.LastMark60Answer.left(11), Frame("052", "123", 0x47, 1));
  Answer(Frame("052", "123", 0x05));  // the speed channel is disturbed
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 3);
  EXPECT_EQ(station().MeterTypes.Mark60.Mark60StatusBits[0], (std::array<uint8_t, 8>{1, 0, 1, 0, 0, 0, 0, 0}));
}

// Course 2 is not this meter's course, so nothing is written. On course 1 with slot 2, the service
// window gets the status labels, heater states, Label7(2) and the frame text. The control window,
// with slot 2 chosen, gets the shown speed, direction and frame.
TEST_F(Mark60Test, TheServiceWindowShowsStatusHeatersAndValuesOfItsCourse) {
  OpenWindows(2);  // another course: nothing shown
  Measure(ostrel::DecodeMark60Answer);
  EXPECT_TRUE(windows.calls.isEmpty());

  OpenWindows(1);
  slot = 2;
  windows.selectedSlot = 2;
  // 0x17 = 0001 0111 has bits 0, 1, 2 and 4 set and bits 3 and 5 clear, matching four sound labels
  // and two red heating-current labels. Speed 650 is held at 60 in the sample and shown as 65;
  // direction 000 is 360 in the sample and shown as 0.
  Answer(Frame("650", "000", 0x17));  // LF heater on, HF off
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 60);
  EXPECT_FLOAT_EQ(out.Value2, 360);
  const QString text = ostrel::Mark60FrameText(Frame("650", "000", 0x17));
  EXPECT_EQ(windows.calls,
            (QStringList{"Label6(7) Датчик скорости в норме #0000ff", "Label5(7).Back #00ff00",
                         "Label6(8) Канал скорости в норме #0000ff", "Label5(8).Back #00ff00",
                         "Label6(9) Датчик направления в норме #0000ff", "Label5(9).Back #00ff00",
                         "Label5(10).Back #ff0000", "Label6(10) Ток обогрева ВЧ: флюгер - ниже нормы #ff0000",
                         "Label6(11) Ток обогрева НЧ - норма #0000ff", "Label5(11).Back #00ff00",
                         "Label5(13).Back #ff0000", "Label6(13) Ток обогрева ВЧ: чашки - ниже нормы #ff0000",
                         "MarkPodogrevNC(2) Выкл. НЧ подогрев", "MarkPodogrev(2) Вкл. ВЧ подогрев",
                         "Label7(2) Измеритель исправен #008000", "lbSpeed 65", "lbDir 0", "lbKadr " + text,
                         "lDiv2(0) " + text, "lDiv2(1) 65", "lDiv2(2) 0"}));

  // The control window shows only the meter chosen in it; a meter in fault
  // shows its state in the service window.
  windows.calls.clear();
  windows.selectedSlot = 1;
  // 0x4E = 0100 1110 clears bit 0 and brings the speed-sensor fault text. The fault gives result
  // 3, and the control window, now on slot 1, gets no lb writes.
  Answer(Frame("052", "123", 0x4E));  // speed sensor fault, HF heater on
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 3);
  EXPECT_TRUE(windows.With("lb").isEmpty());
  EXPECT_EQ(windows.With("Label6(7)"), QStringList{"Label6(7) Отказ датчика скорости #ff0000"});
  EXPECT_EQ(windows.With("MarkPodogrev(2)"), QStringList{"MarkPodogrev(2) Выкл. ВЧ подогрев"});
  EXPECT_EQ(windows.With("Label7"),
            (QStringList{"Label7(2).Visible", "Label7(2) Измеритель неисправен #800000"}));
  // This status-bit fault is shown in the window but not journalled.
  EXPECT_TRUE(Journal().isEmpty());
}

// A failed heater command does not hold up the queue: the measurement queued after it is already
// under way in the same Tick.
TEST_F(Mark60Test, FailedCommandsOneAskedAgainHeaterCommandsDropped) {
  // A heater command that fails is dropped and the measurement behind it
  // decoded in the same call.
  simulator->SetMode("W", sim::Mode::kSilent);
  devices->_dvAddRequest(record.Complex, ostrel::kCommandHfHeaterOn, 0);
  pumps.RunUntil([&] { return State() != 1; }, std::chrono::seconds(5));
  simulator->SetMode("W", sim::Mode::kNormal);
  devices->_dvAddRequest(record.Complex, 0, 0);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 1);  // the heater failure dropped; the measurement under way
  pumps.RunUntil([&] { return State() != 1; }, std::chrono::seconds(5));
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 2);

  // A failed command 1 is queued again with its parameter; a failed
  // measurement is not.
  simulator->SetMode("W", sim::Mode::kSilent);
  // A failed command 1 is queued again, so the engine then reports 1 with parameter 7 as
  // performed.
  Request(1, 7);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 3);
  int32_t command = -1, parameter = 0;
  pumps.RunUntil([&] { return State() != 1; }, std::chrono::seconds(5));
  EXPECT_GE(devices->_dvGetPerformedCommand(record.Complex, command, parameter), 3);
  EXPECT_EQ(command, 1);
  EXPECT_EQ(parameter, 7);
  // Removes the requeued command 1, so the next request is the measurement alone.
  devices->_dvKillCurrentKadr(record.Complex);
  Request(0);
  // A failed measurement gives 3 and is dismissed rather than queued again.
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 3);
  EXPECT_EQ(State(), 0);
  EXPECT_TRUE(Journal().isEmpty());  // failed exchanges are the poll's to tell
}

// An answer to the LF heater command gives result 0 and no sample, and the exchange is dismissed.
TEST_F(Mark60Test, AnswersOfOtherCommandsAreDismissedWithoutASample) {
  Request(ostrel::kCommandLfHeaterOn);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 0);
  EXPECT_EQ(State(), 0);
}

// A window that fails while the answer is shown: the answer is lost and
// told with the catch-all texts, and the meter's exchange is dismissed.
class ThrowingWindows : public testing_support::RecordingWindWindows {
 public:
  // Throws from the Label7 write that the shown answers above reach, so the failure comes after
  // decoding.
  void SetLabel7(int, const QString&, const QColor&) override { throw std::runtime_error("window gone"); }
};

// With course 1 open, showing the good answer throws. The decoder returns 3, dismisses the
// exchange and journals a checksum text with the meter name, which the status line repeats after
// the time.
TEST_F(Mark60Test, AnUnexpectedFailureIsToldWithItsOwnTexts) {
  ThrowingWindows throwing;
  station().MeterWindowSinks.MeterDialogIndex = 1;
  station().MeterWindowSinks.WindService = &throwing;
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 3);
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(Journal(), QStringList{"Ошибка контрольной суммы принятого кадра МАРК!!!" + record.MeterName});
  EXPECT_EQ(statusLine.texts,
            QStringList{"09:00:00  Ошибка контрольной суммы принятого кадра МАРК!!!!" + record.MeterName});
}

}  // namespace
