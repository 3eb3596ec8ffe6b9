// The snapshot file sensor.dat: its 136-byte layout, what is refreshed
// without meters in use, and a file that an outside reader always finds
// whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "station/instruments/sensor_snapshot.h"
#include "station/model/sensor_snapshot_record.h"
#include "tests/station/instruments/meter_fixture.h"

namespace {

using meter_testing::MeterStation;
using ostrel::EndMeterIndex;
using ostrel::PointMeterIndex;

float SingleAt(const QByteArray& b, int offset) {
  const uint32_t bits = qFromLittleEndian<uint32_t>(b.constData() + offset);
  float v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
int16_t IntegerAt(const QByteArray& b, int offset) { return qFromLittleEndian<int16_t>(b.constData() + offset); }
int32_t LongAt(const QByteArray& b, int offset) { return qFromLittleEndian<int32_t>(b.constData() + offset); }

QByteArray ReadSensorDat(const MeterStation& w) {
  QFile f(w.Path(QStringLiteral("sensor.dat")));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SensorSnapshot, TheRecordOfTheSynopticRunwayEnd) {
  MeterStation w;
  ostrel::Station& st = *w.station;
  st.Settings.SynopCourse = 2;
  st.Settings.MaxMor = 6000;
  st.Settings.MinMor = 250;  // not in the record: offset 46 is MaxMor
  st.Meters.ActiveWindMeter = {1, 2};
  st.Meters.ActiveCloudMeter = {0, 0, 1};
  st.Meters.ActiveMorMeter = {0, 0, 2};
  ostrel::CurrentValuesRecord& v = st.CurrentValues;
  const auto e = static_cast<size_t>(EndMeterIndex(2, 2));
  v.WindSpeed2m[e] = 4.5F;
  v.WindMax2m[e] = 9.25F;
  v.WindDir2m[e] = 275;
  v.WindScalarSpeed2m[e] = 4.75F;
  v.WindUnitDir2m[e] = 272.5F;  // halves to even: 272
  v.RelHumidity = 97;
  v.AirTemperature = -3.5F;
  v.StationPressure = 1003.25F;
  v.CloudBase[static_cast<size_t>(EndMeterIndex(2, 1))] = 120;
  v.Mor[static_cast<size_t>(PointMeterIndex(2, 2))] = 350;
  for (int i = 1; i <= 13; ++i) st.Soil.SoilValue[static_cast<size_t>(i)] = static_cast<float>(i) / 4;
  st.Soil.Ta2Min = -1.0F;
  st.Soil.Tg0Max = 2.0F;
  st.Soil.Tg0Min = -2.0F;
  ostrel::WriteSensorDat(st);
  const QByteArray b = ReadSensorDat(w);
  ASSERT_EQ(b.size(), 136);
  EXPECT_FLOAT_EQ(SingleAt(b, 0), 4.5F);
  EXPECT_FLOAT_EQ(SingleAt(b, 4), 9.25F);
  EXPECT_EQ(IntegerAt(b, 8), 275);
  EXPECT_FLOAT_EQ(SingleAt(b, 10), 4.75F);
  EXPECT_EQ(IntegerAt(b, 14), 272);
  EXPECT_EQ(IntegerAt(b, 16), 97);
  EXPECT_FLOAT_EQ(SingleAt(b, 18), -3.5F);
  EXPECT_FLOAT_EQ(SingleAt(b, 22), 0.5F);   // soil sensor 2
  EXPECT_FLOAT_EQ(SingleAt(b, 26), -1.0F);
  EXPECT_FLOAT_EQ(SingleAt(b, 30), 0.25F);  // soil sensor 1
  EXPECT_FLOAT_EQ(SingleAt(b, 34), 2.0F);
  EXPECT_FLOAT_EQ(SingleAt(b, 38), -2.0F);
  EXPECT_EQ(LongAt(b, 42), 350);
  EXPECT_EQ(IntegerAt(b, 46), 6000);
  EXPECT_EQ(LongAt(b, 48), 120);
  for (int i = 3; i <= 13; ++i) EXPECT_FLOAT_EQ(SingleAt(b, 52 + 4 * (i - 3)), static_cast<float>(i) / 4) << i;
  EXPECT_EQ(LongAt(b, 96), 0);
  EXPECT_FLOAT_EQ(SingleAt(b, 100), 1003.25F);
  EXPECT_EQ(b.mid(104), QByteArray(32, '\0'));

  // Without meters in use: the wind's mean, maximum and direction have no
  // data, the rest of the wind and the cloud base and MOR keep their values.
  st.Meters.ActiveWindMeter = {1, 0};
  st.Meters.ActiveCloudMeter = {0, 0, 0};
  st.Meters.ActiveMorMeter = {0, 0, 0};
  v.WindScalarSpeed2m[e] = 1.0F;
  v.Mor[static_cast<size_t>(PointMeterIndex(2, 2))] = 5000;
  ostrel::WriteSensorDat(st);
  const QByteArray c = ReadSensorDat(w);
  ASSERT_EQ(c.size(), 136);
  EXPECT_FLOAT_EQ(SingleAt(c, 0), -1000.0F);
  EXPECT_FLOAT_EQ(SingleAt(c, 4), -1000.0F);
  EXPECT_EQ(IntegerAt(c, 8), -1000);
  EXPECT_FLOAT_EQ(SingleAt(c, 10), 4.75F);
  EXPECT_EQ(IntegerAt(c, 14), 272);
  EXPECT_EQ(LongAt(c, 42), 350);
  EXPECT_EQ(LongAt(c, 48), 120);
}

TEST(SensorSnapshot, AReaderAlwaysFindsTheWholeFile) {
  MeterStation w;
  ostrel::Station& st = *w.station;
  // An old file of another spelling is the one replaced.
  {
    QFile old(w.Path(QStringLiteral("SENSOR.DAT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  ostrel::WriteSensorDat(st);
  const QStringList files = QDir(w.dir.path()).entryList({QStringLiteral("*.dat"), QStringLiteral("*.DAT")}, QDir::Files);
  EXPECT_EQ(files, QStringList{QStringLiteral("SENSOR.DAT")});
  EXPECT_EQ(QFileInfo(w.Path(QStringLiteral("SENSOR.DAT"))).size(), 136);

  const QByteArray path = QFile::encodeName(w.Path(QStringLiteral("SENSOR.DAT")));
  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, missing{0}, partial{0};
  std::thread reader([&] {
    while (!done.load()) {
      QFile f(QString::fromLocal8Bit(path));
      if (!f.open(QIODevice::ReadOnly)) {
        ++missing;
      } else if (f.readAll().size() != 136) {
        ++partial;
      }
      ++reads;
    }
  });
  // At least a hundred writes, and on until the reader has looked a hundred
  // times: on a loaded machine the reader may start only late.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; (i < 100 || reads.load() < 100) && std::chrono::steady_clock::now() < until; ++i) {
    st.CurrentValues.AirTemperature = static_cast<float>(i % 100);
    ostrel::WriteSensorDat(st);
  }
  done = true;
  reader.join();
  EXPECT_GE(reads.load(), 100);
  EXPECT_EQ(missing.load(), 0);
  EXPECT_EQ(partial.load(), 0);
}

}  // namespace
