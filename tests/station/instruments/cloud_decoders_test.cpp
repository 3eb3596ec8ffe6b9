// The cloud-base decoders on their answer frames: ДВО, ЛВВХ and ПРОМИНЬ,
// what they hand on and what they show in the cloud-base meter windows.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "station/instruments/dvo/dvo_decoder.h"
#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/promin/promin_decoder.h"
#include "tests/support/recording_cloud_windows.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::kPollBad;
using ostrel::kPollGood;
using testing_support::RecordingCloudControl;
using testing_support::RecordingCloudService;

// Colour prefixes that the recording windows store in front of a state text, so an expected state
// reads as prefix plus text.
const QString kGreen = QStringLiteral("#008000 ");
const QString kRed = QStringLiteral("#800000 ");

// ---- ДВО ----

ostrel::MeterRecord Calibrated(float a, float b, float c) {
  // Only the first coefficient set is filled; the ДВО decoder applies A1, B1 and C1 as a·y² + b·y
  // + c, so Calibrated(0, 1, 0) passes the read height through unchanged.
  ostrel::MeterRecord r;
  r.CoefA1 = a;
  r.CoefB1 = b;
  r.CoefC1 = c;
  return r;
}

TEST(DvoDecoder, CloudSignalThresholdAndHeightLimit) {
  // Each row is a signal frame (frame3) and a height frame (frame4). With the identity calibration
  // the handed-on height equals the read value, or −1000 when there is no cloud or the value is
  // above 1000.
  struct Case {
    const char* frame3;
    const char* frame4;
    bool cloud;
    float height;      // handed on
    float calibrated;  // shown (with a cloud)
  } cases[] = {
      {">-0.045\r", ">+0450.0\r", false, -1000, 0},  // exactly the threshold: no cloud
      {">-0.046\r", ">+0450.0\r", true, 450, 450},
      {">+00.300\r", "", false, -1000, 0},
      {"", "", false, -1000, 0},                      // no signal reads as 0
      {">-1.2\r", ">+1000\r", true, 1000, 1000},      // exactly 1000 stays
      {">-1.2\r", ">+1000.1\r", true, -1000, 1000.1f},  // above: no data, shown all the same
      {">-1.2\r", ">-25\r", true, -25, -25},
      {">- 0 . 5\r", "> 3 0 0\r", true, 300, 300},    // blanks anywhere are skipped
  };
  const ostrel::MeterRecord identity = Calibrated(0, 1, 0);
  // Every row must decode as a good poll. An empty frame, a value at the threshold or a height
  // above the limit changes what is handed on, never Result.
  for (const Case& c : cases) {
    const auto a = ostrel::DecodeDvoFrames(c.frame3, c.frame4, identity);
    EXPECT_EQ(a.Result, kPollGood) << c.frame3;
    EXPECT_EQ(a.Cloud, c.cloud) << c.frame3;
    EXPECT_FLOAT_EQ(a.Height, c.height) << c.frame3 << " " << c.frame4;
    // Calibrated is compared only with a cloud. The row with 1000.1 shows it keeps the value while
    // Height falls to −1000.
    if (c.cloud) {
      EXPECT_FLOAT_EQ(a.Calibrated, c.calibrated) << c.frame4;
    }
  }
}

TEST(DvoDecoder, QuadraticCalibrationAndWildAnswers) {
  // 0.5 y² + 2 y + 10 at y = 10: 80 m.
  EXPECT_FLOAT_EQ(ostrel::DecodeDvoFrames(">-1\r", ">+10.000\r", Calibrated(0.5f, 2, 10)).Height, 80);
  // 100 m per volt: 4.5 V is 450 m, 10.001 V is above 1000 m.
  EXPECT_FLOAT_EQ(ostrel::DecodeDvoFrames(">-1\r", ">+04.500\r", Calibrated(0, 100, 0)).Height, 450);
  // 10.001 V × 100 = 1000.1 m, just over the 1000 m limit, so the handed-on height is −1000, as in
  // the identity case.
  EXPECT_FLOAT_EQ(ostrel::DecodeDvoFrames(">-1\r", ">+10.001\r", Calibrated(0, 100, 0)).Height, -1000);
  // Signals and heights no Single holds are bad answers, not faults.
  EXPECT_EQ(ostrel::DecodeDvoFrames(">-9E+99\r", "", Calibrated(0, 1, 0)).Result, kPollBad);
  // 9E+99 is beyond float range, for the signal and for the height alike, so the poll is kPollBad.
  EXPECT_EQ(ostrel::DecodeDvoFrames(">-1\r", ">+9E+99\r", Calibrated(0, 1, 0)).Result, kPollBad);
  // Here the read height fits a float but its square under A1 = 1 does not: 1E+30 squared is
  // 1E+60, so the overflow comes from the calibration step.
  EXPECT_EQ(ostrel::DecodeDvoFrames(">-1\r", ">+1E+30\r", Calibrated(1, 0, 0)).Result, kPollBad);
}

TEST(DvoDecoder, WindowsShowTheFrameThePresenceAndTheCalibratedHeight) {
  const ostrel::MeterRecord identity = Calibrated(0, 1, 0);
  RecordingCloudService form9;
  RecordingCloudControl form3;
  // Slot 2 writes the second group of labels, lDiv(5)..lDiv(7) and lind2. The blanks after the CR
  // do not appear in lDiv(5), and the calibrated 1000.1 is shown though the handed-on height is
  // −1000.
  ostrel::ShowDvoAnswer(ostrel::DecodeDvoFrames(">-0.5\r", ">+1000.1\r  ", identity), 2, &form9, &form3);
  EXPECT_EQ(form9[QStringLiteral("lDiv(5)")], QStringLiteral(">+1000.1"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(6)")], QStringLiteral("Есть"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(7)")], QStringLiteral("1000.1"));
  // A ДВО answer fills three value labels per slot, so lDiv(8) and lDiv(9), which ЛВВХ uses for
  // its second and third layers, stay untouched.
  EXPECT_FALSE(form9.Has(QStringLiteral("lDiv(8)")));
  EXPECT_FALSE(form9.Has(QStringLiteral("lDiv(9)")));
  EXPECT_EQ(form9[QStringLiteral("lind2")], kGreen + QStringLiteral("Измеритель исправен"));
  EXPECT_EQ(form3[QStringLiteral("Label2")], QStringLiteral("Есть"));
  EXPECT_EQ(form3[QStringLiteral("Label4")], QStringLiteral("1000.1"));

  // Slot 1 uses lDiv(0)..lDiv(2) and lind. +0.010 is above the threshold, so there is no cloud and
  // the height labels read empty.
  ostrel::ShowDvoAnswer(ostrel::DecodeDvoFrames(">+0.010\r", "", identity), 1, &form9, &form3);
  EXPECT_EQ(form9[QStringLiteral("lDiv(0)")], QStringLiteral(">+0.010"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(1)")], QStringLiteral("Нет"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(2)")], QString());
  EXPECT_EQ(form9[QStringLiteral("lind")], kGreen + QStringLiteral("Измеритель исправен"));
  EXPECT_EQ(form3[QStringLiteral("Label2")], QStringLiteral("Нет"));
  EXPECT_EQ(form3[QStringLiteral("Label4")], QString());
}

// ---- ЛВВХ ----

// A frame of the given fields with its check character.
QByteArray Lvvh(char state, char sky, const char* first, const char* second = "00000", const char* third = "00000",
                const QByteArray& status = QByteArray::fromHex("7F3F3F3F3F3F0F")) {
  // Fields in order: an 8-character header, the state letter, the sky code, three 5-character
  // heights and 7 status bytes, 32 characters in all. The XOR of every one of them is appended,
  // making 33.
  QByteArray f = QByteArray("#0100012") + state + sky + first + second + third + status;
  uint8_t x = 0;
  for (char c : f) x ^= static_cast<uint8_t>(c);
  return f + static_cast<char>(x);
}

TEST(LvvhDecoder, TheFrameOfTheExampleHoldsItsCheck) {
  // A 33-character frame that the test ties to the check value 103. State letter W and sky code 2
  // with heights 450 and 1200 give flag −2 and a third layer of Нет.
  const QByteArray frame = "00000000W20045001200000000000000g";
  EXPECT_EQ(ostrel::LvvhCheckByte(frame), 103);
  const auto a = ostrel::DecodeLvvhFrame(frame, QStringLiteral("ВНГО ОПН Основной."));
  EXPECT_EQ(a.Result, kPollGood);
  EXPECT_FLOAT_EQ(a.Height, 450);
  EXPECT_FLOAT_EQ(a.Flag, -2);
  EXPECT_EQ(a.Presence, QStringLiteral("Есть"));
  EXPECT_EQ(a.First, QStringLiteral("450"));
  EXPECT_EQ(a.Second, QStringLiteral("1200"));
  EXPECT_EQ(a.Third, QStringLiteral("Нет"));
  // A good frame writes no journal line.
  EXPECT_TRUE(a.Journal.isEmpty());
}

TEST(LvvhDecoder, AFrameFailingItsCheckIsRefusedWithItsMessages) {
  // A wrong last character, a 32-character frame with no check character, and an empty answer all
  // fail alike. The meter name is appended to the journal line but not to the status message.
  for (const QByteArray& frame : {QByteArray("00000000W20045001200000000000000h"),
                                  QByteArray("00000000W20045001200000000000000"),  // no check character
                                  QByteArray()}) {
    const auto a = ostrel::DecodeLvvhFrame(frame, QStringLiteral("ВНГО ОПН Основной."));
    EXPECT_EQ(a.Result, kPollBad) << frame.constData();
    EXPECT_EQ(a.Journal, QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ВНГО ОПН Основной."));
    EXPECT_EQ(a.StatusMessage, QStringLiteral(" Ошибка контрольной суммы принятого кадра в измерителе "));
  }
  // A longer answer is checked on its first 33 characters.
  EXPECT_EQ(ostrel::DecodeLvvhFrame(Lvvh('0', '1', "00450") + "\r\n", {}).Result, kPollGood);
}

TEST(LvvhDecoder, SkyCodesHeightsAndStateLetters) {
  // Sky code 0 means no cloud; 1..3 give that many layers; 4 is vertical visibility with flag 1
  // and empty second and third texts. State letter W or w gives flag −2, and A or a gives flag −1.
  struct Case {
    QByteArray frame;
    float height, flag;
    const char *presence, *first, *second, *third;
  } cases[] = {
      {Lvvh('0', '0', "00450"), -1001, 0, "Нет", "", "Нет", "Нет"},  // no cloud, whatever the heights say
      {Lvvh('0', '4', "00060"), 60, 1, "VV", "60", "", ""},          // vertical visibility
      {Lvvh('0', '1', "07500"), 7500, 0, "Есть", "7500", "Нет", "Нет"},
      {Lvvh('0', '1', "07501"), -1001, 0, "Есть", "-1001", "Нет", "Нет"},
      {Lvvh('0', '2', "00300", "01200"), 300, 0, "Есть", "300", "1200", "Нет"},
      {Lvvh('0', '3', "00300", "01200", "02500"), 300, 0, "Есть", "300", "1200", "2500"},
      {Lvvh('0', '3', "00300", "9000 ", "0012x"), 300, 0, "Есть", "300", "9000", "12"},
      {Lvvh('0', 'x', "00800", "01200"), 800, 0, "Есть", "800", "Нет", "Нет"},  // any other code: one layer
      {Lvvh('W', '1', "00800"), 800, -2, "Есть", "800", "Нет", "Нет"},
      {Lvvh('w', '1', "00800"), 800, -2, "Есть", "800", "Нет", "Нет"},
      {Lvvh('A', '1', "00800"), 800, -1, "Есть", "800", "Нет", "Нет"},
      {Lvvh('a', '4', "00040"), 40, -1, "VV", "40", "", ""},  // the alarm wins over the visibility's flag
  };
  for (const Case& c : cases) {
    const auto a = ostrel::DecodeLvvhFrame(c.frame, {});
    EXPECT_EQ(a.Result, kPollGood) << c.frame.constData();
    EXPECT_FLOAT_EQ(a.Height, c.height) << c.frame.constData();
    EXPECT_FLOAT_EQ(a.Flag, c.flag) << c.frame.constData();
    EXPECT_EQ(a.Presence, QString::fromUtf8(c.presence)) << c.frame.constData();
    EXPECT_EQ(a.First, QString::fromUtf8(c.first)) << c.frame.constData();
    EXPECT_EQ(a.Second, QString::fromUtf8(c.second)) << c.frame.constData();
    EXPECT_EQ(a.Third, QString::fromUtf8(c.third)) << c.frame.constData();
    // Alarm is set exactly where the flag is −1, which only the A and a rows produce.
    EXPECT_EQ(a.Alarm, c.flag == -1) << c.frame.constData();
  }
}

TEST(LvvhDecoder, WindowsShowStatusFrameValuesAndAnAlarm) {
  // Sky code 2 leaves the third height of 00000 shown as Нет. The status bytes here differ from
  // the default and make Text1 read Неисправно while Text24 reads В норме.
  const QByteArray frame = Lvvh('a', '2', "00450", "01200", "00000", QByteArray::fromHex("18263F100D2A0E"));
  const auto a = ostrel::DecodeLvvhFrame(frame, {});
  RecordingCloudService form9;
  RecordingCloudControl form3;
  // Option2 belongs to slot 2; with it set, the status panel is written before any value label.
  form9.Option2 = true;
  // The raw frame is passed separately because it is what lDiv(5) and Label6 show, as Latin-1
  // text.
  ostrel::ShowLvvhAnswer(a, frame, 2, &form9, &form3);
  // The status panel first, then the slot's values.
  EXPECT_EQ(form9.Calls.front(), QStringLiteral("Text1=Неисправно"));
  EXPECT_EQ(form9[QStringLiteral("Text24")], QStringLiteral("В норме"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(5)")], QString::fromLatin1(frame));
  EXPECT_EQ(form9[QStringLiteral("lDiv(6)")], QStringLiteral("Есть"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(7)")], QStringLiteral("450"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(8)")], QStringLiteral("1200"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(9)")], QStringLiteral("Нет"));
  // The alarm letter a leaves lind2 red at the end, while the recorded calls show it was set green
  // first.
  EXPECT_EQ(form9[QStringLiteral("lind2")], kRed + QStringLiteral("Измеритель неисправен"));
  EXPECT_TRUE(form9.Calls.contains(QStringLiteral("lind2=") + kGreen + QStringLiteral("Измеритель исправен")));
  EXPECT_EQ(form3[QStringLiteral("Label6")], QString::fromLatin1(frame));
  EXPECT_EQ(form3[QStringLiteral("Label3")], QStringLiteral("Есть"));
  EXPECT_EQ(form3[QStringLiteral("Label5")], QStringLiteral("450"));
  EXPECT_EQ(form3[QStringLiteral("lb_2s")], QStringLiteral("1200"));
  EXPECT_EQ(form3[QStringLiteral("lb_3s")], QStringLiteral("Нет"));
  EXPECT_EQ(form3[QStringLiteral("LabelW")], kRed + QStringLiteral("Измеритель неисправен"));

  // Without the slot's option the status panel is left alone; no alarm, no red.
  RecordingCloudService plain;
  plain.Option1 = true;  // the other slot's option
  ostrel::ShowLvvhAnswer(ostrel::DecodeLvvhFrame(Lvvh('0', '1', "00450"), {}), Lvvh('0', '1', "00450"), 2, &plain,
                         nullptr);
  // Slot 2 with only Option1 set writes no Text1, so the status panel keeps what it had; a null
  // control window is passed here.
  EXPECT_FALSE(plain.Has(QStringLiteral("Text1")));
  EXPECT_EQ(plain[QStringLiteral("lind2")], kGreen + QStringLiteral("Измеритель исправен"));
}

// ---- ПРОМИНЬ ----

// "<" body ">" CR with the checksum of `fields` (what follows the 18
// characters of the header, up to and including the "_" before the checksum).
QByteArray Promin(const QByteArray& fields, bool lowerCase = false) {
  // The body is the fixed 18-character header followed by the fields. The sum runs over every byte
  // of the body except its last, modulo 256, written as two hex digits with a leading zero when
  // needed.
  const QByteArray body = "PROMIN261210053000" + fields;
  unsigned sum = 0;
  for (int i = 0; i < body.size() - 1; ++i) sum += static_cast<unsigned char>(body[i]);
  QByteArray check = QByteArray::number(sum % 256, 16).rightJustified(2, '0');
  check = lowerCase ? check.toLower() : check.toUpper();
  // Result: '<', body, two checksum digits, '>', CR; the checksum sits just before the closing
  // '>'.
  return '<' + body + check + ">\r";
}

TEST(ProminDecoder, HeightsAndTheUpperLimit) {
  // 2000 is the highest base kept, and 2001 or above hands on −1002. The height field may carry
  // blanks and a fraction, and negative values pass.
  struct Case {
    QByteArray frame;
    float base;
  } cases[] = {
      {Promin("0_450_087_3_"), 450},        {Promin("0_2000_087_3_"), 2000},
      {Promin("0_2001_087_3_"), -1002},     {Promin("0_9999_012_3_"), -1002},
      {Promin("0_ 612.5 _087_3_"), 612.5f}, {Promin("0_-20_087_3_"), -20},
      {Promin("0_450_087_3_", true), 450},  // lower-case checksum digits
  };
  for (const Case& c : cases) {
    // The true argument marks the service window open, so each frame here carries the heater field
    // after the height.
    const auto a = ostrel::DecodeProminFrame(c.frame, {}, true);
    EXPECT_EQ(a.Result, kPollGood) << c.frame.constData();
    EXPECT_FLOAT_EQ(a.CloudBase, c.base) << c.frame.constData();
  }
}

TEST(ProminDecoder, ErrorCodesOfTheMeterWithTheirJournalLines) {
  struct Case {
    const char* code;
    const char* journal;  // after "Ошибка измерителя " and the name; nullptr: no line
  } cases[] = {
      {"1000", ". Таймаут заполнения FIFO АЦП."},
      {"1001", ". Таймаут включения импульсной лампы."},
      {"1100", ". Переполнение динамического диапазона АРУ."},
      {"1005", ". Не обнаружен фронт сигнала."},
      {"1006", ". Таймаут измерения."},
      {"7", nullptr},
      {"00", nullptr},
  };
  const QString name = QStringLiteral("ВНГО БПРМ Основной.");
  for (const Case& c : cases) {
    // Each code is followed by a zero height and heater 3, so only the error code makes the poll
    // bad; the window is closed here.
    const auto a = ostrel::DecodeProminFrame(Promin(QByteArray(c.code) + "_0_000_3_"), name, false);
    EXPECT_EQ(a.Result, kPollBad) << c.code;
    EXPECT_EQ(a.Fault, ostrel::ProminFault::MeterError) << c.code;
    EXPECT_EQ(a.ErrorCode, QString::fromLatin1(c.code));
    // Only the five listed codes map to journal text. Any other code than 0, such as 7 or 00, is
    // still a meter error but writes no journal line.
    EXPECT_EQ(a.Journal, c.journal ? QStringLiteral("Ошибка измерителя ") + name + QString::fromUtf8(c.journal)
                                   : QString())
        << c.code;
    // Meter errors leave StatusMessage empty, unlike the checksum and frame faults below.
    EXPECT_TRUE(a.StatusMessage.isEmpty()) << c.code;
  }
}

TEST(ProminDecoder, FramingChecksumAndMalformedFrames) {
  const QString name = QStringLiteral("ВНГО БПРМ Основной.");
  const QString checkJournal = QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ") + name;
  const QString frameJournal = QStringLiteral("Ошибка принятого кадра ПРОМИНЬ!!! ") + name;
  QByteArray badSum = Promin("0_450_087_3_");
  // The last four characters are the two checksum digits, '>' and CR, so size − 4 is the first
  // checksum digit. Swapping it between 0 and 1 always changes the value.
  badSum[badSum.size() - 4] = badSum[badSum.size() - 4] == '0' ? '1' : '0';
  // Missing framing, a wrong checksum, a meter code and a bad field each give their own
  // ProminFault. Missing framing writes no journal line, and neither does the unlisted meter code
  // 0450.
  struct Case {
    QByteArray frame;
    ostrel::ProminFault fault;
    QString journal;
  } cases[] = {
      {Promin("0_450_087_3_").replace('>', ""), ostrel::ProminFault::NoFraming, {}},
      {Promin("0_450_087_3_").replace('<', ""), ostrel::ProminFault::NoFraming, {}},
      {QByteArray(), ostrel::ProminFault::NoFraming, {}},
      {badSum, ostrel::ProminFault::Checksum, checkJournal},
      {Promin("0_450_"), ostrel::ProminFault::Malformed, frameJournal},  // no heater field for the open window
      {Promin("0_450_087_"), ostrel::ProminFault::Malformed, frameJournal},
      {Promin("0450_"), ostrel::ProminFault::MeterError, {}},  // the code runs into the height
      {Promin("0_"), ostrel::ProminFault::Malformed, frameJournal},
      {Promin("0_abc_087_3_"), ostrel::ProminFault::Malformed, frameJournal},
      {Promin("0__087_3_"), ostrel::ProminFault::Malformed, frameJournal},
      {Promin("0_9E+99_087_3_"), ostrel::ProminFault::Malformed, frameJournal},
      {Promin(""), ostrel::ProminFault::Malformed, frameJournal},  // no separator after the header
      {"<1>\r", ostrel::ProminFault::Malformed, frameJournal},      // too short for a checksum
      {">x<y", ostrel::ProminFault::Malformed, frameJournal},       // ">" before "<"
  };
  for (const Case& c : cases) {
    const auto a = ostrel::DecodeProminFrame(c.frame, name, true);
    EXPECT_EQ(a.Result, kPollBad) << c.frame.constData();
    EXPECT_EQ(a.Fault, c.fault) << c.frame.constData();
    EXPECT_EQ(a.Journal, c.journal) << c.frame.constData();
  }
  // The status messages differ from the journal lines: the checksum message has blanks around it
  // and no name, and the frame message has a leading blank and no name.
  EXPECT_EQ(ostrel::DecodeProminFrame(badSum, name, true).StatusMessage,
            QStringLiteral(" Ошибка контрольной суммы принятого кадра в измерителе "));
  EXPECT_EQ(ostrel::DecodeProminFrame(Promin("0_450_"), name, true).StatusMessage,
            QStringLiteral(" Ошибка принятого кадра ПРОМИНЬ!!!"));
}

TEST(ProminDecoder, TheHeaterFieldIsReadOnlyForTheServiceWindow) {
  // A frame that ends right after the height is a sample while the window is
  // closed; the heater is then not read at all.
  const auto closed = ostrel::DecodeProminFrame(Promin("0_450_"), {}, false);
  EXPECT_EQ(closed.Result, kPollGood);
  EXPECT_FLOAT_EQ(closed.CloudBase, 450);
  // Heater stays zero while the window is closed, even when the frame carries a heater field, as
  // the next line shows.
  EXPECT_FALSE(closed.Heater);
  EXPECT_TRUE(closed.Journal.isEmpty());
  EXPECT_FALSE(ostrel::DecodeProminFrame(Promin("0_450_087_3_"), {}, false).Heater);
  // With the window open, the same short frame lacks its heater field and is Malformed, the
  // counterpart of the good poll above.
  EXPECT_EQ(ostrel::DecodeProminFrame(Promin("0_450_"), {}, true).Fault, ostrel::ProminFault::Malformed);
}

TEST(ProminDecoder, HeaterStatesAndTheirDisplay) {
  // Bit 0 of the state drives the heater text and colour, and bit 1 the circuit text and colour,
  // as the four rows show.
  const QColor off(128, 0, 0), on(0, 192, 0);
  struct Case {
    int value;
    const char *heater, *circuit;
    QColor heaterColour, circuitColour;
  } cases[] = {
      {0, "Подогрев выключен", "Схема подогрева неисправна", off, off},
      {1, "Подогрев включен", "Схема подогрева неисправна", on, off},
      {2, "Подогрев выключен", "Схема подогрева исправна", off, on},
      {3, "Подогрев включен", "Схема подогрева исправна", on, on},
  };
  for (const Case& c : cases) {
    const auto d = ostrel::ProminHeaterState(c.value);
    ASSERT_TRUE(d) << c.value;
    EXPECT_EQ(d->Heater, QString::fromUtf8(c.heater));
    EXPECT_EQ(d->Circuit, QString::fromUtf8(c.circuit));
    EXPECT_EQ(d->HeaterColour, c.heaterColour);
    EXPECT_EQ(d->CircuitColour, c.circuitColour);
  }
  // Only 0..3 have a display; any other state gives an empty result.
  EXPECT_FALSE(ostrel::ProminHeaterState(4));
  EXPECT_FALSE(ostrel::ProminHeaterState(-1));
  // The field is read as a number and rounded, halves to even.
  EXPECT_EQ(ostrel::DecodeProminFrame(Promin("0_450_087_2.5_"), {}, true).Heater, 2);
  EXPECT_EQ(ostrel::DecodeProminFrame(Promin("0_450_087_ 3x_"), {}, true).Heater, 3);
  // An empty heater field reads as 0, not as a malformed frame.
  EXPECT_EQ(ostrel::DecodeProminFrame(Promin("0_450_087__"), {}, true).Heater, 0);

  RecordingCloudService form9;
  RecordingCloudControl form3;
  // 2001 is above the 2000 m limit, so the slot-1 values show Нет and an empty height while the
  // meter state stays green. Heater 2 shows the heater off in dark red and the circuit sound in
  // green; Label27 holds the colour alone.
  const QByteArray frame = Promin("0_2001_087_2_");
  ostrel::ShowProminAnswer(ostrel::DecodeProminFrame(frame, {}, true), frame, 1, &form9, &form3);
  EXPECT_EQ(form9[QStringLiteral("Label28(0)")], QStringLiteral("#800000 Подогрев выключен"));
  EXPECT_EQ(form9[QStringLiteral("Label27(0)")], QStringLiteral("#800000"));
  EXPECT_EQ(form9[QStringLiteral("Label28(1)")], QStringLiteral("#00c000 Схема подогрева исправна"));
  EXPECT_EQ(form9[QStringLiteral("Label27(1)")], QStringLiteral("#00c000"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(0)")], QString::fromLatin1(frame));
  EXPECT_EQ(form9[QStringLiteral("lind")], kGreen + QStringLiteral("Измеритель исправен"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(1)")], QStringLiteral("Нет"));
  EXPECT_EQ(form9[QStringLiteral("lDiv(2)")], QString());
  // A ПРОМИНЬ answer fills three value labels per slot, so lDiv(3) stays unset.
  EXPECT_FALSE(form9.Has(QStringLiteral("lDiv(3)")));
  EXPECT_EQ(form3[QStringLiteral("lPromKadr")], QString::fromLatin1(frame));
  EXPECT_EQ(form3[QStringLiteral("LPromIsObl")], QStringLiteral("Нет"));
  EXPECT_EQ(form3[QStringLiteral("LPromVNGO")], QString());

  // A heater state outside 0..3 leaves the heater labels as they were.
  RecordingCloudService other;
  // Heater 7 is outside 0..3. The base 612.5 is shown as 613 in lDiv(7).
  const QByteArray seven = Promin("0_612.5_087_7_");
  ostrel::ShowProminAnswer(ostrel::DecodeProminFrame(seven, {}, true), seven, 2, &other, nullptr);
  EXPECT_FALSE(other.Has(QStringLiteral("Label28(0)")));
  EXPECT_EQ(other[QStringLiteral("lDiv(6)")], QStringLiteral("Есть"));
  EXPECT_EQ(other[QStringLiteral("lDiv(7)")], QStringLiteral("613"));
}

}  // namespace
