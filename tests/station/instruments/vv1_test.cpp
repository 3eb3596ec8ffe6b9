// The ВВ-1 decoder: its frames as a table, its texts and windows, and the
// malformed frames that no longer close its port, through the exchange
// engine on an in-memory line.
#include "station/instruments/vv1/vv1.h"

#include <gtest/gtest.h>

#include "platform/memory_line.h"
#include "station/instruments/meter_types.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

using ostrel::Vv1Fault;

// "*" body checksum "&", the checksum the body's byte sum (plus `error`).
QByteArray Frame(const QByteArray& body, int error = 0, bool lowerCase = false) {
  // Starting the sum at error makes the checksum wrong by exactly that much, as Frame(kGood, 1)
  // does.
  unsigned sum = error;
  for (const char c : body) sum += static_cast<uint8_t>(c);
  // The sum modulo 256 is written as two hex digits with a leading zero. It is upper case unless
  // lowerCase is set, and the decoder has to take both.
  QByteArray hex = QByteArray::number(sum % 256, 16).rightJustified(2, '0');
  return "*" + body + (lowerCase ? hex : hex.toUpper()) + "&";
}

// The tests read this body as MOR 1234 with sensor values 1235 and 1233.
const QByteArray kGood = "001000012340123501233";

// Each frame is padded with blanks to 32 bytes before decoding, and longer input is not cut.
// Result is 2 for no fault and 3 for any fault. The decoded fields are checked only for None and
// Meter, and a Meter fault keeps its fault byte and heater flag while its MOR stays 0.
TEST(Vv1Frame, FramesAsTheMeterSendsThem) {
  struct Case {
    const char* what;
    QByteArray frame;
    Vv1Fault fault;
    float mor;
    int glass;
    uint8_t faultByte;
    bool heater;
  } cases[] = {
      {"the example frame", "*0010000123401235012330F&", Vv1Fault::None, 1234, 0, 0, false},
      {"its checksum off by one", "*0010000123401235012330E&", Vv1Fault::Checksum, 0, 0, 0, false},
      {"a lower-case checksum", Frame("001300012340123501233", 0, true), Vv1Fault::None, 1234, 3, 0, false},
      {"heater digit and glass 2", Frame("001210012340123501233"), Vv1Fault::None, 1234, 2, 0x10, true},
      {"a control fault", Frame("001021012340123501233"), Vv1Fault::Meter, 0, 0, 0x21, true},
      {"no closing &", "*0010000123401235012330F", Vv1Fault::Framing, 0, 0, 0, false},
      {"no opening *", "0010000123401235012330F&", Vv1Fault::Framing, 0, 0, 0, false},
      {"& first", "&*0010000123401235012330F&", Vv1Fault::Framing, 0, 0, 0, false},
      {"empty", "*&", Vv1Fault::Framing, 0, 0, 0, false},
      {"a body of one character", "*0&", Vv1Fault::Framing, 0, 0, 0, false},
      {"a body of five characters", Frame("001"), Vv1Fault::ShortBody, 0, 0, 0, false},
      {"a body ending before the MOR is whole", Frame("0010000123"), Vv1Fault::Incomplete, 0, 0, 0, false},
      {"a MOR field of blanks", Frame("001000     0123501233"), Vv1Fault::Incomplete, 0, 0, 0, false},
      // A garbled frame must not hand a value code on as a MOR.
      {"a negative MOR", Frame("001000-100501235"), Vv1Fault::Incomplete, 0, 0, 0, false},
      {"a MOR beyond a Single", Frame("0010009e99 01235"), Vv1Fault::Incomplete, 0, 0, 0, false},
      {"without the sensors' values", Frame("00100000800"), Vv1Fault::None, 800, 0, 0, false},
      {"nothing at all", "", Vv1Fault::Framing, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ostrel::Vv1Answer a = ostrel::DecodeVv1Frame(c.frame.leftJustified(32, ' '));
    EXPECT_EQ(a.Fault, c.fault);
    EXPECT_EQ(a.Result, c.fault == Vv1Fault::None ? 2 : 3);
    if (c.fault != Vv1Fault::None && c.fault != Vv1Fault::Meter) continue;
    EXPECT_FLOAT_EQ(a.Mor, c.mor);
    EXPECT_EQ(a.Glass, c.glass);
    EXPECT_EQ(a.FaultByte, c.faultByte);
    EXPECT_EQ(a.HeaterFault, c.heater);
  }
  // First and Second are checked on kGood alone.
  const ostrel::Vv1Answer example = ostrel::DecodeVv1Frame(Frame(kGood).leftJustified(32, ' '));
  EXPECT_EQ(example.First, 1235);
  EXPECT_EQ(example.Second, 1233);
}

class Vv1Test : public testing_support::MeterTickTest {
 protected:
  void SetUp() override {
    // The simulated meter V answers with the frame given under answer.0.0 as "&H" hex bytes.
    Start(QStringLiteral("[meter V]\nprotocol = MDV2M.KOM\nanswer.0.0 = %1\n").arg(Hex(Frame(kGood))),
          QStringLiteral("MDV2M.KOM"));
    place = 2;
    record.MeterName = QStringLiteral("МДВ 305 Основной.");
  }
  // "&H" followed by the bytes as hex pairs separated by blanks.
  static QString Hex(const QByteArray& bytes) { return "&H" + QString::fromLatin1(bytes.toHex(' ')); }
  void Answer(const QByteArray& frame) {
    QString error;
    // This replaces the simulated answer, so the next Measure gets the new frame.
    ASSERT_TRUE(simulator->Set("V", "answer.0.0", Hex(frame), &error)) << error.toStdString();
  }
  // Only after this do the MOR control and service windows record what the decoder sends them.
  void OpenWindows() {
    station().MeterWindowSinks.MeterDialogIndex = 2;
    station().MeterWindowSinks.MorControl = &windows;
    station().MeterWindowSinks.MorService = &windows;
  }
  testing_support::RecordingMorWindows windows;
};

// A good answer returns 2 and puts the MOR into Value1, leaving Value2 as it was. In order, the
// windows get the MOR, both sensor values, two glass lights and eight control and heater lights in
// green, then Label4. Nothing goes to the journal or the status line, and the MOR freshness
// counter is 0.
TEST_F(Vv1Test, AGoodAnswerFillsTheWindowsOfItsPoint) {
  OpenWindows();
  out.Value2 = 7;
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 1234);
  EXPECT_FLOAT_EQ(out.Value2, 7);  // the ВВ-1 gives no base flag
  EXPECT_EQ(State(), 0);
  QStringList expected{"lbVVsred(1)  1234", "lbVVfirst(1)  1235", "lbVVsecond(1)  1233", "iStekla1(1) #00c000",
                       "iStekla2(1) #00c000"};
  for (const char* i : {"iContrPer2", "iContrPer1", "iContrPr2", "iContrPr1", "iPodogrPer2", "iPodogrPer1",
                        "iPodogrPr2", "iPodogrPr1"})
    expected << QStringLiteral("%1(1) #00c000").arg(QLatin1String(i));
  expected << "Label4 1234";
  EXPECT_EQ(windows.calls, expected);
  EXPECT_TRUE(Journal().isEmpty());
  EXPECT_TRUE(statusLine.texts.isEmpty());
  EXPECT_EQ(station().FreshnessCounters[ostrel::FreshMor], 0);
  EXPECT_EQ(ostrel::FindMeterType(ostrel::MeterGroup::Mor, ostrel::kVv1)->Decode, &ostrel::DecodeVv1Answer);

  // The control window shows only the meter in use.
  windows.calls.clear();
  activeSlot = 2;
  Measure(ostrel::DecodeVv1Answer);
  EXPECT_EQ(windows.calls.filter("Label4"), QStringList{});
}

// Each malformed frame returns 3 and leaves State at 0. The port is opened once for the whole
// test, so none of these answers closes it.
TEST_F(Vv1Test, AMalformedFrameIsABadAnswerAndTheMeterStaysOnItsLine) {
  Answer("*0010000123401235012330F");  // no "&": the answer never ends
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
  for (const QByteArray& frame : {QByteArray("*&"), QByteArray("*0&")}) {
    Answer(frame);
    EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
    EXPECT_EQ(State(), 0);
    EXPECT_TRUE(simulator->Line("COM14")->PortOpen());
  }
  out.Value1 = 7;
  Answer(Frame("001000-100501235"));  // a negative reading: no sample
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
  EXPECT_EQ(out.Value1, 7);
  EXPECT_EQ(State(), 0);
  Answer(Frame(kGood));
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 2);
  // One opening of the port across every answer above.
  EXPECT_EQ(simulator->Line("COM14")->PortOpens(), 1);
  EXPECT_TRUE(Journal().isEmpty());
  EXPECT_TRUE(statusLine.texts.isEmpty());
}

// A five-character body returns 3, and the following Tick returns 0.
TEST_F(Vv1Test, AShortReplyIsDismissed) {
  Answer(Frame("001"));
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(Tick(ostrel::DecodeVv1Answer), 0);  // not the same answer again
}

// A checksum off by one journals the checksum text with the meter name and sends nothing to the
// windows. A control fault returns 3, keeps Value1, journals a short text and shows a longer one
// in colour 14.
TEST_F(Vv1Test, ChecksumAndMeterFaultsAreToldWithTheirTexts) {
  const QString name = record.MeterName;
  OpenWindows();
  // Adds 1 to the checksum of the good frame.
  Answer(Frame(kGood, 1));
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
  EXPECT_EQ(Journal(), QStringList{"Ошибка контрольной суммы принятого кадра в измерителе " + name});
  EXPECT_EQ(statusLine.texts, QStringList{"09:00:00  Ошибка контрольной суммы принятого кадра в измерителе " + name});
  EXPECT_TRUE(windows.calls.isEmpty());

  out.Value1 = 5;
  Answer(Frame("001021012340123501233"));
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
  EXPECT_FLOAT_EQ(out.Value1, 5);
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(Journal().last(), name + " Измеритель неисправен! ");
  EXPECT_EQ(statusLine.texts.last(),
            "09:00:00 " + name + " Измеритель неисправен! Детальная информация в окне сервиса измерителя. ");
  EXPECT_EQ(statusLine.colours.back(), zv::PaletteColour(14));
  // The service window was filled before: the fault byte 21 lights
  // iContrPer2 (bit 0) and iPodogrPer1 (bit 5).
  EXPECT_EQ(windows.calls.filter("#c00000"), (QStringList{"iContrPer2(1) #c00000", "iPodogrPer1(1) #c00000"}));
  EXPECT_TRUE(windows.calls.filter("Label4").isEmpty());
}

// The heater digit still gives result 2 and the MOR, and the heater and glass texts reach the
// status line but never the journal.
TEST_F(Vv1Test, HeaterAndGlassTextsGoToTheStatusLineOnly) {
  const QString name = record.MeterName;
  Answer(Frame("001210012340123501233"));
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 1234);
  EXPECT_EQ(statusLine.texts,
            (QStringList{"09:00:00 " + name +
                             " Подогрев измерителя неисправен! Детальная информация в окне сервиса измерителя. ",
                         "09:00:00 " + name +
                             " Второй датчик нуждается в чистке стекол, или в зоне измерения первого датчика "
                             "посторонний объект. "}));
  EXPECT_TRUE(Journal().isEmpty());
  statusLine.texts.clear();
  for (int glass : {1, 3}) {
    // Glass digits 1 and 3 each add one text, and digit 0 gives none.
    Answer(Frame(QByteArray("001") + QByteArray::number(glass) + "00012340123501233"));
    EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 2);
  }
  EXPECT_EQ(statusLine.texts,
            (QStringList{"09:00:00 " + name +
                             " Первый датчик нуждается в чистке стекол, или в зоне измерения второго датчика "
                             "посторонний объект. ",
                         "09:00:00 " + name +
                             " Оба датчика нуждается в чистке стекол, или в зоне измерения обоих датчика "
                             "посторонний объект. "}));
}

}  // namespace
