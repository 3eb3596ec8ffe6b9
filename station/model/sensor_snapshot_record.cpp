/*
 * Packs a SensorSnapshot into the 136-byte file record. A private Writer stores each field
 * little-endian at its fixed offset in a zero-filled buffer. The gaps at 96 and 104..135 are never
 * written, so they stay 0.
 */
#include "station/model/sensor_snapshot_record.h"

#include <QtEndian>

#include <cstring>

namespace ostrel {

namespace {

class Writer {
 public:
  explicit Writer(QByteArray& out) : out_(out) {}
  // The float's bits are copied into a uint32 and written little-endian, so the IEEE pattern
  // reaches the file unchanged.
  void Single(int offset, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<uint32_t>(bits, At(offset));
  }
  void Integer(int offset, int16_t v) { qToLittleEndian<int16_t>(v, At(offset)); }
  void Long(int offset, int32_t v) { qToLittleEndian<int32_t>(v, At(offset)); }

 private:
  // No bounds check is made here; every offset plus field size must stay within
  // kSensorSnapshotSize.
  char* At(int offset) { return out_.data() + offset; }
  QByteArray& out_;
};

}  // namespace

QByteArray SensorSnapshotBytes(const SensorSnapshot& s) {
  // The zero fill provides the always-0 gaps and sizes the buffer that At() writes into.
  QByteArray out(kSensorSnapshotSize, '\0');
  Writer w(out);
  w.Single(0, s.WindSpeed2m);
  w.Single(4, s.WindMax2m);
  w.Integer(8, s.WindDir2m);
  w.Single(10, s.WindScalarSpeed2m);
  w.Integer(14, s.WindUnitDir2m);
  w.Integer(16, s.RelHumidity);
  w.Single(18, s.AirTemperature);
  w.Single(22, s.SoilValue2);
  w.Single(26, s.Ta2Min);
  w.Single(30, s.SoilValue1);
  w.Single(34, s.Tg0Max);
  w.Single(38, s.Tg0Min);
  w.Long(42, s.Mor);
  w.Integer(46, s.MaxMor);
  w.Long(48, s.CloudBase);
  // Eleven floats at 52 + 4*i fill 52..95, ending where the four zero bytes at 96 begin.
  for (int i = 0; i < 11; ++i) w.Single(52 + 4 * i, s.SoilValues3To13[static_cast<size_t>(i)]);
  w.Single(100, s.StationPressure);
  return out;
}

}  // namespace ostrel
