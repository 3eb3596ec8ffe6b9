// The ИТВ meter: its frames, values and precipitation counter, and the poll
// of its three channels against the simulated meter on an in-memory line.
#include <gtest/gtest.h>

#include "station/instruments/base/pressure_windows.h"
#include "station/instruments/itv/itv_decoder.h"
#include "station/instruments/itv_poll.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using namespace ostrel;
using meteo_test::MeteoLine;

TEST(ItvFrame, WhatAFrameHoldsInBothProtocols) {
  using K = ItvFrameReading;
  struct Case {
    const char* frame;
    int channel;
    ItvProtocol protocol;
    K::Kind kind;
    float raw;
  } cases[] = {
      {"\\0001661147<8000079\r", 0, ItvProtocol::Older, K::kRaw, 100.0F},
      {"\\0001661147<8000079\r", 1, ItvProtocol::Older, K::kRaw, 100.0F},
      {"\\0001661147<8000078\r", 0, ItvProtocol::Older, K::kBadFrame, 0},     // checksum
      {"\\00016612?7<800007?\r", 0, ItvProtocol::Older, K::kBadFrame, 0},     // not a value frame
      {"\\00016611????????8<\r", 0, ItvProtocol::Older, K::kBadFrame, 0},     // "??": no value
      {"\\0001661147<8000079\r", 2, ItvProtocol::Older, K::kBadFrame, 0},     // not a counter frame
      {":010442C80000F1\r", 0, ItvProtocol::Newer, K::kRaw, 100.0F},
      {":010442C80000F2\r", 0, ItvProtocol::Newer, K::kBadFrame, 0},
      {":0104FFFFFFFFFF\r", 1, ItvProtocol::Newer, K::kNoValue, 0},
      {":0104G2C8000033\r", 0, ItvProtocol::Newer, K::kBadFrame, 0},  // a value that is no number
      {":010442C80000F1\r", 2, ItvProtocol::Newer, K::kBadFrame, 0},
  };
  for (const Case& c : cases) {
    const ItvFrameReading r = ReadItvFrame(c.frame, c.channel, c.protocol);
    EXPECT_EQ(r.kind, c.kind) << c.frame << " channel " << c.channel;
    if (c.kind == K::kRaw) {
      EXPECT_FLOAT_EQ(r.Raw, c.raw) << c.frame;
    }
  }
  const ItvFrameReading older = ReadItvFrame("\\000166300:3?000020", 2, ItvProtocol::Older);
  EXPECT_EQ(older.kind, K::kCount);
  EXPECT_EQ(older.Count, 0x0A3F);
  const ItvFrameReading newer = ReadItvFrame(":010466300AB000AB\r", 2, ItvProtocol::Newer);
  EXPECT_EQ(newer.kind, K::kCount);
  EXPECT_EQ(newer.Count, 0x0AB0);
}

TEST(ItvValue, CalibrationAndRanges) {
  EXPECT_FLOAT_EQ(*ItvChannelValue(50, 0, 1, 0, 0), 50.0F);
  EXPECT_FLOAT_EQ(*ItvChannelValue(2, 0.5F, 3, 1, 0), 9.0F);  // A r² + B r + C
  EXPECT_NEAR(*ItvChannelValue(109.7347F, 3.9083e-3F, -5.775e-7F, -4.183e-12F, 100), 25.0, 0.01);
  EXPECT_FALSE(ItvChannelValue(109.7347F, 0, -5.775e-7F, 0, 100));

  struct Case {
    int channel;
    float value;
    std::optional<float> checked;
  } cases[] = {
      {0, -45, -45.0F}, {0, 50, 50.0F},    {0, -45.1F, {}},   {0, 50.1F, {}},
      {1, 5, 5.0F},     {1, 103, 100.0F},  {1, 105, 100.0F},  {1, 105.5F, {}}, {1, 4.9F, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ItvRangeCheck(c.channel, c.value), c.checked) << c.channel << " " << c.value;
}

TEST(PrecipitationCounter, TheFirstReadingIsTheBaseAndTheCounterWrapsRightly) {
  const QDateTime t0 = zv::WallTime(2026, 12, 10, 9, 0, 0);
  PrecipitationCounter c;
  struct Step {
    int count;
    int status;
    float amount;
  } steps[] = {
      {30000, 0, 0.0F},    // the first reading after start only sets the base
      {30010, 0, 2.0F},    // ten steps of 0.2 mm
      {30005, 0, 0.0F},    // a small step back books nothing
      {30006, 0, 0.2F},
      {29000, 0, 0.0F},    // a drop that is no wrap: nothing, a new base
      {29000, 3, 0.0F},    // a status
      {32760, 0, 752.0F},  // 3760 steps up
      {-32766, 0, 2.0F},   // 7FF8 -> 8002 across the 16-bit wrap: ten steps
      {-1, 0, 6553.0F},
      {0, 0, 0.2F},        // FFFF -> 0000
  };
  for (const Step& s : steps) {
    EXPECT_FLOAT_EQ(PrecipitationAmount(c, static_cast<int16_t>(s.count), static_cast<uint8_t>(s.status), 0.2F, t0),
                    s.amount)
        << s.count;
  }
  // After the channel was lost for more than 30 minutes a reading that gives
  // no amount gives the "no amount" instead of 0; within 30 minutes 0.
  c.PrecipLost = true;
  c.PrecipLostTime = t0;
  EXPECT_EQ(PrecipitationAmount(c, -20000, 0, 0.2F, t0.addSecs(31 * 60)), kNoPrecipitationAmount);
  EXPECT_FALSE(c.PrecipLost);
  c.PrecipLost = true;
  c.PrecipLostTime = t0;
  EXPECT_EQ(PrecipitationAmount(c, -30000, 0, 0.2F, t0.addSecs(10 * 60)), 0.0F);
}

// The three channels of one ИТВ unit on one line.
class ItvPoll : public ::testing::Test {
 protected:
  void Start(ItvProtocol protocol, const QString& keys = {}) {
    const bool older = protocol == ItvProtocol::Older;
    st.Settings.TypeItv = older ? 0 : 1;
    const QString value = older ? meteo_test::OlderValueAnswer() : meteo_test::NewerValueAnswer();
    const QString counter = older ? meteo_test::OlderCounterAnswer() : meteo_test::NewerCounterAnswer();
    // A test may have written a protocol file of its own first.
    auto put = [&](const QString& name, const QByteArray& bytes) {
      if (!QFile::exists(line.fixture.dir.filePath(QStringLiteral("izmerit/") + name))) line.WriteKom(name, bytes);
    };
    put(QStringLiteral("TEMP_M.KOM"), meteo_test::KomFile(32, QStringLiteral("\\00010¶"), value));
    put(QStringLiteral("HUM_M.KOM"), meteo_test::KomFile(32, QStringLiteral("\\00011¶"), value));
    put(QStringLiteral("RAIN_M.KOM"), meteo_test::KomFile(32, QStringLiteral("\\00012¶"), counter));
    const QString format = older ? QStringLiteral("older") : QStringLiteral("newer");
    const QString scenario =
        QStringLiteral(
            "[meter T]\nprotocol = TEMP_M.KOM\ntype = itv\nformat = %1\nchannel = temperature\ntemperature = 12.3\n"
            "r0 = 100\ndelay = 40\n"
            "[meter H]\nprotocol = HUM_M.KOM\ntype = itv\nformat = %1\nchannel = humidity\nhumidity = 81.26\n"
            "delay = 40\n"
            "[meter R]\nprotocol = RAIN_M.KOM\ntype = itv\nformat = %1\nchannel = precipitation\nrain = 12\n"
            "step = 0.2\ncount = 32700\ndelay = 40\n")
            .arg(format) +
        keys;
    QString error;
    ASSERT_TRUE(line.Start(scenario, &error)) << error.toStdString();
    const QString files[] = {QStringLiteral("TEMP_M.KOM"), QStringLiteral("HUM_M.KOM"), QStringLiteral("RAIN_M.KOM")};
    const QString names[] = {QStringLiteral("Температура воздуха"), QStringLiteral("Отн.влажность воздуха"),
                             QStringLiteral("Количество осадков")};
    for (int c = 0; c <= 2; ++c) {
      ItvMeterRecord& rec = st.Meters.ItvMeters[static_cast<size_t>(c)];
      rec.ParamName = names[c];
      rec.MeterType[0] = kItv;
      rec.Complex[0] = line.Load(files[c]);
      ASSERT_NE(rec.Complex[0], 0);
      rec.ActiveSlot = 1;
      rec.LinkOk = true;
      rec.PollPeriod = 60;
      rec.PollCounter = 60;
    }
    // A Pt100 on the temperature channel; the rain gauge's 0.2 mm a step.
    ItvMeterRecord& t = st.Meters.ItvMeters[0];
    t.CoefA[0] = 3.9083e-3F;
    t.CoefB[0] = -5.775e-7F;
    t.CoefC[0] = -4.183e-12F;
    t.CoefR0[0] = 100;
    st.Meters.ItvMeters[2].CoefB[0] = 0.2F;
  }
  void Poll(int seconds) {
    line.Seconds(seconds, [this] { PollItvMeters(st); });
  }
  void Set(const char* meter, const char* key, const char* value) {
    QString error;
    ASSERT_TRUE(line.simulator->Set(QLatin1String(meter), QLatin1String(key), QLatin1String(value), &error))
        << error.toStdString();
  }

  MeteoLine line;
  Station& st = line.st;
};

TEST_F(ItvPoll, TheOlderProtocolsValuesReachTheProcessing) {
  Start(ItvProtocol::Older);
  Poll(3);
  EXPECT_FLOAT_EQ(st.CurrentValues.AirTemperature, 12.3F);
  EXPECT_EQ(st.CurrentValues.RelHumidity, 81);
  EXPECT_NE(st.CurrentValues.DewPoint, -1000.0F);
  EXPECT_EQ(st.HourRecords.HourPrecipitation, 0.0F);  // the counter's first reading is only the base
  for (int c = 0; c <= 2; ++c) EXPECT_TRUE(st.Meters.ItvMeters[static_cast<size_t>(c)].LinkOk);
  EXPECT_TRUE(st.Journal.JournalLine().isEmpty());
  EXPECT_TRUE(line.Journal().isEmpty());
}

TEST_F(ItvPoll, TheHoursPrecipitationAfterAStartIsTheRainNotTheCounter) {
  // 12 mm an hour in steps of 0.2 mm from the count 32750: the counter passes
  // 7FFF to 8000 within the half hour.
  Start(ItvProtocol::Older);
  Set("R", "count", "32750");
  Poll(2);
  const float first = st.HourRecords.HourPrecipitation;
  EXPECT_EQ(first, 0.0F);
  Poll(30 * 60);
  EXPECT_NEAR(st.HourRecords.HourPrecipitation, 6.0, 0.21);
  EXPECT_LT(st.MeterTypes.Itv.Precipitation.PrecipPrevCount, 0.0F);  // the count has wrapped
}

TEST_F(ItvPoll, TheNewerProtocolReadsItsCounterInRealHexadecimal) {
  // From 0A9C the counter runs through 0AA0 .. 0AFF: every digit A..F read as
  // such (a shift of the older protocol would misread them).
  Start(ItvProtocol::Newer);
  Set("R", "count", "2716");
  Poll(2);
  Poll(20 * 60);
  EXPECT_NEAR(st.HourRecords.HourPrecipitation, 4.0, 0.21);
  EXPECT_FLOAT_EQ(st.CurrentValues.AirTemperature, 12.3F);
  EXPECT_EQ(st.CurrentValues.RelHumidity, 81);
}

TEST_F(ItvPoll, AGarbledFrameIsToldAtOnceAsAChecksumFault) {
  Start(ItvProtocol::Older);
  Poll(2);
  Set("H", "fault", "checksum 1");
  st.Meters.ItvMeters[1].PollCounter = 60;
  Poll(2);
  const QString text = QStringLiteral(" Неправильная контрольная сумма измерителя Отн.влажность воздуха");
  EXPECT_TRUE(st.Services.StatusText().endsWith(text));
  EXPECT_EQ(st.Services.StatusColour(), 14);
  EXPECT_EQ(line.fixture.beeper.beeps, 2);
  EXPECT_FALSE(st.Meters.ItvMeters[1].LinkOk);
  EXPECT_TRUE(st.Labels.L_ITV(1).Opaque);
  EXPECT_TRUE(st.Meters.ItvMeters[0].LinkOk);  // the other channels are not touched
  // The link is back with the next good answer.
  Poll(62);
  EXPECT_TRUE(st.Meters.ItvMeters[1].LinkOk);
  EXPECT_FALSE(st.Labels.L_ITV(1).Opaque);
  EXPECT_EQ(line.Journal(), (QStringList{text, QStringLiteral(" Восстановлена связь с измерителем: Отн.влажность воздуха")}));
}

TEST_F(ItvPoll, FourFailedExchangesInARowLoseTheMeterWithBeeps) {
  Start(ItvProtocol::Older);
  Poll(2);
  Set("T", "fault", "silent");
  st.Meters.ItvMeters[0].PollCounter = 60;
  Poll(4);
  EXPECT_TRUE(st.Meters.ItvMeters[0].LinkOk);  // three failures
  Poll(2);
  EXPECT_FALSE(st.Meters.ItvMeters[0].LinkOk);
  EXPECT_TRUE(st.Services.StatusText().endsWith(QStringLiteral(" Потеряна связь с измерителем Температура воздуха")));
  EXPECT_EQ(line.fixture.beeper.beeps, 2);
  EXPECT_EQ(line.Journal(), QStringList{QStringLiteral(" Потеряна связь с измерителем: Температура воздуха")});
}

TEST_F(ItvPoll, NoAmountNeverEntersTheHoursPrecipitation) {
  Start(ItvProtocol::Older);
  Poll(2);
  st.HourRecords.HourPrecipitation = 1.5F;
  // The gauge falls silent for 40 minutes (lost after four failed
  // exchanges), and comes back with a counter far below the last one.
  Set("R", "fault", "silent");
  st.Meters.ItvMeters[2].PollCounter = 60;
  Poll(40 * 60);
  EXPECT_FALSE(st.Meters.ItvMeters[2].LinkOk);
  EXPECT_TRUE(st.MeterTypes.Itv.Precipitation.PrecipLost);
  Set("R", "fault", "none");
  Set("R", "count", "100");
  Set("R", "rain", "0");
  Poll(62);
  EXPECT_TRUE(st.Meters.ItvMeters[2].LinkOk);
  EXPECT_FLOAT_EQ(st.HourRecords.HourPrecipitation, 1.5F);
  EXPECT_FLOAT_EQ(st.MeterTypes.Itv.Precipitation.PrecipPrevCount, 100.0F);
}

TEST_F(ItvPoll, AFailedControlCommandIsRepeatedThenToldAfterThePoll) {
  // The temperature meter's protocol file gets a control command 1 (the
  // meter answers it as it answers a measurement); command 2 has no frames,
  // so it fails every time.
  line.WriteKom(QStringLiteral("TEMP_M.KOM"),
                zv::ToCp1251(QStringLiteral("Port=32\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\nRTS=1\r\nDTR=1\r\n"
                                            "KOM=0\r\nKADR=0\r\nSend=\\00010¶\r\nAnswer=%1\r\nPause1=500\r\nENDKADR\r\n"
                                            "ENDKOM\r\nKOM=1\r\nKADR=0\r\nSend=\\00010¶\r\nAnswer=%1\r\nPause1=500\r\n"
                                            "ENDKADR\r\nENDKOM\r\n")
                                 .arg(meteo_test::OlderValueAnswer())));
  Start(ItvProtocol::Older);
  Poll(2);
  ItvMeterRecord& t = st.Meters.ItvMeters[0];
  st.Devices->_dvAddRequest(t.Complex[0], 2, 7);
  for (int s = 0; s < 120 && line.fixture.dialogs.shown.empty(); ++s) Poll(1);
  EXPECT_EQ(line.fixture.dialogs.Texts(), QStringList{QStringLiteral("Команда управления измерителем\rНЕ ВЫПОЛНЕНА")});
  EXPECT_EQ(t.RetryCounter, 0);  // the next failing command gets its repeats again

  // A control command carried out starts the count again.
  t.RetryCounter = 3;
  st.Devices->_dvAddRequest(t.Complex[0], 1, 0);
  Poll(3);
  EXPECT_EQ(t.RetryCounter, 0);
}

TEST_F(ItvPoll, WrongCoefficientsTakeTheChannelOutAndTellTheObserverWhateverWindowIsActive) {
  Start(ItvProtocol::Older);
  st.Meters.ItvMeters[0].CoefA[0] = 0;
  Poll(3);
  const QString text = QString::fromUtf16(kItvCoefficientFault);
  EXPECT_EQ(line.fixture.dialogs.Texts(), QStringList{text});
  EXPECT_EQ(line.Journal(), QStringList{text});
  EXPECT_EQ(st.Meters.ItvMeters[0].ActiveSlot, 0);
  EXPECT_EQ(st.Meters.ItvMeters[0].MeterType[0], kNoMeter);
  EXPECT_FALSE(st.Meters.ItvMeters[0].LinkOk);
  const int asked = line.RequestsOf(QStringLiteral("T"));
  Poll(120);
  EXPECT_EQ(line.RequestsOf(QStringLiteral("T")), asked);
}

// The dialog's labels as the decoders write them.
class RecordingPressureSink : public PressureMeterSink {
 public:
  void SetLbT(const QString& t) override { lbT << t; }
  void SetLbH(const QString& t) override { lbH << t; }
  void SetLbR(const QString& t) override { lbR << t; }
  QStringList lbT, lbH, lbR;
};

TEST_F(ItvPoll, TheDialogShowsTheChannelItServesOnly) {
  Start(ItvProtocol::Older);
  RecordingPressureSink sink;
  st.MeterWindowSinks.Pressure = &sink;
  st.MeterWindowSinks.MeterDialogIndex = 1;
  Poll(3);
  EXPECT_TRUE(sink.lbT.isEmpty());
  EXPECT_EQ(sink.lbH, QStringList{QStringLiteral("81.3")});
  EXPECT_EQ(sink.lbR, QStringList{QStringLiteral("81.2600")});
  EXPECT_FLOAT_EQ(st.PressureHumidity.DialogHumidity, 81.3F);
  st.MeterWindowSinks.MeterDialogIndex = 0;
  st.Meters.ItvMeters[0].PollCounter = 60;
  Poll(2);
  EXPECT_EQ(sink.lbT, QStringList{QStringLiteral("12.30")});
  st.MeterWindowSinks.Pressure = nullptr;
}

TEST(ItvImitator, ValuesFromTheSeededGeneratorAroundTheManualBases) {
  auto run = [](uint32_t seed) {
    MeteoLine line;
    Station& st = line.st;
    st.MeterTypes.Imitator.Seed(seed);
    for (int c = 0; c <= 2; ++c) {
      ItvMeterRecord& rec = st.Meters.ItvMeters[static_cast<size_t>(c)];
      rec.MeterType[0] = kImitator;
      rec.ActiveSlot = 1;
      rec.LinkOk = true;
      rec.PollPeriod = 60;
      rec.PollCounter = 60;
    }
    st.Manual.ManualPrecipitation = 20;  // clamped into 0..12
    line.Second([&] { PollItvMeters(st); });
    EXPECT_EQ(st.Manual.ManualPrecipitation, 12.0F);
    EXPECT_GE(st.CurrentValues.AirTemperature, 10.0F);
    EXPECT_LT(st.CurrentValues.AirTemperature, 14.0F);
    EXPECT_GE(st.CurrentValues.RelHumidity, 70);
    EXPECT_LE(st.CurrentValues.RelHumidity, 85);
    EXPECT_GE(st.HourRecords.HourPrecipitation, 1.2F);
    EXPECT_LT(st.HourRecords.HourPrecipitation, 1.3F);
    return std::make_pair(st.CurrentValues.AirTemperature, st.HourRecords.HourPrecipitation);
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
