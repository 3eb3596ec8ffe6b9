#pragma once
// The simulated ИТВ meter (type = itv): one channel of it, the air
// temperature, the relative humidity or the precipitation counter.
//
//   format = older             older: the frames of Type_ITV 0 ("\0001",
//                              digits "0".."9" ":".."?", the meter's own
//                              floating-point notation); newer: hexadecimal
//                              digits and IEEE singles (Type_ITV 1)
//   channel = temperature      temperature | humidity | precipitation
//   temperature = 10 ~ 0.2     °C (a quantity), the temperature channel
//   r0 = 0                     the raw reading of the temperature channel:
//   a = 3.9083e-3              with r0 the resistance of a thermometer at
//   b = -5.775e-7              the temperature (Callendar–Van Dusen with a,
//   c = -4.183e-12             b, c: a Pt100 by default), else the
//                              temperature itself
//   humidity = 70 ~ 2          %, the humidity channel (the raw reading)
//   rain = 0                   mm per hour, the precipitation channel (a
//                              quantity, read at every request)
//   step = 0.2                 mm of rain per count of the counter (the
//                              slot's calibration B)
//   count = 0                  the counter at start (16 bits, wraps)
//   status = 0                 the counter's status byte
//   fault = none               see sim/meters/answer_fault.h: checksum, novalue,
//                              silent
//
// Frames (positions from 1; the start and end characters are the protocol
// file's):
//   older, temperature and humidity: "\0001" "6611", the value in 8 digits,
//          the checksum in 2 (the byte pairs from position 2 on add up to 0);
//   older, precipitation: "\0001" "6630", the count in 4 digits, the status
//          in 2, the checksum in 2;
//   newer, temperature and humidity: start, "01" "04", the IEEE single in 8
//          hexadecimal digits, the checksum byte, end;
//   newer, precipitation: start, "01" "04" "6630", the count, the status,
//          the checksum byte, end.
#include <QDateTime>

#include "sim/meters/answer_fault.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"

namespace sim {

// The raw reading of a resistance thermometer at `t` °C.
double ThermometerResistance(double t, double r0, double a, double b, double c);

// What the ИТВ family sends, as the frames above (without start and end
// characters: the older frames begin with their own "\").
enum class ItvFormat { kOlder, kNewer };
// A value frame's body; `noValue` sends the "no value" marker instead.
QByteArray ItvValueBody(ItvFormat format, double value, bool noValue, bool badChecksum);
// A precipitation frame's body.
QByteArray ItvCounterBody(ItvFormat format, uint16_t count, uint8_t status, bool badChecksum);
// The whole frame: `body` between the start and end characters of the
// protocol file's answer (the older protocol's "\" is its start character).
QByteArray ItvFrame(ItvFormat format, const QByteArray& body, const zv::KadrSpec& kadr);
bool ParseItvFormat(const QString& value, ItvFormat* format, QString* error);

class ItvMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

 private:
  enum class Channel { kTemperature, kHumidity, kPrecipitation };
  ItvFormat format_ = ItvFormat::kOlder;
  Channel channel_ = Channel::kTemperature;
  Quantity temperature_{10.0};
  Quantity humidity_{70.0};
  Quantity rain_{0.0};
  double r0_ = 0, a_ = 3.9083e-3, b_ = -5.775e-7, c_ = -4.183e-12;
  double step_ = 0.2;
  double count_ = 0;     // the counter, with the fraction of a step still filling
  uint8_t status_ = 0;
  QDateTime lastRequest_;  // the rain falls between two requests
  AnswerFaults faults_;
};

}  // namespace sim
